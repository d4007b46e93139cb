#include "app/frame/MenuHelp.h"

namespace TarnIndex::Application {

namespace {
qint16 helpOnMenu = 0;
}

qint16 HelpOnMenu() {
    return helpOnMenu;
}

void SetHelpOnMenu(qint16 value) {
    helpOnMenu = value;
}

} // namespace TarnIndex::Application
