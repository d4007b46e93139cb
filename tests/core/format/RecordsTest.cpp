// Every settings record: the defaults' text, a round trip through All in both directions (a
// changed object into a new one, a new object over a changed one), and the hand-written records
// of the documented examples. The whole suite runs under a point-decimal and a comma-decimal
// locale: records are always written with "." and read with either separator.
#include "core/format/iCrossRefInfo.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeaderInfo.h"
#include "core/format/iHeadingStyleInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iPageSetupInfo.h"
#include "core/format/iParagraphInfo.h"
#include "core/format/iSectionInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/format/iStartStopCodes.h"

#include "tests/core/format/FormatTestSupport.h"
#include <QStringList>

#include <gtest/gtest.h>

using namespace Galley;

namespace {

QString Join(const QStringList& fields, const char* tag) {
    return fields.join(tag);
}

QString Repeat(const QString& field, int count, const char* tag) {
    return Join(QStringList(count, field), tag);
}

// The "<Font:Rec>" record of a reset style with another name and size.
QString FontRecord(const char* name, const char* size, bool bold = false) {
    return Join({name, size, bold ? "True" : "False", "False", "False", "False", "False", "0", "0",
                 "False", "False", "False"},
                "<Font:Rec>");
}

// Loads `changed`'s record into a new object and a new object's record over `changed`: both
// must reproduce the record they were given.
template <typename T, typename... Args> void ExpectRoundTrip(T& changed, Args... init) {
    const QString changedRecord = changed.All();
    T fresh;
    const QString freshRecord = fresh.All();
    ASSERT_NE(changedRecord, freshRecord) << "the change touched nothing";
    fresh.SetAll(changedRecord);
    EXPECT_EQ(fresh.All(), changedRecord);
    changed.SetAll(freshRecord);
    EXPECT_EQ(changed.All(), freshRecord);
    T reset;
    reset.SetAll(changedRecord);
    reset.Initialize(init...);
    EXPECT_EQ(reset.All(), freshRecord) << "Initialize left something changed";
}

void Change(TarnTextbox::iStyle& style) {
    style.SetName("Garamond");
    style.SetSize(9.5f);
    style.SetItalic(true);
    style.SetFontID(3);
}

void Change(iCrossRefInfo& x) {
    x.SetPlacement(Xrefs_Top);
    x.SetStyle(XrefUppercaseWithParen);
    x.SetFormat(XrefBoldUnderline);
    x.SetCapitalization(XrefCapsTitleCase);
    x.SetOrphanPlacement(XrefOrphansLast);
    x.SetSmallCaps(true);
    x.SetPrefix(" (");
    x.SetSuffix(")");
    x.SetText("See under ");
    x.SetOrphanPrefix("; ");
    x.SetOrphanSuffix(".");
    x.SetTargetFormat(XrefItalicUnderline);
    x.SetTargetCaps(XrefCapsAllUppercase);
}

void Change(iSectionInfo& s) {
    s.SetEnabled(true);
    s.SetName("Part");
    s.SetInputDelim("/");
    s.SetOutputDelim("|");
    s.SetPrefix("[");
    s.SetSuffix("]");
    s.SetSeparator("; ");
    s.SetHideRepeated(true);
    s.SetInPageRunsOnly(true);
    Change(*s.Format());
    s.SetCapitalization(iTextCases::tcTitleCase);
    s.SetDataType(dtRoman);
}

void Change(iParagraphInfo& p) {
    p.SetStyleName("Index 1");
    p.SetSpaceBefore(0.125f);
    p.SetSpaceAfter(1.5f);
    p.SetIndent(-0.25f);
    p.SetTurnover(0.08f);
    p.SetStartText("{\\pard\r\n");
    p.SetEndText("\n\\par}\r");
}

void Change(iHeadingStyleInfo& h) {
    Change(*h.Font());
    Change(*h.Paragraph());
    h.SetCapitalization(hsTitleCase);
    h.SetAllPrefix("a|b|c|d");
    h.SetAllSuffix("e|f");
    h.SetAllPrefixCondition("19|18|17|16");
    h.SetAllSuffixCondition("6|5");
    h.SetAllPrefixLocator("4|3|2|1");
    h.SetNotInIgnoredWords(false);
    h.SetMergeOrphans(false);
}

void Change(iStartStopCodes& c) {
    int n = 0;
    for (const auto& [name, code] : tests::SingleCodes(c))
        *code = QStringLiteral("<c%1>").arg(++n);
    c.UserCodes = "<user>";
    c.NewLine = nlNone;
    for (int i = 0; i < iStartStopCodes::ListCount; ++i) {
        c.SetHeadingOn(i, QStringLiteral("<h%1>").arg(i));
        c.SetHeadingOff(i, QStringLiteral("</h%1>").arg(i));
        c.SetFontOn(i, QStringLiteral("<f%1>").arg(i));
        c.SetFontOff(i, QStringLiteral("</f%1>").arg(i));
    }
}

void Change(iHeaderInfo& h) {
    h.SetRightCaption("Right");
    h.SetLeftCaption("Left");
    Change(*h.Font());
    h.SetAlignment(haOutsideEdge);
    h.SetBorder(hbThick);
}

void Change(iPageSetupInfo& p) {
    p.SetPageOrientation(poLandscape);
    p.SetPageFormat(ppA4);
    p.SetPageWidth(8.27f);
    p.SetPageHeight(11.69f);
    p.SetTopMargin(1);
    p.SetBottomMargin(1.25f);
    p.SetLeftMargin(-0.5f);
    p.SetRightMargin(0.6f);
    p.SetHeaderMargin(0.3f);
    p.SetFooterMargin(0.4f);
    p.SetMirrorMargins(true);
    p.SetCustomWidth(6);
    p.SetCustomHeight(9);
    p.SetColumns(3);
    p.SetColumnSpacing(0.1f);
}

void Change(iDocumentInfo& d) {
    Change(*d.Header());
    d.Footer()->SetLeftCaption("Page");
    Change(*d.StartStopCodes());
    d.SetOutputFormat(PresetHTML);
    d.SetHideStartStopCodes(false);
    d.SetPageNoAlignment(paOutsideEdgeOfHeader);
    d.SetStartingPageNo(301);
    d.SetPageNoStyle(pnsRoman);
    Change(*d.PageSetup());
    d.SetCustomConfig(true);
}

void Change(iSortingInfo& s) {
    s.SetSortMethod(smLetterByLetter_ISO);
    s.SetSortArabic(false);
    s.SetSortRoman(false);
    s.SetSortDates(true);
    s.SetNameIndex(true);
    s.SetIgnoreTextInParens(true);
    s.SetSortLeadingSymbols(false);
    s.SetSortByPage(true);
    s.SetSortByPageLevel(psLowest);
    s.SetCombineLocators(true);
    s.SetIgnoredChars("-");
    s.SetSpaceChars("_");
    s.SetSymbolChars("#");
    s.SetFullStopChars(".");
    s.SetAssumeCurrCentury(false);
    s.SetDateLessThan(50);
    s.SetDateGreaterThan(10);
    s.SetUserCentury1(18);
    s.SetUserCentury2(21);
    s.SetDefaultYear(-1);
    s.SetRecognizeFormatting(false);
}

void Change(iLocatorInfo& l) {
    for (int i = 1; i <= iLocatorInfo::SectionCount; ++i)
        l.SectionInfo(i)->SetName(QStringLiteral("S%1").arg(i));
    Change(*l.SectionInfo(2));
    l.SetCombineRuns(true);
    l.SetIgnoreDuplicates(false);
    l.SetRightAlignLocators(true);
    l.SetUseLocFormatPriority(false);
    l.SetFormatPriorities("3\t2\t1\t0");
    l.SetRangeStyle(locPageRunStyles(5));
    l.SetRangeSeparator("Hyphen");
    l.SetLeader("  ");
    l.SetSeparator("; ");
    l.SetSepsTakeOnFormatting(true);
    Change(*l.MainSeeXrefInfo());
    l.Sub1SeeAlsoXRefInfo()->SetText("cf. ");
    l.SetCrossRefSeparator(". ");
    l.SetRemoveTargetFmt(true);
    l.SetIgnoreTextInParens(true);
    l.SetRemoveTextInParens(false);
    l.SetForceTargetFmt(true);
    l.SetPrefix("p. ");
    l.SetSuffix("n");
    l.SetConsumePagesInRange(true);
    l.SetIgnoredXrefWords("under, at");
    l.SetGeneralXRefIdentifiers("names of");
    l.SetSortGeneralXRefsLast(false);
    l.SetConflateDataFromString("1-9:1:1:2\t100-999:2:4:1");
    l.SetRecognizeNotes(false);
}

class Records : public ::testing::TestWithParam<const char*> {
protected:
    tests::LocaleGuard m_locale{QLocale(QString::fromLatin1(GetParam()))};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Locales, Records, ::testing::Values("en_US", "de_DE"));

TEST_P(Records, CrossReference) {
    iCrossRefInfo see;
    EXPECT_EQ(see.All(),
              Join({"4", "2", "2", "0", "0", "False", ". ", "", "see ", ". ", "", "0", "0"},
                   "<Xref:Rec>"));
    see.Initialize(false);
    EXPECT_TRUE(see.All().startsWith("1<Xref:Rec>"));
    EXPECT_EQ(see.Text(), "see also ");
    Change(see);
    ExpectRoundTrip(see, true);
}

TEST_P(Records, Sorting) {
    iSortingInfo sorting;
    const QString ignored = QString::fromUtf8("-/\\'\"“”‘’.!?,;:`'()");
    const QString symbols = "_~@#$%^|=*+-<>{}[]().!?,;:`/\\";
    EXPECT_EQ(ignored.size(), 19);
    EXPECT_EQ(symbols.size(), 29);
    EXPECT_EQ(sorting.All(), Join({"3",     "True", "True",  "False", "False", "False", "True",
                                   "False", "1",    "False", ignored, "",      symbols, " (_,_ ",
                                   "True",  "99",   "21",    "19",    "20",    "1997",  "True"},
                                  "<Sort:Rec>"));
    Change(sorting);
    ExpectRoundTrip(sorting);
}

TEST_P(Records, Section) {
    iSectionInfo section;
    EXPECT_EQ(section.All(), Join({"False", "Volume", ":", ":", "", "", ", ", "False", "False",
                                   FontRecord("Arial", "8"), "0", "0"},
                                  "<Sect:Rec>"));
    section.Initialize(2);
    EXPECT_EQ(section.Name(), "Chapter");
    EXPECT_EQ(section.InputDelim(), ".");
    section.Initialize(7);
    EXPECT_EQ(section.Name(), "Section 7");
    Change(section);
    ExpectRoundTrip(section, 1);
}

TEST_P(Records, ParagraphEscapesLineBreaks) {
    iParagraphInfo paragraph;
    EXPECT_EQ(paragraph.All(), Join({"Untitled", "0", "0", "0", "0", "", ""}, "<Para:Rec>"));
    Change(paragraph);
    EXPECT_EQ(paragraph.All(), Join({"Index 1", "0.125", "1.5", "-0.25", "0.08", "{\\pard<cr><lf>",
                                     "<lf>\\par}<cr>"},
                                    "<Para:Rec>"));
    ExpectRoundTrip(paragraph);

    paragraph.SetAll(Join({"X", "0.5", "2", "0", "0", "a<cr>b", "<LF>"}, "<Para:Rec>"));
    EXPECT_FLOAT_EQ(paragraph.SpaceBefore(), 0.5f);
    EXPECT_EQ(paragraph.StartText(), "a\rb");
    EXPECT_EQ(paragraph.EndText(), "<LF>");
}

TEST_P(Records, HeadingStyle) {
    iHeadingStyleInfo main;
    const QString paragraph =
        Join({"Main", "0", "0", "0", "0.08", "\\pard\\plain ", "\\par <cr><lf>"}, "<Para:Rec>");
    EXPECT_EQ(main.All(), Join({FontRecord("Times New Roman", "11"), paragraph, "0", "\\nl|||", "|",
                                "1|0|0|0", "0|0", "0|0|0|0", "True", "True"},
                               "<HS:Rec>"));
    Change(main);
    ExpectRoundTrip(main, QStringLiteral("Main"));
}

TEST_P(Records, StartStopCodes) {
    iStartStopCodes codes;
    EXPECT_EQ(codes.All(),
              Join(QStringList(14, "") + QStringList{"-", "RTF", "", Repeat("", 10, "<;;>"),
                                                     Repeat("", 10, "<;;>"), "0", "", "",
                                                     Repeat("", 10, "<FontOn>"),
                                                     Repeat("", 10, "<FontOn>")},
                   "<OnOff:Rec>"));
    Change(codes);
    // The record order puts the strike-out codes after NewLine.
    const QStringList fields = codes.All().split("<OnOff:Rec>");
    ASSERT_EQ(fields.size(), 24);
    EXPECT_EQ(fields[12], "<c15>"); // SepStart
    EXPECT_EQ(fields[19], "3");
    EXPECT_EQ(fields[20], "<c13>"); // StrikeOutOn
    EXPECT_EQ(fields[17].split("<;;>").at(9), "<h9>");
    ExpectRoundTrip(codes);
}

TEST_P(Records, HeaderAndFooter) {
    iHeaderInfo header;
    EXPECT_EQ(header.All(),
              Join({"Index", "Index", FontRecord("Arial", "12"), "0", "1"}, "<Head:Rec>"));
    iHeaderInfo footer;
    footer.Initialize(false);
    EXPECT_EQ(footer.All(), Join({"", "", FontRecord("Arial", "12"), "0", "1"}, "<Head:Rec>"));
    Change(header);
    ExpectRoundTrip(header, true);
}

TEST_P(Records, PageSetup) {
    iPageSetupInfo page;
    EXPECT_EQ(page.All(), Join({"0", "0", "8.5", "11", "0.75", "0.75", "0.75", "0.75", "0.5", "0.5",
                                "False", "8.5", "11", "2", "0.25"},
                               "<PS:Rec>"));
    page.SetColumns(0);
    page.SetTopMargin(-1.5f);
    EXPECT_TRUE(page.All().contains("<PS:Rec>-1.5<PS:Rec>"));
    EXPECT_TRUE(page.All().contains("<PS:Rec>0<PS:Rec>0.25"));
    Change(page);
    ExpectRoundTrip(page);
}

TEST_P(Records, Document) {
    iDocumentInfo document;
    iHeaderInfo header;
    iHeaderInfo footer;
    footer.Initialize(false);
    const iStartStopCodes codes;
    const iPageSetupInfo page;
    EXPECT_EQ(document.All(), Join({header.All(), footer.All(), codes.All(), "0", "True", "2", "1",
                                    "1", page.All(), "False"},
                                   "<Doc:Rec>"));
    Change(document);
    ExpectRoundTrip(document);
}

TEST_P(Records, Locator) {
    iLocatorInfo locator;
    QStringList expected;
    for (int i = 1; i <= 9; ++i) {
        iSectionInfo section;
        section.Initialize(i);
        expected << section.All();
    }
    iCrossRefInfo see;
    iCrossRefInfo seeAlso;
    seeAlso.Initialize(false);
    expected << "False"
             << "True"
             << "False"
             << "True"
             << "0\t1\t2\t3"
             << "0"
             << "En dash"
             << ", "
             << ", "
             << "False" << see.All() << seeAlso.All() << see.All() << seeAlso.All() << "; "
             << "False"
             << "False"
             << "True"
             << "False"
             << ""
             << ""
             << "False"
             << "under"
             << "specific, individual"
             << "True"
             << "1-99:0:0:0"
             << ""
             << "True";
    EXPECT_EQ(locator.All(), expected.join("<Loc:Rec>"));
    Change(locator);
    ExpectRoundTrip(locator);
}

TEST_P(Records, DecimalsAreWrittenWithAPointAndReadWithEitherSeparator) {
    iPageSetupInfo page;
    page.SetPageWidth(8.27f);
    EXPECT_TRUE(page.All().contains("<PS:Rec>8.27<PS:Rec>"));
    iPageSetupInfo read;
    QString localRecord = page.All();
    const QString separator = platform::UserLocale().decimalPoint();
    localRecord.replace("8.27", "8" + separator + "27");
    read.SetAll(localRecord);
    EXPECT_FLOAT_EQ(read.PageWidth(), 8.27f);
}
