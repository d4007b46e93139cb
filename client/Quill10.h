#pragma once

// The client library of the command interface: a program loads it to drive the running
// Tarn Index through the exchange files of the per-user data folder. No failure is reported as
// an exception except `IndexRows::Item` with a position or key that no row has: failures show
// as false, 0 or an empty text.

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#if defined(QUILL10_BUILDING)
#define QUILL10_API __attribute__((visibility("default")))
#else
#define QUILL10_API
#endif

namespace Quill10 {

enum tnSortOrders { soUndefined = -1, soAsEntered = 0, soSorted = 1, soPageOrdered = 2 };
enum UndoTypes { undoEdit = 0, undoDelete = 1 };

class Interface;
class IndexRows;

// One record of the grid view as the last "LoadIndexRows" gave it. Writing a heading, the
// locator, the label or the selection marks that field as changed, even with the same value.
class QUILL10_API IndexRow {
public:
    ~IndexRow();
    IndexRow(const IndexRow&) = delete;
    IndexRow& operator=(const IndexRow&) = delete;

    bool Deleted() const;
    void SetDeleted(bool Value);
    // The change line that carries this row back to the program.
    QString DelimitedRecord() const;
    qint32 Record() const;
    void SetRecord(qint32 Value);
    // 0 is the main heading, 1 to 6 the subheadings; any other index reads "" and writes nothing.
    QString Heading(int Index) const;
    void SetHeading(int Index, const QString& Value);
    QString Main() const { return Heading(0); }
    void SetMain(const QString& Value) { SetHeading(0, Value); }
    QString Sub1() const { return Heading(1); }
    void SetSub1(const QString& Value) { SetHeading(1, Value); }
    QString Sub2() const { return Heading(2); }
    void SetSub2(const QString& Value) { SetHeading(2, Value); }
    QString Sub3() const { return Heading(3); }
    void SetSub3(const QString& Value) { SetHeading(3, Value); }
    QString Sub4() const { return Heading(4); }
    void SetSub4(const QString& Value) { SetHeading(4, Value); }
    QString Sub5() const { return Heading(5); }
    void SetSub5(const QString& Value) { SetHeading(5, Value); }
    QString Sub6() const { return Heading(6); }
    void SetSub6(const QString& Value) { SetHeading(6, Value); }
    QString Page() const;
    void SetPage(const QString& Value);
    int Label() const;
    void SetLabel(int Value);
    bool Selected() const;
    void SetSelected(bool Value);
    QString DateCreated() const;
    QString DateEdited() const;
    QString Creator() const;
    QString Editor() const;

private:
    friend class IndexRows;
    friend struct IndexRowsAccess;
    IndexRow();
    struct Data;
    std::unique_ptr<Data> d;
};

// The rows of the last "LoadIndexRows", in the order of the program's grid view. A row kept by
// the caller stays valid after a reload, detached from the collection.
class QUILL10_API IndexRows {
public:
    using const_iterator = std::vector<std::shared_ptr<IndexRow>>::const_iterator;

    ~IndexRows();
    IndexRows(const IndexRows&) = delete;
    IndexRows& operator=(const IndexRows&) = delete;

    int Count() const;
    const_iterator begin() const;
    const_iterator end() const;
    // The 1-based position of that very row, 0 when it is not in the collection.
    int IndexOf(const IndexRow& Row) const;
    int IndexOf(const std::shared_ptr<IndexRow>& Row) const;
    // The row at a 1-based position, or the row of a record number's text; std::out_of_range
    // when no row has it.
    std::shared_ptr<IndexRow> Item(int Index) const;
    std::shared_ptr<IndexRow> Item(const QString& Key) const;

private:
    friend class Interface;
    friend struct IndexRowsAccess;
    IndexRows();
    struct Data;
    std::unique_ptr<Data> d;
};

// The client side of the command interface: connect, send one command at a time, close.
class QUILL10_API Interface {
public:
    Interface();
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    QString Backup(const QString& Path);
    // Sends the changed rows (when any) and reloads them; false when a row cannot be sent (a
    // TAB or line break in a text, a label outside 0 to 9: nothing is sent, rows and marks
    // stay) or the program refused or did not answer.
    bool CommitRowChanges(const QString& UndoCaption);
    // "7/4/2006 3:05:09 PM" as 20060704150509; 19000101000000 for any other shape.
    static double ConvertTimeToDouble(const QString& TarnTime);
    static QString ConvertTimeToString(const QString& TarnTime);
    // The per-user data base (28) and documents (5) folders; "" for other numbers.
    static QString GetSpecialFolderPath(qint32 SpecialFolder);
    // The exchange folder, with a trailing separator.
    static QString GetLocalAppDirectory();
    QString IndexPath();
    QString BackupPath();
    bool SetConfigForWordEmbed();
    Quill10::IndexRows& IndexRows();
    bool RequestConnection();
    bool CloseConnection();
    qint32 FirstRow();
    qint32 LastRow();
    qint32 NextRow();
    qint32 PreviousRow();
    qint32 FirstCell();
    qint32 LastCell();
    qint32 NextCell();
    qint32 PreviousCell();
    bool GotoRecord(qint32 RecNo);
    bool GroupOnRecNos(const QString& RecNos);
    qint32 AddRow(const QString& Entry, const QString& Locator);
    qint32 TimeoutTest();
    bool SetSortOrder(tnSortOrders SortOrder, bool MaintainGroup);
    tnSortOrders GetSortOrder();
    bool PutEntry(const QString& NewEntry);
    bool PutLocator(const QString& NewLocator);
    QString GetEntry();
    bool LoadIndexRows();
    QString GetLocator();
    QString GetCellText();
    qint32 GetCellFieldNo();
    qint32 CurRowRecNo();
    qint32 GetLabel();
    bool PutLabel(qint32 Label);
    QString CurRowCreator();
    QString CurRowEditor();
    QString CurRowDateCreated();
    QString CurRowDateEdited();
    qint32 GetFirstRowRecNo();
    qint32 GetLastRowRecNo();
    qint32 DeleteCurRow();
    bool EndUndo();
    bool EndGroupUndo();
    QString GenerateIndex();
    QString PutCellText(const QString& CellText);
    qint32 Subheadings();

private:
    friend struct InterfaceAccess;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Quill10
