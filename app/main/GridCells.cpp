// The cells of the data-entry grid: the formatting tools and reveal-codes bar follow the current
// cell, auto-completion serves the cell being edited, a typed range whose second page is lower is
// written out in full, a single saved field is journalled for undo, and leaving a cell tidies its
// text, refuses a cross-reference in a subheading and an invalid range, and moves the pane to the
// heading being typed.
#include "app/main/GridSource.h"
#include "app/main/PaneWindow.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/CommandServices.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "controls/galley/GalleyEngine.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnText.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>

namespace TarnIndex {

namespace {

bool BeginsWith(const QString& text, const char* start) {
    return text.toLower().startsWith(QLatin1String(start));
}

} // namespace

ParsedLocator ParseLocatorWithRanges(Galley::GalleyPane& Pane, const QString& Text) {
    Galley::cLocators& locators = Pane.Engine().LocatorsObj();
    ParsedLocator parsed;
    const bool expand = Pane.ExpandPageRanges();
    Pane.SetExpandPageRanges(true);
    try {
        locators.SeparateLocator(Text);
        parsed.CrossReference = locators.IsCrossReference();
        if (!parsed.CrossReference) parsed.Formed = locators.FormLocator(true, false);
        parsed.RangeValid = Pane.PageRangeIsValid();
        parsed.Page1Val = locators.Page1Val();
        parsed.Page2Val = locators.Page2Val();
    } catch (...) {
        Pane.SetExpandPageRanges(expand);
        throw;
    }
    Pane.SetExpandPageRanges(expand);
    return parsed;
}

QString CheckPageRange(Ledger::Ledger& Grid, Galley::GalleyPane& Pane, const QString& Page) {
    QString page;
    try {
        page = Page.isEmpty() ? Grid.ColValue(gfPage).toString() : Page;
    } catch (...) {
        return Page;
    }
    if (!page.contains(u'-') || page.left(4).toLower() == QLatin1String("see ")) return Page;
    ParsedLocator parsed;
    try {
        parsed = ParseLocatorWithRanges(Pane, page);
    } catch (...) {
        return Page;
    }
    if (parsed.CrossReference) return Page;
    QString result = parsed.Formed;
    if (Page.isEmpty()) {
        try {
            Grid.SetColValue(gfPage, result);
        } catch (...) {
            result = Page;
        }
    }
    if (!parsed.RangeValid)
        platform::MsgBox(
            QStringLiteral("In the page number '%1', the second page (%2) in the page range is "
                           "less than the first page (%3).\r\n\r\nNOTE: If you are entering "
                           "locators with volume or chapter labels be sure that you have enabled "
                           "recognition of volume and/or chapter labels or you can get this "
                           "message because the volume or chapter label is recognized as a page "
                           "number instead of a volume or chapter.")
                .arg(page)
                .arg(parsed.Page2Val)
                .arg(parsed.Page1Val),
            platform::vbExclamation, QStringLiteral("Warning"));
    return result;
}

void MainGridHost::EnterCell(bool& /*Cancel*/, int /*FieldNo*/) {
    if (m_hooks.CheckAttributeStatus) m_hooks.CheckAttributeStatus();
    Grid_CellChange(0);
    if (m_hooks.Pane && m_hooks.Pane->Mode() == Galley::vmSlave) Application::UpdateAllMenus();
}

void MainGridHost::EnterEdit(int /*FieldNo*/, QVariant& /*Value*/, bool& /*Cancel*/) {
    App::AutoCompleteObj().Enable();
    if (m_hooks.CheckAttributeStatus) m_hooks.CheckAttributeStatus();
}

void MainGridHost::Grid_CellChange(int /*FieldNo*/) {
    if (m_hooks.RevealCodesShown && m_hooks.RevealCodesShown() && m_hooks.SetRevealCodesText)
        m_hooks.SetRevealCodesText(m_grid.CellValue().toString());
}

void MainGridHost::ExitEdit(int FieldNo, QVariant& Value) {
    if (FieldNo != gfPage || !m_hooks.Pane) return;
    const QString edited = Value.toString();
    if (!edited.contains(u'-')) return;
    const ParsedLocator parsed = ParseLocatorWithRanges(*m_hooks.Pane, edited);
    if (parsed.CrossReference) return;
    TarnTextbox::TarnText text;
    text.SetTarnText(parsed.Formed);
    const QString rebuilt = text.GetTarnText();
    const QString typed = m_grid.ColValue(FieldNo).toString();
    if (rebuilt == typed) return;
    m_rows.mPageRangeExpanded = true;
    m_rows.mPageRangeMessage = QStringLiteral("The page range was changed from '") + typed +
                               QStringLiteral("' to '") + rebuilt + QStringLiteral("'.");
    Value = rebuilt;
}

void MainGridHost::BeforeSaveField(Ledger::Bookmark& Bookmark, int& FieldNo) {
    m_rows.PreviewFresh = false;
    if (FieldNo < gfMain || FieldNo > gfPage) return;
    JournalFieldEdit(Bookmark, FieldNo);
    if (FieldNo == gfPage) m_rows.mRowPageModified = true;
    StampRow();
}

void MainGridHost::ExitCell(bool& Cancel, int FieldNo) {
    Ledger::Fields& fields = m_grid.GetFields();
    if (FieldNo < 1 || FieldNo > fields.Count()) return;
    Ledger::Field& field = *fields.Item(FieldNo);
    if (FieldNo != gfPage && FieldNo != gfMain &&
        BeginsWith(field.Buffer().toString().left(4), "see ")) {
        bool shown = false;
        frmDataEntryTip::ShowTip(
            QStringLiteral("It appears that you are attempting to enter a cross-reference in a "
                           "subheading field. Tarn Index expects all cross-references to be in "
                           "the page field."),
            QStringLiteral("Cross-reference not in Page field"), QStringLiteral("xref not in page"),
            shown);
        if (shown) {
            Cancel = true;
            return;
        }
    }
    if (Application::Browse().ShowBrowsePane || Application::Browse().ShowCrossReferenceTarget) {
        Application::Browse().ShowCrossReferenceTarget = false;
        App::ViewHost().LayoutPanes();
        App::ViewHost().SetFocusToActiveView();
    }
    if (!field.Modified()) return;
    if (App::RemoveDoubleSpaces()) {
        const QString value = m_grid.ColValue(FieldNo).toString();
        const QString collapsed = CollapseDoubleSpaces(value);
        if (collapsed != value) m_grid.SetColValue(FieldNo, collapsed);
    }
    if (FieldNo != gfPage) {
        if (const auto& expand = Services().ExpandTrailingAcronym)
            m_grid.SetColValue(FieldNo, expand(m_grid.ColValue(FieldNo).toString()));
    } else if (m_hooks.Pane) {
        const QString value = m_grid.ColValue(FieldNo).toString();
        if (value.contains(u'-') && !BeginsWith(value, "see ") &&
            !ParseLocatorWithRanges(*m_hooks.Pane, value).RangeValid) {
            QCoreApplication::processEvents();
            platform::MsgBox(QStringLiteral("In the page number '") + value +
                                 QStringLiteral("', the second page in the page range is less "
                                                "than or equal to the first page. You must fix "
                                                "this to continue."),
                             platform::vbExclamation, QStringLiteral("Warning"));
            App::ViewHost().SetFocusToActiveView();
            bool cancel = false;
            m_grid.OpenEditBox(cancel, -1, FieldNo);
            Cancel = true;
            return;
        }
    }
    if (m_settings.SortingInfo().SortRoman()) {
        const QString value = m_grid.ColValue(FieldNo).toString();
        const QString recoded = Galley::Sorting::ParseForRoman(value);
        if (recoded != value) m_grid.SetColValue(FieldNo, recoded);
    }
    if (!m_grid.Appending() && m_grid.RowModified()) FollowTypedHeading();
}

// Moves the pane to the heading being typed, at the level of the current cell.
void MainGridHost::FollowTypedHeading() {
    if (!m_hooks.Pane) return;
    Ledger::Fields& fields = m_grid.GetFields();
    const int current = m_grid.CellField();
    QStringList path;
    for (int field = gfMain; field <= gfSub6; ++field)
        path << (field == current ? m_grid.CellValue() : fields.Item(field)->Buffer()).toString();
    // The pane's answer to its own move leaves the grid where it is.
    PaneFollowFlags& flags = FollowFlags();
    flags.PaneMovedByGrid = true;
    try {
        // The move below builds the lines again when it finds the heading, so the refresh's own
        // rebuild waits and is dropped then.
        m_hooks.Pane->Refresh(true);
        qint32 level = current <= gfSub6 ? current - gfMain : 0;
        m_hooks.Pane->GotoSpecificEntry(path.join(u'\t'), level);
    } catch (...) {
        flags.PaneMovedByGrid = false;
        throw;
    }
    flags.PaneMovedByGrid = false;
}

} // namespace TarnIndex
