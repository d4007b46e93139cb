// The proofing report without its dialog: what it collects in view order and in page groups,
// the document it writes (golden files in both orders, colour and monochrome), cancelling, a
// file that cannot be made, and that the index is left as it was.
#include "tests/app/reports/ui/ReportFixture.h"
#include "tests/app/reports/ui/ReportsSupport.h"

#include "app/commands/LocatorRun.h"
#include "app/frame/EscapeFlag.h"
#include "app/reports/ProofingReport.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "tests/support/RtfChecker.h"
#include "tests/support/WordProcessor.h"

#include <QFile>
#include <QRegularExpression>

using TarnIndex::ProofingReport;

namespace {

class ProofingReportTest : public tests::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        TarnIndex::Application::ClearEscapePressed();
        colors.SetLabelName(2, QStringLiteral("Check"));
        colors.SetLabelColor(2, 0x00FFFF);
        fonts.SetFont(1, QStringLiteral("Courier New"));
    }
    void TearDown() override {
        TarnIndex::Application::ClearEscapePressed();
        ReportFixture::TearDown();
    }

    // The records of the golden files, as entered.
    void AddFixtureRecords() {
        const auto numbers = Add({
            {"Apples|Granny Smith", "12"},
            {"Apples||Deep", "3"},
            {"/y1The/y0 Beatles", "40"},
            {"Zebra /y2hidden/y0 /y3note/y0", "40"},
            {"Colour /y5run/y0 end", "7"},
            {"O'Brien {sic} \\tab \\cf0", "see Apples"},
            {"Caf\u00e9 /f1\u6771\u4eac/f0", ""},
            {"Labelled", "12"},
            {"/b1Bold/b0 head|/i1sub/i0", "12-14"},
        });
        ASSERT_TRUE(Grid().FindRecord(numbers[7]));
        Grid().SetLabelID(2);
    }

    // Runs the report over a private view in the given order; the document's bytes.
    QByteArray Run(ProofingReport& report, qint32 sortMethod) {
        TarnIndex::LocatorRun run(QStringLiteral("ProofingReport"), sortMethod);
        EXPECT_TRUE(run.IsOpen());
        const QString file = home.File(QStringLiteral("Proofing Report.RTF"));
        EXPECT_TRUE(report.Generate(file, *run.View(), colors, fonts));
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    QStringList Texts(const ProofingReport& report) {
        QStringList texts;
        for (const TarnIndex::ProofEntry& e : report.Entries())
            texts << (e.Record ? QStringLiteral("%1: ").arg(e.Record) : QString()) + e.Text;
        return texts;
    }

    TarnTextbox::TarnIndexColors colors;
    TarnTextbox::TarnIndexFonts fonts;
};

TEST_F(ProofingReportTest, CollectsEachRecordsLevelsAndPageInViewOrder) {
    AddFixtureRecords();
    ProofingReport report;
    Run(report, TarnIndex::smAsEntered);
    EXPECT_EQ(Texts(report), (QStringList{
                                 "1: Apples : Granny Smith : 12",
                                 "2: Apples : Deep : 3",
                                 "3: /y1The/y0 Beatles : 40",
                                 "4: Zebra /y2hidden/y0 /y3note/y0 : 40",
                                 "5: Colour /y5run/y0 end : 7",
                                 "6: O'Brien {sic} \\tab \\cf0 : see Apples",
                                 "7: Caf\u00e9 /f1\u6771\u4eac/f0",
                                 "8: Labelled : 12",
                                 "9: /b1Bold/b0 head : /i1sub/i0 : 12-14",
                             }));
    EXPECT_EQ(report.Entries()[7].Label, 2);
    EXPECT_EQ(report.Entries()[7].LabelName, QStringLiteral("Check"));
    EXPECT_EQ(host->progress, QStringList{QStringLiteral("Generating Proofing Report")});

    ProofingReport colour;
    colour.ColorPrinting = true;
    Run(colour, TarnIndex::smAsEntered);
    EXPECT_EQ(colour.Entries()[0].Text, QStringLiteral("Apples/y3,  /y0Granny Smith/y3,  /y0"
                                                       "12"));
}

TEST_F(ProofingReportTest, GroupsRecordsUnderTheirPagesInPageOrder) {
    Add({{"Bananas", "2"}, {"Apples", "1"}, {"Cherries", "1"}, {"Dates", ""}, {"Figs", ""}});
    ProofingReport report;
    Run(report, TarnIndex::smPageOrdered);
    EXPECT_EQ(Texts(report), (QStringList{"", "<no page>", "4: Dates", "5: Figs", "", "1",
                                          "2: Apples", "3: Cherries", "", "2", "1: Bananas"}));
}

TEST_F(ProofingReportTest, MonochromeMarksIgnoredHiddenAndNoteTextAndDropsOtherColours) {
    const std::pair<const char*, const char*> cases[] = {
        {"/y1The/y0 Beatles", "{I:The} Beatles"},
        {"a /y2b/y0 /y3c/y0", "a {H:b} {N:c}"},
        // A run in colours 4 to 9 used to leave an RTF group that was never closed.
        {"Colour /y5run/y0 end", "Colour run end"},
        {"/y9open", "open"},
        {"/y0stray", "stray"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ProofingReport::MonochromeText(QString::fromUtf8(text)),
                  QString::fromUtf8(expected))
            << text;
}

struct GoldenCase {
    const char* file;
    qint32 sortMethod;
    bool colour;
    bool numbers;
};

TEST_F(ProofingReportTest, DocumentsMatchTheirGoldenFilesAndPassTheStrictChecker) {
    AddFixtureRecords();
    const GoldenCase cases[] = {
        {"proofing-sorted-mono.rtf", TarnIndex::smSorted, false, false},
        {"proofing-sorted-colour.rtf", TarnIndex::smSorted, true, true},
        {"proofing-page-mono.rtf", TarnIndex::smPageOrdered, false, true},
        {"proofing-page-colour.rtf", TarnIndex::smPageOrdered, true, false},
    };
    for (const GoldenCase& c : cases) {
        ProofingReport report;
        report.ColorPrinting = c.colour;
        report.PrintNumbers = c.numbers;
        const QByteArray rtf = Run(report, c.sortMethod);
        tests::CompareGolden(QLatin1String(c.file), rtf);
        EXPECT_EQ(tests::CheckRtf(rtf, tests::ReportRtfWords()), QString()) << c.file;
    }
}

TEST_F(ProofingReportTest, LibreOfficeReadsTheEntriesWithAHangingIndent) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    AddFixtureRecords();
    ProofingReport report;
    report.PrintNumbers = true;
    const tests::ReadBack read = tests::ReadWithWordProcessor(soffice, Run(report, 0));
    ASSERT_EQ(read.problem, QString());
    for (const char* text : {"1\tApples : Granny Smith : 12", "3\t{I:The} Beatles : 40",
                             "4\tZebra {H:hidden} {N:note} : 40", "5\tColour run end : 7",
                             "6\tO'Brien {sic} \\tab \\cf0 : see Apples",
                             "7\tCaf\u00e9 \u6771\u4eac", "9\tBold head : sub : 12-14"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << read.text.toStdString();
    EXPECT_TRUE(read.runs.contains(QStringLiteral("Bold{b}"))) << read.runs.toStdString();
    const QString odt = QString::fromUtf8(read.odt);
    EXPECT_TRUE(odt.contains(QStringLiteral(">Proofing Report<")));
    EXPECT_TRUE(odt.contains(QRegularExpression(QStringLiteral("fo:text-indent=\"-0\\.6"))));
    EXPECT_TRUE(odt.contains(QRegularExpression(QStringLiteral("fo:margin-left=\"0\\.6"))));
}

TEST_F(ProofingReportTest, EscapeDuringTheWalkLeavesAnEmptyDocument) {
    AddFixtureRecords();
    host->onYield = [] { TarnIndex::Application::SetEscapePressed(); };
    ProofingReport report;
    const QByteArray rtf = Run(report, 0);
    EXPECT_EQ(host->yields, 1);
    EXPECT_FALSE(rtf.contains("\\pard\\plain \\s0"));
    EXPECT_TRUE(rtf.endsWith("\\par \r\n}}"));
    EXPECT_EQ(tests::CheckRtf(rtf, tests::ReportRtfWords()), QString());
}

TEST_F(ProofingReportTest, AFileThatCannotBeMadeIsReported) {
    AddFixtureRecords();
    TarnIndex::LocatorRun run(QStringLiteral("ProofingReport"), 0);
    prompts.ExpectMessage();
    ProofingReport report;
    EXPECT_FALSE(report.Generate(home.Path(), *run.View(), colors, fonts));
    EXPECT_TRUE(report.Entries().empty());
}

TEST_F(ProofingReportTest, LeavesTheIndexUnchanged) {
    AddFixtureRecords();
    const QString before = Snapshot();
    for (const qint32 order :
         {TarnIndex::smAsEntered, TarnIndex::smSorted, TarnIndex::smPageOrdered}) {
        ProofingReport report;
        Run(report, order);
    }
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
