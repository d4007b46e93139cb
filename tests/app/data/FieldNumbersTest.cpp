#include "IndexFixture.h"

#include "app/data/CursorErrors.h"
#include "platform/db/Recordset.h"
#include "tests/support/ErrorNumberOf.h"

using namespace TarnIndex;

class FieldNumbers : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
    }
};

TEST_F(FieldNumbers, NameTypeAndSizeOfEveryNumber) {
    struct Row {
        qint16 number;
        const char* name;
        qint16 type;
        qint16 size;
    };
    const Row rows[] = {
        {1, "Record", 4, 10},         {2, "Main", 10, 9999},        {3, "Sub1", 10, 9999},
        {4, "Sub2", 10, 9999},        {5, "Sub3", 10, 9999},        {6, "Sub4", 10, 9999},
        {7, "Sub5", 10, 9999},        {8, "Sub6", 10, 9999},        {9, "Sub7", 10, 9999},
        {10, "Sub8", 10, 9999},       {11, "Sub9", 10, 9999},       {12, "Page", 10, 255},
        {13, "SortKey", 10, 255},     {14, "PageKey", 10, 255},     {15, "Selected", 1, 1},
        {16, "Label", 3, 2},          {17, "Created", 8, 10},       {18, "Edited", 8, 10},
        {19, "Creator", 10, 3},       {20, "Editor", 10, 3},        {0, "Invalid Index", -1, 0},
        {21, "Invalid Index", -1, 0}, {-3, "Invalid Index", -1, 0},
    };
    EXPECT_EQ(Grid().FieldCount(), 20);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(Grid().FieldName(row.number), QString::fromLatin1(row.name));
        EXPECT_EQ(Grid().FieldType(row.number), row.type);
        EXPECT_EQ(Grid().FieldSize(row.number), row.size);
    }
}

TEST_F(FieldNumbers, ClosedCursorAndDatabaseReportNothing) {
    TNP7Recordset closed;
    EXPECT_EQ(closed.FieldCount(), 0);
    EXPECT_EQ(closed.FieldType(2), 0);
    EXPECT_EQ(closed.FieldSize(2), 0);
    EXPECT_EQ(closed.FieldName(2), QString());
    EXPECT_FALSE(closed.Fields(2).isValid());
    closed.SetFields(2, QStringLiteral("x")); // does nothing and raises nothing
}

TEST_F(FieldNumbers, EveryNumberReadsAndWritesItsOwnValue) {
    const qint32 record = Add({{"apple|core", "12"}}).front();
    const QDateTime when(QDate(2020, 2, 3), QTime(4, 5, 6));
    struct Row {
        qint16 number;
        QVariant written;
        QVariant read;
    };
    const Row rows[] = {
        {2, QStringLiteral(" pear  tree "), QStringLiteral("pear tree")},
        {3, QStringLiteral("seed"), QStringLiteral("seed")},
        {5, QStringLiteral("deep"), QStringLiteral("deep")},
        {11, QStringLiteral("nine"), QStringLiteral("nine")},
        {12, QStringLiteral(" 14 "), QStringLiteral("14")},
        {13, QStringLiteral("key"), QStringLiteral("key")},
        {14, QStringLiteral("pk"), QStringLiteral("pk")},
        {15, true, true},
        {16, 4, 4},
        {17, when, when},
        {18, when, when},
        {19, QStringLiteral("XYZ"), QStringLiteral("XYZ")},
        {20, QStringLiteral("QRS"), QStringLiteral("QRS")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        Grid().SetFields(row.number, row.written);
        ASSERT_TRUE(Grid().FindRecord(record));
        const QVariant value = Grid().Fields(row.number);
        if (row.read.typeId() == QMetaType::QDateTime)
            EXPECT_EQ(value.toDateTime(), row.read.toDateTime());
        else if (row.read.typeId() == QMetaType::Bool)
            EXPECT_EQ(value.toBool(), row.read.toBool());
        else if (row.read.typeId() == QMetaType::Int)
            EXPECT_EQ(value.toInt(), row.read.toInt());
        else
            EXPECT_EQ(value.toString(), row.read.toString());
    }
    EXPECT_EQ(Grid().Fields(1).toInt(), record);
    EXPECT_EQ(Grid().Entry(), QStringLiteral("pear tree\tseed\t\tdeep\t\t\t\t\t\tnine\t"));
    EXPECT_EQ(Grid().Fields(21).toInt(), Grid().ID()); // column ID sits after the twenty
}

TEST_F(FieldNumbers, HeadingWriteKeepsPathAndKeysConsistent) {
    const qint32 record = Add({{"apple", "12"}}).front();
    const QString pageKey = Grid().PageKey();
    Grid().SetFields(5, QStringLiteral("sub3"));
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Fields(4).toString(), QString());
    EXPECT_EQ(Grid().Entry(), QStringLiteral("apple\t\t\tsub3\t"));
    EXPECT_EQ(Grid().SortKey(),
              sorting->MakeSortKey(Grid().Entry(), QStringLiteral("12"), *locators));
    EXPECT_EQ(Grid().PageKey(), pageKey);

    // Emptying the deepest level drops it with the empty levels before it.
    Grid().SetFields(5, QString());
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Entry(), QStringLiteral("apple\t"));

    // A page write recomputes the page key only.
    const QString sortKey = Grid().SortKey();
    Grid().SetFields(12, QStringLiteral("30"));
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().SortKey(), sortKey);
    bool seek = false;
    EXPECT_EQ(Grid().PageKey(), sorting->MakePageKey(QStringLiteral("30"), *locators, seek));
}

TEST_F(FieldNumbers, StampsSpareTheFieldWritten) {
    const qint32 record = Add({{"apple", "1"}}).front();
    db->SetUserInitials(QStringLiteral("NEW"));
    Grid().SetUserInitials(QStringLiteral("NEW"));
    clock = clock.addDays(1);
    Grid().SetFields(19, QStringLiteral("CRE"));
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Creator(), QStringLiteral("CRE"));
    EXPECT_EQ(Grid().Editor(), QStringLiteral("NEW"));
    EXPECT_EQ(Grid().Edited(), clock);

    clock = clock.addDays(1);
    Grid().SetFields(20, QStringLiteral("EDI"));
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Editor(), QStringLiteral("EDI"));
    EXPECT_EQ(Grid().Edited(), clock);
}

TEST_F(FieldNumbers, RecordFieldIsRefusedWithAMessage) {
    const qint32 record = Add({{"apple", "1"}}).front();
    for (const qint16 number : {qint16(1), qint16(0), qint16(-3)}) {
        prompts.ExpectMessage();
        Grid().SetFields(number, 99);
    }
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(prompts.Messages().front().prompt,
              QStringLiteral("Attempt to set the read-only field 'Record' was ignored."));
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Record(), record);
}

TEST_F(FieldNumbers, HeadingWriteOnARecordWithoutLocatorFailsAndLosesNothing) {
    const qint32 record = Add({{"apple", "1"}}).front();
    auto& rs = *Grid().RecordsetObject();
    rs.Edit();
    rs.Fields(2).SetValue(QVariant());
    rs.Update();
    ASSERT_TRUE(Grid().FindRecord(record));
    const QString sortKey = Grid().SortKey();
    EXPECT_EQ(tests::ErrorNumberOf([&] { Grid().SetFields(3, QStringLiteral("core")); }),
              vbObjectError + ceSetField);
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Entry(), QStringLiteral("apple\t"));
    EXPECT_EQ(Grid().SortKey(), sortKey);
}

TEST_F(FieldNumbers, HeadingWriteOnABlankRecordWorks) {
    Grid().AppendBlank();
    const qint32 record = Grid().Record();
    Grid().SetFields(2, QStringLiteral("fresh"));
    ASSERT_TRUE(Grid().FindRecord(record));
    EXPECT_EQ(Grid().Entry(), QStringLiteral("fresh\t"));
}

TEST_F(FieldNumbers, ReadFailuresBecomeCursorError106) {
    Add({{"apple", "1"}});
    EXPECT_EQ(tests::ErrorNumberOf([&] { Grid().Fields(0); }), vbObjectError + ceGetField);
    EXPECT_EQ(tests::ErrorNumberOf([&] { Grid().Fields(40); }), vbObjectError + ceGetField);
}

TEST_F(FieldNumbers, RecToPageGivesSevenLevels) {
    Add({{"a|b|c|d|e|f|g|h", "7-9"}});
    qint32 number = 0;
    LevelArray levels;
    QString page;
    Grid().RecToPage(number, levels, page);
    EXPECT_EQ(number, Grid().Record());
    EXPECT_EQ(levels, QStringList({"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(page, QStringLiteral("7-9"));
}
