// The Index menu's commands and the sort-method change in the main window's dispatch table.
#include "app/files/ui/IndexMenu.h"
#include "app/main/CommandDispatch.h"

namespace TarnIndex {

void FillIndexMenuCommands(DispatchTable& table) {
    RegisterIndexMenu();
    const QString menu = QStringLiteral("IndexMenu");
    table.SetCommand(menu, QStringLiteral("Resort"),
                     [](const CommandArguments&) { TheIndexMenu().Resort(); });
    table.SetCommand(menu, QStringLiteral("SubheadingLevels"), [](const CommandArguments& args) {
        TheIndexMenu().SubheadingLevels(qint16(args.value(0).toInt()));
    });
    table.SetCommand(menu, QStringLiteral("GenerateIndex"), [](const CommandArguments& args) {
        TheIndexMenu().GenerateIndex(args.value(0).toBool());
    });
    table.SetCommand(menu, QStringLiteral("EditPrint"),
                     [](const CommandArguments&) { TheIndexMenu().EditPrint(); });
    table.SetCommand(menu, QStringLiteral("ImportFormattedIndex"),
                     [](const CommandArguments& args) {
                         TheIndexMenu().ImportFormattedIndex(args.value(0).toString());
                     });
    table.SetCommand(QStringLiteral("Application"), QStringLiteral("ChangeSortMethod"),
                     [](const CommandArguments& args) {
                         Application::ChangeSortMethod(
                             args.value(0).toInt(), args.value(1).toString(),
                             args.value(2).toString(), args.value(3).toString(),
                             args.value(4).toString());
                     });
}

} // namespace TarnIndex
