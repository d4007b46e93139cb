#pragma once

#include <QString>
#include <array>

namespace TarnIndex {

// One entry of the file dialog's previous locations: the shown name and the folder. An entry
// with an empty Name is free.
struct PreviousLocation {
    QString Name;
    QString Path;
};

// The ten folders of the file dialog's left panel: entry 1 "Home" (the index folder), then the
// folders in which the user last pressed OK. Stored as ten "Name::Path" entries joined by TAB.
class PreviousLocations {
public:
    static constexpr int kCount = 10;

    // Home on `indexFolder` and nine free entries.
    explicit PreviousLocations(const QString& indexFolder = {});

    // Entry n, 1 to 10.
    const PreviousLocation& At(int n) const { return m_entries[n - 1]; }
    // Takes the entries from a stored text of exactly ten entries; any other text changes
    // nothing. An entry without "::" takes only its name.
    void Load(const QString& stored);
    // The stored form of the ten entries.
    QString Save() const;
    // Offers a folder as a new entry, into the first free one of entries 2 to 10. Not added: the
    // index folder itself (Home), a folder whose last component is already listed, a root, and a
    // folder holding TAB or "::", which would shift the stored form. True when added.
    bool Add(const QString& folder, const QString& indexFolder);
    // Removes entry n (1 to 10): the later ones move up and entry 10 becomes free.
    void Delete(int n);

private:
    std::array<PreviousLocation, kCount> m_entries;
};

} // namespace TarnIndex
