// The main window's answers while a heading is edited in the formatted-index pane: the check of
// the locators before the commit, the undo group around the commit's record changes, the
// acronym expansion when an edit box is left and the reveal-codes bar that follows the text.
#include "app/commands/CommandServices.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/Undo.h"
#include "app/main/PaneSource.h"
#include "app/main/PaneWindow.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>
#include <QStringList>

namespace TarnIndex {

void MainPaneHost::CheckForErrors(QString& Heading, QString& Locators, QString& Xrefs,
                                  bool& Cancel) {
    Q_UNUSED(Heading);
    Q_UNUSED(Xrefs);
    if (Locators.isEmpty() || !m_window) return;
    QStringList items = Locators.split(u',');
    bool changed = false;
    for (QString& item : items) {
        item = item.trimmed();
        bool invalid = false;
        const QString expanded = m_window->ExpandLocatorPageRanges(item, invalid);
        if (invalid) {
            platform::MsgBox(QStringLiteral("In the page number '") + item +
                                 QStringLiteral("', the second page in the page range is less "
                                                "than the first page. You must correct this "
                                                "error before continuing."),
                             platform::vbExclamation, QStringLiteral("Warning"));
            QCoreApplication::processEvents();
            App::ViewHost().SetFocusToActiveView();
            Cancel = true;
            return;
        }
        if (expanded != item) {
            item = expanded;
            changed = true;
        }
    }
    if (changed) Locators = items.join(QStringLiteral(", "));
}

void MainPaneHost::BeforeCommitEdits() {
    Undo& undo = App::UndoObject();
    undo.BeginGroup(QStringLiteral("Edit Entry"));
    m_commitStep = undo.CurrentStep();
}

void MainPaneHost::AfterCommitEdits() {
    Undo& undo = App::UndoObject();
    // A commit that changed no record leaves no empty action in the history.
    if (undo.GroupDepth() == 1 && undo.CurrentStep() == m_commitStep)
        undo.AbandonAction();
    else
        undo.EndGroup();
}

void MainPaneHost::EnterHeadingTextbox(QString& TarnText) {
    if (m_window && m_window->RevealCodesShown()) m_window->SetRevealCodesText(TarnText);
}

void MainPaneHost::EnterPageTextbox(QString& TarnText) {
    EnterHeadingTextbox(TarnText);
}

void MainPaneHost::EnterXrefTextbox(QString& TarnText) {
    EnterHeadingTextbox(TarnText);
}

void MainPaneHost::HeadingTextChanged(QString& TarnText) {
    if (m_window) m_window->SetRevealCodesText(TarnText);
}

void MainPaneHost::ExitHeadingTextbox(QString& TarnText) {
    if (const auto& expand = Services().ExpandTrailingAcronym) TarnText = expand(TarnText);
}

void MainPaneHost::ExitPageTextbox(QString& TarnText) {
    ExitHeadingTextbox(TarnText);
}

void MainPaneHost::ExitXrefTextbox(QString& TarnText) {
    ExitHeadingTextbox(TarnText);
}

} // namespace TarnIndex
