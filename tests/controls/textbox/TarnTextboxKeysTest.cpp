#include "TextboxFixture.h"

#include "controls/textbox/frmTextEditor.h"

#include "platform/system/VirtualKeys.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace tests {
namespace {

// A host that records the key events and may consume or replace keys.
class RecordingHost : public TarnTextbox::TarnTextboxHost {
public:
    void KeyDown(int& KeyCode, int& Shift) override {
        downs.emplace_back(KeyCode, Shift);
        if (consumeKeys) KeyCode = 0;
    }
    void KeyPress(int& KeyAscii) override {
        presses.push_back(KeyAscii);
        if (replaceWith) KeyAscii = replaceWith;
    }
    void KeyUp(int& KeyCode, int& Shift) override { ups.emplace_back(KeyCode, Shift); }

    bool consumeKeys = false;
    int replaceWith = 0;
    std::vector<std::pair<int, int>> downs;
    std::vector<int> presses;
    std::vector<std::pair<int, int>> ups;
};

class KeysTest : public TextboxTest {
protected:
    void SetUp() override {
        TextboxTest::SetUp();
        box->SetHost(&host);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Inner(), key, modifiers);
    }
    void Type(const QString& text) { QTest::keyClicks(&Inner(), text); }

    RecordingHost host;
};

TEST_F(KeysTest, KeyDownCarriesTheWindowsCodeAndMask) {
    Press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    // The modifier keys come first, as keys of their own.
    EXPECT_NE(std::find(host.downs.begin(), host.downs.end(), std::make_pair(66, 3)),
              host.downs.end());
    EXPECT_NE(std::find(host.ups.begin(), host.ups.end(), std::make_pair(66, 3)), host.ups.end());
}

struct ShortcutCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Which flag the shortcut needs: switched off it must not act.
    void (TarnTextbox::TarnTextbox::*flag)(bool);
    QString expected; // coded text after the key, with "ab" selected
};

class ShortcutTest : public KeysTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, ActsOnlyWithItsFlagAndExactModifiers) {
    const ShortcutCase& c = GetParam();
    Load("ab", 0, 2);
    Press(c.key, c.modifiers);
    EXPECT_EQ(box->TextTarn(), c.expected);

    // The flag off: the control leaves the key alone.
    (box.get()->*c.flag)(false);
    Load("ab", 0, 2);
    Press(c.key, c.modifiers);
    EXPECT_EQ(box->TextTarn(), "ab");

    // One more modifier is another key.
    (box.get()->*c.flag)(true);
    Load("ab", 0, 2);
    const auto extra = c.modifiers & Qt::AltModifier ? Qt::ControlModifier : Qt::AltModifier;
    Press(c.key, c.modifiers | extra);
    EXPECT_EQ(box->TextTarn(), "ab");
}

using TB = TarnTextbox::TarnTextbox;
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutTest,
    ::testing::Values(
        ShortcutCase{"CtrlB", Qt::Key_B, Qt::ControlModifier, &TB::SetActOnStyles, "/b1ab/b0"},
        ShortcutCase{"CtrlI", Qt::Key_I, Qt::ControlModifier, &TB::SetActOnStyles, "/i1ab/i0"},
        ShortcutCase{"CtrlU", Qt::Key_U, Qt::ControlModifier, &TB::SetActOnStyles, "/u1ab/u0"},
        ShortcutCase{"CtrlShiftB", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier,
                     &TB::SetActOnStyles, "/s1ab/s0"},
        ShortcutCase{"CtrlShiftK", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier,
                     &TB::SetActOnStyles, "/k1ab/k0"},
        ShortcutCase{"CtrlShiftP", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier,
                     &TB::SetActOnStyles, "/p1ab/p0"},
        ShortcutCase{"AltF1", Qt::Key_F1, Qt::AltModifier, &TB::SetActOnFonts, "/f1ab/f0"},
        ShortcutCase{"AltF3", Qt::Key_F3, Qt::AltModifier, &TB::SetActOnFonts, "/f3ab/f0"},
        ShortcutCase{"CtrlF1", Qt::Key_F1, Qt::ControlModifier, &TB::SetActOnColors, "/y1ab/y0"},
        ShortcutCase{"CtrlF2", Qt::Key_F2, Qt::ControlModifier, &TB::SetActOnColors, "/y2ab/y0"},
        ShortcutCase{"CtrlF9", Qt::Key_F9, Qt::ControlModifier, &TB::SetActOnColors, "/y9ab/y0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, AltF10MakesPlainText) {
    Load("/b1/y2ab/y0/b0", 0, 2);
    Press(Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(box->TextTarn(), "ab");
    box->SetActOnPlain(false);
    Load("/b1ab/b0", 0, 2);
    Press(Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(box->TextTarn(), "/b1ab/b0");
}

TEST_F(KeysTest, ToggleOfAMixedSelectionFormatsAll) {
    Load("/b1a/b0b", 0, 2);
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(box->TextTarn(), "/b1ab/b0");
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(box->TextTarn(), "ab");
}

TEST_F(KeysTest, HostThatConsumesTheKeyStopsEveryShortcut) {
    host.consumeKeys = true;
    Load("ab", 0, 2);
    Press(Qt::Key_B, Qt::ControlModifier);
    Press(Qt::Key_F2, Qt::ControlModifier);
    Type("x");
    EXPECT_EQ(box->TextTarn(), "ab");
    EXPECT_TRUE(host.presses.empty());
}

TEST_F(KeysTest, TypedCharactersGoThroughKeyPress) {
    Load("", 0);
    Type("ab");
    EXPECT_EQ(box->Text(), "ab");
    EXPECT_EQ(host.presses, (std::vector<int>{'a', 'b'}));
    host.replaceWith = 'Z';
    Type("c");
    EXPECT_EQ(box->Text(), "abZ");
}

TEST_F(KeysTest, SingleLineBoxTakesNoLineBreak) {
    Load("ab", 1);
    Press(Qt::Key_Return);
    EXPECT_EQ(box->Text(), "ab");
    box->SetMultiline(true);
    Load("ab", 1);
    Press(Qt::Key_Return);
    EXPECT_EQ(box->Text(), "a\r\nb");
    EXPECT_EQ(box->SelStart(), 3); // a line break counts as two positions
}

struct QuoteCase {
    const char* name;
    QString before; // text in front of the caret
    char typed;
    bool smart;
    QChar expected;
};

class SmartQuoteTest : public KeysTest, public ::testing::WithParamInterface<QuoteCase> {};

TEST_P(SmartQuoteTest, OpensOrCloses) {
    const QuoteCase& c = GetParam();
    box->SetSmartQuotes(c.smart);
    Load(c.before, int(c.before.size()));
    Type(QString(QChar(c.typed)));
    EXPECT_EQ(box->Text(), c.before + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, SmartQuoteTest,
    ::testing::Values(QuoteCase{"EmptyDouble", "", '"', true, QChar(0x201C)},
                      QuoteCase{"AfterLetter", "word", '"', true, QChar(0x201D)},
                      QuoteCase{"AfterSpace", "a ", '"', true, QChar(0x201C)},
                      QuoteCase{"AfterOpeningBracket", "(", '"', true, QChar(0x201D)},
                      QuoteCase{"AfterDigit", "7", '\'', true, QChar(0x2019)},
                      QuoteCase{"AfterBackslash", "\\", '\'', true, QChar(0x2019)},
                      QuoteCase{"AfterAccentedLetter", QString(QChar(0xE9)), '\'', true,
                                QChar(0x2019)},
                      QuoteCase{"SingleAfterSpace", "a ", '\'', true, QChar(0x2018)},
                      QuoteCase{"Off", "word", '"', false, QChar('"')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, SendKeyStrokeInsertsTheCharacterAsText) {
    for (const int code : {int('x'), int('\\'), int('{'), int('}'), 0x0151, 0x20AC}) {
        box->SetTextTarn("/b1old/b0");
        box->SendKeyStroke(code);
        EXPECT_EQ(box->Text(), QString(QChar(code))) << code;
        EXPECT_EQ(box->SelStart(), 1);
    }
    box->SetSmartQuotes(true);
    box->SetTextTarn("word");
    box->SendKeyStroke('"');
    EXPECT_EQ(box->Text(), QString(QChar(0x201C)));
}

TEST_F(KeysTest, ShiftF2OpensTheLargeEditorOnlyWhenAsked) {
    int opened = 0;
    const auto closeEditor = [&opened] {
        if (auto* w =
                qobject_cast<TarnTextbox::frmTextEditor*>(QApplication::activeModalWidget())) {
            ++opened;
            w->cmdOK->click();
        }
    };
    box->SetShowEditorOnShiftF2(true);
    QTimer::singleShot(0, closeEditor);
    Press(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(box->LargeEditorVisible());

    box->SetShowEditorOnShiftF2(false);
    QTimer::singleShot(0, closeEditor);
    Press(Qt::Key_F2, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
}

// A host that refuses drops.
class RefusingHost : public RecordingHost {
public:
    void OLEDragDrop(const QMimeData&, int& Effect, int, int, float, float) override {
        ++drops;
        if (refuse) Effect = 0;
    }
    bool refuse = false;
    int drops = 0;
};

TEST_F(TextboxTest, DropInsertsUnlessTheHostClearsTheCopyBit) {
    RefusingHost host;
    box->SetHost(&host);
    QMimeData data;
    data.setText("dropped ");
    Load("text", 0);
    const auto drop = [&] {
        return box->DragDrop(data, TarnTextbox::vbDropEffectCopy, 1, 0, 1, 1);
    };
    host.refuse = true;
    EXPECT_EQ(drop(), TarnTextbox::vbDropEffectNone);
    EXPECT_EQ(box->Text(), "text");
    host.refuse = false;
    EXPECT_EQ(drop(), TarnTextbox::vbDropEffectCopy);
    EXPECT_EQ(box->Text(), "dropped text");
    EXPECT_EQ(host.drops, 2);

    QMimeData nothing;
    EXPECT_EQ(box->DragOver(data, TarnTextbox::vbDropEffectCopy, 1, 0, 1, 1, 0),
              TarnTextbox::vbDropEffectCopy);
    EXPECT_EQ(box->DragOver(nothing, TarnTextbox::vbDropEffectCopy, 1, 0, 1, 1, 0),
              TarnTextbox::vbDropEffectNone);
    EXPECT_EQ(box->DragOver(data, TarnTextbox::vbDropEffectNone, 1, 0, 1, 1, 0),
              TarnTextbox::vbDropEffectNone);
}

class PasteTest : public KeysTest {
protected:
    void SetClipboard(const QString& text, const QString& rtf = {}, const char* rtfMime = nullptr) {
        auto* data = new QMimeData;
        if (!text.isNull()) data->setText(text);
        if (rtfMime) data->setData(rtfMime, rtf.toLatin1());
        QApplication::clipboard()->setMimeData(data);
    }
};

TEST_F(PasteTest, RtfMidTextKeepsTheCodesAroundAndLeavesTheCaretAfter) {
    for (const char* mime : {"text/rtf", "application/rtf"}) {
        SetClipboard("XY", "{\\rtf1 {\\i X}Y\\par }", mime);
        Load("/b1ab/b0cd", 1);
        box->PasteClipboardContents();
        EXPECT_EQ(box->TextTarn(), "/b1a/b0/i1X/i0Y/b1b/b0cd") << mime;
        EXPECT_EQ(box->SelStart(), 3) << mime;
    }
}

// The pasted text goes in at the caret; the box's line breaks and backslash text stay.
TEST_F(PasteTest, RtfLandsAtTheCaretAfterALineBreak) {
    SetClipboard("X", "{\\rtf1 X}", "text/rtf");
    box->SetMultiline(true);
    box->CurrentRichTextBox().SetText("ab\r\ncd");
    box->SetSelStart(5);
    box->PasteClipboardContents();
    EXPECT_EQ(box->Text(), "ab\r\ncXd");
    EXPECT_EQ(box->SelStart(), 6);

    SetClipboard("C:\\sub", "{\\rtf1 C:\\\\sub \\\\~}", "text/rtf");
    Load("", 0);
    box->PasteClipboardContents();
    EXPECT_EQ(box->Text(), "C:\\sub \\~");
    EXPECT_EQ(box->TextTarn(), "C:\\sub \\~");
}

TEST_F(PasteTest, CtrlVAndTheEditorsOwnPastePathUseTheAlgorithm) {
    SetClipboard("two\r\nlines\tand  tab", "{\\rtf1 R}", "text/rtf");
    box->SetPasteTextOnly(true);
    Load("", 0);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "two lines and tab");
    Load("", 0);
    Inner().paste(); // the context menu's path
    EXPECT_EQ(box->Text(), "two lines and tab");
}

TEST_F(PasteTest, PlainTextBecomesOneLine) {
    SetClipboard("a\r\nb\rc\nd\te   f");
    Load("xy", 1);
    box->PasteClipboardContents();
    EXPECT_EQ(box->Text(), "xa b c d e  fy");
}

TEST_F(PasteTest, EmptyClipboardDeletesTheSelection) {
    QApplication::clipboard()->clear();
    Load("abc", 1, 1);
    box->PasteClipboardContents();
    EXPECT_EQ(box->Text(), "ac");
}

TEST_F(PasteTest, ParserFlagsComeBackEvenWhenTheRtfIsBad) {
    box->SetRecognizeCRLF(true);
    box->SetConvertNLToSpace(false);
    QString deep = "{\\rtf1 ";
    for (int i = 0; i < 1000; ++i)
        deep += '{';
    SetClipboard("x", deep, "text/rtf");
    Load("keep", 0);
    EXPECT_ANY_THROW(box->PasteClipboardContents());
    EXPECT_TRUE(box->RecognizeCRLF());
    EXPECT_FALSE(box->ConvertNLToSpace());
    EXPECT_EQ(box->Text(), "keep");
}

TEST_F(PasteTest, AFailedPasteFromTheKeyboardIsReportedAndTheBoxStaysUsable) {
    ScriptedPrompts prompts;
    prompts.ExpectMessage();
    QString deep = "{\\rtf1 ";
    for (int i = 0; i < 1000; ++i)
        deep += '{';
    SetClipboard("x", deep, "text/rtf");
    Load("keep", 4);
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Error");
    Type("s");
    EXPECT_EQ(box->Text(), "keeps");
}

TEST_F(KeysTest, ClearRaisesNoChangeButTypingDoes) {
    Load("abc", 3);
    QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
    box->Clear();
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(changes.count(), 0);
    Type("x");
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(KeysTest, MultilineSwitchShowsTheOtherBoxWithItsOwnText) {
    box->SetTextTarn("single");
    box->SetMultiline(true);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(&box->CurrentRichTextBox(), &box->Box(1));
    box->SetTextTarn("multi");
    box->SetMultiline(false);
    EXPECT_EQ(box->Text(), "single");
}

} // namespace
} // namespace tests
