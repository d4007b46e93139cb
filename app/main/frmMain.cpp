#include "app/main/frmMain.h"

#include "app/frame/Toolbars.h"
#include "platform/commandbars/CommandBars.h"

namespace TarnIndex {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), m_toolbars(new platform::CommandBars(this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarn Index"));
    resize(1000, 700);
    Application::SetToolbars(m_toolbars);
}

frmMain::~frmMain() {
    Application::UnsetToolbars(m_toolbars);
}

} // namespace TarnIndex
