#include "controls/galley/widgets/GalleyPane.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/textbox/KeyInput.h"
#include "platform/system/Prompts.h"
#include "platform/system/VirtualKeys.h"

#include <QKeyEvent>

namespace Galley {

namespace {

using namespace platform;

constexpr int WheelStep = 120;
constexpr int ShiftCtrl = vbShiftMask | vbCtrlMask;
constexpr int CtrlAlt = vbCtrlMask | vbAltMask;
constexpr int CtrlAltShift = vbShiftMask | vbCtrlMask | vbAltMask;

} // namespace

bool GalleyPane::Active() const {
    return m_s.mMode != vmSlave && m_s.mDataReady && m_s.mEnabled && !m_s.mIgnoreAll;
}

void GalleyPane::QuietMove(void (GalleyPane::*Move)()) {
    const bool quiet = m_quietMoves;
    m_quietMoves = true;
    try {
        (this->*Move)();
    } catch (...) {
        m_quietMoves = quiet;
        throw;
    }
    m_quietMoves = quiet;
}

void GalleyPane::KeyDown(qint16& KeyCode, qint16& Shift) {
    // A key handed over while the pane follows the grid reads no line: a pending rebuild waits.
    if (Active()) SettleLines();
    m_s.source.Host().KeyDown(KeyCode, Shift);
    if (KeyCode == 0) return;
    m_lastShift = Shift;
    if (Active() && KeyDownMap(KeyCode, Shift)) KeyCode = 0;
}

bool GalleyPane::KeyDownMap(int KeyCode, int Shift) {
    const bool master = m_s.mMode == vmMaster;
    const bool navigates = master || m_s.mMode == vmBrowse;
    if (Shift == CtrlAlt) m_ctrlAltCommand = true;
    if (EditKeyDown(KeyCode, Shift)) return true;
    switch (Shift) {
    case 0:
    case vbShiftMask:
        if (navigates) {
            switch (KeyCode) {
            case vbKeyDown:
                NextEntry();
                return true;
            case vbKeyUp:
                PreviousEntry();
                return true;
            case vbKeyPageDown:
                NextPage();
                return true;
            case vbKeyPageUp:
                PreviousPage();
                return true;
            default:
                break;
            }
        }
        if (!master || Shift != 0) return false;
        if (KeyCode == vbKeyReturn && !m_editInPlace) {
            CheckForChanges();
            return true;
        }
        if (KeyCode == vbKeyEscape && !m_editInPlace) {
            m_s.mEscapePressed = true;
            m_strip->RevertEditBox();
            return true;
        }
        return false;
    case vbCtrlMask:
        if (navigates) {
            switch (KeyCode) {
            case vbKeyPageDown:
            case vbKeyEnd:
                MoveToLast();
                return true;
            case vbKeyPageUp:
            case vbKeyHome:
                MoveToFirst();
                return true;
            default:
                break;
            }
        }
        if (!master) return false;
        switch (KeyCode) {
        case 'Z':
            m_strip->RevertEditBox();
            return true;
        case 'M':
            ToggleLabel(-1);
            return true;
        case 'P':
            return true;
        default:
            return false;
        }
    case CtrlAlt:
        if (!master) return false;
        switch (KeyCode) {
        case vbKeyHome:
            m_ctrlAltCommand = false;
            QuietMove(&GalleyPane::MoveToFirst);
            return true;
        case vbKeyEnd:
            m_ctrlAltCommand = false;
            QuietMove(&GalleyPane::MoveToLast);
            return true;
        case vbKeyDown:
            m_ctrlAltCommand = false;
            QuietMove(&GalleyPane::NextEntry);
            return true;
        case vbKeyUp:
            m_ctrlAltCommand = false;
            QuietMove(&GalleyPane::PreviousEntry);
            return true;
        case vbKeyPageDown:
            m_ctrlAltCommand = false;
            QuietMove(&GalleyPane::NextPage);
            return true;
        case vbKeyPageUp:
            m_ctrlAltCommand = false;
            QuietMove(&GalleyPane::PreviousPage);
            return true;
        default:
            return false;
        }
    case CtrlAltShift:
        if (!master) return false;
        switch (KeyCode) {
        case vbKeyPageDown:
            ScrollForward(glOnePage);
            return true;
        case vbKeyPageUp:
            ScrollBackward(glOnePage, 1);
            return true;
        case vbKeyDown:
            ScrollForward(glOneLine);
            return true;
        case vbKeyUp:
            ScrollBackward(glOneLine, 1);
            return true;
        case vbKeyHome:
            ScrollToTop();
            return true;
        case vbKeyEnd:
            ScrollToBottom();
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

void GalleyPane::KeyUp(qint16& KeyCode, qint16& Shift) {
    m_s.source.Host().KeyUp(KeyCode, Shift);
    if (KeyCode == 0) return;
    m_lastShift = Shift;
    if (!Active() || m_s.mMode != vmMaster || m_ctrlAltCommand) return;
    // Ctrl or Alt let go after a Ctrl+Alt move: the host learns where the moves ended.
    if ((Shift == vbAltMask && KeyCode == vbKeyControl) ||
        (Shift == vbCtrlMask && KeyCode == vbKeyMenu)) {
        KeyCode = 0;
        AnnounceCurrentRecord();
    }
}

void GalleyPane::AnnounceCurrentRecord() {
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index < 1 || index >= qint32(m_s.mPreview.size())) return;
    const qint32 rec = m_s.mPreview[size_t(index)].RecNo;
    DisplayTopicByRecNo(rec, m_s.mCurLevel, true);
    m_engine.Positioning().AnnounceCurrentLine(rec);
}

void GalleyPane::KeyPress(qint16& KeyAscii) {
    if (!Active()) return;
    SettleLines();
    m_s.source.Host().KeyPress(KeyAscii);
    // Backslash, Enter, Tab, Esc and Ctrl+backslash never reach a box.
    if (KeyAscii == 92 || KeyAscii == 13 || KeyAscii == 9 || KeyAscii == 27 || KeyAscii == 28)
        KeyAscii = 0;
}

void GalleyPane::keyPressEvent(QKeyEvent* event) {
    try {
        qint16 code = qint16(VirtualKeyFromQtKey(event->key(), event->modifiers()));
        qint16 shift = qint16(ShiftMaskFromModifiers(event->modifiers()));
        if (code != 0) KeyDown(code, shift);
        for (const QChar c : event->text()) {
            qint16 ascii = qint16(c.unicode());
            KeyPress(ascii);
        }
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

void GalleyPane::keyReleaseEvent(QKeyEvent* event) {
    try {
        // The modifiers are those after the event: a modifier let go no longer counts.
        qint16 code = qint16(VirtualKeyFromQtKey(event->key(), event->modifiers()));
        qint16 shift = qint16(ShiftMaskFromModifiers(event->modifiers()));
        if (code != 0) KeyUp(code, shift);
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

void GalleyPane::SurfaceMousePress(int Button, float Y) {
    SettleLines();
    try {
        if (m_ignoreMouse) return;
        SelectLineAtY(Y);
        if (Button & 2) emit ShowContextMenu();
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

void GalleyPane::SurfaceFocus(bool In) {
    try {
        if (In && m_ignoreMouse) {
            platform::Beep();
            return;
        }
        if (!m_s.mEnabled) return;
        // A pending rebuild highlights the current line when it runs.
        if (!m_rebuildPending) HighlightCurrentLine(1);
        if (In) RestoreFocus();
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

// Wheel turns add up, so a fine-grained wheel scrolls too and a fast turn of two notches
// scrolls twice: three lines for each whole notch.
void GalleyPane::WheelTurned(int Delta) {
    SettleLines();
    if (!m_reactToMouseWheel) return;
    try {
        m_wheelDelta += Delta;
        while (m_wheelDelta <= -WheelStep) {
            m_wheelDelta += WheelStep;
            ScrollForward(glThreeLines);
        }
        while (m_wheelDelta >= WheelStep) {
            m_wheelDelta -= WheelStep;
            ScrollBackward(glThreeLines, 1);
        }
    } catch (const std::exception& e) {
        m_wheelDelta = 0;
        TarnTextbox::ReportEventError(e);
    }
}

} // namespace Galley
