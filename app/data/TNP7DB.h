#pragma once

#include "app/data/HeadingPaths.h"
#include "app/data/TNP7Filter.h"
#include "app/data/TNP7Recordsets.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

namespace TarnTextbox {
class TarnText;
}
namespace Galley {
class Sorting;
class cLocators;
} // namespace Galley
namespace platform::db {
class Database;
class Recordset;
} // namespace platform::db

namespace TarnIndex {

class TNP7Recordset;

// The record table of every index file.
inline const QString kIndexTable = QStringLiteral("Index_70");
// The condition of a group of the records already flagged.
inline const QString kSelectedGroupSQL = QStringLiteral("[Selected] = -1");

// The database object of an open index: the database file, its filter, its named views (the
// standing "Grid", "Preview" and "Undo" views and views opened for single operations) and what
// every view needs from the index as a whole. One object opens and closes every index of the
// run; a Secondary one reads another index without touching the program-wide slots, the undo
// journal or the working tables. Errors are reported through a number set by the call.
class TNP7DB : public QObject {
    Q_OBJECT
public:
    explicit TNP7DB(QObject* parent = nullptr);
    ~TNP7DB() override;

    // Opening and closing. An index that cannot be written opens with error number 3027 (and
    // True); a file that is not a sound index (damaged, empty, or no database) does not open and
    // is not written to: error number 3049.
    bool OpenDB(const QString& Path, std::shared_ptr<TarnTextbox::TarnText> TextObject,
                qint32& ErrNo, bool Secondary = false);
    void CloseDB();

    // The index file and its record table. An index that another opener works in (its journal
    // lock is held) is not replaced: error number 6.
    bool CreateIndexDatabase(const QString& Path, qint32& ErrNo);
    bool CreateV7Table(qint32& ErrNo);
    bool CreateV7TableWithDB(const std::shared_ptr<platform::db::Database>& Database,
                             qint32& ErrNo);

    // Views.
    std::shared_ptr<TNP7Recordset> OpenTNP7Recordset(const QString& Name, qint32 RecordsetType);
    void CloseRecordset(const std::shared_ptr<TNP7Recordset>& Recordset);
    std::shared_ptr<TNP7Recordset> GridRS() const { return m_views.Item(1); }
    std::shared_ptr<TNP7Recordset> PreviewRS() const { return m_views.Item(2); }
    std::shared_ptr<TNP7Recordset> UndoRS() const { return m_views.Item(3); }
    const TNP7Recordsets& Views() const { return m_views; }

    // Properties.
    std::shared_ptr<platform::db::Database> Database() const { return m_database; }
    std::shared_ptr<platform::db::Database> DatabaseObject() const { return m_database; }
    const QString& FullPath() const { return m_fullPath; }
    const QString& NameOnly() const { return m_name; }
    bool IsOpen() const { return m_isOpen; }
    bool Secondary() const { return m_secondary; }
    // A rewrite of most records' keys drops the key-order index while it runs and builds it
    // again once at its end, instead of moving its entries about record by record. Both run in
    // the caller's transaction; an index closed between them gets it back when it is opened.
    bool DropKeyOrder();
    void RebuildKeyOrder();
    // True while the open index cannot be written (its file or folder is read-only): it is shown,
    // its writes fail, and it has no undo journal.
    bool ReadOnly() const { return m_readOnly; }
    qint32 MaxRecNo() const { return m_maxRecNo; }
    void SetMaxRecNo(qint32 value) { m_maxRecNo = value; }
    const QString& UserInitials() const { return m_userInitials; }
    void SetUserInitials(const QString& value);
    qint16 SubheadingLevels() const { return m_subheadingLevels; }
    void SetSubheadingLevels(qint16 value);
    void SetSortingObj(std::shared_ptr<Galley::Sorting> SortingObj,
                       std::shared_ptr<Galley::cLocators> LocatorsObj);
    const std::shared_ptr<Galley::Sorting>& SortingObj() const { return m_sorting; }
    const std::shared_ptr<Galley::cLocators>& LocatorsObj() const { return m_locators; }
    TNP7Filter& Filter() { return m_filter; }
    void ClearFilter();
    void RaiseIndexChangedEvent() { emit IndexChanged(); }
    // The highest record ID in the record table, 0 when it is empty; resets MaxRecNo. Views keep
    // records above this mark in when they are filtered or grouped.
    qint32 HighestID();

    // View orders and view refresh. Panes are reached through App::ViewHost().
    qint32 SortMethod() const;
    void SetSortMethod(qint32 value);
    void ViewAsEntered(bool KeepTheGroup);
    void ViewSorted(bool KeepTheGroup);
    void ViewPageOrdered(bool KeepTheGroup);
    void RefreshViews(qint32 RecordNumber, qint32 HeadingLevel, qint32& DatabaseLevel);
    void RecreateRecordsets(bool Refresh, qint32 RecordNumber, qint32 HeadingLevel);
    void RequeryRecordsets(bool Refresh, qint32 RecordNumber, qint32 HeadingLevel,
                           qint32& DatabaseLevel);

    // What the views are narrowed and ordered by: the group, the "Grid" view's order and the
    // filter. An action that is rolled back puts it back as it was.
    struct ViewState {
        bool grouped = false;
        qint32 groupState = 0;
        QString groupSQL;
        qint32 sortMethod = -1;
        QString filter;
    };
    ViewState SaveViewState() const;
    // Rebuilds the views when anything differs; no pane is redrawn.
    void RestoreViewState(const ViewState& state);

    // Grouping and selection flags.
    bool Grouped() const { return m_grouped; }
    qint32 GroupState() const { return m_groupState; }
    const QString& GroupSQL() const { return m_groupSQL; }
    QString GroupData();
    // `Unused` is not read; it is kept so callers can pass what they always passed.
    bool GroupOnSQL(const QString& Condition, qint32& ErrNo, const QVariant& Unused = {});
    bool GroupOnSelectedRecords(qint32& ErrNo);
    void RefreshCurrentGroup();
    void Ungroup();
    void UnselectAll();
    void ClearSelectedRecords(bool InGroupOnly);
    QString GatherSelectedRecords();
    void SetSelectedFromDelimitedString(const QString& List);

    // The combine table: a scratch copy of the "Preview" view with the locators of each heading
    // joined into one row.
    void CreateCombineTable();
    void PopulateCombineTable(const QVariant& StartBookmark, qint32 Count);
    void CombinePages();
    void GetCurrentFromTable(platform::db::Recordset& Recordset, LevelArray& Levels,
                             qint16 MaxLevel);
    bool DeleteCombineTable(qint32& ErrNo);

signals:
    void IndexChanged();
    // The index is about to close: an action left open on it can still be ended.
    void IndexClosing();

private:
    void SetViewOrder(qint32 sortMethod, bool keepTheGroup);
    // What follows rebuilding the views: the panes brought back to a record, the status bar.
    void RefreshAfterRebuild(bool Refresh, qint32 RecordNumber, qint32 HeadingLevel);
    void MarkGroupRecords();
    // Rebuilds the views on the group; an empty group is ended with error 12.
    bool ShowGroup(qint32& ErrNo);
    void ResetGroup();
    static QString MakeTempKey(const LevelArray& Levels, qint32 KeySize);

    bool IndexTableMissing();
    std::shared_ptr<TNP7Recordset> OpenGridView();
    void AddFindIDField();

    std::shared_ptr<platform::db::Database> m_database;
    TNP7Filter m_filter;
    TNP7Recordsets m_views;
    std::shared_ptr<TarnTextbox::TarnText> m_text;
    std::shared_ptr<Galley::Sorting> m_sorting;
    std::shared_ptr<Galley::cLocators> m_locators;
    QString m_fullPath;
    QString m_name;
    bool m_isOpen = false;
    qint32 m_maxRecNo = 0;
    QString m_userInitials;
    qint16 m_subheadingLevels = 1;
    bool m_grouped = false;
    qint32 m_groupState = 0;
    QString m_groupSQL;
    bool m_secondary = false;
    bool m_readOnly = false;
};

} // namespace TarnIndex
