// The proofing report dialog: OK writes the report into the index folder and stores the colour
// choice; Cancel during OK's walk only stops the walk; the word-processor notices.
#include "tests/app/reports/ui/ReportFixture.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/EscapeFlag.h"
#include "app/reports/ui/frmProofReport.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

using TarnIndex::frmProofReport;

namespace {

class ProofReportDialogTest : public tests::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        saved = TarnIndex::ProgramPreferences();
        TarnIndex::ProgramPreferences().IndexFolder = home.Path();
        TarnIndex::ProgramPreferences().WordProcessorOpenString.clear();
        TarnIndex::ProgramPreferences().ColorPrinting = false;
        Add({{"Apples|Granny Smith", "12"}, {"Bananas", "3"}});
    }
    void TearDown() override {
        TarnIndex::ProgramPreferences() = saved;
        TarnIndex::Application::ClearEscapePressed();
        ReportFixture::TearDown();
    }
    QByteArray Report() {
        QFile file(frmProofReport::ReportPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString NoWordProcessor() {
        return QStringLiteral("No word processor has been specified. Select 'Preferences' from the "
                              "'Options' menu and "
                              "choose your word processor under 'Word Processor:' on the 'File "
                              "Locations' tab (its command goes in 'Open Path:').");
    }

    TarnIndex::ProgramSettings saved;
};

TEST_F(ProofReportDialogTest, OkWritesTheReportAndStoresTheColourChoice) {
    frmProofReport dialog;
    EXPECT_FALSE(dialog.chkColorPrinting()->isChecked());
    dialog.chkColorPrinting()->setChecked(true);
    dialog.chkPrintNumbers()->setChecked(true);
    prompts.ExpectMessage();
    dialog.cmdOK_Click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, NoWordProcessor());
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_TRUE(TarnIndex::ProgramPreferences().ColorPrinting);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QByteArray rtf = Report();
    EXPECT_TRUE(rtf.contains("{1\\tab Apples{\\cf3 ,  }Granny Smith{\\cf3 ,  }12}"))
        << rtf.constData();

    // The next showing starts from the stored choice.
    frmProofReport again;
    EXPECT_TRUE(again.chkColorPrinting()->isChecked());
}

TEST_F(ProofReportDialogTest, CancelDuringTheWalkOnlyStopsIt) {
    frmProofReport dialog;
    int resultWhileRunning = -1;
    host->onYield = [&] {
        dialog.cmdCancel()->click();
        static_cast<QDialog&>(dialog).reject(); // the close box and Escape too
        resultWhileRunning = dialog.result();
    };
    prompts.ExpectMessage();
    dialog.cmdOK_Click();
    EXPECT_EQ(resultWhileRunning, 0) << "the dialog was closed under the walk";
    EXPECT_TRUE(TarnIndex::Application::EscapePressed());
    EXPECT_EQ(host->yields, 1);
    // The cancelled report holds no paragraph but is still made and opened.
    const QByteArray rtf = Report();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_FALSE(rtf.contains("Apples"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, NoWordProcessor());
}

TEST_F(ProofReportDialogTest, CancelBeforeOkClosesWithoutAReport) {
    frmProofReport dialog;
    dialog.cmdCancel()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(TarnIndex::Application::EscapePressed());
    EXPECT_TRUE(Report().isEmpty());
}

TEST_F(ProofReportDialogTest, AMissingReportIsNotOpened) {
    TarnIndex::ProgramPreferences().WordProcessorOpenString = QStringLiteral("soffice %1");
    prompts.ExpectMessage();
    frmProofReport::ViewProofingReport(home.File(QStringLiteral("gone.rtf")));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Your proofing report could not be located and therefore cannot be "
                             "opened in your word processor. "));
}

} // namespace
