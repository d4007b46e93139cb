#include "IndexFixture.h"
#include "app/data/DataViewHost.h"

#include <QStringList>

using TarnIndex::DataViewHost;
using TarnIndex::TNP7Recordset;

namespace {

// The main window as the data layer sees it: answers set by the test, calls written down.
class FakeViewHost : public DataViewHost {
public:
    qint32 PaneMode() const override { return mode; }
    qint32 PaneCurBookmark() const override { return paneRecord; }
    qint32 PaneLevel() const override { return paneLevel; }
    void RedrawGalley(bool Update, bool Quiet) override {
        calls << QStringLiteral("Redraw(%1,%2)").arg(Update).arg(Quiet);
    }
    qint32 GridTopRowBookmark() const override { return gridTop; }
    qint32 GridRowBookmark() const override { return gridRow; }
    void GridRefresh(bool Resize) override { calls << QStringLiteral("Refresh(%1)").arg(Resize); }
    void GridFirstRow(bool IgnoreShiftKey) override {
        calls << QStringLiteral("FirstRow(%1)").arg(IgnoreShiftKey);
    }
    void GotoRecordInViews(qint32 RecordNumber, qint32 HeadingLevel, qint32& DatabaseLevel,
                           bool SuppressEvent) override {
        calls << QStringLiteral("Goto(%1,%2,%3,%4)")
                     .arg(RecordNumber)
                     .arg(HeadingLevel)
                     .arg(DatabaseLevel)
                     .arg(SuppressEvent);
    }
    void UpdateRecordCountPanel() override { calls << QStringLiteral("Count"); }
    void UpdateViewModePanel() override { calls << QStringLiteral("Mode"); }

    qint32 mode = TarnIndex::vmMaster;
    qint32 paneRecord = 0;
    qint32 paneLevel = 0;
    qint32 gridTop = 0;
    qint32 gridRow = 0;
    QStringList calls;
};

class ViewsGroupingTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        host = std::make_shared<FakeViewHost>();
        TarnIndex::App::SetViewHost(host);
    }
    void TearDown() override {
        TarnIndex::App::SetViewHost(nullptr);
        IndexFixture::TearDown();
    }

    // The records of a view, in its order, as "record:entry".
    static QStringList Rows(TNP7Recordset& view) {
        QStringList rows;
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
            rows << QString::number(view.Record()) + u':' + view.Entry().replace(u'\t', u'|');
        return rows;
    }
    static QList<qint32> Numbers(TNP7Recordset& view) {
        QList<qint32> numbers;
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
            numbers << view.Record();
        return numbers;
    }
    // Record numbers whose stored selection flag is set, in record order.
    QList<qint32> Flagged() {
        QList<qint32> numbers;
        for (const QString& n : db->GatherSelectedRecords().split(u',', Qt::SkipEmptyParts))
            numbers << n.toInt();
        return numbers;
    }
    void Flag(std::initializer_list<qint32> numbers) {
        for (qint32 n : numbers) {
            ASSERT_TRUE(Grid().GotoBookmark(n));
            Grid().SetSelected(true);
        }
    }

    std::shared_ptr<FakeViewHost> host;
};

TEST_F(ViewsGroupingTest, ViewOrdersRebuildTheGridAndLeaveTheOtherViews) {
    CreateAndOpen();
    Add({{"pear", "3"}, {"apple", "9"}, {"fig", "1"}});
    db->RecreateRecordsets(false, 0, 0);
    const QStringList previewBefore = Rows(*db->PreviewRS());

    struct Case {
        void (TarnIndex::TNP7DB::*set)(bool);
        qint32 order;
        QList<qint32> records;
    };
    const Case cases[] = {
        {&TarnIndex::TNP7DB::ViewSorted, TarnIndex::smSorted, {2, 3, 1}},
        {&TarnIndex::TNP7DB::ViewPageOrdered, TarnIndex::smPageOrdered, {3, 1, 2}},
        {&TarnIndex::TNP7DB::ViewAsEntered, TarnIndex::smAsEntered, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        host->calls.clear();
        (db.get()->*c.set)(false);
        EXPECT_EQ(db->SortMethod(), c.order);
        EXPECT_EQ(Numbers(Grid()), c.records) << c.order;
        EXPECT_EQ(Rows(*db->PreviewRS()), previewBefore);
        // The edit view on no current record: a quiet redraw, then the status bar.
        EXPECT_EQ(host->calls, QStringList({"Redraw(1,1)", "Count", "Mode"}));
    }

    db->SetSortMethod(TarnIndex::smSorted);
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({2, 3, 1}));
}

TEST_F(ViewsGroupingTest, ClosedIndexAndEmptyCollectionChangeNothing) {
    EXPECT_EQ(db->SortMethod(), -1);
    db->SetSortMethod(TarnIndex::smSorted);
    db->ViewAsEntered(false);
    EXPECT_TRUE(host->calls.isEmpty());
}

TEST_F(ViewsGroupingTest, RefreshViewsFollowsThePaneMode) {
    CreateAndOpen();
    Add({{"pear", "3"}, {"apple", "9"}});

    struct Case {
        const char* name;
        qint32 mode, gridTop, gridRow, paneRecord, record, level;
        QStringList calls;
    };
    // clang-format off
    const Case cases[] = {
        {"data entry, given record", TarnIndex::vmSlave, 1, 1, 0, 2, 1,
         {"Refresh(0)", "Redraw(1,0)", "Goto(2,1,0,0)"}},
        {"data entry, grid row", TarnIndex::vmSlave, 0, 2, 0, 0, -3,
         {"Redraw(1,0)", "Goto(2,-3,0,0)"}},
        {"data entry, empty grid row", TarnIndex::vmSlave, 0, 0, 0, 0, 0,
         {"Redraw(1,0)", "Goto(1,0,0,0)"}},
        {"edit view, pane record", TarnIndex::vmMaster, 1, 1, 2, 0, -3,
         {"Redraw(1,1)", "Goto(2,0,0,0)"}},
        {"edit view, no record", TarnIndex::vmMaster, 0, 0, 0, 0, 2, {"Redraw(1,1)"}},
        {"browse view, given record", TarnIndex::vmBrowse, 0, 0, 1, 2, 4,
         {"Redraw(1,1)", "Goto(2,4,0,0)"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        host->calls.clear();
        host->mode = c.mode;
        host->gridTop = c.gridTop;
        host->gridRow = c.gridRow;
        host->paneRecord = c.paneRecord;
        qint32 databaseLevel = 0;
        db->RefreshViews(c.record, c.level, databaseLevel);
        EXPECT_EQ(host->calls, c.calls) << c.name;
    }
}

TEST_F(ViewsGroupingTest, RecreateAndRequeryTalkToThePanesInTheirOrder) {
    CreateAndOpen();
    Add({{"pear", "3"}});
    host->mode = TarnIndex::vmSlave;
    host->gridRow = 1;

    db->RecreateRecordsets(true, 0, -1);
    EXPECT_EQ(host->calls,
              QStringList({"Redraw(1,0)", "Goto(1,-1,0,0)", "FirstRow(1)", "Count", "Mode"}));

    host->calls.clear();
    db->RecreateRecordsets(false, 0, -1);
    EXPECT_EQ(host->calls, QStringList({"Count", "Mode"}));

    // A requery shows a change made behind the views' back.
    db->Database()->Execute(QStringLiteral("UPDATE [Index_70] SET Page = '44'"));
    host->calls.clear();
    qint32 databaseLevel = TarnIndex::hlPageLevel;
    db->RequeryRecordsets(true, 1, 0, databaseLevel);
    EXPECT_EQ(host->calls, QStringList({"Redraw(1,0)", "Goto(1,0,-2,0)", "Count"}));
    ASSERT_TRUE(Grid().GotoBookmark(1));
    EXPECT_EQ(Grid().Page(), QStringLiteral("44"));
}

TEST_F(ViewsGroupingTest, SecondaryObjectNeverTouchesThePanes) {
    CreateAndOpen();
    Add({{"pear", "3"}});
    db->CloseDB();
    auto secondary = std::make_shared<TarnIndex::TNP7DB>();
    secondary->SetSortingObj(sorting, locators);
    qint32 error = -1;
    ASSERT_TRUE(secondary->OpenDB(path, nullptr, error, true)) << error;
    host->mode = TarnIndex::vmSlave;
    secondary->RecreateRecordsets(true, 1, 0);
    qint32 databaseLevel = 0;
    secondary->RequeryRecordsets(true, 1, 0, databaseLevel);
    secondary->RefreshViews(1, 0, databaseLevel);
    EXPECT_TRUE(host->calls.isEmpty()) << host->calls.join(u' ').toStdString();
    secondary->CloseDB();
}

TEST_F(ViewsGroupingTest, GroupOnConditionFlagsOnlyMatchingRecordsAndKeepsLaterAdditions) {
    CreateAndOpen();
    Add({{"apple", "1"}, {"pear", "2"}, {"apple|core", "3"}, {"fig", "4"}});
    Flag({4});

    qint32 error = -1;
    EXPECT_TRUE(db->GroupOnSQL(QStringLiteral("[Entry] LIKE 'apple*'"), error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(db->GroupState(), 1);
    EXPECT_EQ(Flagged(), QList<qint32>({1, 3}));
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3}));
    EXPECT_EQ(Numbers(*db->PreviewRS()), QList<qint32>({1, 3}));
    EXPECT_EQ(db->GroupData(), QStringLiteral("[Entry] LIKE 'apple*'"));

    // Added while grouped: shown although not flagged, until the group is refreshed.
    const qint32 added = Grid().AddEntry(QStringLiteral("plum"), QStringLiteral("5"));
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3, added}));
    db->RefreshCurrentGroup();
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3}));

    db->Ungroup();
    EXPECT_FALSE(db->Grouped());
    EXPECT_EQ(db->GroupState(), 1);
    EXPECT_EQ(db->GroupData(), QStringLiteral("[Entry] LIKE 'apple*'"));
    EXPECT_EQ(Numbers(Grid()).size(), 5);
    EXPECT_EQ(Flagged(), QList<qint32>({1, 3}));
}

TEST_F(ViewsGroupingTest, GroupConditionWithOrStaysInsideTheFilter) {
    CreateAndOpen();
    Add({{"apple", "1"}, {"pear", "2"}, {"fig", "3"}, {"apple|core", "4"}});
    for (qint32 n : {1, 2}) {
        ASSERT_TRUE(Grid().GotoBookmark(n));
        Grid().SetLabelID(3);
    }
    db->Filter().SetFilterOnLabeled(true);
    db->Filter().SetLabeled(3, true);
    db->RecreateRecordsets(false, 0, 0);
    ASSERT_EQ(Numbers(Grid()), QList<qint32>({1, 2}));

    qint32 error = -1;
    EXPECT_TRUE(
        db->GroupOnSQL(QStringLiteral("[Entry] LIKE 'apple*' OR [Entry] LIKE 'fig*'"), error));
    EXPECT_EQ(Flagged(), QList<qint32>({1}));
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1}));
}

TEST_F(ViewsGroupingTest, EmptyGroupsEndAtOnce) {
    CreateAndOpen();
    qint32 error = -1;
    // An empty index has no highest ID: the group is simply empty.
    EXPECT_FALSE(db->GroupOnSQL(QStringLiteral("[Entry] = 'x'"), error));
    EXPECT_EQ(error, 12);

    Add({{"apple", "1"}, {"pear", "2"}});
    Flag({2});
    error = -1;
    EXPECT_FALSE(db->GroupOnSQL(QStringLiteral("[Entry] = 'nothing'"), error));
    EXPECT_EQ(error, 12);
    EXPECT_FALSE(db->Grouped());
    EXPECT_EQ(db->GroupState(), 0);
    EXPECT_EQ(db->GroupSQL(), QString());
    EXPECT_TRUE(Flagged().isEmpty());
    EXPECT_EQ(Numbers(Grid()).size(), 2);

    // A condition the engine rejects flags nothing and ends the same way.
    error = -1;
    EXPECT_FALSE(db->GroupOnSQL(QStringLiteral("[No Such Column] = 1"), error));
    EXPECT_EQ(error, 12);

    error = -1;
    EXPECT_FALSE(db->GroupOnSelectedRecords(error));
    EXPECT_EQ(error, 12);
    EXPECT_FALSE(db->Grouped());
}

TEST_F(ViewsGroupingTest, GroupOnFlaggedRecords) {
    CreateAndOpen();
    Add({{"apple", "1"}, {"pear", "2"}, {"fig", "3"}});
    Flag({3, 1});

    qint32 error = -1;
    EXPECT_TRUE(db->GroupOnSelectedRecords(error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(db->GroupState(), 2);
    EXPECT_EQ(db->GroupSQL(), QStringLiteral("[Selected] = -1"));
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3}));
    EXPECT_EQ(db->GroupData(), QStringLiteral("1,3"));

    // Such a group cannot be refreshed: a message, nothing changes.
    prompts.ExpectMessage();
    db->RefreshCurrentGroup();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("The current group cannot be refreshed. Only groups created with the "
                             "'Group on Text' or 'Group on Main heading' commands can be "
                             "refreshed."));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3}));

    // A sorted view keeps the group when asked to; otherwise the group ends, the flags stay.
    db->ViewSorted(true);
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3}));
    db->ViewSorted(false);
    EXPECT_FALSE(db->Grouped());
    EXPECT_EQ(db->GroupState(), 0);
    EXPECT_EQ(Numbers(Grid()), QList<qint32>({1, 3, 2}));
    EXPECT_EQ(Flagged(), QList<qint32>({1, 3}));
}

TEST_F(ViewsGroupingTest, ClearingFlags) {
    CreateAndOpen();
    Add({{"apple", "1"}, {"pear", "2"}, {"fig", "3"}, {"plum", "4"}});

    // In-group-only without a group clears every flag.
    Flag({1, 2});
    db->ClearSelectedRecords(true);
    EXPECT_TRUE(Flagged().isEmpty());

    // Within a group only the records the grid shows are cleared, and nobody is stamped.
    Flag({1, 3});
    qint32 error = -1;
    ASSERT_TRUE(db->GroupOnSelectedRecords(error));
    const qint32 added = Grid().AddEntry(QStringLiteral("kiwi"), QStringLiteral("5"));
    Flag({added});
    db->Database()->Execute(QStringLiteral("UPDATE [Index_70] SET Selected = -1 WHERE Record = 2"));
    clock = clock.addDays(3);
    db->ClearSelectedRecords(true);
    EXPECT_EQ(Flagged(), QList<qint32>({2}));
    ASSERT_TRUE(Grid().GotoBookmark(1));
    EXPECT_EQ(Grid().Edited().date(), QDate(2024, 3, 5));
    db->Ungroup();

    Flag({1, 4});
    db->UnselectAll();
    EXPECT_TRUE(Flagged().isEmpty());
}

TEST_F(ViewsGroupingTest, SelectionListsRoundTrip) {
    CreateAndOpen();
    Add({{"apple", "1"}, {"pear", "2"}, {"fig", "3"}, {"plum", "4"}});
    Flag({4, 2});
    const QString list = db->GatherSelectedRecords();
    EXPECT_EQ(list, QStringLiteral("2,4"));

    db->UnselectAll();
    EXPECT_EQ(db->GatherSelectedRecords(), QString());
    db->SetSelectedFromDelimitedString(QStringLiteral("x,,") + list + QStringLiteral(",99,4,3abc"));
    EXPECT_EQ(Flagged(), QList<qint32>({2, 3, 4}));

    // Records outside the grid's view are skipped.
    db->UnselectAll();
    Flag({1});
    qint32 error = -1;
    ASSERT_TRUE(db->GroupOnSelectedRecords(error));
    db->SetSelectedFromDelimitedString(QStringLiteral("2,3"));
    EXPECT_EQ(Flagged(), QList<qint32>({1}));
    db->SetSelectedFromDelimitedString(QString());
}

} // namespace
