// The filling of the program's dispatch table with the commands of every subsystem.
#include "app/commands/CommandServices.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/FormatMenu.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/TypingAids.h"
#include "app/commands/ui/UtilitiesMenu.h"
#include "app/config/PreferenceStore.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/frmTips.h"
#include "app/main/CommandDispatch.h"
#include "app/reports/ui/ReportCommands.h"
#include "app/reports/ui/frmErrorScan.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/ui/LabelsMenu.h"
#include "app/search/ui/SearchMenu.h"
#include "app/search/ui/ViewMenu.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>

namespace TarnIndex {

namespace {

// The commands the program has already: the Help menu's, on one object for the program's life,
// and the tip of the day.
void fillProvidedCommands(DispatchTable& table) {
    static HelpMenu help;
    const std::pair<const char*, void (HelpMenu::*)()> commands[] = {
        {"About", &HelpMenu::About},           {"Contents", &HelpMenu::Contents},
        {"Search", &HelpMenu::Search},         {"KeyboardShortcuts", &HelpMenu::KeyboardShortcuts},
        {"UsersGuide", &HelpMenu::UsersGuide}, {"CheckForUpdates", &HelpMenu::CheckForUpdates},
    };
    for (const auto& [method, member] : commands)
        table.SetCommand(QStringLiteral("HelpMenu"), QString::fromLatin1(method),
                         [member = member](const CommandArguments&) { (help.*member)(); });
    table.SetCommand(QStringLiteral("ToolsMenu"), QStringLiteral("TipOfTheDay"),
                     [](const CommandArguments&) {
                         frmTips tips(ProgramPreferences(), {}, QApplication::activeWindow());
                         platform::ShowModal(tips);
                     });
    // The macro tools and their keys play the macro of their number.
    table.SetCommand(QStringLiteral("Application"), QStringLiteral("PlayMacro"),
                     [](const CommandArguments& args) {
                         Application::PlayMacro(qint16(args.value(0).toInt()));
                     });
    // The Tools menu's aids run the services that the main window provides.
    const std::pair<const char*, std::function<void()> CommandServices::*> aids[] = {
        {"CharacterMap", &CommandServices::ShowCharacterMap},
        {"SpellCheck", &CommandServices::SpellCheck},
    };
    for (const auto& [method, service] : aids)
        table.SetCommand(QStringLiteral("ToolsMenu"), QString::fromLatin1(method),
                         [method = method, service = service](const CommandArguments&) {
                             if (const auto& run = Services().*service)
                                 run();
                             else
                                 ReportMissingService(QStringLiteral("ToolsMenu.") +
                                                      QLatin1String(method));
                         });
}

} // namespace

DispatchTable& TheDispatchTable() {
    static DispatchTable table = [] {
        DispatchTable made;
        fillProvidedCommands(made);
        // Index menu and sort-method change.
        FillIndexMenuCommands(made);
        // Tools that rewrite the locators of many records.
        FillRecordToolCommands(made);
        // The Format menu and the Tools menu's record tools.
        FillFormatMenuCommands(made);
        FillToolsMenuCommands(made);
        // Search menu.
        SearchMenu::FillCommands(made);
        // The Edit and Utilities menus.
        FillEditMenuCommands(made);
        FillUtilitiesMenuCommands(made);
        // The error scan.
        FillErrorScanCommands(made);
        // The Tools menu's statistics and proofing report.
        FillReportCommands(made);
        // View and Group menus: record orders, groupings and their dialogs.
        ViewMenu::FillCommands(made);
        GroupMenu::FillCommands(made);
        // Labels menu.
        LabelsMenu::FillCommands(made);
        return made;
    }();
    return table;
}

} // namespace TarnIndex
