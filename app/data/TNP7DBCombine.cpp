#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace TarnIndex {

namespace {

const QString kCombineTable = QStringLiteral("CombineTable");
const QString kCreateCombineTable = QStringLiteral(
    "CREATE TABLE [CombineTable] (Record integer, Entry longtext, Page longtext, [Sort Key] "
    "text(255), [Page Key] text(255), Selected bit, Label smallint, Created datetime, Edited "
    "datetime, Creator text(3), Editor text(3), ID counter CONSTRAINT [ID] PRIMARY KEY, [Temp "
    "Key] text(255))");
const QString kCreateCombineIndex =
    QStringLiteral("CREATE INDEX [As Entered] ON [CombineTable] (Record)");
const QString kCombineOrder =
    QStringLiteral("SELECT * FROM [CombineTable] ORDER BY [Temp Key], [Page Key]");
const QString kEmptyMainHeading = QStringLiteral(
    "<Empty main heading: You have one or more records in your index without a main heading.>");

constexpr qint32 kAllRecords = std::numeric_limits<qint32>::max();
// Rows deleted by one statement.
constexpr int kDeleteChunk = 500;

enum CombineErrors : qint32 {
    ceNone = 0,
    ceTableNotDropped = 8,
};

TNP7Recordset& Standing(std::shared_ptr<TNP7Recordset>& slot) {
    if (!slot) platform::Raise(platform::errObjectNotSet, QStringLiteral("TNP7DB"));
    return *slot;
}

platform::db::Database& Engine(const std::shared_ptr<platform::db::Database>& database) {
    if (!database) platform::Raise(platform::errObjectNotSet, QStringLiteral("TNP7DB"));
    return *database;
}

// The levels that make a heading one run of the combine: levels 0 to `maxLevel` as the "Preview"
// view sizes them, an empty main heading read as the placeholder text.
LevelArray RunLevels(const QString& entry, qint16 maxLevel) {
    const LevelArray split = Standing(App::PreviewRS()).SplitEntry(entry, smSubheadingLevels);
    LevelArray levels(qMax<qsizetype>(maxLevel, 0) + 1);
    for (qsizetype i = 0; i < levels.size() && i < split.size(); ++i)
        levels[i] = split.at(i);
    if (levels.first().isEmpty()) levels.first() = kEmptyMainHeading;
    return levels;
}

bool IsCrossReference(const QString& page) {
    return platform::LCase(QStringView(page).left(4)) == QLatin1String("see ");
}

// One row of the combine table as the combine reads it.
struct CombineRow {
    qint32 id = 0;
    LevelArray levels;
    QString page;
};

} // namespace

QString TNP7DB::MakeTempKey(const LevelArray& Levels, qint32 KeySize) {
    QStringList parts;
    parts.reserve(Levels.size());
    for (const QString& level : Levels)
        parts << level.left(qMax(KeySize, 0));
    return parts.join(QStringLiteral("  "));
}

void TNP7DB::CreateCombineTable() {
    if (!m_database) return;
    // A table left over from an earlier fill would add its rows, and so its locators, again.
    try {
        m_database->TableDefs().Delete(kCombineTable);
    } catch (const platform::Error&) {
    }
    try {
        m_database->Execute(kCreateCombineTable);
        m_database->Execute(kCreateCombineIndex);
    } catch (const platform::Error&) {
    }
}

void TNP7DB::PopulateCombineTable(const QVariant& StartBookmark, qint32 Count) {
    auto table = Engine(m_database).OpenRecordset(kCombineTable, platform::db::dbOpenDynaset);
    const qint32 keySize = Standing(App::GridRS()).MaxKeySize();
    TNP7Recordset& preview = Standing(App::PreviewRS());
    preview.MoveFirst();
    const bool fromStart = !StartBookmark.isValid() || StartBookmark.isNull() ||
                           StartBookmark.toString() == QLatin1String("0");
    if (!fromStart) preview.SetBookmark(StartBookmark);
    const QString startText = StartBookmark.toString();
    const bool counted = Count < kAllRecords;

    // One commit for the whole fill instead of one per row.
    platform::db::Transaction transaction;
    QString previousEntry;
    while (!preview.EOF_() && (!counted || Count >= 1)) {
        const QString entry = preview.Entry();
        const qint32 record = preview.Record();
        table->AddNew();
        table->Fields(QStringLiteral("Record")).SetValue(record);
        table->Fields(QStringLiteral("Entry")).SetValue(entry);
        table->Fields(QStringLiteral("Page")).SetValue(preview.Page());
        table->Fields(QStringLiteral("Sort Key")).SetValue(preview.SortKey());
        table->Fields(QStringLiteral("Page Key")).SetValue(preview.PageKey());
        const bool start = !fromStart && QString::number(record) == startText;
        table->Fields(QStringLiteral("Label")).SetValue(start ? qint16(9) : preview.LabelID());
        // The key holds the levels that decide a run, so every row of one heading gets the same
        // key and the combine reads a run's rows in page-key order.
        table->Fields(QStringLiteral("Temp Key"))
            .SetValue(MakeTempKey(RunLevels(entry, m_subheadingLevels), keySize));
        table->Update();
        if (counted && entry != previousEntry) --Count;
        previousEntry = entry;
        preview.MoveNext();
    }
    transaction.Commit();
    table->Close();
}

void TNP7DB::GetCurrentFromTable(platform::db::Recordset& Recordset, LevelArray& Levels,
                                 qint16 MaxLevel) {
    Levels = RunLevels(Recordset.Fields(QStringLiteral("Entry")).Value().toString(), MaxLevel);
}

void TNP7DB::CombinePages() {
    platform::db::Database& database = Engine(m_database);
    auto rs = database.OpenRecordset(kCombineOrder, platform::db::dbOpenDynaset);
    std::vector<CombineRow> rows;
    for (; !rs->EOF_(); rs->MoveNext()) {
        CombineRow row;
        row.id = rs->Fields(QStringLiteral("ID")).Value().toInt();
        row.page = rs->Fields(QStringLiteral("Page")).Value().toString();
        GetCurrentFromTable(*rs, row.levels, m_subheadingLevels);
        rows.push_back(std::move(row));
    }
    rs->Close();

    // The temporary key orders without regard to letter case and holds only the first
    // characters of each level, so rows of different headings can share it and interleave.
    // Grouping by the exact levels, keeping the query's order within each heading, brings the
    // rows of each run together with their locators still in page-key order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CombineRow& a, const CombineRow& b) { return a.levels < b.levels; });

    struct Keeper {
        qint32 id;
        QString page;
    };
    std::vector<Keeper> keepers;
    std::vector<qint32> deleted;
    for (auto run = rows.begin(); run != rows.end();) {
        const auto end = std::find_if(
            run, rows.end(), [&](const CombineRow& row) { return row.levels != run->levels; });
        const CombineRow* keeper = nullptr;
        QString joined;
        bool appended = false;
        for (auto row = run; row != end; ++row) {
            if (IsCrossReference(row->page)) continue;
            if (joined.isEmpty()) {
                keeper = &*row;
                joined = row->page;
            } else {
                joined += u'\t' + row->page;
                deleted.push_back(row->id);
                appended = true;
            }
        }
        if (appended) keepers.push_back({keeper->id, joined});
        run = end;
    }

    platform::db::Transaction transaction;
    for (const Keeper& keeper : keepers)
        database.Execute(QStringLiteral("UPDATE [CombineTable] SET [Page] = '") +
                         SqlQuote(keeper.page) + QStringLiteral("' WHERE [ID] = ") +
                         QString::number(keeper.id));
    for (size_t from = 0; from < deleted.size(); from += kDeleteChunk) {
        QStringList ids;
        for (size_t i = from; i < std::min(deleted.size(), from + kDeleteChunk); ++i)
            ids << QString::number(deleted[i]);
        database.Execute(QStringLiteral("DELETE FROM [CombineTable] WHERE [ID] IN (") +
                         ids.join(u',') + u')');
    }
    transaction.Commit();
}

bool TNP7DB::DeleteCombineTable(qint32& ErrNo) {
    try {
        Engine(m_database).TableDefs().Delete(kCombineTable);
    } catch (const platform::Error&) {
        ErrNo = ceTableNotDropped;
        return false;
    }
    ErrNo = ceNone;
    return true;
}

} // namespace TarnIndex
