#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace TarnTextbox {
class iStyle;
}

namespace TarnIndex {

// The outcome of one find line on the record examined last; after combining, result 1 carries
// the record's answer and its hit.
struct LineResult {
    bool Matched = false;
    qint32 Field = -1;
    int BeginOffset = 0;
    int EndOffset = 0;
    qint32 Operator = 0;
    std::shared_ptr<TarnTextbox::iStyle> Style;
};

constexpr int MaxFindLines = 10;
using LineResults = std::array<LineResult, MaxFindLines + 1>; // lines 1 to 10; 0 unused

// Field indexes of hits: 0 the main heading, 1 to 6 subheadings 1 to 6 and 7 the page, as a
// find line's field choice numbers them; subheadings 7 to 9, which no field choice names, are
// 8 to 10, so a hit there is never taken for the page.
constexpr qint32 PageFieldIndex = 7;
constexpr qint32 LastFieldIndex = 10;

// The record cursor's field number of a field index: Main 2 to Sub6 8, Sub7 to Sub9 9 to 11,
// the page 12. Any other index raises "Illegal Index in 'DBFieldGivenFieldNo'.".
qint16 DBFieldGivenFieldNo(qint32 fieldIndex);

// Record positions count through the plain texts of the record's fields (heading levels, then
// the page) with one position for each TAB between them; field positions count from the first
// character of one field.
qint32 FieldIndexAtRecordOffset(const QStringList& plainFields, int position);
void ConvertRecordOffsetsToFieldOffsets(const QStringList& plainFields, qint32 fieldIndex,
                                        int& beginOffset, int& endOffset);
int FieldOffsetToRecordOffset(const QStringList& plainFields, qint32 fieldIndex, int position);

// Combines the results of lines 1 to `count` in place (Plus, then And, then Or, each left to
// right) and gives the record's answer, inverted when `negate`. The count is held to 0 to 10
// and the last line joins nothing whatever its operator. `leftOver` is set when an operator
// outside Plus, And and Or left more than one result.
bool CombineLineResults(LineResults& results, int count, bool negate, bool* leftOver = nullptr);

// After a miss while a Plus chain is pending: whether to go to the next record (True) or try
// this one again from the pending line. `lineFields` holds each line's field choice.
bool MoveOnAfterMiss(const LineResults& snapshot,
                     const std::array<qint32, MaxFindLines + 1>& lineFields, int count,
                     bool plusPending);
// Before a continued search: True when the next hit cannot lie in the same record.
bool NextHitInOtherRecord(const LineResults& snapshot, int count);

} // namespace TarnIndex
