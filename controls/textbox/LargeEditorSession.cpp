#include "controls/textbox/LargeEditorSession.h"

#include "controls/textbox/EditorOwner.h"
#include "controls/textbox/TarnTextbox.h"
#include "controls/textbox/frmTextEditor.h"
#include "core/text/RTFParser.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/system/ModalDialogs.h"

namespace TarnTextbox {

void TarnTextbox::EditorOwner::EditorKeyDown(int& KeyCode, int& Shift) {
    if (m_box.m_host) m_box.m_host->KeyDown(KeyCode, Shift);
}

void TarnTextbox::EditorOwner::EditorKeyPress(int& KeyAscii) {
    if (m_box.m_host) m_box.m_host->KeyPress(KeyAscii);
    if (KeyAscii != 0) KeyAscii = m_box.ApplySmartQuotes(KeyAscii, &m_box.m_te->RichTextBoxObj());
}

void TarnTextbox::EditorOwner::EditorKeyUp(int& KeyCode, int& Shift) {
    if (m_box.m_host) m_box.m_host->KeyUp(KeyCode, Shift);
}

void TarnTextbox::EditorOwner::EditorChange() {
    m_box.BoxChanged();
}

LargeEditorSession::LargeEditorSession(TarnTextbox& box) : m_box(box) {
    box.Fonts();
    box.Colors();
    if (!box.m_editorOwner) box.m_editorOwner = std::make_unique<TarnTextbox::EditorOwner>(box);
    m_window = new frmTextEditor(box.m_editorOwner.get());
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    box.m_te = m_window;
    m_window->SetRTFParser(box.m_parser.get());
    box.m_largeEditorVisible = true;
    try {
        platform::RichTextBox& inner = *box.m_rtb[std::size_t(box.m_current)];
        m_window->SetText(inner.TextRTF(), box.m_fonts, box.m_colors, inner.SelStart(),
                          inner.SelLength());
    } catch (...) {
        box.m_te = nullptr;
        box.m_largeEditorVisible = false;
        delete m_window;
        throw;
    }
}

void LargeEditorSession::Finish() {
    platform::RichTextBox& inner = *m_box.m_rtb[std::size_t(m_box.m_current)];
    inner.SetTextRTF(RTFParser::PreprocessRTF(m_window->GetText()));
    inner.SetSelStart(int(inner.Text().size()));
}

LargeEditorSession::~LargeEditorSession() {
    m_box.m_te = nullptr;
    m_box.m_largeEditorVisible = false;
    delete m_window;
}

void TarnTextbox::InvokeLargeEditor() {
    LargeEditorSession session(*this);
    platform::ShowModal(session.Window());
    session.Finish();
}

} // namespace TarnTextbox
