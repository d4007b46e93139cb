#include "app/main/GridSource.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/config/IndexSettings.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/db/FieldDef.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/data/IndexFixture.h"

#include <QTest>
#include <memory>

namespace {

using Ledger::Bookmark;
using TarnIndex::MainGridHost;

inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// An open index in the program's slots, a grid with the main window's host over it and the
// index's auto-complete list open.
class GridSourceTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        grid = std::make_unique<Ledger::Ledger>();
        host = std::make_unique<MainGridHost>(*grid, settings);
        grid->SetHost(host.get());
        bool rebuild = false;
        ASSERT_TRUE(List().Initialize(path, rebuild));
    }
    void TearDown() override {
        List().CloseDataSource();
        List().SetIgnoreCase(false);
        List().SetUpdateEditedEntries(false);
        host.reset();
        grid.reset();
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
    }

    static TarnIndex::AutoComplete& List() { return TarnIndex::App::AutoCompleteObj(); }

    // Adds records written "Main|Sub1" with their locators; their numbers.
    std::vector<qint32> Records(std::initializer_list<std::pair<const char*, const char*>> list) {
        std::vector<qint32> numbers = Add(list);
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        return numbers;
    }

    // The bookmarks of the grid's view, first to last, as the host walks it.
    std::vector<Bookmark> Walk() {
        std::vector<Bookmark> walked;
        host->DBMoveFirst();
        for (bool eof = false; host->DBQueryEOF(eof), !eof; host->DBMoveNext()) {
            Bookmark bookmark = 0;
            host->DBQueryBookmark(bookmark);
            walked.push_back(bookmark);
        }
        return walked;
    }

    int Compare(Bookmark first, Bookmark second) {
        int comparison = 99;
        host->DBQueryCompareBookmarks(first, second, comparison);
        return comparison;
    }

    Bookmark Current() {
        Bookmark bookmark = -1;
        host->DBQueryBookmark(bookmark);
        return bookmark;
    }

    // The rows of the index file as the sqlite3 program reads them.
    std::string Dump(const char* select) { return tests::SqliteDump(path, Q(select)); }

    TarnIndex::IndexSettings settings;
    std::unique_ptr<Ledger::Ledger> grid;
    std::unique_ptr<MainGridHost> host;
};

TEST_F(GridSourceTest, MovesAndPositionsFollowTheGridView) {
    const auto n = Records({{"Bears", "4"}, {"Ants", "9"}, {"Cats", "1"}});
    host->DBMoveFirst();
    bool bof = true, eof = true;
    host->DBQueryBOF(bof);
    host->DBQueryEOF(eof);
    EXPECT_FALSE(bof);
    EXPECT_FALSE(eof);
    EXPECT_EQ(Current(), n[0]);
    qint64 count = 0, position = 0;
    host->DBQueryRecordCount(count);
    EXPECT_EQ(count, 3);

    struct Step {
        const char* move;
        Bookmark record; // 0: off the records
        qint64 position;
        bool bof, eof;
    };
    const Step steps[] = {
        {"next", n[1], 1, false, false},     {"last", n[2], 2, false, false},
        {"next", 0, -1, false, true},        {"first", n[0], 0, false, false},
        {"previous", 0, -1, true, false},    {"goto 2", n[2], 2, false, false},
        {"previous", n[1], 1, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.move);
        const QString move = Q(step.move);
        if (move == u"next") host->DBMoveNext();
        if (move == u"previous") host->DBMovePrevious();
        if (move == u"first") host->DBMoveFirst();
        if (move == u"last") host->DBMoveLast();
        if (move == u"goto 2") {
            qint64 index = 2;
            host->DBGotoAbsolutePosition(index);
        }
        host->DBQueryBOF(bof);
        host->DBQueryEOF(eof);
        host->DBQueryAbsolutePosition(position);
        EXPECT_EQ(bof, step.bof);
        EXPECT_EQ(eof, step.eof);
        EXPECT_EQ(position, step.position);
        if (step.record) {
            EXPECT_EQ(Current(), step.record);
        }
    }

    // The view follows its order.
    db->ViewSorted(false);
    EXPECT_EQ(Walk(), (std::vector<Bookmark>{n[1], n[0], n[2]}));
}

TEST_F(GridSourceTest, GoingToABookmarkFindsTheRecordOrAnswersNotFound) {
    const auto n = Records({{"Bears", "4"}, {"Ants", "9"}});
    bool found = false;
    host->DBGotoBookmark(n[1], found);
    EXPECT_TRUE(found);
    EXPECT_EQ(Current(), n[1]);
    for (const Bookmark missing :
         {Bookmark(0), Bookmark(999), Bookmark(-3), Bookmark(0x100000000LL + n[0])}) {
        SCOPED_TRACE(missing);
        found = true;
        host->DBGotoBookmark(missing, found);
        EXPECT_FALSE(found);
    }
}

// Each view's comparison agrees with the order the view shows its records in: walking the view,
// every later record compares 1 against every earlier one, and the reverse -1.
TEST_F(GridSourceTest, ComparingBookmarksFollowsEachViewOrder) {
    // Same page key for 1 and 3 with different headings: in page order the record number
    // decides, whatever the headings' sort keys.
    const auto n = Records({{"Zebra", "3"}, {"apple", "10"}, {"Mango", "3"}, {"kiwi", "1"}});
    struct View {
        const char* name;
        std::function<void()> show;
        std::vector<qint32> order;
    };
    const View views[] = {
        {"as entered", [&] { db->ViewAsEntered(false); }, {n[0], n[1], n[2], n[3]}},
        {"sorted", [&] { db->ViewSorted(false); }, {n[1], n[3], n[2], n[0]}},
        {"page order", [&] { db->ViewPageOrdered(false); }, {n[3], n[0], n[2], n[1]}},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        view.show();
        const std::vector<Bookmark> walked = Walk();
        ASSERT_EQ(walked, std::vector<Bookmark>(view.order.begin(), view.order.end()));
        for (size_t i = 0; i < walked.size(); ++i)
            for (size_t j = 0; j < walked.size(); ++j) {
                const int expected = j > i ? 1 : (j < i ? -1 : 0);
                EXPECT_EQ(Compare(walked[i], walked[j]), expected) << i << " against " << j;
                EXPECT_EQ(Current(), walked[j]) << "the cursor stays on the second record";
            }
    }
}

TEST_F(GridSourceTest, ComparingBookmarksEdgeCases) {
    const auto n = Records({{"Mango", "3"}, {"Mango", "3"}, {"Ants", "1"}});
    db->ViewSorted(false);
    EXPECT_EQ(Compare(n[0], n[1]), 0) << "the same sort key compares equal";
    db->ViewAsEntered(false);
    EXPECT_EQ(Compare(n[2], n[0]), -1);
    // A bookmark that names no record leaves the cursor where it was: that record is compared.
    bool found = false;
    host->DBGotoBookmark(n[1], found);
    EXPECT_EQ(Compare(999, n[2]), 1);
    EXPECT_EQ(Current(), n[2]);
}

// Positions and scroll values past 32,767 (the old 16-bit limit) reach the right record.
TEST_F(GridSourceTest, AbsolutePositionsPastThe16BitLimit) {
    // One record, then copies of every record numbered on from the last, until there are
    // more than 32,768.
    Records({{"Heading", "1"}});
    int count = 1;
    while (count <= 32768) {
        db->Database()->Execute(
            QStringLiteral("INSERT INTO [Index_70] (Record, Entry, Page, [Sort Key], [Page Key], "
                           "Selected, Label, Creator, Editor) SELECT Record + %1, Entry, Page, "
                           "[Sort Key], [Page Key], Selected, Label, Creator, Editor FROM "
                           "[Index_70]")
                .arg(count));
        count *= 2;
    }
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    for (const qint64 target : {qint64(32767), qint64(32768), qint64(count - 1)}) {
        SCOPED_TRACE(target);
        qint64 index = target;
        host->DBGotoAbsolutePosition(index);
        qint64 position = 0;
        host->DBQueryAbsolutePosition(position);
        EXPECT_EQ(position, target);
        EXPECT_EQ(Current(), target + 1);
    }
    // The grid's scroll bar reaches them through the host too.
    grid->resize(600, 300);
    grid->InitFromUserDB();
    grid->SetAbsPositioning(true);
    grid->SetScrollValue(40000);
    EXPECT_EQ(grid->TopRowBookmark(), 40001);
}

TEST_F(GridSourceTest, FieldDescriptions) {
    Records({{"Bears", "4"}});
    int fieldCount = 0;
    host->DBQueryFieldCount(fieldCount);
    EXPECT_EQ(fieldCount, 20);
    const struct {
        int field;
        const char* name;
        qint32 type;
        bool autoIncrement;
    } cases[] = {
        {1, "Record", platform::db::dbLong, true},
        {2, "Main", platform::db::dbText, false},
        {11, "Sub9", platform::db::dbText, false},
        {12, "Page", platform::db::dbText, false},
        {15, "Selected", platform::db::dbBoolean, false},
        {17, "Created", platform::db::dbDate, false},
        {20, "Editor", platform::db::dbText, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QString name;
        qint32 type = 0;
        bool autoIncrement = false;
        host->DBQueryFieldName(c.field, name);
        host->DBQueryFieldType(c.field, type);
        host->DBQueryAutoIncrement(c.field, autoIncrement);
        EXPECT_EQ(name, Q(c.name));
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(autoIncrement, c.autoIncrement);
    }
}

TEST_F(GridSourceTest, FieldsAndLabelOfTheCurrentRecord) {
    const auto n = Records({{"Bears|Brown", "4"}});
    Grid().SetLabelID(3);
    bool found = false;
    host->DBGotoBookmark(n[0], found);
    const struct {
        int field;
        QVariant value;
    } cases[] = {{1, n[0]},  {2, Q("Bears")}, {3, Q("Brown")},
                 {4, Q("")}, {12, Q("4")},    {19, Q("ABC")}};
    for (const auto& c : cases) {
        QVariant value;
        host->DBQueryField(c.field, value);
        EXPECT_EQ(value.toString(), c.value.toString()) << c.field;
    }
    int label = 0;
    host->DBQueryLabeled(label);
    EXPECT_EQ(label, 3);
}

TEST_F(GridSourceTest, WithoutAnOpenIndexTheSourceIsEmpty) {
    db->CloseDB();
    bool bof = false, eof = false, found = true;
    qint64 count = 5, position = 5;
    int fieldCount = 5;
    host->DBMoveFirst();
    host->DBQueryBOF(bof);
    host->DBQueryEOF(eof);
    host->DBQueryRecordCount(count);
    host->DBQueryAbsolutePosition(position);
    host->DBQueryFieldCount(fieldCount);
    host->DBGotoBookmark(1, found);
    EXPECT_TRUE(bof);
    EXPECT_TRUE(eof);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(fieldCount, 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(Current(), 0);
}

// Saving a field stores it through the cursor and teaches (or checks) the auto-complete list.
TEST_F(GridSourceTest, SavingAFieldTeachesTheAutoCompleteList) {
    struct Case {
        const char* name;
        int field;
        const char* before; // the field's text before the save
        const char* value;
        bool controlled, xrefs, ignoreCase;
        const char* listBefore; // rows "Text|Frequency" already in the list
        const char* listAfter;
        int beeps;
    };
    const Case cases[] = {
        {"edited main heading renames the old row", 2, "Cats", "Dogs", false, false, false,
         "Cats|1\n", "Dogs|2\n", 0},
        {"known heading counted again", 3, "", "Siamese", false, false, false, "Siamese|1\n",
         "Siamese|2\n", 0},
        {"subheading 6 learned", 8, "", "Tabby", false, false, false, "", "Tabby|1\n", 0},
        {"subheading 7 never", 9, "", "Tabby", false, true, false, "", "", 0},
        {"locator without xrefs: nothing", 12, "", "see Dogs", false, false, false, "", "", 0},
        {"xref target learned", 12, "", "see also Dogs", false, true, false, "", "Dogs|1\n", 0},
        {"page numbers are no target", 12, "", "12-15", false, true, false, "", "", 0},
        {"controlled: unknown beeps, stays saved", 2, "", "Cats", true, false, false, "Dogs|1\n",
         "Dogs|1\n", 1},
        {"controlled: known is quiet", 2, "", "Dogs", true, false, false, "Dogs|1\n", "Dogs|1\n",
         0},
        {"controlled: ignore case finds it", 2, "", "DOGS", true, false, true, "Dogs|1\n",
         "Dogs|1\n", 0},
        {"controlled: empty never beeps", 2, "", "", true, false, false, "Dogs|1\n", "Dogs|1\n", 0},
        {"controlled: xref target checked", 12, "", "see Cats", true, true, false, "Cats|1\n",
         "Cats|1\n", 0},
        {"controlled: page numbers beep", 12, "", "12", true, true, false, "", "", 1},
    };
    settings.AutoCompleteEnable.fill(true);
    List().SetUpdateEditedEntries(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::ScriptedPrompts local;
        auto* database = db->Database().get();
        database->Execute(QStringLiteral("DELETE FROM AutoComplete"));
        for (const QString& row : Q(c.listBefore).split(u'\n', Qt::SkipEmptyParts))
            List().AddWithoutCheck(row.section(u'|', 0, 0), row.section(u'|', 1).toInt(), -1);
        settings.AutoCompleteControlledVocabulary = c.controlled;
        settings.AutoCompleteXrefs = c.xrefs;
        List().SetIgnoreCase(c.ignoreCase);
        const qint32 record = Grid().AddEntry(c.field == 12 ? Q("Topic") : Q(""), Q("1"));
        if (*c.before) Grid().SetFields(qint16(c.field), Q(c.before));
        bool found = false;
        host->DBGotoBookmark(record, found);
        QVariant value = Q(c.value);
        host->DBSaveField(c.field, value);
        QVariant stored;
        host->DBQueryField(c.field, stored);
        EXPECT_EQ(stored.toString(), Q(c.value));
        EXPECT_EQ(Dump("SELECT Text, Frequency FROM AutoComplete ORDER BY ID"), c.listAfter);
        EXPECT_EQ(local.Beeps(), c.beeps);
    }
}

// The grid fills a new record with every column's blank default; the columns the indexer
// cannot edit keep what the index stamped or built.
TEST_F(GridSourceTest, BlanksSavedIntoLockedColumnsKeepTheIndexsValues) {
    const auto n = Records({{"Bears", "4"}});
    grid->InitFromUserDB();
    bool found = false;
    host->DBGotoBookmark(n[0], found);
    for (const int field : {13, 17, 18, 19, 20}) {
        SCOPED_TRACE(field);
        QVariant before, after;
        host->DBQueryField(field, before);
        ASSERT_FALSE(before.toString().isEmpty());
        QVariant blank = Q("");
        host->DBSaveField(field, blank);
        host->DBQueryField(field, after);
        EXPECT_EQ(after, before);
    }
}

// While the grid appends its new row the old text is empty: nothing is retired.
TEST_F(GridSourceTest, SavingWhileAppendingRetiresNothing) {
    settings.AutoCompleteEnable.fill(true);
    List().SetUpdateEditedEntries(true);
    grid->InitFromUserDB();
    ASSERT_TRUE(grid->Appending()) << "an empty view shows its new row";
    Grid().AddEntry(Q("Cats"), Q("4"));
    List().Add(Q("Cats"));
    QVariant value = Q("Dogs");
    host->DBSaveField(2, value);
    EXPECT_EQ(Dump("SELECT Text, Frequency FROM AutoComplete ORDER BY ID"), "Cats|1\nDogs|1\n");
}

// After Setup alone (no saved layout): the program's columns over the record's 20 fields.
TEST_F(GridSourceTest, SetupConfiguresTheDataEntryColumns) {
    Records({{"Bears", "4"}});
    grid->InitFromUserDB();
    ASSERT_EQ(grid->FieldCount(), 20);
    const struct {
        const char* name;
        bool edit, focus, clip, styled, resize, shown;
    } columns[20] = {
        {"Record", false, false, false, false, false, false},
        {"Main", true, true, true, true, true, true},
        {"Sub1", true, true, true, true, true, true},
        {"Sub2", true, true, true, true, true, true},
        {"Sub3", true, true, true, true, true, true},
        {"Sub4", true, true, true, true, true, true},
        {"Sub5", true, true, true, true, true, true},
        {"Sub6", true, true, true, true, true, true},
        {"Sub7", true, true, true, false, true, true},
        {"Sub8", true, true, true, false, true, true},
        {"Sub9", true, true, true, false, true, true},
        {"Page", true, true, true, true, true, true},
        {"SortKey", false, false, false, false, true, false},
        {"PageKey", true, true, false, false, true, false},
        {"Selected", false, false, false, false, true, false},
        {"Label", false, false, true, false, true, false},
        {"Created", false, false, true, false, true, false},
        {"Edited", false, false, false, false, true, false},
        {"Creator", false, false, true, false, false, false},
        {"Editor", false, false, false, false, false, false},
    };
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const auto& expected = columns[i - 1];
        const Ledger::Field& field = *grid->GetFields().Item(i);
        EXPECT_EQ(field.Name(), Q(expected.name));
        EXPECT_EQ(field.AllowEdit(), expected.edit);
        EXPECT_EQ(field.AllowFocus(), expected.focus);
        EXPECT_EQ(field.Clipboard(), expected.clip);
        EXPECT_EQ(field.AllowRTF(), expected.styled);
        EXPECT_EQ(field.AllowSizing(), expected.resize);
        EXPECT_EQ(field.Visible(), expected.shown);
    }
    EXPECT_EQ(grid->GridCols(), 11);
    EXPECT_EQ(grid->GetColumnOrder(), Q("2;3;4;5;6;7;8;9;10;11;12;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    const struct {
        int field;
        const char* text;
    } widths[] = {{1, "Record  "},
                  {17, "00/00/0000  "},
                  {18, "00/00/0000  "},
                  {19, "Creator  "},
                  {20, "Editor  "}};
    for (const auto& width : widths)
        EXPECT_EQ(grid->GetFields().Item(width.field)->Width(), grid->TextWidth(Q(width.text)))
            << width.field;
}

// An indexer types a record into the grid of an empty index laid out with Main and Page: the
// record is in the index file, stamped with the indexer's initials.
TEST_F(GridSourceTest, TypingARecordIntoTheGridStoresIt) {
    grid->SetAllowEdit(true);
    grid->resize(800, 300);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->InitFromUserDB();
    ASSERT_TRUE(grid->Appending());
    grid->SetColumnOrder(Q("2;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid->SetVisibleColumns(Q("0;-1;0;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    grid->FirstCell();
    QWidget* editor = &grid->EditBox()->CurrentRichTextBox();
    QTest::keyClicks(grid->picGrid(), Q("C"));
    QTest::keyClicks(editor, Q("ats"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(grid->picGrid(), Q("1"));
    QTest::keyClicks(editor, Q("2"));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(Dump("SELECT Record, replace(Entry, char(9), '/'), Page, Creator, Editor FROM "
                   "Index_70"),
              "1|Cats/|12|ABC|ABC\n");
    bool found = false;
    host->DBGotoBookmark(1, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(Grid().Main(), Q("Cats"));
    EXPECT_EQ(Grid().Page(), Q("12"));
    EXPECT_FALSE(Grid().SortKey().isEmpty());
    EXPECT_FALSE(Grid().PageKey().isEmpty());
}

} // namespace
