#pragma once

namespace TarnTextbox {

class TarnTextbox;
class frmTextEditor;

// One opening of the large editor window on a text box: the constructor creates the window,
// marks the editor open and gives it the visible inner box's text; Finish takes the edited text
// back. Whatever happens between, the end of the session discards the window and clears the
// open mark. InvokeLargeEditor shows the window modally between the two; tests drive the
// window directly.
class LargeEditorSession {
public:
    explicit LargeEditorSession(TarnTextbox& box);
    ~LargeEditorSession();
    LargeEditorSession(const LargeEditorSession&) = delete;
    LargeEditorSession& operator=(const LargeEditorSession&) = delete;

    frmTextEditor& Window() { return *m_window; }
    void Finish();

private:
    TarnTextbox& m_box;
    frmTextEditor* m_window;
};

} // namespace TarnTextbox
