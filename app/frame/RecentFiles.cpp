#include "app/frame/RecentFiles.h"

#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>

namespace TarnIndex {

namespace {

QString fullPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

const QString& RecentFileList::RecentFile(int N) const {
    if (N < 1 || N > kSlots)
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("RecentFiles"));
    return m_slots[N - 1];
}

void RecentFileList::SetRecentFile(int N, const QString& path) {
    RecentFile(N);
    m_slots[N - 1] = path;
}

void RecentFileList::AddRecentFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QString full = fullPath(path);
    const qsizetype found = m_slots.indexOf(full);
    m_slots.removeAt(found >= 0 ? found : kSlots - 1);
    m_slots.prepend(full);
}

void RecentFileList::RemoveMissingFiles() {
    QStringList kept;
    for (const QString& slot : m_slots)
        if (!slot.isEmpty() && QFileInfo::exists(slot)) kept << slot;
    while (kept.size() < kSlots)
        kept << QString();
    m_slots = kept;
}

void RecentFileList::Normalise() {
    for (QString& slot : m_slots)
        if (!slot.isEmpty()) slot = fullPath(slot);
}

RecentFileList& TheRecentFileList() {
    static RecentFileList list;
    return list;
}

} // namespace TarnIndex
