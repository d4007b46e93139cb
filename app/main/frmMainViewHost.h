#pragma once

#include "app/data/DataViewHost.h"

namespace TarnIndex {

class frmMain;

// The main window as the index data layer sees it: its grid, its formatted-index pane and its
// client area. What the window does not have yet keeps the host's default answer.
class MainViewHost : public DataViewHost {
public:
    explicit MainViewHost(frmMain& window) : m_window(window) {}

    qint32 PaneMode() const override;
    qint32 PaneCurBookmark() const override;
    qint32 PaneLevel() const override;
    void RedrawGalley(bool Update, bool Quiet) override;
    qint32 GridTopRowBookmark() const override;
    qint32 GridRowBookmark() const override;
    void GridRefresh(bool Resize) override;
    void GridFirstRow(bool IgnoreShiftKey) override;
    void GridSetRowBookmark(qint32 RecordNumber) override;
    void GridFirstCell() override;
    void GridNextCell() override;
    void PaneGotoRecord(qint32 RecordNumber, qint32 HeadingLevel) override;
    void GridCommitAll() override;
    void GridSelectedRecsClear() override;
    void GridSelectedRecsAdd(qint32 RecordNumber) override;
    void GridSelectedRecsSelectType(qint32 SelectType) override;
    void UpdateRecordCountPanel() override;
    void UpdateViewModePanel() override;
    void UpdateUndoRedoMenu() override;
    void ReportProgress(const QString& Text, qint32 Mode, qint32 EscapeReset,
                        qint32 Value) override;
    void UpdateProgress(qint32 Value) override;
    void ClearStatus() override;
    bool EscapePressed() const override;
    void YieldToEvents() override;
    void PaneCheckForChanges() override;
    void ClearFoundText() override;
    void SetFoundText(const QString& Text) override;
    void SetFoundReplaceText(const QString& Text) override;
    void LayoutPanes() override;
    void SetFocusToActiveView() override;

    // The find dialog's buttons, mode, focus and hiding, for the search engine.
    void UpdateFindButtonStates(qint32 State) override;
    qint32 FindDialogMode() const override;
    void FocusFindCriteria() override;
    void HideFindDialog() override;

    // View positioning: the leading view moves to the record.
    void GotoRecordInViews(qint32 RecordNumber, qint32 HeadingLevel, qint32& DatabaseLevel,
                           bool SuppressEvent) override;

private:
    frmMain& m_window;
};

} // namespace TarnIndex
