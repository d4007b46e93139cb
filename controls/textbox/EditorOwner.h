#pragma once

#include "controls/textbox/TarnTextbox.h"
#include "controls/textbox/frmTextEditor.h"

namespace TarnTextbox {

// Passes the large editor window's events on as the text box's own.
class TarnTextbox::EditorOwner : public frmTextEditorOwner {
public:
    explicit EditorOwner(TarnTextbox& box) : m_box(box) {}
    void EditorKeyDown(int& KeyCode, int& Shift) override;
    void EditorKeyPress(int& KeyAscii) override;
    void EditorKeyUp(int& KeyCode, int& Shift) override;
    void EditorChange() override;

private:
    TarnTextbox& m_box;
};

} // namespace TarnTextbox
