// Counting lines and pages of the finished index, and run-in merging of orphan subheadings.
#include "GalleyFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Galley;

namespace {

std::vector<QString> Texts(const std::vector<LineRecord>& lines) {
    std::vector<QString> texts;
    for (size_t i = 1; i < lines.size(); ++i)
        texts.push_back(lines[i].Text);
    return texts;
}

struct Count {
    qint32 result = -1;
    qint32 unwrapped = -1;
    float pages = -1;
};

Count CountLines(GalleyEngine& engine, bool wrap, qint32 columnTwips = 4320) {
    Count c;
    c.result = engine.GetLineCount(false, columnTwips, false, 0, 0, wrap, c.unwrapped, c.pages);
    EXPECT_TRUE(engine.Notices().isEmpty()) << engine.Notices().join("; ");
    return c;
}

// An orphan subheading (under a heading without locators) and an orphan two levels deep.
void AddOrphans(MemoryIndexHost& host) {
    host.Add("Kiwis\tsmall", "70");
    host.Add("Limes\tsour\tvery", "80");
}

} // namespace

// The count builds the lines the written file holds: the same texts (range dash, merged
// orphans) and the same number, in every format and both views.
TEST(LineCount, AgreesWithTheGeneratedFileInEveryFormatAndView) {
    for (int format = PresetRTF; format <= PresetCustom; ++format) {
        for (gleViewModes mode : {vmMaster, vmSlave}) {
            SCOPED_TRACE(testing::Message() << "format " << format << " mode " << mode);
            auto f = tests::MakeFixture(tests::FixtureStyle::Indented);
            AddOrphans(f->host);
            f->index.SetAutoMergeOrphans(true);
            f->locators.SetRangeSeparator(format % 2 ? "to" : "en dash");
            f->Apply(OutputFormats(format));
            f->engine.SetMode(mode);
            f->Generate();
            const std::vector<QString> written = Texts(f->engine.State().mOutputLines);
            const Count c = CountLines(f->engine, false);
            EXPECT_EQ(c.result, qint32(written.size()));
            EXPECT_EQ(c.unwrapped, c.result);
            EXPECT_EQ(c.pages, 0.0f);
            EXPECT_EQ(Texts(f->engine.State().mOutputLines), written);
        }
    }
}

TEST(LineCount, AnEmptyIndexCountsNothing) {
    tests::GalleySetup s;
    s.Apply(PresetRTF);
    const Count c = CountLines(s.engine, true);
    EXPECT_EQ(c.result, 0);
    EXPECT_EQ(c.unwrapped, 0);
    EXPECT_EQ(c.pages, 0.0f);
}

// An 11-inch page with 1-inch margins in 2 columns holds 12,960 twips a column.
void SetPage(tests::GalleySetup& s, float height) {
    s.Apply(PresetText);
    s.document.PageSetup()->SetPageHeight(height);
    s.document.PageSetup()->SetTopMargin(1);
    s.document.PageSetup()->SetBottomMargin(1);
    s.document.PageSetup()->SetColumns(2);
    s.engine.SetConfig_DocumentInfo(s.document);
}

TEST(LineCount, WrappedRowsAreMeasuredWholeAndMakePages) {
    tests::GalleySetup s;
    s.host.Add("Short", "1");
    // Far longer than any pane: every row is counted.
    for (int page = 1; page <= 1500; ++page)
        s.host.Add("Long", QString::number(page * 2));
    SetPage(s, 11);
    const Count wide = CountLines(s.engine, true, 1440 * 100);
    const Count narrow = CountLines(s.engine, true, 1440 * 2);
    EXPECT_EQ(wide.unwrapped, 2);
    EXPECT_EQ(narrow.unwrapped, 2);
    // "Long, 2, 4, ... 3000" is some 9,000 characters: a few rows in a 100-inch column, hundreds
    // in a 2-inch one, far more than a pane's height holds.
    EXPECT_GE(wide.result, 3);
    EXPECT_LT(wide.result, 40);
    EXPECT_GT(narrow.result, 250);
    // Pages are the measured height over the column's height and the number of columns.
    const double rowTwips = narrow.pages * 12960.0 * 2 / narrow.result;
    EXPECT_GT(rowTwips, 150);
    EXPECT_LT(rowTwips, 400);

    tests::GalleySetup three;
    for (const char* heading : {"Apples", "Figs", "Pears"})
        three.host.Add(heading, "1");
    SetPage(three, 11);
    const Count c = CountLines(three.engine, true);
    EXPECT_EQ(c.result, 3);
    EXPECT_NEAR(c.pages * 12960.0 * 2 / 3, rowTwips, 1);
}

TEST(LineCount, MonospacedIndentsStepByTabsOrSpaces) {
    PageMetrics m;
    LineCounting::FillIndentPositions(m, 720, 1, 3);
    for (int l = 0; l <= 6; ++l) {
        EXPECT_EQ(m.FirstIndents[size_t(l)], l * 720);
        EXPECT_EQ(m.TurnoverIndents[size_t(l)], (2 + l) * 720);
    }
}

TEST(LineCount, AFailedPageCountIsANoticeNotAnException) {
    tests::GalleySetup s;
    s.host.Add("Short", "1");
    SetPage(s, 2);
    qint32 unwrapped = 0;
    float pages = 7;
    EXPECT_EQ(s.engine.GetLineCount(false, 4320, false, 0, 0, true, unwrapped, pages), 1);
    EXPECT_EQ(pages, 7.0f);
    EXPECT_EQ(s.engine.Notices(), QStringList{"Error in GetLineCount: 11"});
    EXPECT_TRUE(s.engine.Enabled());
}

// Orphans are run into their heading's paragraph in data-entry view only, upwards while the
// heading is an only child without locators.
TEST(OrphanMerging, WrittenIndexRunsOrphansInOnlyInDataEntryView) {
    struct Case {
        gleViewModes mode;
        bool merge;
        std::vector<QString> lines;
    };
    const std::vector<Case> cases = {
        {vmSlave, true, {"Apples, 1", "Kiwis, small, 70", "Limes, sour, very, 80", "Melons, 90"}},
        {vmSlave,
         false,
         {"Apples, 1", "Kiwis", "small, 70", "Limes", "sour", "very, 80", "Melons, 90"}},
        {vmMaster,
         true,
         {"Apples, 1", "Kiwis", "small, 70", "Limes", "sour", "very, 80", "Melons, 90"}},
    };
    for (const Case& c : cases) {
        tests::GalleySetup s;
        s.host.Add("Apples", "1");
        AddOrphans(s.host);
        s.host.Add("Melons", "90");
        s.index.SetSubheadingLevels(2);
        s.index.SetAutoMergeOrphans(c.merge);
        s.Apply(PresetText);
        s.engine.SetMode(c.mode);
        const QString file = QString::fromUtf8(s.Generate());
        QStringList lines = file.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        for (QString& l : lines)
            l = l.simplified();
        EXPECT_EQ(std::vector<QString>(lines.begin(), lines.end()), c.lines)
            << "mode " << c.mode << " merge " << c.merge;
    }
}

TEST(OrphanMerging, AHeadingWithLocatorsOrTwoChildrenIsNotMergedInto) {
    tests::GalleySetup s;
    s.host.Add("Kiwis", "5");
    s.host.Add("Kiwis\tsmall", "70");
    s.host.Add("Limes\tsour", "80");
    s.host.Add("Limes\tsweet", "81");
    s.Apply(PresetText);
    s.engine.SetMode(vmSlave);
    s.Generate();
    EXPECT_EQ(s.engine.State().mOutputLines.size(), size_t(1 + 5));
}
