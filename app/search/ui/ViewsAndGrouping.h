#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace TarnIndex {

class TNP7DB;

// View-mode numbers of SetViewMode. The remembered view mode holds only the first four
// (vmGrouped for every kind of group).
enum ViewModes : qint32 {
    vmAsEntered = 0,
    vmSorted = 1,
    vmPageOrdered = 2,
    vmGrouped = 3,          // grouped on a main heading (empty condition: the current one's)
    vmGroupedOnText = 4,    // grouped on the records holding a text
    vmGroupedBySQL = 5,     // grouped on a ready condition
    vmGroupedOnSelected = 6 // grouped on the records whose Selected flag is set
};

// The group condition of ViewGrouped, without the views: with OnText the records whose heading
// path (unless LocatorsOnly) or locator field holds Text; otherwise Text as a ready condition,
// or, for an empty Text, the records whose main heading is exactly MainHeading. Every piece of
// user text enters the condition as a LIKE literal.
QString GroupCondition(const QString& Text, bool OnText, bool LocatorsOnly,
                       const QString& MainHeading = {});

// Switches what the record views of the open index show: one of the three record orders or a
// group, keeping the current record, heading level and marked rows across the switch. It writes
// nothing to the undo journal: its callers journal the change.
class ViewsAndGrouping {
public:
    // Switches the views to Mode (ViewModes). Condition: the condition or text of modes 3 to 5.
    // KeepGroup keeps the group in force for the orders, and the remembered mode for every mode.
    void SetViewMode(qint32 Mode, const QString& Condition, bool KeepGroup);
    // The remembered view mode: 0 As Entered, 1 Sorted, 2 Page Ordered, 3 grouped.
    qint32 CurrentView() const { return m_currentView; }
    // Sets the remembered view mode without touching the views.
    void InitCurrentViewMode(qint32 Mode) { m_currentView = Mode; }

    // One record order; the order's tool is ticked (the others are left alone).
    void ViewAsEntered(bool KeepGroup);
    void ViewSorted(bool KeepGroup);
    void ViewPageOrdered(bool KeepGroup);

    // Groups on a main heading (OnText false, Text empty: the current record's), on a text, or
    // on a ready condition (OnText false, Text not empty).
    void ViewGrouped(const QString& Text, bool OnText, bool LocatorsOnly);
    void ViewGroupedBySQL(const QString& Condition);
    void ViewGroupedOnSelected();
    // Sets the Selected flag of the grid's marked rows (data-entry view) or of the edit view's
    // heading selection, then groups on them.
    void GroupMarkedRecords();

    // Re-applies the index filter to every view.
    void Filtered();

private:
    // The remembered mode after a grouping: 3 when made, else the grid view's order.
    void GroupOutcome(bool Made);
    // Deletes the blank records (empty heading path and locator) at the top of the sorted view.
    void RemoveBlankRecordsAtTop();
    // Groups through the database layer; an unexpected failure is reported (then As Entered).
    void GroupReporting(const std::function<bool(TNP7DB&, qint32&)>& Group);
    // The message of a grouping that failed, then As Entered order.
    void ReportGroupFailure();

    qint32 m_currentView = vmAsEntered;
};

// The program's one views object, created on first use.
ViewsAndGrouping& TheViewsAndGrouping();

} // namespace TarnIndex
