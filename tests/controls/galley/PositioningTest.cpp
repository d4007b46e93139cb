// Showing a record: at the top of the picture, a quarter down, near either end of the index, by
// the closest heading path, and the queries on the current line.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// An index of Count main headings "Heading 000" on, one page each, with a 300 pixel picture of
// 40 lines, ready to show records.
struct Index {
    tests::GalleySetup s;
    std::vector<qint32> recs;

    explicit Index(int Count) {
        for (int i = 0; i < Count; ++i)
            recs.push_back(s.host.Add(QStringLiteral("Heading %1").arg(i, 3, 10, QLatin1Char('0')),
                                      QStringLiteral("%1").arg(i + 1)));
        s.index.SetSubheadingLevels(2);
        s.Apply(PresetRTF);
        GalleyState& st = s.engine.State();
        st.mPictureHeight = 300;
        st.mColumnWidth = 300;
        st.mLines = 40;
        st.mPageLines = 40;
        st.mLineTarget = 43;
        st.mDataReady = true;
    }
    GalleyState& State() { return s.engine.State(); }
    RecordPositioning& Pos() { return s.engine.Positioning(); }
    const LineRecord& Current() { return State().mPreview[size_t(State().mCurPos.LineIndex)]; }
    bool CurrentShows(qint32 RecNo) {
        const LineRecord& line = Current();
        for (const LocatorItem& item : line.Locators)
            if (item.RecNo == RecNo) return true;
        return line.MergedRecNo == RecNo;
    }
};

} // namespace

// Without centring the record's deepest heading is the first line, whatever level is asked.
TEST(Positioning, UncentredShowsTheDeepestHeadingAtTheTop) {
    Index x(50);
    const qint32 sub = x.s.host.Add(QStringLiteral("Heading 020\tapples\tgreen"), "7");
    x.s.Apply(PresetRTF);
    x.State().mDataReady = true;
    for (qint32 level : {0, 1, qint32(hlUnknownLevel)}) {
        x.Pos().DisplayTopicByRecNo(sub, level, false);
        ASSERT_GT(x.State().mPreview.size(), 1u);
        EXPECT_EQ(x.State().mPreview[1].Level, 2) << level;
        EXPECT_EQ(x.State().mCurPos.LineIndex, 1);
        EXPECT_EQ(x.State().mCurLevel, 2);
        EXPECT_EQ(x.Pos().CurRec(), sub);
        EXPECT_EQ(x.Pos().Level(), 2);
    }
}

// Centring puts the record's line a quarter down the picture in the middle of the index; near
// the first records the picture starts at the first record; at the last record it stays full.
TEST(Positioning, CentringInTheMiddleAndAtBothEnds) {
    Index x(500);
    x.Pos().DisplayTopicByRecNo(x.recs[250], hlMainLevel, true);
    EXPECT_TRUE(x.CurrentShows(x.recs[250]));
    EXPECT_EQ(x.State().mCurPos.LineIndex, 10);
    EXPECT_EQ(x.Pos().CurBookmark(), x.recs[250]);
    EXPECT_FALSE(x.State().mUpdateDynaset);

    x.Pos().DisplayTopicByRecNo(x.recs[2], hlMainLevel, true);
    EXPECT_TRUE(x.CurrentShows(x.recs[2]));
    EXPECT_LT(x.State().mCurPos.LineIndex, 10);
    bool firstShown = false;
    for (size_t i = 1; i <= size_t(x.State().mCurPos.LineIndex); ++i)
        for (const LocatorItem& item : x.State().mPreview[i].Locators)
            firstShown |= item.RecNo == x.recs[0];
    EXPECT_TRUE(firstShown);

    x.Pos().DisplayTopicByRecNo(x.recs.back(), hlMainLevel, true);
    EXPECT_TRUE(x.CurrentShows(x.recs.back()));
    const GalleyState& st = x.State();
    EXPECT_GE(st.mPreview.back().BotY, st.mPictureHeight - st.mPreview[1].Height);
}

// A record the host does not find, a disabled pane or one whose data is not ready leave the
// preview as it was; the current record number is kept whole past 16 bits.
TEST(Positioning, UnfoundRecordsAndClosedPaneLeaveThePreview) {
    Index x(100);
    x.Pos().DisplayTopicByRecNo(x.recs[50], hlMainLevel, true);
    const qint32 line = x.State().mCurPos.LineIndex;
    const size_t lines = x.State().mPreview.size();

    x.Pos().UpdateNow(40000, hlMainLevel);
    EXPECT_EQ(x.Pos().CurRec(), 40000);
    EXPECT_TRUE(x.State().mUpdateDynaset);
    EXPECT_EQ(x.Pos().CurBookmark(), 0);
    EXPECT_EQ(x.State().mPreview.size(), lines);

    x.Pos().DisplayTopicByRecNo(x.recs[50], hlMainLevel, true);
    x.State().mDataReady = false;
    x.Pos().DisplayTopicByRecNo(x.recs[90], hlMainLevel, false);
    x.State().mDataReady = true;
    x.State().mEnabled = false;
    x.Pos().DisplayTopicByRecNo(x.recs[90], hlMainLevel, false);
    EXPECT_EQ(x.Pos().CurRec(), x.recs[50]);
    EXPECT_EQ(x.State().mCurPos.LineIndex, line);
}

// The closest entry at or after a typed path is shown centred; a path after every heading
// shows nothing new.
TEST(Positioning, GotoTheClosestEntry) {
    Index x(300);
    qint32 level = 0;
    x.Pos().GotoSpecificEntry(QStringLiteral("Heading 1505\tignored"), level);
    EXPECT_EQ(x.Pos().CurRec(), x.recs[151]);
    EXPECT_TRUE(x.CurrentShows(x.recs[151]));
    EXPECT_EQ(level, 0);

    x.Pos().GotoSpecificEntry(QStringLiteral("Zebra"), level);
    EXPECT_EQ(x.Pos().CurRec(), x.recs[151]);
}

TEST(Positioning, LevelsGivenEntryCountsTabs) {
    const struct {
        const char* entry;
        qint32 levels;
    } cases[] = {{"", 0}, {"main", 0}, {"main\tsub", 1}, {"main\tsub\tsubsub", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordPositioning::LevelsGivenEntry(QString::fromUtf8(c.entry)), c.levels)
            << c.entry;
}
