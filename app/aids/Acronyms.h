#pragma once

#include "app/aids/AidTable.h"

#include <QString>

namespace TarnIndex {

// The acronym table of an index ("Acronyms"): short words that stand for their expansions.
// Open, add, compress and close go on past failing steps and leave the last failure as the
// pending error (source "AcronymData"); the lookups and field properties let failures pass.
class Acronyms {
public:
    Acronyms();
    ~Acronyms();

    // The fields of the data source's current row; each write is saved at once.
    QString Acronym();
    void SetAcronym(const QString& value);
    QString Expansion();
    void SetExpansion(const QString& value);
    Data_Generic& DataSrc() { return m_table.DataSrc(); }

    // Whether a row's acronym stands in the relation Operator ("=", "<>", "<", "<=", ">" or
    // ">=", letter case ignored) to Value; any other operator is refused with error 5.
    bool ACRFindBySortKey(const QString& Operator, const QString& Value);
    // Appends an acronym; unless SkipCheck, one already present (letter case ignored) is
    // refused as a duplicate.
    void AddNew(const QString& Acronym, const QString& Expansion, bool SkipCheck = false);
    void CloseDataSource() { m_table.Close(); }
    // Deletes every row whose acronym or expansion is empty.
    void CompressAcronyms();
    void CreateAndOpenAcronymTable();
    bool Initialize(const QString& IndexPath);
    // The expansion of the first row, in cursor order, whose acronym is exactly Acronym.
    QString LookupExpansion(const QString& Acronym);
    // The same through the table's index on the acronym, for every typed key, leaving the
    // table's cursor where it is: false when no row's acronym is exactly Acronym (letter case
    // counts).
    bool FindExpansion(const QString& Acronym, QString& Expansion);

private:
    AidTable m_table;
};

} // namespace TarnIndex
