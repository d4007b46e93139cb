#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace TarnIndex {

class FileMenu;
class IndexWindowHost;
class frmImporting;
struct DelimitedImportSettings;

// The import command: asks for the file, makes a new index first when none is open, maps the
// fields of delimited text, runs the import window on the reader the extension chooses, then
// requeries the views and raises the subheading levels the records need.
class Import {
public:
    // Shows the field-mapping dialog for Settings.Path, fills the rest of Settings from it and
    // gives whether the mapping was completed (its SetupCompleted).
    using FieldMappingDialog = std::function<bool(DelimitedImportSettings& Settings)>;
    // The field-mapping dialog the command shows; until one is set, every mapping is cancelled.
    static void SetFieldMappingDialog(FieldMappingDialog Dialog);

    Import(IndexWindowHost& Host, FileMenu& Menu);

    void ImportIndex();
    // Shows the field mapping for Path and hands its settings to the run; true when the mapping
    // was completed.
    bool TransferImportSettings(frmImporting& Run, const QString& Path);
    void AdjustSubheadingLevels();
    // The deepest subheading level (at most 6) that the records of the "Grid" view use, and not
    // below the index's own.
    qint16 HighestSubheadingLevelUsed();

private:
    // Shows the import window, then requeries the views and adjusts the subheading levels.
    void RunImport(frmImporting& Run);

    IndexWindowHost& m_host;
    FileMenu& m_menu;
};

} // namespace TarnIndex
