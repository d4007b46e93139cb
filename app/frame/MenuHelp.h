#pragma once

#include <QtGlobal>

namespace TarnIndex::Application {

// The help-on-menu flag: the help topic of the menu item under the pointer, 0 when none is
// highlighted. F1 opens the help while it is non-zero.
qint16 HelpOnMenu();
void SetHelpOnMenu(qint16 value);

} // namespace TarnIndex::Application
