// The text editor of the introductory note over the main window of an open index, driven with
// keys as the indexer types: opening, OK, Cancel, Esc and the close box, the key table acting
// once per key from the box and from the buttons, the case commands keeping the formatting and
// the selection, the menus, typing aids, and a screenshot under Xvfb.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/RecordColumns.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/frmTextEditor.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/support/RecordedHelp.h"

#include <QAction>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

using TarnIndex::frmTextEditor;

namespace {

class TextEditor : public tests::IndexOptionsFixture {
protected:
    void TearDown() override {
        TarnIndex::Application::ActiveGrid() = 0;
        IndexOptionsFixture::TearDown();
    }

    // Opens the editor on Text through its opener and works it with Script; the opener's
    // answer, and Text as the opener left it.
    bool Edit(QString& Text, const std::function<void(frmTextEditor&)>& Script,
              bool SmartQuotes = false) {
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto* editor = qobject_cast<frmTextEditor*>(&shown);
            ASSERT_NE(editor, nullptr);
            editor->activateWindow();
            QApplication::processEvents();
            Script(*editor);
        });
        return TarnIndex::EditIntroductoryNote(window.get(), SmartQuotes, Text);
    }

    // The inner box that shows, which the keys of the box go to.
    static QWidget* Box(frmTextEditor& editor) {
        return &editor.txtEdit->Box(editor.txtEdit->Multiline() ? 1 : 0);
    }

    // The editor on Text with the range Start, Length selected, after Keys went to Target (the
    // box when null); Check looks at it before it is cancelled.
    void AfterKeys(const QString& Text, int Start, int Length,
                   const std::function<void(frmTextEditor&)>& Keys,
                   const std::function<void(frmTextEditor&)>& Check) {
        QString text = Text;
        EXPECT_FALSE(Edit(text, [&](frmTextEditor& editor) {
            editor.txtEdit->SetSelStart(Start);
            editor.txtEdit->SetSelLength(Length);
            Keys(editor);
            Check(editor);
            editor.cmdCancel->click();
        }));
        EXPECT_EQ(text, Text);
    }
};

TEST_F(TextEditor, OpensMultiLineWithTheWholeTextSelectedInTheFocusedBox) {
    QString text = QStringLiteral("/b1Old/b0 note");
    Edit(
        text,
        [](frmTextEditor& editor) {
            EXPECT_EQ(editor.windowTitle(), "Text Editor");
            EXPECT_EQ(editor.Tag(), frmTextEditor::kCancelled);
            EXPECT_TRUE(editor.txtEdit->Multiline());
            EXPECT_TRUE(editor.txtEdit->SmartQuotes());
            EXPECT_FALSE(editor.cmdOK->isDefault());
            EXPECT_EQ(editor.txtEdit->Text(), "Old note");
            EXPECT_EQ(editor.txtEdit->SelStart(), 0);
            EXPECT_EQ(editor.txtEdit->SelLength(), 8);
            EXPECT_TRUE(Box(editor)->hasFocus());
            editor.cmdCancel->click();
        },
        true);
}

// OK gives the coded text of the box, also unchanged; Cancel, Esc and the close box give "_x",
// and the opener keeps the old text.
TEST_F(TextEditor, OnlyOKGivesTheTextBack) {
    enum class Ending { OK, Cancel, Escape, CloseBox };
    for (Ending ending : {Ending::OK, Ending::Cancel, Ending::Escape, Ending::CloseBox}) {
        for (bool typed : {false, true}) {
            QString text = QStringLiteral("/i1Old/i0");
            QString boxText;
            QString tag;
            const bool accepted = Edit(text, [&](frmTextEditor& editor) {
                if (typed) {
                    editor.txtEdit->SetSelStart(3);
                    QTest::keyClicks(Box(editor), QStringLiteral(" news"));
                }
                boxText = editor.txtEdit->TextTarn();
                switch (ending) {
                case Ending::OK:
                    editor.cmdOK->click();
                    break;
                case Ending::Cancel:
                    editor.cmdCancel->click();
                    break;
                case Ending::Escape:
                    QTest::keyClick(Box(editor), Qt::Key_Escape);
                    break;
                case Ending::CloseBox:
                    editor.close();
                    break;
                }
                EXPECT_FALSE(editor.isVisible());
                tag = editor.Tag();
            });
            const bool ok = ending == Ending::OK;
            EXPECT_EQ(accepted, ok) << int(ending);
            EXPECT_EQ(tag, ok ? boxText : frmTextEditor::kCancelled) << int(ending);
            EXPECT_EQ(text, ok ? boxText : QStringLiteral("/i1Old/i0")) << int(ending);
            if (typed && ok) {
                EXPECT_TRUE(text.contains("news")) << text.toStdString();
            }
        }
    }
}

// In the multi-line mode Enter stays in the text and Ctrl+Enter puts a line break in place of
// the selection; neither closes the editor.
TEST_F(TextEditor, EnterAndCtrlEnterBreakTheLine) {
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QString text = QStringLiteral("one two");
        EXPECT_TRUE(Edit(text, [&](frmTextEditor& editor) {
            editor.txtEdit->SetSelStart(3);
            editor.txtEdit->SetSelLength(1);
            QTest::keyClick(Box(editor), Qt::Key_Return, modifiers);
            EXPECT_TRUE(editor.isVisible());
            const QString plain = editor.txtEdit->Text();
            EXPECT_FALSE(plain.contains(u' ')) << plain.toStdString();
            EXPECT_TRUE(plain.contains(u'\n') || plain.contains(u'\r')) << plain.toStdString();
            editor.cmdOK->click();
        }));
        EXPECT_TRUE(text.startsWith("one")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("two")) << text.toStdString();
        EXPECT_EQ(text.size() > 6, true) << text.toStdString();
    }
}

// The case keys exchange the coded text, so bold stays bold, and the same range stays selected;
// the first-letter keys pass the selection's start only, so the length selected does not limit
// them.
TEST_F(TextEditor, CaseKeysKeepTheFormattingAndTheSelection) {
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        int start;
        int length;
        QString coded;
    };
    const Case cases[] = {
        {"Upper", Qt::Key_E, "say /b1bold/b0 Word", 4, 7, "say /b1BOLD/b0 WOrd"},
        {"Lower", Qt::Key_L, "SAY /b1BOLD/b0 Word", 2, 9, "SAy /b1bold/b0 word"},
        {"FirstToUpper", Qt::Key_R, "/i1say/i0 bold", 0, 1, "/i1Say/i0 bold"},
        {"FirstToLower", Qt::Key_W, "/i1Say/i0 bold", 0, 1, "/i1say/i0 bold"},
    };
    for (const Case& c : cases) {
        AfterKeys(
            c.text, c.start, c.length,
            [&](frmTextEditor& editor) {
                QTest::keyClick(Box(editor), c.key, Qt::ControlModifier);
            },
            [&](frmTextEditor& editor) {
                EXPECT_EQ(editor.txtEdit->TextTarn(), c.coded) << c.name;
                EXPECT_EQ(editor.txtEdit->SelStart(), c.start) << c.name;
                EXPECT_EQ(editor.txtEdit->SelLength(), c.length) << c.name;
            });
    }
}

// A toggle key acts once whether the box or a button has the focus: once on, twice off again.
TEST_F(TextEditor, EachKeyOfTheKeyTableActsOnce) {
    for (bool fromButton : {false, true}) {
        for (int presses : {1, 2}) {
            AfterKeys(
                QStringLiteral("hidden words"), 0, 6,
                [&](frmTextEditor& editor) {
                    QWidget* target = Box(editor);
                    if (fromButton) {
                        editor.cmdCancel->setFocus();
                        target = editor.cmdCancel;
                    }
                    for (int i = 0; i < presses; ++i)
                        QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
                    editor.txtEdit->SetSelStart(0);
                    editor.txtEdit->SetSelLength(6);
                },
                [&](frmTextEditor& editor) {
                    EXPECT_EQ(editor.txtEdit->SelHide(), presses == 1)
                        << fromButton << " " << presses << " "
                        << editor.txtEdit->TextTarn().toStdString();
                });
        }
    }
}

// Ctrl with the grave-accent and the apostrophe keys puts curly double quotes in place of the
// selection, the caret after them; Tab stays out of the text.
TEST_F(TextEditor, QuoteKeysAndTab) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString plain;
        int caret;
    };
    const Case cases[] = {
        {"Left", Qt::Key_QuoteLeft, Qt::ControlModifier, QString::fromUtf8("a \u201C c"), 3},
        {"Right", Qt::Key_Apostrophe, Qt::ControlModifier, QString::fromUtf8("a \u201D c"), 3},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("a b c"), 2},
    };
    for (const Case& c : cases) {
        AfterKeys(
            QStringLiteral("a b c"), 2, 1,
            [&](frmTextEditor& editor) { QTest::keyClick(Box(editor), c.key, c.modifiers); },
            [&](frmTextEditor& editor) {
                EXPECT_EQ(editor.txtEdit->Text(), c.plain) << c.name;
                EXPECT_EQ(editor.txtEdit->SelStart(), c.caret) << c.name;
                EXPECT_TRUE(Box(editor)->hasFocus()) << c.name;
            });
    }
}

// The box taking the focus from the keyboard selects its whole text; a click, a menu closing or
// the window coming back keeps the selection, so an Edit command acts on what was selected.
TEST_F(TextEditor, FocusFromTheKeyboardSelectsTheWholeText) {
    struct Case {
        Qt::FocusReason reason;
        int length;
    };
    const Case cases[] = {{Qt::TabFocusReason, 5},
                          {Qt::BacktabFocusReason, 5},
                          {Qt::MouseFocusReason, 2},
                          {Qt::PopupFocusReason, 2},
                          {Qt::ActiveWindowFocusReason, 2}};
    for (const Case& c : cases) {
        AfterKeys(
            QStringLiteral("ab cd"), 0, 2,
            [&](frmTextEditor& editor) {
                QFocusEvent focus(QEvent::FocusIn, c.reason);
                QApplication::sendEvent(Box(editor), &focus);
            },
            [&](frmTextEditor& editor) {
                EXPECT_EQ(editor.txtEdit->SelStart(), 0) << c.reason;
                EXPECT_EQ(editor.txtEdit->SelLength(), c.length) << c.reason;
            });
    }
}

// Each Format command sets its code on the selection; the Edit commands reach the box as keys.
TEST_F(TextEditor, MenuCommands) {
    TarnIndex::Application::ProgramFonts().SetFont(1, QStringLiteral("Liberation Sans"));
    struct Case {
        const char* name;
        QAction* frmTextEditor::*item;
        QString coded;
    };
    const Case cases[] = {
        {"Bold", &frmTextEditor::mnuBold, "/b1ab/b0 cd"},
        {"Italic", &frmTextEditor::mnuItalic, "/i1ab/i0 cd"},
        {"Underline", &frmTextEditor::mnuUnderline, "/u1ab/u0 cd"},
        {"AltFont1", &frmTextEditor::mnuAltFont1, "/f1ab/f0 cd"},
        {"SmallCaps", &frmTextEditor::mnuSmallCaps, "/k1ab/k0 cd"},
        {"Superscript", &frmTextEditor::mnuSuperscript, "/p1ab/p0 cd"},
        {"Subscript", &frmTextEditor::mnuSubscript, "/s1ab/s0 cd"},
        {"IgnoreText", &frmTextEditor::mnuIgnoreText, "/y1ab/y0 cd"},
        {"HideText", &frmTextEditor::mnuHideText, "/y2ab/y0 cd"},
        {"Uppercase", &frmTextEditor::mnuUppercase, "AB cd"},
        {"ChangeCase", &frmTextEditor::mnuChangeCase, "AB cd"},
        {"Delete", &frmTextEditor::mnuDelete, " cd"},
    };
    for (const Case& c : cases) {
        AfterKeys(
            QStringLiteral("ab cd"), 0, 2,
            [&](frmTextEditor& editor) {
                (editor.*c.item)->trigger();
                QTest::qWait(50);
            },
            [&](frmTextEditor& editor) {
                EXPECT_EQ(editor.txtEdit->TextTarn(), c.coded) << c.name;
                EXPECT_TRUE((editor.*c.item)->shortcut().isEmpty()) << c.name;
            });
    }
}

// The typing aids of the main window's grid act in the box while that grid was the last one
// focused, not after a manager's grid was: an acronym expands before a space, and a letter typed
// at the start of the text is capitalised when the current cell's level asks for it.
TEST_F(TextEditor, TypingAidsActOnlyAfterTheMainGrid) {
    TarnIndex::Acronyms& acronyms = TarnIndex::App::AcronymsObj();
    ASSERT_TRUE(acronyms.Initialize(path));
    acronyms.AddNew(QStringLiteral("usa"), QStringLiteral("United States"));
    Ledger::Ledger& grid = *TarnIndex::Application::Views().Grid;
    grid.SetFieldNo(TarnIndex::gfMain);
    Settings()->AutoCapsEnable[0] = true;
    struct Case {
        const char* name;
        QString text;
        Qt::Key key;
        QString afterMainGrid;
    };
    const Case cases[] = {
        {"Acronym", "usa", Qt::Key_Space, "United States "},
        {"AutoCaps", "", Qt::Key_B, "B"},
    };
    for (const Case& c : cases) {
        for (int active : {0, 1}) {
            TarnIndex::Application::ActiveGrid() = active;
            AfterKeys(
                c.text, int(c.text.size()), 0,
                [&](frmTextEditor& editor) { QTest::keyClick(Box(editor), c.key); },
                [&](frmTextEditor& editor) {
                    const QString typed = c.text + (c.key == Qt::Key_Space ? QStringLiteral(" ")
                                                                           : QStringLiteral("b"));
                    EXPECT_EQ(editor.txtEdit->Text(), active == 0 ? c.afterMainGrid : typed)
                        << c.name << " " << active;
                });
        }
    }
    acronyms.CloseDataSource();
}

// The introductory note edited from the Index Style tab through OK of both dialogs is saved in
// the index.
TEST_F(TextEditor, TheNoteIsSavedThroughTheIndexOptions) {
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([&](QDialog& shown) {
        auto& options = dynamic_cast<TarnIndex::frmIndexOptions&>(shown);
        options.tabOptions->SetCurrentTab(TarnIndex::frmIndexOptions::tabIndexStyle);
        dialogs.Expect([&](QDialog& note) {
            auto& editor = dynamic_cast<frmTextEditor&>(note);
            editor.activateWindow();
            QApplication::processEvents();
            QTest::keyClicks(Box(editor), QStringLiteral("See "));
            QTest::keyClick(Box(editor), Qt::Key_B, Qt::ControlModifier);
            QTest::keyClicks(Box(editor), QStringLiteral("cats"));
            editor.cmdOK->click();
        });
        options.cmdIntroductoryNote->click();
        options.cmdOK->click();
    });
    TarnIndex::OptionsMenu::IndexOptions();
    EXPECT_EQ(Settings()->IndexInfo().IntroductoryNote(), "See /b1cats/b0");
    EXPECT_NE(ConfigText().find("See /b1cats/b0"), std::string::npos);
}

// F1 in the box opens the editor's help topic; with Shift it is no help key.
TEST_F(TextEditor, F1OpensTheEditorsHelp) {
    auto help = std::make_shared<tests::RecordedHelp>();
    const auto previous = platform::SetHelpHandler(help);
    TarnIndex::ProgramSettings& settings = TarnIndex::ProgramPreferences();
    const bool pdf = settings.PDFHelp;
    settings.PDFHelp = true;
    QString text = QStringLiteral("note");
    Edit(text, [&](frmTextEditor& editor) {
        QTest::keyClick(Box(editor), Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(Box(editor), Qt::Key_F1);
        EXPECT_TRUE(editor.isVisible());
        editor.cmdCancel->click();
    });
    EXPECT_EQ(help->requests, QStringList{"pdf:frmTextEditor"});
    settings.PDFHelp = pdf;
    platform::SetHelpHandler(previous);
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the editor in a real window is saved as
// a picture for review.
TEST_F(TextEditor, Screenshot) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    frmTextEditor editor;
    editor.SetTag(QStringLiteral("An /b1introductory/b0 note in /i1italic/i0."));
    editor.lblConfig->setText(frmTextEditor::kMultiLineMode);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QTest::qWait(50);
    EXPECT_TRUE(editor.grab().save(QDir(dir).filePath(QStringLiteral("text-editor.png"))));
}

} // namespace
