#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace TarnIndex {

// "ViewMode": a small list of the three record orders and grouping on the current main heading;
// a click switches the views and closes the window. No command of the program opens it.
class frmViewMode : public QDialog {
    Q_OBJECT
public:
    explicit frmViewMode(QWidget* parent = nullptr);

    QListWidget* lstModes() const { return m_lstModes; }
    void lstModes_Click(QListWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* m_lstModes;
};

} // namespace TarnIndex
