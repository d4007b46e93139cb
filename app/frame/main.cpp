#include "app/main/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarn Software"));
    QApplication::setApplicationName(QStringLiteral("Tarn Index"));
    QApplication::setQuitOnLastWindowClosed(true);

    TarnIndex::frmMain window;
    window.show();
    return QApplication::exec();
}
