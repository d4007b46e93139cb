#include "app/commands/ui/FormatMenu.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/FormatAttributes.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/frmSelectField.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"

namespace TarnIndex {

namespace {

using namespace TarnTextbox;

constexpr int kFormatMenuPageField = 12;

// Removes every code of a box's text, keeping the caret.
void ClearBox(TarnTextbox::TarnTextbox& box) {
    const int start = box.SelStart();
    box.SetTextTarn(box.Text());
    box.SetSelStart(start);
}

// The pane's style for an attribute; false for one the pane does not apply.
bool PaneStyle(qint32 attr, Galley::gleStyleTypes& style) {
    if (attr >= taBold && attr <= taSubscript) {
        style = Galley::gleStyleTypes(attr);
        return true;
    }
    const std::pair<qint32, Galley::gleStyleTypes> colours[] = {{taIgnore, Galley::glIgnoreText},
                                                                {taHide, Galley::glHideText},
                                                                {taNote, Galley::glNoteText}};
    for (const auto& [code, value] : colours)
        if (code == attr) {
            style = value;
            return true;
        }
    return false;
}

// The case conversion of an attribute, for the pane; false for any other attribute.
bool PaneConversion(qint32 attr, Galley::gleConversionTypes& conversion) {
    const std::pair<qint32, Galley::gleConversionTypes> conversions[] = {
        {taUppercase, Galley::glToUpper},         {taLowercase, Galley::glToLower},
        {taChangecase, Galley::glChangeCase},     {taTitleCase, Galley::glTitleCase},
        {taFirstToUpper, Galley::glFirstToUpper}, {taFirstToLower, Galley::glFirstToLower}};
    for (const auto& [code, value] : conversions)
        if (code == attr) {
            conversion = value;
            return true;
        }
    return false;
}

// The grid's case conversion of an attribute; false for any other attribute.
bool GridConversion(Ledger::Ledger& grid, qint32 attr) {
    using Method = void (Ledger::Ledger::*)();
    const std::pair<qint32, Method> conversions[] = {
        {taUppercase, &Ledger::Ledger::SelUppercase},
        {taLowercase, &Ledger::Ledger::SelLowercase},
        {taChangecase, &Ledger::Ledger::SelSwapCase},
        {taTitleCase, &Ledger::Ledger::SelTitleCase},
        {taFirstToUpper, &Ledger::Ledger::SelFirstToUpper},
        {taFirstToLower, &Ledger::Ledger::SelFirstToLower}};
    for (const auto& [code, method] : conversions)
        if (code == attr) {
            (grid.*method)();
            return true;
        }
    return false;
}

// Bold to subscript and the colours in the grid's cell editor: switched on (State ssOn) or
// toggled (ssToggle); case conversions as they are.
void GridAttribute(Ledger::Ledger& grid, qint32 attr, Ledger::eSelStates state) {
    switch (attr) {
    case taBold:
        grid.SetSelBold(state);
        break;
    case taItalic:
        grid.SetSelItalic(state);
        break;
    case taUnderline:
        grid.SetSelUnderline(state);
        break;
    case taStrikeThru:
        grid.SetSelStrikeOut(state);
        break;
    case taSuperscript:
        grid.SetSelSuperscript(state);
        break;
    case taSubscript:
        grid.SetSelSubscript(state);
        break;
    case taIgnore:
    case taHide:
    case taNote:
        if (state == Ledger::ssOn) grid.SetSelColor(0);
        grid.SetSelColor(attr - taIgnore + 1);
        break;
    default:
        GridConversion(grid, attr);
        break;
    }
}

void OpenCellEditor(Ledger::Ledger& grid) {
    bool cancel = false;
    grid.OpenEditBox(cancel, -1, -1);
}

} // namespace

void FormatMenu::ToggleAttribute(qint32 Attr) {
    Route(Attr, false);
}

void FormatMenu::ClearAll() {
    Route(taPlain, true);
}

void FormatMenu::Route(qint32 Attr, bool ClearWhole) {
    const Application::MainViews& views = Application::Views();
    if (!views.Grid || !views.Preview) return;
    Galley::GalleyPane& pane = *views.Preview;
    Ledger::Ledger& grid = *views.Grid;
    if (pane.Mode() == Galley::vmMaster) {
        TarnTextbox::TarnTextbox* box = pane.ActiveEditBoxObj();
        App::AutoCompleteObj().Disable();
        Galley::gleStyleTypes style;
        Galley::gleConversionTypes conversion;
        if (Attr == taPlain) {
            if (!box) return;
            if (ClearWhole || box->SelLength() == 0)
                ClearBox(*box);
            else
                box->SelPlain();
        } else if (PaneStyle(Attr, style)) {
            pane.ApplyStyleToHeadingText(style);
        } else if (PaneConversion(Attr, conversion)) {
            pane.ApplyTextCaseConversionToHeadingText(conversion);
        }
        return;
    }
    // Data-entry view: an empty locator cell replaced by formatted typing.
    if (grid.FieldNo() == kFormatMenuPageField && grid.SelectedRecs_Count() == 0 && !grid.Editing() &&
        ProgramPreferences().FormatReplacesPage) {
        grid.SetColValue(kFormatMenuPageField, QString());
        OpenCellEditor(grid);
        if (Attr == taPlain)
            grid.SelPlain();
        else if (Attr != taSmallCaps)
            GridAttribute(grid, Attr, Ledger::ssOn);
        return;
    }
    if (grid.SelectedField() > 0) {
        if (IsFormatAttribute(Attr)) ToggleAttrsForSelectedRecs(grid, Attr, grid.SelectedField());
        return;
    }
    if (grid.SelectedRecs_Count() > 0) {
        if (IsFormatAttribute(Attr)) ToggleAttrsForSelectedRecs(grid, Attr, 0);
        return;
    }
    if (grid.CellValue().toString().isEmpty() && !grid.Editing()) OpenCellEditor(grid);
    App::AutoCompleteObj().Disable();
    TarnTextbox::TarnTextbox* box = grid.EditBox();
    if (Attr == taPlain) {
        if (box && box->SelLength() == 0 && (ClearWhole || grid.Editing()))
            ClearBox(*box);
        else
            grid.SelPlain();
    } else if (Attr != taSmallCaps) {
        GridAttribute(grid, Attr, Ledger::ssToggle);
    }
}

void FormatMenu::ToggleAltFont(qint32 FontNo) {
    if (FontNo < 1 || FontNo > 3) return;
    const Application::MainViews& views = Application::Views();
    // Only the main window's grid and pane are served: the manager dialogs' grids have no
    // alternate-font command here.
    if (Application::ActiveGrid() != 0 || !views.Grid || !views.Preview) return;
    if (views.Preview->Mode() == Galley::vmMaster) {
        auto style = Galley::gleStyleTypes(Galley::glFont1 + FontNo - 1);
        views.Preview->ApplyStyleToHeadingText(style);
        return;
    }
    Ledger::Ledger& grid = *views.Grid;
    if (grid.CellValue().toString().isEmpty() && !grid.Editing()) OpenCellEditor(grid);
    grid.SetSelFont(grid.SelFont() == FontNo ? 0 : FontNo);
}

void FormatMenu::ToggleAttrsForSelectedRecs(Ledger::Ledger& Grid, qint32 Attr, qint32 FieldNo) {
    if (!SaveEditedRow(Grid)) return;
    RecordList records;
    if (FieldNo == 0) {
        // A cancelled choice changes nothing and journals nothing.
        const int chosen = AskForField(QStringLiteral("All"), Grid.window());
        if (chosen < 1) return;
        FieldNo = chosen + 1;
        records = GridMarkedRecords(Grid);
    } else {
        records = GridViewRecords();
    }
    ToggleAttributeInRecords(records, Attr, FieldNo);
    if (&Grid == Application::Views().Grid) {
        qint32 level = 0;
        App::DB()->RefreshViews(0, -1, level);
    } else {
        Grid.Refresh(false);
    }
}

FormatMenu& FormatMenuObj() {
    static FormatMenu menu;
    return menu;
}

void FillFormatMenuCommands(DispatchTable& Table) {
    const QString target = QStringLiteral("FormatMenu");
    const std::pair<const char*, qint32> toggles[] = {
        {"ToggleBold", taBold},
        {"ToggleItalic", taItalic},
        {"ToggleUnderline", taUnderline},
        {"ToggleSuperscript", taSuperscript},
        {"ToggleSubscript", taSubscript},
        {"ToggleSmallCaps", taSmallCaps},
        {"ToggleStrikethru", taStrikeThru},
        {"TogglePlain", taPlain},
        {"ToggleIgnoreText", taIgnore},
        {"ToggleHideText", taHide},
        {"ToggleNote", taNote},
        {"ToggleLowercase", taLowercase},
        {"ToggleUppercase", taUppercase},
        {"ToggleChangeCase", taChangecase},
        {"ToggleTitleCase", taTitleCase},
        {"ToggleFirstToLower", taFirstToLower},
        {"ToggleFirstToUpper", taFirstToUpper},
    };
    for (const auto& [method, attr] : toggles)
        Table.SetCommand(
            target, QString::fromLatin1(method),
            [attr = attr](const CommandArguments&) { FormatMenuObj().ToggleAttribute(attr); });
    Table.SetCommand(target, QStringLiteral("ToggleAltFont"), [](const CommandArguments& args) {
        FormatMenuObj().ToggleAltFont(args.value(0).toInt());
    });
}

} // namespace TarnIndex
