#include "app/commands/UtilitiesMenu.h"

namespace TarnIndex {

UtilitiesMenu& UtilitiesMenuObj() {
    static UtilitiesMenu menu;
    return menu;
}

} // namespace TarnIndex
