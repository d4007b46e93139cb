#include "app/main/frmMain.h"

namespace TarnIndex {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarn Index"));
    resize(1000, 700);
}

} // namespace TarnIndex
