#include "app/files/ui/IndexTemplate.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidMigration.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Translations.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/data/TNP7DB.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/Files.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QDateTime>
#include <QFile>
#include <QVariant>

namespace TarnIndex {

namespace {

const QString kIndexTemplateSource = QStringLiteral("ExportIndexOptions");

// Calls Row on each row of the open index's list, from the first to the last.
template <typename F> void EachListRow(Data_Generic& List, F&& Row) {
    // A dynaset holds the rows it was opened on: those added since are read after a requery.
    if (const auto rows = List.RecordsetObj()) rows->Requery();
    if (List.RecordCount() == 0) return;
    for (List.MoveFirst(); !List.TailOFile(); List.MoveNext())
        Row();
}

// A last use as a date serial; a list without one gives 0.
double DateSerialOf(const QVariant& Value) {
    if (Value.isNull()) return 0.0;
    if (Value.typeId() == QMetaType::QDateTime) return platform::ToDateSerial(Value.toDateTime());
    return Value.toDouble();
}

// Each writer opens its list's table in the template through a fresh object of the list's class
// and copies the open index's rows into it: false when the table could not be opened or a row
// could not be written.
bool WriteAcronyms(const QString& Template, const V6AidTargets& Targets) {
    const auto add = Targets.Acronyms(Template);
    if (!add) return false;
    Acronyms& list = App::AcronymsObj();
    EachListRow(list.DataSrc(), [&] { add(list.Acronym(), list.Expansion(), true); });
    return true;
}

bool WriteAutoComplete(const QString& Template, const V6AidTargets& Targets) {
    const auto add = Targets.AutoComplete(Template);
    if (!add) return false;
    AutoComplete& list = App::AutoCompleteObj();
    EachListRow(list.DataSrc(),
                [&] { add(list.Text(), list.Frequency().toInt(), DateSerialOf(list.LastUse())); });
    return true;
}

bool WriteAutoEntry(const QString& Template, const V6AidTargets& Targets) {
    const auto add = Targets.AutoEntry(Template);
    if (!add) return false;
    AutoEntry& list = App::AutoEntryObj();
    EachListRow(*list.DataSrc(), [&] { add(list.Heading(), list.Action(), list.PromoteChar()); });
    return true;
}

bool WriteTranslations(const QString& Template, const V6AidTargets& Targets) {
    const auto add = Targets.Translations(Template);
    if (!add) return false;
    Translations& list = App::TranslationsObj();
    // The translation as stored: an RTF row keeps the preview group that reading it drops.
    EachListRow(list.DataSrc(), [&] {
        add(list.Trigger(), list.DataSrc().Fields(QStringLiteral("Translation")).toString(),
            list.InEntryFields(), list.InPageField(), list.AllowRTF());
    });
    return true;
}

// The aid lists in the order they are written.
struct IndexTemplateAidList {
    bool (*Write)(const QString& Template, const V6AidTargets& Targets);
    const char* Warning;
};

const IndexTemplateAidList kIndexTemplateAidLists[4] = {
    {WriteAcronyms, "Acronym information could not be exported."},
    {WriteAutoComplete, "AutoComplete information could not be exported."},
    {WriteAutoEntry, "AutoEntry information could not be exported."},
    {WriteTranslations, "Translation Table information could not be exported."},
};

// The warnings are shown in this order of the lists.
constexpr int kIndexTemplateWarningOrder[4] = {0, 2, 1, 3};

// Writes one list in one transaction; a failure leaves its table in the template empty.
bool WriteList(const IndexTemplateAidList& List, const QString& Template, const V6AidTargets& Targets) {
    ClearPendingError();
    try {
        platform::db::Transaction transaction;
        if (!List.Write(Template, Targets)) return false;
        if (PendingError().Number != 0) return false;
        transaction.Commit();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

QStringList WriteIndexTemplate(IndexWindowHost& Host, const QString& Path) {
    const QString part = WorkingNameBeside(Path, QStringLiteral("saving"));
    bool failed[4] = {false, false, false, false};
    try {
        // The template's connection stays open until every list is in: a list's own objects
        // close with it, and the last one to close would take its uncommitted rows along.
        const auto database = platform::db::DBEngine::CreateDatabase(part);
        try {
            Application::SaveIndexConfiguration(Host.SectionGroups(), Host.Settings(),
                                                database.get());
            const V6AidTargets targets = AidMigrationTargets();
            for (int list = 0; list < 4; ++list)
                failed[list] = !WriteList(kIndexTemplateAidLists[list], part, targets);
        } catch (...) {
            database->Close();
            throw;
        }
        database->Close();
        ReplaceIndexFile(part, Path);
    } catch (const platform::Error& e) {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
        platform::Raise(e.Number(), kIndexTemplateSource,
                        QStringLiteral("The template '%1' could not be written: %2")
                            .arg(Path, e.Description()));
    }
    QStringList warnings;
    for (int list : kIndexTemplateWarningOrder)
        if (failed[list]) warnings << QString::fromLatin1(kIndexTemplateAidLists[list].Warning);
    return warnings;
}

void ExportIndexOptions(IndexWindowHost& Host, TNP7DB& Database) {
    if (!Database.IsOpen()) return;
    Host.CommitPendingEdits();
    Files index;
    index.SetFilePath(Database.FullPath());
    const QString remembered = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder({});
    const QString path = FilesDialogs::ShowSaveFileDialog(
        QStringLiteral("Save File As"), 30, QStringLiteral("tp7"),
        ProgramPreferences().TemplateFolder, index.Filename(),
        QStringLiteral("Index Template:*.tp7"), 0, {}, 95, 1, QStringLiteral("Files_Dialog_Box"),
        QStringLiteral("Save"));
    FilesDialogs::SetRememberedFolder(remembered);
    if (path.isEmpty()) return;
    // The template would take the place of the open index, or of one another copy works in.
    if (Files::SameFile(path, Database.FullPath())) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("You can not save a file to itself."),
                         platform::vbExclamation, QStringLiteral("Notice"));
        return;
    }
    if (RefuseIndexHeldElsewhere(path, QStringLiteral("replaced"))) return;

    QStringList warnings;
    try {
        warnings = WriteIndexTemplate(Host, path);
    } catch (const platform::Error& e) {
        warnings << e.Description();
    }
    for (const QString& warning : warnings)
        platform::MsgBox(warning, platform::vbOKOnly + platform::vbCritical,
                         QStringLiteral("Warning"));
}

} // namespace TarnIndex
