// The routines that walk the host's records around one heading, and the preview's line
// accessors.
#include "GalleyFixture.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

using namespace Galley;

namespace {

class Walk : public testing::Test {
protected:
    MemoryIndexHost host;
    GalleyEngine engine{&host};

    void SetUp() override {
        Galley::iIndexInfo index;
        index.SetSubheadingLevels(2);
        engine.SetConfig_IndexInfo(index);
    }
};

TEST_F(Walk, BottomSeeAlsoCollectsTheClosingHeadingsReferences) {
    host.Add("Fruit", "1");
    host.Add("Fruit", "see also Food");
    host.Add("Fruit", "see Pears");
    host.Add("Fruit\tApples", "2");
    host.Add("Fruit\tApples", "SEE ALSO Pies");
    host.Add("Grain", "3");
    GalleyState& s = engine.State();
    s.XrefInfo(3).SetPlacement(Xrefs_Bottom);
    s.mXrefsAtBottom = true;
    s.mEntryLines.assign(1, EntryLine());
    s.mEntryLines.push_back({{{1, 0, "1", ltpage}}, "Fruit", 0, false});
    s.mEntryLines.push_back({{{4, 0, "2", ltpage}}, "Apples", 1, false});
    s.mEntryLines.push_back({{{6, 0, "3", ltpage}}, "Grain", 0, false});
    std::vector<BottomGroup> groups;
    // Apples closes levels 1 and 0; only the subheading's see-also is placed at the bottom.
    EXPECT_TRUE(engine.Gathering().CollectBottomSeeAlso(2, groups));
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(groups.front().Flag);
    EXPECT_EQ(groups.front().Level, 2);
    ASSERT_EQ(groups.front().Items.size(), 2u);
    EXPECT_EQ(groups.front().Items[1].Text, "Pies");
    EXPECT_EQ(groups.front().Items[1].Kind, ltSeeAlso);
    // Fruit does not close: its subheading follows.
    EXPECT_FALSE(engine.Gathering().CollectBottomSeeAlso(1, groups));
    s.mXrefsAtBottom = false;
    EXPECT_FALSE(engine.Gathering().CollectBottomSeeAlso(2, groups));
}

// Only records of exactly the heading's levels are its own, also at the start of the index; a
// section label after a main heading closes that heading alone.
TEST_F(Walk, BottomSeeAlsoTakesOnlyAHeadingsOwnRecords) {
    host.Add("Aardvarks\tsnouts", "see also Noses");
    host.Add("Bananas", "3");
    GalleyState& s = engine.State();
    s.XrefInfo(1).SetPlacement(Xrefs_Bottom);
    s.mXrefsAtBottom = true;
    s.mEntryLines.assign(1, EntryLine());
    s.mEntryLines.push_back({{{1, 0, "", ltpage}}, "Aardvarks", 0, false});
    s.mEntryLines.push_back({{{1, 0, "Noses", ltSeeAlso}}, "snouts", 1, false});
    s.mEntryLines.push_back({{{2, 0, "", ltpage}}, "B", -1, false});
    s.mEntryLines.push_back({{{2, 0, "3", ltpage}}, "Bananas", 0, false});
    std::vector<BottomGroup> groups;
    EXPECT_FALSE(engine.Gathering().CollectBottomSeeAlso(2, groups));
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_FALSE(engine.Gathering().PendingBottomXrefs(2, groups));
}

TEST_F(Walk, FirstDistinctLevelAgainstBothNeighbours) {
    host.Add("A\tx", "1");
    host.Add("A\ty", "2");
    host.Add("A\ty", "3");
    std::vector<LineRecord> lines(2);
    lines[1].Level = 1;
    lines[1].Locators.push_back({1, 0, "", ltpage});
    // The first record has no previous one: its main heading differs from the empty one.
    EXPECT_EQ(engine.Gathering().FirstDistinctLevel(1, lines), 1);
    lines[1].Locators[0].RecNo = 2;
    lines[1].Level = 2;
    EXPECT_EQ(engine.Gathering().FirstDistinctLevel(1, lines), 2);
}

// A walk over the records that the source remembers answers a record's neighbours as the host
// does; a record whose step in or out the walk did not take is asked of the host again.
TEST_F(Walk, ARememberedWalkKnowsEachRecordsNeighbours) {
    for (const char* heading : {"A\tx", "A\ty", "A\ty\tz", "B", "B\tw", "C\tv\tu"})
        host.Add(heading, "1");
    RecordSource& src = engine.State().source;
    const auto levels = [&] {
        std::vector<qint32> answers;
        for (qint32 recNo = 1; recNo <= 6; ++recNo) {
            LineRecord line;
            line.Level = 2;
            line.RecNo = recNo;
            answers.push_back(engine.Gathering().FirstDistinctLevel(line));
        }
        return answers;
    };
    const std::vector<qint32> asked = levels();
    EXPECT_EQ(asked, (std::vector<qint32>{2, 2, 2, 1, 2, 1}));

    QString entry, previous, next;
    src.Remember(true);
    // A walk from the first record that jumps from record 3 to record 5: the steps into and
    // out of record 4 are never taken.
    for (bool end = src.MoveFirst(); !end; end = src.MoveNext()) {
        if (src.QueryLocatorRecord().RecNo != 3) continue;
        ASSERT_TRUE(src.FindRecord(5));
        src.QueryEntry();
    }
    const std::vector<std::tuple<qint32, const char*, const char*, const char*>> known = {
        {1, "A\tx", "", "A\ty"}, {2, "A\ty", "A\tx", "A\ty\tz"}, {6, "C\tv\tu", "B\tw", ""}};
    for (const auto& [recNo, own, before, after] : known) {
        ASSERT_TRUE(src.Remembered(recNo, entry, previous, next)) << recNo;
        EXPECT_EQ(entry, own);
        EXPECT_EQ(previous, before);
        EXPECT_EQ(next, after);
    }
    for (const qint32 recNo : {3, 4, 5})
        EXPECT_FALSE(src.Remembered(recNo, entry, previous, next)) << recNo;
    EXPECT_EQ(levels(), asked);
    src.Remember(false);
    EXPECT_FALSE(src.Remembered(2, entry, previous, next));
}

// Each record's distinct level against both neighbours, asked of the host and from a remembered
// walk: a trailing TAB is an empty last level, a level a path lacks compares as empty, and a
// record that agrees with a neighbour on all its levels answers its last level.
TEST_F(Walk, FirstDistinctLevelCountsEmptyAndMissingLevels) {
    const std::vector<std::pair<const char*, qint32>> records = {
        {"A\t", 2}, {"A\tx", 2}, {"A\tx\t", 3}, {"B", 1}, {"", 1}, {"B\t\tz", 3}, {"B\t\tz", 3}};
    std::vector<qint32> want;
    for (const auto& [entry, level] : records) {
        host.Add(entry, "1");
        want.push_back(level);
    }
    const auto levels = [&] {
        std::vector<qint32> answers;
        for (qint32 recNo = 1; recNo <= qint32(records.size()); ++recNo) {
            LineRecord line;
            line.Level = 3;
            line.RecNo = recNo;
            answers.push_back(engine.Gathering().FirstDistinctLevel(line));
        }
        return answers;
    };
    EXPECT_EQ(levels(), want);
    RecordSource& src = engine.State().source;
    src.Remember(true);
    for (bool end = src.MoveFirst(); !end; end = src.MoveNext())
        src.QueryLocatorRecord();
    QString entry, previous, next;
    ASSERT_TRUE(src.Remembered(5, entry, previous, next));
    EXPECT_EQ(levels(), want);
    src.Remember(false);
}

// A host whose translations turn "&" into "and"; marking, it turns a level the path lacks into
// a mark of its own, so that a lacking level and an empty one come out apart.
class TranslatingHost : public MemoryIndexHost {
public:
    bool marking = false;
    void CMDApplyEntryTranslations(QString& Text, bool) override {
        if (marking && Text.isNull())
            Text = QStringLiteral("(none)");
        else
            Text.replace(QStringLiteral("&"), QStringLiteral("and"));
    }
};

TEST(HeadingPaths, FirstDifferingLevelCountsAMissingLevelAsEmpty) {
    const struct {
        const char* a;
        const char* b;
        int upTo;
        int level;
    } cases[] = {
        {"A\tb", "A\tb", 2, 3},
        {"A\tb", "A\tc", 2, 1},
        {"A", "A\t\t", 2, 3},
        {"A\tb\tc", "A\tb\td", 1, 2},
        {"A\tb\tc", "A\tb\td", 2, 2},
        {"A\t\tc", "A\tx", 2, 1},
        {"", "", 0, 1},
        {"B", "A", 0, 0},
        {"", "A", 2, 0},
        {"A", "B", -1, 0},
        {"A\tb", "A", 1, 1},
        {"A\tbc", "A\tb", 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstDifferingLevel(QString(c.a), QString(c.b), c.upTo), c.level)
            << c.a << " / " << c.b << " to " << c.upTo;
        EXPECT_EQ(FirstDifferingLevel(QString(c.b), QString(c.a), c.upTo), c.level);
    }
}

// Levels taken over from a known path, or from an earlier level of the same path, are the levels
// the path's own translation gives, text and nullness alike, whichever levels the paths share
// and wherever they hold them.
TEST(HeadingPaths, LevelsTakenFromAKnownPathMatchAFreshTranslation) {
    TranslatingHost host;
    host.marking = true;
    GalleyState s;
    s.source.SetHost(&host);
    s.mSubheadingLevels = 2;
    const std::pair<const char*, const char*> cases[] = {
        {"A\tb", "A\tb"},
        {"B\tb", "A\tb"},
        {"A\tb\tc\td", "A\tb\tc\te"},
        {"A\tb\t", "A\tb"},
        {"A\tb", "A\tb\t"},
        {"A", "A\t\t"},
        {"", "A"},
        {"A", ""},
        {"Salt & pepper\tmills", "Salt and pepper\tmills"},
        {"Salt and pepper\t&", "Salt & pepper\t&"},
        {"A\t\t", "B\t"},
        {"A", "B\t"},
        {"A\t\t", "B"},
        {"B\t", "A\tb\t"},
        {"x\tx\t&", "&\ty"},
        {"Salt & pepper\tSalt & pepper", "z"},
    };
    for (const auto& [entry, known] : cases) {
        SCOPED_TRACE(testing::Message() << entry << " after " << known);
        const std::vector<QString> fresh = s.EntryLevels(entry);
        std::vector<QString> levels = {"stale"};
        s.EntryLevels(entry, levels, known, s.EntryLevels(known));
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_EQ(levels, fresh);
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(levels[i].isNull(), fresh[i].isNull()) << i;
    }
    EXPECT_EQ(s.EntryLevels("Salt & pepper\t"),
              (std::vector<QString>{"Salt and pepper", "", "(none)"}));
}

// Records whose paths differ only below the index's levels, or translate to the same levels,
// share one heading; a change of heading starts lines at the first level that differs.
TEST(HeadingPaths, GatheringJoinsRecordsWhosePathsTranslateAlike) {
    TranslatingHost host;
    GalleyEngine engine(&host);
    Galley::iIndexInfo index;
    index.SetSubheadingLevels(2);
    engine.SetConfig_IndexInfo(index);
    host.Add("Salt & pepper", "1");
    host.Add("Salt and pepper", "2");
    host.Add("Salt and pepper\tmills\tsteel\tdeep", "3");
    host.Add("Salt & pepper\tmills\tsteel\tdeeper", "4");
    host.Add("Salt & pepper\tmills\tsteel", "5");
    host.Add("Salt & pepper\tshakers", "6");
    host.Add("Sugar\tshakers", "7");
    engine.Gathering().AppendEntryLines(PositionRecord(), 0x7FFFFFFF);
    std::vector<std::tuple<QString, int, std::vector<qint32>>> lines;
    for (size_t i = 1; i < engine.State().mEntryLines.size(); ++i) {
        const EntryLine& line = engine.State().mEntryLines[i];
        std::vector<qint32> recNos;
        for (const LocatorItem& item : line.Locators)
            recNos.push_back(item.RecNo);
        lines.emplace_back(line.Text, line.Level, recNos);
    }
    using Line = std::tuple<QString, int, std::vector<qint32>>;
    EXPECT_EQ(lines, (std::vector<Line>{{"Salt and pepper", 0, {1, 2}},
                                        {"mills", 1, {3}},
                                        {"steel", 2, {3, 4, 5}},
                                        {"shakers", 1, {6}},
                                        {"Sugar", 0, {7}},
                                        {"shakers", 1, {7}}}));
}

// A host that logs the percentages a run reports.
class ProgressHost : public MemoryIndexHost {
public:
    std::vector<qint16> reported;
    void CMDUpdateProgress(qint16 Percentage) override { reported.push_back(Percentage); }
};

// Gathering the whole index for the file reports every percentage from 0 to 100 once, in order,
// however many records share one.
TEST(HeadingPaths, GatheringForTheFileReportsEachPercentageOnce) {
    ProgressHost host;
    GalleyEngine engine(&host);
    for (int i = 0; i < 250; ++i)
        host.Add(QStringLiteral("Heading %1").arg(i, 3, 10, QLatin1Char('0')), "1");
    engine.State().mOutputMode = omPrint;
    engine.Gathering().AppendEntryLines(PositionRecord(), 0x7FFFFFFF);
    std::vector<qint16> every(101);
    std::iota(every.begin(), every.end(), qint16(0));
    EXPECT_EQ(host.reported, every);
}

TEST_F(Walk, RecordLowestLevelAndEntries) {
    host.Add("A\tB", "1");
    EXPECT_EQ(engine.Gathering().RecordLowestLevel(1), 1);
    EXPECT_EQ(engine.Gathering().RecordLowestLevel(9), 0);
    const auto levels = EntryGathering::SplitEntry("a\tb\tc\td\te\tf\tg\th\ti\tj");
    EXPECT_EQ(levels.size(), 7u);
    EXPECT_EQ(EntryGathering::SplitEntry("Main")[1], QString());
    EXPECT_EQ(EntryGathering::LastFilledIndex({"a", "b", "", "d"}), 1);
    EXPECT_EQ(EntryGathering::LastFilledIndex({"", "b"}), -1);
}

TEST_F(Walk, PreviewLocatorTextOfAHeading) {
    host.Add("Apples", "12");
    host.Add("Apples", "see Fruit");
    host.Add("Apples", "see also Pies");
    host.Add("Apples", "14");
    host.Add("Bananas", "3");
    engine.State().XrefInfo(0).SetPlacement(Xrefs_AfterHeading);
    engine.State().XrefInfo(1).SetPlacement(Xrefs_Last);
    EXPECT_EQ(engine.PreviewLocatorText(1, 0), ", 12, 14. see Fruit. see also Pies");
    EXPECT_EQ(engine.PreviewLocatorText(9, 0), QString());
}

TEST_F(Walk, PreviewLineAccessors) {
    GalleyState& s = engine.State();
    EXPECT_EQ(engine.PrvUbound(), 0);
    LineRecord line;
    line.Text = "see <a href=\"#fruit\">Fruit</a>";
    line.RecNo = 7;
    line.Level = 1;
    s.mPreview.push_back(line);
    EXPECT_EQ(engine.PrvText(1, false), line.Text);
    engine.SetOutputFormat(PresetHTML);
    EXPECT_EQ(engine.PrvText(1, false), "see Fruit");
    EXPECT_EQ(engine.PrvText(1, true), line.Text);
    EXPECT_EQ(engine.PrvBookmark(1), "7");
    EXPECT_EQ(engine.PrvBookmark(5), QString());
    EXPECT_EQ(engine.PrvLevel(5), hlMainLevel);
    EXPECT_THROW(engine.PrvText(5, true), platform::Error);
    EXPECT_THROW(engine.SetPrvTopY(-1, 3), platform::Error);
}

TEST(SectionLabels, EscapedForTheirFormatAndCodedOnlyInRtf) {
    tests::GalleySetup s;
    s.host.Add("Apples", "1");
    s.engine.SecGroupAdd("A&B {X}", "a", false, false);
    s.index.SepStyle()->Font()->SetBold(true);
    s.Apply(PresetRTF);
    EXPECT_TRUE(s.Generate().contains("\\b1 A&B \\{X\\}\\b0 "));
    s.Apply(PresetHTML);
    const QByteArray html = s.Generate();
    EXPECT_TRUE(html.contains("<br>A&amp;B {X}<br><br>")) << html.toStdString();
    EXPECT_FALSE(html.contains("\\b1"));
}

} // namespace

namespace {

// A host that answers a label toggle with a record of its choice.
class LabelHost : public MemoryIndexHost {
public:
    qint32 answer = 0;
    qint16 asked = 0;
    void CMDToggleLabel(qint32, gleHeadingLevel, qint32& NewRecNo, qint16& LabelID) override {
        asked = LabelID;
        NewRecNo = answer;
    }
};

TEST(ToggleLabel, ShowsTheHostsRecordOrTheNeighbouringLine) {
    LabelHost host;
    host.Add("A", "1");
    host.Add("B", "2");
    GalleyEngine engine(&host);
    auto& lines = engine.State().mPreview;
    for (const auto& [recNo, level] : {std::pair{1, 0}, std::pair{2, 1}}) {
        LineRecord line;
        line.Level = level;
        line.Locators.push_back({recNo, 0, "", ltpage});
        lines.push_back(line);
    }
    engine.State().mCurPos = {1, 1, 0};
    gleHeadingLevel level = hlUnknownLevel;
    EXPECT_EQ(engine.ToggleLabel(3, level), 0); // the host shows nothing
    EXPECT_EQ(host.asked, 3);
    host.answer = 2;
    EXPECT_EQ(engine.ToggleLabel(3, level), 2);
    EXPECT_EQ(level, hlMainLevel);
    host.answer = 99; // gone: the next line's record
    EXPECT_EQ(engine.ToggleLabel(3, level), 2);
    EXPECT_EQ(level, hlSub1Level);
    engine.State().mCurPos = {2, 2, 1}; // the last line: the line before it
    EXPECT_EQ(engine.ToggleLabel(3, level), 1);
    EXPECT_EQ(level, hlMainLevel);
}

} // namespace

namespace {

TEST(PreviewLines, AppendedLineCopiesTheEntrysItems) {
    GalleyEngine engine;
    GalleyState& s = engine.State();
    s.mEntryLines.assign(1, EntryLine());
    s.mEntryLines.push_back({{{5, 1, "12", ltpage}, {6, 0, "Fruit", ltSee}}, "A", 0, false});
    EXPECT_EQ(engine.AppendPreviewLine(1), 1);
    ASSERT_EQ(s.mPreview[1].Locators.size(), 2u);
    EXPECT_EQ(s.mPreview[1].Locators[1].Text, "Fruit");
    EXPECT_EQ(s.mPreview[1].Text, QString());
    EXPECT_THROW(engine.AppendPreviewLine(7), platform::Error);
}

} // namespace
