#pragma once

#include "controls/galley/GalleyHost.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace TarnIndex {

class TNP7Recordset;

// The main window's two formatted-index panes: the pane beside the grid and the type-ahead
// browse pane shown over the same place.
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
    // The browse pane passes failures over (the answer stays as it was).
    void DBQueryRecordCount(qint32& RecordCount) override;
    void DBQueryAbsolutePosition(qint32& Index) override;
    void DBQueryAllPages(qint32& CurRec, Galley::gleHeadingLevel& Level, QString& Pages,
                         QString& RecNos) override;
    // The pane beside the grid answers the "Grid" view's highest record number.
    void DBQueryMaxRecord(qint32& MaxRec) override;
    void DBUseIndexTable() override;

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

protected:
    // The "Preview" view of the open index; none while no index is open.
    static TNP7Recordset* View();
    bool IsPreview() const { return m_role == PaneRole::Preview; }

private:
    PaneRole m_role;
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
