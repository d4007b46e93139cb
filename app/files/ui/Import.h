#pragma once

#include "app/files/ui/IndexFileKind.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace TarnIndex {

class FileMenu;
class IndexWindowHost;
class TNP7DB;
class frmImporting;
struct DelimitedImportSettings;

// The import command class. The import command asks for the file, makes a new index first when
// none is open, maps the fields of delimited text, runs the import window on the reader the
// extension chooses, then requeries the views and raises the subheading levels the records
// need. Loading options gives the open index the options of another index or template.
class Import {
public:
    // Shows the field-mapping dialog for Settings.Path, fills the rest of Settings from it and
    // gives whether the mapping was completed (its SetupCompleted).
    using FieldMappingDialog = std::function<bool(DelimitedImportSettings& Settings)>;
    // The field-mapping dialog the command shows; until one is set, every mapping is cancelled.
    static void SetFieldMappingDialog(FieldMappingDialog Dialog);

    // Menu makes new indexes for the import command; without it the command imports only into
    // an open index.
    Import(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database, FileMenu* Menu = nullptr);

    void ImportIndex();
    // Shows the field mapping for Path and hands its settings to the run; true when the mapping
    // was completed.
    bool TransferImportSettings(frmImporting& Run, const QString& Path);
    void AdjustSubheadingLevels();
    // The deepest subheading level (at most 6) that the records of the "Grid" view use, and not
    // below the index's own.
    qint16 HighestSubheadingLevelUsed();

    // Gives the open index the whole configuration of the index or template at TemplatePath
    // (asked with the open dialog when empty), all but its elapsed working time, and replaces
    // the aid lists chosen in the "Import Options" dialog (all four when LoadAllLists) by the
    // source's. A version-6 template is converted into a template beside it first and read from
    // there; an older Jet-format index or template is converted into a temporary file. The source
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
    // Shows the import window, then requeries the views and, when AdjustLevels, adjusts the
    // subheading levels.
    void RunImport(frmImporting& Run, bool AdjustLevels = true);

    IndexWindowHost& m_host;
    std::shared_ptr<TNP7DB> m_db;
    FileMenu* m_menu = nullptr;
};

} // namespace TarnIndex
