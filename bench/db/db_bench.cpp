// The database engine on a generated 100,000-row table shaped like the record table (with its
// key-order index), each operation beside the raw SQLite statements that do the same work on the
// same file: the raw side reads values into the same Qt types the engine gives (text as QString,
// numbers and flags in their field's type, dates as date-times), so each pair is one ratio. The
// index layer's own work on a generated index of 100,000 records (opening it with its views and
// undo journal, undoing a replacement) is paired the same way.
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/data/OpenWithViews.h"
#include "core/format/CompareKeys.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

using namespace platform::db;

namespace {

constexpr int kRows = 100000;
const QString kSorted = QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key],[Page Key]");
const char* kRawSorted = "SELECT * FROM Index_70 ORDER BY \"Sort Key\", \"Page Key\"";

const char* kWords[] = {"apple",    "birds",   "canals",   "Dürer",  "economy", "ferns", "gardens",
                        "harbours", "islands", "journeys", "kings",  "lakes",   "maps",  "nests",
                        "oaks",     "parish",  "quarries", "rivers", "ships",   "towers"};

// A raw connection set up as the engine sets up its own: the text and key collations, the
// rollback journal with every commit synced, the page cache and the memory map, the schema read.
sqlite3* OpenRaw(const QString& path, int (*keyCompare)(QStringView, QStringView),
                 int flags = SQLITE_OPEN_READWRITE) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    sqlite3_busy_timeout(raw, 5000);
    for (auto [name, compare] : {std::pair{TextCollationName, &CompareTextNoCase},
                                 std::pair{KeyCollationName, keyCompare}})
        sqlite3_create_collation_v2(
            raw, name.toString().toUtf8().constData(), SQLITE_UTF16_ALIGNED,
            reinterpret_cast<void*>(compare),
            [](void* f, int n1, const void* p1, int n2, const void* p2) {
                return reinterpret_cast<int (*)(QStringView, QStringView)>(f)(
                    QStringView(static_cast<const char16_t*>(p1), n1 / 2),
                    QStringView(static_cast<const char16_t*>(p2), n2 / 2));
            },
            nullptr);
    sqlite3_exec(raw,
                 "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; "
                 "PRAGMA cache_size = -32768; PRAGMA mmap_size = 268435456; "
                 "SELECT count(*) FROM sqlite_master; PRAGMA main.data_version",
                 nullptr, nullptr, nullptr);
    return raw;
}

void Exec(sqlite3* raw, const QString& sql) {
    sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

sqlite3_stmt* Prepare(sqlite3* raw, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare16_v2(raw, sql.utf16(), int(sql.size() * 2), &s, nullptr);
    return s;
}

void BindText(sqlite3_stmt* s, int n, const QString& text) {
    sqlite3_bind_text16(s, n, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

QString ColumnText(sqlite3_stmt* s, int c) {
    return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(s, c)),
                   sqlite3_column_bytes16(s, c) / 2);
}

struct Data {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> db;
    sqlite3* raw = nullptr;
    std::vector<qint64> sortedRowids;

    Data() {
        path = dir.filePath(QStringLiteral("bench.tr7"));
        db = DBEngine::CreateDatabase(path);
        db->Execute(QStringLiteral(
            "CREATE TABLE [Index_70] (Record integer, Entry longtext, Page text(255), [Sort Key] "
            "text(255), [Page Key] text(255), Selected bit, Label smallint, Created datetime, "
            "Edited datetime, Creator text(3), Editor text(3), ID counter CONSTRAINT [ID] "
            "PRIMARY KEY, [Find ID] integer)"));
        db->Execute(QStringLiteral("CREATE UNIQUE INDEX [As Entered] ON [Index_70] (Record)"));
        db->Execute(
            QStringLiteral("CREATE INDEX [Key Order] ON [Index_70] ([Sort Key], [Page Key])"));
        QRandomGenerator random(7);
        const QDateTime now(QDate(2024, 5, 1), QTime(9, 0));
        Transaction transaction;
        auto rs = db->OpenRecordset(QStringLiteral("Index_70"), dbOpenDynaset);
        for (int i = 1; i <= kRows; ++i) {
            const QString main = QString::fromUtf8(kWords[random.bounded(20)]) + u' ' +
                                 QString::fromUtf8(kWords[random.bounded(20)]);
            const QString sub = QStringLiteral("of %1 %2")
                                    .arg(QString::fromUtf8(kWords[random.bounded(20)]))
                                    .arg(random.bounded(500));
            const int page = int(random.bounded(900)) + 1;
            rs->AddNew();
            rs->Fields(0).SetValue(i);
            rs->Fields(1).SetValue(main + u'\t' + sub + u'\t');
            rs->Fields(2).SetValue(QStringLiteral("%1-%2").arg(page).arg(page + 3));
            rs->Fields(3).SetValue(QStringLiteral("05") + main.toLower() + QStringLiteral("  ") +
                                   sub.toLower());
            rs->Fields(4).SetValue(QStringLiteral("%1").arg(page, 5, 10, QLatin1Char('0')));
            rs->Fields(5).SetValue(false);
            rs->Fields(6).SetValue(int(random.bounded(10)));
            rs->Fields(7).SetValue(now);
            rs->Fields(8).SetValue(now);
            rs->Fields(9).SetValue(QStringLiteral("AB"));
            rs->Fields(10).SetValue(QStringLiteral("AB"));
            rs->Update();
        }
        transaction.Commit();
        rs->Close();

        raw = OpenRaw(path, &PlaceholderKeyCompare);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "SELECT rowid FROM Index_70 ORDER BY \"Sort Key\", \"Page Key\"",
                           -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            sortedRowids.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        // The file system is still writing the generated file back: the first durable commits
        // measured would pay for it, whichever side runs first.
        ::sync();
    }
    ~Data() {
        sqlite3_close(raw);
        db->Close();
    }
};

Data& Shared() {
    static Data data;
    return data;
}

// Column `c` of the raw row as the engine presents field `c` of the record table.
QVariant RawValue(sqlite3_stmt* s, int c) {
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_TEXT: {
        const int bytes = sqlite3_column_bytes16(s, c);
        QString text(bytes / 2, Qt::Uninitialized);
        std::memcpy(text.data(), sqlite3_column_text16(s, c), size_t(bytes));
        return text;
    }
    default:
        switch (c) {
        case 5:
            return QVariant(sqlite3_column_int64(s, c) != 0);
        case 6:
            return QVariant::fromValue(qint16(sqlite3_column_int64(s, c)));
        case 7:
        case 8:
            return QVariant(platform::FromDateSerial(sqlite3_column_double(s, c)));
        default:
            return QVariant::fromValue(qint32(sqlite3_column_int64(s, c)));
        }
    }
}

void ReadRawRow(sqlite3_stmt* s) {
    for (int c = 0, n = sqlite3_column_count(s); c < n; ++c)
        benchmark::DoNotOptimize(RawValue(s, c));
}

void ReadLayerRow(Recordset& rs) {
    for (int c = 0, n = rs.FieldCount(); c < n; ++c)
        benchmark::DoNotOptimize(rs.FieldValue(c));
}

// The three fields a pane shows of a record: its number, heading path and locators.
constexpr int kShown[] = {0, 1, 2};

void BM_OpenSortedDynaset(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(d.db->OpenRecordset(kSorted, dbOpenDynaset));
}

void BM_OpenSortedDynaset_Raw(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(d.raw, kRawSorted, -1, &s, nullptr);
        benchmark::DoNotOptimize(sqlite3_step(s)); // the sort happens before the first row
        sqlite3_finalize(s);
    }
}

void BM_OpenAndWalkAllRows(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
        for (; !rs->EOF_(); rs->MoveNext())
            ReadLayerRow(*rs);
    }
}

void BM_OpenAndWalkAllRows_Raw(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(d.raw, kRawSorted, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            ReadRawRow(s);
        sqlite3_finalize(s);
    }
}

void BM_OpenAndWalkThreeFields(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
        for (; !rs->EOF_(); rs->MoveNext())
            for (int c : kShown)
                benchmark::DoNotOptimize(rs->FieldValue(c));
    }
}

void BM_OpenAndWalkThreeFields_Raw(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(d.raw, kRawSorted, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c : kShown)
                benchmark::DoNotOptimize(RawValue(s, c));
        sqlite3_finalize(s);
    }
}

void BM_AbsolutePositionRead40(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    QRandomGenerator random(1);
    for (auto _ : state) {
        rs->SetAbsolutePosition(random.bounded(kRows - 40));
        for (int i = 0; i < 40; ++i, rs->MoveNext())
            ReadLayerRow(*rs);
    }
}

void BM_AbsolutePositionRead40_Raw(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(d.raw, "SELECT * FROM Index_70 WHERE rowid = ?", -1, &s, nullptr);
    QRandomGenerator random(1);
    for (auto _ : state) {
        const int start = random.bounded(kRows - 40);
        for (int i = 0; i < 40; ++i) {
            sqlite3_bind_int64(s, 1, d.sortedRowids[size_t(start + i)]);
            if (sqlite3_step(s) == SQLITE_ROW) ReadRawRow(s);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
}

void BM_FindFirstByRecordNumber(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    QRandomGenerator random(2);
    for (auto _ : state) {
        rs->FindFirst(QStringLiteral("[Record] = %1").arg(random.bounded(kRows) + 1));
        benchmark::DoNotOptimize(rs->NoMatch());
    }
}

void BM_FindFirstByRecordNumber_Raw(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(d.raw, "SELECT rowid FROM Index_70 WHERE Record = ?", -1, &s, nullptr);
    QRandomGenerator random(2);
    for (auto _ : state) {
        sqlite3_bind_int64(s, 1, random.bounded(kRows) + 1);
        benchmark::DoNotOptimize(sqlite3_step(s));
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

void BM_FindFirstByLeadingKey(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    QRandomGenerator random(3);
    for (auto _ : state) {
        rs->FindFirst(QStringLiteral("[Sort Key] >= '05%1'")
                          .arg(QString::fromUtf8(kWords[random.bounded(20)])));
        benchmark::DoNotOptimize(rs->NoMatch());
    }
}

// The closest entry to a heading as typed (the seek of the typing aids): its sort key built, then
// the first record at or after it found in the sorted view. The raw side builds the same key and
// asks SQLite for the first row of the key order at or after it.
struct TypedHeadings {
    std::shared_ptr<Galley::Sorting> sorting = std::make_shared<Galley::Sorting>();
    Galley::cLocators locators;
    QRandomGenerator random{4};

    TypedHeadings() { locators.SetSorting(sorting); }
    QString NextKey() {
        const QString word = QString::fromUtf8(kWords[random.bounded(20)]);
        return sorting->MakeSortKey(word.left(1 + int(random.bounded(word.size()))), QString(),
                                    locators);
    }
};

void BM_ClosestEntryToTypedHeading(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    TypedHeadings typed;
    for (auto _ : state) {
        QString key = typed.NextKey();
        rs->FindFirst(QStringLiteral("[Sort Key] >= '") + key.replace(u'\'', QStringLiteral("''")) +
                      u'\'');
        benchmark::DoNotOptimize(rs->NoMatch());
    }
}

void BM_ClosestEntryToTypedHeading_Raw(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(d.raw,
                       "SELECT rowid FROM Index_70 WHERE \"Sort Key\" >= ? ORDER BY \"Sort Key\", "
                       "\"Page Key\" LIMIT 1",
                       -1, &s, nullptr);
    TypedHeadings typed;
    for (auto _ : state) {
        const QString key = typed.NextKey();
        sqlite3_bind_text16(s, 1, key.utf16(), int(key.size() * 2), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(s));
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

void BM_AddOneRow(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    static int record = 1000000;
    for (auto _ : state) {
        rs->AddNew();
        rs->Fields(0).SetValue(++record);
        rs->Fields(1).SetValue(QStringLiteral("added\t"));
        rs->Fields(3).SetValue(QStringLiteral("05added"));
        rs->Update();
    }
}

void BM_AddOneRow_Raw(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(d.raw, "INSERT INTO Index_70 (Record, Entry, \"Sort Key\") VALUES (?, ?, ?)",
                       -1, &s, nullptr);
    static int record = 2000000;
    const QString entry = QStringLiteral("added\t"), key = QStringLiteral("05added");
    for (auto _ : state) {
        sqlite3_bind_int64(s, 1, ++record);
        sqlite3_bind_text16(s, 2, entry.utf16(), int(entry.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_text16(s, 3, key.utf16(), int(key.size() * 2), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

// The same insert with synchronous=NORMAL, to show what FULL costs.
void BM_AddOneRow_RawSyncNormal(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_exec(d.raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    BM_AddOneRow_Raw(state);
    sqlite3_exec(d.raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

// An add through a table-type set in record-number order, then a move to the new row: the set is
// live, so the row must be in its place.
void BM_AddOneRowThroughTable(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(QStringLiteral("Index_70"), dbOpenTable);
    rs->SetIndex(QStringLiteral("As Entered"));
    static int record = 4000000;
    for (auto _ : state) {
        rs->AddNew();
        rs->Fields(0).SetValue(++record);
        rs->Fields(1).SetValue(QStringLiteral("added\t"));
        rs->Update();
        rs->MoveLast();
        benchmark::DoNotOptimize(rs->Fields(0).Value());
    }
}

// The CPU part of an add: inside a workspace transaction, so no commit and no file sync.
void BM_AddOneRowInTransaction(benchmark::State& state) {
    Shared(); // made before the transaction, whose rollback would take the table with it
    Transaction transaction;
    BM_AddOneRow(state);
    transaction.Rollback();
}

void BM_AddOneRowInTransaction_Raw(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_exec(d.raw, "BEGIN", nullptr, nullptr, nullptr);
    BM_AddOneRow_Raw(state);
    sqlite3_exec(d.raw, "ROLLBACK", nullptr, nullptr, nullptr);
}

void BM_RequeryAfterOneEdit(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    int page = 0;
    for (auto _ : state) {
        rs->SetAbsolutePosition(500);
        rs->Edit();
        rs->Fields(2).SetValue(QString::number(++page));
        rs->Update();
        rs->Requery();
    }
}

// The requery after a row's sort key changed so that it moves far in the set's order: the row
// is placed again by halving over the keys.
void BM_RequeryAfterOneReKey(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    rs->SetAbsolutePosition(500);
    const QByteArray row = rs->Bookmark();
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Transaction transaction;
        rs->SetBookmark(row);
        rs->Edit();
        rs->Fields(3).SetValue(
            QStringLiteral("%1 moved %2").arg(turn % 2 ? "05a" : "05z").arg(turn));
        ++turn;
        rs->Update();
        state.ResumeTiming();
        rs->Requery();
        state.PauseTiming();
        transaction.Commit();
        state.ResumeTiming();
    }
}

void BM_RequeryAfterOneEdit_Raw(benchmark::State& state) {
    Data& d = Shared();
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(d.raw, "UPDATE Index_70 SET Page = ? WHERE rowid = ?", -1, &update, nullptr);
    int page = 0;
    for (auto _ : state) {
        sqlite3_bind_int(update, 1, ++page);
        sqlite3_bind_int64(update, 2, d.sortedRowids[500]);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(d.raw, "SELECT rowid FROM Index_70 ORDER BY \"Sort Key\", \"Page Key\"",
                           -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_finalize(update);
}

// Edits and deletes inside a workspace transaction (no commit, no file sync), on rows spread
// over the sorted set, rolled back at the end.
void BM_EditOneRowInTransaction(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    DBEngine::BeginTrans();
    qint64 position = 0;
    int page = 0;
    for (auto _ : state) {
        rs->SetAbsolutePosition(position = (position + 7919) % kRows);
        rs->Edit();
        rs->Fields(2).SetValue(QString::number(++page));
        rs->Update();
    }
    DBEngine::Rollback();
}

void BM_DeleteOneRowInTransaction(benchmark::State& state) {
    Data& d = Shared();
    auto rs = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    DBEngine::BeginTrans();
    qint64 position = 0;
    for (auto _ : state) {
        rs->SetAbsolutePosition(position = (position + 7919) % (rs->RecordCount() - 1));
        rs->Delete();
    }
    DBEngine::Rollback();
}

// One statement on a row by its id (?2) each time, inside a transaction; an edit also takes the
// new locators (?1). The step is prime to the row count, so each row is another one. With
// `readFirst` the row is first read whole and every field's text copied out, the work the
// cursor's Edit does (its edit buffer holds the record's values and finds a deleted record).
void RawWriteByRowid(benchmark::State& state, const char* sql, bool edit, bool readFirst = false) {
    Data& d = Shared();
    sqlite3_exec(d.raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(d.raw, "SELECT * FROM Index_70 WHERE rowid = ?1", -1, &read, nullptr);
    sqlite3_prepare_v2(d.raw, sql, -1, &write, nullptr);
    qint64 position = 0;
    int page = 0;
    QString buffer;
    for (auto _ : state) {
        position = (position + 7919) % kRows;
        const qint64 rowid = d.sortedRowids[size_t(position)];
        if (readFirst) {
            sqlite3_bind_int64(read, 1, rowid);
            if (sqlite3_step(read) == SQLITE_ROW) {
                buffer.clear();
                for (int i = 0; i < sqlite3_column_count(read); ++i)
                    if (const void* text = sqlite3_column_text16(read, i))
                        buffer.append(QStringView(static_cast<const char16_t*>(text),
                                                  sqlite3_column_bytes16(read, i) / 2));
                benchmark::DoNotOptimize(buffer.data());
            }
            sqlite3_reset(read);
        }
        if (edit) {
            const QString text = QString::number(++page);
            sqlite3_bind_text16(write, 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int64(write, 2, rowid);
        sqlite3_step(write);
        sqlite3_reset(write);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_exec(d.raw, "ROLLBACK", nullptr, nullptr, nullptr);
}

void BM_EditOneRowInTransaction_Raw(benchmark::State& state) {
    RawWriteByRowid(state, "UPDATE Index_70 SET Page = ?1 WHERE rowid = ?2", true);
}

// The same edit with the cursor's reading of the record first.
void BM_EditOneRowInTransaction_RawReadFirst(benchmark::State& state) {
    RawWriteByRowid(state, "UPDATE Index_70 SET Page = ?1 WHERE rowid = ?2", true, true);
}

void BM_DeleteOneRowInTransaction_Raw(benchmark::State& state) {
    RawWriteByRowid(state, "DELETE FROM Index_70 WHERE rowid = ?2", false);
}

// A record edited through the sorted view, then the record before it deleted through the live
// table view in record-number order, as the undo journal's view deletes: the table view must
// follow the write it did not make. Durable (each write committed) with argument 0, inside a
// transaction with 1.
void BM_DeleteAfterWriteThroughAnotherView(benchmark::State& state) {
    Data& d = Shared();
    const bool inTransaction = state.range(0) != 0;
    auto sorted = d.db->OpenRecordset(kSorted, dbOpenDynaset);
    auto table = d.db->OpenRecordset(QStringLiteral("Index_70"), dbOpenTable);
    table->SetIndex(QStringLiteral("As Entered"));
    if (inTransaction) DBEngine::BeginTrans();
    static int record = 5000000;
    int page = 0;
    for (auto _ : state) {
        table->AddNew();
        table->Fields(0).SetValue(++record);
        table->Update();
        sorted->SetAbsolutePosition(page % 1000);
        sorted->Edit();
        sorted->Fields(2).SetValue(QString::number(++page));
        sorted->Update();
        table->Seek(QStringLiteral("="), {record});
        table->Delete();
    }
    if (inTransaction) DBEngine::Rollback();
}

void BM_DeleteAfterWriteThroughAnotherView_Raw(benchmark::State& state) {
    Data& d = Shared();
    const bool inTransaction = state.range(0) != 0;
    if (inTransaction) sqlite3_exec(d.raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* seek = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_prepare_v2(d.raw, "INSERT INTO Index_70 (Record) VALUES (?)", -1, &insert, nullptr);
    sqlite3_prepare_v2(d.raw, "UPDATE Index_70 SET Page = ? WHERE rowid = ?", -1, &update, nullptr);
    sqlite3_prepare_v2(d.raw, "SELECT rowid FROM Index_70 WHERE Record = ?", -1, &seek, nullptr);
    sqlite3_prepare_v2(d.raw, "DELETE FROM Index_70 WHERE rowid = ?", -1, &erase, nullptr);
    static int record = 6000000;
    int page = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(insert, 1, ++record);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        const QString text = QString::number(++page);
        sqlite3_bind_text16(update, 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 2, d.sortedRowids[size_t((page - 1) % 1000)]);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_bind_int64(seek, 1, record);
        sqlite3_step(seek);
        const qint64 rowid = sqlite3_column_int64(seek, 0);
        sqlite3_reset(seek);
        sqlite3_bind_int64(erase, 1, rowid);
        sqlite3_step(erase);
        sqlite3_reset(erase);
    }
    for (sqlite3_stmt* s : {insert, update, seek, erase})
        sqlite3_finalize(s);
    if (inTransaction) sqlite3_exec(d.raw, "ROLLBACK", nullptr, nullptr, nullptr);
}

// ---- The index layer: a generated index of 100,000 records

using TarnIndex::TNP7DB;
using TarnIndex::Undo;

constexpr int kIndexRecords = 100000;
constexpr int kReplacedEvery = 10; // every tenth record: 10,000 records replaced

QString IndexTable() {
    return QStringLiteral("\"") + TarnIndex::kIndexTable + u'"';
}

// A copy of the generated index, so that what a benchmark writes stays its own.
struct IndexCopy {
    bench::GeneratedIndex& generated = bench::Generated(kIndexRecords);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Copy.tr7"));
    IndexCopy() { QFile::copy(generated.path, path); }
};

// The generated index, or a copy, open in the program as the main index.
struct ProgramIndex {
    std::shared_ptr<TNP7DB> db = std::make_shared<TNP7DB>();
    ProgramIndex(const bench::GeneratedIndex& generated, const QString& path) {
        db->SetSortingObj(generated.objects.sorting, generated.objects.locators);
        db->SetUserInitials(QStringLiteral("BEN"));
        qint32 error = 0;
        if (db->OpenDB(path, nullptr, error)) TarnIndex::App::DB() = db;
    }
    explicit ProgramIndex(const IndexCopy& copy) : ProgramIndex(copy.generated, copy.path) {}
    ~ProgramIndex() {
        db->CloseDB();
        TarnIndex::App::DB().reset();
    }
    // "Replace All" recorded as one undo step: ", 999" added to the locators of every tenth
    // record through the "Undo" view, each record's snapshot taken first. False when a record
    // was not found.
    bool RecordReplacement() {
        if (!db->IsOpen()) return false;
        auto& view = *db->UndoRS();
        Undo& undo = TarnIndex::App::UndoObject();
        TarnIndex::UndoScope step(undo, TarnIndex::uaRecordsEdited, QStringLiteral("Replace All"));
        for (qint32 record = 1; record <= kIndexRecords; record += kReplacedEvery) {
            if (!view.SeekRecord(record)) return false;
            undo.AddUndoRecord(record, TarnIndex::hlPageLevel, false);
            view.SetPage(view.Page() + QStringLiteral(", 999"));
        }
        step.End();
        return true;
    }
};

// Opening the index as the program opens it: the file, its "Grid" view in record-number order,
// its sorted "Preview" view, its "Undo" table view and a new undo journal attached to it.
void BM_OpenIndexWithViews(benchmark::State& state) {
    bench::TimeOpenWithViews(state);
}

// The same on a raw connection: the journal's lock taken, the file opened and configured and
// checked as sound (a damaged index is not shown), its schema read and its key-order and entry
// indexes made sure of, the row ids of both orders read
// whole, then the journal built beside the index under a hidden name in one commit, renamed
// into place, attached as a scratch file and emptied.
void BM_OpenIndexWithViews_Raw(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    const QString journal = Undo::JournalPathFor(path);
    const QString building = journal + QStringLiteral(".new");
    const QString table = IndexTable();
    const QString orders[] = {QStringLiteral("SELECT rowid FROM %1 ORDER BY \"Record\", rowid"),
                              QStringLiteral("SELECT rowid FROM %1 ORDER BY \"Sort Key\", "
                                             "\"Page Key\", rowid")};
    // The journal's schema as the program writes it, read from a journal it made.
    QStringList schema;
    {
        ProgramIndex index(bench::Generated(int(state.range(0))), path);
        if (const auto& database = TarnIndex::App::UndoObject().JournalDatabase()) {
            auto read = database->Link().Prepare(
                QStringLiteral("SELECT sql FROM journal.sqlite_master WHERE sql IS NOT NULL "
                               "AND name <> 'sqlite_sequence'"));
            while (read.Step())
                schema << read.Column(0).toString();
        }
    }
    if (schema.size() != 4) {
        state.SkipWithError(
            qPrintable(QStringLiteral("the journal's schema was not read: ") + schema.join(u'|')));
        return;
    }
    // What the file system still holds to write back is not paid for by the first open timed.
    ::sync();
    const QString create = QStringLiteral("PRAGMA application_id = %1; BEGIN; %2; COMMIT")
                               .arg(Connection::kApplicationId)
                               .arg(schema.join(QStringLiteral("; ")));
    const auto indexes = [&] {
        sqlite3* raw = OpenRaw(path, &Galley::CompareKeys);
        sqlite3_stmt* s = Prepare(raw, QStringLiteral("SELECT group_concat(name) FROM "
                                                      "sqlite_master WHERE type = 'index'"));
        sqlite3_step(s);
        const QString names = ColumnText(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(raw);
        return names;
    };
    const QString before = indexes();
    for (auto _ : state) {
        QLockFile lock(journal + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock()) state.SkipWithError("the index is locked");
        sqlite3* raw = OpenRaw(path, &Galley::CompareKeys);
        sqlite3_stmt* s = Prepare(raw, QStringLiteral("PRAGMA main.quick_check"));
        if (sqlite3_step(s) != SQLITE_ROW || ColumnText(s, 0) != QLatin1String("ok"))
            state.SkipWithError("the index is not sound");
        sqlite3_finalize(s);
        s = Prepare(raw, QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (sqlite3_step(s) == SQLITE_ROW)
            benchmark::DoNotOptimize(ColumnText(s, 1));
        sqlite3_finalize(s);
        // The indexes by the names the engine gives them, as the table's name, "|" and theirs.
        Exec(raw, QStringLiteral("CREATE INDEX IF NOT EXISTS \"%2|Key Order\" ON %1 (\"Sort "
                                 "Key\", \"Page Key\"); CREATE INDEX IF NOT EXISTS \"%2|Entry "
                                 "Order\" ON %1 (\"Entry\")")
                      .arg(table, TarnIndex::kIndexTable));
        std::vector<qint64> keys[2];
        for (int view = 0; view < 2; ++view) {
            keys[view].reserve(size_t(kIndexRecords));
            s = Prepare(raw, orders[view].arg(table));
            while (sqlite3_step(s) == SQLITE_ROW)
                keys[view].push_back(sqlite3_column_int64(s, 0));
            sqlite3_finalize(s);
        }
        benchmark::DoNotOptimize(keys);
        sqlite3_finalize(
            Prepare(raw, QStringLiteral("SELECT * FROM %1 WHERE \"Record\" = ?1").arg(table)));
        QFile::remove(building);
        s = Prepare(raw, QStringLiteral("PRAGMA main.encoding"));
        sqlite3_step(s);
        const QString encoding = ColumnText(s, 0);
        sqlite3_finalize(s);
        sqlite3* made =
            OpenRaw(building, &Galley::CompareKeys, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Exec(made, QStringLiteral("PRAGMA encoding = '%1'; ").arg(encoding) + create);
        sqlite3_close(made);
        QFile::rename(building, journal);
        s = Prepare(raw, QStringLiteral("ATTACH DATABASE ?1 AS journal"));
        BindText(s, 1, journal);
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_exec(raw,
                     "PRAGMA journal.journal_mode = MEMORY; PRAGMA journal.synchronous = OFF; "
                     "PRAGMA journal.locking_mode = EXCLUSIVE; "
                     "SELECT count(*) FROM journal.sqlite_master; "
                     "DELETE FROM journal.\"Group\"; DELETE FROM journal.\"Undo\"; "
                     "DELETE FROM journal.\"UndoItems\"",
                     nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(raw, "DETACH DATABASE journal", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        QFile::remove(journal);
        lock.unlock();
        state.ResumeTiming();
    }
    if (indexes() != before) state.SkipWithError("the raw open made an index the file lacked");
}

// Undoing "Replace All" in 10,000 records of the index through the program's Undo: the step's
// items read, each record's current state kept for Redo, its snapshot written back with new
// keys, all in one commit, then the views brought up to date. Redo runs untimed between.
void BM_UndoReplacement(benchmark::State& state) {
    IndexCopy copy;
    ProgramIndex index(copy);
    if (!index.RecordReplacement()) state.SkipWithError("the replacement was not recorded");
    Undo& undo = TarnIndex::App::UndoObject();
    for (auto _ : state) {
        undo.Undo_();
        state.PauseTiming();
        undo.Redo();
        state.ResumeTiming();
    }
    if (undo.NextUndoActionDescription() != QStringLiteral("Undo Replace All"))
        state.SkipWithError("the replacement did not come back");
}

// The index after the program recorded the replacement and closed it, with a copy of the
// journal it made, both open on one raw connection as the program keeps them.
struct RawReplacement {
    IndexCopy copy;
    QString journal = copy.dir.filePath(QStringLiteral("Replacement.undo"));
    sqlite3* raw = nullptr;
    qint64 step = 0;
    QHash<quint32, sqlite3_stmt*> writes; // by the columns written, one bit each
    sqlite3_stmt* readStep = nullptr;
    sqlite3_stmt* readItems = nullptr;
    sqlite3_stmt* readRecord = nullptr;
    sqlite3_stmt* saveRedo = nullptr;

    bool Prepare() {
        {
            ProgramIndex index(copy);
            if (!index.RecordReplacement() ||
                !QFile::copy(TarnIndex::App::UndoObject().JournalPath(), journal))
                return false;
        }
        raw = OpenRaw(copy.path, &Galley::CompareKeys);
        sqlite3_stmt* s = ::Prepare(raw, QStringLiteral("ATTACH DATABASE ?1 AS journal"));
        BindText(s, 1, journal);
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_exec(raw,
                     "PRAGMA journal.journal_mode = MEMORY; PRAGMA journal.synchronous = OFF; "
                     "PRAGMA journal.locking_mode = EXCLUSIVE",
                     nullptr, nullptr, nullptr);
        s = ::Prepare(raw, QStringLiteral("SELECT max(ID) FROM journal.\"Undo\""));
        if (sqlite3_step(s) == SQLITE_ROW) step = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        readStep = ::Prepare(raw, QStringLiteral("SELECT * FROM journal.\"Undo\" WHERE ID = ?1"));
        readItems = ::Prepare(raw, QStringLiteral("SELECT ID, UndoData, RedoData FROM "
                                                  "journal.\"UndoItems\" WHERE UndoID = ?1 "
                                                  "ORDER BY UndoID, ID"));
        readRecord = ::Prepare(
            raw, QStringLiteral("SELECT rowid, * FROM %1 WHERE \"Record\" = ?1").arg(IndexTable()));
        saveRedo = ::Prepare(
            raw, QStringLiteral("UPDATE journal.\"UndoItems\" SET RedoData = ?1 WHERE ID = ?2"));
        return step != 0;
    }
    ~RawReplacement() {
        for (sqlite3_stmt* s : std::as_const(writes))
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : {readStep, readItems, readRecord, saveRedo})
            sqlite3_finalize(s);
        sqlite3_close(raw);
    }

    // The statement that writes the columns of `mask` (?1..?11 by column, ?12 the row id).
    sqlite3_stmt* Write(quint32 mask) {
        sqlite3_stmt*& s = writes[mask];
        if (!s) {
            static const char* const names[] = {"Record",   "Entry",    "Page",  "Sort Key",
                                                "Page Key", "Selected", "Label", "Created",
                                                "Edited",   "Creator",  "Editor"};
            QStringList set;
            for (int c = 0; c < 11; ++c)
                if (mask >> c & 1) set << QStringLiteral("\"%1\" = ?%2").arg(names[c]).arg(c + 1);
            s = ::Prepare(raw, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?12")
                                   .arg(IndexTable(), set.join(u", ")));
        }
        return s;
    }

    // The program's replay of the step: its items from the newest back when undoing, each
    // record's state saved as the item's redo text first, then the record written as the
    // item's snapshot gives it (only the fields that differ, its keys made anew); one commit;
    // then both orders of the views read again.
    void Replay(bool undo) {
        Galley::Sorting& sorting = *copy.generated.objects.sorting;
        Galley::cLocators& locators = *copy.generated.objects.locators;
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(readStep, 1, step);
        qint32 restoreLevel = 0;
        if (sqlite3_step(readStep) == SQLITE_ROW) restoreLevel = sqlite3_column_int(readStep, 5);
        sqlite3_reset(readStep);
        struct Item {
            qint64 id;
            QString undoData, redoData;
        };
        std::vector<Item> items;
        sqlite3_bind_int64(readItems, 1, step);
        while (sqlite3_step(readItems) == SQLITE_ROW)
            items.push_back({sqlite3_column_int64(readItems, 0), ColumnText(readItems, 1),
                             ColumnText(readItems, 2)});
        sqlite3_reset(readItems);
        if (undo) std::reverse(items.begin(), items.end());
        for (Item& item : items) {
            const QStringList fields = (undo ? item.undoData : item.redoData).split(u'\t');
            sqlite3_bind_int64(readRecord, 1, fields[0].toInt());
            if (sqlite3_step(readRecord) != SQLITE_ROW) {
                sqlite3_reset(readRecord);
                continue;
            }
            const qint64 rowid = sqlite3_column_int64(readRecord, 0);
            QVariant stored[TarnIndex::colEditor + 1];
            for (int c = 0; c <= TarnIndex::colEditor; ++c)
                stored[c] = RawValue(readRecord, c + 1);
            sqlite3_reset(readRecord);
            if (undo) {
                item.redoData =
                    Undo::RecordSnapshot([&](int c) { return stored[c]; }, restoreLevel, false);
                BindText(saveRedo, 1, item.redoData);
                sqlite3_bind_int64(saveRedo, 2, item.id);
                sqlite3_step(saveRedo);
                sqlite3_reset(saveRedo);
            }
            TarnIndex::LevelArray levels;
            for (int level = 0; level <= int(fields.size()) - 10; ++level)
                levels.append(fields[level <= 6 ? 1 + level : 9 + level]);
            while (levels.size() > 1 && levels.constLast().isEmpty())
                levels.removeLast();
            const QString entry = TarnIndex::JoinEntry(levels);
            bool seekSort = false;
            const QVariant restored[] = {stored[0],
                                         entry,
                                         fields[8],
                                         sorting.MakeSortKey(entry, fields[8], locators),
                                         sorting.MakePageKey(fields[8], locators, seekSort),
                                         fields[9] == QLatin1String("True"),
                                         qint16(fields[10].toInt()),
                                         QDateTime::fromString(fields[13], Qt::ISODateWithMs),
                                         QDateTime::fromString(fields[14], Qt::ISODateWithMs),
                                         fields[11],
                                         fields[12]};
            quint32 mask = 0;
            for (int c = 1; c <= TarnIndex::colEditor; ++c)
                if (restored[c] != stored[c]) mask |= 1u << c;
            if (mask == 0) continue;
            sqlite3_stmt* write = Write(mask);
            for (int c = 1; c <= TarnIndex::colEditor; ++c) {
                if (!(mask >> c & 1)) continue;
                const QVariant& value = restored[c];
                if (value.typeId() == QMetaType::QString)
                    BindText(write, c + 1, value.toString());
                else if (value.typeId() == QMetaType::QDateTime)
                    sqlite3_bind_double(write, c + 1, platform::ToDateSerial(value.toDateTime()));
                else if (value.typeId() == QMetaType::Bool)
                    sqlite3_bind_int(write, c + 1, value.toBool() ? -1 : 0);
                else
                    sqlite3_bind_int(write, c + 1, value.toInt());
            }
            sqlite3_bind_int64(write, 12, rowid);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        for (const char* order : {"\"Record\", rowid", "\"Sort Key\", \"Page Key\", rowid"}) {
            std::vector<qint64> keys;
            keys.reserve(size_t(kIndexRecords));
            sqlite3_stmt* s = ::Prepare(raw, QStringLiteral("SELECT rowid FROM %1 ORDER BY %2")
                                                 .arg(IndexTable(), QLatin1String(order)));
            while (sqlite3_step(s) == SQLITE_ROW)
                keys.push_back(sqlite3_column_int64(s, 0));
            sqlite3_finalize(s);
            benchmark::DoNotOptimize(keys);
        }
    }
};

void BM_UndoReplacement_Raw(benchmark::State& state) {
    RawReplacement replacement;
    if (!replacement.Prepare()) {
        state.SkipWithError("the replacement was not recorded");
        return;
    }
    const auto replaced = [&] {
        sqlite3_stmt* s = Prepare(
            replacement.raw, QStringLiteral("SELECT count(*) FROM %1 WHERE \"Page\" LIKE '%, 999'")
                                 .arg(IndexTable()));
        sqlite3_step(s);
        const qint64 count = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return count;
    };
    bool undone = true;
    for (auto _ : state) {
        replacement.Replay(true);
        state.PauseTiming();
        undone = undone && replaced() == 0;
        replacement.Replay(false);
        state.ResumeTiming();
    }
    if (!undone || replaced() != kIndexRecords / kReplacedEvery)
        state.SkipWithError("the raw replay did not undo and redo the replacement");
}

} // namespace

BENCHMARK(BM_OpenSortedDynaset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSortedDynaset_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndWalkAllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndWalkAllRows_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndWalkThreeFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndWalkThreeFields_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbsolutePositionRead40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AbsolutePositionRead40_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindFirstByRecordNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindFirstByRecordNumber_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindFirstByLeadingKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosestEntryToTypedHeading)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosestEntryToTypedHeading_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOneRow_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOneRow_RawSyncNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOneRowThroughTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOneRowInTransaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOneRowInTransaction_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditOneRowInTransaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditOneRowInTransaction_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditOneRowInTransaction_RawReadFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteOneRowInTransaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteOneRowInTransaction_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteAfterWriteThroughAnotherView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteAfterWriteThroughAnotherView_Raw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RequeryAfterOneEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequeryAfterOneEdit_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequeryAfterOneReKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenIndexWithViews)->Arg(kIndexRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenIndexWithViews_Raw)->Arg(kIndexRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoReplacement)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoReplacement_Raw)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
