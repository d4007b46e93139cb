#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

class FolderTree;
class HelpButton;

// "Choose Path": a folder picked from the drive list ("/", the home folder and the mounted
// volumes) and the chosen drive's folder tree, or typed. The caller sets `Tag` to the starting
// folder, shows the dialog and reads `Tag` back: the folder ending in "/" after OK, empty after
// Cancel, after closing the window or when OK was pressed with an empty box.
class frmChoosePath : public QDialog {
    Q_OBJECT
public:
    explicit frmChoosePath(QWidget* parent = nullptr);
    ~frmChoosePath() override;

    QComboBox* cboDrive;
    FolderTree* dirPath;
    QLineEdit* txtPath;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    HelpButton* HelpButton1;

    const QString& Tag() const { return m_tag; }
    void SetTag(const QString& value) { m_tag = value; }
    // The volume of the starting folder, where the drive list returns when a volume cannot be
    // read; empty when the dialog started without a folder.
    const QString& CurrentDrive() const { return m_currentDrive; }

    // The drive list's volume (its root folder) and the folder list's folder (ending in "/").
    QString Drive() const;
    QString DirPath() const { return m_dirPath; }
    // Shows the folder in the folder list, moving the drive list to its volume without the
    // drive list's change handling. False, and nothing changes, when it is not a readable folder.
    bool SetDirPath(const QString& folder);

    void Form_Activate();
    void cboDrive_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The close box answers as Cancel does.
    void reject() override;

private:
    void SelectDrive(const QString& root);

    QString m_tag;
    QString m_currentDrive;
    QString m_dirPath;
    bool m_settingDrive = false;
};

// Shows the dialog once, starting in `start` (may be empty), and gives its result as `Tag`.
QString ChoosePath(QWidget* parent, const QString& start);

} // namespace TarnIndex
