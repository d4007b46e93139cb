// Showing a record: at the top of the picture, a quarter down, near either end of the index, by
// the closest heading path, and the queries on the current line; scrolling by a line, three
// lines or a page at both ends of the index, and moving the current line up.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// An index of Count main headings, one page each: the first UnderA under A ("Aardvark 000"),
// the rest under H ("Heading 003"), with section labels (the host shows none above the first
// record) and a 300 pixel picture of 40 lines, ready to show records.
struct Index {
    tests::GalleySetup s;
    std::vector<qint32> recs;

    explicit Index(int Count, int UnderA = 0) {
        for (int i = 0; i < Count; ++i)
            recs.push_back(s.host.Add(QStringLiteral("%1 %2")
                                          .arg(i < UnderA ? "Aardvark" : "Heading")
                                          .arg(i, 3, 10, QLatin1Char('0')),
                                      QStringLiteral("%1").arg(i + 1)));
        s.index.SetSubheadingLevels(2);
        s.Apply(PresetRTF);
        tests::SetPicture(s.engine, 300, 40);
        GalleyState& st = s.engine.State();
        st.mDataReady = true;
        st.mIncludeSectionBreaks = true;
    }
    GalleyState& State() { return s.engine.State(); }
    RecordPositioning& Pos() { return s.engine.Positioning(); }
    PreviewScrolling& Scroll() { return s.engine.Scrolling(); }
    // The record of line Index.
    qint32 Line(size_t Index = 1) {
        return Index < State().mPreview.size() ? State().mPreview[Index].RecNo : -1;
    }
    qint32 Shown() { return qMin(State().mLineCount, qint32(State().mPreview.size()) - 1); }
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

// Forward by one line, three lines and a page move the top line on; backward by as much comes
// back.
TEST(Scrolling, ForwardAndBackBySteps) {
    Index x(500, 3);
    x.Scroll().ScrollToTop();
    EXPECT_EQ(x.Line(), x.recs[0]);
    x.Scroll().ScrollForward(glThreeLines);
    // The section label on line 4 starts the picture at the entry below it.
    EXPECT_EQ(x.Line(), x.recs[3]);

    x.Scroll().ScrollForward(glOneLine);
    EXPECT_EQ(x.Line(), x.recs[4]);
    x.Scroll().ScrollForward(glOneLine);
    EXPECT_EQ(x.Line(), x.recs[5]);
    x.Scroll().ScrollForward(glThreeLines);
    EXPECT_EQ(x.Line(), x.recs[8]);
    const qint32 lastShown = x.Line(size_t(x.Shown()));
    x.Scroll().ScrollForward(glOnePage);
    EXPECT_EQ(x.Line(), lastShown);

    x.Scroll().ScrollBackward(glThreeLines);
    EXPECT_EQ(x.Line(), lastShown - 3);
    x.Scroll().ScrollBackward(glOneLine);
    EXPECT_EQ(x.Line(), lastShown - 4);
}

// Paging back from near the top, or a line back from the top, redraws the top of the index;
// paging forward at the bottom keeps the last record shown.
TEST(Scrolling, BothEndsStayPut) {
    Index x(500);
    for (gleMoveMethod m : {glOneLine, glThreeLines, glOnePage}) {
        x.Scroll().ScrollToTop();
        x.Scroll().ScrollForward(glOneLine);
        x.Scroll().ScrollBackward(m);
        EXPECT_EQ(x.Line(), x.recs[0]) << m;
    }
    x.Scroll().ScrollToBottom();
    EXPECT_EQ(x.Line(), x.recs.back());
    for (gleMoveMethod m : {glOneLine, glThreeLines, glOnePage}) {
        x.Scroll().ScrollForward(m);
        EXPECT_EQ(x.Line(), x.recs.back()) << m;
    }
}

// Three lines with too few lines shown scroll by a page: the last line becomes the top.
TEST(Scrolling, ThreeLinesWithFewLinesScrollsAPage) {
    Index x(3, 3);
    x.Scroll().ScrollToTop();
    ASSERT_EQ(x.Shown(), 3);
    x.Scroll().ScrollForward(glThreeLines);
    EXPECT_EQ(x.Line(), x.recs[2]);
}

// The current line moves up by one; on line 1 the preview scrolls and the line stays the top;
// at the top of the index the top line stays current.
TEST(Scrolling, PreviousEntryMovesUpAndScrolls) {
    Index x(100);
    x.Scroll().ScrollToTop();
    x.Scroll().ScrollForward(glOnePage);
    x.State().mCurPos.LineIndex = 3;
    x.Scroll().PreviousEntry();
    EXPECT_EQ(x.State().mCurPos.LineIndex, 2);
    EXPECT_EQ(x.State().mCurPos.RecNo, x.Line(2));
    x.State().mCurPos.LineIndex = 1;
    const qint32 top = x.Line();
    x.Scroll().PreviousEntry();
    EXPECT_EQ(x.State().mCurPos.LineIndex, 1);
    EXPECT_EQ(x.Line(), top - 1);

    x.Scroll().ScrollToTop();
    x.State().mCurPos.LineIndex = 1;
    x.Scroll().PreviousEntry();
    EXPECT_EQ(x.State().mCurPos.LineIndex, 1);
    EXPECT_EQ(x.State().mCurPos.RecNo, x.recs[0]);
}

// Scrolling line by line over a bottom "see also" paragraph and a cross-reference line below
// its heading: each becomes the top line on the way down and on the way back up.
TEST(Scrolling, LineByLineOverCrossReferenceLines) {
    tests::GalleySetup s;
    s.host.Add("Apples", "1");
    s.host.Add("Apples\tgrowing", "2");
    s.host.Add("Apples", "see also Fruit");
    s.host.Add("Pommes", "see Apples");
    s.host.Add("Quinces", "4");
    s.locators.MainSeeAlsoXrefInfo()->SetPlacement(Xrefs_Bottom);
    s.locators.MainSeeXrefInfo()->SetPlacement(Xrefs_AsSubheading);
    s.Apply(PresetRTF);
    tests::SetPicture(s.engine, 300, 20);
    GalleyState& st = s.engine.State();
    st.mDataReady = true;
    s.engine.Scrolling().ScrollToTop();
    const std::vector<LineRecord> whole = st.mPreview;
    ASSERT_EQ(whole.size(), size_t(1 + 6));
    EXPECT_TRUE(whole[3].XrefOwnLine);
    EXPECT_TRUE(whole[5].XrefBelowHeading);
    const auto top = [&](size_t i) {
        const LineRecord& line = st.mPreview.at(1);
        EXPECT_EQ(line.RecNo, whole[i].RecNo) << "line " << i;
        EXPECT_EQ(line.Level, whole[i].Level) << "line " << i;
        EXPECT_EQ(line.XrefOwnLine, whole[i].XrefOwnLine) << "line " << i;
        EXPECT_EQ(line.XrefBelowHeading, whole[i].XrefBelowHeading) << "line " << i;
    };
    for (size_t i = 2; i < whole.size(); ++i) {
        s.engine.Scrolling().ScrollForward(glOneLine);
        top(i);
    }
    for (size_t i = whole.size() - 2; i >= 1; --i) {
        s.engine.Scrolling().ScrollBackward(glOneLine);
        top(i);
    }
}
