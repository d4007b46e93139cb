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

#include <QCursor>
#include <QFileInfo>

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
    if (entry.Slot)
        entry.Slot(entry.Arguments);
    else
        ReportMissingService(entry.TargetName());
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
