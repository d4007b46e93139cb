#include "app/frame/AppGlobals.h"
#include "app/main/frmMain.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::CacheLocalTimeZone();
    QApplication app(argc, argv);
    TarnIndex::App::SetRecordTableName(QStringLiteral("Index_70"));
    QApplication::setOrganizationName(QStringLiteral("Tarn Software"));
    QApplication::setApplicationName(QStringLiteral("Tarn Index"));
    QApplication::setQuitOnLastWindowClosed(true);

    TarnIndex::frmMain window;
    window.show();
    return QApplication::exec();
}
