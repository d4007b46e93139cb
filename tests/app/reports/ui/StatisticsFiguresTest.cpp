// The statistics figures: pages indexed, entries per page, field lengths, cross-references and
// the page distribution from the records in page order, the lines of each section, the counts
// checked against the sqlite3 program, and that computing them leaves the index unchanged.
#include "tests/app/reports/ui/ReportFixture.h"
#include "tests/app/reports/ui/ReportsSupport.h"

#include "app/reports/StatisticsFigures.h"
#include "platform/db/TableDefCollection.h"
#include "tests/support/WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>

using TarnIndex::RecordedReport;
using TarnIndex::StatisticsFigures;

namespace {

class StatisticsFiguresTest : public tests::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        sorting->SetSortRoman(true);
    }
    // Figures over records given as their pages, in this order.
    StatisticsFigures Over(const QStringList& pages) {
        StatisticsFigures figures;
        for (const QString& page : pages)
            figures.Records.push_back({QStringLiteral("Heading\t"), page});
        return figures;
    }
};

struct PagesCase {
    const char* name;
    QStringList pages;
    bool frontMatter;
    bool skipped;
    const char* lowest;
    const char* highest;
    const char* skippedRoman;
    const char* skippedArabic;
    const char* total;
};

TEST_F(StatisticsFiguresTest, PagesIndexedCountsPagesAndGaps) {
    const PagesCase cases[] = {
        {"gaps not counted",
         {"3", "4", "7"},
         true,
         false,
         "3",
         "7",
         "0",
         "4",
         "3 (count does not include skipped pages)"},
        {"gaps counted",
         {"3", "4", "7"},
         true,
         true,
         "3",
         "7",
         "0",
         "4",
         "7 (count includes skipped pages)"},
        {"front matter without gaps",
         {"ix", "x", "xii", "1", "2"},
         true,
         false,
         "ix",
         "2",
         "9",
         "0",
         "5 (count does not include skipped pages)"},
        {"front matter with gaps",
         {"ix", "x", "xii", "1", "2"},
         true,
         true,
         "ix",
         "2",
         "9",
         "0",
         "14 (count includes skipped pages)"},
        {"front matter left out",
         {"ix", "x", "xii", "1", "2"},
         false,
         true,
         "1",
         "2",
         "0",
         "0",
         "2 (count includes skipped pages)"},
        {"a range",
         {"95-105"},
         true,
         true,
         "95",
         "105",
         "0",
         "94",
         "105 (count includes skipped pages)"},
        // A page inside the range before it leaves the range's pages cited: only 126 is
        // skipped after 119.
        {"a page inside a range",
         {"120-125", "122", "127"},
         true,
         false,
         "120",
         "127",
         "0",
         "120",
         "7 (count does not include skipped pages)"},
        // A page that gives no number yet has no pages skipped before it (it used to give -1).
        // clang-format off
        {"no number first", {"Preface", "3"}, true, false, "3", "3", "0", "2",
         "1 (count does not include skipped pages)"},
        // clang-format on
        // An escaped code is text before the page: "~/b1 5" is page 5, not page 1.
        // clang-format off
        {"an escaped code", {"3", "~/b1 5"}, true, false, "3", "~/b1 5", "0", "3",
         "2 (count does not include skipped pages)"},
        // clang-format on
        // The first record's cross-reference used to become the lowest page.
        {"only cross-references",
         {"see Apples", "see also Pears"},
         true,
         true,
         "n/a",
         "n/a",
         "0",
         "0",
         "0 (count includes skipped pages)"},
        {"no records",
         {},
         true,
         false,
         "n/a",
         "n/a",
         "0",
         "0",
         "0 (count does not include skipped pages)"},
    };
    for (const PagesCase& c : cases) {
        StatisticsFigures figures = Over(c.pages);
        figures.ComputePagesIndexed(*locators, c.frontMatter, c.skipped);
        EXPECT_EQ(figures.LowestPage, QLatin1String(c.lowest)) << c.name;
        EXPECT_EQ(figures.HighestPage, QLatin1String(c.highest)) << c.name;
        EXPECT_EQ(figures.SkippedRoman, QLatin1String(c.skippedRoman)) << c.name;
        EXPECT_EQ(figures.SkippedArabic, QLatin1String(c.skippedArabic)) << c.name;
        EXPECT_EQ(figures.TotalPagesText, QLatin1String(c.total)) << c.name;
    }
}

TEST_F(StatisticsFiguresTest, EntriesPerPageFallsBackWithoutPages) {
    StatisticsFigures figures = Over({"1", "2", "2", "4", "see Apples"});
    figures.ComputeEntriesPerPage(); // Pages Indexed not computed
    EXPECT_EQ(figures.AverageEntriesPerPage, QStringLiteral("0.00"));
    figures.ComputePagesIndexed(*locators, true, true);
    figures.ComputeEntriesPerPage();
    EXPECT_EQ(figures.AverageEntriesPerPage, QStringLiteral("1.00"));
    figures.ComputePagesIndexed(*locators, true, false);
    figures.ComputeEntriesPerPage();
    EXPECT_EQ(figures.AverageEntriesPerPage, QStringLiteral("1.33"));
}

TEST_F(StatisticsFiguresTest, FieldLengthsAverageTheFilledLevels) {
    StatisticsFigures figures;
    figures.Records = {{QStringLiteral("Apples\tRed\t"), QStringLiteral("12")},
                       {QStringLiteral("/b1Figs/b0\t"), QString()},
                       {QStringLiteral("Pear\t\tWilliams\t"), QStringLiteral("1-3")}};
    figures.ComputeFieldLengths();
    EXPECT_EQ(figures.FieldLengths[1], QStringLiteral("6.67")); // codes count: (6 + 10 + 4) / 3
    EXPECT_EQ(figures.FieldLengths[2], QStringLiteral("3.00"));
    EXPECT_EQ(figures.FieldLengths[3], QStringLiteral("8.00"));
    EXPECT_EQ(figures.FieldLengths[4], QStringLiteral("0.00"));
    EXPECT_EQ(figures.FieldLengths[0], QStringLiteral("2.50"));
    StatisticsFigures noPages;
    noPages.Records = {{QStringLiteral("A\t"), QString()}};
    noPages.ComputeFieldLengths();
    EXPECT_EQ(noPages.FieldLengths[0], QStringLiteral("0"));
}

TEST_F(StatisticsFiguresTest, CrossReferencesCountRunsOnceAsUnique) {
    StatisticsFigures twice = Over({"see Apples", "see Apples", "See also Pears", "12"});
    twice.ComputeCrossReferences();
    EXPECT_EQ(twice.SeeUnique, 1);
    EXPECT_EQ(twice.SeeTotal, 2);
    EXPECT_EQ(twice.SeeAlsoUnique, 1);
    EXPECT_EQ(twice.SeeAlsoTotal, 1);
    StatisticsFigures apart = Over({"see Apples", "see Bananas", "see Apples"});
    apart.ComputeCrossReferences();
    EXPECT_EQ(apart.SeeUnique, 3);
    EXPECT_EQ(apart.SeeTotal, 3);
}

TEST_F(StatisticsFiguresTest, DistributionBucketsBothEndsOfARange) {
    StatisticsFigures figures = Over({"3", "95-105", "1200", "20000", "see 5", "0"});
    figures.ComputeDistribution(*locators);
    EXPECT_EQ(figures.Distribution, (std::array<qint32, 5>{1, 1, 1, 1, 1}));
}

TEST_F(StatisticsFiguresTest, SectionsWriteTheirLines) {
    StatisticsFigures figures = Over({"3", "4", "7", "see Apples"});
    figures.ComputePagesIndexed(*locators, false, false);
    figures.ComputeEntriesPerPage();
    figures.ComputeCrossReferences();
    figures.SetLineCounts(120, 100, 2.5f);
    RecordedReport out;
    StatisticsFigures::WriteHeading(out, QStringLiteral("Birds.tr7"));
    figures.WritePagesIndexed(out, false);
    StatisticsFigures::WriteElapsedTime(out, {1, 59, 30}, {10, 0, 45});
    figures.WriteEntriesPerPage(out);
    figures.WriteLineCounts(out, false);
    figures.WriteCrossReferences(out);
    StatisticsFigures::WriteDatabaseInformation(out, {}, {}, 4);
    EXPECT_EQ(out.Lines(), (QStringList{
                               "Statistics for:  Birds.tr7",
                               "Pages Indexed",
                               "   Lowest Arabic Page Encountered:  3",
                               "   Highest Arabic Page Encountered:  7",
                               "   Skipped Arabic Pages:  4",
                               "",
                               "   Lowest Page Encountered:  3",
                               "   Highest Page Encountered:  7",
                               "   Total Pages Indexed:  3 (count does not include skipped pages)",
                               "Elapsed Time",
                               "   This session: 01:59:30",
                               "   Cumulative: 12:00:15",
                               "Average Entries Per Page:  1.00",
                               "Line Counts",
                               "   Number of non-wrapped lines:  100",
                               "Cross-references",
                               "   Unique 'see' cross-references:  1",
                               "   Total 'see' cross-references:  1",
                               "   Unique 'see also' cross-references:  0",
                               "   Total 'see also' cross-references:  0",
                               "   Unique cross-references:  1",
                               "   Total cross-references:  1",
                               "Database Information",
                               "  Created on: ",
                               "  Last modified on: ",
                               "  Number of records: 4",
                           }));
}

// Runs SQL with the sqlite3 program on the index file; its output, or a skip when missing.
#define TARN_SQLITE3(result, file, sql)                                                            \
    QString result;                                                                                \
    {                                                                                              \
        const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));         \
        if (program.isEmpty()) {                                                                   \
            if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "sqlite3 is not installed";        \
            FAIL() << "sqlite3 is needed for this check: install it or set "                       \
                      "TARN_SKIP_EXTERNAL_CHECKS=1";                                               \
        }                                                                                          \
        QProcess process;                                                                          \
        process.start(program, {file, QStringLiteral(sql)});                                       \
        ASSERT_TRUE(process.waitForFinished(60000));                                               \
        result = QString::fromUtf8(process.readAllStandardOutput()).trimmed();                     \
    }

TEST_F(StatisticsFiguresTest, CountsAgreeWithSqlite3AndTheIndexIsLeftAlone) {
    Add({{"Apples", "12"},
         {"Pears", "see Apples"},
         {"Quinces", "see Apples"},
         {"Plums", "See also Pears"},
         {"Figs", "3-5"},
         {"Dates", ""}});
    const QString before = Snapshot();
    StatisticsFigures figures;
    ASSERT_TRUE(figures.LoadPageOrdered(*db->Database()));
    figures.ComputePagesIndexed(*locators, true, true);
    figures.ComputeEntriesPerPage();
    figures.ComputeFieldLengths();
    figures.ComputeCrossReferences();
    figures.ComputeDistribution(*locators);
    EXPECT_EQ(Snapshot(), before);

    db->CloseDB();
    TARN_SQLITE3(records, path, "SELECT count(*) FROM Index_70");
    EXPECT_EQ(records, QString::number(figures.Records.size()));
    TARN_SQLITE3(see, path,
                 "SELECT count(*) FROM Index_70 WHERE lower(substr(Page, 1, 4)) = 'see ' AND "
                 "lower(substr(Page, 1, 9)) <> 'see also '");
    EXPECT_EQ(see, QString::number(figures.SeeTotal));
    TARN_SQLITE3(seeAlso, path,
                 "SELECT count(*) FROM Index_70 WHERE lower(substr(Page, 1, 9)) = 'see also '");
    EXPECT_EQ(seeAlso, QString::number(figures.SeeAlsoTotal));
    TARN_SQLITE3(pages, path, "SELECT count(*) FROM Index_70 WHERE length(Page) > 0");
    EXPECT_EQ(figures.FieldLengths[0],
              QString::number(double(2 + 10 + 10 + 14 + 3) / pages.toInt(), 'f', 2));
}

TEST_F(StatisticsFiguresTest, TheIndexTableKnowsWhenItWasCreated) {
    const auto& table = db->Database()->TableDefs().Item(QStringLiteral("Index_70"));
    EXPECT_EQ(table.DateCreated(), clock);
    RecordedReport out;
    StatisticsFigures::WriteDatabaseInformation(out, table.DateCreated(), {}, 0);
    EXPECT_EQ(out.Lines()[1],
              QStringLiteral("  Created on: ") + QLocale().toString(clock, QLocale::ShortFormat));
}

} // namespace
