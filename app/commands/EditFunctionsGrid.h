#pragma once

#include "app/commands/CommandServices.h"
#include "app/data/HeadingPaths.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

class TNP7Recordset;

// The edit command codes of the grid's edit dispatcher.
enum GridEditCommands : qint32 {
    ecSwap = 0,
    ecPromote = 1,
    ecDemote = 2,
    ecCombine = 3,
    ecShiftLeft = 4,
    ecShiftRight = 5,
    ecShiftLeftToMain = 6,
    ecSwapAcronym = 7,
    ecCreateReciprocalXref = 8,
    ecToggleSeeSeeAlso = 9,
    ecIncrementPage = 10,
    ecDecrementPage = 11,
    ecSplitToBuffer = 12,
};

// The operations that rewrite the heading of one record at a time, and the grid operations that
// add and remove whole records. Levels are 0 (the main heading) to 6, -1 the locator field. The
// per-record operations work on the "Preview" view and journal nothing: their callers open the
// undo step, close the grid's cell editor and save its row first. An edited cell is passed as
// its text, caret position (plain characters before it) and selection length; an empty text or
// SelStart -1 means the whole level (callers working on several marked rows pass -1).
class EditFunctions_Grid {
public:
    qint32 LastField() const { return m_lastField; }
    void SetLastField(qint32 value) { m_lastField = value; }

    // Gives each locator of the entry of CurRecNo at Level a new subheading "<New Sub ...>" of
    // its own; the number of the first record made, or 0. Level must be below the index's
    // subheading levels.
    qint32 NewChildTakeLocator(qint32 CurRecNo, qint32 Level);
    // Adds a record that repeats CurRecNo's heading down to Level and puts NewText at Level (or
    // at Level + 1 as a child); its number, or 0.
    qint32 NewEntry(qint32 CurRecNo, qint32 Level, bool AsChild, const QString& Page,
                    const QString& NewText);
    // Copies the grid's marked rows (in the grid's order; taken from the last when not
    // Forward), or its current row when none is marked. The copies are marked and copy 1 becomes
    // the grid's current row. Result: the copy of the last marked row, or 0 without marks;
    // Copies receives every copy in the grid's order.
    qint32 Duplicate(bool Group, const RecordList& Marked, bool Forward, qint32 CurrentRecNo,
                     RecordList* Copies = nullptr);
    // Adds the record prepared by SplitToBuffer; its number.
    qint32 NewRecordFromSplitToBuffer();
    // Ends every record of the heading of CurRecNo at Level, keeping the locators, and removes
    // the duplicates that leaves; the record to show, or 0. Level must be 0 to S - 1.
    qint32 ConsumeSubheadings(qint32 CurRecNo, qint32 Level);

    // The "Notice" that a record was not found, with the module and procedure when given.
    static void ReportRecNoSeekError(const QString& Message, const QString& Module,
                                     const QString& Procedure);
    // That report for a record number: "Could not find specified record: " and the number.
    static void ReportRecordNotFound(qint32 Record, const QString& Module,
                                     const QString& Procedure);

    void Shiftleft(qint32 CurRecNo, qint32 Level);
    void ShiftLeftToMain(qint32 CurRecNo, qint32 Level);
    void SwapAcronym(qint32 CurRecNo, qint32 Level);
    void CreateReciprocalXref(qint32 CurRecNo);
    void Swap(qint32 CurRecNo, qint32 Level);
    void Combine(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                 const QString& EditText);
    void Promote(qint32 CurRecNo, qint32 Level, const QString& Separator, int SelStart,
                 int SelLength, const QString& EditText);
    void ShiftRightx(qint32 CurRecNo, qint32 Level);
    void Demote(qint32 CurRecNo, qint32 Level, const QString& Separator, int SelStart,
                int SelLength, const QString& EditText);
    // Keeps the first part of the level in the record and prepares the rest as a new record.
    void SplitToBuffer(qint32 CurRecNo, qint32 Level, const QString& Separator, int SelStart,
                       int SelLength, const QString& EditText);
    // True when a split would leave text at the level and move text to the new record.
    bool CanSplit(qint32 CurRecNo, qint32 Level, const QString& Separator, int SelStart,
                  int SelLength, const QString& EditText);
    // The staying and moving texts a split of the level of record CurRecNo on the "Preview" view
    // would make; false, with nothing divided, when the level is outside the index or the record
    // is not found.
    static bool DivideRecordForSplit(qint32 CurRecNo, qint32 Level, const QString& Separator,
                                     int SelStart, int SelLength, const QString& EditText,
                                     QString& Keep, QString& Move);
    // Marks the listed records in the grid.
    void UpdateGridSelectedRecs(const RecordList& Records);

    // Moves locator field Locator of the entry of CurRecNo at Level onto a new child
    // "<New Sub Locator>": adds the child, deletes the entry's records that carry exactly that
    // locator field, and gives the child the field. The child's number, or 0.
    qint32 TakeLocatorIntoChild(qint32 CurRecNo, qint32 Level, const QString& Locator);
    // Empties levels Level + 1 and below of every record of the heading that has them, in one
    // step of that description, then deletes the duplicates this makes; the record to show, or
    // 0 when the heading is not found. Level must be 0 to S - 1.
    qint32 FoldSubheadings(qint32 CurRecNo, qint32 Level, const QString& Description);

    // The dispatcher's level check before a command: Level -2 becomes the grid's current
    // field number minus 2, a level above 6 or S the locator field; a refusal shows its notice.
    // LowestSubheadingText is the current row's text at level S (the Shift Right data check).
    static bool CheckEditLevel(qint32 Command, qint32& Level, qint32 CurrentFieldNo,
                               const QString& LowestSubheadingText);
    // The level the undo step returns to (in the pane's numbering) and the working level.
    static void GetRestoreLevel(qint32 Command, qint32 Level, qint32 ColumnLevel,
                                qint32& RestoreLevel, qint32& WorkingLevel);

    const QString& SplitBufferEntry() const { return m_splitBufferEntry; }
    const QString& SplitBufferPage() const { return m_splitBufferPage; }

private:
    // Finds the record on the "Preview" view, or reports it as missing for Procedure.
    static TNP7Recordset* FindOrReport(qint32 CurRecNo, const QString& Procedure);
    static LevelArray GetEntryLevels(TNP7Recordset& Cursor);
    static void WriteLevels(TNP7Recordset& Cursor, const LevelArray& Levels);
    // Divides the level for a split into the staying and the moving text.
    static void DivideForSplit(const LevelArray& Levels, qint32 Level, const QString& Separator,
                               int SelStart, int SelLength, const QString& EditText, QString& Keep,
                               QString& Move);

    qint32 m_lastField = 0;
    QString m_splitBufferEntry;
    QString m_splitBufferPage;
};

} // namespace TarnIndex
