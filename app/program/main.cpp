#include "app/files/ui/FileDialogPrompts.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/TerminationSignal.h"
#include "app/main/CommandDispatch.h"
#include "app/main/frmMain.h"
#include "app/main/frmSplash.h"
#include "app/options/OptionsMenu.h"
#include "platform/draw/FormText.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

// A session that ends closes the program as closing its main window does, so that the index
// closes whole and its undo journal goes. A dialog in the way is closed first, and a long
// operation that keeps the window from closing is waited for.
void EndSession(const std::unique_ptr<TarnIndex::frmMain>& window) {
    if (!window) {
        QCoreApplication::quit();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    else if (window->isVisible())
        window->close();
    if (window->isVisible())
        QTimer::singleShot(100, window.get(), [&window] { EndSession(window); });
}

} // namespace

// The entry routine: shows the splash window, which hands over to the main window; the main
// window's start-up runs when it is made. The program's arguments name the index to open.
int main(int argc, char* argv[]) {
    platform::CacheLocalTimeZone();
    QApplication app(argc, argv);
    // Before the splash window: every window of the program shows in the dialog type.
    platform::UseDialogFont();
    platform::SetPromptHandler(std::make_shared<TarnIndex::FileDialogPrompts>());
    // Under a test that drives the program from outside, a prompt nobody can answer ends it.
    if (qEnvironmentVariableIntValue("TARN_EXIT_ON_PROMPT") != 0) platform::ExitOnAnyModalWindow();
    TarnIndex::Help::InstallHelpViewer();
    TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
    QApplication::setOrganizationName(QStringLiteral("Tarn Software"));
    QApplication::setApplicationName(QStringLiteral("Tarn Index"));
    // The splash window closes before the main window shows: that must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<TarnIndex::frmMain> window;
    std::unique_ptr<TarnIndex::frmSplash> splash;
    TarnIndex::HandleTerminationSignal(&app, [&window] { EndSession(window); });
    try {
        const QStringList arguments = QApplication::arguments().mid(1);
        splash = std::make_unique<TarnIndex::frmSplash>([&window, arguments] {
            window = std::make_unique<TarnIndex::frmMain>(arguments);
            if (window->LoadFailed()) {
                QCoreApplication::exit(1);
                return;
            }
            window->ConnectFileMenu();
            window->show();
            QApplication::setQuitOnLastWindowClosed(true);
        });
        splash->tmrSplash()->start();
        splash->show();
        QCoreApplication::processEvents();
    } catch (const platform::Error& e) {
        platform::MsgBox(QStringLiteral("%1: %2").arg(e.Number()).arg(e.Description()));
        return 1;
    }
    const int result = QApplication::exec();
    window.reset();
    return result;
}
