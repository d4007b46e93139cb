// The RTF prolog: font table, style sheets and paragraph codes, page setup, header and footer.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

class Prolog : public testing::Test {
protected:
    GalleyEngine engine;
    GalleyState& s = engine.State();
    iParagraphInfo& main = *s.HeadingStyle(0).Paragraph();
    iPageSetupInfo& page = *s.mDocumentInfo->PageSetup();

    QString StyleSheet(OutputFormats format = PresetRTF) {
        s.mOutputFormat = format;
        QString text;
        engine.Prolog().WriteRtfStyleSheet(text);
        return text;
    }
    QString SectionSetup(OutputFormats format = PresetRTF) {
        s.mOutputFormat = format;
        QString text;
        engine.Prolog().WriteRtfSectionSetup(text);
        return text;
    }
};

TEST_F(Prolog, IndentsSpacingAndSizesAsTwipsAndHalfPoints) {
    struct Case {
        float indent, turnover, before, size;
        const char* code;
    };
    const Case cases[] = {
        {0, 0.25f, 0, 10, "\\s2\\f1\\ql\\sb0\\sa0\\li360\\fi-360\\fs20 "},
        {0.25f, 0, 0, 10, "\\s2\\f1\\ql\\sb0\\sa0\\li0\\fi360\\fs20 "},
        {0, 0, 0.35f, 10, "\\s2\\f1\\ql\\sb503\\sa0\\li0\\fi0\\fs20 "},
        {0, 0, 0, 10.5f, "\\s2\\f1\\ql\\sb0\\sa0\\li0\\fi0\\fs21 "},
        {0, 0, 0, 10.75f, "\\s2\\f1\\ql\\sb0\\sa0\\li0\\fi0\\fs21 "},
    };
    for (const Case& c : cases) {
        main.SetIndent(c.indent);
        main.SetTurnover(c.turnover);
        main.SetSpaceBefore(c.before);
        s.HeadingStyle(0).Font()->SetSize(c.size);
        StyleSheet();
        EXPECT_EQ(s.mParagraphCodes[4], QString::fromLatin1(c.code));
    }
}

TEST_F(Prolog, DoubleSpacingOnlyInHeadingCodes) {
    s.mDoubleSpaced = true;
    s.HeadingStyle(0).Font()->SetSize(10);
    StyleSheet();
    EXPECT_TRUE(s.mParagraphCodes[4].startsWith("\\s2\\f1\\ql\\sb0\\sl400\\sa0"));
    for (const int other : {0, 1, 2, 3})
        EXPECT_FALSE(s.mParagraphCodes[size_t(other)].contains("\\sl")) << other;
}

TEST_F(Prolog, HeaderAndFooterHaveStylesOfTheirOwn) {
    s.mDocumentInfo->Header()->Font()->SetSize(10);
    s.mDocumentInfo->Header()->SetBorder(hbThin);
    s.mDocumentInfo->Footer()->SetBorder(hbNone);
    const QString sheet = StyleSheet();
    EXPECT_EQ(s.mParagraphCodes[1], "\\s14\\f11\\fs20\\brdrb\\brdrs ");
    EXPECT_TRUE(s.mParagraphCodes[2].endsWith("  "));
    EXPECT_TRUE(s.mParagraphCodes[0].startsWith("\\s12\\f30"));
    // No style number is declared twice.
    EXPECT_EQ(sheet.count("{\\s12"), 1);
}

TEST_F(Prolog, RightAlignedLocatorsStopAtTheColumnsRightEdge) {
    s.mLocatorInfo->SetRightAlignLocators(true);
    page.SetPageWidth(8.5f);
    page.SetLeftMargin(0.75f);
    page.SetRightMargin(0.75f);
    page.SetColumns(2);
    page.SetColumnSpacing(0.25f);
    StyleSheet();
    EXPECT_TRUE(s.mParagraphCodes[4].endsWith("\\tldot\\tqr\\tx4860 ")) << s.mParagraphCodes[4];
    StyleSheet(PresetRTFClean);
    EXPECT_TRUE(s.mParagraphCodes[4].endsWith("\\tx10080 "));
    // No column count divides by zero; a landscape page measures its long side.
    page.SetColumns(0);
    StyleSheet();
    EXPECT_TRUE(s.mParagraphCodes[4].endsWith("\\tx10080 "));
    page.SetPageOrientation(poLandscape);
    StyleSheet();
    EXPECT_TRUE(s.mParagraphCodes[4].endsWith("\\tx13680 "));
}

TEST_F(Prolog, ReducedStyleSheetHasNoSpacingIndentsOrHeaderStyles) {
    main.SetIndent(0.5f);
    s.mLocatorInfo->SetRightAlignLocators(true);
    s.mOutputFormat = PresetRTFSpaces;
    QString plain;
    engine.Prolog().WriteRtfPlainStyleSheet(plain);
    EXPECT_EQ(s.mParagraphCodes[4], "\\s2\\f1\\ql\\sb0\\sa0\\li0\\fi0\\fs20 ");
    EXPECT_EQ(s.mParagraphCodes[0], "\\s12\\f11\\ql\\sb0\\sa0\\li0\\fi0\\fs20 ");
    EXPECT_FALSE(plain.contains("Header"));
}

TEST_F(Prolog, NamesAreEscaped) {
    s.HeadingStyle(0).Paragraph()->SetStyleName("Main {x}; y\\z");
    s.HeadingStyle(0).Font()->SetName("Odd;Font");
    const QString sheet = StyleSheet();
    EXPECT_TRUE(sheet.contains("Main \\{x\\}\\'3b y\\\\z;}")) << sheet;
    QString fonts;
    engine.Prolog().WriteRtfFontTable(fonts);
    EXPECT_TRUE(fonts.contains("{\\f1\\fcharset0\\froman Odd\\'3bFont;}")) << fonts;
    EXPECT_TRUE(fonts.startsWith("{\\fonttbl{\\f0\\fcharset0\\fswiss "));
}

TEST_F(Prolog, SectionSetup) {
    s.mDocumentInfo->SetStartingPageNo(1);
    EXPECT_EQ(SectionSetup(), "\\paperh15840\\paperw12240\\margt1080\\margb1080\\margl1080"
                              "\\margr1080\\sectd\\pgnrestart\\pgnstarts1\\headery720\\footery720"
                              "\\cols2\\colsx360 ");
    EXPECT_TRUE(SectionSetup(PresetRTFTabs).endsWith("\\cols1\\colsx0 "));
    page.SetPageOrientation(poLandscape);
    page.SetColumnSpacing(0.35f);
    page.SetLeftMargin(0.35f);
    const QString landscape = SectionSetup();
    EXPECT_TRUE(landscape.startsWith("\\paperh12240\\paperw15840")) << landscape;
    EXPECT_TRUE(landscape.contains("\\margl503"));
    EXPECT_TRUE(landscape.endsWith("\\colsx504\\landscape "));
    // Spacing beyond a 16-bit count of twips is written, not refused.
    page.SetColumnSpacing(30);
    EXPECT_TRUE(SectionSetup().contains("\\colsx43200"));
}

TEST_F(Prolog, HeaderWithCentredCaptionsAndTheNumberAtTheOutsideEdge) {
    s.mOutputMode = omPrint;
    s.mParaStart = "\\pard\\plain ";
    s.mParaEnd = "\\par \r\n";
    s.mDocumentInfo->SetPageNoAlignment(paOutsideEdgeOfHeader);
    s.mDocumentInfo->Header()->SetAlignment(haCentered);
    s.mDocumentInfo->Header()->SetRightCaption("/i1Right/i0");
    StyleSheet();
    QString header;
    engine.Prolog().WriteRtfHeader(header);
    EXPECT_TRUE(header.startsWith("{\\headerr\\pard\\plain " + s.mParagraphCodes[1] +
                                  "\\ql\\tqc\\tx5040 \\tqr\\tx10080 \\tab \\i1 Right\\i0 \\tab "
                                  "{\\field{\\*\\fldinst page }}\\par \r\n}{\\headerl"))
        << header;
    QString footer;
    engine.Prolog().WriteRtfFooter(footer);
    EXPECT_FALSE(footer.contains("fldinst"));
    // A landscape page measures its tab stops along its long side.
    page.SetPageOrientation(poLandscape);
    QString landscape;
    engine.Prolog().WriteRtfHeader(landscape);
    EXPECT_TRUE(landscape.contains("\\tqc\\tx6840 \\tqr\\tx13680 ")) << landscape;
}

} // namespace
