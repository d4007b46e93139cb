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
// heading is an only child without locators: the written lines and the pane's lines of each
// layout of lone subheadings.
TEST(OrphanMerging, WrittenIndexRunsOrphansInOnlyInDataEntryView) {
    struct Case {
        const char* name;
        gleViewModes mode;
        bool merge;
        std::vector<std::pair<const char*, const char*>> records;
        // References of main headings and subheadings on lines of their own: "see" as a
        // subheading, "see also" at the top.
        bool referenceLines;
        std::vector<QString> written;
        std::vector<QString> shown;
    };
    const std::vector<std::pair<const char*, const char*>> mixed = {
        {"Apples", "1"}, {"Kiwis\tsmall", "70"}, {"Limes\tsour\tvery", "80"}, {"Melons", "90"}};
    const std::vector<QString> unmerged = {"Apples, 1", "Kiwis",    "small, 70", "Limes",
                                           "sour",      "very, 80", "Melons, 90"};
    const std::vector<QString> referenceLines = {"Figs",
                                                 ". /i1see also/i0 Dates",
                                                 "dried, 5",
                                                 "Grapes",
                                                 "black, 6",
                                                 ". /i1see also/i0 Vines",
                                                 "seedless, 7",
                                                 "Hops, 8",
                                                 ". /i1see also/i0 Malt",
                                                 "bitter, 9",
                                                 "Ivy",
                                                 ". /i1see/i0 Vines",
                                                 "common, 10",
                                                 "Juniper",
                                                 "berries",
                                                 ". /i1see/i0 Gin",
                                                 "dried, 11"};
    const std::vector<Case> cases = {
        {"merged",
         vmSlave,
         true,
         mixed,
         false,
         {"Apples, 1", "Kiwis, small, 70", "Limes, sour, very, 80", "Melons, 90"},
         {"Apples, 1", "Kiwis/y4, small, 70/y0", "Limes/y4, sour/y4, very, 80/y0/y0",
          "Melons, 90"}},
        {"merging off", vmSlave, false, mixed, false, unmerged, unmerged},
        {"edit view", vmMaster, true, mixed, false, unmerged, unmerged},
        {"first and last lines",
         vmSlave,
         true,
         {{"Apples\tred", "1"}, {"Figs", "2"}, {"Zebras\tstriped\twild", "3"}},
         false,
         {"Apples, red, 1", "Figs, 2", "Zebras, striped, wild, 3"},
         {"Apples/y4, red, 1/y0", "Figs, 2", "Zebras/y4, striped/y4, wild, 3/y0/y0"}},
        {"several in a row",
         vmSlave,
         true,
         {{"Kiwis\tsmall", "1"},
          {"Limes\tsour", "2"},
          {"Mangos\tripe\tsoft", "3"},
          {"Nuts\tpine", "4"},
          {"Olives", "5"}},
         false,
         {"Kiwis, small, 1", "Limes, sour, 2", "Mangos, ripe, soft, 3", "Nuts, pine, 4",
          "Olives, 5"},
         {"Kiwis/y4, small, 1/y0", "Limes/y4, sour, 2/y0", "Mangos/y4, ripe/y4, soft, 3/y0/y0",
          "Nuts/y4, pine, 4/y0", "Olives, 5"}},
        {"under cross-references",
         vmSlave,
         true,
         {{"Dates", "see Figs"},
          {"Dates\tfresh", "4"},
          {"Figs", "see also Dates"},
          {"Figs\tdried", "5"},
          {"Grapes\tblack", "see Vines"},
          {"Hops\tbitter", "6"},
          {"Hops\tbitter", "see also Malt"}},
         false,
         {"Dates. /i1see/i0 Figs, fresh, 4", "Figs. /i1see also/i0 Dates, dried, 5",
          "Grapes, black. /i1see/i0 Vines", "Hops, bitter, 6. /i1see also/i0 Malt"},
         {"Dates. /i1see/i0 Figs/y4, fresh, 4/y0", "Figs. /i1see also/i0 Dates/y4, dried, 5/y0",
          "Grapes/y4, black. /i1see/i0 Vines/y0", "Hops/y4, bitter, 6. /i1see also/i0 Malt/y0"}},
        {"under reference lines",
         vmSlave,
         true,
         {{"Figs", "see also Dates"},
          {"Figs\tdried", "5"},
          {"Grapes\tblack", "6"},
          {"Grapes\tblack", "see also Vines"},
          {"Grapes\tblack\tseedless", "7"},
          {"Hops", "see also Malt"},
          {"Hops", "8"},
          {"Hops\tbitter", "9"},
          {"Ivy", "see Vines"},
          {"Ivy\tcommon", "10"},
          {"Juniper\tberries", "see Gin"},
          {"Juniper\tberries\tdried", "11"}},
         true,
         referenceLines,
         referenceLines},
        {"at each level",
         vmSlave,
         true,
         {{"Quinces\tyellow\tripe\tsoft", "1"},
          {"Rye\twinter\thard", "2"},
          {"Rye\tspring", "3"},
          {"Sloes\tblue", "4"},
          {"Sloes\tblue\tsour", "5"},
          {"Teas\tgreen\tleaf\tfine", "6"},
          {"Teas\tgreen\tleaf\tbroken", "7"}},
         false,
         {"Quinces, yellow, ripe, soft, 1", "Rye", "spring, 3", "winter, hard, 2", "Sloes",
          "blue, 4", "sour, 5", "Teas", "green", "leaf", "broken, 7", "fine, 6"},
         {"Quinces/y4, yellow/y4, ripe/y4, soft, 1/y0/y0/y0", "Rye", "spring, 3",
          "winter/y4, hard, 2/y0", "Sloes", "blue, 4", "sour, 5", "Teas", "green", "leaf",
          "broken, 7", "fine, 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::GalleySetup s;
        for (const auto& [entry, page] : c.records)
            s.host.Add(QString::fromUtf8(entry), QString::fromUtf8(page));
        s.index.SetSubheadingLevels(3);
        s.index.SetAutoMergeOrphans(c.merge);
        if (c.referenceLines) {
            s.locators.MainSeeXrefInfo()->SetPlacement(Xrefs_AsSubheading);
            s.locators.Sub1SeeXRefInfo()->SetPlacement(Xrefs_AsSubheading);
            s.locators.MainSeeAlsoXrefInfo()->SetPlacement(Xrefs_Top);
            s.locators.Sub1SeeAlsoXRefInfo()->SetPlacement(Xrefs_Top);
        }
        s.Apply(PresetText);
        s.engine.SetMode(c.mode);
        const QString file = QString::fromUtf8(s.Generate());
        QStringList lines = file.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        for (QString& l : lines)
            l = l.simplified();
        EXPECT_EQ(std::vector<QString>(lines.begin(), lines.end()), c.written);
        tests::SetPicture(s.engine, 1000, 50);
        PositionRecord start;
        s.engine.Preview().FillPreviewArray(start, mc_Forward, false);
        EXPECT_EQ(Texts(s.engine.State().mPreview), c.shown);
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
