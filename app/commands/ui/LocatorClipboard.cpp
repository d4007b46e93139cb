// Copy Locators and Paste Locators: the locators of one heading carried to another through the
// program's locator buffer.
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/StringRoutines.h"
#include "app/frame/ui/MainWindowServices.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"

namespace TarnIndex {

namespace {

bool IsCrossReference(const QString& Page) {
    return Page.left(4).compare(QLatin1String("see "), Qt::CaseInsensitive) == 0;
}

// The pane's in-place editor, opened for a locator command and closed again when it was opened
// here.
class PaneLocatorBox {
public:
    explicit PaneLocatorBox(Galley::GalleyPane& pane) : m_pane(pane) {
        if (pane.EditInPlace() && !pane.Editing()) {
            pane.ShowInplaceEditor();
            m_opened = true;
        }
    }
    ~PaneLocatorBox() {
        if (m_opened) m_pane.HideInPlaceEditor();
    }
    PaneLocatorBox(const PaneLocatorBox&) = delete;
    PaneLocatorBox& operator=(const PaneLocatorBox&) = delete;

    TarnTextbox::TarnTextbox* Box() const {
        return dynamic_cast<TarnTextbox::TarnTextbox*>(m_pane.LocatorsTextboxObj());
    }
    void Commit() const {
        bool canceled = false;
        m_pane.CheckForChanges(canceled);
    }

private:
    Galley::GalleyPane& m_pane;
    bool m_opened = false;
};

} // namespace

QString& LocatorBuffer() {
    static QString buffer;
    return buffer;
}

void EditMenu::CopyLocators() {
    if (!Application::DataEntryViewShowing()) {
        Galley::GalleyPane* pane = EditMenuViews::Pane();
        if (!pane) return;
        const PaneLocatorBox editor(*pane);
        if (TarnTextbox::TarnTextbox* box = editor.Box()) LocatorBuffer() = box->TextTarn();
        return;
    }
    Ledger::Ledger* grid = EditMenuViews::Grid();
    const auto& cursor = App::GridRS();
    if (!grid || !cursor) return;
    SelectHeading(false, false);
    QStringList pages;
    for (qint32 record : GridMarkedRecords(*grid)) {
        if (!cursor->FindRecord(record)) continue;
        const QString page = cursor->Page();
        if (!IsCrossReference(page)) pages << page;
    }
    LocatorBuffer() = pages.join(u',');
}

void EditMenu::PasteLocators() {
    const QString& buffer = LocatorBuffer();
    if (buffer.isEmpty()) return;
    if (!Application::DataEntryViewShowing()) {
        Galley::GalleyPane* pane = EditMenuViews::Pane();
        if (!pane) return;
        const PaneLocatorBox editor(*pane);
        editor.Commit();
        if (TarnTextbox::TarnTextbox* box = editor.Box()) {
            box->SetTextTarn(box->TextTarn() + QStringLiteral(", ") + buffer);
            editor.Commit();
        }
        return;
    }
    Ledger::Ledger* grid = EditMenuViews::Grid();
    const auto& cursor = App::GridRS();
    if (!grid || !cursor) return;
    grid->CommitAll();
    const qint32 current = qint32(grid->RowBookmark());
    if (!cursor->FindRecord(current)) return;
    const QString entry = cursor->Entry();
    QStringList pieces;
    StringRoutines::SplitToArray(buffer, QStringLiteral(","), pieces);
    TarnIndex::Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsAdded, QStringLiteral("Paste Pages"), current, 0);
    for (const QString& piece : pieces) {
        if (cursor->GotoExactEntry(entry, piece)) continue;
        undo.AddUndoRecord(cursor->AddEntry(entry, piece), 0, false);
    }
    step.End();
    grid->Refresh(false);
    grid->LastRow();
}

} // namespace TarnIndex
