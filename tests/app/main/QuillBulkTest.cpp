#include "tests/app/main/QuillFixture.h"

#include "client/QuillRows.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "tests/support/ChildProcess.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using Quill10::RowChange;
using TarnIndex::App::UndoObject;

namespace {

QString ChangeLine(qint32 Record, const char* Entry, const char* Page,
                   std::function<void(RowChange&)> Flags) {
    RowChange change;
    change.Record = Record;
    change.Entry = QString::fromUtf8(Entry).replace(u'|', u'\t');
    change.Page = QString::fromUtf8(Page);
    Flags(change);
    return Quill10::RowChangeLine(change);
}

const char* const kKillChild = "TARN_QUILL_KILLED_INDEX";

} // namespace

TEST_F(QuillFixture, LoadIndexRowsSendsEveryRecordOfTheViewInOrder) {
    platform::SetClock([] { return QDateTime(QDate(2006, 7, 4), QTime(15, 5, 9)); });
    AddRecords({{"Cats|wild|big", "12"}, {"Apes", "3"}, {"Dogs", "9"}});
    platform::SetClock({});
    StartServer();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("2")});
    ASSERT_EQ(Reply({QStringLiteral("SetSortOrder"), QStringLiteral("1"), QStringLiteral("False")}),
              QStringLiteral("True"));
    const QStringList lines = Run({QStringLiteral("LoadIndexRows")});
    ASSERT_EQ(lines.size(), 3);
    QList<qint32> records;
    for (const QString& line : lines) {
        EXPECT_EQ(line.split(u'\t').size(), Quill10::kIndexRowFields);
        const auto row = Quill10::ParseIndexRowLine(line);
        ASSERT_TRUE(row.has_value()) << line.toStdString();
        records << row->Record;
    }
    EXPECT_EQ(records, (QList<qint32>{2, 1, 3}));
    EXPECT_EQ(lines[0],
              QStringLiteral("2\tApes\t\t\t\t\t\t\t\t\t\t3\t0\tFalse\t7/4/2006 3:05:09 PM\t"
                             "7/4/2006 3:05:09 PM\tABC\tABC"));
    EXPECT_EQ(Quill10::ParseIndexRowLine(lines[1])->Subs[1], QStringLiteral("big"));
    // The grid and its cursor stay on the grid's row.
    EXPECT_EQ(GridRow(), 2);
    EXPECT_EQ(DB().GridRS()->Record(), 2);
    EXPECT_FALSE(DB().GridRS()->EOF_());

    // An empty view gives a reply file without a line.
    ASSERT_EQ(Reply({QStringLiteral("GroupOnRecNos"), QStringLiteral("3")}),
              QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("DeleteCurRow")}), QStringLiteral("0"));
    EXPECT_EQ(Run({QStringLiteral("LoadIndexRows")}), QStringList{});
}

TEST_F(QuillFixture, UpdateRecordsAppliesEachChangedFieldAsOneUndoableGroup) {
    AddAnimals();
    StartServer();
    const QStringList command{
        QStringLiteral("UpdateRecords"),
        QStringLiteral("Client edit"),
        ChangeLine(2, "Apes", "3", [](RowChange& c) { c.Deleted = true; }),
        // Only the locator changed: the differing heading is not written.
        ChangeLine(3, "Ignored", "8", [](RowChange& c) { c.PageChanged = true; }),
        ChangeLine(4, "Wolves|grey", "9", [](RowChange& c) { c.EntryChanged = true; }),
        ChangeLine(5, "Cattle", "20",
                   [](RowChange& c) {
                       c.Label = 6;
                       c.LabelChanged = true;
                       c.Selected = true;
                       c.SelectedChanged = true;
                   }),
        // Not in the index: skipped.
        ChangeLine(77, "Ghost", "1", [](RowChange& c) { c.EntryChanged = c.Deleted = true; }),
    };
    tests::CheckUndo(DB(), QStringLiteral("UpdateRecords"),
                     [&] { EXPECT_EQ(Reply(command), QStringLiteral("True")); });
    EXPECT_TRUE(UndoObject().NextUndoActionDescription().contains(QStringLiteral("Client edit")));
    EXPECT_EQ(Rows(), "1|Cats/wild/|12|0|0\n3|Bobcats/|8|0|0\n4|Wolves/grey/|9|0|0\n"
                      "5|Cattle/|20|6|-1\n");
}

TEST_F(QuillFixture, UpdateRecordsKeepsHeadingLevelsSevenToNine) {
    AddRecords({{"L0|L1|L2|L3|L4|L5|L6|L7|L8|L9", "1"}});
    StartServer();
    EXPECT_EQ(Reply({QStringLiteral("UpdateRecords"), QStringLiteral("Deep"),
                     ChangeLine(1, "M0|M1|M2|M3|M4|M5|M6", "1",
                                [](RowChange& c) { c.EntryChanged = true; })}),
              QStringLiteral("True"));
    EXPECT_EQ(StoredRecords(), "1|M0/M1/M2/M3/M4/M5/M6/L7/L8/L9/|1\n");
}

// A malformed row refuses the whole request; nothing of it is applied.
TEST_F(QuillFixture, UpdateRecordsWithAMalformedRowChangesNothing) {
    AddAnimals();
    StartServer();
    const QString good = ChangeLine(1, "Lions", "1", [](RowChange& c) { c.EntryChanged = true; });
    const QString fifteen = good.left(good.lastIndexOf(u'\t'));
    const QString badLabel =
        ChangeLine(2, "Apes", "3", [](RowChange& c) {
            c.LabelChanged = true;
        }).replace(QStringLiteral("\t0\tFalse"), QStringLiteral("\tabc\tFalse"));
    for (const QString& bad : {fifteen, badLabel, QString(), QStringLiteral("1\tx")}) {
        tests::CheckUndo(
            DB(), bad,
            [&] {
                EXPECT_EQ(
                    Reply({QStringLiteral("UpdateRecords"), QStringLiteral("Bad"), good, bad}),
                    QStringLiteral("False"));
            },
            false);
    }
    // Without row lines the request opens and closes an empty group and changes nothing.
    EXPECT_EQ(Reply({QStringLiteral("UpdateRecords"), QStringLiteral("Nothing")}),
              QStringLiteral("True"));
    EXPECT_EQ(UndoObject().GroupDepth(), 0);
}

// Stopping the program half-way through a long update leaves the index as it was before it.
TEST_F(QuillFixture, KilledDuringUpdateRecordsTheIndexStaysAsBefore) {
    WriteIndex([](TarnIndex::TNP7Recordset& grid) {
        platform::db::Transaction transaction;
        for (int i = 1; i <= 5000; ++i)
            grid.AddEntry(QStringLiteral("Heading %1").arg(i), QString::number(i));
        transaction.Commit();
    });
    const QString select = QStringLiteral("SELECT * FROM Index_70 ORDER BY Record");
    const std::string before = tests::SqliteDump(path, select);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKillChild), path);
    const QByteArray output = tests::KillWhenOutputHolds(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=QuillFixture.UpdateRecordsChildOfTheKillTest")},
        "halfway\n", environment);
    ASSERT_TRUE(output.contains("halfway\n")) << output.toStdString();

    // Compared whole, without printing five thousand records.
    EXPECT_TRUE(tests::SqliteDump(path, select) == before);
    TarnIndex::TNP7DB db;
    qint32 error = 0;
    ASSERT_TRUE(db.OpenDB(path, nullptr, error)) << error;
    EXPECT_EQ(tests::IntegrityCheck(db), QStringLiteral("ok"));
    db.CloseDB();
}

// The program of the test above: it changes every record's locator and stops for good half-way.
TEST_F(QuillFixture, UpdateRecordsChildOfTheKillTest) {
    const QString index = qEnvironmentVariable(kKillChild);
    if (index.isEmpty()) GTEST_SKIP() << "run by the kill test";
    path = index;
    StartServer(true, false);
    QStringList command{QStringLiteral("UpdateRecords"), QStringLiteral("Renumber")};
    for (qint32 record = 1; record <= 5000; ++record)
        command << ChangeLine(record, "x", "9999", [](RowChange& c) { c.PageChanged = true; });
    int stamps = 0;
    platform::SetClock([&] {
        if (++stamps == 2500) {
            std::fputs("halfway\n", stdout);
            std::fflush(stdout);
            for (;;)
                pause();
        }
        return QDateTime::currentDateTime();
    });
    Run(command);
    ADD_FAILURE() << "the update ran to its end";
}

// A row that cannot be written (a locator field over its 255 characters) fails the command:
// the empty reply, and the rows before it are undone with it.
TEST_F(QuillFixture, UpdateRecordsThatFailsPartWayChangesNothing) {
    AddAnimals();
    StartServer();
    const QByteArray tooLong(300, 'x');
    tests::CheckUndo(
        DB(), QStringLiteral("failing update"),
        [&] {
            EXPECT_EQ(
                Run({QStringLiteral("UpdateRecords"), QStringLiteral("Failing"),
                     ChangeLine(2, "Apes", "3", [](RowChange& c) { c.Deleted = true; }),
                     ChangeLine(3, "Bobcats", "8", [](RowChange& c) { c.PageChanged = true; }),
                     ChangeLine(4, "Dogs", tooLong.constData(),
                                [](RowChange& c) { c.PageChanged = true; })}),
                QStringList{});
        },
        false);
    EXPECT_FALSE(UndoObject().Undoing());
}
