#include "app/main/MainCommands.h"

namespace TarnIndex {

MainCommands& TheMainCommands() {
    static MainCommands commands;
    return commands;
}

} // namespace TarnIndex
