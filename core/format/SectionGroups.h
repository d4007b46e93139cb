#pragma once

#include "core/format/SectionGroup.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace Galley {

// The ordered list of section groups, positions 1 to Count, each also keyed by its Section
// (keys compare without regard to letter case).
class SectionGroups {
public:
    using Groups = std::vector<std::shared_ptr<SectionGroup>>;

    Groups::const_iterator begin() const { return m_groups.begin(); }
    Groups::const_iterator end() const { return m_groups.end(); }

    // A Section that is already a key is errDuplicateKey; the list is unchanged.
    std::shared_ptr<SectionGroup> Add(const QString& Section, const QString& Members, bool Suppress,
                                      bool Protected);
    void Clear() { m_groups.clear(); }
    // Replaces the list by the 29 default groups: Unspecified, Symbols, Numbers, a to z.
    void CreateDefaultSections();
    // By position (errSubscriptOutOfRange outside 1 to Count) or by key
    // (errInvalidProcedureCall when no group has it).
    void Remove(int Index);
    void Remove(const QString& Index);
    qint32 Count() const { return qint32(m_groups.size()); }
    // For a text that begins with a letter a-z or A-Z: the position of the first group whose
    // Section equals it exactly, or -1. Any other value comes back unchanged.
    QVariant GetIndex(const QVariant& Index) const;
    std::shared_ptr<SectionGroup> Item(int Index) const;
    std::shared_ptr<SectionGroup> Item(const QString& Index) const;

    // The error number of a duplicate key.
    static constexpr int errDuplicateKey = 457;

private:
    qsizetype PositionOf(int Index) const;
    qsizetype PositionOf(const QString& key) const;

    Groups m_groups;
};

} // namespace Galley
