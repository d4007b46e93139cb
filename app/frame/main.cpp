#include "app/files/FileDialogPrompts.h"
#include "app/frame/HelpDisplay.h"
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
