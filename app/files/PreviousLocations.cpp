#include "app/files/PreviousLocations.h"

#include <QStringList>

namespace TarnIndex {

namespace {

const QString kSeparator = QStringLiteral("::");

} // namespace

PreviousLocations::PreviousLocations(const QString& indexFolder) {
    m_entries[0] = {QStringLiteral("Home"), indexFolder};
}

void PreviousLocations::Load(const QString& stored) {
    const QStringList entries = stored.split(u'\t');
    if (entries.size() != kCount) return;
    for (int i = 0; i < kCount; ++i) {
        if (entries[i].isEmpty()) continue;
        const QStringList parts = entries[i].split(kSeparator);
        m_entries[i].Name = parts[0];
        if (parts.size() > 1) m_entries[i].Path = parts[1];
    }
}

QString PreviousLocations::Save() const {
    QStringList entries;
    for (const PreviousLocation& entry : m_entries)
        entries << entry.Name + kSeparator + entry.Path;
    return entries.join(u'\t');
}

bool PreviousLocations::Add(const QString& folder, const QString& indexFolder) {
    if (folder == indexFolder.chopped(qMin<qsizetype>(1, indexFolder.size()))) return false;
    if (folder.contains(u'\t') || folder.contains(kSeparator)) return false;
    const QString name = folder.mid(folder.lastIndexOf(u'/') + 1);
    for (int i = 1; i < kCount; ++i) {
        PreviousLocation& entry = m_entries[i];
        if (entry.Name == name) return false;
        if (entry.Name.isEmpty()) {
            entry = {name, folder};
            return true;
        }
    }
    return false;
}

void PreviousLocations::Delete(int n) {
    for (int i = n; i < kCount; ++i)
        m_entries[i - 1] = m_entries[i];
    m_entries[kCount - 1] = {};
}

} // namespace TarnIndex
