#include "app/frame/HelpDisplay.h"
#include "app/main/frmMain.h"
#include "platform/runtime/DateSerial.h"
#include "platform/system/DialogPrompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::CacheLocalTimeZone();
    QApplication app(argc, argv);
    platform::SetPromptHandler(std::make_shared<platform::DialogPrompts>());
    TarnIndex::Help::InstallHelpViewer();
    QApplication::setOrganizationName(QStringLiteral("Tarn Software"));
    QApplication::setApplicationName(QStringLiteral("Tarn Index"));
    QApplication::setQuitOnLastWindowClosed(true);

    TarnIndex::frmMain window;
    window.show();
    return QApplication::exec();
}
