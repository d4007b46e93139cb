// The database engine on a generated 100,000-row table shaped like the record table (with its
// key-order index), each operation beside the raw SQLite statements that do the same work on the
// same file: the raw side reads values into the same Qt types the engine gives (text as QString,
// numbers and flags in their field's type, dates as date-times), so each pair is one ratio.
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/db/Collation.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"

#include <QDateTime>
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

        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        for (auto [name, compare] : {std::pair{TextCollationName, &CompareTextNoCase},
                                     std::pair{KeyCollationName, &PlaceholderKeyCompare}})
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
                     "PRAGMA synchronous = FULL; PRAGMA cache_size = -32768; "
                     "PRAGMA mmap_size = 268435456",
                     nullptr, nullptr, nullptr);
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

BENCHMARK_MAIN();
