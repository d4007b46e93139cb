#include "TextboxFixture.h"

#include "controls/textbox/LargeEditorSession.h"
#include "controls/textbox/frmTextEditor.h"

#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace tests {
namespace {

using TarnTextbox::LargeEditorSession;

class LargeEditorTest : public TextboxTest {
protected:
    void SetUp() override {
        TextboxTest::SetUp();
        box->SetTextTarn("/b1bold/b0 text");
        box->SetSelStart(1);
    }
    platform::RichTextBox& Edit(LargeEditorSession& s) { return *s.Window().txtEdit; }
};

TEST_F(LargeEditorTest, OkReturnsTheEditedTextWithTheCaretAtTheEnd) {
    {
        LargeEditorSession session(*box);
        EXPECT_TRUE(box->LargeEditorVisible());
        EXPECT_EQ(&box->CurrentRichTextBox(), &Edit(session));
        EXPECT_EQ(Edit(session).SelStart(), 1);
        Edit(session).SetSelStart(5);
        QTest::keyClicks(&Edit(session), "more ");
        QTest::keyClick(&Edit(session), Qt::Key_Return); // Enter is OK
        EXPECT_EQ(session.Window().result(), QDialog::Accepted);
        session.Finish();
    }
    EXPECT_FALSE(box->LargeEditorVisible());
    EXPECT_EQ(box->TextTarn(), "/b1bold/b0 more text");
    EXPECT_EQ(box->SelStart(), 14);
}

TEST_F(LargeEditorTest, CancelEscapeAndCloseBoxRestoreTheOpeningText) {
    const std::function<void(TarnTextbox::frmTextEditor&)> closers[] = {
        [](auto& w) { w.cmdCancel->click(); },
        [](auto& w) { QTest::keyClick(w.txtEdit, Qt::Key_Escape); },
        [](auto& w) { w.close(); },
    };
    for (const auto& close : closers) {
        LargeEditorSession session(*box);
        session.Window().show();
        Edit(session).SetSelStart(0);
        QTest::keyClicks(&Edit(session), "zzz");
        close(session.Window());
        EXPECT_FALSE(session.Window().isVisible());
        session.Finish();
        EXPECT_EQ(box->TextTarn(), "/b1bold/b0 text");
    }
}

TEST_F(LargeEditorTest, UndoBringsBackTheOpeningText) {
    LargeEditorSession session(*box);
    Edit(session).SetSelStart(0);
    QTest::keyClicks(&Edit(session), "a");
    QTest::keyClicks(&Edit(session), "b");
    QTest::keyClick(&Edit(session), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit(session).Text(), "bold text");
    session.Finish();
    EXPECT_EQ(box->TextTarn(), "/b1bold/b0 text");
}

TEST_F(LargeEditorTest, OffsetTogglesUseThreePixels) {
    LargeEditorSession session(*box);
    Edit(session).SetSelStart(5);
    Edit(session).SetSelLength(4);
    session.Window().mnuSuperscript_Click();
    EXPECT_EQ(Edit(session).SelCharOffset(), 45);
    session.Window().mnuSubscript_Click();
    EXPECT_EQ(Edit(session).SelCharOffset(), -45);
    session.Window().mnuSubscript_Click();
    EXPECT_EQ(Edit(session).SelCharOffset(), 0);
    QTest::keyClick(&Edit(session), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    session.Finish();
    EXPECT_EQ(box->TextTarn(), "/b1bold/b0 /p1text/p0");
}

TEST_F(LargeEditorTest, ColourTogglesAndPlain) {
    LargeEditorSession session(*box);
    Edit(session).SetSelStart(0);
    Edit(session).SetSelLength(4);
    session.Window().mnuNoteText_Click();
    EXPECT_EQ(Edit(session).SelColor(), box->NoteColor());
    session.Window().mnuNoteText_Click();
    EXPECT_EQ(Edit(session).SelColor(), 0u);
    session.Window().mnuHideText_Click();
    session.Window().mnuPlain_Click();
    EXPECT_EQ(Edit(session).SelBold(), false);
    EXPECT_EQ(Edit(session).SelFontName(), box->Fonts().DefaultFont());
    session.Finish();
    EXPECT_EQ(box->TextTarn(), "bold text");
}

TEST_F(LargeEditorTest, TabBeepsAndInsertsNothing) {
    ScriptedPrompts prompts;
    LargeEditorSession session(*box);
    QTest::keyClick(&Edit(session), Qt::Key_Tab);
    EXPECT_EQ(Edit(session).Text(), "bold text");
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST_F(LargeEditorTest, PastedRtfLosesOnlyItsOwnTabs) {
    box->SetMultiline(true);
    box->SetRecognizeTabs(true);
    box->CurrentRichTextBox().SetText("a\tb");
    LargeEditorSession session(*box);
    Edit(session).SetSelStart(3);
    auto* data = new QMimeData;
    data->setData("text/rtf", "{\\rtf1 x\\tab y\\par z}");
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(&Edit(session), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit(session).Text(), "a\tbxy\r\nz");
    EXPECT_EQ(Edit(session).SelStart(), 8);

    QApplication::clipboard()->setText("p\r\nq\tr");
    session.Window().mnuPaste_Click();
    EXPECT_EQ(Edit(session).Text(), "a\tbxy\r\nzpqr");
}

TEST_F(LargeEditorTest, CaseCommandKeepsTheSelection) {
    LargeEditorSession session(*box);
    Edit(session).SetSelStart(5);
    Edit(session).SetSelLength(4);
    QTest::keyClick(&Edit(session), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Edit(session).Text(), "bold TEXT");
    EXPECT_EQ(Edit(session).SelStart(), 5);
    EXPECT_EQ(Edit(session).SelLength(), 4);
}

// Each case command's key with the text routine it stands for; title case leaves the ignored
// words after the first in lower case, and is what a mode outside the menu's gives.
TEST_F(LargeEditorTest, EachCaseCommandChangesTheCaseItNames) {
    struct Case {
        const char* key;
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"Ctrl+W", "The APPLE", "the APPLE"},
        {"Ctrl+R", "the apple", "The apple"},
        {"Ctrl+Shift+H", "The APPLE", "tHE apple"},
        {"Ctrl+E", "the apple", "THE APPLE"},
        {"Ctrl+L", "The APPLE", "the apple"},
        {"Ctrl+Shift+T", "the apple of pie", "The Apple of Pie"},
    };
    for (const Case& c : cases) {
        box->SetTextTarn(QString::fromUtf8(c.text));
        LargeEditorSession session(*box);
        Edit(session).SetSelStart(0);
        Edit(session).SetSelLength(int(qstrlen(c.text)));
        const QKeyCombination key = QKeySequence(QString::fromUtf8(c.key))[0];
        QTest::keyClick(&Edit(session), key.key(), key.keyboardModifiers());
        EXPECT_EQ(Edit(session).Text(), QString::fromUtf8(c.result)) << c.key;
    }
    for (const int mode : {-1, 6}) {
        box->SetTextTarn(QStringLiteral("the apple of pie"));
        LargeEditorSession session(*box);
        Edit(session).SetSelStart(0);
        Edit(session).SetSelLength(16);
        session.Window().ApplyCaseCommand(mode);
        EXPECT_EQ(Edit(session).Text(), QStringLiteral("The Apple of Pie")) << mode;
    }
}

// Each line break is two box characters but what the converter makes of it in the coded text:
// the case rules change the selected letters and the selection stays on them. (The case rules
// read "/nl" as a code that holds no text, so a kept line break does not come back.)
TEST_F(LargeEditorTest, CaseCommandsAfterALineBreakChangeTheSelectedLetters) {
    struct Case {
        bool recognizeCRLF;
        int start, length;
        const char* text;
        int selStart, selLength;
    };
    const Case cases[] = {
        {false, 4, 2, "ab CD", 3, 2},
        {true, 4, 2, "abCD", 2, 2},
        {true, 1, 4, "aBCd", 1, 2},
    };
    for (const Case& c : cases) {
        box->SetMultiline(true);
        box->SetRecognizeCRLF(c.recognizeCRLF);
        box->SetConvertNLToSpace(!c.recognizeCRLF);
        box->CurrentRichTextBox().SetText("ab\r\ncd");
        LargeEditorSession session(*box);
        Edit(session).SetSelStart(c.start);
        Edit(session).SetSelLength(c.length);
        QTest::keyClick(&Edit(session), Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(Edit(session).Text(), c.text);
        EXPECT_EQ(Edit(session).SelStart(), c.selStart) << c.text;
        EXPECT_EQ(Edit(session).SelLength(), c.selLength) << c.text;
    }
}

// Backslash text that looks like a control word comes back unchanged from the editor.
TEST_F(LargeEditorTest, BackslashTextSurvivesOpeningAndCancel) {
    box->SetTextTarn("C:\\subdir a\\~b x\\bullet y");
    LargeEditorSession session(*box);
    EXPECT_EQ(Edit(session).Text(), "C:\\subdir a\\~b x\\bullet y");
    session.Window().cmdCancel->click();
    session.Finish();
    EXPECT_EQ(box->TextTarn(), "C:\\subdir a\\~b x\\bullet y");
}

TEST_F(LargeEditorTest, KeysReachTheHostAndSmartQuotesWork) {
    box->SetSmartQuotes(true);
    LargeEditorSession session(*box);
    QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
    Edit(session).SetSelStart(4);
    QTest::keyClicks(&Edit(session), "\"");
    EXPECT_EQ(Edit(session).Text(), QString("bold") + QChar(0x201D) + " text");
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(LargeEditorTest, AFailureLeavesNoOpenEditor) {
    try {
        LargeEditorSession session(*box);
        throw std::runtime_error("failed while open");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(box->LargeEditorVisible());
    EXPECT_EQ(&box->CurrentRichTextBox(), &box->Box(0));
}

} // namespace
} // namespace tests
