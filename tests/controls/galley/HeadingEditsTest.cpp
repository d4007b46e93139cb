// The locator and cross-reference records of an edited heading: splitting the box texts, parsing
// them into items and turning edited texts into record changes, checked through the host's log.
#include "GalleyFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

TEST(HeadingEdits, SplitLocatorsTrimsEachItemAndKeepsEmptyOnes) {
    GalleyEngine engine;
    EXPECT_EQ(engine.Edits().SplitLocators("12, 15,, 18"), QStringList({"12", "15", "", "18"}));
    EXPECT_EQ(engine.Edits().SplitLocators(" /b112/b0 "), QStringList({"/b112/b0"}));
    EXPECT_TRUE(engine.Edits().SplitLocators("").isEmpty());
}

TEST(HeadingEdits, SplitCrossReferencesSettlesThePrefix) {
    struct Case {
        QString text;
        QStringList targets;
        QString prefix;
        bool notice;
    };
    const Case cases[] = {
        {"Cats; see also Dogs", {"Cats", "Dogs"}, "see also ", true},
        {"SEE ALSO Cats", {"Cats"}, "see also ", false},
        {"see also see Cats; Dogs", {"Cats", "Dogs"}, "see ", false},
        {"see Cats;  Dogs ", {"Cats", "Dogs"}, "see ", false},
        {"", {}, "untouched", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        tests::ScriptedPrompts prompts;
        if (c.notice) prompts.ExpectMessage();
        GalleyEngine engine;
        QString prefix = "untouched";
        EXPECT_EQ(engine.Edits().SplitCrossReferences(c.text, prefix), c.targets);
        EXPECT_EQ(prefix, c.prefix);
        if (c.notice) {
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].title, "Notice");
            EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbInformation);
            EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith("You did not start your "
                                                                "cross-references with either"));
        }
    }
}

TEST(HeadingEdits, CollectHeadingLocatorsSkipsCrossReferences) {
    MemoryIndexHost host;
    GalleyEngine engine(&host);
    host.Add("Cats", "see Pets");
    host.Add("Cats", "3, 5");
    host.Add("Cats", "8");
    qint32 count = 0;
    std::vector<qint32> recNos;
    EXPECT_EQ(engine.Edits().CollectHeadingLocators(2, 0, count, recNos),
              QStringList({"3", " 5", "8"}));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(recNos, std::vector<qint32>({2, 2, 3}));

    MemoryIndexHost xrefsOnly;
    GalleyEngine other(&xrefsOnly);
    xrefsOnly.Add("Dogs", "see also Pets");
    EXPECT_EQ(other.Edits().CollectHeadingLocators(1, 0, count, recNos), QStringList({""}));
    EXPECT_EQ(count, -1);
}

TEST(HeadingEdits, ParseLocatorItemsKeepsEachTargetsOwnPrefix) {
    GalleyEngine engine;
    std::vector<EditLocatorItem> items;
    EXPECT_EQ(engine.Edits().ParseLocatorItems("12,, 15,", "see Cats; see also Dogs; Mice", items),
              4);
    const std::vector<std::pair<qint32, QString>> expected = {
        {0, "12"}, {0, "15"}, {1, "see Cats"}, {2, "see also Dogs"}, {1, "see Mice"}};
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Kind, expected[i].first);
        EXPECT_EQ(items[i].Text, expected[i].second);
    }
    EXPECT_EQ(engine.Edits().ParseLocatorItems("", "", items), -1);
    EXPECT_TRUE(items.empty());
}

TEST(HeadingEdits, RemoveLocatorItemLeavesOneBlankItem) {
    std::vector<EditLocatorItem> items = {{0, "1", 1}, {0, "2", 2}};
    EXPECT_EQ(HeadingEdits::RemoveLocatorItem(items, 0), 0);
    EXPECT_EQ(items[0].Text, "2");
    EXPECT_EQ(HeadingEdits::RemoveLocatorItem(items, 0), -1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, "");
}

TEST(HeadingEdits, CutEntryAtLevelAndTheRawPath) {
    EXPECT_EQ(HeadingEdits::CutEntryAtLevel("A\tB\tC", 1), "A\tB");
    EXPECT_EQ(HeadingEdits::CutEntryAtLevel("A", 3), "A");
    EXPECT_EQ(HeadingEdits::CutEntryAtLevel("", 0), "");

    // A host that shows "<???>" for an empty middle level: the path keeps the level empty.
    class MarkingHost : public MemoryIndexHost {
    public:
        void DBQueryEntry(QString& Entry) override { Entry = "Smith\t<\?\?\?>\tletters"; }
    } host;
    GalleyEngine engine(&host);
    EXPECT_EQ(engine.Edits().RawEntryPath(2), "Smith\t\tletters");
}

// One heading "Cats" (records loaded from the given page fields, or one blank record, plus a
// subheading record that the commit must never touch) edited to new texts; the host's log shows
// what was changed.
struct ReconcileCase {
    const char* name;
    QStringList fields;
    QString newPages;
    QString newXrefs;
    QStringList events;
};

class Reconcile : public testing::TestWithParam<ReconcileCase> {};

TEST_P(Reconcile, TurnsEditedTextsIntoRecordChanges) {
    const ReconcileCase& c = GetParam();
    MemoryIndexHost host;
    GalleyEngine engine(&host);
    host.Add("Bats", "1");
    for (const QString& field : c.fields)
        host.Add("Cats", field);
    if (c.fields.isEmpty()) host.Add("Cats", "");
    host.Add("Cats\tfeeding", "40");
    qint32 recNo = 2;
    QString pages, xrefs;
    engine.Edits().LoadLocatorRecords(recNo, 0, pages, xrefs);
    host.ClearEvents();
    const bool done =
        engine.Edits().ReconcileLocators("Cats", 0, recNo, pages, xrefs, c.newPages, c.newXrefs);
    EXPECT_EQ(done, !c.fields.isEmpty() || !c.newPages.isEmpty() || !c.newXrefs.isEmpty());
    EXPECT_EQ(host.Events(), c.events);
    for (const auto& r : host.Records()) {
        if (r.Entry == "Cats\tfeeding") {
            EXPECT_EQ(r.Page, "40");
        }
    }
}

const ReconcileCase kReconcile[] = {
    // Neither before nor after: nothing.
    {"AllEmpty", {}, "", "", {}},
    {"AddXrefs", {}, "", "see Dogs", {"DBAddEntry Cats|see Dogs", "DBRequeryRecordset"}},
    {"AddPages", {}, "3, 4", "", {"DBAddEntry Cats|3", "DBAddEntry Cats|4", "DBRequeryRecordset"}},
    {"AddXrefsThenPages",
     {},
     "3",
     "see Dogs",
     {"DBAddEntry Cats|see Dogs", "DBRequeryRecordset", "DBAddEntry Cats|3", "DBRequeryRecordset"}},
    // Cross-references only before.
    {"XrefsClearedDeletesHeadingRecords", {"see Dogs"}, "", "", {"DBDeleteRecord 2"}},
    {"XrefsUpdated", {"see Dogs"}, "", "see Mice", {"DBEditPageField 2|see Mice"}},
    {"PagesAddedXrefsDeleted",
     {"see Dogs"},
     "7",
     "",
     {"DBAddEntry Cats|7", "DBRequeryRecordset", "DBDeleteRecord 2"}},
    {"PagesAddedXrefsUpdated",
     {"see Dogs"},
     "7",
     "see Dogs; see also Pets",
     {"DBAddEntry Cats|7", "DBRequeryRecordset", "DBAddEntry Cats|see also Pets",
      "DBRequeryRecordset"}},
    // Locators only before.
    {"PagesClearedDeletesHeadingRecords",
     {"12", "15"},
     "",
     "",
     {"DBDeleteRecord 2", "DBDeleteRecord 3"}},
    {"PagesDeletedXrefsAdded",
     {"12"},
     "",
     "see Dogs",
     {"DBDeleteRecord 2", "DBAddEntry Cats|see Dogs", "DBRequeryRecordset"}},
    {"ChangedPagePaired", {"12", "15"}, "12, 16", "", {"DBEditPageField 3|16"}},
    {"RemovedPagesDeletedInOrder",
     {"12", "15", "20"},
     "15",
     "",
     {"DBDeleteRecord 2", "DBDeleteRecord 4"}},
    {"AddedPagesThenOneRequery",
     {"12"},
     "12, 30, 31",
     "",
     {"DBAddEntry Cats|30", "DBAddEntry Cats|31", "DBRequeryRecordset"}},
    {"PageComparisonIsExact", {"xii"}, "XII", "", {"DBEditPageField 2|XII"}},
    {"PagesUpdatedXrefsAdded",
     {"12"},
     "12, 13",
     "see Dogs",
     {"DBAddEntry Cats|13", "DBRequeryRecordset", "DBAddEntry Cats|see Dogs",
      "DBRequeryRecordset"}},
    // Both before.
    {"BothClearedDeletesHeadingRecords",
     {"12", "see Dogs"},
     "",
     "",
     {"DBDeleteRecord 2", "DBDeleteRecord 3"}},
    {"PagesDeletedXrefsUpdated",
     {"12", "see Dogs"},
     "",
     "see Mice",
     {"DBDeleteRecord 2", "DBEditPageField 3|see Mice"}},
    {"XrefsDeletedPagesUpdated",
     {"12", "see Dogs"},
     "14",
     "",
     {"DBDeleteRecord 3", "DBEditPageField 2|14"}},
    {"BothUpdated",
     {"12", "see Dogs"},
     "14",
     "see Mice",
     {"DBEditPageField 2|14", "DBEditPageField 3|see Mice"}},
    // Unchanged "see" and "see also" targets of one heading are left alone; an edited one keeps
    // its own kind.
    {"MixedKindsUnchanged", {"see Dogs", "see also Pets"}, "", "see Dogs; see also Pets", {}},
    {"MixedKindsOneEdited",
     {"see Dogs", "see also Pets"},
     "",
     "see Dogs; see also Animals",
     {"DBEditPageField 3|see also Animals"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Reconcile, testing::ValuesIn(kReconcile),
                         [](const auto& info) { return std::string(info.param.name); });

// A host whose cursor stays on a deleted record's number: the delete loop ends instead of
// deleting the same record forever.
TEST(HeadingEdits, DeleteHeadingRecordsStopsWhenTheHostDoesNotMove) {
    class StuckHost : public MemoryIndexHost {
    public:
        int deletes = 0;
        void DBDeleteRecord(qint32& Record) override { ++deletes, (void)Record; }
    } host;
    GalleyEngine engine(&host);
    host.Add("Cats", "1");
    host.Add("Cats", "2");
    EXPECT_EQ(engine.Edits().DeleteHeadingRecords(1, 0), 1);
    EXPECT_EQ(host.deletes, 1);
    EXPECT_EQ(engine.Edits().DeleteHeadingRecords(99, 0), 0);
}

TEST(HeadingEdits, DropBlankNewHeadingRecordOnlyOnceItHasCompany) {
    MemoryIndexHost host;
    GalleyEngine engine(&host);
    const qint32 blank = host.Add("Cats", "");
    const qint32 withPage = host.Add("Cats", "3");
    qint32 newRec = blank;
    EXPECT_EQ(engine.Edits().DropBlankNewHeadingRecord(withPage, 0, newRec), withPage);
    EXPECT_EQ(newRec, 0);
    EXPECT_EQ(host.Events(), QStringList({"DBDeleteRecord 1"}));

    host.ClearEvents();
    const qint32 paged = host.Add("Dogs", "4");
    newRec = paged;
    EXPECT_EQ(engine.Edits().DropBlankNewHeadingRecord(withPage, 0, newRec), withPage);
    EXPECT_EQ(newRec, paged);
    EXPECT_TRUE(host.Events().isEmpty());
}

} // namespace
