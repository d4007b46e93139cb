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
