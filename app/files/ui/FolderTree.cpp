#include "app/files/ui/FolderTree.h"

#include "app/files/FileDialogModel.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace TarnIndex {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent), m_folders(new QFileSystemModel(this)) {
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    setModel(m_folders);
    setHeaderHidden(true);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        hideColumn(column);
    setUniformRowHeights(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (m_setting || !current.isValid()) return;
                m_folder = m_folders->filePath(current);
                emit FolderChosen(m_folder);
            });
    // Rows arrive in batches and are sorted after them; the view scrolls after each.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this] { followFolder(); });
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, [this] { followFolder(); });
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, [this] { followFolder(); });
    // A scroll of the user's own (slider, wheel) leaves the view where the user put it.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_following = false; });
}

void FolderTree::mousePressEvent(QMouseEvent* event) {
    m_following = false;
    QTreeView::mousePressEvent(event);
}

void FolderTree::keyPressEvent(QKeyEvent* event) {
    m_following = false;
    QTreeView::keyPressEvent(event);
}

void FolderTree::followFolder() {
    if (!m_following || m_followPosted) return;
    m_followPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_followPosted = false;
        if (m_following && currentIndex().isValid()) scrollTo(currentIndex());
    });
}

bool FolderTree::SetFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable()) return false;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const QString drive = FileDialogModel::DriveOf(absolute);
    m_setting = true;
    if (drive != m_drive) {
        m_drive = drive;
        m_folders->setRootPath(drive);
        setRootIndex(m_folders->index(drive));
    }
    m_folder = absolute;
    const QModelIndex shown = m_folders->index(absolute);
    if (shown.isValid() && absolute != drive) {
        for (QModelIndex above = shown.parent(); above.isValid() && above != rootIndex();
             above = above.parent())
            expand(above);
        setCurrentIndex(shown);
        scrollTo(shown);
        m_following = true;
    } else {
        setCurrentIndex({});
        m_following = false;
    }
    m_setting = false;
    return true;
}

} // namespace TarnIndex
