#include "app/data/TNP7DB.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/WriteGroup.h"
#include "core/format/CompareKeys.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/text/TarnText.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldDef.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace TarnIndex {

namespace {

const QString kCreateTable =
    QStringLiteral("CREATE TABLE [") + kIndexTable +
    QStringLiteral("] (Record integer, Entry longtext, Page text(255), [Sort Key] text(255), "
                   "[Page Key] text(255), Selected bit, Label smallint, Created datetime, "
                   "Edited datetime, Creator text(3), Editor text(3), ID counter CONSTRAINT [ID] "
                   "PRIMARY KEY, [Find ID] integer)");
const QString kCreateIndex = QStringLiteral("CREATE UNIQUE INDEX [As Entered] ON [") + kIndexTable +
                             QStringLiteral("] (Record)");
// Lets the sorted views read the records in key order instead of sorting them at every open.
const QString kCreateKeyIndex = QStringLiteral("CREATE INDEX [Key Order] ON [") + kIndexTable +
                                QStringLiteral("] ([Sort Key], [Page Key])");
// Lets a look-up of the headings that begin with a text (a cross-reference's target) read a
// range of the index instead of every record.
const QString kCreateEntryIndex =
    QStringLiteral("CREATE INDEX [Entry Order] ON [") + kIndexTable + QStringLiteral("] (Entry)");

enum OpenErrors : qint32 {
    oeNone = 0,
    oeAlreadyOpen = 1,
    oeTableNotMade = 3,
    oeTableNotMadeInCopy = 4,
    oeFileNotReplaced = 6,
    oeGridView = 9,
    oeOtherView = 10,
    oeReadOnly = platform::db::dbErrReadOnly,
    oeNotSound = platform::db::dbErrNotADatabase,
};

// The database objects with an index open. They are closed when the program exits, before its
// static objects are destroyed, so an index left open is closed as CloseDB closes it (its
// journal deleted) and nothing is closed through an object already gone. Never destroyed.
std::vector<TNP7DB*>& OpenObjects() {
    static auto* objects = new std::vector<TNP7DB*>;
    return *objects;
}

void CloseOpenObjectsAtExit() {
    while (!OpenObjects().empty()) {
        TNP7DB* db = OpenObjects().back();
        try {
            db->CloseDB();
        } catch (...) {
        }
        std::erase(OpenObjects(), db);
    }
}

// Registered once an index has opened, after the objects that opening (and so closing) uses
// were made: the program's exit then closes before it destroys them.
void CloseOpenIndexesAtExit() {
    static const bool registered = std::atexit(CloseOpenObjectsAtExit) == 0;
    Q_UNUSED(registered);
}

// Whether the index's configuration text is whole. No text this program stores holds a NUL: a
// configuration that does lies partly on a page that was lost (zeroed), which the structural
// check does not see since the page still ends the text's chain of pages. A file without the
// table (a new index) is sound.
bool ConfigurationSound(platform::db::Database& database) {
    try {
        auto query = database.Link().Prepare(
            QStringLiteral("SELECT 1 FROM [Index_Configuration] WHERE instr([Data], char(0)) > 0"));
        return !query.Step();
    } catch (const platform::Error&) {
        return true;
    }
}

// An index made before the key-order and entry indexes existed gets them when it is opened.
void EnsureKeyIndex(const std::shared_ptr<platform::db::Database>& database) {
    for (const QString& statement : {kCreateKeyIndex, kCreateEntryIndex}) {
        try {
            database->Execute(statement);
        } catch (const platform::Error&) {
            // Already there, or the file cannot be written: the views and look-ups scan instead.
        }
    }
}

const QString kDropKeyIndex =
    QStringLiteral("DROP INDEX [Key Order] ON [") + kIndexTable + QStringLiteral("]");

bool MakeRecordTable(const std::shared_ptr<platform::db::Database>& database) {
    try {
        if (!database) return false;
        database->Execute(kCreateTable);
        database->Execute(kCreateIndex);
        database->Execute(kCreateKeyIndex);
        database->Execute(kCreateEntryIndex);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

TNP7DB::TNP7DB(QObject* parent) : QObject(parent) {
    // The key columns are ordered in SQL by the same comparison the code's own keys use, so the
    // sorted views and the entry searches agree.
    static const bool registered = [] {
        platform::db::DBEngine::RegisterCollation(platform::db::KeyCollationName.toString(),
                                                  Galley::CompareKeys);
        return true;
    }();
    Q_UNUSED(registered);
}

TNP7DB::~TNP7DB() {
    try {
        CloseDB();
    } catch (...) {
    }
    std::erase(OpenObjects(), this);
}

// ---- The index file and its record table

bool TNP7DB::CreateIndexDatabase(const QString& Path, qint32& ErrNo) {
    const QFileInfo target(Path);
    if (Path.isEmpty() || !target.dir().exists() ||
        (target.exists() && (!target.isFile() || !target.isWritable()))) {
        ErrNo = oeFileNotReplaced;
        return false;
    }
    // An index that another opener works in stays: its journal lock is held while it is
    // replaced.
    const Undo::IndexLock lock = Undo::LockIndex(Path);
    if (lock.inUse || lock.denied) {
        ErrNo = oeFileNotReplaced;
        return false;
    }
    // The new database is made beside the old file and takes its place only when it exists, so
    // a failure never costs the old index.
    const QString building = target.dir().filePath(
        QStringLiteral(".%1.%2.new")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    try {
        auto database = platform::db::DBEngine::CreateDatabase(building);
        database->Close();
    } catch (const platform::Error& e) {
        QFile::remove(building);
        ErrNo = e.Number();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(building.toStdString(), Path.toStdString(), error);
    if (error) {
        QFile::remove(building);
        ErrNo = oeFileNotReplaced;
        return false;
    }
    ErrNo = oeNone;
    return true;
}

bool TNP7DB::CreateV7Table(qint32& ErrNo) {
    ErrNo = oeNone;
    if (MakeRecordTable(m_database)) return true;
    ErrNo = oeTableNotMade;
    return false;
}

bool TNP7DB::CreateV7TableWithDB(const std::shared_ptr<platform::db::Database>& Database,
                                 qint32& ErrNo) {
    ErrNo = oeNone;
    if (MakeRecordTable(Database)) return true;
    ErrNo = oeTableNotMadeInCopy;
    return false;
}

void TNP7DB::AddFindIDField() {
    if (m_readOnly) return;
    try {
        for (const auto& table : m_database->TableDefs()) {
            if (table.Name() != kIndexTable) continue;
            for (const auto& field : table.Fields())
                if (field.Name == QLatin1String("Find ID")) return;
            platform::db::TableDef definition = table;
            definition.AppendField(
                definition.CreateField(QStringLiteral("Find ID"), platform::db::dbLong));
            return;
        }
    } catch (const platform::Error&) {
        // The file stays as it was and the open goes on.
    }
}

// ---- Opening and closing

bool TNP7DB::OpenDB(const QString& Path, std::shared_ptr<TarnTextbox::TarnText> TextObject,
                    qint32& ErrNo, bool Secondary) {
    // An open index stays exactly as it is.
    if (m_isOpen) {
        ErrNo = oeAlreadyOpen;
        return false;
    }
    m_secondary = Secondary;
    m_readOnly = false;
    m_text = std::move(TextObject);
    if (Path.isEmpty()) return false;
    m_fullPath = Path;
    m_name = QFileInfo(Path).fileName();
    try {
        // A secondary index is a source only: opened for reading, so nothing reaches its file.
        m_database = Secondary ? platform::db::DBEngine::OpenDatabaseReadOnly(Path)
                               : platform::db::DBEngine::OpenDatabase(Path);
        // A damaged file is not shown and not written to: the caller offers to repair it.
        if (!m_database->Sound() || !ConfigurationSound(*m_database))
            platform::db::RaiseDb(platform::db::dbErrNotADatabase, QStringLiteral("DBEngine"),
                                  Path);
        m_readOnly = m_database->ReadOnly();
    } catch (const platform::Error& e) {
        if (m_database) m_database->Close();
        m_database.reset();
        if (e.Number() == oeNotSound) ErrNo = oeNotSound;
    }
    if (!m_database) return false;

    m_isOpen = true;
    OpenObjects().push_back(this);
    ErrNo = oeNone;
    // A source without a record table is no index; it is not given one.
    if (m_secondary && IndexTableMissing()) {
        ErrNo = oeNotSound;
        CloseDB();
        return false;
    }
    if (IndexTableMissing() && !CreateV7Table(ErrNo)) {
        CloseDB();
        return false;
    }
    // The key-order index is this program's own upkeep of an index it works in.
    if (!m_secondary && !m_readOnly) EnsureKeyIndex(m_database);
    if (!m_secondary) {
        const struct {
            const char* name;
            qint32 type;
            qint32 error;
        } views[] = {{"Grid", rtQueryView, oeGridView},
                     {"Preview", rtSortedView, oeOtherView},
                     {"Undo", rtTable, oeOtherView}};
        for (const auto& view : views) {
            const auto opened = view.type == rtQueryView
                                    ? OpenGridView()
                                    : OpenTNP7Recordset(QLatin1String(view.name), view.type);
            if (!opened) {
                ErrNo = view.error;
                CloseDB();
                return false;
            }
            if (auto* slot = App::CursorSlot(opened->Name())) *slot = opened;
            ErrNo = oeNone;
        }
        // An index that cannot be written has nothing to undo.
        bool journal = m_readOnly;
        if (m_readOnly) {
            App::UndoObject().CloseUndoDatabase();
        } else {
            try {
                journal = App::UndoObject().CreateUndoDatabase(m_fullPath);
            } catch (const platform::Error&) {
            }
        }
        if (!journal) {
            CloseDB();
            return false;
        }
    }
    if (m_readOnly && !m_secondary) ErrNo = oeReadOnly;
    CloseOpenIndexesAtExit();
    return true;
}

std::shared_ptr<TNP7Recordset> TNP7DB::OpenGridView() {
    AddFindIDField();
    auto grid = OpenTNP7Recordset(QStringLiteral("Grid"), rtQueryView);
    if (grid && !m_secondary) App::GridRS() = grid;
    return grid;
}

bool TNP7DB::IndexTableMissing() {
    const auto grid = OpenGridView();
    if (!grid) return true;
    // A main index keeps this view as its standing "Grid" view rather than opening it twice.
    if (m_secondary) CloseRecordset(grid);
    return false;
}

void TNP7DB::CloseDB() {
    if (!m_isOpen) return;
    emit IndexClosing();
    // The row written last reaches the disk before the file closes.
    EndWriteGroup();
    while (m_views.Count() > 0)
        CloseRecordset(m_views.Item(1));
    if (!m_secondary && !m_readOnly) {
        for (const char* table : {"DROP TABLE [SavedSearches]", "DROP TABLE [Macros]"}) {
            try {
                m_database->Execute(QLatin1String(table));
            } catch (const platform::Error&) {
            }
        }
    }
    if (m_database) {
        auto database = std::move(m_database);
        m_isOpen = false;
        m_fullPath.clear();
        m_name.clear();
        if (!m_secondary) App::UndoObject().CloseUndoDatabase();
        database->Close();
    }
    std::erase(OpenObjects(), this);
}

// ---- Views

std::shared_ptr<TNP7Recordset> TNP7DB::OpenTNP7Recordset(const QString& Name,
                                                         qint32 RecordsetType) {
    try {
        if (auto view = m_views.Item(Name)) return view;
        auto view = m_views.Add(this, Name, RecordsetType);
        if (view) view->SetTextControl(m_text);
        return view;
    } catch (const platform::Error&) {
        return {};
    }
}

void TNP7DB::CloseRecordset(const std::shared_ptr<TNP7Recordset>& Recordset) {
    if (!Recordset) return;
    const QString name = Recordset->Name();
    try {
        Recordset->CloseRS();
    } catch (const platform::Error&) {
        m_views.Remove(name);
        Recordset->Detach();
        throw;
    }
    if (!m_secondary)
        if (auto* slot = App::CursorSlot(name); slot && slot->get() == Recordset.get())
            slot->reset();
    m_views.Remove(name);
    Recordset->Detach();
}

// ---- Properties

void TNP7DB::SetUserInitials(const QString& value) {
    m_userInitials = value;
    for (const auto& view : m_views)
        view->SetUserInitials(value);
}

void TNP7DB::SetSubheadingLevels(qint16 value) {
    m_subheadingLevels = value;
    for (const auto& view : m_views)
        view->SetSubheadingLevels(value);
}

void TNP7DB::SetSortingObj(std::shared_ptr<Galley::Sorting> SortingObj,
                           std::shared_ptr<Galley::cLocators> LocatorsObj) {
    m_sorting = std::move(SortingObj);
    m_locators = std::move(LocatorsObj);
}

qint32 TNP7DB::HighestID() {
    m_maxRecNo = 0;
    auto query = m_database->Link().Prepare(QStringLiteral("SELECT max([ID]) FROM [") +
                                            kIndexTable + QStringLiteral("]"));
    return query.Step() && !query.IsNull(0) ? qint32(query.Int64(0)) : 0;
}

void TNP7DB::ClearFilter() {
    m_filter.SetFilterOnCreator(false);
    m_filter.SetFilterOnEditor(false);
    m_filter.SetFilterOnDateCreated(false);
    m_filter.SetFilterOnDateEdited(false);
    m_filter.SetFilterOnLabeled(false);
}

bool TNP7DB::DropKeyOrder() {
    if (!m_isOpen || m_secondary || m_readOnly || !m_database) return false;
    try {
        m_database->Execute(kDropKeyIndex);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

void TNP7DB::RebuildKeyOrder() {
    if (m_isOpen && !m_secondary && !m_readOnly && m_database) EnsureKeyIndex(m_database);
}

} // namespace TarnIndex
