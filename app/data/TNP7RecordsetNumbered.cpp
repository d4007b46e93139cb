#include "app/data/CursorErrors.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <array>

namespace TarnIndex {

namespace {

const QString kTNP7RecordsetNumberedIndexData = QStringLiteral("IndexData");

constexpr qint16 kFirstLevelField = 2;
constexpr qint16 kLastLevelField = 11;
constexpr qint16 kPageField = 12;
constexpr qint16 kEditedField = 18;
constexpr qint16 kEditorField = 20;

struct FieldInfo {
    const char* name;
    qint16 type;
    qint16 size;
};

// Engine type codes: 1 yes/no, 3 16-bit integer, 4 32-bit integer, 8 date, 10 text.
constexpr std::array<FieldInfo, 20> kFields{{
    {"Record", 4, 10},    {"Main", 10, 9999},   {"Sub1", 10, 9999}, {"Sub2", 10, 9999},
    {"Sub3", 10, 9999},   {"Sub4", 10, 9999},   {"Sub5", 10, 9999}, {"Sub6", 10, 9999},
    {"Sub7", 10, 9999},   {"Sub8", 10, 9999},   {"Sub9", 10, 9999}, {"Page", 10, 255},
    {"SortKey", 10, 255}, {"PageKey", 10, 255}, {"Selected", 1, 1}, {"Label", 3, 2},
    {"Created", 8, 10},   {"Edited", 8, 10},    {"Creator", 10, 3}, {"Editor", 10, 3},
}};

const FieldInfo* InfoOf(qint16 index) {
    if (index < 1 || index > qint16(kFields.size())) return nullptr;
    return &kFields[size_t(index - 1)];
}

bool IsLevelField(qint16 index) {
    return index >= kFirstLevelField && index <= kLastLevelField;
}

// Field 1 is column 0; fields from 12 upward are columns index - 10.
int ColumnOf(qint16 index) {
    const int column = index == 1 ? colRecord : index - 10;
    if (column < 0) platform::Raise(platform::errSubscriptOutOfRange, kTNP7RecordsetNumberedIndexData);
    return column;
}

// Numbers below the first heading level address the record number, which is never written.
bool RefusedAsReadOnly(qint16 index) {
    if (index >= kFirstLevelField) return false;
    platform::MsgBox(QStringLiteral("Attempt to set the read-only field 'Record' was ignored."),
                     platform::vbOKOnly);
    return true;
}

} // namespace

qint16 TNP7Recordset::FieldCount() const {
    return m_isOpen ? qint16(kFields.size()) : qint16(0);
}

QString TNP7Recordset::FieldName(qint16 Index) {
    if (!m_db || !m_db->IsOpen()) return {};
    const FieldInfo* info = InfoOf(Index);
    return info ? QString::fromLatin1(info->name) : QStringLiteral("Invalid Index");
}

qint16 TNP7Recordset::FieldType(qint16 Index) const {
    if (!m_isOpen) return 0;
    const FieldInfo* info = InfoOf(Index);
    return info ? info->type : qint16(-1);
}

qint16 TNP7Recordset::FieldSize(qint16 Index) const {
    if (!m_isOpen) return 0;
    const FieldInfo* info = InfoOf(Index);
    return info ? info->size : qint16(0);
}

bool TNP7Recordset::LocatorField(const LocatorFields& Row, qint16 Index, QVariant& Value) {
    if (IsLevelField(Index))
        Value = TarnIndex::SplitEntry(Row.Entry, smTenLevels, 0, 0).at(Index - kFirstLevelField);
    else if (Index == 1)
        Value = Row.RecNo;
    else if (Index == kPageField)
        Value = Row.Page;
    else
        return false;
    return true;
}

QVariant TNP7Recordset::Fields(qint16 Index) {
    if (!m_db || !m_db->IsOpen()) return {};
    try {
        if (IsLevelField(Index)) {
            const QString entry = RS().Fields(colEntry).Value().toString();
            return SplitEntry(entry, smTenLevels).at(Index - kFirstLevelField);
        }
        return RS().Fields(ColumnOf(Index)).Value();
    } catch (const platform::Error& e) {
        if (e.Number() == platform::db::dbErrNoCurrentRecord) return {};
        RaiseCursorError(ceGetField, QStringLiteral("Fields (Get)"), e.Number());
    }
}

void TNP7Recordset::PutNumberedField(qint16 index, const QVariant& value) {
    if (IsLevelField(index)) {
        LevelArray levels = SplitEntry(RS().Fields(colEntry).Value().toString(), smTenLevels);
        levels[index - kFirstLevelField] = CleanText(value.toString());
        const QString joined = JoinEntry(levels);
        RS().Fields(colEntry).SetValue(joined);
        // A key built from a missing locator would be wrong, so the whole edit fails instead.
        const QVariant page = RS().Fields(colPage).Value();
        if (page.isNull()) platform::Raise(platform::errInvalidUseOfNull, kTNP7RecordsetNumberedIndexData);
        RS().Fields(colSortKey).SetValue(MakeSortKey(joined, page.toString()));
    } else if (index == kPageField) {
        const QString cleaned = CleanText(value.toString());
        RS().Fields(colPage).SetValue(cleaned);
        RS().Fields(colPageKey).SetValue(MakePageKey(cleaned));
    } else {
        RS().Fields(ColumnOf(index)).SetValue(value);
    }
}

void TNP7Recordset::SetFields(qint16 Index, const QVariant& value) {
    if (RefusedAsReadOnly(Index)) return;
    if (!m_db || !m_db->IsOpen()) return;
    try {
        SaveEdit([&] {
            PutNumberedField(Index, value);
            if (m_keepCreatorEditor) return;
            if (Index != kEditorField) RS().Fields(ColumnOf(kEditorField)).SetValue(m_userInitials);
            if (Index != kEditedField)
                RS().Fields(ColumnOf(kEditedField)).SetValue(platform::Now());
        });
        Owner().RaiseIndexChangedEvent();
    } catch (const platform::Error& e) {
        if (e.Number() == platform::db::dbErrNoCurrentRecord) return;
        RaiseCursorError(ceSetField, QStringLiteral("Fields (Let)"), e.Number());
    }
}

void TNP7Recordset::SaveField(qint16 Index, QVariant value) {
    if (RefusedAsReadOnly(Index)) return;
    if (!m_db || !m_db->IsOpen()) return;
    // Unlike the setter it stamps nothing; a failure cancels the edit, so no record is saved
    // with a key that no longer matches its heading.
    try {
        SaveEdit([&] { PutNumberedField(Index, value); });
    } catch (const platform::Error& e) {
        platform::Raise(e.Number(), kTNP7RecordsetNumberedIndexData, e.Description());
    }
    Owner().RaiseIndexChangedEvent();
}

void TNP7Recordset::RecToPage(qint32& RecordNumber, LevelArray& Levels, QString& PageText) {
    const QVariant entry = RS().Fields(colEntry).Value();
    if (entry.isNull()) platform::Raise(platform::errInvalidUseOfNull, kTNP7RecordsetNumberedIndexData);
    Levels = platform::Split(entry.toString(), QStringLiteral("\t"));
    Levels.resize(7);
    RecordNumber = RS().Fields(QStringLiteral("Record")).Value().toInt();
    PageText = RS().Fields(colPage).Value().toString();
}

} // namespace TarnIndex
