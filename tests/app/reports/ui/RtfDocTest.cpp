// The RTF document writer: its conversion of coded text, its prolog and paragraphs, the golden
// file of a document in every style through the strict checker and LibreOffice.
#include "tests/app/reports/ui/ReportsSupport.h"

#include "app/reports/RtfDoc.h"
#include "tests/support/RtfChecker.h"
#include "tests/support/TempHome.h"
#include "tests/support/WordProcessor.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using TarnIndex::RtfDoc;

namespace {

struct ConvertCase {
    const char* name;
    QString text;
    QString rtf;
};

TEST(RtfDocConvert, KeepsTheTextAsTextAndBalancesEveryGroup) {
    const ConvertCase cases[] = {
        {"braces and backslashes", QStringLiteral("a{b}c\\d"), QStringLiteral("a\\{b\\}c\\\\d")},
        // Words typed in heading text stay text; they used to become control words.
        {"typed tab word", QStringLiteral("x\\tab y"), QStringLiteral("x\\\\tab y")},
        {"typed colour word", QStringLiteral("\\cf0 red"), QStringLiteral("\\\\cf0 red")},
        {"tab character", QStringLiteral("a\tb"), QStringLiteral("a\\tab b")},
        // 7-bit: Windows-1252 as hex escapes, the rest as Unicode escapes.
        {"accents and ideographs", QStringLiteral("Caf\u00e9 \u6771\u4eac"),
         QStringLiteral("Caf\\'e9 \\u26481?\\u20140?")},
        {"bold pair", QStringLiteral("/b1bold/b0 plain"), QStringLiteral("\\b1 bold\\b0  plain")},
        {"unpaired bold dropped", QStringLiteral("/b1never closed"),
         QStringLiteral("never closed")},
        {"pair then unpaired", QStringLiteral("/b1a/b0b/b1c"), QStringLiteral("\\b1 a\\b0 bc")},
        {"subscript", QStringLiteral("/s1x/s0"), QStringLiteral("\\sub x\\nosupersub ")},
        {"font group", QStringLiteral("/f1Arial/f0 back"), QStringLiteral("{\\f1 Arial} back")},
        // A close with nothing open used to close the document's own group.
        {"stray font close", QStringLiteral("/f0 stray"), QStringLiteral(" stray")},
        {"stray colour close", QStringLiteral("a/y0b"), QStringLiteral("ab")},
        {"colour left open", QStringLiteral("/y1open"), QStringLiteral("{\\cf1 open}")},
        {"font change", QStringLiteral("/f1a/f2b"), QStringLiteral("{\\f1 a}{\\f2 b}")},
        {"crossed font and colour", QStringLiteral("/y2x/f3y/y0z/f0"),
         QStringLiteral("{\\cf2 x{\\f3 y}}{\\f3 z}")},
        // Bold begun inside a colour group goes on after it.
        {"bold across a colour close", QStringLiteral("/y1a/b1b/y0c/b0"),
         QStringLiteral("{\\cf1 a\\b1 b}\\b1 c\\b0 ")},
        {"highlight off is text", QStringLiteral("<:highlight:>10 x"),
         QStringLiteral("<:highlight:>10 x")},
    };
    RtfDoc doc;
    for (const ConvertCase& c : cases) {
        const QString rtf = doc.ConvertFormatting(c.text);
        EXPECT_EQ(rtf, c.rtf) << c.name;
        EXPECT_EQ(tests::CheckRtf(("{\\rtf1 " + rtf + "}").toLatin1()), QString()) << c.name;
    }
}

TEST(RtfDocConvert, HighlightsBecomeBackgroundColoursInsideOneGroup) {
    RtfDoc doc;
    doc.SetHandleHighlightedText(true);
    EXPECT_EQ(doc.ConvertFormatting(QString()), QStringLiteral("{}"));
    EXPECT_EQ(doc.ConvertFormatting(QStringLiteral("<:highlight:>10 label")),
              QStringLiteral("{\\chcbpat10 label}"));
    // A marker without its number is text, never a control word of its own.
    EXPECT_EQ(doc.ConvertFormatting(QStringLiteral("<:highlight:>x")),
              QStringLiteral("{<:highlight:>x}"));
    // The background goes on after a colour group inside it closes.
    EXPECT_EQ(doc.ConvertFormatting(QStringLiteral("/y1a<:highlight:>11 b/y0c")),
              QStringLiteral("{{\\cf1 a\\chcbpat11 b}\\chcbpat11 c}"));
}

TEST(RtfDocProperties, IgnoreIndexesAndValuesOutOfRange) {
    RtfDoc doc;
    doc.Setcolumns(0);
    doc.Setcolumns(9);
    EXPECT_EQ(doc.columns(), 1);
    doc.Setcolumns(8);
    EXPECT_EQ(doc.columns(), 8);
    doc.SetColor(10, 5);
    EXPECT_EQ(doc.Color(10), 0u);
    EXPECT_EQ(doc.Color(1), 0x0000FFu);
    doc.SetLabelColor(0, 5);
    EXPECT_EQ(doc.LabelColor(0), 0u);
    doc.SetFontName(10, QStringLiteral("X"));
    EXPECT_EQ(doc.FontName(10), QString());
    EXPECT_EQ(doc.FontName(1), QStringLiteral("Arial"));
    EXPECT_EQ(doc.Indent(4), 0.25f);
    EXPECT_EQ(doc.FirstLineIndent(4), -0.25f);
    EXPECT_EQ(doc.Justification(9), 1);
    // SetStyle removes the border and keeps the right indent.
    doc.SetBorderType(2, 3);
    doc.SetRightIndent(2, 0.5f);
    doc.SetStyle(2, QStringLiteral("F"), QStringLiteral("Arial"), 9, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(doc.BorderType(2), 0);
    EXPECT_EQ(doc.RightIndent(2), 0.5f);
}

TEST(RtfDocProperties, LengthsAreFlooredTwips) {
    const std::pair<float, const char*> cases[] = {
        {0.6f, "864"},   {-0.6f, "-865"}, {0.25f, "360"}, {-0.25f, "-360"},
        {8.5f, "12240"}, {0.0f, "0"},     {0.2f, "288"},
    };
    for (const auto& [inches, twips] : cases)
        EXPECT_EQ(RtfDoc::Twips(inches), QLatin1String(twips)) << inches;
}

// Writes a document and reads it back.
QByteArray Written(RtfDoc& doc, const QStringList& paragraphs = {}, const QList<int>& styles = {}) {
    tests::TempHome home;
    const QString path = home.File(QStringLiteral("doc.rtf"));
    EXPECT_TRUE(doc.OpenRTFFile(path));
    for (qsizetype i = 0; i < paragraphs.size(); ++i)
        doc.WriteParagraph(paragraphs[i], styles.value(i));
    doc.CloseRTFFile();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(RtfDocFile, StyleCodesFollowTheStyle) {
    RtfDoc doc;
    doc.SetIndent(0, 0.6f);
    doc.SetFirstLineIndent(0, -0.6f);
    doc.SetBorderType(1, 3);
    doc.SetJustifcation(3, 4); // no word
    doc.SetBorderType(3, 5);   // no word
    const QByteArray rtf = Written(doc);
    EXPECT_TRUE(rtf.contains("{\\s0\\f0\\ql\\fs20\\li864\\fi-865 Normal;}"));
    EXPECT_TRUE(rtf.contains("{\\s1\\f1\\ql\\fs24\\qc\\brdrb\\brdrs Header;}"));
    EXPECT_TRUE(rtf.contains("{\\s3\\f3\\ql\\fs20\\fi360 Indent First Line;}"));
    EXPECT_TRUE(rtf.contains("\\paperw12240\\paperh15840\\margt1440\\margb1440\\margl720\\margr720"
                             "\\sectd\\pgnrestart\\pgnstarts1\\headery720\\footery720\\cols1"
                             "\\colsx288 "));
    EXPECT_TRUE(rtf.contains("{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;"));
    EXPECT_TRUE(rtf.endsWith("\\par \r\n}}")) << rtf.right(40).constData();
}

TEST(RtfDocFile, NamesInTheTablesCannotBreakThem) {
    RtfDoc doc;
    doc.SetFontName(3, QStringLiteral("Odd;{Font}\\"));
    const QByteArray rtf = Written(doc, {QStringLiteral("x")}, {3});
    EXPECT_TRUE(rtf.contains("{\\f3\\fnil Odd\\{Font\\}\\\\;}"));
    EXPECT_EQ(tests::CheckRtf(rtf, tests::ReportRtfWords()), QString());
}

struct HeaderCase {
    int alignment;
    int pageNumber;
    const char* first; // the group written first
    const char* body;  // the left page's body, after the style codes
};

TEST(RtfDocFile, HeadersFollowTheirPlacementCodes) {
    const HeaderCase cases[] = {
        {0, 0, "{\\headerl", "\\ql L\\par "},
        {0, 2, "{\\headerl", "\\ql{\\field{\\*\\fldinst page }}   L\\par "},
        {0, 3, "{\\headerr", "\\ql\\tqc\\tx5400 L\\tab {\\field{\\*\\fldinst page }}\\par "},
        {3, 0, "{\\headerl", "\\qc L\\par "},
        {3, 2, "{\\headerr", "\\ql\\tqc\\tx5400 {\\field{\\*\\fldinst page }}\\tab L\\par "},
        {3, 3, "{\\headerl", "\\qc L    {\\field{\\*\\fldinst page }}\\par "},
    };
    for (const HeaderCase& c : cases) {
        RtfDoc doc;
        doc.SetHeaderAlignment(c.alignment);
        doc.SetHeaderPageNoAlignment(c.pageNumber);
        doc.SetHeaderLeftPageCaption(QStringLiteral("L"));
        doc.SetHeaderRightPageCaption(QStringLiteral("R"));
        const QByteArray rtf = Written(doc);
        const qsizetype left = rtf.indexOf("{\\headerl"), right = rtf.indexOf("{\\headerr");
        EXPECT_EQ(QByteArray(c.first) == "{\\headerl", left < right) << c.alignment << c.pageNumber;
        EXPECT_TRUE(
            rtf.contains(QByteArray("{\\headerl\\pard\\plain \\s1\\f1\\ql\\fs24\\qc ") + c.body))
            << c.alignment << c.pageNumber << rtf.constData();
        EXPECT_EQ(tests::CheckRtf(rtf, tests::ReportRtfWords()), QString());
    }
}

TEST(RtfDocFile, EveryParagraphStartsFromItsStyle) {
    RtfDoc doc;
    const QByteArray rtf = Written(doc, {QStringLiteral("/b1bold"), QStringLiteral("plain")});
    // The unpaired bold is dropped, and the next paragraph resets whatever the last one set.
    EXPECT_TRUE(rtf.contains("\\pard\\plain \\s0\\f0\\ql\\fs20 bold\\par \r\n\r\n"
                             "\\pard\\plain \\s0\\f0\\ql\\fs20 plain\\par \r\n\r\n}"));
}

TEST(RtfDocFile, CannotOpenAFolder) {
    tests::TempHome home;
    RtfDoc doc;
    EXPECT_FALSE(doc.OpenRTFFile(home.Path()));
}

// Every style, the header captions and the texts that the old writer broke.
QByteArray ShowcaseDocument() {
    RtfDoc doc;
    doc.SetHeaderLeftPageCaption(QStringLiteral("Left {caption}"));
    doc.SetHeaderRightPageCaption(QStringLiteral("Right /b1bold/b0"));
    doc.SetFooterPageNoAlignment(3);
    doc.SetBulleted(6, true);
    doc.SetLabelColor(1, 0x00FFFF);
    doc.SetHandleHighlightedText(true);
    QStringList texts;
    QList<int> styles;
    for (int style = 0; style < RtfDoc::StyleCount; ++style) {
        texts << QStringLiteral("Style %1 paragraph, long enough to wrap onto a second line of "
                                "the page so that its indents show in the word processor.")
                     .arg(style);
        styles << style;
    }
    texts << QStringLiteral("Typed words \\tab and \\cf0 stay text, {braces} too")
          << QStringLiteral("/f1Font without its close")
          << QStringLiteral("/y0Stray close then /y1ignored text")
          << QStringLiteral("<:highlight:>10 Labelled Caf\u00e9 \u6771\u4eac");
    styles << 0 << 0 << 0 << 0;
    return Written(doc, texts, styles);
}

TEST(RtfDocGolden, MatchesTheReviewedFileAndPassesTheStrictChecker) {
    const QByteArray rtf = ShowcaseDocument();
    tests::CompareGolden(QStringLiteral("rtfdoc-showcase.rtf"), rtf);
    EXPECT_EQ(tests::CheckRtf(rtf, tests::ReportRtfWords()), QString());

    RtfDoc empty;
    const QByteArray prologOnly = Written(empty);
    tests::CompareGolden(QStringLiteral("rtfdoc-default.rtf"), prologOnly);
    EXPECT_EQ(tests::CheckRtf(prologOnly, tests::ReportRtfWords()), QString());
}

TEST(RtfDocGolden, LibreOfficeReadsTheTextAndTheHangingIndent) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    const tests::ReadBack read = tests::ReadWithWordProcessor(soffice, ShowcaseDocument());
    ASSERT_EQ(read.problem, QString());
    for (const char* text :
         {"Style 4 paragraph", "Typed words \\tab and \\cf0 stay text, {braces} too",
          "Font without its close", "Stray close then ignored text", "Labelled Caf\u00e9"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << read.text.toStdString();
    EXPECT_TRUE(read.text.contains(QStringLiteral("\u6771\u4eac")));
    const QString odt = QString::fromUtf8(read.odt);
    EXPECT_TRUE(odt.contains(QRegularExpression(QStringLiteral("fo:text-indent=\"-0\\.2[45]"))));
    EXPECT_TRUE(odt.contains(QRegularExpression(QStringLiteral("fo:margin-left=\"0\\.2[45]"))));
    EXPECT_TRUE(odt.contains(QStringLiteral("text:page-number")));
}

} // namespace
