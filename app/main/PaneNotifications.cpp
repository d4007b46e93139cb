// The main window's answers to what the formatted-index pane beside the grid tells it: where its
// current record is (the grid follows in data-entry view), its keys (auto-completion in the edit
// boxes), the dragged scroll box, progress, clicks and its context menu.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7Recordset.h"
#include "app/main/PaneRunRecords.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/StatusBar.h"
#include "app/main/PaneSource.h"
#include "app/main/PaneWindow.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

using namespace Galley;

namespace {

// Windows key codes and shift masks the pane passes.
constexpr qint16 kKeyControl = 17;
constexpr qint16 kKeyMenu = 18;
constexpr qint16 kShiftAndCtrl = 3;
// The grid's field numbers: the main heading is 2, the locator field 12.

} // namespace

PaneFollowFlags& FollowFlags() {
    static PaneFollowFlags flags;
    return flags;
}

MainPaneHost::~MainPaneHost() {
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

void MainPaneHost::ConnectSignals(GalleyPane& Pane) {
    if (!IsPreview()) return;
    m_connections = {
        QObject::connect(&Pane, &GalleyPane::NewCurrentRec,
                         [this](qint32 RecNo, gleHeadingLevel Level, gleHeadingLevel DBLevel) {
                             NewCurrentRec(RecNo, Level, DBLevel);
                         }),
        QObject::connect(&Pane, &GalleyPane::NewScrollValue,
                         [this](qint32 Index) { NewScrollValue(Index); }),
        QObject::connect(
            &Pane, &GalleyPane::Scrolling,
            [this](qint32 Index, const QString& MainHeading) { Scrolling(Index, MainHeading); }),
        QObject::connect(&Pane, &GalleyPane::DblClick, [this] { DblClick(); }),
        QObject::connect(&Pane, &GalleyPane::CloseClicked, [this] { CloseClicked(); }),
        QObject::connect(&Pane, &GalleyPane::ShowContextMenu, [this] { ShowContextMenu(); }),
    };
}

void MainPaneHost::NewCurrentRec(qint32& RecNo, gleHeadingLevel& Level, gleHeadingLevel& DBLevel) {
    if (!IsPreview() || RecNo == 0 || RecNo == -1) return;
    App::AutoCompleteObj().Enable();
    PaneFollowFlags& flags = FollowFlags();
    if (flags.GridQuickMove) return;
    if (flags.PaneMovedByGrid) {
        flags.PaneMovedByGrid = false;
        return;
    }
    Application::UpdateAllMenus();
    GalleyPane* pane = m_window ? m_window->PreviewPane() : nullptr;
    if (!pane) return;
    if (pane->Mode() == vmSlave) {
        flags.GridMovedByPane = true;
        if (Ledger::Ledger* grid = m_window->Grid()) {
            grid->CommitAll();
            // A record the grid cannot show leaves it where it was.
            try {
                grid->SetRowBookmark(RecNo);
                const qint32 level = DBLevel == hlUnknownLevel ? qint32(Level) : qint32(DBLevel);
                grid->MoveMarqueeToField(level == hlPageLevel ? gfPage : level + gfMain);
            } catch (const platform::Error&) {
            }
        }
    } else {
        if (m_window->RevealCodesShown()) {
            TarnTextbox::TarnTextbox* box = pane->ActiveEditBoxObj();
            m_window->SetRevealCodesText(pane->Editing() && box ? box->TextTarn()
                                                                : pane->CurrentHeading());
        }
        Application::UpdateLabelStatus(false);
    }
    App::ViewHost().SetFocusToActiveView();
}

void MainPaneHost::NewRecordCount(gleNewRecordCountReasons& Reason) {
    Q_UNUSED(Reason);
    if (!IsPreview()) return;
    if (const auto& grid = App::GridRS()) grid->Requery();
    GalleyPane* pane = m_window ? m_window->PreviewPane() : nullptr;
    if (pane && pane->Mode() == vmSlave) App::ViewHost().GridRefresh(false);
}

void MainPaneHost::NewScrollValue(qint32 Index) {
    TNP7Recordset* rs = View();
    if (!rs || !ProgramPreferences().AbsolutePositioning) return;
    rs->SetAbsolutePosition(Index);
    if (m_window) m_window->SetCaption(Application::MainWindowCaption());
    App::ViewHost().SetFocusToActiveView();
}

void MainPaneHost::Scrolling(qint32 Index, const QString& MainHeading) {
    Q_UNUSED(Index);
    if (!ProgramPreferences().AbsolutePositioning || !m_window) return;
    QString heading = MainHeading;
    heading.replace(u'\t', QStringLiteral(", "));
    if (heading.endsWith(QStringLiteral(", "))) heading.chop(2);
    TarnTextbox::TarnText text;
    text.SetTarnText(heading);
    m_window->SetCaption(text.GetTarnText(TarnTextbox::dfPlain, false, false));
}

void MainPaneHost::KeyDown(qint16& KeyCode, qint16& Shift) {
    GalleyPane* pane = m_window ? m_window->PreviewPane() : nullptr;
    if (!IsPreview() || !pane || pane->Mode() != vmMaster) return;
    if (pane->Editing() && pane->ActiveEditBox() != acPage) {
        if (TarnTextbox::TarnTextbox* box = pane->ActiveEditBoxObj())
            App::AutoCompleteObj().KeyDown(*box, KeyCode, Shift);
    }
    m_ctrlWithShiftCtrl = (KeyCode == kKeyControl || KeyCode == kKeyMenu) && Shift == kShiftAndCtrl;
}

void MainPaneHost::KeyPress(qint16& KeyAscii) {
    GalleyPane* pane = m_window ? m_window->PreviewPane() : nullptr;
    if (!IsPreview() || !pane || pane->Mode() != vmMaster) return;
    if (pane->ActiveEditBox() != acPage) App::AutoCompleteObj().KeyPress(KeyAscii);
}

void MainPaneHost::KeyUp(qint16& KeyCode, qint16& Shift) {
    Q_UNUSED(Shift);
    GalleyPane* pane = m_window ? m_window->PreviewPane() : nullptr;
    if (!IsPreview() || !pane) return;
    if (pane->Mode() == vmMaster) {
        AutoComplete& completion = App::AutoCompleteObj();
        const IndexSettings* settings = m_window->Settings();
        TarnTextbox::TarnTextbox* box = pane->ActiveEditBoxObj();
        const gleActiveControl active = pane->ActiveEditBox();
        if (box && (active == acXref || active == acIPXref) && settings &&
            settings->AutoCompleteXrefs) {
            completion.SetLocator(true);
            completion.KeyUp(*box);
            completion.SetLocator(false);
        }
        if (box && active == acHeading && settings) {
            // Completion is set per heading level, main heading to Sub6.
            const qint32 level = pane->Level();
            if (level >= 0 && level < IndexSettings::LevelCount &&
                settings->AutoCompleteEnable[size_t(level)])
                completion.KeyUp(*box);
        }
        if ((KeyCode == kKeyControl || KeyCode == kKeyMenu) && m_ctrlWithShiftCtrl) {
            m_ctrlWithShiftCtrl = false;
            qint32 level = pane->CurLevel();
            pane->GotoRecord(pane->CurBookmark(), level, true, true);
        }
    }
    m_window->CheckAttributeStatus();
}

// The status bar's gauge with the hourglass, through the window's progress display.
void MainPaneHost::CMDStartProgress(const QString& Caption) {
    if (IsPreview()) App::ViewHost().ReportProgress(Caption, 0, 0, 100);
}

void MainPaneHost::CMDUpdateProgress(qint16 Percentage) {
    if (IsPreview()) App::ViewHost().UpdateProgress(Percentage);
}

void MainPaneHost::CMDStopProgress() {
    if (IsPreview()) App::ViewHost().ClearStatus();
}

void MainPaneHost::DblClick() {
    GalleyPane* pane = m_window ? m_window->PreviewPane() : nullptr;
    if (pane && pane->EditInPlace()) pane->ShowInplaceEditor();
}

void MainPaneHost::CloseClicked() {
    if (m_window) m_window->HideBrowsePane();
}

void MainPaneHost::ShowContextMenu() {
    Application::ShowGridContextMenu();
}

} // namespace TarnIndex
