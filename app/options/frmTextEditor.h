#pragma once

#include "controls/textbox/TarnTextboxHost.h"

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace TarnTextbox {
class TarnTextbox;
}

namespace TarnIndex {

class HelpButton;

// "Text Editor": edits one piece of coded text in a styled text box with an Edit and a Format
// menu. The text travels in Tag: the opener puts the coded text there; from the first
// activation it reads "_x", which only OK replaces by the edited coded text. The caption of the
// hidden lblConfig is the editing mode: "~" is multi-line, where Enter stays in the text and
// Ctrl+Enter inserts a line break.
class frmTextEditor : public QDialog, private TarnTextbox::TarnTextboxHost {
    Q_OBJECT
public:
    static inline const QString kCancelled = QStringLiteral("_x");
    static inline const QString kMultiLineMode = QStringLiteral("~");

    explicit frmTextEditor(QWidget* parent = nullptr);
    ~frmTextEditor() override;

    TarnTextbox::TarnTextbox* txtEdit;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    HelpButton* HelpButton1;
    QLabel* lblConfig;
    QMenuBar* MenuBar;
    QMenu* mnuEdit;
    QMenu* mnuFormat;
    QAction* mnuUndo;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuDelete;
    QAction* mnuBold;
    QAction* mnuItalic;
    QAction* mnuUnderline;
    QAction* mnuAltFont1;
    QAction* mnuAltFont2;
    QAction* mnuPlain;
    QAction* mnuSmallCaps;
    QAction* mnuSuperscript;
    QAction* mnuSubscript;
    QAction* mnuIgnoreText;
    QAction* mnuHideText;
    QAction* mnuLowercase;
    QAction* mnuUppercase;
    QAction* mnuChangeCase;
    QAction* mnuFirstToLower;
    QAction* mnuFirstToUpper;

    QString Tag() const { return m_tag; }
    void SetTag(const QString& value) { m_tag = value; }

    // Case change of the box's selection: 0 first letter to lower, 1 first letter to upper,
    // 2 change case, 3 upper case, 4 lower case. The coded text is exchanged, so the text keeps
    // its formatting, and the selection stays where it was.
    void AlterCase(TarnTextbox::TarnTextbox& Ctl, qint16 Mode);
    // The editor's key table; KeyCode 0 when the key was used up.
    void EditorKeyDown(int& KeyCode, int& Shift);

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Cancel, Esc and the close box: Tag keeps the "_x" of the activation.
    void reject() override;

private:
    void KeyDown(int& KeyCode, int& Shift) override;
    void KeyPress(int& KeyAscii) override;
    void Activate();
    void MakeMenus();
    // Replaces the selection by a curly quote and puts the caret after it.
    void TypeQuote(QChar Quote);

    QString m_tag;
    bool m_activated = false;
};

// Edits Text in the editor's multi-line mode, with the box's smart quotes as given: True with the
// edited coded text in Text for OK; Text is untouched otherwise.
bool EditIntroductoryNote(QWidget* Parent, bool SmartQuotes, QString& Text);

} // namespace TarnIndex
