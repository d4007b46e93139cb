#include "app/commands/ui/KeyboardHandler.h"

#include "app/commands/ui/TypingAids.h"
#include "app/config/PreferenceStore.h"
#include "app/frame/ui/MenuChecks.h"
#include "controls/textbox/TarnTextbox.h"

#include <algorithm>
#include <initializer_list>

namespace TarnIndex {

namespace {

constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
constexpr int kKeyboardHandlerEditView = 0, kKeyboardHandlerDataEntryView = 1;
constexpr int kKeyboardHandlerPageField = 12;

constexpr int kKeyboardHandlerTab = 9, kEnter = 13, kEscape = 27, kApps = 93, kInsert = 45,
              kNumpad0 = 96;
constexpr int kNumpadPlus = 107, kNumpadMinus = 109, kF4 = 115, kSemicolonKey = 186;
constexpr int kEqualsKey = 187, kCommaKey = 188, kMinusKey = 189, kFullStopKey = 190;
constexpr int kLeftBracketKey = 219, kBackslashKey = 220, kRightBracketKey = 221;
constexpr int kControlKey = 17, kAltKey = 18;

bool oneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool letterIn(int key, const char* letters) {
    for (const char* p = letters; *p; ++p)
        if (key == *p) return true;
    return false;
}

// F4 to F7 and F10 to F12 carry the Edit menu's shortcuts in every mask that keeps them.
bool editFunctionKey(int key) {
    return (key >= 115 && key <= 118) || (key >= 121 && key <= 123);
}

bool browseShown() {
    const Application::BrowseFlags& flags = Application::Browse();
    return flags.ShowBrowsePane || flags.ShowCrossReferenceTarget;
}

// Types a text at the caret of an edit box, as the keyboard would.
void typeAtCaret(TarnTextbox::TarnTextbox* box, const QString& text) {
    if (!box) return;
    const int caret = box->SelStart();
    box->SetSelText(text);
    box->SetSelLength(0);
    box->SetSelStart(caret + int(text.size()));
}

} // namespace

bool IsPaneKey(int KeyCode, int Shift) {
    switch (Shift) {
    case 0:
        return !editFunctionKey(KeyCode);
    case kShift:
        return oneOf(KeyCode, {kKeyboardHandlerTab, 38, 40, 33, 34});
    case kCtrl:
        return !(letterIn(KeyCode, "ABEFGHIKLNOQRTUWYZ") || editFunctionKey(KeyCode) ||
                 oneOf(KeyCode, {kMinusKey, kNumpadMinus, kSemicolonKey, kInsert}));
    case kCtrl | kShift:
        return !(letterIn(KeyCode, "CGKNRUVX") || (KeyCode >= 114 && KeyCode <= 118) ||
                 (KeyCode >= 121 && KeyCode <= 123) || KeyCode == kEqualsKey);
    case kAlt:
        return false;
    case kAlt | kShift:
        return true;
    case kCtrl | kAlt:
        return KeyCode == 'S';
    case kCtrl | kAlt | kShift:
        return oneOf(KeyCode, {33, 34, 36, 35, 38, 40});
    default:
        return false;
    }
}

KeyboardAndMenuHandler& KeyboardHandlerObj() {
    static KeyboardAndMenuHandler handler;
    return handler;
}

bool KeyboardAndMenuHandler::EditView() const {
    return m_targets->ViewMode() == kKeyboardHandlerEditView;
}

bool KeyboardAndMenuHandler::DataEntryView() const {
    return m_targets->ViewMode() == kKeyboardHandlerDataEntryView;
}

// ---- Key down

void KeyboardAndMenuHandler::KeyDown(int& KeyCode, int& Shift) {
    m_shift = Shift;
    if (browseShown() || !m_targets) return;
    if (EditView() && IsPaneKey(KeyCode, Shift)) {
        m_targets->PaneKeyDown(KeyCode, Shift);
        return;
    }
    switch (Shift) {
    case 0:
        KeyDownPlain(KeyCode);
        break;
    case kCtrl:
        KeyDownCtrlOnly(KeyCode);
        break;
    case kCtrl | kShift:
        KeyDownCtrlShift(KeyCode);
        break;
    case kAlt:
        KeyDownAltOnly(KeyCode);
        break;
    case kCtrl | kAlt:
        KeyDownAltCtrl(KeyCode);
        break;
    case kCtrl | kAlt | kShift:
        KeyDownCtrlAltShift(KeyCode);
        break;
    default: // Shift alone and Alt+Shift (the macro keys) are not handled here
        break;
    }
    if (m_indexOpen && EditView())
        m_targets->AutoCompleteKeyDown(m_targets->PaneEditBox(), KeyCode, Shift);
}

void KeyboardAndMenuHandler::KeyDownPlain(int& KeyCode) {
    if (!m_indexOpen) return;
    switch (KeyCode) {
    case kEscape:
        m_escapePressed = true;
        break;
    case kApps:
        m_targets->ShowGridContextMenu();
        break;
    case kBackslashKey:
        m_targets->CommitCellAndMoveDown();
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void KeyboardAndMenuHandler::KeyDownCtrlOnly(int& KeyCode) {
    if (!m_labelShown) {
        m_labelShown = true;
        if (m_targets->DatabaseOpen()) m_targets->UpdateLabelStatus(true);
    }
    if (!m_indexOpen) return;
    switch (KeyCode) {
    case kFullStopKey:
    case kEqualsKey:
    case kNumpadPlus:
        m_targets->StepPage(0);
        KeyCode = 0;
        break;
    case kCommaKey:
    case kNumpadMinus:
        m_targets->StepPage(1);
        KeyCode = 0;
        break;
    case kKeyboardHandlerTab:
        // The cell editor must not take Ctrl+Tab.
        if (m_targets->GridEditing()) KeyCode = 0;
        break;
    case kBackslashKey:
        if (m_targets->GridEditing()) typeAtCaret(m_targets->GridEditBox(), QStringLiteral("\\"));
        KeyCode = 0;
        break;
    case kSemicolonKey:
        m_targets->AppendNew();
        KeyCode = 0;
        break;
    case kInsert:
    case kNumpad0:
        // Follows the same preference as the Select All and Append New tools.
        if (!ProgramPreferences().AssignCtrlAToAddNew)
            m_targets->AppendNew();
        else if (!EditView())
            m_targets->SelectAll();
        KeyCode = 0;
        break;
    case kEnter:
        m_targets->CopyFieldFromPreviousRecord(true);
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void KeyboardAndMenuHandler::KeyDownCtrlShift(int& KeyCode) {
    if (!m_indexOpen) return;
    if (KeyCode == kEnter) {
        m_targets->CopyFieldFromPreviousRecord(false);
        KeyCode = 0;
    }
}

void KeyboardAndMenuHandler::KeyDownAltOnly(int& KeyCode) {
    if (!m_indexOpen) return;
    switch (KeyCode) {
    case kFullStopKey:
        m_targets->StepPage(2);
        KeyCode = 0;
        break;
    case kCommaKey:
        m_targets->StepPage(3);
        KeyCode = 0;
        break;
    case kEnter:
        if (m_targets->ActiveGridNumber() == 0) m_targets->GridNextThenLastCell();
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void KeyboardAndMenuHandler::KeyDownAltCtrl(int& KeyCode) {
    if (!m_indexOpen) return;
    switch (KeyCode) {
    case kEnter:
        m_targets->PropagateEdit();
        KeyCode = 0;
        break;
    case kFullStopKey:
        typeAtCaret(EditView() ? m_targets->PaneEditBox() : m_targets->GridEditBox(),
                    QString(QChar(0x2026)));
        break;
    case kF4:
        m_targets->CloseIndex();
        KeyCode = 0;
        break;
    case kLeftBracketKey:
    case kRightBracketKey:
        m_targets->SeekSameLocator(KeyCode == kLeftBracketKey);
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void KeyboardAndMenuHandler::KeyDownCtrlAltShift(int& KeyCode) {
    if (!m_indexOpen) return;
    if (KeyCode == kEqualsKey || KeyCode == kNumpadPlus) {
        if (m_targets->SeekRunning()) m_targets->GotoTopRecordOfSeek();
        KeyCode = 0;
    } else if (KeyCode >= 'A' && KeyCode <= 'Z') {
        m_targets->IncrementalSeek(QString(QChar(KeyCode)).toLower(), false);
        KeyCode = 0;
    }
}

// ---- Key press

void KeyboardAndMenuHandler::KeyPress(int& KeyAscii) {
    if (browseShown() || !m_targets) return;
    if (!m_targets->DatabaseOpen() || m_ignoreAll) return;
    const int mode = m_targets->ViewMode();
    if (mode == kKeyboardHandlerEditView) {
        if (!KeyPressEditView(KeyAscii)) return;
    } else if (mode == kKeyboardHandlerDataEntryView) {
        if (!KeyPressDataEntry(KeyAscii)) return;
    }
    if (oneOf(KeyAscii, {kEnter, kEscape, 28})) KeyAscii = 0;
}

bool KeyboardAndMenuHandler::KeyPressEditView(int& KeyAscii) {
    if (!m_targets->PaneEditing() && m_targets->PaneEditInPlace()) {
        // Typing over the pane seeks its headings.
        if (KeyAscii == 8 || KeyAscii >= 32) {
            m_targets->IncrementalSeek(QString(QChar(KeyAscii)).toLower(), false);
            KeyAscii = 0;
        }
        return true;
    }
    const int field = m_targets->PaneLevel() + 2;
    if (KeyAscii == '\\') {
        KeyAscii = 0;
        return true;
    }
    if (KeyAscii == kKeyboardHandlerTab || KeyAscii == kEnter) return false;
    if (TarnTextbox::TarnTextbox* box = m_targets->PaneEditBox()) {
        if (oneOf(KeyAscii, {' ', '-', '.'}))
            Application::ExpandAcronymAtCursor(*box, KeyAscii);
        else
            m_targets->AutoCapsKeyPress(*box, field, KeyAscii);
    }
    // The pane gets the character once.
    if (KeyAscii != 0) m_targets->PaneKeyPress(KeyAscii);
    return true;
}

bool KeyboardAndMenuHandler::KeyPressDataEntry(int& KeyAscii) {
    if (KeyAscii == '\\') {
        KeyAscii = 0;
        return true;
    }
    if (KeyAscii == kKeyboardHandlerTab || KeyAscii == kEnter) return false;
    const int field = m_targets->GridField();
    const QString page =
        field == kKeyboardHandlerPageField ? m_targets->GridPageText().toLower() : QString();
    const QString seeAlso = QStringLiteral("see also "), see = QStringLiteral("see ");
    // The prefix the copy's Page cell starts with for ";" typed after a cross-reference.
    const QString xrefPrefix =
        page.startsWith(seeAlso) ? seeAlso : (page.startsWith(see) ? see : QString());

    if (m_targets->GridEditing()) {
        if (field == kKeyboardHandlerPageField && KeyAscii == ',' && !page.startsWith(see)) {
            // The next locator of the same heading goes on a copy of the record.
            m_targets->CommitGrid();
            KeyAscii = 0;
            m_targets->DuplicateIntoPageCell(QString());
        } else if (field == kKeyboardHandlerPageField && KeyAscii == ';' && !xrefPrefix.isEmpty()) {
            m_targets->CommitGrid();
            KeyAscii = 0;
            m_targets->DuplicateIntoPageCell(xrefPrefix);
        } else if (KeyAscii == ',' || KeyAscii == ';') {
            // typed as usual
        } else if (oneOf(KeyAscii, {' ', '-', '.'})) {
            TarnTextbox::TarnTextbox* box = m_targets->GridEditBox();
            if (m_targets->GridFocused() && box) Application::ExpandAcronymAtCursor(*box, KeyAscii);
        } else if (TarnTextbox::TarnTextbox* box = m_targets->GridEditBox();
                   m_targets->GridFocused() && box) {
            m_targets->AutoCapsKeyPress(*box, field, KeyAscii);
        }
    } else if (KeyAscii == '-' || KeyAscii == '+') {
        m_targets->StepPage(KeyAscii == '+' ? 0 : 1);
        KeyAscii = 0;
        return false;
    } else if (KeyAscii == ',' && m_targets->ActiveGridNumber() == 0) {
        KeyAscii = 0;
        if (m_targets->MarkedCount() > 0)
            m_targets->DuplicateMarkedWithNewLocator();
        else
            m_targets->DuplicateIntoPageCell(QString());
        return false;
    } else if (KeyAscii == ';' && m_targets->ActiveGridNumber() == 0) {
        KeyAscii = 0;
        if (!xrefPrefix.isEmpty()) m_targets->DuplicateIntoPageCell(xrefPrefix);
        return false;
    } else {
        m_targets->StartCellEdit(KeyAscii);
    }
    if (KeyAscii != 0) m_targets->PaneKeyPress(KeyAscii);
    return true;
}

// ---- Key up

void KeyboardAndMenuHandler::KeyUp(int& KeyCode, int& Shift) {
    if (browseShown() || !m_targets) return;
    m_shift = Shift;
    // Every step runs, whatever an earlier one met.
    const auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
        }
    };
    step([&] {
        if (m_targets->MacroPending() && !ShiftIsDown() && !CtrlIsDown() && !AltIsDown())
            m_targets->PlayPendingMacro();
    });
    step([&] {
        if (!(Shift & kCtrl) && m_labelShown) {
            m_labelShown = false;
            m_targets->UpdateLabelStatus(false);
        }
    });
    // A seek made with Ctrl+Alt+Shift and letters ends once one modifier is left.
    step([&] {
        if (oneOf(Shift, {kShift, kCtrl, kAlt}) && DataEntryView()) m_targets->EndSeek();
    });
    if (m_ignoreAll) return;
    if (EditView()) {
        if (!m_indexOpen) return;
        step([&] {
            if (KeyCode != 0) m_targets->PaneKeyUp(KeyCode, Shift);
        });
        step([&] {
            TarnTextbox::TarnTextbox* box = m_targets->PaneEditBox();
            if (!box) return;
            const int level = m_targets->PaneLevel();
            if (m_targets->PaneEditBoxIsCrossReference() && m_targets->AutoCompleteXrefs()) {
                m_targets->AutoCompleteKeyUp(*box, true);
            } else if (level >= 0 && level <= 6 && m_targets->AutoCompleteOn(level)) {
                m_targets->AutoCompleteKeyUp(*box, false);
            }
        });
        return;
    }
    step([&] {
        // Ctrl or Alt let go while the other is held after a quick grid move centres the pane.
        const bool released =
            (Shift == kAlt && KeyCode == kControlKey) || (Shift == kCtrl && KeyCode == kAltKey);
        if (released && m_indexOpen && DataEntryView() && m_targets->TakeCenteringPending())
            m_targets->CenterPane();
    });
    step([&] {
        if (m_indexOpen && KeyCode != 0) m_targets->PaneKeyUp(KeyCode, Shift);
    });
}

} // namespace TarnIndex
