// View orders, groupings and their journal steps, the Group menu's dialogs and the orphan scan,
// through the real main window over an index file; the locator matcher and the orphan pass as
// pure functions.
#include "tests/app/main/MainWindowFixture.h"

#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/CommandDispatch.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/LocatorMatch.h"
#include "app/search/OrphanScan.h"
#include "app/search/ui/ViewMenu.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmFind.h"
#include "app/search/ui/frmGroupOnLocator.h"
#include "app/search/ui/frmGroupOnText.h"
#include "app/search/ui/frmGroupOrphanSubs.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>

namespace {

using namespace TarnIndex;

// ---- The LIKE literal and the group conditions

TEST(GroupConditions, UserTextEntersAsALiteral) {
    struct Case {
        const char* text;
        bool onText, locatorsOnly;
        const char* main;
        const char* condition;
    } cases[] = {
        {"O'Brien", true, false, "", "[Entry] LIKE '*O''Brien*' or [Page] LIKE '*O''Brien*'"},
        {"12", true, true, "", "[Page] LIKE '*12*'"},
        {"[sic]", true, true, "", "[Page] LIKE '*[[]sic]*'"},
        {"Room #5", true, true, "", "[Page] LIKE '*Room [#]5*'"},
        {"Why?", true, true, "", "[Page] LIKE '*Why[?]*'"},
        {"a*b", true, true, "", "[Page] LIKE '*a[*]b*'"},
        {"Label = 3", false, false, "", "Label = 3"},
        {"", false, false, "Apples", "[Entry] LIKE 'Apples\t*'"},
        {"", false, false, "O'Hara [ed.]", "[Entry] LIKE 'O''Hara [[]ed.]\t*'"},
        // An empty main heading groups the records without one.
        {"", false, false, "", "[Entry] LIKE '\t*'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GroupCondition(QString::fromUtf8(c.text), c.onText, c.locatorsOnly,
                                 QString::fromUtf8(c.main)),
                  QString::fromUtf8(c.condition));
    }
}

// ---- The locator matcher

LocatorParts Page(qint32 p1, const char* prefix = "", const char* suffix = "", qint32 p2 = 0) {
    LocatorParts parts;
    parts.Page1Val = p1;
    parts.Page2Val = p2;
    parts.Page1Prefix = QString::fromUtf8(prefix);
    parts.Page1Suffix = QString::fromUtf8(suffix);
    return parts;
}
LocatorParts Roman(qint32 value, const char* numeral, const char* second = "") {
    LocatorParts parts = Page(value, numeral);
    parts.IsRomanPage = true;
    parts.Page2Prefix = QString::fromUtf8(second);
    return parts;
}
LocatorParts InVolume(LocatorParts parts, const char* volume, const char* chapter = "") {
    parts.Sections[0] = QString::fromUtf8(volume);
    parts.Sections[1] = QString::fromUtf8(chapter);
    return parts;
}

TEST(LocatorMatcher, RangesPrefixesRomanSectionsAndCrossReferences) {
    const LocatorParts none;
    LocatorParts xref;
    xref.IsCrossReference = true;
    LocatorParts romanOff = Page(0, "xii"); // roman numerals not sorted by value
    struct Case {
        const char* name;
        LocatorParts first, last;
        bool range, xrefs, sections;
        std::array<QString, 9> boxes;
        LocatorParts record;
        LocatorMatch expected;
    } cases[] = {
        {"23 alone: 23", Page(23), none, false, false, false, {}, Page(23), LocatorMatch::Match},
        {"23 alone: 24", Page(23), none, false, false, false, {}, Page(24), LocatorMatch::None},
        {"23-25: 25", Page(23), Page(25), false, false, false, {}, Page(25), LocatorMatch::Match},
        {"23-30: 22-24 without range",
         Page(23),
         Page(30),
         false,
         false,
         false,
         {},
         Page(22, "", "", 24),
         LocatorMatch::None},
        {"23-30: 22-24 with range",
         Page(23),
         Page(30),
         true,
         false,
         false,
         {},
         Page(22, "", "", 24),
         LocatorMatch::Match},
        {"30-22: 20-25 with range",
         Page(30),
         Page(22),
         true,
         false,
         false,
         {},
         Page(20, "", "", 25),
         LocatorMatch::Match},
        {"30-22: 20-25 without range",
         Page(30),
         Page(22),
         false,
         false,
         false,
         {},
         Page(20, "", "", 25),
         LocatorMatch::None},
        {"A12: A12",
         Page(12, "A"),
         none,
         false,
         false,
         false,
         {},
         Page(12, "A"),
         LocatorMatch::Match},
        {"A12: B12",
         Page(12, "A"),
         none,
         false,
         false,
         false,
         {},
         Page(12, "B"),
         LocatorMatch::None},
        {"12: A12", Page(12), none, false, false, false, {}, Page(12, "A"), LocatorMatch::Match},
        {"12n: 12", Page(12, "", "n"), none, false, false, false, {}, Page(12), LocatorMatch::None},
        {"xii-xv: xiv",
         Roman(12, "xii"),
         Roman(15, "xv"),
         false,
         false,
         false,
         {},
         Roman(14, "xiv"),
         LocatorMatch::Match},
        {"xii-xv: 14",
         Roman(12, "xii"),
         Roman(15, "xv"),
         false,
         false,
         false,
         {},
         Page(14),
         LocatorMatch::None},
        {"14: xiv", Page(14), none, false, false, false, {}, Roman(14, "xiv"), LocatorMatch::None},
        {"xii-xv: x-xiii with range",
         Roman(12, "xii"),
         Roman(15, "xv"),
         true,
         false,
         false,
         {},
         Roman(10, "x", "xiii"),
         LocatorMatch::Match},
        {"xii, not sorted as roman: 3",
         romanOff,
         none,
         false,
         false,
         false,
         {},
         Page(3),
         LocatorMatch::Match},
        {"volume 2: volume 2",
         none,
         none,
         false,
         false,
         true,
         {QStringLiteral("2")},
         InVolume(Page(5), "2"),
         LocatorMatch::Match},
        {"volume 2: volume 2 chapter 3",
         none,
         none,
         false,
         false,
         true,
         {QStringLiteral("2")},
         InVolume(Page(5), "2", "3"),
         LocatorMatch::None},
        {"all empty: no sections",
         none,
         none,
         false,
         false,
         true,
         {},
         Page(7),
         LocatorMatch::Match},
        {"all empty: roman",
         none,
         none,
         false,
         false,
         true,
         {},
         Roman(3, "iii"),
         LocatorMatch::None},
        {"cross-references taken in",
         Page(99),
         none,
         false,
         true,
         true,
         {},
         xref,
         LocatorMatch::CrossReference},
        {"cross-reference left out",
         Page(99),
         none,
         false,
         false,
         false,
         {},
         xref,
         LocatorMatch::None},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty last page box takes the first page.
        LocatorRequest request =
            RangeRequest(c.first, c.last.Page1Val || c.last.IsRomanPage ? c.last : c.first);
        request.IncludeRange = c.range;
        request.IncludeXrefs = c.xrefs;
        request.UseSections = c.sections;
        request.Sections = c.boxes;
        EXPECT_EQ(MatchLocator(request, c.record), c.expected);
    }
}

TEST(LocatorMatcher, SingleLocatorOfGroupOnCurrent) {
    struct Case {
        const char* name;
        LocatorParts parts;
        const char* text;
        LocatorParts record;
        LocatorMatch expected;
    } cases[] = {
        {"12: 12", Page(12), "12", Page(12), LocatorMatch::Match},
        {"12: 13", Page(12), "12", Page(13), LocatorMatch::None},
        // Roman numerals not sorted by value: the split gives no value, the numeral does.
        {"xii unsorted: xii", Page(0, "xii"), "xii", Page(0, "xii"), LocatorMatch::Match},
        {"xii unsorted: 12", Page(0, "xii"), "xii", Page(12), LocatorMatch::None},
        // Sorted by value: the split already read the numeral; still a roman request.
        {"xii sorted: xii", Roman(12, "xii"), "xii", Roman(12, "xii"), LocatorMatch::Match},
        {"xii sorted: 12", Roman(12, "xii"), "xii", Page(12), LocatorMatch::None},
        {"A: any arabic", Page(0, "A"), "A", Page(40), LocatorMatch::Match},
        {"A: roman", Page(0, "A"), "A", Roman(4, "iv"), LocatorMatch::None},
        {"empty: any arabic", LocatorParts{}, "", Page(3), LocatorMatch::Match},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LocatorRequest request = SingleLocatorRequest(c.parts, QString::fromUtf8(c.text));
        EXPECT_EQ(MatchLocator(request, c.record), c.expected);
    }
}

// ---- The orphan pass

// Records from "Main|Sub|Sub" texts (each level followed by a TAB) and locator flags.
std::vector<OrphanRecord> Orphans(std::initializer_list<std::pair<const char*, bool>> records) {
    std::vector<OrphanRecord> result;
    for (const auto& [path, locator] : records) {
        QString entry;
        for (const QString& level : QString::fromUtf8(path).split(u'|'))
            entry += level + u'\t';
        result.push_back({entry, locator});
    }
    return result;
}

TEST(OrphanPass, ExamplesOfTheDialog) {
    struct Case {
        const char* name;
        std::vector<OrphanRecord> records;
        std::vector<bool> orphans;
    } cases[] = {
        {"lone subheading",
         Orphans({{"Aardvark", true}, {"Apples|red", true}, {"Banana", true}}),
         {false, true, false}},
        {"parent with locators before it",
         Orphans({{"Aardvark", true}, {"Apples", true}, {"Apples|red", true}, {"Banana", true}}),
         {false, false, false, false}},
        {"siblings",
         Orphans({{"Apples|green", true}, {"Apples|red", true}, {"Banana", true}}),
         {false, false, false}},
        {"deeper level",
         Orphans({{"Apples|green", false}, {"Apples|green|dark", true}, {"Banana", true}}),
         {false, true, false}},
        {"main headings only", Orphans({{"Apples", false}, {"Banana", false}}), {false, false}},
        {"two records of one heading",
         Orphans(
             {{"Aardvark", true}, {"Apples|red", true}, {"Apples|red", true}, {"Banana", true}}),
         {false, true, true, false}},
        // The last record is judged as if its group ended there.
        {"last record", Orphans({{"Aardvark", true}, {"Apples|red", true}}), {false, true}},
        {"last record with a sibling",
         Orphans({{"Apples|green", true}, {"Apples|red", true}}),
         {false, false}},
        {"last main heading", Orphans({{"Apples|red", true}, {"Banana", false}}), {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindOrphans(c.records), c.orphans);
    }
}

// The dialog's record tests as a cursor walks them: back and forth around the record under test.
class OrphanCursor {
public:
    explicit OrphanCursor(const std::vector<OrphanRecord>& records) : r(records) {}

    bool IsOrphan(int c) {
        pos = c;
        const QString e = r[size_t(c)].Entry;
        const int n = LevelCount(e);
        bool result = false;
        if (n >= 2) {
            ++pos;
            if (pos < int(r.size()) && InSameGroup(e)) {
                result = false;
            } else {
                pos = c;
                result = NoDeeperLevelBefore(e) && !PreviousHasLocators(e);
            }
        }
        pos = c;
        return result;
    }

private:
    static int LevelCount(const QString& path) {
        return path.isEmpty() ? 0 : int(path.split(u'\t').size()) - 1;
    }
    static QString Level(const QString& path, int k) {
        const QStringList pieces = path.split(u'\t');
        return k < pieces.size() ? pieces.at(k) : QStringLiteral("<none>");
    }
    const QString& Path() const { return r[size_t(pos)].Entry; }
    bool ParentsEqual(const QString& x, const QString& e, int n) const {
        for (int k = 0; k <= n - 2; ++k)
            if (k >= x.split(u'\t').size() || Level(x, k) != Level(e, k)) return false;
        return true;
    }
    bool InSameGroup(const QString& e) {
        const int x = pos;
        const int n = LevelCount(e);
        bool result;
        if (LevelCount(Path()) < n - 1 || !ParentsEqual(Path(), e, n)) {
            result = false;
        } else if (Path() != e) {
            result = true;
        } else {
            while (pos >= 0 && Path() == e)
                --pos;
            if (pos < 0 || ParentsEqual(Path(), e, n)) {
                result = true;
            } else {
                pos = x;
                while (pos < int(r.size()) && Path() == e)
                    ++pos;
                result = pos >= int(r.size()) || LevelCount(Path()) < n - 2 ||
                         Level(Path(), n - 2) == Level(e, n - 2);
            }
        }
        pos = x;
        return result;
    }
    bool NoDeeperLevelBefore(const QString& e) {
        const int c = pos;
        const int n = LevelCount(e);
        bool result;
        for (--pos;; --pos) {
            if (pos < 0 || !InSameGroup(e)) {
                result = true;
                break;
            }
            if (LevelCount(Path()) != n) {
                result = LevelCount(Path()) < n;
                break;
            }
        }
        pos = c;
        return result;
    }
    bool PreviousHasLocators(const QString& e) {
        const int c = pos;
        --pos;
        const bool result = pos >= 0 && InSameGroup(e) && LevelCount(Path()) >= LevelCount(e) - 1 &&
                            r[size_t(pos)].HasLocator;
        pos = c;
        return result;
    }

    const std::vector<OrphanRecord>& r;
    int pos = 0;
};

TEST(OrphanPass, AgreesWithTheCursorTestsOnRandomIndexes) {
    QRandomGenerator random(41);
    const QStringList words = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (int index = 0; index < 400; ++index) {
        std::vector<OrphanRecord> records;
        const int count = 1 + int(random.bounded(40));
        for (int i = 0; i < count; ++i) {
            QString entry;
            const int levels = 1 + int(random.bounded(4));
            for (int k = 0; k < levels; ++k)
                entry += words.at(int(random.bounded(qint64(words.size())))) + u'\t';
            records.push_back({entry, random.bounded(3) == 0});
        }
        // Sorted, as the scan reads them, and in any order, where runs of one heading break.
        if (index % 2 == 0)
            std::sort(
                records.begin(), records.end(),
                [](const OrphanRecord& a, const OrphanRecord& b) { return a.Entry < b.Entry; });
        const std::vector<bool> pass = FindOrphans(records);
        OrphanCursor cursor(records);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(pass[size_t(i)], cursor.IsOrphan(i)) << "index " << index << " record " << i;
        }
    }
}

// ---- Through the main window

// Dogs 9, Apes 3, Cats/wild 12, Bats 7: records 1 to 4. Sorted: 2 4 3 1; page order: 2 4 1 3.
class ViewsWindow : public MainWindowFixture {
protected:
    void Open(std::initializer_list<std::pair<const char*, const char*>> records = {
                  {"Dogs", "9"}, {"Apes", "3"}, {"Cats|wild", "12"}, {"Bats", "7"}}) {
        AddRecords(records);
        Start({path});
        db = window->mDB();
        ASSERT_TRUE(db && db->IsOpen());
        grid = window->Grid();
        TheViewsAndGrouping().InitCurrentViewMode(vmAsEntered);
    }
    void TearDown() override {
        TheViewsAndGrouping().InitCurrentViewMode(vmAsEntered);
        ProgramPreferences().SeekCurrent = false;
        Application::ClearEscapePressed();
        MainWindowFixture::TearDown();
    }
    // The record numbers of the grid's view in its order.
    std::vector<qint32> View() {
        std::vector<qint32> records;
        TNP7Recordset& view = *db->GridRS();
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
            records.push_back(view.Record());
        return records;
    }
    // The check marks of As Entered, Sorted and Page Ordered, as "100".
    std::string Ticks() {
        std::string ticks;
        for (const char* name : {"miAsEntered", "miSorted", "miPageOrdered"}) {
            platform::Tool* tool = Application::GetToolbars().FindTool(QLatin1String(name));
            ticks += tool && tool->Checked() ? '1' : '0';
        }
        return ticks;
    }
    void Click(const char* tool) {
        const DispatchEntry* entry = TheDispatchTable().Find(QLatin1String(tool));
        ASSERT_TRUE(entry && entry->Slot) << tool;
        entry->Slot(entry->Arguments);
    }
    void Mark(std::initializer_list<qint32> records) {
        grid->SelectedRecs_Clear();
        for (const qint32 record : records)
            grid->SelectedRecs_Add(record);
        grid->SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    }
    std::vector<qint32> Marks() {
        std::vector<qint32> marks;
        for (qint32 i = 1; i <= grid->SelectedRecs_Count(); ++i)
            marks.push_back(grid->SelectedRecs_Bookmark(i).toInt());
        std::sort(marks.begin(), marks.end());
        return marks;
    }
    // What a grouping step restores: the group, its data and the order.
    std::string Grouping() {
        return (db->Grouped() ? "grouped " : "all ") + db->GroupData().toStdString() + " order " +
               std::to_string(db->SortMethod());
    }
    // The records flagged Selected, as the sqlite3 program counts them.
    std::string StoredSelected() {
        return tests::SqliteDump(path, QStringLiteral("SELECT count(*) FROM Index_70 WHERE "
                                                      "Selected = -1"));
    }

    std::shared_ptr<TNP7DB> db;
    Ledger::Ledger* grid = nullptr;
};

TEST_F(ViewsWindow, SetViewModeKeepsRecordLevelAndMarks) {
    Open();
    struct Case {
        const char* name;
        qint32 mode;
        const char* condition;
        bool keepGroup;
        bool grouped; // grouped on "ats" (records 3 and 4) before the switch
        bool seekCurrent;
        qint32 remembered;
        const char* ticks;
        qint32 row; // the grid's row afterwards, 0: not checked
        std::vector<qint32> marks;
        bool groupedAfter;
        const char* message;
    } cases[] = {
        {"sorted", vmSorted, "", false, false, true, 1, "010", 3, {1, 3}, false, nullptr},
        {"page order, no seek",
         vmPageOrdered,
         "",
         false,
         false,
         false,
         2,
         "001",
         2,
         {1, 3},
         false,
         nullptr},
        {"nothing to switch",
         vmAsEntered,
         "",
         false,
         false,
         true,
         0,
         "100",
         3,
         {1, 3},
         false,
         nullptr},
        {"as entered keeping the group",
         vmAsEntered,
         "",
         true,
         true,
         true,
         3,
         "100",
         3,
         {3},
         true,
         nullptr},
        {"sorted ends the group",
         vmSorted,
         "",
         false,
         true,
         true,
         1,
         "010",
         3,
         {3},
         false,
         nullptr},
        {"same order ends the group",
         vmAsEntered,
         "",
         false,
         true,
         true,
         0,
         "100",
         3,
         {3},
         false,
         nullptr},
        {"main heading", vmGrouped, "", false, false, true, 3, "100", 0, {}, true, nullptr},
        {"text", vmGroupedOnText, "Dog", false, false, true, 3, "000", 0, {}, true, nullptr},
        {"condition",
         vmGroupedBySQL,
         "[Page] = '12'",
         false,
         false,
         true,
         3,
         "000",
         0,
         {3},
         true,
         nullptr},
        {"empty group",
         vmGroupedOnText,
         "zebra",
         false,
         false,
         true,
         0,
         "000",
         0,
         {},
         false,
         "The requested group contains no records."},
        {"invalid mode",
         9,
         "",
         false,
         false,
         true,
         0,
         "000",
         0,
         {1, 3},
         false,
         "Invalid View Mode selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole index in entry order, only As Entered ticked.
        TheViewsAndGrouping().InitCurrentViewMode(-1);
        TheViewsAndGrouping().SetViewMode(vmAsEntered, QString(), false);
        if (c.grouped)
            TheViewsAndGrouping().SetViewMode(vmGroupedOnText, QStringLiteral("ats"), false);
        ProgramPreferences().SeekCurrent = c.seekCurrent;
        grid->SetRowBookmark(3);
        grid->MoveMarqueeToField(2);
        Mark({1, 3});
        if (c.message) prompts.ExpectMessage();
        TheViewsAndGrouping().SetViewMode(c.mode, QString::fromUtf8(c.condition), c.keepGroup);
        if (c.message) {
            EXPECT_EQ(prompts.Messages().back().prompt, QString::fromUtf8(c.message));
        }
        EXPECT_EQ(TheViewsAndGrouping().CurrentView(), c.remembered);
        EXPECT_EQ(Ticks(), c.ticks);
        EXPECT_EQ(db->Grouped(), c.groupedAfter);
        if (c.row) {
            EXPECT_EQ(grid->RowBookmark(), c.row);
        }
        if (c.mode != vmGrouped && c.mode != vmGroupedOnText) {
            EXPECT_EQ(Marks(), c.marks);
        }
    }
}

TEST_F(ViewsWindow, GroupsOnTextMatchOnlyTheLiteralText) {
    Open({{"Room #5", "1"},
          {"Room 15", "2"},
          {"Why?", "3"},
          {"Whys", "4"},
          {"[sic] error", "5"},
          {"s error", "6"},
          {"O'Brien", "7"},
          {"Apples pie", "8"},
          {"Apples|red", "9"}});
    struct Case {
        qint32 mode;
        const char* text;
        std::vector<qint32> records;
    } cases[] = {
        {vmGroupedOnText, "Room #5", {1}},   {vmGroupedOnText, "Why?", {3}},
        {vmGroupedOnText, "[sic]", {5}},     {vmGroupedOnText, "O'Brien", {7}},
        {vmGroupedOnText, "Apples", {8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TheViewsAndGrouping().SetViewMode(c.mode, QString::fromUtf8(c.text), false);
        EXPECT_EQ(View(), c.records);
        EXPECT_EQ(StoredSelected(), std::to_string(c.records.size()) + "\n");
    }
    // The current main heading Apples takes Apples/red but not Apples pie.
    TheViewsAndGrouping().SetViewMode(vmAsEntered, QString(), false);
    grid->SetRowBookmark(9);
    TheViewsAndGrouping().SetViewMode(vmGrouped, QString(), false);
    EXPECT_EQ(View(), std::vector<qint32>{9});
    EXPECT_EQ(StoredSelected(), "1\n");
}

// A record without heading but with a locator is no blank record: switching to Sorted keeps it.
TEST_F(ViewsWindow, SortingDeletesOnlyBlankRecordsWithoutLocators) {
    Open({{"|", ""}, {"|", "5"}, {"|", ""}, {"Apes", "3"}});
    TheViewMenu().Sorted(false);
    std::vector<qint32> view = View();
    std::sort(view.begin(), view.end());
    EXPECT_EQ(view, (std::vector<qint32>{2, 4}));
    EXPECT_EQ(tests::SqliteDump(path, QStringLiteral("SELECT Record FROM Index_70 ORDER BY 1")),
              "2\n4\n");
}

TEST_F(ViewsWindow, JournalledCommandsUndoAndRedoToTheSameViews) {
    Open();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> command;
        const char* undoCaption;
    } cases[] = {
        {"sorted", [] {}, [] { TheViewMenu().Sorted(false); },
         "Undo Change sort to As Sorted order"},
        {"page order", [] {}, [] { TheViewMenu().PageOrdered(false); },
         "Undo Change sort to As Page order"},
        {"group on text", [] {}, [] { TheGroupMenu().GroupOnText(QStringLiteral("ats")); },
         "Undo Group on Text"},
        {"group on main heading", [this] { grid->SetRowBookmark(3); },
         [] { TheGroupMenu().GroupOnMainHeading(); }, "Undo Group on Main Heading"},
        {"group on marked rows",
         [this] {
             Mark({2, 4});
         },
         [] { TheGroupMenu().GroupOnSelected(); }, "Undo Group on Selected Records"},
        {"group on the current locator",
         [this] {
             grid->SetRowBookmark(4);
             grid->MoveMarqueeToField(12);
         },
         [] { TheGroupMenu().GroupOnCurrent(); }, "Undo Group on Current"},
        {"keep the group, page order", [] { TheGroupMenu().GroupOnText(QStringLiteral("ats")); },
         [] { TheViewMenu().PageOrdered(true); }, "Undo Change sort to As Page order"},
        {"ungroup a page-ordered group",
         [] {
             TheViewMenu().PageOrdered(false);
             TheGroupMenu().GroupOnText(QStringLiteral("ats"));
         },
         [] { TheGroupMenu().Ungroup(); }, "Undo Ungroup"},
        {"orphans", [] {}, [] { frmGroupOrphanSubs::ScanForOrphans(); },
         "Undo Group on Orphan Subheadings"},
    };
    Undo& undo = App::UndoObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheGroupMenu().Ungroup();
        TheViewMenu().AsEntered(false);
        c.prepare();
        const std::string before = Grouping();
        const std::vector<qint32> viewBefore = View();
        c.command();
        const std::string after = Grouping();
        const std::vector<qint32> viewAfter = View();
        EXPECT_EQ(undo.NextUndoActionDescription(), QString::fromUtf8(c.undoCaption));
        undo.Undo_();
        EXPECT_EQ(Grouping(), before);
        EXPECT_EQ(View(), viewBefore);
        undo.Redo();
        EXPECT_EQ(Grouping(), after);
        EXPECT_EQ(View(), viewAfter);
    }
}

TEST_F(ViewsWindow, CancelledOrEmptyGroupingsStillJournalAStepThatChangesNothing) {
    Open();
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& d) { static_cast<frmGroupOnLocator&>(d).cmdCancel()->click(); });
    dialogs.Expect([](QDialog& d) { static_cast<frmGroupOnText&>(d).cmdOK()->click(); });
    Click("miGroupByLocator");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Group on Locator"));
    Click("miGroupByText");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Undo Group on Text"));
    EXPECT_FALSE(db->Grouped());
    // Ungrouping an ungrouped view journals only its own step and leaves the flag alone.
    window->IndexConfig().IndexHasChanged = false;
    Click("miUngroup");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Undo Ungroup"));
    EXPECT_FALSE(window->IndexConfig().IndexHasChanged);
}

TEST_F(ViewsWindow, GroupOnLocatorDialogGroupsTheRange) {
    Open();
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& d) {
        auto& dialog = static_cast<frmGroupOnLocator&>(d);
        dialog.txtPage()->setText(QStringLiteral("3"));
        dialog.txtPageTo()->setText(QStringLiteral("9"));
        dialog.cmdOK()->click();
    });
    Click("miGroupByLocator");
    std::vector<qint32> view = View();
    std::sort(view.begin(), view.end());
    EXPECT_EQ(view, (std::vector<qint32>{1, 2, 4}));
    EXPECT_EQ(StoredSelected(), "3\n");
    // A range that matches nothing says so and groups nothing.
    dialogs.Expect([](QDialog& d) {
        auto& dialog = static_cast<frmGroupOnLocator&>(d);
        dialog.txtPage()->setText(QStringLiteral("500"));
        dialog.cmdOK()->click();
    });
    prompts.ExpectMessage();
    Click("miGroupByLocator");
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("No locators match the range specified."));
}

// The locators are read from the view in one pass: every record whose locator meets the request
// is flagged, those sharing a locator text alike, whatever the view's order, and the flags of an
// earlier group are cleared.
TEST_F(ViewsWindow, GroupOnLocatorFlagsEveryMatchingRecordOfTheView) {
    Open({{"apples", "5"},
          {"bees", "3-7"},
          {"cats", "12"},
          {"dogs", "5"},
          {"eels", "see apples"},
          {"figs", "50-52"},
          {"goats", "v"},
          {"hens", "6"}});
    TarnIndex::LocatorRequest request;
    request.From = 5;
    request.To = 6;
    request.IncludeRange = true;
    for (const qint32 order : {vmAsEntered, vmSorted, vmPageOrdered}) {
        SCOPED_TRACE(order);
        // An earlier group leaves its flags on records outside the range.
        TheViewsAndGrouping().SetViewMode(vmGroupedOnText, QStringLiteral("s"), false);
        TheViewsAndGrouping().SetViewMode(order, QString(), false);
        ASSERT_TRUE(TarnIndex::GroupOnLocatorRequest(request));
        std::vector<qint32> view = View();
        std::sort(view.begin(), view.end());
        EXPECT_EQ(view, (std::vector<qint32>{1, 2, 4, 8}));
        EXPECT_EQ(StoredSelected(), "4\n");
    }
}

TEST_F(ViewsWindow, OrphanScanGroupsTheOrphansAndForgetsAnEarlierEscape) {
    Open({{"Aardvark", "1"},
          {"Apples|red", "12"},
          {"Banana", "4"},
          {"Cherry|sweet", ""},
          {"Cherry|sweet|dark", "5"}});
    Application::SetEscapePressed();
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& d) { static_cast<frmGroupOrphanSubs&>(d).cmdOK()->click(); });
    Click("miGroupOrphanSubs");
    std::vector<qint32> view = View();
    std::sort(view.begin(), view.end());
    EXPECT_EQ(view, (std::vector<qint32>{2, 5}));
    EXPECT_EQ(StoredSelected(), "2\n");
    EXPECT_FALSE(Application::IsBusy());
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Group on Orphan Subheadings"));
}

TEST_F(ViewsWindow, MenusCaptionAndRestoreTheirTools) {
    Open();
    platform::Tool* tool = Application::GetToolbars()
                               .BandByName(QStringLiteral("GroupBand"))
                               .FindTool(QStringLiteral("miGroupOnMainHeading"));
    ASSERT_TRUE(tool);
    Mark({1, 2});
    TheGroupMenu().UpdateMenus();
    EXPECT_EQ(tool->Caption(), QStringLiteral("Group on Selected &Records"));
    grid->SelectedRecs_Clear();
    TheGroupMenu().UpdateMenus();
    EXPECT_EQ(tool->Caption(), QStringLiteral("Group on &Main heading"));
    platform::Tool* refresh = Application::GetToolbars()
                                  .BandByName(QStringLiteral("GroupBand"))
                                  .FindTool(QStringLiteral("miRefreshGroup"));
    ASSERT_TRUE(refresh);
    refresh->SetEnabled(false);
    TheGroupMenu().Disable();
    EXPECT_FALSE(tool->Enabled());
    TheGroupMenu().Enable();
    EXPECT_TRUE(tool->Enabled());
    EXPECT_FALSE(refresh->Enabled());
}

// The Group menu's ways of grouping on what lies under the cursor, each journalled.
TEST_F(ViewsWindow, GroupOnCurrentFollowsTheCursor) {
    Open({{"Dogs", "9"},
          {"Apes", "see Monkeys"},
          {"Cats", "See also Lions"},
          {"Bats", "12-14"},
          {"Emus", "12"}});
    Undo& undo = App::UndoObject();
    struct Case {
        const char* name;
        qint32 row;
        int field;
        std::vector<qint32> marks;
        std::vector<qint32> group;
        QStringList steps; // newest first
    } cases[] = {
        {"cross-reference cell", 3, 12, {}, {2, 3}, {QStringLiteral("Undo Group on Current")}},
        {"locator range cell", 4, 12, {}, {4, 5}, {QStringLiteral("Undo Group on Current")}},
        {"heading cell",
         1,
         2,
         {},
         {1},
         {QStringLiteral("Undo Group on Current"), QStringLiteral("Undo Group on Text")}},
        {"marked rows",
         1,
         2,
         {1, 5},
         {1, 5},
         {QStringLiteral("Undo Group on Current"),
          QStringLiteral("Undo Group on Selected Records")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheGroupMenu().Ungroup();
        grid->SetRowBookmark(c.row);
        grid->MoveMarqueeToField(c.field);
        if (!c.marks.empty()) Mark(std::initializer_list<qint32>{c.marks[0], c.marks[1]});
        const std::string before = Grouping();
        TheGroupMenu().GroupOnCurrent();
        std::vector<qint32> view = View();
        std::sort(view.begin(), view.end());
        EXPECT_EQ(view, c.group);
        // Each step undone in turn; together they bring back the grouping before.
        for (const QString& step : c.steps) {
            EXPECT_EQ(undo.NextUndoActionDescription(), step);
            undo.Undo_();
        }
        EXPECT_EQ(Grouping(), before);
    }
}

TEST_F(ViewsWindow, GroupedTakesTheMarksOrTheMainHeading) {
    Open();
    grid->SetRowBookmark(2);
    Click("miGrouped");
    EXPECT_EQ(View(), std::vector<qint32>{2});
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Group on Main Heading"));
    TheGroupMenu().Ungroup();
    Mark({1, 4});
    Click("miGroupOnMainHeading");
    EXPECT_EQ(View(), (std::vector<qint32>{1, 4}));
    EXPECT_EQ(StoredSelected(), "2\n");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Group on Selected Records"));
}

// Grouping on rows that the mouse is still marking ends the marking: the button held on, a move
// over further rows marks none of them.
TEST_F(ViewsWindow, GroupingOnMarkedRowsEndsTheMouseMarking) {
    Open();
    const auto selector = [this](int row) {
        return QPoint(4, grid->HeadHeight() + (row - 1) * grid->RowHeight() + 4);
    };
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, selector(2));
    ASSERT_EQ(grid->DragType(), Ledger::eDragRowMarking);
    ASSERT_EQ(grid->SelectedRecs_Count(), 1);
    Click("miGroupOnMainHeading");
    EXPECT_EQ(View(), std::vector<qint32>{2});
    EXPECT_EQ(grid->DragType(), Ledger::eDragNone);
    QMouseEvent move(QEvent::MouseMove, selector(3), grid->picGrid()->mapToGlobal(selector(3)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->picGrid(), &move);
    EXPECT_EQ(grid->SelectedRecs_Count(), 0);
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, selector(3));
}

TEST_F(ViewsWindow, EditViewSwitchRefusedWhileALevelSortsByPage) {
    Open({{"|", ""}, {"|", "5"}, {"Apes", "3"}});
    Galley::GalleyPane& pane = *window->Preview();
    const Galley::gleViewModes start = pane.Mode();
    // The in-place editing tip stays shut.
    ProgramPreferences().MustPressF2 = false;
    window->IndexConfig().SortingInfo().SetSortByPage(true);
    if (start == Galley::vmSlave) {
        prompts.ExpectMessage();
        Click("miMode");
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Edit View is disabled"));
        EXPECT_EQ(pane.Mode(), Galley::vmSlave);
    }
    window->IndexConfig().SortingInfo().SetSortByPage(false);
    Click("miMode");
    EXPECT_NE(pane.Mode(), start);
    Click("miMode");
    EXPECT_EQ(pane.Mode(), start);
    // The blank record went; the one with a locator stayed.
    EXPECT_EQ(tests::SqliteDump(path, QStringLiteral("SELECT Record FROM Index_70 ORDER BY 1")),
              "2\n3\n");
}

TEST_F(ViewsWindow, ColumnsAndRefresh) {
    Open();
    Click("miRecordNumbers");
    EXPECT_TRUE(grid->GetFields().Item(1)->Visible());
    EXPECT_TRUE(grid->GetFields().Item(1)->Skip());
    Click("miCreator");
    EXPECT_TRUE(grid->GetFields().Item(19)->Visible());
    EXPECT_FALSE(grid->GetFields().Item(19)->Skip());
    Click("miCreator");
    EXPECT_FALSE(grid->GetFields().Item(19)->Visible());
    // A refresh that finds another record count marks the index changed.
    window->IndexConfig().IndexHasChanged = false;
    Click("miRefresh");
    EXPECT_FALSE(window->IndexConfig().IndexHasChanged);
    const std::shared_ptr<TNP7Recordset> other = db->OpenTNP7Recordset(QStringLiteral("Other"), 2);
    other->AddEntry(QStringLiteral("Yaks\t"), QStringLiteral("2"));
    db->CloseRecordset(other);
    window->IndexConfig().IndexHasChanged = false;
    Click("miRefresh");
    EXPECT_TRUE(window->IndexConfig().IndexHasChanged);
}

TEST_F(ViewsWindow, GroupUsingFindPreparesTheFindDialog) {
    Open({{"Smith", "4"}, {"Jones", "5"}});
    ASSERT_EQ(window->Preview()->Mode(), Galley::vmSlave);
    grid->SetRowBookmark(1);
    grid->MoveMarqueeToField(2);
    // Reset the dialog to its defaults.
    ProgramPreferences().FindReplaceOptions = 0;
    Click("miGroupUsingFind");
    frmFind& dialog = window->FindDialog();
    EXPECT_EQ(dialog.FindCtrl()->FindText(1), QStringLiteral("Smith"));
    EXPECT_TRUE(dialog.chkGroupResults()->isChecked());
    // Restoring the last search keeps its criteria and only ticks Group Results.
    ProgramPreferences().FindReplaceOptions = 2;
    dialog.chkGroupResults()->setChecked(false);
    grid->SetRowBookmark(2);
    grid->MoveMarqueeToField(2);
    Click("miGroupUsingFind");
    EXPECT_EQ(dialog.FindCtrl()->FindText(1), QStringLiteral("Smith"));
    EXPECT_TRUE(dialog.chkGroupResults()->isChecked());
    ProgramPreferences().FindReplaceOptions = 0;
    dialog.hide();
}

TEST_F(ViewsWindow, EveryOrderSwitchIsJournalledEvenWhenNothingChanges) {
    Open();
    Undo& undo = App::UndoObject();
    TheViewMenu().Sorted(false);
    TheViewMenu().Sorted(false);
    EXPECT_EQ(View(), (std::vector<qint32>{2, 4, 3, 1}));
    undo.Undo_();
    EXPECT_EQ(View(), (std::vector<qint32>{2, 4, 3, 1}));
    EXPECT_EQ(undo.NextUndoActionDescription(),
              QStringLiteral("Undo Change sort to As Sorted order"));
    undo.Undo_();
    EXPECT_EQ(View(), (std::vector<qint32>{1, 2, 3, 4}));
}

// The filter dialog confirmed without a change journals nothing and leaves the flag alone; a
// changed filter is one step that undo reverses.
TEST_F(ViewsWindow, FilterChangesAreJournalledOnlyWhenTheFilterChanged) {
    Open();
    tests::ScriptedDialogs dialogs;
    const auto confirm = [](QDialog& d) { d.accept(); };
    dialogs.Expect(confirm);
    window->IndexConfig().IndexHasChanged = false;
    const QString caption = App::UndoObject().NextUndoActionDescription();
    Click("miFiltered");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), caption);
    EXPECT_FALSE(window->IndexConfig().IndexHasChanged);
}

} // namespace
