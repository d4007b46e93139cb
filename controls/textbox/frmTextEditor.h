#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class QPushButton;

namespace platform {
class RichTextBox;
}

namespace TarnTextbox {

class RTFParser;
class TarnIndexColors;
class TarnIndexFonts;
class TarnText;

// Who opened the window: it hears the window box's keys and changes.
class frmTextEditorOwner {
public:
    virtual ~frmTextEditorOwner() = default;
    virtual void EditorKeyDown(int& KeyCode, int& Shift) = 0;
    virtual void EditorKeyPress(int& KeyAscii) = 0;
    virtual void EditorKeyUp(int& KeyCode, int& Shift) = 0;
    virtual void EditorChange() = 0;
};

// The large text editor window: a multi-line rich text box with OK and Cancel and menus of
// clipboard, formatting and case commands. OK keeps the edits; Cancel, Escape and the close box
// bring back the text it opened with.
class frmTextEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmTextEditor(frmTextEditorOwner* owner = nullptr);
    ~frmTextEditor() override;

    platform::RichTextBox& RichTextBoxObj() { return *txtEdit; }
    // The text box's converter, shared.
    void SetRTFParser(RTFParser* parser) { m_parser = parser; }
    void SetText(const QString& Text, std::shared_ptr<TarnIndexFonts> Fonts,
                 std::shared_ptr<TarnIndexColors> Colors, int SelStart, int SelLength);
    QString GetText() const;

    // The window's commands, as its buttons, keys and menus run them.
    void cmdOK_Click();
    void cmdCancel_Click();
    void mnuUndo_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuBold_Click();
    void mnuItalic_Click();
    void mnuUnderline_Click();
    void mnuStrikeOut_Click();
    void mnuSubscript_Click();
    void mnuSuperscript_Click();
    void mnuAltFont1_Click();
    void mnuAltFont2_Click();
    void mnuPlain_Click();
    void mnuIgnoreText_Click();
    void mnuHideText_Click();
    void mnuNoteText_Click();
    // Case modes: 0 first letter to lower case, 1 first to upper, 2 change case, 3 upper case,
    // 4 lower case, 5 title case.
    void ApplyCaseCommand(int mode);
    // The window's paste algorithm with the given data in place of the clipboard's.
    void PasteData(const QMimeData& data);

    platform::RichTextBox* txtEdit = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuFormat = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Load();
    void BuildMenus();
    bool KeyDown(int keyCode, int shift);
    void ColorToggle(quint32 color);
    void OffsetToggle(bool superscript);
    void RestoreOpeningText();
    TarnText& Styled();

    frmTextEditorOwner* m_owner;
    RTFParser* m_parser = nullptr;
    std::shared_ptr<TarnIndexFonts> m_fonts;
    std::shared_ptr<TarnIndexColors> m_colors;
    std::unique_ptr<TarnText> m_styled;
    QString m_openingText;
    bool m_activated = false;
    bool m_loaded = false;
};

} // namespace TarnTextbox
