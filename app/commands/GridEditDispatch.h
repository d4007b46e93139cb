#pragma once

#include "app/commands/CommandServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace TarnIndex {

// What the grid's edit dispatcher reads from the grid before a heading command, so that the
// command runs on the records without a widget.
struct GridEditRequest {
    qint32 Code = 0;         // the edit command code (GridEditCommands)
    qint32 Level = -2;       // -2: the level of the grid's current column
    qint32 FieldNo = 2;      // the grid's current field number (2 main heading .. 12 locator)
    bool Duplicate = false;  // copy the records first and change the copies
    qint32 PresetLevel = -2; // the level for marked rows without asking, or -2
    qint32 CurrentRecNo = 0; // the grid's current row
    RecordList Marked;       // the marked rows in the grid's order; empty for the current row
    bool Forward = true;     // the marks were made forward
    // The open cell editor: caret, selection length and coded text (0, 0, "" when closed).
    int SelStart = 0;
    int SelLength = 0;
    QString EditText;
};

// What the dispatcher did, for the grid's finishing steps.
struct GridEditOutcome {
    // False when the level was refused; a cancelled level question leaves it true.
    bool Result = true;
    // The records were worked on (the finishing steps follow).
    bool Ran = false;
    qint32 Level = -2;
    qint32 WorkingLevel = -2;
    qint32 RestoreLevel = -2;
    // The record worked on for the current row (the copy when duplicated).
    qint32 Record = 0;
    // The records worked on for marked rows (the copies when duplicated).
    RecordList Marked;
};

// Asks for the level marked rows are worked at, with the command's name: the chosen entry's
// number (Main 1, Sub<i> i + 1, Page 11), or -1 when cancelled; Separator receives the joining
// text.
using FieldQuestion = std::function<int(const QString& Command, QString& Separator)>;

// The grid edit dispatcher's work on the records: checks the level of the current row or of
// every marked row (a refusal changes nothing), copies the records first when asked, and runs
// the command's per-record operation on each, journalled in one undo step (two per record for
// a split). The level question is asked only for marked rows without a preset level.
GridEditOutcome RunGridEdit(const GridEditRequest& Request, const FieldQuestion& Ask);

// A heading level of the pane (its locator line -2, its separator -1) under which a child
// heading can be made: 0 to S - 1.
bool ChildLevelAvailable(qint32 Level);

// The level of a grid column for the dispatcher: its field number minus 2, with the locator
// column as -2.
qint32 ColumnLevel(qint32 FieldNo);

} // namespace TarnIndex
