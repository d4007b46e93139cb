// The File menu in the real main window, on the offscreen platform: an index made and opened
// through the file dialog, a record typed into it, backed up, closed, and the backup opened.
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/files/ui/FileMenu.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/frame/ui/Toolbars.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QDir>
#include <QFileInfo>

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

    prompts.ExpectPrinter(QStringLiteral("Office Laser"));
    Click("miPrintSetup");
    EXPECT_EQ(TarnIndex::CurrentPrinterName(), QStringLiteral("Office Laser"));
    TarnIndex::SetCurrentPrinterName({});
}

} // namespace
