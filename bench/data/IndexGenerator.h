#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace Galley {
class Sorting;
class cLocators;
} // namespace Galley

namespace TarnIndex {
class TNP7DB;
}

namespace bench {

// The sorting objects a database object builds its keys with, set up for six subheading levels.
struct SortingObjects {
    std::shared_ptr<Galley::Sorting> sorting;
    std::shared_ptr<Galley::cLocators> locators;
};
SortingObjects MakeSortingObjects();

// One generated record: a heading path of one to three levels and a locator field (pages,
// ranges, roman numerals, volume prefixes) or a cross-reference. The same seed gives the same
// records. One record in ten is a cross-reference; with `crossReferencesPerCent` below 10 the
// others of them hold a page number instead.
struct GeneratedRecord {
    QString entry;
    QString page;
};
GeneratedRecord Generate(quint32 seed, int n, int crossReferencesPerCent = 10);

// Creates an index file at `path` holding `records` generated records, added through the
// "Grid" view of `db` in transactions of 2000. The index is left open.
void CreateIndex(TarnIndex::TNP7DB& db, const QString& path, int records, quint32 seed = 7,
                 int crossReferencesPerCent = 10);

// A generated index file of `records` records in a temporary folder, closed; one per size and
// share of cross-references, made on first use and kept for the run.
struct GeneratedIndex {
    QTemporaryDir dir;
    QString path;
    SortingObjects objects = MakeSortingObjects();
};
GeneratedIndex& Generated(int records, int crossReferencesPerCent = 10);

// The generated index of that size, open as the main index (and in the program's slot) for the
// length of a scope.
struct OpenIndex {
    GeneratedIndex& generated;
    std::shared_ptr<TarnIndex::TNP7DB> db;
    explicit OpenIndex(int records, int crossReferencesPerCent = 10);
    ~OpenIndex();
};

} // namespace bench
