#pragma once

#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace TarnIndex {

// The folders of one drive of the drive list (FileDialogModel::Drives: "/", the home folder and
// the mounted volumes) as a tree: the drive's folders at the top, the shown folder's ancestors
// open down to it and the shown folder current and in view, so the tree itself says where it
// stands. Hidden folders are left out.
class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // The drive (its root folder) whose folders the tree shows.
    const QString& Drive() const { return m_drive; }
    // The shown folder, absolute, without a trailing "/" (except the root "/").
    const QString& Folder() const { return m_folder; }
    // Shows `folder` under the drive that holds it. False, and nothing changes, when it is not
    // a readable folder. Raises no FolderChosen.
    bool SetFolder(const QString& folder);

signals:
    // The user made another folder current (click or keys).
    void FolderChosen(const QString& folder);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Brings the shown folder into view once the events that fill the tree have run.
    void followFolder();

    QFileSystemModel* m_folders;
    QString m_drive;
    QString m_folder;
    bool m_setting = false;
    // The folder model lists each folder's rows after the tree has scrolled to the shown
    // folder, and the rows loaded above it push it down: until the user clicks, types or scrolls
    // in the tree, each load scrolls to it again.
    bool m_following = false;
    bool m_followPosted = false;
};

} // namespace TarnIndex
