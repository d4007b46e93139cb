#pragma once

#include "controls/galley/GalleyHost.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace Galley {
class GalleyPane;
}

namespace TarnIndex {

class TNP7Recordset;
class PaneWindow;
class PaneRunRecords;

// The main window's two formatted-index panes: the pane beside the grid and the type-ahead
// browse pane shown over the same place. Another window's preview of the index answers as the
// browse pane does, through a view of its own (View).
enum class PaneRole { Preview, BrowsePane };

// The record source of one formatted-index pane of the main window. Both panes read and move the
// one "Preview" view of the open index (so each re-finds its records by number before reading),
// name records by record number, and see an empty heading level above a filled deeper one as
// "<???>". The browse pane answers fewer events: it never requeries, scrolls the view itself or
// builds the combine table for output. While no index is open every answer leaves its arguments
// as the pane passed them. The pane's edit commands and notifications are not answered here.
class MainPaneHost : public Galley::GalleyHost {
public:
    explicit MainPaneHost(PaneRole Role);
    PaneRole Role() const { return m_role; }

    void DBMoveFirst(bool& BOF_) override;
    void DBMoveLast(bool& EOF_) override;
    void DBMoveNext(bool& EOF_) override;
    void DBMovePrevious(bool& BOF_) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryRecord(qint32& RecNo) override;
    void DBFindRecord(qint32& RecNo, bool& Found) override;
    void DBFindClosestEntry(QString& Entry, bool& Found) override;
    void DBQueryEntry(QString& Entry) override;
    // Failures are passed over: a field that cannot be read leaves the answer as it was.
    void DBQueryField(qint16 FieldNo, QVariant& Fld) override;
    // The pane beside the grid passes failures over (the answer stays as it was).
    void DBQueryLabel(qint16& LabelID) override;
    void DBQueryLocatorRecord(Galley::LocatorRecord& Record) override;
    // The browse pane passes failures over (the answer stays as it was).
    void DBQueryRecordCount(qint32& RecordCount) override;
    void DBQueryAbsolutePosition(qint32& Index) override;
    void DBQueryAllPages(qint32& CurRec, Galley::gleHeadingLevel& Level, QString& Pages,
                         QString& RecNos) override;
    // The pane beside the grid answers the "Grid" view's highest record number.
    void DBQueryMaxRecord(qint32& MaxRec) override;
    void DBUseIndexTable() override;
    // A run over the whole index reads the view's records in one go at its start and answers
    // the moves and reads from them until it ends; the view then stands where the run left it.
    void DBWholeRun(bool On) override;

    // Answered for the pane beside the grid only.
    // The deepest level in use in the view; the view is left past its last record.
    void DBQueryLowestLevel(Galley::gleHeadingLevel& MaxLevel) override;
    // Moves the view to a position and answers the entry there, without the marker.
    void DBScrollBarChange(qint32& NewValue, QString& Entry) override;
    void DBRequeryRecordset() override;
    void DBCreateCombineTable() override;
    // Copies every record of the view, wherever the pane stands.
    void DBPopulateCombineTable() override;
    void DBCombinePages() override;
    void DBUseCombineTable() override;
    void DBDeleteCombineTable() override;

    // ---- Edit view: the pane's commands, record changes, checks and notifications, answered for
    // the pane beside the grid (PaneEditAnswers.cpp, PaneEditChecks.cpp, PaneNotifications.cpp).
    // Not owned; null leaves out what needs the window.
    void SetWindow(PaneWindow* Window) { m_window = Window; }
    // Each edit action runs one heading command in its undo group; the focus then returns to
    // the view in use.
    void CMDDoEdit(Galley::gleEditCommands Action, qint32 CurRecNo, Galley::gleHeadingLevel& Level,
                   qint32& NewRecNo, qint16 SelStart, qint16 SelLength, const QString& EditText,
                   bool& Duplicate, bool& Group) override;
    // A new heading "<Edit Me>" without locator; HeadingLabel and Locators are not used.
    void CMDAddNew(qint32 CurRecNo, qint32& NewRecNo, Galley::gleAddNewAction& Action,
                   Galley::gleHeadingLevel Level, const QString& HeadingLabel,
                   const QString& Locators) override;
    void CMDSelectHeading(qint32 CurRecNo, Galley::gleHeadingLevel Level,
                          std::vector<qint32>& SelectedRecords) override;
    void CMDToggleLabel(qint32 CurRecNo, Galley::gleHeadingLevel Level, qint32& NewRecNo,
                        qint16& LabelID) override;
    void CMDRemoveAllLocators(qint32 CurRecNo, Galley::gleHeadingLevel Level,
                              qint32& NewRecNo) override;
    // Deletes, in one undo step, the records of a heading that has subheadings whose whole
    // heading path is the heading and whose locator field is empty.
    void CMDDeleteHeadingWithNoLocatorsIfItHasChildHeadings(qint32& RecNo,
                                                            Galley::gleHeadingLevel& Level,
                                                            qint32& NewRecNo) override;
    // One undo step each, on the "Preview" view.
    void DBAddEntry(QString& Entry, QString& Page, qint32& NewRecNo) override;
    void DBDeleteRecord(qint32& Record) override;
    void DBEditPageField(qint32& RecNo, QString& NewValue) override;
    // Answered for both panes.
    void CMDApplyEntryTranslations(QString& Text, bool ForPreview) override;
    void CMDApplyLocatorTranslations(QString& Text, bool ForPreview) override;

    // Stops the commit at a reversed page range, with the "Warning"; otherwise answers the
    // locators with their ranges written out when any item changed.
    void CheckForErrors(QString& Heading, QString& Locators, QString& Xrefs, bool& Cancel) override;
    // The commit's record changes form one undo group, "Edit Entry".
    void BeforeCommitEdits() override;
    void AfterCommitEdits() override;
    void EnterHeadingTextbox(QString& TarnText) override;
    void EnterPageTextbox(QString& TarnText) override;
    void EnterXrefTextbox(QString& TarnText) override;
    void HeadingTextChanged(QString& TarnText) override;
    // A last word that is an acronym of the index becomes its expansion.
    void ExitHeadingTextbox(QString& TarnText) override;
    void ExitPageTextbox(QString& TarnText) override;
    void ExitXrefTextbox(QString& TarnText) override;

    // The pane's current line moved: the grid follows it in data-entry view.
    void NewCurrentRec(qint32& RecNo, Galley::gleHeadingLevel& Level,
                       Galley::gleHeadingLevel& DBLevel) override;
    void NewRecordCount(Galley::gleNewRecordCountReasons& Reason) override;
    // Auto-completion in the edit boxes (edit view only).
    void KeyDown(qint16& KeyCode, qint16& Shift) override;
    void KeyPress(qint16& KeyAscii) override;
    void KeyUp(qint16& KeyCode, qint16& Shift) override;
    void CMDStartProgress(const QString& Caption) override;
    void CMDUpdateProgress(qint16 Percentage) override;
    void CMDStopProgress() override;
    // Connects the told events of the pane beside the grid (its signals) to the answers below
    // and NewCurrentRec; they are disconnected when the host goes.
    void ConnectSignals(Galley::GalleyPane& Pane);
    ~MainPaneHost() override;
    void NewScrollValue(qint32 Index);
    void Scrolling(qint32 Index, const QString& MainHeading);
    void DblClick();
    void CloseClicked();
    void ShowContextMenu();

protected:
    // The "Preview" view of the open index; none while no index is open.
    virtual TNP7Recordset* View() const;
    bool IsPreview() const { return m_role == PaneRole::Preview; }

private:
    PaneRole m_role;
    // Edit view.
    PaneWindow* m_window = nullptr;
    // A Ctrl or Alt key went down while Shift and Ctrl were held.
    bool m_ctrlWithShiftCtrl = false;
    std::vector<QMetaObject::Connection> m_connections;
    // The undo step current when the commit's group opened.
    qint32 m_commitStep = 0;
    // The view's records while a run over the whole index lasts; none otherwise.
    std::unique_ptr<PaneRunRecords> m_run;
    // The run's records are dropped, the view left standing where the run stands.
    void EndRun();
};

// The heading path with "<???>" for every empty level that stands above a filled deeper level;
// trailing empty levels stay empty.
QString MarkEmptyLevels(const QString& Entry);

// Whether the heading Entry (levels joined by TAB), taken to Level (0 the main heading), has
// subheadings or locators (a locator field that is not a "see " cross-reference) in the
// "Preview" view. The view is left on the last record looked at. RowBookmark is not used.
bool CurrentEntryHasSubheadingsOrLocators(const QString& Entry, const QVariant& RowBookmark,
                                          qint32 Level);

} // namespace TarnIndex
