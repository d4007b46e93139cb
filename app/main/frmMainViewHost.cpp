#include "app/main/frmMainViewHost.h"

#include "app/controls/FoundTextCtrl.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/frmMain.h"
#include "app/search/SearchObjects.h"
#include "app/search/ui/frmFind.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"

#include <QCoreApplication>

namespace TarnIndex {

qint32 MainViewHost::PaneMode() const {
    return m_window.Preview()->Mode();
}

qint32 MainViewHost::PaneCurBookmark() const {
    return m_window.Preview()->CurRec();
}

qint32 MainViewHost::PaneLevel() const {
    return m_window.Preview()->CurLevel();
}

void MainViewHost::RedrawGalley(bool Update, bool Quiet) {
    m_window.Preview()->RedrawGalley(Update, Quiet);
}

qint32 MainViewHost::GridTopRowBookmark() const {
    return qint32(m_window.Grid()->TopRowBookmark());
}

qint32 MainViewHost::GridRowBookmark() const {
    return qint32(m_window.Grid()->RowBookmark());
}

void MainViewHost::GridRefresh(bool Resize) {
    m_window.Grid()->Refresh(Resize);
}

void MainViewHost::GridFirstRow(bool IgnoreShiftKey) {
    m_window.Grid()->FirstRow(IgnoreShiftKey);
}

void MainViewHost::GridSetRowBookmark(qint32 RecordNumber) {
    m_window.Grid()->SetRowBookmark(RecordNumber);
}

void MainViewHost::GridFirstCell() {
    m_window.Grid()->FirstCell();
}

void MainViewHost::GridNextCell() {
    m_window.Grid()->NextCell(true);
}

void MainViewHost::PaneGotoRecord(qint32 RecordNumber, qint32 HeadingLevel) {
    m_window.Preview()->UpdateNow(RecordNumber, HeadingLevel);
}

void MainViewHost::GridCommitAll() {
    m_window.Grid()->CommitAll();
}

void MainViewHost::GridSelectedRecsClear() {
    m_window.Grid()->SelectedRecs_Clear();
}

void MainViewHost::GridSelectedRecsAdd(qint32 RecordNumber) {
    m_window.Grid()->SelectedRecs_Add(RecordNumber);
}

void MainViewHost::GridSelectedRecsSelectType(qint32 SelectType) {
    m_window.Grid()->SetSelectedRecs_SelectType(Ledger::srSelectTypes(SelectType));
}

void MainViewHost::UpdateRecordCountPanel() {
    Application::UpdateRecordCountPanel();
}

void MainViewHost::UpdateViewModePanel() {
    Application::UpdateViewModePanel();
}

// The journal's every change of its next actions reaches the Undo and Redo tools.
void MainViewHost::UpdateUndoRedoMenu() {
    Application::UpdateUndoRedoMenu();
}

void MainViewHost::ReportProgress(const QString& Text, qint32 Mode, qint32 EscapeReset,
                                  qint32 Value) {
    Application::ReportProgress(Text, Mode, EscapeReset, Value);
}

void MainViewHost::UpdateProgress(qint32 Value) {
    Application::UpdateProgress(Value);
}

void MainViewHost::ClearStatus() {
    Application::ClearStatus();
}

bool MainViewHost::EscapePressed() const {
    return Application::EscapePressed();
}

void MainViewHost::YieldToEvents() {
    QCoreApplication::processEvents();
}

void MainViewHost::PaneCheckForChanges() {
    bool canceled = false;
    m_window.Preview()->CheckForChanges(canceled);
}

void MainViewHost::ClearFoundText() {
    m_window.picReplace()->Clear();
}

void MainViewHost::SetFoundText(const QString& Text) {
    m_window.picReplace()->SetFoundText(Text);
}

void MainViewHost::SetFoundReplaceText(const QString& Text) {
    m_window.picReplace()->SetReplaceText(Text);
}

void MainViewHost::LayoutPanes() {
    m_window.pnlGridPreviewContainer_Resize();
}

void MainViewHost::SetFocusToActiveView() {
    m_window.SetFocusToActiveView();
}

void MainViewHost::GotoRecordInViews(qint32 RecordNumber, qint32 HeadingLevel,
                                     qint32& DatabaseLevel, bool SuppressEvent) {
    Application::GotoRecordInViews(RecordNumber, HeadingLevel, DatabaseLevel, SuppressEvent);
}

// ---- The find dialog

void MainViewHost::UpdateFindButtonStates(qint32 State) {
    if (frmFind* dialog = m_window.FindDialogIfMade()) dialog->UpdateButtonStates(State);
}

qint32 MainViewHost::FindDialogMode() const {
    return TarnIndex::FindDialogMode();
}

void MainViewHost::FocusFindCriteria() {
    frmFind* dialog = m_window.FindDialogIfMade();
    if (!dialog || !dialog->isVisible()) return;
    dialog->activateWindow();
    dialog->FindCtrl()->SetControlIndex(dialog->FindCtrl()->ControlIndex());
}

void MainViewHost::HideFindDialog() {
    if (frmFind* dialog = m_window.FindDialogIfMade()) dialog->hide();
}

} // namespace TarnIndex
