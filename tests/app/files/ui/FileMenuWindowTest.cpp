// The File menu in the real main window, on the offscreen platform: an index made and opened
// through the file dialog, a record typed into it, backed up, closed, and the backup opened.
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/files/ui/FileMenu.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/frame/ui/Toolbars.h"
#include "app/reports/ui/frmErrorScan.h"
#include "app/reports/ui/frmShowErrors.h"
#include "app/reports/ui/frmStatistics.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/ModalDialogs.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/PdfText.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPushButton>
#include <functional>

namespace {

class FileMenuWindow : public MainWindowFixture {
protected:
    void Click(const char* tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QLatin1String(tool)));
        QApplication::processEvents();
    }
    QString Records() {
        QStringList records;
        auto grid = TarnIndex::App::GridRS();
        if (!grid || grid->RecordCount() == 0) return {};
        grid->MoveFirst();
        while (!grid->EOF_()) {
            records << grid->Entry().section(u'\t', 0, 0) + u'/' + grid->Page();
            grid->MoveNext();
        }
        return records.join(u';');
    }
    // Print Setup answered with "Print to File (PDF)" into Pdf.
    void PrintTo(const QString& pdf) {
        prompts.ExpectPrinter(platform::PrinterChoice{QString(), pdf});
        Click("miPrintSetup");
        EXPECT_EQ(TarnIndex::PrintFile(), pdf);
    }
    // Tools > Error Scan, OK, and Print in the list of the problems found.
    void PrintErrorList() {
        Click("miErrorScan");
        ASSERT_NE(TarnIndex::frmErrorScan::Current(), nullptr);
        QTest::mouseClick(TarnIndex::frmErrorScan::Current()->cmdOK(), Qt::LeftButton);
        QApplication::processEvents();
        TarnIndex::frmShowErrors* results = TarnIndex::frmShowErrors::Current();
        ASSERT_NE(results, nullptr);
        QTest::mouseClick(results->cmdPrint(), Qt::LeftButton);
        delete results;
    }
    // Runs around the Print click of the statistics dialog, which it is given to make.
    using AroundPrint = std::function<void(const std::function<void()>& print)>;
    // Tools > Statistics: OK makes the figures, with the pages indexed when asked, and Print
    // prints them.
    void PrintStatistics(bool pagesIndexed, const AroundPrint& aroundPrint = {}) {
        const platform::DialogHandler previous = platform::SetDialogHandler([&](QDialog& dialog) {
            auto* report = qobject_cast<TarnIndex::frmStatistics*>(&dialog);
            EXPECT_NE(report, nullptr) << dialog.windowTitle().toStdString();
            if (report) {
                auto* pages = report->findChild<QCheckBox*>(QStringLiteral("chkPagesIndexed"));
                EXPECT_NE(pages, nullptr);
                if (pages && pages->isChecked() != pagesIndexed)
                    QTest::mouseClick(pages, Qt::LeftButton);
                QTest::mouseClick(report->cmdOK(), Qt::LeftButton);
                const auto print = [report] {
                    QTest::mouseClick(report->cmdPrint(), Qt::LeftButton);
                };
                if (aroundPrint)
                    aroundPrint(print);
                else
                    print();
            }
            return int(QDialog::Rejected);
        });
        Click("miStatistics");
        platform::SetDialogHandler(previous);
    }
};

TEST_F(FileMenuWindow, ARecordReachesTheBackupThatIsOpenedAfterClosing) {
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                            QStringLiteral("Start in Data Entry View"), true);
    Start({});
    window->ConnectFileMenu();
    const QString index = home.File(QStringLiteral("Owls.tr7"));
    const QString backup = home.File(QStringLiteral("Owls (copy).tr7backup"));

    // New makes the index; Close and Open bring it back through the dialog.
    prompts.ExpectSaveFile(index);
    Click("miNew");
    ASSERT_TRUE(TarnIndex::App::OpenDB());
    Click("miClose");
    ASSERT_FALSE(TarnIndex::App::OpenDB());
    EXPECT_FALSE(
        TarnIndex::Application::BandTool(QStringLiteral("FileBand"), QStringLiteral("miBackup"))
            .Enabled());
    prompts.ExpectOpenFile(index);
    Click("miOpen");
    ASSERT_TRUE(TarnIndex::App::OpenDB());
    EXPECT_EQ(TarnIndex::App::OpenDB()->FullPath(), index);
    EXPECT_EQ(platform::ProgramTitle(), QStringLiteral("Tarn Index Pro [Owls.tr7]"));
    EXPECT_TRUE(window->Grid()->isVisible());

    TypeCats12();
    prompts.ExpectSaveFile(backup);
    Click("miBackup");
    ASSERT_TRUE(TarnIndex::App::OpenDB());
    EXPECT_EQ(Records(), QStringLiteral("Cats/12"));
    EXPECT_TRUE(QFileInfo::exists(backup));

    Click("miClose");
    EXPECT_FALSE(TarnIndex::App::OpenDB());
    EXPECT_FALSE(window->pnlGridPreviewContainer()->isVisible());
    prompts.ExpectOpenFile(backup);
    Click("miOpen");
    ASSERT_TRUE(TarnIndex::App::OpenDB());
    EXPECT_EQ(TarnIndex::App::OpenDB()->FullPath(), backup);
    EXPECT_EQ(Records(), QStringLiteral("Cats/12"));
    EXPECT_TRUE(prompts.Messages().empty());
}

// Loading another index's options in the real window: the view takes the order the source was
// left in, with "Seek Current" as it was, and Print Setup's printer becomes the program's.
TEST_F(FileMenuWindow, LoadedOptionsReachTheWindow) {
    Start({});
    window->ConnectFileMenu();
    const QString source = home.File(QStringLiteral("Source.tr7"));
    const QString index = home.File(QStringLiteral("Owls.tr7"));
    prompts.ExpectSaveFile(source);
    Click("miNew");
    Click("miPageOrdered");
    ASSERT_EQ(TarnIndex::TheViewsAndGrouping().CurrentView(), 2);
    Click("miClose");
    prompts.ExpectSaveFile(index);
    Click("miNew");
    Click("miAsEntered");
    TarnIndex::ProgramPreferences().SeekCurrent = true;

    ASSERT_TRUE(TheMainCommands().LoadIndexOptions(source, true, false));
    EXPECT_EQ(TarnIndex::TheViewsAndGrouping().CurrentView(), 2);
    EXPECT_EQ(TarnIndex::App::GridRS()->SortMethod(), 2);
    EXPECT_TRUE(TarnIndex::ProgramPreferences().SeekCurrent);
    EXPECT_TRUE(window->Grid()->isEnabled());
    EXPECT_TRUE(prompts.Messages().empty());

    prompts.ExpectPrinter(platform::PrinterChoice{QStringLiteral("Office Laser")});
    Click("miPrintSetup");
    EXPECT_EQ(TarnIndex::CurrentPrinterName(), QStringLiteral("Office Laser"));
    TarnIndex::SetCurrentPrinterName({});
}

// "Print to File (PDF)" chosen in Print Setup is where the program's own prints go: the
// statistics report and the error scan's list each reach the PDF file, with no printer installed,
// until a printer is chosen again.
TEST_F(FileMenuWindow, PrintToFileInPrintSetupTakesEveryPrint) {
    // Pages 123 to 125, cited by the range, are no skipped pages although "122" follows it.
    AddRecords({{"kiwi", "see mango"},
                {"rhubarb", ""},
                {"Apples", "12"},
                {"Birch", "120-125"},
                {"Cedar", "122"},
                {"Elm", "127"}});
    Start({path});
    window->ConnectFileMenu();
    const QString statistics = home.File(QStringLiteral("statistics.pdf"));
    const QString errors = home.File(QStringLiteral("errors.pdf"));

    PrintTo(statistics);
    PrintStatistics(true);

    PrintTo(errors);
    PrintErrorList();

    // A printer chosen again ends printing to the file.
    prompts.ExpectPrinter(platform::PrinterChoice{QStringLiteral("Office Laser")});
    Click("miPrintSetup");
    EXPECT_TRUE(TarnIndex::PrintFile().isEmpty());
    EXPECT_EQ(TarnIndex::CurrentPrinterName(), QStringLiteral("Office Laser"));
    TarnIndex::SetCurrentPrinterName({});
    EXPECT_TRUE(prompts.Messages().empty());

    const auto statisticsText = tests::PdfText(statistics);
    const auto errorsText = tests::PdfText(errors);
    if (!statisticsText || !errorsText) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Statistics for: Birds.tr7", "Number of records: 6",
                                 "Skipped Arabic Pages: 119"})
        EXPECT_NE(statisticsText->find(expected), std::string::npos) << *statisticsText;
    for (const char* expected :
         {"Errors found in:", "rhubarb, : Error: No locator or cross-reference."})
        EXPECT_NE(errorsText->find(expected), std::string::npos) << *errorsText;
}

// With no printer installed and none chosen, Print in the list of errors says in its notice that
// no printer is set up and that Print Setup offers "Print to File (PDF)". That choice is kept in
// the preferences: the main window made anew over them, as by the next run of the program,
// prints into the PDF file; and a kept file that is the open index is still refused.
TEST_F(FileMenuWindow, PrintSetupsChoiceIsKeptForTheNextRun) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    AddRecords({{"kiwi", "see mango"}, {"rhubarb", ""}});
    // The window made anew, with nothing of Print Setup's choice in memory.
    const auto restart = [&] {
        window.reset();
        TarnIndex::SetCurrentPrinterName({});
        TarnIndex::SetPrintFile({});
        Start({path});
        window->ConnectFileMenu();
    };
    Start({path});
    window->ConnectFileMenu();
    prompts.ExpectMessage();
    PrintErrorList();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("482: No printer is set up. To print into a PDF file instead, choose "
                             "Print to File (PDF) in Print Setup on the File menu."));

    const QString pdf = home.File(QStringLiteral("errors.pdf"));
    PrintTo(pdf);
    restart();
    EXPECT_EQ(TarnIndex::PrintFile(), pdf);
    PrintErrorList();
    EXPECT_EQ(prompts.Messages().size(), 1u);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    PrintTo(path);
    restart();
    const std::string records = StoredRecords();
    prompts.ExpectMessage();
    PrintErrorList();
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[1].prompt,
              QStringLiteral("The printout cannot be written into \"%1\": that file is the open "
                             "index.")
                  .arg(path));
    EXPECT_EQ(StoredRecords(), records);

    const auto printed = tests::PdfText(pdf);
    if (!printed) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected :
         {"Errors found in:", "rhubarb, : Error: No locator or cross-reference."})
        EXPECT_NE(printed->find(expected), std::string::npos) << *printed;
}

// "Print to File (PDF)" into the open index, its undo journal or the preferences file, or into a
// link to one of them, is refused with a notice before anything is written: the file keeps its
// bytes, and the index opens again with its records.
TEST_F(FileMenuWindow, PrintToFileNeverWritesOverTheIndexOrThePreferences) {
    AddRecords({{"Apples", "12"}, {"Birch", "120-125"}});
    Start({path});
    window->ConnectFileMenu();
    const QString journal = home.File(QStringLiteral("Birds.undo"));
    const QString preferences =
        home.File(QStringLiteral("config/Tarn Software/Tarn Index Pro v7.0.ini"));
    ASSERT_TRUE(QFileInfo::exists(journal));
    ASSERT_TRUE(QFileInfo::exists(preferences));
    const QString link = home.File(QStringLiteral("printout.pdf"));
    const char* const kOpenIndex = "that file is the open index.";
    const char* const kJournal = "that file is the undo journal of the open index.";
    const char* const kOwnFile = "that is a Tarn Index file, which the printout would destroy.";
    const struct {
        QString target;
        bool throughLink; // printed to a symbolic link to the target
        const char* reason;
    } cases[] = {
        {path, false, kOpenIndex}, {path, true, kOpenIndex},       {journal, false, kJournal},
        {journal, true, kJournal}, {preferences, false, kOwnFile}, {preferences, true, kOwnFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString() + (c.throughLink ? " through a link" : ""));
        QFile::remove(link);
        if (c.throughLink) ASSERT_TRUE(QFile::link(c.target, link));
        const QString printed = c.throughLink ? link : c.target;
        PrintTo(printed);
        const size_t shown = prompts.Messages().size();
        prompts.ExpectMessage();
        PrintStatistics(false, [&](const std::function<void()>& print) {
            const QByteArray before = tests::FileBytes(c.target);
            ASSERT_FALSE(before.isEmpty());
            print();
            EXPECT_EQ(tests::FileBytes(c.target), before);
        });
        ASSERT_EQ(prompts.Messages().size(), shown + 1);
        const platform::MessageRequest& box = prompts.Messages().back();
        EXPECT_EQ(box.title, QStringLiteral("Notice"));
        EXPECT_EQ(box.prompt, QStringLiteral("The printout cannot be written into \"%1\": %2")
                                  .arg(printed, QString::fromLatin1(c.reason)));
        EXPECT_EQ(QFileInfo(link).isSymLink(), c.throughLink);
    }
    QFile::remove(link);

    Click("miClose");
    ASSERT_FALSE(TarnIndex::App::OpenDB());
    prompts.ExpectOpenFile(path);
    Click("miOpen");
    ASSERT_TRUE(TarnIndex::App::OpenDB());
    EXPECT_EQ(Records(), QStringLiteral("Apples/12;Birch/120-125"));
}

} // namespace
