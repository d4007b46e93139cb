#pragma once

#include "app/files/IndexFileKind.h"

#include <QString>
#include <memory>

namespace TarnIndex {

class IndexWindowHost;
class TNP7DB;

// The import command class: loading the options of another index or template into the open
// index.
class Import {
public:
    Import(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database);

    // Gives the open index the whole configuration of the index or template at TemplatePath
    // (asked with the open dialog when empty), all but its elapsed working time, and replaces
    // the aid lists chosen in the "Import Options" dialog (all four when LoadAllLists) by the
    // source's. A version-6 template is converted into a template beside it first and read from
    // there; a Windows-version index or template is converted into a temporary file. The source
    // itself is only read, through a snapshot, so OpenExclusive has nothing left to guard. Each
    // list is replaced in one transaction, once its table in the source has been read: a list
    // whose table cannot be read keeps its rows and is reported. False when a dialog was
    // cancelled, the source is the open index itself or its configuration could not be read
    // (reported); a source that cannot be read as an index or template is raised to the caller.
    bool LoadIndexOptions(const QString& TemplatePath, bool LoadAllLists, bool OpenExclusive);

    // Reads Jet files; empty for the real reader.
    JetOpener OpenJet;

private:
    // Replaces the chosen aid lists from the snapshot at Source; the warnings of the lists that
    // could not be imported, in the order they are shown.
    QStringList ReplaceAidLists(const QString& Source, const bool (&Chosen)[4]);
    // Brings the window up to the loaded options.
    void ApplyLoadedOptions();

    IndexWindowHost& m_host;
    std::shared_ptr<TNP7DB> m_db;
};

} // namespace TarnIndex
