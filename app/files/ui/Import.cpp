// Loading the options of another index or template into the open index.
#include "app/files/ui/Import.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AidTable.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/TNP7DB.h"
#include "app/files/Files.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/JetIndexConversion.h"
#include "app/files/ui/V6IndexConversion.h"
#include "app/files/ui/frmImportIndexOptions.h"
#include "app/frame/FilesDialogs.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "core/format/iIndexInfo.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace TarnIndex {

namespace {

const QString kImportSource = QStringLiteral("LoadIndexOptions");

// The rows of a source list, each as the call that adds it to the open index's list.
using AddCalls = std::vector<std::function<void()>>;

// Walks the data source's record set from its first row to its last.
template <typename F> void EachRow(Data_Generic& Data, F&& Row) {
    const auto rows = Data.RecordsetObj();
    if (!rows) platform::Raise(platform::errObjectNotSet, kImportSource);
    if (rows->BOF() && rows->EOF_()) return;
    for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
        Row();
}

// Each reader opens the list's table in the source (a missing one is created there, so it reads
// as empty) as the template layout orders it: false when it cannot be opened; a failure while
// reading is raised.
bool ReadAcronyms(const QString& Source, AddCalls& Adds) {
    Acronyms from;
    if (!from.Initialize(Source)) return false;
    Data_Generic& data = from.DataSrc();
    Checked(
        [&] { data.OpenRecordsetAsTable(QStringLiteral("Acronyms"), QStringLiteral("Sorted")); });
    EachRow(data, [&] {
        Adds.push_back([acronym = from.Acronym(), expansion = from.Expansion()] {
            App::AcronymsObj().AddNew(acronym, expansion);
            // A repeated acronym is refused by the duplicate check and passed over.
            const PendingErrorInfo& pending = PendingError();
            if (pending.Number != 0 && pending.Number != kComponentErrorBase + 1002)
                throw platform::Error(pending.Number, pending.Source, pending.Description);
        });
    });
    return true;
}

bool ReadAutoComplete(const QString& Source, AddCalls& Adds) {
    AutoComplete from;
    bool rebuild = false; // the source's list is read as it stands
    if (!from.Initialize(Source, rebuild)) return false;
    Data_Generic& data = from.DataSrc();
    Checked([&] {
        data.OpenRecordsetAsDynaset(QStringLiteral("AutoComplete"), QStringLiteral("Text"));
    });
    // Recorded as newly typed headings: the source's frequencies and dates are not taken.
    EachRow(data, [&] {
        Adds.push_back([text = from.Text()] { App::AutoCompleteObj().Add(text, {}, false, true); });
    });
    return true;
}

bool ReadAutoEntry(const QString& Source, AddCalls& Adds) {
    AutoEntry from;
    if (!from.Initialize(Source)) return false;
    const std::shared_ptr<Data_Generic> data = from.DataSrc();
    Checked([&] {
        data->OpenRecordsetAsDynaset(QStringLiteral("AutoEntry"), QStringLiteral("Heading"));
    });
    EachRow(*data, [&] {
        Adds.push_back(
            [heading = from.Heading(), action = from.Action(), promote = from.PromoteChar()] {
                App::AutoEntryObj().AddNew(heading, action, promote);
            });
    });
    return true;
}

bool ReadTranslations(const QString& Source, AddCalls& Adds) {
    Translations from;
    if (!from.Initialize(Source)) return false;
    Data_Generic& data = from.DataSrc();
    Checked([&] {
        data.OpenRecordsetAsTable(QStringLiteral("Translations"), QStringLiteral("Sorted"));
    });
    // The translation as stored: an RTF row keeps the preview group that reading it drops.
    EachRow(data, [&] {
        Adds.push_back([trigger = from.Trigger(),
                        stored = data.Fields(QStringLiteral("Translation")).toString(),
                        entries = from.InEntryFields(), page = from.InPageField(),
                        rtf = from.AllowRTF()] {
            App::TranslationsObj().AddNew(trigger, stored, entries, page, rtf);
        });
    });
    return true;
}

// The aid lists in the order they are loaded.
struct ImportAidList {
    bool (*Read)(const QString& Source, AddCalls& Adds);
    Data_Generic& (*Target)();
    const char* Warning;
};

const ImportAidList kImportAidLists[4] = {
    {ReadAcronyms, []() -> Data_Generic& { return App::AcronymsObj().DataSrc(); },
     "Acronym information could not be imported."},
    {ReadAutoComplete, []() -> Data_Generic& { return App::AutoCompleteObj().DataSrc(); },
     "AutoComplete information could not be imported."},
    {ReadAutoEntry, []() -> Data_Generic& { return *App::AutoEntryObj().DataSrc(); },
     "AutoEntry information could not be imported."},
    {ReadTranslations, []() -> Data_Generic& { return App::TranslationsObj().DataSrc(); },
     "Translation Table information could not be imported."},
};

// The warnings are shown in this order of the lists.
constexpr int kImportWarningOrder[4] = {0, 2, 1, 3};

// Empties the open index's list and adds the source's rows, all in one transaction: a failure
// leaves the list as it was.
void ReplaceList(const ImportAidList& List, const AddCalls& Adds) {
    platform::db::Transaction transaction;
    Data_Generic& target = List.Target();
    Checked([&] { target.DeleteAll(); });
    for (const auto& add : Adds)
        add();
    transaction.Commit();
}

// The source as one of our databases at Snapshot: a snapshot of an index or template of ours,
// or the conversion of one in the older Jet format. Failures are raised.
void TakeSnapshot(const QString& Path, const QString& Snapshot, const JetOpener& OpenJet) {
    const IndexFileProbe probe = ProbeIndexFile(Path, OpenJet);
    const QString name = QFileInfo(Path).fileName();
    switch (probe.Kind) {
    case IndexFileKind::Missing:
        platform::Raise(platform::errFileNotFound, kImportSource,
                        QStringLiteral("The file '%1' could not be found.").arg(name));
    case IndexFileKind::JetIndex: {
        QString error;
        if (!ConvertJetIndex(Path, Snapshot, error, OpenJet))
            platform::Raise(
                platform::errBadFileNameOrNumber, kImportSource,
                QStringLiteral("The options of '%1' could not be read: %2").arg(name, error));
        return;
    }
    case IndexFileKind::Version7:
    case IndexFileKind::NoRecordTable:
        try {
            platform::db::DBEngine::CopyDatabaseReadOnly(Path, Snapshot);
            return;
        } catch (const platform::Error&) {
        }
        break;
    default:
        break;
    }
    platform::Raise(platform::errBadFileNameOrNumber, kImportSource,
                    QStringLiteral("The file '%1' is not an index or index template whose "
                                   "options can be loaded.")
                        .arg(name));
}

} // namespace

Import::Import(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database, FileMenu* Menu)
    : m_host(Host), m_db(std::move(Database)), m_menu(Menu) {}

bool Import::LoadIndexOptions(const QString& TemplatePath, bool LoadAllLists, bool OpenExclusive) {
    Q_UNUSED(OpenExclusive);
    IndexSettings& settings = m_host.Settings();
    const qint16 hours = settings.ElapsedHours;
    const qint16 minutes = settings.ElapsedMinutes;
    const qint16 seconds = settings.ElapsedSeconds;

    QString path = TemplatePath;
    if (path.isEmpty()) {
        const QString remembered = FilesDialogs::RememberedFolder();
        FilesDialogs::SetRememberedFolder({});
        path = FilesDialogs::ShowOpenFileDialog(
            QStringLiteral("Select The Index Configuration Template"), 4124, QStringLiteral("tp7"),
            ProgramPreferences().TemplateFolder, {},
            QStringLiteral("Index Template:*.tp7\tv6.0 Index Template:*.tpl\t"
                           "Tarn Index v7.0:*.tr7"),
            1, 0, {}, 95, 95, {}, QStringLiteral("Load"));
        FilesDialogs::SetRememberedFolder(remembered);
        if (path.isEmpty()) return false;
    }

    bool chosen[4] = {true, true, true, true};
    if (!LoadAllLists) {
        frmImportIndexOptions dialog;
        platform::ShowModal(dialog);
        if (!dialog.OKClicked()) return false;
        chosen[0] = dialog.chkAcronyms()->isChecked();
        chosen[1] = dialog.chkAutoComplete()->isChecked();
        chosen[2] = dialog.chkAutoEntry()->isChecked();
        chosen[3] = dialog.chkTranslations()->isChecked();
    }

    Files file;
    file.SetFilePath(path);
    // A version-6 template (".tpl" in any letter case) is read from its conversion beside it.
    if (file.Extension().compare(QLatin1String("tpl"), Qt::CaseInsensitive) == 0) {
        ConvertV6Template(path, OpenJet);
        path = file.Drive() + file.Path() + file.Filename() + QStringLiteral(".tp7");
    }
    // The open index by any path to it is no source.
    if (m_db->IsOpen() && Files::SameFile(path, m_db->FullPath())) return false;

    // The source is read through a snapshot of its own, removed with the folder at the end.
    QTemporaryDir folder(QDir(platform::SpecialFolder(platform::Folder::Temp))
                             .filePath(QStringLiteral("options-XXXXXX")));
    if (!folder.isValid())
        platform::Raise(platform::errBadFileNameOrNumber, kImportSource,
                        QStringLiteral("No temporary folder could be made to read '%1'.")
                            .arg(QFileInfo(path).fileName()));
    const QString snapshot = folder.filePath(QStringLiteral("source.tr7"));
    TakeSnapshot(path, snapshot, OpenJet);

    {
        const auto source = platform::db::DBEngine::OpenDatabase(snapshot);
        const bool loaded = IndexV7Config(m_host.SectionGroups(), m_db.get())
                                .GetIndexConfiguration(*source, settings, true);
        source->Close();
        if (!loaded) return false;
    }
    settings.ElapsedHours = hours;
    settings.ElapsedMinutes = minutes;
    settings.ElapsedSeconds = seconds;

    const QStringList warnings = ReplaceAidLists(snapshot, chosen);
    for (const QString& warning : warnings)
        platform::MsgBox(warning, platform::vbOKOnly + platform::vbCritical,
                         QStringLiteral("Warning"));
    ApplyLoadedOptions();
    return true;
}

QStringList Import::ReplaceAidLists(const QString& Source, const bool (&Chosen)[4]) {
    bool failed[4] = {false, false, false, false};
    for (int list = 0; list < 4; ++list) {
        if (!Chosen[list]) continue;
        AddCalls adds;
        try {
            failed[list] = !kImportAidLists[list].Read(Source, adds);
            if (!failed[list]) ReplaceList(kImportAidLists[list], adds);
        } catch (const platform::Error&) {
            failed[list] = true;
        }
    }
    QStringList warnings;
    for (int list : kImportWarningOrder)
        if (failed[list]) warnings << QString::fromLatin1(kImportAidLists[list].Warning);
    return warnings;
}

void Import::ApplyLoadedOptions() {
    IndexSettings& settings = m_host.Settings();
    if (m_db->IsOpen()) m_db->SetSubheadingLevels(settings.IndexInfo().SubheadingLevels());
    AutoComplete& completion = App::AutoCompleteObj();
    completion.SetIgnoreCase(settings.AutoCompleteIgnoreCase);
    completion.SetRemoveTrailingParens(settings.AutoCompleteRemoveTrailingParens);

    m_host.BuildIndexToolbars();
    m_host.ApplyGridLayout();
    ViewsAndGrouping& views = TheViewsAndGrouping();
    views.InitCurrentViewMode(0);
    if (settings.SortMode == 1 || settings.SortMode == 2) {
        ProgramSettings& program = ProgramPreferences();
        const bool seekCurrent = program.SeekCurrent;
        program.SeekCurrent = false;
        views.SetViewMode(settings.SortMode, {}, false);
        program.SeekCurrent = seekCurrent;
    }
    m_host.SetPreviewEnabled(false);
    m_host.ApplySettingsToViews();
    m_host.SetFocusToActiveView();
    m_host.SetPreviewEnabled(true);
}

} // namespace TarnIndex
