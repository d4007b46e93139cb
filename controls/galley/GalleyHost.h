#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

namespace Galley {

// One record as a walk over many records reads it: its heading path (as DBQueryEntry answers
// it), its locator field (field 11 of DBQueryField), its label and its record number.
struct LocatorRecord {
    QString Entry;
    QString Locator;
    qint16 LabelID = 0;
    qint32 RecNo = 0;
};

// The events of the formatted-index pane. The pane never opens an index: it reads and changes
// records only through these members, which its host implements. Each event is a synchronous
// call; the host answers by assigning the by-reference arguments. A default body leaves them as
// the pane passed them, and the pane passes the safe answers: BOF and EOF true, not found,
// counts and record numbers 0, empty texts. So a host that answers nothing ends every walk.
class GalleyHost {
public:
    virtual ~GalleyHost() = default;

    // Record-source events.
    virtual void DBAddEntry(QString& Entry, QString& Page, qint32& NewRecNo) {
        (void)Entry, (void)Page, (void)NewRecNo;
    }
    // A failure (a thrown platform::Error) makes the pane generate from the index table.
    virtual void DBCreateCombineTable() {}
    virtual void DBCombinePages() {}
    virtual void DBDeleteRecord(qint32& Record) { (void)Record; }
    virtual void DBDeleteCombineTable() {}
    virtual void DBEditPageField(qint32& RecNo, QString& NewValue) { (void)RecNo, (void)NewValue; }
    // Never raised by the pane.
    virtual void DBEditEntry(qint32& RecNo, QString& NewValue) { (void)RecNo, (void)NewValue; }
    virtual void DBRequeryRecordset() {}
    virtual void DBPopulateCombineTable() {}
    virtual void DBUseCombineTable() {}
    virtual void DBUseIndexTable() {}
    virtual void DBFindClosestEntry(QString& Entry, bool& Found) { (void)Entry, (void)Found; }
    virtual void DBFindRecord(qint32& RecNo, bool& Found) { (void)RecNo, (void)Found; }
    virtual void DBMoveNext(bool& EOF_) { (void)EOF_; }
    virtual void DBMovePrevious(bool& BOF_) { (void)BOF_; }
    virtual void DBMoveFirst(bool& BOF_) { (void)BOF_; }
    virtual void DBMoveLast(bool& EOF_) { (void)EOF_; }
    // Scroll values are record positions, so they are 32-bit.
    virtual void DBScrollBarDrag(qint32& Index) { (void)Index; }
    virtual void DBScrollBarChange(qint32& NewValue, QString& Entry) {
        (void)NewValue, (void)Entry;
    }
    virtual void DBQueryAbsolutePosition(qint32& Index) { (void)Index; }
    virtual void DBQueryAllPages(qint32& CurRec, gleHeadingLevel& Level, QString& Pages,
                                 QString& RecNos) {
        (void)CurRec, (void)Level, (void)Pages, (void)RecNos;
    }
    virtual void DBQueryBOF(bool& IsBOF) { (void)IsBOF; }
    virtual void DBQueryRecord(qint32& RecNo) { (void)RecNo; }
    virtual void DBQueryEntry(QString& Entry) { (void)Entry; }
    virtual void DBQueryEOF(bool& IsEOF) { (void)IsEOF; }
    // FieldNo: 0 record number, 1 main heading, 2 to 10 subheadings 1 to 9, 11 the page field.
    virtual void DBQueryField(qint16 FieldNo, QVariant& Fld) { (void)FieldNo, (void)Fld; }
    virtual void DBQueryLabel(qint16& LabelID) { (void)LabelID; }
    // The current record read whole in one event, for walks over many records. A host that
    // reads its records in one go answers it itself; this one raises the four events.
    virtual void DBQueryLocatorRecord(LocatorRecord& Record) {
        DBQueryEntry(Record.Entry);
        QVariant locator;
        DBQueryField(11, locator);
        Record.Locator = locator.toString();
        DBQueryLabel(Record.LabelID);
        DBQueryRecord(Record.RecNo);
    }
    // A run over the whole index begins (On) and ends. In between the pane reads records
    // without changing any, and reads the view as requeried or combined before the run began,
    // so a host may answer the record-source events from those records read in one go.
    virtual void DBWholeRun(bool On) { (void)On; }
    // Never raised by the pane.
    virtual void DBQueryLowestLevel(gleHeadingLevel& MaxLevel) { (void)MaxLevel; }
    virtual void DBQueryMaxRecord(qint32& MaxRec) { (void)MaxRec; }
    virtual void DBQueryRecordCount(qint32& RecordCount) { (void)RecordCount; }

    // Command events.
    virtual void CMDDoEdit(gleEditCommands Action, qint32 CurRecNo, gleHeadingLevel& Level,
                           qint32& NewRecNo, qint16 SelStart, qint16 SelLength,
                           const QString& EditText, bool& Duplicate, bool& Group) {
        (void)Action, (void)CurRecNo, (void)Level, (void)NewRecNo, (void)SelStart;
        (void)SelLength, (void)EditText, (void)Duplicate, (void)Group;
    }
    virtual void CMDAddNew(qint32 CurRecNo, qint32& NewRecNo, gleAddNewAction& Action,
                           gleHeadingLevel Level, const QString& HeadingLabel,
                           const QString& Locators) {
        (void)CurRecNo, (void)NewRecNo, (void)Action, (void)Level, (void)HeadingLabel;
        (void)Locators;
    }
    virtual void CMDApplyEntryTranslations(QString& Text, bool ForPreview) {
        (void)Text, (void)ForPreview;
    }
    virtual void CMDApplyLocatorTranslations(QString& Text, bool ForPreview) {
        (void)Text, (void)ForPreview;
    }
    // Never raised by the pane.
    virtual void CMDCopySelectedRecsToClipboard(std::vector<qint32>& Selectedrecs,
                                                qint32& SelectedRecCount) {
        (void)Selectedrecs, (void)SelectedRecCount;
    }
    virtual void CMDDeleteHeadingWithNoLocatorsIfItHasChildHeadings(qint32& RecNo,
                                                                    gleHeadingLevel& Level,
                                                                    qint32& NewRecNo) {
        (void)RecNo, (void)Level, (void)NewRecNo;
    }
    virtual void CMDSelectHeading(qint32 CurRecNo, gleHeadingLevel Level,
                                  std::vector<qint32>& SelectedRecords) {
        (void)CurRecNo, (void)Level, (void)SelectedRecords;
    }
    virtual void CMDToggleLabel(qint32 CurRecNo, gleHeadingLevel Level, qint32& NewRecNo,
                                qint16& LabelID) {
        (void)CurRecNo, (void)Level, (void)NewRecNo, (void)LabelID;
    }
    // Never raised by the pane.
    virtual void CMDRemoveAllLocators(qint32 CurRecNo, gleHeadingLevel Level, qint32& NewRecNo) {
        (void)CurRecNo, (void)Level, (void)NewRecNo;
    }
    virtual void CMDStartProgress(const QString& Caption) { (void)Caption; }
    virtual void CMDStopProgress() {}
    virtual void CMDUpdateProgress(qint16 Percentage) { (void)Percentage; }

    // Notifications. The pane tells its own (clicks, the context menu, scrolling) as signals;
    // the engine tells these two through its listener (the host when there is none).
    virtual void NewCurrentRec(qint32& RecNo, gleHeadingLevel& Level, gleHeadingLevel& DBLevel) {
        (void)RecNo, (void)Level, (void)DBLevel;
    }
    virtual void Painted() {}
    virtual void EnterHeadingTextbox(QString& TarnText) { (void)TarnText; }
    virtual void EnterPageTextbox(QString& TarnText) { (void)TarnText; }
    virtual void EnterXrefTextbox(QString& TarnText) { (void)TarnText; }
    virtual void ExitHeadingTextbox(QString& TarnText) { (void)TarnText; }
    virtual void ExitPageTextbox(QString& TarnText) { (void)TarnText; }
    virtual void ExitXrefTextbox(QString& TarnText) { (void)TarnText; }
    virtual void HeadingTextChanged(QString& TarnText) { (void)TarnText; }
    virtual void PageTextChanged(QString& TarnText) { (void)TarnText; }
    virtual void NewRecordCount(gleNewRecordCountReasons& Reason) { (void)Reason; }
    virtual void XrefTextChanged(QString& TarnText) { (void)TarnText; }
    virtual void CheckForErrors(QString& Heading, QString& Locators, QString& Xrefs, bool& Cancel) {
        (void)Heading, (void)Locators, (void)Xrefs, (void)Cancel;
    }
    virtual void BeforeCommitEdits() {}
    virtual void AfterCommitEdits() {}
    // Never raised by the pane (the name keeps its historical spelling).
    virtual void Inititalize(bool& Canel) { (void)Canel; }
    virtual void KeyDown(qint16& KeyCode, qint16& Shift) { (void)KeyCode, (void)Shift; }
    virtual void KeyUp(qint16& KeyCode, qint16& Shift) { (void)KeyCode, (void)Shift; }
    virtual void KeyPress(qint16& KeyAscii) { (void)KeyAscii; }
};

} // namespace Galley
