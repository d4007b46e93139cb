#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;

namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

class HelpButton;

// "Locator Format Priority": orders the locator formats plain, bold, italic and underline and
// switches the priority on or off. The request and the answer travel as the caption of
// lblCommand: the request is the priorities text, ":" and "True" or "False"; OK answers the row
// of each format joined by TAB, ":" and -1 or 0. Cancel and the close box leave Tag "Cancel".
class frmLocatorFormatPriority : public QDialog {
    Q_OBJECT
public:
    explicit frmLocatorFormatPriority(QWidget* parent = nullptr);
    ~frmLocatorFormatPriority() override;

    // The row (0 at the top) of plain, bold, italic and underline that a priorities text gives;
    // the default order when the text does not name each row from 0 to 3 exactly once.
    static std::array<int, 4> ItemRows(const QString& Priorities);
    // The coded text of an item (0 plain to 3 underline).
    static QString ItemText(int Item);

    QCheckBox* chkUseLocatorFormatPriority;
    QWidget* picFormats;
    QLabel* lblPriority;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QLabel* lblMove;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    HelpButton* HelpButton1;
    QLabel* lblCommand;

    QString Tag() const { return m_tag; }
    int SelectedRow() const { return m_selected; }
    // The item shown in each row, top first.
    const std::array<int, 4>& Rows() const { return m_rows; }

    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // A left press at height Y (pixels) in the list selects the row there.
    void picFormats_MouseDown(int Y);
    // Draws the rows and the highlighted selection on the list's painter.
    void PaintFormats(QPainter& Painter);

protected:
    bool event(QEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadRequest();
    int RowHeight() const;
    void MoveSelected(int Step);

    std::unique_ptr<TarnTextbox::TarnText> m_renderer;
    std::array<int, 4> m_rows{0, 1, 2, 3};
    int m_selected = 0;
    bool m_loaded = false;
    QString m_tag;
};

// Shows the dialog with Command as the request; True with the answer in Command for OK.
bool ShowLocatorFormatPriority(QWidget* Parent, QString& Command);

} // namespace TarnIndex
