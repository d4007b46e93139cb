#include "app/main/CommandDispatch.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/commands/CommandServices.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/Addins.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Toolbars.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QWindow>

namespace TarnIndex {

namespace {

const QString kAddinPrefix = QStringLiteral("addin_");
const QString kAcronymPrefix = QStringLiteral("acronym_");

// The error codes the add-in message gives: the program file is missing, or it may not or
// cannot be run.
constexpr int kAddinNotFound = 2;
constexpr int kAddinRefused = 5;

// Puts text into a styled text box at the caret, the caret after it.
void insertAtCaret(TarnTextbox::TarnTextbox& box, const QString& text) {
    TarnTextbox::TarnText coded;
    const int caret = box.SelStart();
    box.SetTextTarn(coded.Stuff(box.TextTarn(), caret + 1, 0, text));
    box.SetSelStart(caret + int(coded.PlainText(text).size()));
}

// Records the grid's and the pane's enabled states, switches both off, and puts back what it
// recorded when it ends.
class ViewsDisabled {
public:
    ViewsDisabled(Ledger::Ledger* grid, Galley::GalleyPane* pane) : m_grid(grid), m_pane(pane) {
        if (m_grid) {
            m_gridWas = m_grid->Enabled();
            m_grid->SetEnabled(false);
        }
        if (m_pane) {
            m_paneWas = m_pane->Enabled();
            m_pane->SetEnabled(false);
        }
    }
    ~ViewsDisabled() {
        if (m_grid) m_grid->SetEnabled(m_gridWas);
        if (m_pane) m_pane->SetEnabled(m_paneWas);
    }
    ViewsDisabled(const ViewsDisabled&) = delete;
    ViewsDisabled& operator=(const ViewsDisabled&) = delete;

private:
    Ledger::Ledger* m_grid;
    Galley::GalleyPane* m_pane;
    bool m_gridWas = false;
    bool m_paneWas = false;
};

// The events of a person's keys and mouse.
bool IsPersonInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The input event that the hold below is delivering: the filter lets it pass. Any other input
// meanwhile (a click in a dialog that the event opened) takes a hold of its own.
QEvent* g_delivering = nullptr;

} // namespace

CommandDispatch::CommandDispatch(Ledger::Ledger* Grid, Galley::GalleyPane* Pane,
                                 std::function<void()> ClearRefreshSkip, DispatchTable* Table)
    : m_grid(Grid), m_pane(Pane), m_clearRefreshSkip(std::move(ClearRefreshSkip)),
      m_table(Table ? *Table : TheDispatchTable()) {}

void CommandDispatch::ToolClick(const QString& ToolName) {
    try {
        // A running search holds positions in the records and an open undo step: no tool
        // runs, add-ins and pop-ups included.
        if (Application::SearchRunning()) {
            reportBusy();
        } else if (ToolName.startsWith(kAddinPrefix)) {
            launchAddin(ToolName);
            return;
        } else {
            const DispatchEntry* entry = m_table.Find(ToolName);
            const bool open = Application::IndexIsOpen();
            if (entry && (!entry->NeedsIndex || open))
                run(*entry);
            else if (!entry && open && ToolName.startsWith(kAcronymPrefix))
                insertAcronym(ToolName.mid(kAcronymPrefix.size()));
        }
    } catch (const platform::Error& error) {
        Errors::ShowUnexpectedError(error, QStringLiteral("frmMain"),
                                    QStringLiteral("Toolbars_ToolClick"));
    }
    if (m_clearRefreshSkip) m_clearRefreshSkip();
}

void CommandDispatch::run(const DispatchEntry& entry) {
    switch (entry.Action) {
    case DispatchEntry::Kind::Nothing:
        return;
    case DispatchEntry::Kind::PopupBand:
        if (platform::Band* band = Application::GetToolbars().FindBand(entry.Target))
            band->PopupMenu(QCursor::pos());
        return;
    case DispatchEntry::Kind::Command:
        break;
    }
    // A long operation works on the open index until it ends; taking the index from under it
    // would leave it reading a closed database.
    if (entry.TakesIndexAway && Application::IsBusy()) {
        reportBusy();
        return;
    }
    // The command's progress lets events run; a client's command run there would work inside
    // this one (a generation emptying the other's output, an edit between the batches of a
    // resort). It waits until this one returns, its output written and committed.
    const Application::CommandPollPause hold;
    if (entry.Slot)
        entry.Slot(entry.Arguments);
    else
        ReportMissingService(entry.TargetName());
}

bool InputDeliveryHold::eventFilter(QObject* watched, QEvent* event) {
    if (event == g_delivering || !IsPersonInput(event->type())) return false;
    // A window's events reach it from the system; an event sent straight to a widget (a key
    // played back, a test's key) is held as well, but not a drop, whose answer the drag's source
    // reads.
    const bool window = qobject_cast<QWindow*>(watched) != nullptr;
    const bool widgetKeyOrButton =
        watched->isWidgetType() && event->type() != QEvent::Drop && event->type() != QEvent::Wheel;
    if (!window && !widgetKeyOrButton) return false;
    // Delivered here, whole, under the hold, through the application's own delivery, which keeps
    // the event's origin (a click from the system still gives the focus). Sent to a widget, the
    // delivery has gone up through its parents already: accepted, the event goes no further.
    const Application::CommandPollPause hold;
    struct Delivering {
        QEvent* outer = g_delivering;
        ~Delivering() { g_delivering = outer; }
    } delivering;
    g_delivering = event;
    QCoreApplication::instance()->notify(watched, event);
    if (!window) event->accept();
    return true;
}

void CommandDispatch::reportBusy() {
    platform::MsgBox(QStringLiteral("Tarn Index is busy with a long operation. Wait until it "
                                    "has finished, or press Esc to stop it, and then try again."),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
}

void CommandDispatch::launchAddin(const QString& ToolName) {
    const platform::Tool* tool = Application::GetToolbars().FindTool(ToolName);
    if (!tool) return;
    const QString program = tool->Tag();
    const ViewsDisabled disabled(m_grid, m_pane);
    if (TheAddins().Start(program)) return;
    const int code =
        QFileInfo::exists(TheAddins().Folder() + program) ? kAddinRefused : kAddinNotFound;
    platform::MsgBox(QStringLiteral("Tarn Index was not able to run the selected add-in. The "
                                    "error code was: ") +
                         QString::number(code),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
}

void CommandDispatch::insertAcronym(const QString& Acronym) {
    const QString expansion = App::AcronymsObj().LookupExpansion(Acronym);
    if (m_pane && m_pane->Mode() == Galley::vmMaster) {
        TarnTextbox::TarnTextbox* box = m_pane->ActiveEditBoxObj();
        if (!box) return;
        if (box->SelLength() > 0) box->SetSelText(QString());
        insertAtCaret(*box, expansion);
    } else if (m_grid && m_grid->Editing()) {
        insertAtCaret(*m_grid->EditBox(), expansion);
    } else if (m_grid) {
        m_grid->SetCellValue(expansion);
    }
}

} // namespace TarnIndex
