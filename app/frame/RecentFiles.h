#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex {

// The nine index files opened last, slot 1 the newest. Filled slots stay together at the front.
class RecentFileList {
public:
    static constexpr int kSlots = 9;

    RecentFileList() : m_slots(kSlots) {}

    // Slot N (1 to 9); error 9 outside.
    const QString& RecentFile(int N) const;
    void SetRecentFile(int N, const QString& path);
    // Puts an existing file at the top: moved up when listed (exact comparison), else pushed in
    // with the oldest entry dropped. A file that does not exist is not added.
    void AddRecentFile(const QString& path);
    // Drops the entries whose files are gone, closing the gaps.
    void RemoveMissingFiles();
    // Full, clean paths in every filled slot.
    void Normalise();

private:
    QStringList m_slots;
};

// The program's list.
RecentFileList& TheRecentFileList();

} // namespace TarnIndex
