#include "tests/app/commands/CommandFixture.h"

#include "app/config/IndexSettings.h"
#include "app/frame/EscapeFlag.h"
#include "app/reports/ErrorScan.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QTimer>
#include <sqlite3.h>
#include <tuple>

namespace {

using TarnIndex::ErrorScan;

// The records of a view as the scan reports progress on them; stops when asked to.
class CountingHost : public TarnIndex::ErrorScanHost {
public:
    void ReportProgress(const QString& Text, qint32 Maximum) override {
        statuses << QStringLiteral("%1 %2").arg(Text).arg(Maximum);
    }
    void UpdateProgress(qint32) override {}
    void ClearStatus() override {}
    bool Cancelled() override { return stopAfter >= 0 && ++polls > stopAfter; }
    QStringList statuses;
    int stopAfter = -1;
    int polls = 0;
};

struct Found {
    int message;
    QString record; // the record as "main / sub | page"
    int column;
    QString text;
    bool operator<(const Found& o) const {
        return std::tie(message, record, column, text) <
               std::tie(o.message, o.record, o.column, o.text);
    }
    bool operator==(const Found& o) const {
        return std::tie(message, record, column, text) ==
               std::tie(o.message, o.record, o.column, o.text);
    }
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << f.message << " [" << f.record.toStdString() << "] " << f.column << " \""
               << f.text.toStdString() << "\"";
}

class ErrorScanTest : public tests::CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        settings.IndexInfo().SetSubheadingLevels(3);
        scan = std::make_unique<ErrorScan>(*db);
    }
    void TearDown() override {
        scan.reset();
        CommandFixture::TearDown();
    }

    // Every check on, at most five locators.
    bool Scan(TarnIndex::ErrorScanHost& host, bool ignoreParens = false) {
        scan->Init(settings);
        scan->SetCheckForm(true);
        scan->SetCheckXrefFormat(true);
        scan->SetCheckXrefExistence(true);
        scan->SetCheckForCircularXrefs(true);
        scan->SetCheckForOrphans(true);
        scan->SetCheckForQuestionable(true);
        scan->SetCheckForUndifferentiatedLocators(true);
        scan->SetMaxLocators(5);
        scan->SetIgnoreTextInParens(ignoreParens);
        return scan->ScanForErrors(host);
    }

    std::vector<Found> Results() {
        std::vector<Found> found;
        for (qint32 i = 1; i <= scan->ErrorCount(); ++i)
            found.push_back({scan->ErrorMessageNumber(i), Text(scan->ErrorRecord(i)),
                             scan->ErrorColumn(i), scan->ErrorEntry(i)});
        std::sort(found.begin(), found.end());
        return found;
    }

    int TotalChanges() { return sqlite3_total_changes(db->Database()->Link().Handle()); }

    TarnIndex::IndexSettings settings;
    std::unique_ptr<ErrorScan> scan;
};

TEST_F(ErrorScanTest, MessageTableHasColourCodesAndBounds) {
    EXPECT_EQ(scan->Message(0), QString());
    EXPECT_EQ(scan->MessageDetails(0), QString());
    EXPECT_TRUE(scan->Message(1).startsWith(QStringLiteral("/y5/b1Error:/b0/y0 ")));
    EXPECT_TRUE(scan->Message(10).startsWith(QStringLiteral("/y6/b1Warning:/b0/y0 ")));
    EXPECT_EQ(scan->Message(12),
              QStringLiteral("/y6/b1Warning:/b0/y0 /u1Questionable: Too many locators?/u0"));
    EXPECT_THROW(scan->Message(21), platform::Error);
    EXPECT_THROW(scan->MessageDetails(-1), platform::Error);
    EXPECT_EQ(scan->ErrorCount(), 0);
    EXPECT_EQ(scan->ErrorRecord(0), 0);
    EXPECT_THROW(scan->ErrorRecord(1), platform::Error);
}

// One record (or group) per message and per case that must not give one.
TEST_F(ErrorScanTest, FixtureGivesTheTableOfResults) {
    Records({
        // targets
        "fruit / apple | 13",
        "fruit / banana | 15",
        "fruits | 11",
        "vegetables | 12",
        "O'Brien, Pat | 80",
        "sic [sic] | 81",
        "Room #5 | 82",
        // 1: missing targets; "see fruit" is not met by "fruits"
        "kiwi | see mango",
        "plum | see vegetable",
        // found: under, a name with a comma and an apostrophe, brackets, a hash
        "apple | see under fruit",
        "apples | 14",
        "patron | see O'Brien, Pat",
        "quotation | see sic [sic]",
        "hall | see Room #5",
        // general references are not looked up
        "zucchini | see also specific berries",
        "zucchini | 90",
        // 2 and 19: circular
        "lemon | see lime",
        "lime | see lemon",
        "melon | see melon",
        // 3, 4, 5
        "nectarine | /i1see/i0 fruit",
        "olive | see fruit; vegetables",
        "orange / peel | 41",
        "orange / see fruit | 40",
        // 6, 7, 18, 20
        "papaya | see fruit",
        "papaya | 50",
        "quince | see fruit",
        "quince / raw | 52",
        "quince / ripe | 51",
        "walnut | see fruit",
        "walnut | see also vegetables",
        "yam | see also vegetables",
        // 8, 17, 15
        "raisin /  / dried | 53",
        "raisin /  / sweet | 54",
        "rhubarb",
        "salmon (smoked | 60",
        "sardine | [61",
        // 11 to 14 and their false cases
        "tea | 5-9",
        "tea | 7",
        "tomato | 1",
        "tomato | 2",
        "tomato | 3",
        "tomato | 4",
        "tomato | 6",
        "tomato | 8",
        "turnip | 1",
        "turnip | 2",
        "turnip | 3",
        "turnip | 4",
        "turnip | 5",
        "udon | 5-3",
        "udon | 8",
        "vanilla | 5-123",
        "vanilla | 200",
        "venison | 95-105",
        "venison | 200",
        // 16, and "date" is no parent of "dates"
        "cherry | 20",
        "cherry / black | 22",
        "cherry / red | 21",
        "date | 30",
        "dates | 31",
        // 10: the last record of a three-record run
        "grape / seedless | 71",
        "grape / seedless | 72",
        "grape / seedless | 73",
    });
    QStringList chain;
    for (int i = 1; i <= 13; ++i)
        chain << QStringLiteral("step%1 | %2")
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i < 13 ? QStringLiteral("see step%1").arg(i + 1, 2, 10, QLatin1Char('0'))
                                 : QStringLiteral("5"));
    Records(chain);

    const QString before = tests::DumpRecordTable(*db);
    const int changes = TotalChanges();
    CountingHost host;
    ASSERT_TRUE(Scan(host));

    const std::vector<Found> expected = [] {
        std::vector<Found> e = {
            {1, "kiwi | see mango", -2, "see mango"},
            {1, "plum | see vegetable", -2, "see vegetable"},
            {1, "olive | see fruit; vegetables", -2, "see fruit; vegetables"},
            {2, "lemon | see lime", -2, "see lime"},
            {2, "lime | see lemon", -2, "see lemon"},
            {2, "step01 | see step02", -2, "see step02"},
            {3, "nectarine | /i1see/i0 fruit", -2, "see fruit"},
            {4, "olive | see fruit; vegetables", -2, "see fruit; vegetables"},
            {5, "orange / see fruit | 40", 1, "see fruit"},
            {6, "papaya | see fruit", -2, "papaya, see fruit"},
            {7, "quince | see fruit", -2, "quince, see fruit"},
            {8, "raisin /  / dried | 53", 2, "raisin, dried, 53"},
            {8, "raisin /  / sweet | 54", 2, "raisin, sweet, 54"},
            {10, "grape / seedless | 73", 1, "grape \u2014 seedless"},
            {11, "tea | 5-9", -2, "tea, , 5-9, 7"},
            {12, "tomato | 1", -2, "tomato, , 1, 2, 3, 4, 6, 8"},
            {13, "udon | 5-3", -2, "udon, , 5-3, 8"},
            {14, "vanilla | 5-123", -2, "vanilla, , 5-123, 200"},
            {15, "salmon (smoked | 60", 0, "salmon (smoked, , 60"},
            {15, "sardine | [61", -2, "sardine, , [61"},
            {16, "cherry | 20", -2, "cherry, , 20"},
            {17, "rhubarb", -2, "rhubarb, , "},
            {18, "walnut | see fruit", -2, "walnut, see fruit"},
            {19, "melon | see melon", -2, "see melon"},
            {20, "yam | see also vegetables", -2, "yam, see also vegetables"},
        };
        std::sort(e.begin(), e.end());
        return e;
    }();
    EXPECT_EQ(Results(), expected);

    // The scan only read.
    EXPECT_EQ(TotalChanges(), changes);
    EXPECT_EQ(tests::DumpRecordTable(*db), before);
}

TEST_F(ErrorScanTest, LocatorListsGiveTheirFindings) {
    scan->Init(settings);
    scan->SetMaxLocators(5);
    struct Case {
        const char* locators;
        bool within, tooMany, reversed, tooLarge;
    };
    const Case cases[] = {
        {"", false, false, false, false},
        {"5-3", false, false, false, false}, // a single locator is not examined
        {"5-3|8", false, false, true, false},
        {"12-12|20", false, false, true, false},
        {"5-123|200", false, false, false, true},
        {"95-105|200", false, false, false, false},
        {"5-9|7", true, false, false, false},
        {"7|5-9", true, false, false, false},
        {"5-9|/b17/b0", false, false, false, false}, // a bold page is not inside a plain range
        {"/b15-9/b0|7", true, false, false, false},
        {"1|2|3|4|5|6", false, true, false, false},
        {"1|2|3|4|5", false, false, false, false},
        {"5-9|12|7", true, false, false, false},
        {"5-3|5-9|7", false, false, true, false}, // one finding of a run at most
        // an escaped code is text before the page
        {"4-9|~/b1 5", true, false, false, false},
        {"~/b1 7-3|8", false, false, true, false},
    };
    for (const Case& c : cases) {
        const QString list = QString::fromUtf8(c.locators).replace(u'|', u'\t');
        const TarnIndex::LocatorFindings found = scan->LocatorHasErrors(list);
        SCOPED_TRACE(c.locators);
        EXPECT_EQ(found.WithinRange, c.within);
        EXPECT_EQ(found.TooMany, c.tooMany);
        EXPECT_EQ(found.ReversedRange, c.reversed);
        EXPECT_EQ(found.RangeTooLarge, c.tooLarge);
    }
}

TEST_F(ErrorScanTest, TrailingTextInParenthesesIsDroppedOnlyAtTheEnd) {
    EXPECT_EQ(scan->RemoveTrailingParens(QStringLiteral("Smith (painter)")),
              QStringLiteral("Smith"));
    EXPECT_EQ(scan->RemoveTrailingParens(QStringLiteral("(painter) Smith")),
              QStringLiteral("(painter) Smith"));
    EXPECT_EQ(scan->RemoveTrailingParens(QStringLiteral("Smith (painter) and sons")),
              QStringLiteral("Smith (painter) and sons"));
    EXPECT_EQ(scan->RemoveTrailingParens(QString()), QString());

    Records({"Smith (painter) | 91", "artist | see Smith"});
    CountingHost host;
    ASSERT_TRUE(Scan(host, true));
    EXPECT_EQ(scan->ErrorCount(), 0);
    ASSERT_TRUE(Scan(host, false));
    ASSERT_EQ(scan->ErrorCount(), 1);
    EXPECT_EQ(scan->ErrorMessageNumber(1), 1);
}

TEST_F(ErrorScanTest, OnlyTheRecordsOfTheCurrentViewAreExamined) {
    const auto numbers = Records({"rhubarb", "spinach", "turnip | see swede"});
    ASSERT_TRUE(Grid().FindRecord(numbers[0]));
    Grid().SetLabelID(3);
    db->Filter().SetFilterOnLabeled(true);
    db->Filter().SetLabeled(3, true);
    CountingHost host;
    ASSERT_TRUE(Scan(host));
    ASSERT_EQ(Results(), (std::vector<Found>{{17, "rhubarb", -2, "rhubarb, , "}}));

    db->Filter().SetFilterOnLabeled(false);
    qint32 error = 0;
    ASSERT_TRUE(db->GroupOnSQL(QStringLiteral("[Entry] LIKE 'spin*'"), error)) << error;
    ASSERT_TRUE(Scan(host));
    EXPECT_EQ(Results(), (std::vector<Found>{{17, "spinach", -2, "spinach, , "}}));
}

TEST_F(ErrorScanTest, CancellingKeepsTheResultsFoundSoFar) {
    Records({"orange / peel | 41", "orange / see fruit | 40", "papaya | see fruit", "papaya | 50",
             "rhubarb"});
    CountingHost host;
    // Five records in the first check, four headings in the second: the first poll of the
    // third check stops the scan.
    host.stopAfter = 9;
    EXPECT_FALSE(Scan(host));
    std::vector<int> messages;
    for (qint32 i = 1; i <= scan->ErrorCount(); ++i)
        messages.push_back(scan->ErrorMessageNumber(i));
    EXPECT_EQ(messages, (std::vector<int>{5, 6}));
    EXPECT_EQ(host.statuses.size(), 3);
}

// The program's host lets window events run at its first poll (and then about every 50 ms, not
// at every record): an Escape that arrives through them stops the scan at once.
TEST_F(ErrorScanTest, ProgramHostStopsOnAnEscapeFromTheWindowEvents) {
    Records({"orange / peel | 41", "papaya | 50", "rhubarb"});
    TarnIndex::Application::ClearEscapePressed();
    QTimer::singleShot(0, [] { TarnIndex::Application::SetEscapePressed(); });
    TarnIndex::ErrorScanHost host;
    EXPECT_FALSE(Scan(host));
    EXPECT_EQ(scan->ErrorCount(), 0);
    TarnIndex::Application::ClearEscapePressed();
}

TEST_F(ErrorScanTest, NoCheckOnFindsNothing) {
    Records({"rhubarb", "melon | see melon"});
    scan->Init(settings);
    CountingHost host;
    EXPECT_TRUE(scan->ScanForErrors(host));
    EXPECT_EQ(scan->ErrorCount(), 0);
    EXPECT_TRUE(host.statuses.isEmpty());
}

// The run of records with the orphan's heading path is merged whole, from the reported record,
// as one undo step; a neighbouring heading and a heading that differs in letter case stay.
TEST_F(ErrorScanTest, MergeJoinsEveryRecordOfTheOrphansHeadingAsOneStep) {
    Records({"grape / seedless | 71", "grape / seedless | 72", "grape / seedless | 73",
             "grapes / seedless | 5", "grapes / red | 6"});
    CountingHost host;
    ASSERT_TRUE(Scan(host));
    ASSERT_EQ(scan->ErrorCount(), 1);
    ASSERT_EQ(scan->ErrorMessageNumber(1), 10);
    EXPECT_EQ(Text(scan->ErrorRecord(1)), QStringLiteral("grape / seedless | 73"));

    tests::CheckUndo(*db, QStringLiteral("merge orphan"),
                     [&] { EXPECT_EQ(scan->MergeOrphan(1), 3); });
    EXPECT_EQ(All(),
              (QStringList{"grape, seedless | 71", "grape, seedless | 72", "grape, seedless | 73",
                           "grapes / red | 6", "grapes / seedless | 5"}));
}

TEST_F(ErrorScanTest, MergeLeavesARecordWhoseHeadingChangedSinceTheScan) {
    const auto numbers = Records({"grape / seedless | 71", "grape / seedless | 72"});
    CountingHost host;
    ASSERT_TRUE(Scan(host));
    ASSERT_EQ(scan->ErrorCount(), 1);
    ASSERT_TRUE(Grid().FindRecord(numbers[1]));
    Grid().SetSub1(QStringLiteral("pipped"));
    const QString before = tests::DumpRecordTable(*db);
    EXPECT_EQ(scan->MergeOrphan(1), 0);
    EXPECT_EQ(tests::DumpRecordTable(*db), before);
    Grid().DeleteCurrentRecord();
    EXPECT_EQ(scan->MergeOrphan(1), 0);
    EXPECT_EQ(All(), (QStringList{"grape / seedless | 71"}));
}

} // namespace
