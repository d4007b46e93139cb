// Walking from a line of the formatted index to the line before it, through the host alone.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// A host whose records go round in a ring: it never answers the start or the end.
class RingHost : public MemoryIndexHost {
public:
    void DBMovePrevious(bool& BOF_) override { Step(-1, BOF_); }
    void DBMoveNext(bool& EOF_) override { Step(1, EOF_); }

private:
    void Step(int by, bool& end) {
        qint32 recNo = 0;
        DBQueryRecord(recNo);
        const auto& records = Records();
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].RecNo == recNo) {
                qint32 next = records[(i + records.size() + size_t(by)) % records.size()].RecNo;
                bool found = false;
                DBFindRecord(next, found);
                break;
            }
        }
        end = false;
    }
};

qint32 Walk(GalleyEngine& engine, qint32& recNo, qint32& level, bool& xref) {
    return engine.Walking().PreviousLine(recNo, level, xref);
}

} // namespace

TEST(LineWalk, ARecordTheHostDoesNotFindEndsTheWalkUnchanged) {
    tests::GalleySetup s;
    s.host.Add("Apples", "1");
    s.Apply(PresetText);
    qint32 recNo = 999;
    qint32 level = 1;
    bool xref = true;
    EXPECT_EQ(Walk(s.engine, recNo, level, xref), 0);
    EXPECT_EQ(recNo, 999);
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(xref);
}

TEST(LineWalk, AWalkEndsOnAHostThatNeverReachesItsStart) {
    RingHost host;
    GalleyEngine engine(&host);
    const qint32 apples = host.Add("Apples", "1");
    host.Add("Apples", "2");
    host.Sort(engine);
    qint32 recNo = apples;
    qint32 level = 0;
    bool xref = false;
    EXPECT_EQ(Walk(engine, recNo, level, xref), -1);
}

TEST(LineWalk, ASeeReferenceAsSubheadingIsALineOfItsOwn) {
    tests::GalleySetup s;
    s.host.Add("Apples", "1");
    const qint32 pommes = s.host.Add("Pommes", "see Apples");
    s.locators.MainSeeXrefInfo()->SetPlacement(Xrefs_AsSubheading);
    qint32 recNo = s.host.Add("Quinces", "4");
    s.Apply(PresetText);
    // From the next heading: the cross-reference line below "Pommes", then "Pommes" itself.
    qint32 level = 0;
    bool xref = false;
    EXPECT_EQ(Walk(s.engine, recNo, level, xref), pommes);
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(xref);
    EXPECT_EQ(Walk(s.engine, recNo, level, xref), pommes);
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(xref);
}

TEST(LineWalk, NextLineStopsAtTheLastPreviewLine) {
    tests::GalleySetup s;
    const qint32 apples = s.host.Add("Apples", "1");
    s.Apply(PresetText);
    GalleyState& st = s.engine.State();
    st.mPreview.resize(3);
    st.mPreview[2].RecNo = apples;
    st.mPreview[2].Level = 1;
    st.mCurPos.LineIndex = 1;
    qint32 level = 0;
    bool xref = false;
    bool flag = false;
    EXPECT_EQ(s.engine.Walking().NextLine(apples, level, xref, flag), apples);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(s.engine.Walking().NextLine(apples, level, xref, flag), -2);
    EXPECT_EQ(st.mCurPos.LineIndex, 2);
    EXPECT_EQ(s.engine.Walking().NextLine(999, level, xref, flag), 0);
}

// "See also" paragraphs at the bottom of a heading's block: a subheading's block and its main
// heading's end together, the deeper paragraph first.
class BottomSeeAlso : public testing::Test {
protected:
    tests::GalleySetup s;
    qint32 apples = s.host.Add("Apples", "1");
    qint32 fruit = s.host.Add("Apples", "see also Fruit");
    qint32 cider = s.host.Add("Apples\torchards", "see also Cider");
    qint32 normandy = s.host.Add("Apples\torchards\tin Normandy", "21");
    qint32 bananas = s.host.Add("Bananas", "23");

    void SetUp() override {
        s.index.SetSubheadingLevels(2);
        s.locators.MainSeeAlsoXrefInfo()->SetPlacement(Xrefs_Bottom);
        s.locators.Sub1SeeAlsoXRefInfo()->SetPlacement(Xrefs_Bottom);
        s.Apply(PresetText);
        tests::SetPicture(s.engine, 1000, 50);
    }

    // The preview's lines from a start as record, level.
    std::vector<std::pair<qint32, qint32>> Fill(qint32 recNo, qint32 level) {
        PositionRecord start;
        start.RecNo = recNo;
        start.Level = level;
        s.engine.Preview().FillPreviewArray(start, mc_Backward, false);
        std::vector<std::pair<qint32, qint32>> lines;
        for (size_t i = 1; i < s.engine.State().mPreview.size(); ++i)
            lines.emplace_back(s.engine.State().mPreview[i].RecNo,
                               s.engine.State().mPreview[i].Level);
        return lines;
    }
};

TEST_F(BottomSeeAlso, WalkingBackPassesEachParagraph) {
    const std::vector<std::pair<qint32, qint32>> expected = {{apples, 0}, {cider, 1}, {normandy, 2},
                                                             {cider, 2},  {fruit, 1}, {bananas, 0}};
    EXPECT_EQ(Fill(apples, 0), expected);
    qint32 recNo = bananas;
    qint32 level = 0;
    bool xref = false;
    for (size_t i = expected.size() - 1; i > 0; --i) {
        EXPECT_EQ(Walk(s.engine, recNo, level, xref), expected[i - 1].first) << i;
        EXPECT_EQ(level, expected[i - 1].second) << i;
        EXPECT_FALSE(xref);
    }
    EXPECT_EQ(Walk(s.engine, recNo, level, xref), -1);
}

// A picture that starts on a paragraph shows it first; one that starts inside the block still
// ends the block with its paragraphs.
TEST_F(BottomSeeAlso, APictureStartingOnOrInsideTheBlockShowsTheParagraphs) {
    const std::vector<std::pair<qint32, qint32>> fromFruit = {{fruit, 1}, {bananas, 0}};
    EXPECT_EQ(Fill(fruit, 1), fromFruit);
    const std::vector<std::pair<qint32, qint32>> fromNormandy = {
        {normandy, 2}, {cider, 2}, {fruit, 1}, {bananas, 0}};
    EXPECT_EQ(Fill(normandy, 2), fromNormandy);
    const LineRecord& paragraph = s.engine.State().mPreview[3];
    EXPECT_TRUE(paragraph.XrefOwnLine);
    EXPECT_TRUE(paragraph.Text.endsWith("see also/i0 Fruit")) << paragraph.Text;
}

// Past the last entry line gathered, the host's next record tells which blocks end there.
TEST_F(BottomSeeAlso, PendingParagraphsLookPastTheGatheredLines) {
    GalleyState& st = s.engine.State();
    std::vector<BottomGroup> groups;
    st.mEntryLines.assign(2, EntryLine());
    st.mEntryLines[1].Level = 2;
    st.mEntryLines[1].Locators = {{normandy, 0, "21", ltpage}};
    ASSERT_TRUE(s.engine.Gathering().PendingBottomXrefs(1, groups));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Level, 2);
    EXPECT_EQ(groups[0].Items.front().RecNo, cider);
    EXPECT_EQ(groups[1].Level, 1);
    EXPECT_EQ(groups[1].Items.front().Text, "Fruit");
    // The main heading's subheadings follow it: nothing ends.
    st.mEntryLines[1].Level = 0;
    st.mEntryLines[1].Locators = {{apples, 0, "1", ltpage}};
    EXPECT_FALSE(s.engine.Gathering().PendingBottomXrefs(1, groups));
}
