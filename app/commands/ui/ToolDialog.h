#pragma once

#include <QDialog>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

// The frame of the Tools menu's dialogs: named form with its caption, a grid of fields, OK and
// Cancel, the help button "HelpButton1" and F1 for the dialog's help topic. The dialog opens
// with the focus on its first field, and Tab leads through the fields to OK and Cancel; Enter and
// Escape typed in a field press OK and Cancel. Registered text fields select their whole text
// when entered by the keyboard (a mouse press suppresses that once).
class ToolDialog : public QDialog {
    Q_OBJECT
public:
    ToolDialog(const QString& Name, const QString& Caption, QWidget* parent);

    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    // Lays the fields out in Fields above the buttons and gives the first field the focus; call
    // when the fields are made.
    void FinishLayout();
    QGridLayout& Fields() { return *m_fields; }
    // A named text field with its initial text.
    QLineEdit* AddTextField(const QString& Name, const QString& Text);
    // A named caption in column 0 of a row of Grid (Fields when none is given) and its field
    // beside it; the caption's access key moves to the field.
    QLabel* AddCaptionedField(const QString& Name, const QString& Caption, QWidget* Field, int Row,
                              QGridLayout* Grid = nullptr);
    // Hides the dialog and lets the repaints run before OK moves the views.
    void HideForWork();
    // Runs the work of a button with the dialog disabled and the wait cursor shown; a failure is
    // reported (no error leaves a Qt handler) and gives false.
    bool RunDisabled(const QString& Procedure, const std::function<void()>& Work);
    bool Running() const { return m_running; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGridLayout* m_fields;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    bool m_running = false;
};

// Makes Field (a text box or an editable list) select its whole text when it gets the focus by
// the keyboard; a mouse press in it suppresses that once. Every tool dialog's text fields do.
void SelectWholeTextOnFocus(QWidget& Field);

} // namespace TarnIndex
