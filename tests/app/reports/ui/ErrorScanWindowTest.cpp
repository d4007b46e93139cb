// The error scan through the real main window: the options dialog, the scan from the Tools
// menu, the results window following a selection into the grid, Merge and its Undo, Delete, and
// a screenshot of the window when run under Xvfb.
#include "tests/app/main/MainWindowFixture.h"

#include "app/commands/OrphanSubheadings.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/reports/ErrorScan.h"
#include "app/reports/ui/frmErrorScan.h"
#include "app/reports/ui/frmShowErrors.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/support/PdfText.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <set>

namespace {

using TarnIndex::frmErrorScan;
using TarnIndex::frmShowErrors;

class ErrorScanWindow : public MainWindowFixture {
protected:
    void TearDown() override {
        delete frmShowErrors::Current();
        delete frmErrorScan::Current();
        TarnIndex::Application::ClearEscapePressed();
        MainWindowFixture::TearDown();
    }
    void Click(const char* tool) {
        platform::CommandBars& bars = *window->Toolbars();
        bars.Click(bars.ToolByName(QString::fromLatin1(tool)));
    }
    frmErrorScan* OpenOptions() {
        Click("miErrorScan");
        frmErrorScan* dialog = frmErrorScan::Current();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    template <typename T> static T* Child(QWidget* parent, const char* name) {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Scans with the dialog's choices; the results window that follows, if any.
    frmShowErrors* ScanFromTheMenu() {
        frmErrorScan* dialog = OpenOptions();
        if (!dialog) return nullptr;
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QApplication::processEvents();
        return frmShowErrors::Current();
    }
    // Selects the list item of the first result with the message.
    void SelectMessage(frmShowErrors& results, int message) {
        TarnIndex::ErrorScan& scan = TarnIndex::ErrorScanObj();
        for (int row = 0; row < results.lstErrors()->count(); ++row)
            if (scan.ErrorMessageNumber(
                    results.lstErrors()->item(row)->data(Qt::UserRole).toInt()) == message) {
                results.lstErrors()->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << "no result with message " << message;
    }
};

const char* const kBoxes[] = {"chkXrefForm",     "chkXrefExists",           "chkXrefCircular",
                              "chkQuestionable", "chkUndifferentiatedLocs", "chkEntryForm",
                              "chkOrphans"};

TEST_F(ErrorScanWindow, OptionsStartFromThePreferencesAndSelectAllFollowsTheBoxes) {
    Start({path});
    frmErrorScan* dialog = OpenOptions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Error Scan"));
    for (const char* name : kBoxes)
        EXPECT_TRUE(Child<QCheckBox>(dialog, name)->isChecked()) << name;
    auto* all = Child<QCheckBox>(dialog, "chkSelectAll");
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(all->text(), QStringLiteral("Unselect &All"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "txtMaxLocators")->text(), QStringLiteral("5"));

    // The circular box does not count; the orphans box does.
    Child<QCheckBox>(dialog, "chkXrefCircular")->click();
    EXPECT_TRUE(all->isChecked());
    Child<QCheckBox>(dialog, "chkOrphans")->click();
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(all->text(), QStringLiteral("Select &All"));
    // Ticking select-all checks all seven; its caption waits for the next box.
    all->click();
    for (const char* name : kBoxes)
        EXPECT_TRUE(Child<QCheckBox>(dialog, name)->isChecked()) << name;
    EXPECT_EQ(all->text(), QStringLiteral("Select &All"));

    // Cancel stores nothing.
    Child<QCheckBox>(dialog, "chkEntryForm")->click();
    QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(frmErrorScan::Current(), nullptr);
    EXPECT_TRUE(TarnIndex::ProgramPreferences().ScanEntryForm);
}

// A maximum that is no whole 16-bit number is refused with a notice; the dialog stays open and
// nothing is stored.
TEST_F(ErrorScanWindow, MaximumLocatorsMustBeAWhole16BitNumber) {
    Start({path});
    frmErrorScan* dialog = OpenOptions();
    ASSERT_NE(dialog, nullptr);
    auto* maximum = Child<QLineEdit>(dialog, "txtMaxLocators");
    for (const char* text : {"", "many", "40000", "-32769", "5.5"}) {
        maximum->setText(QString::fromLatin1(text));
        prompts.ExpectMessage();
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        ASSERT_EQ(frmErrorScan::Current(), dialog) << text;
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
        EXPECT_TRUE(dialog->cmdOK()->isEnabled());
        EXPECT_EQ(TarnIndex::ProgramPreferences().ErrScanMaxLocs, 5) << text;
    }
    maximum->setText(QStringLiteral("-32768"));
    prompts.ExpectMessage(); // "No errors found." of the empty index
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(frmErrorScan::Current(), nullptr);
    EXPECT_EQ(TarnIndex::ProgramPreferences().ErrScanMaxLocs, -32768);
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("No errors found."));
}

// While the scan runs the close box only asks it to stop, the index cannot be closed and no
// second scan starts; the stopped scan shows neither notice nor results.
TEST_F(ErrorScanWindow, ARunningScanRefusesClosingAndRescanning) {
    std::vector<std::pair<const char*, const char*>> records;
    for (int i = 0; i < 200; ++i)
        records.push_back({"rhubarb", ""});
    AddRecords(records);
    Start({path});
    frmErrorScan* dialog = OpenOptions();
    ASSERT_NE(dialog, nullptr);
    bool closedWhileScanning = true;
    QTimer::singleShot(0, dialog, [&] {
        ASSERT_TRUE(dialog->Scanning());
        dialog->close();
        closedWhileScanning = frmErrorScan::Current() == nullptr;
        prompts.ExpectMessage();
        Click("miClose");
        prompts.ExpectMessage();
        Click("miErrorScan");
    });
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(closedWhileScanning);
    EXPECT_EQ(frmErrorScan::Current(), nullptr);
    EXPECT_EQ(frmShowErrors::Current(), nullptr);
    EXPECT_TRUE(window->mDB()->IsOpen());
    EXPECT_LT(TarnIndex::ErrorScanObj().ErrorCount(), 200);
}

// The indexer scans, selects the orphaned subheading (the grid goes to its record), merges the
// run and undoes the merge with one Undo.
TEST_F(ErrorScanWindow, ScanSelectMergeAndUndo) {
    AddRecords({{"apple", "1"},
                {"grape|seedless", "71"},
                {"grape|seedless", "72"},
                {"grape|seedless", "73"},
                {"kiwi", "see mango"}});
    Start({path});
    const std::string before = StoredRecords();
    frmShowErrors* results = ScanFromTheMenu();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(TarnIndex::App::ErrorScanResultsOpen());
    EXPECT_EQ(results->windowTitle(), QStringLiteral("Error Scan Results"));
    EXPECT_EQ(StoredRecords(), before);
    ASSERT_EQ(results->lstErrors()->count(), 2);
    EXPECT_EQ(results->lstErrors()->currentRow(), 0);

    SelectMessage(*results, 10);
    EXPECT_TRUE(results->cmdMerge()->isEnabled());
    EXPECT_TRUE(results->DetailsText().contains(QStringLiteral("Orphaned subheading.")));
    EXPECT_EQ(window->Grid()->RowBookmark(), 4);

    QTest::mouseClick(results->cmdMerge(), Qt::LeftButton);
    EXPECT_EQ(StoredRecords(), "1|apple/|1\n2|grape, seedless/|71\n3|grape, seedless/|72\n"
                               "4|grape, seedless/|73\n5|kiwi/|see mango\n");
    // The problem stays listed until the indexer dismisses it.
    EXPECT_EQ(results->lstErrors()->count(), 2);

    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(dir).filePath(QStringLiteral("error-scan-main.png"))));
        EXPECT_TRUE(results->grab().save(QDir(dir).filePath(QStringLiteral("error-scan.png"))));
    }

    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(StoredRecords(), before);

    results->close();
    QApplication::processEvents();
    EXPECT_FALSE(TarnIndex::App::ErrorScanResultsOpen());
}

// Delete dismisses a listed problem only: the next one is shown, the last leaves no selection,
// and the index stays as it was.
TEST_F(ErrorScanWindow, DeleteDismissesProblemsOnly) {
    AddRecords({{"kiwi", "see mango"}, {"lime", "see lemon"}, {"rhubarb", ""}});
    Start({path});
    const std::string before = StoredRecords();
    frmShowErrors* results = ScanFromTheMenu();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->lstErrors()->count(), 3);
    const QString second = results->lstErrors()->item(1)->text();
    EXPECT_FALSE(results->cmdMerge()->isEnabled());

    QTest::mouseClick(results->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(results->lstErrors()->count(), 2);
    EXPECT_EQ(results->lstErrors()->currentItem()->text(), second);
    results->lstErrors()->setCurrentRow(1);
    const QString details = results->DetailsText();
    QTest::mouseClick(results->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(results->lstErrors()->count(), 1);
    EXPECT_EQ(results->lstErrors()->currentItem(), nullptr);
    EXPECT_EQ(results->DetailsText(), details);
    EXPECT_EQ(TarnIndex::ErrorScanObj().ErrorCount(), 3);
    EXPECT_EQ(StoredRecords(), before);
}

// The listed texts have runs of empty levels collapsed, in the scan's results too.
TEST_F(ErrorScanWindow, ListedTextsCollapseEmptyLevels) {
    AddRecords({{"rhubarb", ""}});
    Start({path});
    frmShowErrors* results = ScanFromTheMenu();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->lstErrors()->count(), 1);
    EXPECT_EQ(results->lstErrors()->item(0)->text(), QStringLiteral("rhubarb, "));
    EXPECT_EQ(TarnIndex::ErrorScanObj().ErrorEntry(1), QStringLiteral("rhubarb, "));
}

// Print puts each listed problem with its message on the page, under the index's name.
TEST_F(ErrorScanWindow, PrintListsEachProblemWithItsMessage) {
    AddRecords({{"kiwi", "see mango"}, {"rhubarb", ""}});
    Start({path});
    frmShowErrors* results = ScanFromTheMenu();
    ASSERT_NE(results, nullptr);
    const QString pdf = home.File(QStringLiteral("errors.pdf"));
    TarnIndex::SetPrintFile(pdf);
    QTest::mouseClick(results->cmdPrint(), Qt::LeftButton);
    TarnIndex::SetPrintFile(QString());
    const auto text = tests::PdfText(pdf);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("Errors found in:"), std::string::npos) << *text;
    EXPECT_NE(text->find("Birds.tr7"), std::string::npos) << *text;
    EXPECT_NE(text->find("see mango: Error: Does not exist: The referenced entry does not exist."),
              std::string::npos)
        << *text;
    EXPECT_NE(text->find("rhubarb, : Error: No locator or cross-reference."), std::string::npos)
        << *text;
}

// The orphaned subheadings that the scan lists, that the pane colours as it runs them into their
// parents, and that the search for the next orphan stops at are the same headings, the view's
// last record included.
struct OrphansCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> records;
    std::set<QString> orphans; // "Main / Sub"
};

void PrintTo(const OrphansCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorScanOrphans : public ErrorScanWindow, public ::testing::WithParamInterface<OrphansCase> {
protected:
    // The heading of a record of the index as "Main / Sub".
    static QString Heading(qint32 record) {
        const auto& rs = TarnIndex::App::PreviewRS();
        if (!rs || !rs->FindRecord(record)) return QStringLiteral("no record %1").arg(record);
        QStringList levels = rs->Entry().split(u'\t');
        while (!levels.isEmpty() && levels.back().isEmpty())
            levels.removeLast();
        return levels.join(QStringLiteral(" / "));
    }
    // The headings of the scan's orphaned-subheading results.
    std::set<QString> Listed() {
        std::set<QString> found;
        TarnIndex::ErrorScan& scan = TarnIndex::ErrorScanObj();
        for (qint32 i = 1; i <= scan.ErrorCount(); ++i)
            if (scan.ErrorMessageNumber(i) == 10) found.insert(Heading(scan.ErrorRecord(i)));
        return found;
    }
    // The records run into their parent lines in the pane's colour.
    std::set<QString> Coloured() {
        std::set<QString> found;
        const Galley::GalleyState& state = window->Preview()->Engine().State();
        for (qint32 i = 1; i <= state.mLineCount && i < qint32(state.mPreview.size()); ++i) {
            const auto& line = state.mPreview.at(size_t(i));
            if (line.MergedRecNo != 0 && line.Text.contains(QStringLiteral("/y4, ")))
                found.insert(Heading(line.MergedRecNo));
        }
        return found;
    }
    // The orphans that the search for the next one finds from the first record on.
    static std::set<QString> FoundOneByOne() {
        std::vector<qint32> records;
        auto& rs = *TarnIndex::App::PreviewRS();
        rs.MoveFirst();
        while (!rs.EOF_()) {
            QString bookmark;
            bool next = false;
            TarnIndex::OrphanSubheadings().FindNextOrphan(rs, 1, bookmark, next);
            if (!next) break;
            records.push_back(bookmark.toInt());
            rs.MoveNext();
        }
        std::set<QString> found;
        for (qint32 record : records)
            found.insert(Heading(record));
        return found;
    }
};

TEST_P(ErrorScanOrphans, ScanPaneAndSearchAgree) {
    const OrphansCase& c = GetParam();
    AddRecords(c.records);
    Start({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    // With nothing to list the scan says so instead of opening its results.
    if (c.orphans.empty()) prompts.ExpectMessage();
    ScanFromTheMenu();
    EXPECT_EQ(Listed(), c.orphans);
    EXPECT_EQ(Coloured(), c.orphans);
    EXPECT_EQ(FoundOneByOne(), c.orphans);
}

const OrphansCase kOrphansCases[] = {
    {"OrphanAfterOrphans",
     {{"Sparrows|house", "45"}, {"Wrens|winter", "12"}, {"Zebras|plains", "80"}},
     {"Sparrows / house", "Wrens / winter", "Zebras / plains"}},
    {"SubheadingWithOneSibling",
     {{"Sparrows|house", "45"}, {"Wrens|song", "3"}, {"Wrens|winter", "12"}},
     {"Sparrows / house"}},
    {"TwoSiblings", {{"Wrens|song", "3"}, {"Wrens|winter", "12"}}, {}},
    {"OneRecord", {{"Wrens|winter", "12"}}, {"Wrens / winter"}},
};

INSTANTIATE_TEST_SUITE_P(LastRecord, ErrorScanOrphans, ::testing::ValuesIn(kOrphansCases),
                         [](const ::testing::TestParamInfo<OrphansCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
