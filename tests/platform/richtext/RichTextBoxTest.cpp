#include "Describe.h"

#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using tests::Describe;

namespace {

class RichTextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.SetTextRTF("{\\rtf1 {\\b ab}cd}");
        box.show();
    }
    void Select(int start, int length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    }
    RichTextBox box;
};

TEST_F(RichTextBoxTest, MixedSelectionsHaveNoSingleValue) {
    Select(1, 2);
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelItalic(), std::optional<bool>(false));
    Select(0, 2);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    box.SetSelColor(0x0000FFu);
    Select(1, 3);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    EXPECT_EQ(box.SelFontName(), std::optional<QString>("Arial"));
}

TEST_F(RichTextBoxTest, CharOffsetIsKeptExactly) {
    // The box keeps twips; RTF holds half-points, of which superscript's 4 stand for its 45.
    const std::pair<int, int> cases[] = {{45, 45}, {-45, -45}, {60, 60}, {7, 10}, {-133, -130}};
    for (const auto& [twips, inRtf] : cases) {
        Select(0, 4);
        box.SetSelCharOffset(twips);
        EXPECT_EQ(box.SelCharOffset(), std::optional<int>(twips));
        RichTextDocument copy;
        copy.LoadRtf(QStringView(box.TextRTF()));
        EXPECT_EQ(copy.CharFormatAt(2).charOffset, inRtf) << twips;
    }
}

TEST_F(RichTextBoxTest, AttributeWithNothingSelectedAppliesToTheNextTypedText) {
    Select(4, 0);
    box.SetSelItalic(true);
    EXPECT_EQ(box.SelItalic(), std::optional<bool>(true));
    QTest::keyClicks(&box, "xy");
    EXPECT_EQ(Describe(box.Content()), "ab{b}|cd|xy{i}");
}

TEST_F(RichTextBoxTest, SelectionPositionsCountLineBreaksAsTwo) {
    box.SetText("ab\ncd");
    EXPECT_EQ(box.Text(), "ab\r\ncd");
    Select(4, 2);
    EXPECT_EQ(box.SelText(), "cd");
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 2);
}

TEST_F(RichTextBoxTest, SingleLineBoxHoldsNoLineBreak) {
    box.SetMultiLine(false);
    box.SetText("ab\ncd");
    EXPECT_EQ(box.Text(), "ab cd");
    Select(5, 0);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.Text(), "ab cd");
}

TEST_F(RichTextBoxTest, SelRtfReplacesTheSelectionAndLeavesTheCaretAfter) {
    Select(1, 2);
    EXPECT_EQ(box.SelText(), "bc");
    box.SetSelRTF("{\\rtf1 {\\i XY}}");
    EXPECT_EQ(box.Text(), "aXYd");
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(Describe(box.Content()), "a{b}|XY{i}|d");
}

TEST_F(RichTextBoxTest, ContentChangedIsNotToldForFormatting) {
    QSignalSpy changed(&box, &RichTextBox::ContentChanged);
    Select(0, 4);
    box.SetSelUnderline(true);
    box.SetSelAlignment(rtfRight);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(box.SelAlignment(), std::optional<int>(rtfRight));
    box.SetSelText("z");
    EXPECT_EQ(changed.count(), 1);
    box.SetTextRTF("{\\rtf1 z}");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(RichTextBoxTest, EveryPastePathGoesToTheHandler) {
    int handled = 0;
    box.SetInsertHandler([&handled](const QMimeData&) { ++handled; });
    auto* data = new QMimeData;
    data->setData("application/rtf", "{\\rtf1 R}");
    QApplication::clipboard()->setMimeData(data);
    box.paste();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(box.Text(), "abcd");
}

TEST_F(RichTextBoxTest, CopyOffersRtfUnderBothNamesAndText) {
    Select(0, 3);
    box.copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "abc");
    for (const char* mime : {"text/rtf", "application/rtf"}) {
        RichTextDocument copy;
        copy.LoadRtf(QByteArrayView(data->data(mime)));
        EXPECT_EQ(Describe(copy), "ab{b}|c") << mime;
    }
}

TEST_F(RichTextBoxTest, BadRtfLeavesTheContent) {
    QString deep = "{\\rtf1 ";
    for (int i = 0; i < RtfReader::MaxGroupDepth + 10; ++i)
        deep += '{';
    EXPECT_ANY_THROW(box.SetTextRTF(deep));
    EXPECT_EQ(box.Text(), "abcd");
}

} // namespace

// Emptying a box that is already empty leaves the document as it was, yet the caret, the
// format of the text typed next and the change notice must be those of any emptying.
TEST(RichTextBoxEmptying, EmptyBoxEmptiedAgainTypesInTheCurrentDefaults) {
    struct Case {
        const char* name;
        std::function<void(RichTextBox&)> before;
        QString font;
        double size;
        bool bold;
    };
    const Case cases[] = {
        {"defaults unchanged", [](RichTextBox&) {}, "Arial", 10, false},
        {"default font changed", [](RichTextBox& b) { b.SetDefaultFont("Courier New", 14); },
         "Courier New", 14, false},
        {"bold waiting to be typed", [](RichTextBox& b) { b.SetSelBold(true); }, "Arial", 10,
         false},
        {"right aligned", [](RichTextBox& b) { b.SetSelAlignment(rtfRight); }, "Arial", 10, false},
    };
    for (const Case& c : cases) {
        RichTextBox box;
        box.SetMultiLine(false);
        box.SetDefaultFont("Arial", 10);
        box.show();
        box.SetText("abc");
        box.SetText(QString());
        c.before(box);
        const int undoSteps = box.Content().Document().availableUndoSteps();
        QSignalSpy changed(&box, &RichTextBox::ContentChanged);
        for (const auto& empty : {QString(), QStringLiteral("{\\rtf1 }")}) {
            if (empty.isEmpty())
                box.SetText(empty);
            else
                box.SetTextRTF(empty);
        }
        EXPECT_EQ(changed.count(), 2) << c.name;
        EXPECT_EQ(box.Content().Document().availableUndoSteps(), undoSteps) << c.name;
        EXPECT_EQ(box.SelStart(), 0) << c.name;
        QTest::keyClicks(&box, "xy");
        const RichCharFormat typed = box.Content().CharFormatAt(0);
        EXPECT_EQ(box.Text(), "xy") << c.name;
        EXPECT_EQ(typed.fontName, c.font) << c.name;
        EXPECT_EQ(typed.fontSize, c.size) << c.name;
        EXPECT_EQ(typed.bold, c.bold) << c.name;
        EXPECT_EQ(box.Content().Document().defaultFont().family(), c.font) << c.name;
        EXPECT_EQ(box.Content().Document().defaultFont().pointSizeF(), c.size) << c.name;
    }
}

// A default font given again changes nothing; another one reaches the box and its document.
TEST(RichTextBoxEmptying, DefaultFontFollowsEachChange) {
    RichTextBox box;
    box.SetText("ab");
    const std::pair<const char*, double> fonts[] = {
        {"Arial", 10}, {"Arial", 10}, {"Courier New", 10}, {"Courier New", 13}, {"Arial", 10}};
    for (const auto& [name, size] : fonts) {
        box.SetDefaultFont(name, size);
        EXPECT_EQ(box.font().family(), name);
        EXPECT_EQ(box.Content().Document().defaultFont().family(), name);
        EXPECT_EQ(box.Content().Document().defaultFont().pointSizeF(), size);
        EXPECT_EQ(box.Content().Defaults().fontName, name);
    }
}

// Plain formatting leaves the box as the seven setters one after the other do: the same text
// typed after it, the same formats and the same undo steps.
TEST(RichTextBoxPlain, MatchesTheSettersOneAfterAnother) {
    struct Case {
        const char* name;
        const char* rtf;
        int start;
        int length;
        double defaultSize;
    };
    const Case cases[] = {
        {"caret after formatted text", "{\\rtf1 {\\b\\i\\ul\\strike\\up6 ab}}", 2, 0, 10},
        {"caret in an empty box", "", 0, 0, 10},
        {"caret with no default size", "{\\rtf1 {\\b ab}}", 2, 0, -1},
        {"caret after coloured text", "{\\rtf1{\\colortbl;\\red10\\green20\\blue30;}\\cf1 ab}", 2,
         0, 9},
        {"mixed selection", "{\\rtf1 {\\b ab}{\\i\\dn4 cd}ef}", 1, 4, 10},
    };
    const quint32 color = 0x00336699u;
    const QString font = QStringLiteral("Courier New");
    for (const Case& c : cases) {
        RichTextBox plain;
        RichTextBox stepwise;
        for (RichTextBox* b : {&plain, &stepwise}) {
            b->SetDefaultFont("Arial", c.defaultSize);
            b->SetTextRTF(c.rtf);
            b->SetSelStart(c.start);
            b->SetSelLength(c.length);
        }
        plain.SetSelPlain(color, font);
        stepwise.SetSelBold(false);
        stepwise.SetSelItalic(false);
        stepwise.SetSelUnderline(false);
        stepwise.SetSelStrikeThru(false);
        stepwise.SetSelCharOffset(0);
        stepwise.SetSelColor(color);
        stepwise.SetSelFontName(font);
        EXPECT_EQ(plain.textCursor().charFormat(), stepwise.textCursor().charFormat()) << c.name;
        EXPECT_EQ(plain.Content().Document().availableUndoSteps(),
                  stepwise.Content().Document().availableUndoSteps())
            << c.name;
        for (RichTextBox* b : {&plain, &stepwise})
            b->textCursor().insertText("xy", b->textCursor().charFormat());
        EXPECT_EQ(plain.TextRTF(), stepwise.TextRTF()) << c.name;
        EXPECT_EQ(Describe(plain.Content()), Describe(stepwise.Content())) << c.name;
    }
}
