// Moves shared by the commands that run outside the views: committing edits, positioning and
// focusing the leading view, and handing the font and colour tables to every view.
#include "app/frame/ui/ViewPositioning.h"
#include "app/data/RecordColumns.h"

#include "app/controls/CodedTextPanel.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Error.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

namespace TarnIndex::Application {

namespace {

struct PositioningState {
    qint32 LastEditedRecord = 0;
    bool SuppressSelectAll = false;
    bool MacroPending = false;
    qint16 PendingMacroKey = 0;
    bool FocusInProgress = false;
};
PositioningState& State() {
    static PositioningState state;
    return state;
}

bool EditViewLeads(const MainViews& views) {
    return views.Preview && views.Preview->Mode() == Galley::vmMaster;
}

// Runs a step whose failure leaves things as they are.
template <typename F> void Ignoring(F&& step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

} // namespace

MainViews& Views() {
    static MainViews views;
    return views;
}

void CommitPendingEdits() {
    MainViews& views = Views();
    if (EditViewLeads(views)) {
        bool canceled = false;
        views.Preview->CheckForChanges(canceled);
    } else if (views.Grid) {
        views.Grid->CommitAll();
    }
}

void GotoRecordInViews(qint32 RecNo, qint32 Level, qint32 DBLevel, bool SuppressNewRecordEvent) {
    MainViews& views = Views();
    if (DataEntryViewShowing()) {
        if (!views.Grid) return;
        views.Grid->SetRowBookmark(RecNo);
        if (DBLevel == Galley::hlUnknownLevel) return;
        if (DBLevel == Galley::hlPageLevel) {
            views.Grid->MoveMarqueeToField(gfPage);
            return;
        }
        Ignoring(
            [&] { views.Grid->SetGridCol(views.Grid->ColumnGivenIndexHeadingLevel(DBLevel)); });
        return;
    }
    if (views.Preview)
        views.Preview->SetCurrentEntry(RecNo, Level, Galley::gleHeadingLevel(DBLevel),
                                       SuppressNewRecordEvent);
}

void SetFocusToActiveView() {
    PositioningState& state = State();
    if (state.FocusInProgress) return;
    state.FocusInProgress = true;
    MainViews& views = Views();
    Ignoring([&] {
        if (!IndexIsOpen()) return;
        const BrowseFlags& browse = Browse();
        if (browse.ShowBrowsePane || browse.ShowCrossReferenceTarget) {
            if (views.BrowsePane) views.BrowsePane->setFocus();
        } else if (EditViewLeads(views)) {
            views.Preview->RestoreFocus();
        } else if (views.Grid) {
            views.Grid->SetFocusToGrid();
        }
    });
    state.FocusInProgress = false;
}

void RememberCurrentRecord() {
    MainViews& views = Views();
    Ignoring([&] {
        if (EditViewLeads(views)) {
            State().LastEditedRecord = views.Preview->CurBookmark();
            return;
        }
        TNP7Recordset* cursor = App::GridRS().get();
        if (!cursor || !views.Grid) return;
        cursor->SetBookmark(QVariant::fromValue(qint32(views.Grid->RowBookmark())));
        State().LastEditedRecord = cursor->Record();
    });
}

qint32 LastEditedRecord() {
    return State().LastEditedRecord;
}

void GotoTopRecordOfSeek(const QString& SeekText) {
    MainViews& views = Views();
    if (SeekText.isEmpty() || !views.Preview) return;
    qint32 level = Galley::hlMainLevel;
    views.Preview->GotoRecord(views.Preview->TopRecNo(), level, false, false);
}

TarnTextbox::TarnIndexFonts& ProgramFonts() {
    MainViews& views = Views();
    if (!views.Fonts) views.Fonts = std::make_shared<TarnTextbox::TarnIndexFonts>();
    return *views.Fonts;
}

void ApplyFontsAndColors() {
    MainViews& views = Views();
    ProgramFonts();
    if (!views.Colors) views.Colors = std::make_shared<TarnTextbox::TarnIndexColors>();
    const TarnTextbox::TarnIndexFonts& fonts = *views.Fonts;
    const TarnTextbox::TarnIndexColors& colors = *views.Colors;
    if (views.Window) {
        QFont font = views.Window->font();
        font.setFamily(fonts.DefaultFont());
        if (fonts.FontSize() > 0) font.setPointSizeF(fonts.FontSize());
        views.Window->setFont(font);
    }
    if (views.Grid) views.Grid->SetFontsAndColors(fonts, fonts.FontSize(), colors);
    for (Galley::GalleyPane* pane : {views.Preview, views.BrowsePane})
        if (pane) pane->SetFontsAndColors(fonts, fonts.FontSize(), colors);
    if (views.Renderer) views.Renderer->SetFontAndColors(fonts, colors);
    for (CodedTextPanel* panel : {views.RevealCodesControl, views.picReplace})
        if (panel) {
            panel->SetFontName(fonts.DefaultFont());
            panel->SetFontSize(fonts.FontSize());
        }
}

void SetSuppressSelectAll(bool value) {
    State().SuppressSelectAll = value;
}

void SelectActiveText() {
    if (std::exchange(State().SuppressSelectAll, false)) return;
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(focus); list && list->lineEdit())
        list->lineEdit()->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(focus))
        text->selectAll();
}

void DeferMacro(qint16 MacroNumber) {
    State().MacroPending = true;
    State().PendingMacroKey = qint16(MacroNumber + 64);
}

bool MacroPending() {
    return State().MacroPending;
}

qint16 TakePendingMacro() {
    PositioningState& state = State();
    if (!state.MacroPending) return 0;
    state.MacroPending = false;
    return qint16(state.PendingMacroKey - 64);
}

} // namespace TarnIndex::Application
