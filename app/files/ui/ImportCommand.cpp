#include "app/files/ui/Import.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/Files.h"
#include "app/files/ImportExport_Text.h"
#include "app/files/ui/frmImporting.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/BusyState.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/MainWindowServices.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QFileInfo>

namespace TarnIndex {

namespace {

Import::FieldMappingDialog& MappingDialog() {
    static Import::FieldMappingDialog dialog;
    return dialog;
}

// The deepest subheading a record may raise the index to.
constexpr int kDeepestLevel = 6;

} // namespace

void Import::SetFieldMappingDialog(FieldMappingDialog Dialog) {
    MappingDialog() = std::move(Dialog);
}

void Import::ImportIndex() {
    const QString savedFolder = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder({});
    const QString path = FilesDialogs::ShowOpenFileDialog(
        QStringLiteral("Import File"), 4124, QStringLiteral("txttarn7"),
        ProgramPreferences().IndexFolder, {},
        QStringLiteral("Tarn Index 7.0 Text Delimited:*.txttarn7\tText "
                       "Delimited:*.txt;*.tab;*.csv\tCINDEX:*.dat\tMACREX:*.mbk\tXML "
                       "Records:*.ixml"),
        1, 0, {}, 0, 0, {}, QStringLiteral("OK"));
    FilesDialogs::SetRememberedFolder(savedFolder);
    if (path.isEmpty()) return;

    if (!Application::IndexIsOpen()) {
        if (!m_menu) return;
        Files file;
        file.SetFilePath(path);
        m_menu->NewFile(QStringLiteral("Please specify a name for the new index"), file.Filename());
        if (!Application::IndexIsOpen()) return;
    }

    // The extension alone is compared in lower case: the path names the file as it is.
    const QString extension = QFileInfo(path).suffix().toLower();
    const qint32 filter = extension == QLatin1String("txttarn7") ? 2
                          : extension == QLatin1String("dat")    ? 0
                          : extension == QLatin1String("mbk")    ? 1
                          : extension == QLatin1String("ixml")   ? 4
                                                                 : -1;
    if (extension == QLatin1String("csv") || extension == QLatin1String("txt") ||
        extension == QLatin1String("tab")) {
        frmImporting run(m_host);
        if (TransferImportSettings(run, path)) RunImport(run);
    } else if (filter >= 0) {
        frmImporting run(m_host);
        run.SetPath(path);
        run.SetImportFilter(filter);
        // After XML records the import window has raised the subheading levels itself.
        RunImport(run, filter != 4);
    } else {
        platform::MsgBox(QStringLiteral("You can only import Delimited Text files, CSV (Comma "
                                        "Separated Values) files, MACREX MBK files, or CINDEX "
                                        "DAT files."),
                         platform::vbOKOnly, QStringLiteral("Notice"));
    }
}

bool Import::TransferImportSettings(frmImporting& Run, const QString& Path) {
    DelimitedImportSettings settings;
    settings.Path = Path;
    bool completed = false;
    {
        // Nothing has been imported yet: a client is served while the person maps the fields.
        const Application::CommandPollWait waiting;
        completed = MappingDialog() && MappingDialog()(settings);
    }
    Run.SetImportFilter(3);
    Run.SetPath(settings.Path);
    Run.SetDelimiter(settings.Delimiter);
    Run.SetQuoted(settings.Quoted);
    Run.SetHasFieldNames(settings.HasFieldNames);
    for (int i = 0; i < int(settings.FieldListIndex.size()); ++i)
        Run.SetFieldListIndex(i, settings.FieldListIndex[size_t(i)]);
    Run.SetVolumeListIndex(settings.VolumeListIndex);
    Run.SetPageListIndex(settings.PageListIndex);
    return completed;
}

void Import::RunImport(frmImporting& Run, bool AdjustLevels) {
    platform::ShowModal(Run);
    // Every view is requeried and both panes redrawn on their current record. A grid that
    // showed no record (a new index) takes the imported records from the first, so that the
    // panes have a current record to show.
    if (const std::shared_ptr<TNP7DB> db = App::OpenDB()) {
        qint32 level = hlUnknownLevel;
        DataViewHost& host = App::ViewHost();
        const bool gridWasEmpty = host.GridTopRowBookmark() == 0;
        db->RequeryRecordsets(!gridWasEmpty, 0, hlUnknownLevel, level);
        if (gridWasEmpty) {
            host.GridRefresh(false);
            db->RefreshViews(0, hlUnknownLevel, level);
            // The grid was put on its first row, not moved there: the pane is told.
            if (const qint32 first = host.GridRowBookmark())
                host.PaneGotoRecord(first, hlMainLevel);
        }
    }
    if (AdjustLevels) AdjustSubheadingLevels();
}

void Import::AdjustSubheadingLevels() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return;
    const qint16 highest = HighestSubheadingLevelUsed();
    if (highest > db->SubheadingLevels()) TheIndexMenu().SubheadingLevels(highest);
}

qint16 Import::HighestSubheadingLevelUsed() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return 0;
    int level = db->SubheadingLevels();
    TNP7Recordset* grid = App::GridRS().get();
    // An index without subheadings keeps none; one at the deepest level has nowhere to go.
    if (!grid || level < 1 || level >= kDeepestLevel) return qint16(level);
    for (grid->MoveFirst(); !grid->EOF_(); grid->MoveNext()) {
        if (!grid->Sub(kDeepestLevel).isEmpty()) return kDeepestLevel;
        for (int sub = kDeepestLevel - 1; sub > level; --sub) {
            if (grid->Sub(sub).isEmpty()) continue;
            level = sub;
            break;
        }
    }
    return qint16(level);
}

} // namespace TarnIndex
