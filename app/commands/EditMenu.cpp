#include "app/commands/EditMenu.h"

namespace TarnIndex {

EditMenu& EditMenuObj() {
    static EditMenu menu;
    return menu;
}

} // namespace TarnIndex
