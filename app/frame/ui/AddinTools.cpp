#include "app/frame/ui/AddinTools.h"

#include "app/frame/Addins.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"

#include <QFileInfo>
#include <QIcon>
#include <algorithm>

namespace TarnIndex {

namespace {

bool shortcutInUse(platform::CommandBars& toolbars, const QString& shortcut) {
    const QString wanted = platform::ShortcutText(platform::ParseShortcut(shortcut));
    for (int i = 0; i < toolbars.ToolCount(); ++i)
        if (toolbars.ToolAt(i).Shortcuts().contains(wanted)) return true;
    return false;
}

qint32 nextToolId(platform::CommandBars& toolbars) {
    qint32 largest = -1;
    for (int i = 0; i < toolbars.ToolCount(); ++i)
        largest = std::max(largest, toolbars.ToolAt(i).ToolID());
    return largest + 1;
}

} // namespace

void InstallAddins(Addins& addins, platform::CommandBars& toolbars) {
    addins.ParseAddins(addins.Folder());
    for (int i = 1; i <= addins.Count(); ++i) {
        const QString name = addins.Name(i);
        const QString toolName = QStringLiteral("addin_") + name;
        if (name.isEmpty() || toolbars.FindTool(toolName)) continue;
        // A descriptor may place its tool in a menu only, never on the menu bar, a toolbar or
        // the status band.
        platform::Band* menu = toolbars.FindBand(addins.Menu(i));
        if (!menu || menu->Type() != platform::BandType::Popup) continue;
        platform::Tool& tool = toolbars.AddTool(nextToolId(toolbars), toolName);
        try {
            tool.SetCaption(addins.Caption(i));
            tool.SetDescription(addins.Description(i));
            tool.SetTag(addins.App(i));
            tool.SetCategory(QStringLiteral("Add-ins"));
            const QString stored = addins.ShortcutGivenName(toolName);
            if (!stored.isEmpty())
                tool.SetShortcuts(
                    {QString(stored).replace(QStringLiteral("Ctrl"), QStringLiteral("Control"))});
            else if (!addins.Shortcut(i).isEmpty() && !shortcutInUse(toolbars, addins.Shortcut(i)))
                tool.SetShortcuts({addins.Shortcut(i)});
        } catch (const platform::Error&) {
            // A shortcut the control does not know: the tool goes without one.
        }
        const QString icon = addins.Folder() + name + QStringLiteral(".ico");
        if (QFileInfo::exists(icon) && Addins::IsTrusted(icon, addins.Folder().chopped(1)))
            tool.SetPicture(QIcon(icon));
        menu->Add(toolName);
    }
}

} // namespace TarnIndex
