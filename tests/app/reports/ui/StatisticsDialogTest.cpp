// The statistics dialog: the font and list options, the number boxes refused without a whole
// 16-bit number, OK storing the options and building the report on its panel, and Print
// reaching a PDF that pdftotext reads.
#include "tests/app/reports/ui/ReportFixture.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/reports/ui/frmStatistics.h"
#include "tests/support/WordProcessor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using TarnIndex::frmStatistics;

namespace {

class StatisticsDialogTest : public tests::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        saved = TarnIndex::ProgramPreferences();
        TarnIndex::ProgramSettings& prefs = TarnIndex::ProgramPreferences();
        prefs.StatPagesIndexed = prefs.StatIncludeFrontMatter = prefs.StatIncludeSkippedPages =
            true;
        prefs.StatIndexEntries = false; // the line counter needs the main window's pane
        prefs.StatElapsedTime = prefs.StatEntriesPerPage = prefs.StatEntryLengths =
            prefs.StatNoCrossRefs = prefs.StatPageReferences = true;
        prefs.StatFont = prefs.StatWidthOption = prefs.StatIndentOption = 0;
        prefs.StatColumnWidth = 40;
        prefs.StatIndent = 1;
        prefs.StatTurnoverIndent = 2;
        Add({{"Apples", "12"}, {"Pears", "see Apples"}, {"Figs", "3-5"}});
    }
    void TearDown() override {
        TarnIndex::ProgramPreferences() = saved;
        ReportFixture::TearDown();
    }
    TarnIndex::ProgramSettings saved;
};

TEST_F(StatisticsDialogTest, TheFontListSetsTheOtherOptions) {
    frmStatistics dialog;
    EXPECT_FALSE(dialog.txtColumnWidth()->isEnabled());
    dialog.cboFont()->setCurrentIndex(1);
    dialog.cboFont_Click();
    EXPECT_TRUE(dialog.txtColumnWidth()->isEnabled());
    EXPECT_EQ(dialog.cboWidthOptions()->currentIndex(), 1);
    EXPECT_EQ(dialog.cboIndentOptions()->currentIndex(), 1);
    // Back to the index setting in the width list: Cancel keeps the stored option, OK sets all.
    dialog.cboWidthOptions()->setCurrentIndex(0);
    prompts.ExpectMessage(platform::vbCancel);
    dialog.cboWidthOptions_Click();
    EXPECT_EQ(dialog.cboWidthOptions()->currentIndex(), 0); // the stored option
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Please confirm"));
    dialog.cboIndentOptions()->setCurrentIndex(0);
    prompts.ExpectMessage(platform::vbOK);
    dialog.cboIndentOptions_Click();
    EXPECT_EQ(dialog.cboFont()->currentIndex(), 0);
    EXPECT_FALSE(dialog.txtIndent()->isEnabled());
}

TEST_F(StatisticsDialogTest, ANumberBoxWithoutASixteenBitNumberKeepsTheOptions) {
    for (const char* text : {"abc", "40000", "-40000", "1.5", ""}) {
        frmStatistics dialog;
        dialog.txtIndent()->setText(QLatin1String(text));
        prompts.ExpectMessage();
        dialog.cmdOK_Click();
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice")) << text;
        EXPECT_FALSE(dialog.cmdOK()->isHidden()) << text;
        EXPECT_TRUE(dialog.cmdPrint()->isHidden()) << text;
        EXPECT_EQ(TarnIndex::ProgramPreferences().StatIndent, 1) << text;
    }
}

TEST_F(StatisticsDialogTest, OkStoresTheOptionsAndShowsTheReport) {
    const QString before = Snapshot();
    frmStatistics dialog;
    dialog.chkEntryLengths()->setChecked(false);
    dialog.txtTurnoverIndent()->setText(QStringLiteral("3"));
    dialog.cmdOK_Click();
    EXPECT_FALSE(TarnIndex::ProgramPreferences().StatEntryLengths);
    EXPECT_EQ(TarnIndex::ProgramPreferences().StatTurnoverIndent, 3);
    EXPECT_TRUE(dialog.cmdOK()->isHidden());
    EXPECT_FALSE(dialog.cmdPrint()->isHidden());
    EXPECT_EQ(dialog.cmdCancel()->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Results"));
    const QStringList lines = dialog.Report().Lines();
    EXPECT_EQ(lines.first(), QStringLiteral("Statistics for:  Birds.tr7"));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Highest Arabic Page Encountered:  12")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Total 'see' cross-references:  1")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Average Field Lengths")));
    EXPECT_EQ(lines.last(), QStringLiteral("  Number of records: 3"));
    EXPECT_GT(dialog.picText()->height(), 100);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(StatisticsDialogTest, PdftotextReadsThePrintedReport) {
    frmStatistics dialog;
    dialog.cmdOK_Click();
    const QString pdf = home.File(QStringLiteral("statistics.pdf"));
    TarnIndex::SetPrintFile(pdf);
    dialog.cmdPrint_Click();
    TarnIndex::SetPrintFile(QString());
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "pdftotext is not installed";
        FAIL() << "pdftotext is needed for this check: install poppler-utils or set "
                  "TARN_SKIP_EXTERNAL_CHECKS=1";
    }
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    for (const char* expected : {"Statistics for: Birds.tr7", "Pages Indexed",
                                 "Total Pages Indexed: 12", "Unique 'see' cross-references: 1",
                                 "References between 10 and 99: 1", "Number of records: 3"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
}

} // namespace
