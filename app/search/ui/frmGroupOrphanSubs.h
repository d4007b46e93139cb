#pragma once

#include <QDialog>

class QPushButton;

namespace TarnIndex {

// "Group Orphan Subheadings": explains orphaned subheadings; OK scans the index in sorted order,
// marks every orphaned subheading and groups the views on them, journalled as one step.
class frmGroupOrphanSubs : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupOrphanSubs(QWidget* parent = nullptr);

    // The scan: Selected flags cleared, every orphan flagged, the views grouped on them and the
    // change journalled. Escape stops it with the orphans found so far; it runs under the busy
    // state, and an Escape pressed before it started is forgotten.
    static void ScanForOrphans();

    void cmdOK_Click();
    QWidget* lblTip() const { return m_lblTip; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_lblTip;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

} // namespace TarnIndex
