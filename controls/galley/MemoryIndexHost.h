#pragma once

#include "controls/galley/GalleyHost.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace Galley {

class GalleyEngine;

// A host that answers the record-source events from records held in memory, in the order of
// their sort keys: for indexes that live nowhere else (samples, tests, measurements). Its
// combine table joins the page fields of records with equal headings.
class MemoryIndexHost : public GalleyHost {
public:
    struct Record {
        qint32 RecNo = 0;
        QString Entry; // heading levels joined by TAB
        QString Page;
        qint16 LabelID = 0;
    };

    // Adds a record and returns its number.
    qint32 Add(const QString& Entry, const QString& Page, qint16 LabelID = 0);
    // Orders the records by the sort keys the engine makes with its settings, then by their page
    // keys, as the index's views order them.
    void Sort(GalleyEngine& Engine);
    const std::vector<Record>& Records() const { return m_records; }

    // Events raised during the last run, by name, in order (progress events left out).
    const QStringList& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }
    // Makes DBCreateCombineTable fail.
    bool FailCombineTable = false;

    void DBMoveFirst(bool& BOF_) override;
    void DBMoveLast(bool& EOF_) override;
    void DBMoveNext(bool& EOF_) override;
    void DBMovePrevious(bool& BOF_) override;
    void DBFindRecord(qint32& RecNo, bool& Found) override;
    void DBFindClosestEntry(QString& Entry, bool& Found) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryRecord(qint32& RecNo) override;
    void DBQueryEntry(QString& Entry) override;
    void DBQueryField(qint16 FieldNo, QVariant& Fld) override;
    void DBQueryLabel(qint16& LabelID) override;
    void DBQueryRecordCount(qint32& RecordCount) override;
    void DBQueryAbsolutePosition(qint32& Index) override;
    // Moves to the record at position NewValue (held to the view) and answers its entry.
    void DBScrollBarChange(qint32& NewValue, QString& Entry) override;
    // The non-empty Page fields of the records whose whole heading path is CurRec's, none when
    // CurRec has a heading below Level; the cursor stays where it is.
    void DBQueryAllPages(qint32& CurRec, gleHeadingLevel& Level, QString& Pages,
                         QString& RecNos) override;
    // The record changes: each is applied to the records (a new record goes before the first
    // one that sorts after its heading; the cursor stays at the position of a deleted record,
    // on the record after it) and logged with its arguments.
    void DBAddEntry(QString& Entry, QString& Page, qint32& NewRecNo) override;
    void DBEditPageField(qint32& RecNo, QString& NewValue) override;
    void DBDeleteRecord(qint32& Record) override;
    void DBRequeryRecordset() override;
    // Logged with their arguments; a heading command answers its own record in NewRecNo.
    void CMDDoEdit(gleEditCommands Action, qint32 CurRecNo, gleHeadingLevel& Level,
                   qint32& NewRecNo, qint16 SelStart, qint16 SelLength, const QString& EditText,
                   bool& Duplicate, bool& Group) override;
    void BeforeCommitEdits() override;
    void AfterCommitEdits() override;
    void DBDeleteCombineTable() override;
    void DBCreateCombineTable() override;
    void DBPopulateCombineTable() override;
    void DBCombinePages() override;
    void DBUseCombineTable() override;
    void DBUseIndexTable() override;
    void CMDStartProgress(const QString& Caption) override;
    void CMDStopProgress() override;

private:
    const std::vector<Record>& View() const { return m_useCombined ? m_combined : m_records; }
    const Record* Current() const;
    // The position of a record number in the view, by a table made on first use.
    qint64 PositionOf(qint32 RecNo);

    std::vector<Record> m_records;
    std::vector<Record> m_combined;
    bool m_useCombined = false;
    qint64 m_pos = -1; // -1 before the first record, size() after the last
    qint32 m_nextRecNo = 1;
    QHash<qint32, qint64> m_positions; // empty until asked, emptied by every change of the view
    QStringList m_events;
};

} // namespace Galley
