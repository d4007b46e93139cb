#include "app/data/TNP7DB.h"

#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/AppGlobals.h"
#include "core/format/CompareKeys.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/text/TarnText.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/FieldDef.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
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

enum OpenErrors : qint32 {
    oeNone = 0,
    oeAlreadyOpen = 1,
    oeTableNotMade = 3,
    oeTableNotMadeInCopy = 4,
    oeFileNotReplaced = 6,
    oeGridView = 9,
    oeOtherView = 10,
};

// An index made before the key-order index existed gets it when it is opened.
void EnsureKeyIndex(const std::shared_ptr<platform::db::Database>& database) {
    try {
        database->Execute(kCreateKeyIndex);
    } catch (const platform::Error&) {
        // Already there, or the file cannot be written: the views sort without it.
    }
}

bool MakeRecordTable(const std::shared_ptr<platform::db::Database>& database) {
    try {
        if (!database) return false;
        database->Execute(kCreateTable);
        database->Execute(kCreateIndex);
        database->Execute(kCreateKeyIndex);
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
    } catch (const platform::Error&) {
    }
}

// ---- The index file and its record table

bool TNP7DB::CreateIndexDatabase(const QString& Path, qint32& ErrNo) {
    const QFileInfo target(Path);
    if (Path.isEmpty() || !target.dir().exists() ||
        (target.exists() && (!target.isFile() || !target.isWritable()))) {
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
    m_text = std::move(TextObject);
    if (Path.isEmpty()) return false;
    m_fullPath = Path;
    m_name = QFileInfo(Path).fileName();
    try {
        m_database = platform::db::DBEngine::OpenDatabase(Path);
    } catch (const platform::Error&) {
        m_database.reset();
    }
    if (!m_database) return false;

    m_isOpen = true;
    ErrNo = oeNone;
    if (IndexTableMissing() && !CreateV7Table(ErrNo)) {
        CloseDB();
        return false;
    }
    EnsureKeyIndex(m_database);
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
        if (!App::UndoObject().CreateUndoDatabase(m_fullPath)) {
            CloseDB();
            return false;
        }
    }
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
    while (m_views.Count() > 0)
        CloseRecordset(m_views.Item(1));
    if (!m_secondary) {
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
    auto query = m_database->Link().Prepare(
        QStringLiteral("SELECT max([ID]) FROM [") + kIndexTable + QStringLiteral("]"));
    return query.Step() && !query.IsNull(0) ? qint32(query.Int64(0)) : 0;
}

void TNP7DB::ClearFilter() {
    m_filter.SetFilterOnCreator(false);
    m_filter.SetFilterOnEditor(false);
    m_filter.SetFilterOnDateCreated(false);
    m_filter.SetFilterOnDateEdited(false);
    m_filter.SetFilterOnLabeled(false);
}

} // namespace TarnIndex
