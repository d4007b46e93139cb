#pragma once

#include "app/config/IndexConfigStore.h"
#include "app/data/TNP7Filter.h"

#include <QString>
#include <QStringList>

namespace TarnIndex {

class IndexViewHost;
class TNP7DB;

// Loads and saves an index's configuration text (table "Index_Configuration", field "Data")
// into and from the open index's settings, the pane's section groups and the filter and view
// order of the index's database object (a filter of its own when there is none).
class IndexV7Config : public IndexConfigStore {
public:
    IndexV7Config(IndexViewHost& host, TNP7DB* indexDatabase = nullptr);

    // Loads an existing index (`NewIndex` False).
    bool GetIndexConfiguration(platform::db::Database& database, IndexSettings& settings) override;
    // Reads every key, adding the missing ones with their defaults and writing them back. Each
    // failing group is reported in its own "Warning" box and the rest still loads. False only
    // when the text could not be opened.
    bool GetIndexConfiguration(platform::db::Database& database, IndexSettings& settings,
                               bool NewIndex);
    // Builds every entry first and writes the whole text in one transaction, so a failure
    // leaves the stored text as it was; failures reach the caller. Values that hold what would
    // break the text (line breaks anywhere, "," in a listed word, "|" or TAB in a section
    // group, a recent list's separator in a record) are stored escaped (EscapeConfigText).
    void SaveIndexConfiguration(platform::db::Database& database, IndexSettings& settings) override;

    // The revision number of this program's version, written under "Service Pack".
    static constexpr qint16 ProgramRevision = 10;

    QString GetSectionGroupsText() const;
    void SetSectionGroupsFromText(const QString& Text);

    // Field Index (from 0) of Text split at every Separator; empty beyond the fields.
    static QString GetField(const QString& Text, int Index, const QString& Separator);
    static QString JoinBooleans(const bool* List, int Count, const QString& Separator);
    // Fails at the first field that is missing or no yes/no value; earlier elements keep
    // their new values, later ones their old values.
    static void SplitToBooleans(const QString& Text, bool* List, int Count,
                                const QString& Separator);

private:
    TNP7Filter& filter();

    IndexViewHost& m_host;
    TNP7DB* m_indexDatabase;
    TNP7Filter m_ownFilter; // stands in for the index's filter when there is no database object
};

} // namespace TarnIndex
