#include "app/frame/ui/MenuChecks.h"
#include "app/data/RecordColumns.h"

#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/frame/ui/Toolbars.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"

#include <array>

namespace TarnIndex {

namespace {

std::array<std::function<void()>, Application::MenuClassCount>& menuRefreshes() {
    static std::array<std::function<void()>, Application::MenuClassCount> refreshes;
    return refreshes;
}

void refresh(Application::MenuClass menu) {
    if (const auto& updateMenus = menuRefreshes()[size_t(menu)]) updateMenus();
}

// The View menu's column items and the record fields whose columns they follow.
struct ColumnItem {
    const char* item;
    int field;
};
constexpr ColumnItem kColumnItems[] = {
    {"miRecordNumbers", 1}, {"miCreator", 19},    {"miEditor", 20},
    {"miDateCreated", 17},  {"miDateEdited", 18},
};
// The subheading-level items "mi0" to "mi6" follow the main heading and subheading columns,
// fields 2 to 8.
constexpr int kLevelItems = 7;

void check(const QString& item, bool value) {
    Application::GetToolbars().ToolByName(item).SetChecked(value);
}

QString levelItem(int level) {
    return QStringLiteral("mi%1").arg(level);
}

} // namespace

void Application::SetMenuRefresh(MenuClass menu, std::function<void()> updateMenus) {
    menuRefreshes()[size_t(menu)] = std::move(updateMenus);
}

Application::BrowseFlags& Application::Browse() {
    static BrowseFlags flags;
    return flags;
}

void Application::UpdateAllMenus() {
    if (Browse().ShowBrowsePane || Browse().ShowCrossReferenceTarget) return;
    for (int menu = 0; menu < MenuClassCount; ++menu)
        refresh(MenuClass(menu));
}

void Application::UpdateEditMenu() {
    refresh(MenuClass::EditMenu);
}

void Application::UpdateGroupMenu() {
    refresh(MenuClass::GroupMenu);
}

void Application::UpdateMenusAndViewMode() {
    UpdateAllMenus();
    App::ViewHost().UpdateViewModePanel();
}

void Initializers::UpdateGridColumnMenu(Ledger::Ledger& grid) {
    Ledger::Fields& fields = grid.GetFields();
    for (const ColumnItem& column : kColumnItems) {
        const Ledger::FieldPtr& field = fields.Item(column.field);
        const bool shown = field->Visible();
        check(QString::fromLatin1(column.item), shown);
        if (shown) {
            field->SetSkip(true);
            field->SetAllowSelectCol(false);
        }
    }
    for (int level = 0; level < kLevelItems; ++level)
        check(levelItem(level), false);
    for (int level = kLevelItems - 1; level >= 0; --level)
        if (fields.Item(gfMain + level)->Visible()) {
            check(levelItem(level), true);
            break;
        }
}

void Initializers::UpdateViewModeMenu(Ledger::Ledger& grid, const IndexSettings& settings) {
    static const char* const viewOrderItems[] = {"miAsEntered", "miSorted", "miPageOrdered"};
    for (const char* item : viewOrderItems)
        check(QString::fromLatin1(item), false);
    check(QStringLiteral("miGrouped"), false);
    check(QStringLiteral("miFiltered"), false);
    check(QStringLiteral("miKeepEqualWidthCols"), settings.KeepEqualWidthCols);
    grid.SetKeepEqualColWidth(settings.KeepEqualWidthCols);
    if (settings.SortMode >= 0 && settings.SortMode < 3)
        check(QString::fromLatin1(viewOrderItems[settings.SortMode]), true);
}

} // namespace TarnIndex
