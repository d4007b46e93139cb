#include "tests/controls/grid/GridFixture.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace {

using namespace tests;
using ::Ledger::Bookmark;

// A host that answers only the questions it is given.
class SilentHost : public ::Ledger::LedgerHost {};

class CountOnlyHost : public ::Ledger::LedgerHost {
public:
    void DBQueryFieldCount(int& FieldCount) override { FieldCount = 3; }
};

TEST(GridSource, HostsThatAnswerNothingLeaveAnEmptyUsableGrid) {
    SilentHost silent;
    for (::Ledger::LedgerHost* host : {static_cast<::Ledger::LedgerHost*>(nullptr),
                                       static_cast<::Ledger::LedgerHost*>(&silent)}) {
        TestLedger grid;
        grid.SetHost(host);
        grid.resize(300, 200);
        grid.show();
        grid.InitFromUserDB();
        EXPECT_TRUE(grid.Initialized());
        EXPECT_EQ(grid.FieldCount(), 0);
        EXPECT_EQ(grid.GetColumnOrder(), QString());
        EXPECT_EQ(grid.GetVisibleColumns(), QString());
        EXPECT_EQ(grid.GetColumnWidths(), QString());
        EXPECT_EQ(grid.RowBookmark(), 0);
        EXPECT_TRUE(grid.Appending());
        grid.ScrollUp(3);
        grid.ScrollDown(3);
        grid.SetRowBookmark(5);
        grid.Refresh(true);
        EXPECT_EQ(grid.TopRowBookmark(), 0);
        EXPECT_FALSE(grid.SurfaceImage().isNull());
    }
}

TEST(GridSource, UnansweredFieldQuestionsKeepTheirPresets) {
    CountOnlyHost host;
    TestLedger grid;
    grid.SetHost(&host);
    grid.InitFromUserDB();
    ASSERT_EQ(grid.FieldCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        const auto& field = *grid.GetFields().Item(i);
        EXPECT_EQ(field.Name(), QStringLiteral("Field%1").arg(i));
        EXPECT_EQ(field.FieldType(), 10);
        EXPECT_EQ(field.Size(), 50);
        EXPECT_TRUE(field.AllowEdit());
        EXPECT_TRUE(field.AllowZeroLen());
        EXPECT_FALSE(field.AutoIncrement());
        EXPECT_TRUE(field.Visible());
        EXPECT_TRUE(field.Clipboard());
        EXPECT_EQ(field.LookupRows(), 5);
    }
    EXPECT_EQ(grid.GetColumnOrder(), QStringLiteral("1;2;3"));
    EXPECT_EQ(grid.GetVisibleColumns(), QStringLiteral("-1;-1;-1"));
}

class GridSetUp : public GridTest {};

TEST_F(GridSetUp, EventsComeInTheirOrder) {
    host.Fill({{"Heading", 10}, {"Page", 10}}, 5);
    host.ClearLog();
    grid->InitFromUserDB();
    const QStringList& log = host.log;
    const qsizetype setup = log.indexOf(QStringLiteral("Setup"));
    const qsizetype count = log.indexOf(QStringLiteral("NewRecordCount(4)"));
    const qsizetype initialized = log.indexOf(QStringLiteral("Initialized"));
    ASSERT_GE(setup, 0);
    ASSERT_GT(count, setup);
    ASSERT_EQ(initialized, log.size() - 1);
    // Every field is asked about once, before Setup.
    for (const char* question :
         {"DBQueryFieldName", "DBQueryFieldType", "DBQueryFieldSize", "DBQueryAllowEdit",
          "DBQueryAllowZeroLength", "DBQueryAutoIncrement"}) {
        EXPECT_EQ(host.Count(QString::fromLatin1(question)), 2) << question;
        EXPECT_LT(log.lastIndexOf(QRegularExpression(QString::fromLatin1(question) + ".*")), setup);
    }
    EXPECT_EQ(log.indexOf(QStringLiteral("DBQueryFieldCount")),
              log.indexOf(QRegularExpression("DBQueryField.*")));
    EXPECT_LT(log.indexOf(QStringLiteral("DBQueryRecordCount")), setup);
    EXPECT_EQ(grid->FirstRowBookmark(), 1);
    EXPECT_EQ(grid->LastRowBookmark(), 5);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_EQ(grid->GetFields().Item(2)->Buffer().toString(), QStringLiteral("r1f2"));
}

TEST_F(GridSetUp, NoRecordsRaiseNoRecordCount) {
    host.Fill({{"Heading", 10}}, 0);
    grid->InitFromUserDB();
    EXPECT_EQ(host.Count(QStringLiteral("NewRecordCount")), 0);
    EXPECT_EQ(host.log.last(), QStringLiteral("Initialized"));
    EXPECT_TRUE(grid->Appending());
    EXPECT_EQ(grid->RowBookmark(), 0);
}

TEST_F(GridSetUp, FieldsTakeAlignmentAndFormatByType) {
    const struct {
        qint32 type;
        ::Ledger::GridAlign align;
        const char* format;
    } cases[] = {
        {1, ::Ledger::galLeft, ""},
        {2, ::Ledger::galRight, "General Number"},
        {3, ::Ledger::galRight, "General Number"},
        {4, ::Ledger::galRight, "General Number"},
        {5, ::Ledger::galRight, "Currency"},
        {6, ::Ledger::galRight, "General Number"},
        {7, ::Ledger::galRight, "General Number"},
        {8, ::Ledger::galLeft, "General Date"},
        {10, ::Ledger::galLeft, ""},
        {12, ::Ledger::galLeft, ""},
    };
    std::vector<GridTestHost::Column> columns;
    for (const auto& c : cases)
        columns.push_back({QStringLiteral("T%1").arg(c.type), c.type});
    host.Fill(columns, 1, [](Bookmark, int) { return QVariant(); });
    grid->InitFromUserDB();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& field = *grid->GetFields().Item(int(i) + 1);
        EXPECT_EQ(field.Alignment(), cases[i].align) << cases[i].type;
        EXPECT_EQ(field.FormatStr(), QString::fromLatin1(cases[i].format)) << cases[i].type;
        // A null value reads as the empty text.
        EXPECT_EQ(field.Buffer().toString(), QString()) << cases[i].type;
    }
    // A Boolean column is as wide as "XXXXX"; the others at least "01234567890124".
    EXPECT_EQ(grid->GetFields().Item(1)->Width(), grid->TextWidth(QStringLiteral("XXXXX")));
    EXPECT_GE(grid->GetFields().Item(2)->Width(),
              grid->TextWidth(QStringLiteral("01234567890124")));
}

TEST_F(GridSetUp, TheHostSetsColumnsUpInSetup) {
    QObject::connect(grid.get(), &::Ledger::Ledger::Setup, [this] {
        grid->GetFields().Item(1)->SetSkip(true);
        grid->GetFields().Item(2)->SetWidth(77);
    });
    Init(3);
    // A first column that is skipped does not take the cursor.
    EXPECT_EQ(grid->GridCol(), 2);
    EXPECT_EQ(grid->GetFields().Item(2)->Width(), 77);
    EXPECT_EQ(grid->GetFields().Item(2)->Right() - grid->GetFields().Item(2)->Left(), 77);
}

TEST_F(GridSetUp, NumbersShowInTheirFormat) {
    host.Fill({{"Count", 4}, {"Flag", 1}}, 1, [](Bookmark, int field) {
        return field == 1 ? QVariant(QStringLiteral("1234.50")) : QVariant(true);
    });
    grid->InitFromUserDB();
    EXPECT_EQ(grid->GetFields().Item(1)->Buffer().toString(), QStringLiteral("1234.5"));
    EXPECT_EQ(grid->GetFields().Item(2)->Buffer().toString(), QStringLiteral("True"));
}

TEST_F(GridSetUp, RtfBecomesCodedText) {
    EXPECT_EQ(grid->RTFToTarn(QStringLiteral("{\\rtf1\\ansi {\\b bold} plain}")),
              QStringLiteral("/b1bold/b0 plain"));
}

} // namespace

namespace {

using namespace tests;

class GridRecords : public GridTest {};

TEST_F(GridRecords, ReadingAndSavingWholeRecords) {
    host.Fill({{"Heading", 10}, {"Note", 10}}, 2, [](::Ledger::Bookmark, int field) {
        return field == 1 ? QVariant(QStringLiteral("text")) : QVariant();
    });
    grid->InitFromUserDB();
    grid->SetRowBookmark(2);
    const QVector<QVariant> values = grid->SourceReadRecord();
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].toString(), QStringLiteral("text"));
    EXPECT_TRUE(values[1].isNull()) << "a null answer stays null";
    EXPECT_EQ(grid->GetFields().Item(2)->Buffer().toString(), QString());

    QVector<QVariant> changed{QStringLiteral("new"), QStringLiteral("unsaved")};
    host.ClearLog();
    grid->SourceSaveRecord(changed, {true, false});
    EXPECT_EQ(host.log, QStringList{QStringLiteral("DBSaveField(1)=new")});
    EXPECT_EQ(host.values[2][0].toString(), QStringLiteral("new"));
}

// A host whose save fails: the grid says so and carries on.
class FailingSaveHost : public GridTestHost {
public:
    void DBSaveField(int, QVariant&) override {
        throw platform::Error(3022, QStringLiteral("Host"), QStringLiteral("Duplicate value"));
    }
};

TEST(GridSave, AFailedSaveIsReportedAndTheGridGoesOn) {
    FailingSaveHost host;
    host.Fill({{"Heading", 10}}, 1);
    TestLedger grid;
    grid.SetHost(&host);
    grid.InitFromUserDB();
    ScriptedPrompts prompts;
    prompts.ExpectMessage();
    grid.SourceSaveField(1, QStringLiteral("x"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Save error in field 'Heading': Duplicate value"));
}

} // namespace
