#pragma once

#include "app/data/HeadingPaths.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
class Transaction;
} // namespace platform::db

namespace TarnIndex {

class TNP7DB;
class StepRunner;

// The view orders of a query cursor.
enum SortMethods : qint32 {
    smAsEntered = 0,
    smSorted = 1,
    smPageOrdered = 2,
};

// Record set types of a cursor.
enum RecordsetTypes : qint32 {
    rtQueryView = 0,  // the record source in the cursor's view order
    rtSortedView = 1, // the record source, always sorted
    rtTable = 2,      // the record table itself in record-number order
};

// What a record read from an exchange file brings with it: its label, initials and dates. A date
// that is not valid takes the time the record is added.
struct RecordStamps {
    qint16 Label = 0;
    QString Creator;
    QString Editor;
    QDateTime Created;
    QDateTime Edited;
};

// One named view over the record table of the open index: a record set with a current record,
// typed field access with key upkeep and edit stamping, navigation and bookmarks, adding and
// deleting. Operations that run on past failing steps leave the last failure as the pending
// error (source "IndexData") instead of failing.
class TNP7Recordset {
public:
    TNP7Recordset();
    ~TNP7Recordset();
    TNP7Recordset(const TNP7Recordset&) = delete;
    TNP7Recordset& operator=(const TNP7Recordset&) = delete;

    // Opening, record source and lifetime.
    void OpenTNP7Recordset(TNP7DB* Database, qint32 RecordsetType, qint32 SortMethod);
    // Forgets the database object when it closes this view; a transaction the view left open
    // is committed.
    void Detach();
    void CloseRS();
    bool IsOpen() const { return m_isOpen; }
    void SetIsOpen(bool value) { m_isOpen = value; }
    qint32 RecordsetType() const { return m_recordsetType; }
    void SetRecordsetType(qint32 value) { m_recordsetType = value; }
    const QString& Name() const { return m_name; }
    void SetName(const QString& value) { m_name = value; }
    bool ConvertV6TableToV7(const QVariant&, const QVariant&) { return false; }
    bool ConvertV5TableToV7(const QVariant&, const QVariant&) { return false; }
    bool Filtered() const;
    bool Grouped() const;
    void FilterTheIndex() { RecreateRecordset(); }
    void ResetEditor();
    void SetTextControl(std::shared_ptr<TarnTextbox::TarnText> TextObject);
    // Workspace transactions. A transaction still open when the cursor closes is committed.
    void StartTransaction();
    void EndTransaction();
    std::shared_ptr<platform::db::Recordset> PageOrderTableRecordset();
    void DeleteNamedTable(const std::shared_ptr<platform::db::Database>& Database,
                          const QString& TableName);
    void Requery();
    void RecreateRecordset();
    const QString& RecordSource() const { return m_recordSource; }
    qint32 SortMethod() const { return m_sortMethod; }
    void SetSortMethod(qint32 value);
    QString SnapshotPath() const;
    void UseIndexTable();
    void UseCombineTable();
    void ReuseCombineTable();

    // The query of a view: the record table filtered by `filterSql` and the group, records whose
    // ID is above `idMark` kept in, ordered by `sortMethod`.
    static QString BuildRecordSource(bool grouped, const QString& filterSql, qint32 idMark,
                                     qint32 sortMethod);
    static QString SortOrderClause(qint32 sortMethod);

    // Heading paths of the current record and of given texts.
    int Levels(const QString& Entry) const { return TarnIndex::Levels(Entry); }
    QString LevelText(const QString& Entry, int Level) const;
    LevelArray SplitEntry(const QString& Entry, qint32 SizeMode, int Size = 0) const;
    LevelArray EntryAsArray(qint32 SizeMode, int Size = 0);
    int MaxLevel();
    QString Stuff(const QString& Text, int Start, int Length, const QString& InsertText) const;

    // Typed fields of the current record.
    QString Main();
    void SetMain(const QString& value);
    // Level 1 to 9.
    QString Sub(int level);
    void SetSub(int level, const QString& value);
    QString Sub1() { return Sub(1); }
    void SetSub1(const QString& value) { SetSub(1, value); }
    QString Sub2() { return Sub(2); }
    void SetSub2(const QString& value) { SetSub(2, value); }
    QString Sub3() { return Sub(3); }
    void SetSub3(const QString& value) { SetSub(3, value); }
    QString Sub4() { return Sub(4); }
    void SetSub4(const QString& value) { SetSub(4, value); }
    QString Sub5() { return Sub(5); }
    void SetSub5(const QString& value) { SetSub(5, value); }
    QString Sub6() { return Sub(6); }
    void SetSub6(const QString& value) { SetSub(6, value); }
    QString Sub7() { return Sub(7); }
    void SetSub7(const QString& value) { SetSub(7, value); }
    QString Sub8() { return Sub(8); }
    void SetSub8(const QString& value) { SetSub(8, value); }
    QString Sub9() { return Sub(9); }
    void SetSub9(const QString& value) { SetSub(9, value); }
    QString Entry();
    void SetEntry(const QString& value);
    QString Page();
    void SetPage(const QString& value);
    QString SortKey();
    void SetSortKey(const QString& value);
    QString PageKey();
    void SetPageKey(const QString& value);
    qint16 LabelID();
    void SetLabelID(qint16 value);
    // The current record's entry, page, label and record number in one read, as Entry, Page,
    // LabelID and Bookmark answer them; false, with nothing assigned, when it cannot be read
    // (the caller then asks each of them and meets the failure as they report it).
    bool ReadLocatorFields(QString& Entry, QString& Page, qint16& LabelID, qint32& RecNo);
    // The same four fields of every record of the view in its order, read in one pass rather
    // than record by record (for a run over the whole view); false, with nothing assigned, when
    // the view cannot be read.
    struct LocatorFields {
        QString Entry;
        QString Page;
        qint16 LabelID = 0;
        qint32 RecNo = 0;
    };
    bool ReadAllLocatorFields(std::vector<LocatorFields>& Rows);
    // A numbered field of such a record as Fields answers it (1 the record number, 2 to 11 the
    // heading levels, 12 the page field); false for a field the record does not hold.
    static bool LocatorField(const LocatorFields& Row, qint16 Index, QVariant& Value);
    bool Selected();
    void SetSelected(bool value);
    qint32 ID();
    qint32 Record();
    void SetRecord(qint32 value);
    QString Creator();
    void SetCreator(const QString& value);
    QString Editor();
    void SetEditor(const QString& value);
    QDateTime Created();
    void SetCreated(const QDateTime& value);
    QDateTime Edited();
    void SetEdited(const QDateTime& value);
    void SetUserInitials(const QString& value) { m_userInitials = value.left(3); }
    const QString& UserInitials() const { return m_userInitials; }
    bool KeepCreatorEditor() const { return m_keepCreatorEditor; }
    void SetKeepCreatorEditor(bool value) { m_keepCreatorEditor = value; }
    void TouchCurrentRecord();

    // Key settings and upkeep.
    // HalfMaxKeySize, SortByPage and SortByPageLevel are the sorting object's while the
    // database object has one, so the entry searches follow the index's sorting settings; the
    // stored values serve a cursor without one.
    qint32 HalfMaxKeySize() const;
    void SetHalfMaxKeySize(qint32 value) { m_halfMaxKeySize = value; }
    qint32 MaxKeySize() const { return m_maxKeySize; }
    void SetMaxKeySize(qint32 value) { m_maxKeySize = value; }
    bool SortByPage() const;
    void SetSortByPage(bool value) { m_sortByPage = value; }
    qint16 SubheadingLevels() const { return m_subheadingLevels; }
    void SetSubheadingLevels(qint16 value) { m_subheadingLevels = value; }
    qint32 SortByPageLevel() const;
    void SetSortByPageLevel(qint32 value) { m_sortByPageLevel = value; }
    // Builds the current record's keys again and saves it; true when a key it stored changed.
    bool UpdateCurrentRecSortKeys();

    // Navigation, positions and bookmarks.
    bool SeekRecord(qint32 RecordNumber);
    qint32 MaxRec() const;
    qint64 AbsolutePosition();
    void SetAbsolutePosition(qint64 Position);
    // The current record's number; the 16-bit 0 when there is none.
    QVariant Bookmark();
    // A number (or a text that is one) is a record number; any other value an engine bookmark
    // (bytes, or the text LastModified gives).
    void SetBookmark(const QVariant& Bookmark);
    bool GotoBookmark(const QVariant& Bookmark);
    // The view's rows by record number, read in one statement. GotoBookmark with them places a
    // record number without a search of its own, for a command that visits many rows; a record
    // not in the view when they were read is not found.
    using RecordPlaces = QHash<qint32, QByteArray>;
    RecordPlaces ReadRecordPlaces();
    bool GotoBookmark(const QVariant& Bookmark, const RecordPlaces& Places);
    bool FindByRecord(const QString& Operator, qint32 RecordNumber);
    bool FindRecord(qint32 RecordNumber);
    QString Index();
    void SetIndex(const QString& IndexName);
    bool FindFirstRec(qint32 RecordNumber);
    // The value is written as a number or as a quoted text literal.
    bool FindFirst(const QString& FieldName, const QVariant& Value);
    QString LastModified();
    qint64 RecordCount();
    std::shared_ptr<platform::db::Recordset> RecordsetObject() const { return m_rs; }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool BOF();
    bool EOF_();

    // Field access by logical number: 1 Record, 2 to 11 the heading levels, 12 Page,
    // 13 SortKey, 14 PageKey, 15 Selected, 16 Label, 17 Created, 18 Edited, 19 Creator,
    // 20 Editor.
    qint16 FieldCount() const;
    QString FieldName(qint16 Index);
    qint16 FieldType(qint16 Index) const;
    qint16 FieldSize(qint16 Index) const;
    QVariant Fields(qint16 Index);
    void SetFields(qint16 Index, const QVariant& value);
    void SaveField(qint16 Index, QVariant value);
    void RecToPage(qint32& RecordNumber, LevelArray& Levels, QString& PageText);

    // Entry searches. The sorted-order searches put the view on the record whose heading path
    // fits the given entry best, comparing level sort keys.
    bool GotoClosestEntry(const QString& Entry, bool& ExactOnly);
    bool SeekEntryForSeekXrefCheck(const QString& Entry);
    // Works on the application's database object and its "Preview" view; 0 for none.
    qint32 FindClosestEntry(const QString& Entry);
    bool GotoExactEntry(const QString& Entry, const QString& PageText);
    bool xSeekExactEntry(const QString& Entry);
    // The operator is one of =, <>, <, <=, >, >=; any other is errInvalidProcedureCall.
    bool FindBySortKeyWithPage(const QString& Operator, const QString& PageText,
                               const QString& Entry);
    bool FindByPageKey(const QString& Operator, const QString& Key);

    // Adding and deleting.
    QString GetErrorMessage(const QVariant&) const { return {}; }
    QString GetLastErrModule() const { return {}; }
    qint16 GetLastErrNo() const { return 0; }
    qint32 AddEntry(const QString& Entry, const QString& Page);
    // Adds a record as AddEntry does (the same keys, dates and initials; its ID as its number)
    // within a run of records added inside a transaction the caller holds: no transaction of its
    // own, the current record stays, and the row is not read back. Stamps, when given, replace
    // the label, initials and valid dates in the same write. Gives the fields written, by
    // RecordColumn, for the record's undo snapshot. Raises on failure.
    QVariantList AddEntryInRun(const QString& Entry, const QString& Page,
                               const RecordStamps* Stamps = nullptr);
    void AppendBlank();
    void DeleteCurrentRecord();
    // Writes a record whole in one edit, nothing stamped: a new record (made current) with
    // `RecordNumber`, or the current record keeping its number; the heading path and Page as
    // given, with their keys. Failures reach the caller and nothing of the edit is saved.
    void WriteWholeRecord(bool NewRecord, qint32 RecordNumber, const QString& Entry,
                          const QString& Page, bool Selected, qint16 Label, const QString& Creator,
                          const QString& Editor, const QVariant& Created, const QVariant& Edited);
    // A heading path or locator with its codes paired as every stored text has them
    // (`PairedCodes`), its spaces as they are: for records written whole from another file.
    QString PairCodes(const QString& text);

private:
    TNP7DB& Owner() const;
    platform::db::Recordset& RS() const;
    std::shared_ptr<platform::db::Recordset> OpenQuery(const QString& sql) const;
    QString BuildRecordSource();
    // The text loaded into the styled-text object and read back in canonical form, without
    // outer spaces, double spaces collapsed as the preference says.
    QString CleanText(const QString& text);
    TarnTextbox::TarnText& TextConverter();
    QString MakeSortKey(const QString& entry, const QString& page) const;
    QString MakePageKey(const QString& page) const;
    QString TextField(int position);
    QVariant ValueField(int position);
    // One complete edit of the current record: `write` runs between Edit and Update; the
    // database object raises IndexChanged at the end. A value too long for its column cancels
    // the edit and is raised to the caller.
    void EditRecord(const std::function<void(StepRunner&)>& write);
    void PutField(StepRunner& run, int position, const QVariant& value);
    // Edit (or AddNew), `write`, Update; a failure cancels the edit and reaches the caller.
    void SaveEdit(const std::function<void()>& write, bool newRecord = false);
    std::pair<Galley::Sorting&, Galley::cLocators&> KeyBuilders() const;
    void Stamp(StepRunner& run);
    QString ReadHeadingLevel(int level);
    void WriteHeadingLevel(int level, const QString& text);
    void MakeLastModifiedCurrent();
    void FinishTransaction();
    // Adds a record filled by `fill`, makes it current and gives it its ID as record number.
    void SaveNewRecord(const std::function<void()>& fill);
    // A new record's fields from the heading path on (colEntry to colEditor): its keys, both
    // dates now and the user's initials.
    QVariantList NewRecordValues(const QString& entry, const QString& page, const QString& sortKey,
                                 const QString& pageKey) const;
    QVariantList NewEntryValues(const QString& Entry, const QString& Page);
    void FillNewRecord(const QVariantList& values);

    // Normalises `value` into field `index` of the record being edited, with key upkeep.
    void PutNumberedField(qint16 index, const QVariant& value);
    QString LevelKey(const QString& text, int level, bool seekForm) const;
    bool ClosestEntry(const QString& entry, bool exactOnly, bool seekForm,
                      const QString& procedure);

    TNP7DB* m_db = nullptr;
    std::shared_ptr<TarnTextbox::TarnText> m_text;
    qint32 m_halfMaxKeySize = 10;
    bool m_isOpen = false;
    bool m_keepCreatorEditor = false;
    qint32 m_maxKeySize = 0;
    QString m_name;
    std::shared_ptr<platform::db::Recordset> m_savedIndexRs;
    qint32 m_recordsetType = 0;
    QString m_recordSource;
    std::shared_ptr<platform::db::Recordset> m_rs;
    bool m_sortByPage = false;
    qint32 m_sortByPageLevel = 1;
    qint32 m_sortMethod = 0;
    qint16 m_subheadingLevels = 1;
    QString m_userInitials;
    std::vector<std::unique_ptr<platform::db::Transaction>> m_transactions;
};

} // namespace TarnIndex
