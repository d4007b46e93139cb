// The Help menu of the real main window over an index file, with the program's own help viewer:
// what the user sees when the help pages are missing, when no program opens them, and when one
// does.
#include "app/config/Folders.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/Help.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>

namespace {

class HelpWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The home's own shared data folder, holding no help unless a case writes it.
        ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("shared"))));
        previous = platform::SetHelpHandler(nullptr);
        TarnIndex::Help::InstallHelpViewer();
    }
    void TearDown() override {
        platform::SetHelpHandler(previous);
        MainWindowFixture::TearDown();
    }

    std::shared_ptr<platform::HelpHandler> previous;
};

// Help > Contents with "PDF Help" off (the default) opens the contents page of the HTML help;
// when the page is missing, or no program opens it, a notice names the page.
TEST_F(HelpWindow, ContentsTellsWhenItsPageIsMissingOrCannotBeOpened) {
    Start({path});
    const QString page = TarnIndex::Application::GetCommonDataFolder() + "Help/index.html";
    ASSERT_TRUE(page.startsWith(home.Path())) << page.toStdString();
    const QString missing = "Help could not be displayed because Tarn Index could not locate the "
                            "Tarn Index help page '" +
                            page + "' (SOLUTION: Reinstall Tarn Index)";
    const QString unopened = "Help could not be displayed because Tarn Index could not open the "
                             "Tarn Index help page '" +
                             page + "' (SOLUTION: Choose a web browser for the desktop)";
    // Stands for the desktop's browser: a page it opens becomes its source.
    QTextBrowser browser;
    const struct {
        const char* name;
        bool pageThere;
        bool browser;
        QString notice; // empty: none
    } cases[] = {
        {"no help installed", false, false, missing},
        {"no program opens the page", true, false, unopened},
        {"the browser opens the page", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pageThere) {
            QDir().mkpath(QFileInfo(page).path());
            QFile file(page);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html><body>Contents</body></html>");
        }
        if (c.browser)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "setSource");
        const size_t before = prompts.Messages().size();
        if (!c.notice.isEmpty()) prompts.ExpectMessage();
        ChooseMenuItem(QStringLiteral("&Help"), QStringLiteral("miContents"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (c.notice.isEmpty()) {
            EXPECT_EQ(prompts.Messages().size(), before);
            EXPECT_EQ(browser.source(), QUrl::fromLocalFile(page));
        } else {
            ASSERT_EQ(prompts.Messages().size(), before + 1);
            EXPECT_EQ(prompts.Messages().back().prompt.toStdString(), c.notice.toStdString());
            EXPECT_TRUE(browser.source().isEmpty());
        }
    }
}

} // namespace
