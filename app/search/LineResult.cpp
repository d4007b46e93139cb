#include "app/search/LineResult.h"

#include "controls/findreplace/model/SearchEnums.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace TarnIndex {

using namespace TarnFindReplace;

namespace {

int ClampedCount(int count) {
    return std::clamp(count, 0, MaxFindLines);
}

// The position of a field index among the record's fields, the page being the last.
int RecordFieldOf(qint32 fieldIndex, int lastField) {
    int field = fieldIndex;
    if (fieldIndex == PageFieldIndex) return lastField;
    if (fieldIndex > PageFieldIndex) field = fieldIndex - 1;
    return std::min(field, lastField);
}

int LengthBefore(const QStringList& plainFields, int recordField) {
    int sum = 0;
    for (int i = 0; i < recordField && i < plainFields.size(); ++i)
        sum += int(plainFields.at(i).size()) + 1;
    return sum;
}

void RemoveLineResult(LineResults& results, int index, int& count) {
    for (int i = index; i < count; ++i)
        results[i] = results[i + 1];
    results[count] = LineResult{};
    --count;
}

} // namespace

qint16 DBFieldGivenFieldNo(qint32 fieldIndex) {
    if (fieldIndex >= 0 && fieldIndex < PageFieldIndex) return qint16(fieldIndex + 2);
    if (fieldIndex == PageFieldIndex) return 12;
    if (fieldIndex > PageFieldIndex && fieldIndex <= LastFieldIndex) return qint16(fieldIndex + 1);
    platform::Raise(platform::errInvalidProcedureCall, QStringLiteral("FindReplace"),
                    QStringLiteral("Illegal Index in 'DBFieldGivenFieldNo'."));
}

qint32 FieldIndexAtRecordOffset(const QStringList& plainFields, int position) {
    const QString text = plainFields.join(QLatin1Char('\t'));
    if (text.isEmpty()) return 0;
    const int tabs = int(text.left(std::max(position, 0)).count(QLatin1Char('\t')));
    const int lastField = int(plainFields.size()) - 1;
    if (tabs >= lastField) return PageFieldIndex;
    return tabs < PageFieldIndex ? tabs : tabs + 1;
}

void ConvertRecordOffsetsToFieldOffsets(const QStringList& plainFields, qint32 fieldIndex,
                                        int& beginOffset, int& endOffset) {
    if (plainFields.join(QLatin1Char('\t')).isEmpty()) return;
    const int sum =
        LengthBefore(plainFields, RecordFieldOf(fieldIndex, int(plainFields.size()) - 1));
    beginOffset -= sum;
    endOffset -= sum;
}

int FieldOffsetToRecordOffset(const QStringList& plainFields, qint32 fieldIndex, int position) {
    if (plainFields.join(QLatin1Char('\t')).isEmpty()) return 0;
    return position +
           LengthBefore(plainFields, RecordFieldOf(fieldIndex, int(plainFields.size()) - 1));
}

bool CombineLineResults(LineResults& results, int count, bool negate, bool* leftOver) {
    count = ClampedCount(count);
    if (count > 0) results[count].Operator = foNotSpecified;
    const qint32 passes[] = {foPlus, foAnd, foOr};
    for (qint32 op : passes) {
        for (int i = 1; i < count;) {
            LineResult& a = results[i];
            const LineResult& b = results[i + 1];
            if (a.Operator != op) {
                ++i;
                continue;
            }
            if (op == foPlus) {
                a.Matched = a.Matched && b.Matched && a.EndOffset + 1 == b.BeginOffset;
                a.BeginOffset = b.BeginOffset;
                a.EndOffset = b.EndOffset;
                a.Field = b.Field;
                a.Operator = b.Operator;
                a.Style = b.Style;
            } else if (op == foAnd) {
                a.Matched = a.Matched && b.Matched;
                a.Operator = b.Operator;
                a.Style = b.Style;
            } else if (!a.Matched && b.Matched) {
                a = b;
            } else {
                a.Operator = b.Operator;
            }
            RemoveLineResult(results, i + 1, count);
        }
    }
    if (leftOver) *leftOver = count > 1;
    if (negate) results[1].Matched = !results[1].Matched;
    return results[1].Matched;
}

bool MoveOnAfterMiss(const LineResults& snapshot,
                     const std::array<qint32, MaxFindLines + 1>& lineFields, int count,
                     bool plusPending) {
    count = ClampedCount(count);
    if (!plusPending) return true;
    if (count <= 1) return false;
    for (int i = 1; i <= count; ++i) {
        if (lineFields[i] != ffcAny) return true;
    }
    for (int i = 1; i < count; ++i) {
        const qint32 op = snapshot[i].Operator;
        if ((op == foAnd || op == foPlus) && (!snapshot[i].Matched || !snapshot[i + 1].Matched))
            return true;
    }
    return false;
}

bool NextHitInOtherRecord(const LineResults& snapshot, int count) {
    count = ClampedCount(count);
    if (count <= 1) return false;
    for (int i = 1; i < count; ++i) {
        if (snapshot[i].Matched && snapshot[i].Field != snapshot[i + 1].Field) return true;
        if (snapshot[i].Operator == foAnd || snapshot[i].Operator == foOr) return true;
    }
    return false;
}

} // namespace TarnIndex
