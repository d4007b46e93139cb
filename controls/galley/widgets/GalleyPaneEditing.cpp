// Editing the current line's heading: the in-place editor over the preview, moving between the
// edit boxes and the edit boxes' clipboard commands.
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/galley/widgets/PaneSurface.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>

namespace Galley {

namespace {

using namespace platform;

void SelectAll(TarnTextbox::TarnTextbox& box) {
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
}

} // namespace

void GalleyPane::ShowInplaceEditor() {
    if (m_clearing || ValidLines() == 0 || m_s.mMode != vmMaster) return;
    SkipFailure([&] { PositionInPlaceEditor(); });
    // A record the host no longer finds is reported; the editor still opens, empty, with
    // nothing of an earlier edit to commit.
    SkipFailure([&] { m_strip->LoadInPlaceBoxes(); });
    SkipFailure([&] { RestoreFocus(&m_ipe->HeadingEditor()); });
    m_strip->SetHeadingChanged(false);
    m_strip->SetLocatorsChanged(false);
    m_strip->SetXrefsChanged(false);
    m_ipe->show();
    m_ipe->raise();
    m_strip->SetActiveEditBox(acIPHeading);
    SkipFailure([&] { RestoreFocus(&m_ipe->HeadingEditor()); });
}

void GalleyPane::HideInPlaceEditor() {
    m_placeholderHop = false;
    SkipFailure([&] { CommitEdits(); });
    // Naming a placeholder moved the editor on to the next one, where naming goes on.
    if (!m_placeholderHop) CloseInPlaceEditor();
}

void GalleyPane::CloseInPlaceEditor() {
    m_ipe->hide();
    SkipFailure([&] { RestoreFocus(); });
}

void GalleyPane::ReopenInPlaceEditor() {
    if (m_editInPlace) ShowInplaceEditor();
}

bool GalleyPane::Editing() const {
    return m_editInPlace ? m_ipe->isVisible() : m_s.mMode == vmMaster;
}

void GalleyPane::PositionInPlaceEditor() {
    const qint32 index = m_s.mCurPos.LineIndex;
    if (ValidLines() == 0 || index < 1 || size_t(index) >= m_s.mPreview.size()) return;
    const LineRecord& line = m_s.mPreview[size_t(index)];
    QRect r = m_ipe->geometry();
    const qint32 slot = line.Level + 1;
    // A level outside the indent table leaves the editor's left edge where it was.
    if (slot >= 0 && slot < qint32(m_s.mFirstIndents.size()))
        r.moveLeft(m_s.mFirstIndents[size_t(slot)] + 4);
    r.moveTop(line.TopY);
    r.setWidth(qMax(0, m_preview->width() - m_scroll->width() - r.left()));
    const qint32 lines = qMax<qint32>(1, line.LineCount);
    r.setHeight(qint32(TextHeight(QStringLiteral(" "))) * lines + 2);
    m_ipe->setGeometry(r);
    const bool multiline = line.LineCount != 1;
    const qint32 half = qint32(RoundHalfEven(r.width() / 2.0));
    const qint32 quarter = (r.width() - half) / 2;
    const qint32 widths[] = {half, quarter, r.width() - half - quarter};
    qint32 left = 0;
    for (int i = ctlHeading; i <= ctlXref; ++i) {
        TarnTextbox::TarnTextbox& box = m_ipe->Editor(IPEControls(i));
        box.SetMultiline(multiline);
        box.setGeometry(left, 0, widths[i], r.height());
        left += widths[i];
    }
}

void GalleyPane::Clear() {
    SettleLines();
    m_clearing = true;
    SkipFailure([&] {
        m_strip->txtHeading().SetText(QString());
        m_strip->txtPage().SetText(QString());
        m_strip->txtXrefs().SetText(QString());
    });
    m_strip->SetHeadingChanged(false);
    m_strip->SetLocatorsChanged(false);
    m_strip->SetXrefsChanged(false);
    m_s.mPreview.resize(1);
    m_s.mLineCount = 0;
    m_clearing = false;
}

bool GalleyPane::CloseButtonVisible() const {
    return m_close->isVisible();
}

void GalleyPane::SetCloseButtonVisible(bool value) {
    m_close->setVisible(value);
    if (value) PlaceCloseButton();
}

void GalleyPane::PlaceCloseButton() {
    m_close->move(width() - m_close->width() - 16, 0);
    m_close->show();
    m_close->raise();
}

void GalleyPane::SetPasteTextOnly(bool value) {
    m_pasteTextOnly = value;
    m_strip->txtHeading().SetPasteTextOnly(value);
    m_strip->txtPage().SetPasteTextOnly(value);
    m_strip->txtXrefs().SetPasteTextOnly(value);
    m_ipe->SetPasteTextOnly(value);
    Notify("PasteTextOnly");
}

TarnTextbox::TarnTextbox* GalleyPane::HeadingTextboxObj() const {
    return m_editInPlace ? &m_ipe->HeadingEditor() : &m_strip->txtHeading();
}

TarnTextbox::TarnTextbox* GalleyPane::CrossRefTextboxObj() const {
    return m_editInPlace ? &m_ipe->XrefEditor() : &m_strip->txtXrefs();
}

TarnTextbox::TarnTextbox* GalleyPane::ActiveEditBoxObj() const {
    return m_strip->EditBox(m_strip->ActiveEditBox());
}

qint16 GalleyPane::EditSelStart() const {
    TarnTextbox::TarnTextbox* box = Editing() ? ActiveEditBoxObj() : nullptr;
    return box ? qint16(box->SelStart()) : qint16(-1);
}

qint16 GalleyPane::EditSelLength() const {
    TarnTextbox::TarnTextbox* box = Editing() ? ActiveEditBoxObj() : nullptr;
    return box ? qint16(box->SelLength()) : qint16(0);
}

// Moving between the edit boxes.

void GalleyPane::LeaveEditBox(gleActiveControl Which) {
    TarnTextbox::TarnTextbox* box = m_strip->EditBox(Which);
    if (!box) return;
    const QString before = box->TextTarn();
    QString text = before;
    GalleyHost& host = m_s.source.Host();
    switch (Which % 3) {
    case acHeading:
        host.ExitHeadingTextbox(text);
        break;
    case acPage:
        host.ExitPageTextbox(text);
        break;
    default:
        host.ExitXrefTextbox(text);
        break;
    }
    if (text != box->TextTarn()) box->SetTextTarn(text);
}

void GalleyPane::FocusEditBox(gleActiveControl Which, bool SelectAllText) {
    TarnTextbox::TarnTextbox* box = m_strip->EditBox(Which);
    if (!box) return;
    RestoreFocus(box);
    // The box is active even when the window does not hold the focus.
    m_strip->SetActiveEditBox(Which);
    if (SelectAllText) SelectAll(*box);
}

void GalleyPane::TabInItemBox(TarnTextbox::TarnTextbox& Box, QChar Separator,
                              gleActiveControl Next) {
    const QString text = Box.Text();
    const int caret = Box.SelStart();
    int start = 0;
    for (const QStringView item : QStringView(text).split(Separator)) {
        int itemStart = start;
        for (qsizetype i = 0; i < item.size() && item[i] == u' '; ++i)
            ++itemStart;
        if (itemStart > caret) {
            Box.SetSelStart(itemStart);
            Box.SetSelLength(int(item.trimmed().size()));
            return;
        }
        start += int(item.size()) + 1;
    }
    LeaveEditBox(m_strip->ActiveEditBox());
    FocusEditBox(Next, Next % 3 == acHeading);
}

void GalleyPane::MoveToNextEditBox(qint16 Shift) {
    if (ValidLines() == 0 || (Shift != 0 && Shift != 1)) return;
    const gleActiveControl active = m_strip->ActiveEditBox();
    TarnTextbox::TarnTextbox* box = m_strip->EditBox(active);
    if (!box) return;
    // The three boxes of the surface being edited: 0 the strip's, 3 the in-place editor's.
    const int base = active - active % 3;
    const auto at = [base](int kind) { return gleActiveControl(base + kind); };
    SkipFailure([&] {
        if (Shift == 0) {
            switch (active % 3) {
            case acHeading:
                LeaveEditBox(active);
                FocusEditBox(at(acPage), false);
                break;
            case acPage:
                TabInItemBox(*box, QLatin1Char(','), at(acXref));
                break;
            default:
                TabInItemBox(*box, QLatin1Char(';'), at(acHeading));
                break;
            }
        } else {
            LeaveEditBox(active);
            switch (active % 3) {
            case acHeading:
                FocusEditBox(at(acXref), false);
                break;
            case acPage:
                FocusEditBox(at(acHeading), true);
                break;
            default:
                FocusEditBox(at(acPage), false);
                break;
            }
        }
    });
}

// Clipboard commands.

bool GalleyPane::OpenForCommand() {
    if (Editing() || !m_editInPlace) return false;
    ShowInplaceEditor();
    if (!m_ipe->isVisible()) return false;
    if (TarnTextbox::TarnTextbox* box = ActiveEditBoxObj()) SelectAll(*box);
    return true;
}

void GalleyPane::CopyEditText() {
    SkipFailure([] { QApplication::clipboard()->clear(); });
    const bool opened = OpenForCommand();
    SkipFailure([&] {
        TarnTextbox::TarnTextbox* box = ActiveEditBoxObj();
        if (!box) return;
        QApplication::clipboard()->setMimeData(
            RichTextBox::MimeDataOf(box->SelRTF(), box->SelTextTarn()));
    });
    if (opened) HideInPlaceEditor();
}

void GalleyPane::CutEditText() {
    CopyEditText();
    DeleteEditText();
}

void GalleyPane::PasteEditText() {
    const bool opened = OpenForCommand();
    SkipFailure([&] {
        if (TarnTextbox::TarnTextbox* box = ActiveEditBoxObj()) box->PasteClipboardContents();
    });
    if (opened) HideInPlaceEditor();
}

void GalleyPane::DeleteEditText() {
    if (!Editing() && m_editInPlace) {
        ShowInplaceEditor();
        if (!m_ipe->isVisible()) return;
        SkipFailure([&] {
            if (TarnTextbox::TarnTextbox* box = ActiveEditBoxObj())
                box->SetText(QStringLiteral("<Edit Me>"));
        });
        HideInPlaceEditor();
        return;
    }
    SkipFailure([&] {
        TarnTextbox::TarnTextbox* box = ActiveEditBoxObj();
        if (!box) return;
        if (box->SelLength() == 0) box->SetSelLength(1);
        box->SetSelRTF(QString());
    });
}

// Keys while editing in place: Enter and F2 open and close the editor, Esc puts the active
// box's text back, Tab and Shift+Tab move between the boxes, and Delete and Ctrl+C, Ctrl+X,
// Ctrl+V are the edit boxes' clipboard commands.
bool GalleyPane::EditKeyDown(int KeyCode, int Shift) {
    if (m_s.mMode != vmMaster) return false;
    if (KeyCode == vbKeyTab && (Shift == 0 || Shift == vbShiftMask)) {
        if (!Editing()) return false;
        MoveToNextEditBox(qint16(Shift == 0 ? 0 : 1));
        return true;
    }
    if (Shift == vbCtrlMask) {
        switch (KeyCode) {
        case 'C':
            CopyEditText();
            return true;
        case 'X':
            CutEditText();
            return true;
        case 'V':
            PasteEditText();
            return true;
        default:
            return false;
        }
    }
    if (Shift != 0 || !m_editInPlace) return false;
    switch (KeyCode) {
    case vbKeyReturn:
    case vbKeyF2:
        ToggleTextEditMode();
        return true;
    case vbKeyEscape:
        if (!Editing()) return false;
        m_s.mEscapePressed = true;
        m_strip->RevertEditBox();
        return true;
    case vbKeyDelete:
        DeleteEditText();
        return true;
    default:
        return false;
    }
}

void GalleyPane::ToggleTextEditMode() {
    if (!m_editInPlace) return;
    if (m_ipe->isVisible())
        HideInPlaceEditor();
    else
        ShowInplaceEditor();
}

} // namespace Galley
