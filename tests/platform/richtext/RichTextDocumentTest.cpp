#include "Describe.h"

#include "platform/richtext/RichCharFormat.h"
#include "platform/richtext/RichTextDocument.h"

#include <QTextCharFormat>
#include <gtest/gtest.h>

using namespace platform;
using tests::Describe;

namespace {

TEST(RichTextDocument, PlainTextParagraphsEndInCrLf) {
    RichTextDocument document;
    document.SetText(QStringLiteral("one\ntwo\r\nthree\rfour\r\n"));
    EXPECT_EQ(document.Text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\n"));
    EXPECT_EQ(document.Length(), document.Text().size());
    EXPECT_EQ(document.Document().blockCount(), 5);
}

TEST(RichTextDocument, PlainTextLooksLikeRtfButStaysText) {
    RichTextDocument document;
    document.SetText(QStringLiteral("{\\rtf1 \\b x}"));
    EXPECT_EQ(Describe(document), QStringLiteral("{\\rtf1 \\b x}"));
}

struct PositionCase {
    int text;
    int document;
};

// "ab" CR LF "cd" CR LF: the text counts CR and LF, the Qt document one paragraph end.
TEST(RichTextDocument, PositionsBetweenTextAndDocument) {
    RichTextDocument document;
    document.SetText(QStringLiteral("ab\r\ncd\r\n"));
    const PositionCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3},
                                  {5, 4}, {6, 5}, {7, 5}, {8, 6}, {99, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(document.ToDocumentPosition(c.text), c.document) << c.text;
    const PositionCase back[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}, {8, 6}};
    for (const auto& c : back)
        EXPECT_EQ(document.ToTextPosition(c.document), c.text) << c.document;
}

TEST(RichTextDocument, CharFormatAtWalksTheText) {
    RichTextDocument document;
    document.LoadRtf(QByteArray(R"({\rtf1 a{\b b\par}{\i c}})"));
    ASSERT_EQ(document.Text(), QStringLiteral("ab\r\nc"));
    EXPECT_FALSE(document.CharFormatAt(0).bold);
    EXPECT_TRUE(document.CharFormatAt(1).bold);
    EXPECT_TRUE(document.CharFormatAt(2).bold); // CR and LF of a paragraph ended in bold
    EXPECT_TRUE(document.CharFormatAt(3).bold);
    EXPECT_TRUE(document.CharFormatAt(4).italic);
    EXPECT_EQ(document.CharFormatAt(5), document.Defaults());
    EXPECT_EQ(document.CharFormatAt(-1), document.Defaults());
}

TEST(RichTextDocument, LoadingReplacesTheContent) {
    RichTextDocument document;
    document.SetText(QStringLiteral("old\r\ntext"));
    document.LoadRtf(QByteArray(R"({\rtf1 {\b new}})"));
    EXPECT_EQ(Describe(document), QStringLiteral("new{b}"));
    document.Clear();
    EXPECT_EQ(document.Text(), QString());
}

TEST(RichCharFormat, SurvivesQtFormats) {
    RichCharFormat format;
    format.bold = format.italic = format.underline = format.strikeThru = format.smallCaps = true;
    format.charOffset = -45;
    format.fontName = QStringLiteral("Times New Roman");
    format.fontSize = 9.5;
    format.color = 0x247AD9;
    const QTextCharFormat qt = format.ToQt();
    EXPECT_EQ(RichCharFormat::FromQt(qt, RichCharFormat{}), format);
    EXPECT_LT(qt.baselineOffset(), 0.0); // shown lowered
}

TEST(RichCharFormat, UnsetPropertiesComeFromTheDefaults) {
    RichCharFormat defaults;
    defaults.fontName = QStringLiteral("Arial");
    defaults.color = 0x0000FF;
    defaults.bold = true;
    EXPECT_EQ(RichCharFormat::FromQt(QTextCharFormat(), defaults), defaults);
    // Qt's own superscript and subscript read as the rich text box's offsets.
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(RichCharFormat::FromQt(raised, defaults).charOffset, 45);
    QTextCharFormat lowered;
    lowered.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    EXPECT_EQ(RichCharFormat::FromQt(lowered, defaults).charOffset, -45);
}

} // namespace
