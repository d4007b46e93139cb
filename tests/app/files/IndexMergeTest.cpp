#include "app/files/IndexMerge.h"
#include "tests/app/undo/UndoFixture.h"
#include "tests/support/RawSql.h"

#include <QDir>
#include <QFile>

using namespace TarnIndex;

namespace {

// An open index and source index files made beside it.
class IndexMerge : public tests::UndoFixture {
protected:
    struct Source {
        const char* entry;
        const char* page;
        const char* creator;
        qint16 label;
    };
    // Writes a closed index file with the records in this order, each flagged Selected, the
    // clock set to a day of its own so that the dates show where they came from.
    QString MakeSource(const QString& name, std::initializer_list<Source> records, int day) {
        const QString file = home.File(name);
        TNP7DB other;
        other.SetSortingObj(sorting, locators);
        qint32 error = -1;
        EXPECT_TRUE(other.CreateIndexDatabase(file, error)) << error;
        auto database = platform::db::DBEngine::OpenDatabase(file);
        EXPECT_TRUE(other.CreateV7TableWithDB(database, error)) << error;
        auto rs = database->OpenRecordset(kIndexTable);
        qint32 number = 0;
        for (const Source& r : records) {
            rs->AddNew();
            rs->Fields(QStringLiteral("Record")).SetValue(++number);
            rs->Fields(QStringLiteral("Entry"))
                .SetValue(QString::fromUtf8(r.entry).replace(u'|', u'\t'));
            rs->Fields(QStringLiteral("Page")).SetValue(QString::fromUtf8(r.page));
            rs->Fields(QStringLiteral("Creator")).SetValue(QString::fromUtf8(r.creator));
            rs->Fields(QStringLiteral("Editor")).SetValue(QStringLiteral("ED"));
            rs->Fields(QStringLiteral("Created"))
                .SetValue(QDateTime(QDate(2020, 1, day), QTime(9, 0)));
            rs->Fields(QStringLiteral("Edited"))
                .SetValue(QDateTime(QDate(2021, 1, day), QTime(9, 0)));
            rs->Fields(QStringLiteral("Label")).SetValue(r.label);
            rs->Fields(QStringLiteral("Selected")).SetValue(true);
            rs->Update();
        }
        rs->Close();
        database->Close();
        return file;
    }
    // Record number, heading path, locator, initials, label, Selected and dates of every record.
    QStringList Records() {
        auto rs = db->Database()->OpenRecordset(QStringLiteral(
            "SELECT Record, Entry, Page, Creator, Editor, Label, Selected, Created, Edited "
            "FROM [Index_70] ORDER BY [Record]"));
        QStringList rows;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const QVariant value = rs->FieldValue(i);
                row << (value.typeId() == QMetaType::QDateTime
                            ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd"))
                            : value.toString().replace(u'\t', u'|'));
            }
            rows << row.join(u' ');
        }
        return rows;
    }
    MergeOutcome Merge(const QString& file) { return MergeIndexFile(*db, Grid(), file); }
};

// Two files merged, then undone twice: the second file's records go first; neither source is
// written to; the records keep the sources' initials, dates and labels but not Selected.
TEST_F(IndexMerge, TwoFilesAppendInRecordOrderAndUndoOneStepEach) {
    AddRecords({"Owls"});
    const QString first = MakeSource(QStringLiteral("First.tr7"),
                                     {{"Wrens|nests", "4", "AA", 2}, {"Apples", "9", "AB", 0}}, 3);
    const QString second = MakeSource(QStringLiteral("Second.tr7"), {{"Bees", "7-8", "BB", 5}}, 4);
    const QByteArray firstBytes = tests::FileBytes(first);
    const QByteArray secondBytes = tests::FileBytes(second);
    const QStringList before = Records();

    QStringList progress;
    EXPECT_EQ(MergeIndexFile(*db, Grid(), first,
                             [&](qint64 n, qint64 total) {
                                 progress << QStringLiteral("%1/%2").arg(n).arg(total);
                             }),
              MergeOutcome::Merged);
    EXPECT_EQ(progress, (QStringList{QStringLiteral("1/2"), QStringLiteral("2/2")}));
    const QStringList afterFirst = Records();
    EXPECT_EQ(Merge(second), MergeOutcome::Merged);
    EXPECT_EQ(Records(), (QStringList{
                             before.value(0),
                             QStringLiteral("2 Wrens|nests| 4 AA ED 2 false 2020-01-03 2021-01-03"),
                             QStringLiteral("3 Apples| 9 AB ED 0 false 2020-01-03 2021-01-03"),
                             QStringLiteral("4 Bees| 7-8 BB ED 5 false 2020-01-04 2021-01-04"),
                         }));
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Merge 'Second.tr7'"));
    // The keys are the open index's own.
    Grid().FindRecord(4);
    EXPECT_FALSE(Grid().SortKey().isEmpty());

    undo().Undo_();
    EXPECT_EQ(Records(), afterFirst);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Merge 'First.tr7'"));
    undo().Undo_();
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(tests::FileBytes(first), firstBytes);
    EXPECT_EQ(tests::FileBytes(second), secondBytes);
}

// Each merged record takes its row's ID as its number, as a record added by hand does, also
// when the last record of the open index was deleted (its ID is not given again).
TEST_F(IndexMerge, MergedRecordsAreNumberedByTheirRowsIDs) {
    const QString source = MakeSource(QStringLiteral("Source.tr7"),
                                      {{"Wrens", "4", "AA", 0}, {"Bees", "5", "AB", 0}}, 3);
    AddRecords({"Owls", "Larks"});
    Grid().MoveLast();
    Grid().DeleteCurrentRecord();
    EXPECT_EQ(Merge(source), MergeOutcome::Merged);
    QStringList numbers;
    auto rs = db->Database()->OpenRecordset(
        QStringLiteral("SELECT Record, ID FROM [Index_70] ORDER BY ID"));
    for (; !rs->EOF_(); rs->MoveNext())
        numbers << rs->FieldValue(0).toString() + u' ' + rs->FieldValue(1).toString();
    EXPECT_EQ(numbers, (QStringList{"1 1", "3 3", "4 4"}));
}

// The open index is never merged into itself, by whatever path it is reached; a file that is not
// an index or holds no records adds nothing and is not written to.
TEST_F(IndexMerge, FilesThatAreNotMergedAddNothingAndStayUnchanged) {
    AddRecords({"Owls"});
    ASSERT_TRUE(QDir(home.Path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(home.Path(), home.File(QStringLiteral("linked"))));
    QFile text(home.File(QStringLiteral("Notes.tr7")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    const QString bare = home.File(QStringLiteral("Bare.tr7"));
    platform::db::DBEngine::CreateDatabase(bare)->Execute(
        QStringLiteral("CREATE TABLE [Other] (A text(10))"));
    const QString empty = MakeSource(QStringLiteral("Empty.tr7"), {}, 1);

    const struct {
        QString file;
        MergeOutcome outcome;
    } cases[] = {
        {path, MergeOutcome::SameFile},
        {home.File(QStringLiteral("linked/Birds.tr7")), MergeOutcome::SameFile},
        {home.File(QStringLiteral("sub/../Birds.tr7")), MergeOutcome::SameFile},
        {text.fileName(), MergeOutcome::NotAnIndex},
        {bare, MergeOutcome::NotAnIndex},
        {home.File(QStringLiteral("Missing.tr7")), MergeOutcome::NotAnIndex},
        {empty, MergeOutcome::Empty},
    };
    const QStringList before = Records();
    const QString description = undo().NextUndoActionDescription();
    for (const auto& c : cases) {
        const QByteArray bytes = tests::FileBytes(c.file);
        EXPECT_EQ(Merge(c.file), c.outcome) << c.file.toStdString();
        EXPECT_EQ(Records(), before) << c.file.toStdString();
        EXPECT_EQ(undo().NextUndoActionDescription(), description);
        EXPECT_EQ(tests::FileBytes(c.file), bytes) << c.file.toStdString();
    }
    // The file without a record table was not given one.
    auto other = platform::db::DBEngine::OpenDatabaseReadOnly(bare);
    EXPECT_FALSE(other->Link().ResolveTable(kIndexTable));
    other->Close();
}

// A record that cannot be added abandons the file's whole step: nothing of the file stays, the
// error reaches the caller, and the open index and its undo history are as they were.
TEST_F(IndexMerge, AFailedAddKeepsNothingOfTheFile) {
    AddRecords({"Owls"});
    const QString source = MakeSource(QStringLiteral("Source.tr7"),
                                      {{"Wrens", "4", "AA", 0}, {"Bees", "boom", "AB", 0}}, 3);
    tests::RawSql(path, "CREATE TRIGGER Refuse BEFORE INSERT ON Index_70 WHEN NEW.Page = 'boom' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = Records();
    const QString description = undo().NextUndoActionDescription();
    EXPECT_THROW(Merge(source), platform::Error);
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(undo().NextUndoActionDescription(), description);
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
}

} // namespace
