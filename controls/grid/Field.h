#pragma once

#include "controls/grid/LedgerTypes.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace Ledger {

// The grid's deferred layout command: one text, replaced by each write, carried out and cleared
// by the grid's command timer. Each grid has its own, shared with its fields.
using PendingCommand = std::shared_ptr<QString>;

// One column of the grid: its settings, its lookup list and the current row's edit buffer. A
// plain holder: it never draws or reads records; the setters of Name, Selected, Width, Visible
// and Skip leave the grid a deferred layout command.
class Field {
public:
    explicit Field(PendingCommand pending = {});

    void Lookup_Clear();
    // Appends a key and value when IsLookup is on; otherwise does nothing.
    void AddLookupValue(const QVariant& Key, const QVariant& Value);
    qint32 LookupCount() const { return m_lookupKeys.isEmpty() ? 0 : m_lookupKeys.size() - 1; }
    // Index 0 to LookupCount (0 holds nothing); any other index fails with error 9.
    QVariant LookupKey(qint32 Index) const;
    QVariant LookupValue(qint32 Index) const;
    // The length in characters of the longest lookup value (at least 10 after Lookup_Clear).
    qint32 LookupMaxLength() const { return m_lookupWidth; }
    qint16 LookupRows() const { return m_lookupRows; }
    void SetLookupRows(qint16 value) { m_lookupRows = value; }

    GridAlign Alignment() const { return m_alignment; }
    void SetAlignment(GridAlign value) { m_alignment = value; }
    bool AllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool value) { m_allowEdit = value; }
    bool AllowFocus() const { return m_allowFocus; }
    void SetAllowFocus(bool value) { m_allowFocus = value; }
    bool AllowRTF() const { return m_allowRTF; }
    void SetAllowRTF(bool value) { m_allowRTF = value; }
    bool AllowSelectCol() const { return m_allowSelectCol; }
    void SetAllowSelectCol(bool value) { m_allowSelectCol = value; }
    bool AllowSizing() const { return m_allowSizing; }
    void SetAllowSizing(bool value) { m_allowSizing = value; }
    bool AllowZeroLen() const { return m_allowZeroLen; }
    void SetAllowZeroLen(bool value) { m_allowZeroLen = value; }
    bool AutoIncrement() const { return m_autoIncrement; }
    void SetAutoIncrement(bool value) { m_autoIncrement = value; }
    const QVariant& Buffer() const { return m_buffer; }
    void SetBuffer(const QVariant& value) { m_buffer = value; }
    bool Clipboard() const { return m_clipboard; }
    void SetClipboard(bool value) { m_clipboard = value; }
    const QVariant& DefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(const QVariant& value) { m_defaultValue = value; }
    qint32 FieldType() const { return m_fieldType; }
    void SetFieldType(qint32 value) { m_fieldType = value; }
    const QString& FormatStr() const { return m_formatStr; }
    void SetFormatStr(const QString& value) { m_formatStr = value; }
    qint32 Left() const { return m_left; }
    void SetLeft(qint32 value) { m_left = value; }
    bool LockLeft() const { return m_lockLeft; }
    void SetLockLeft(bool value) { m_lockLeft = value; }
    bool LockRight() const { return m_lockRight; }
    void SetLockRight(bool value) { m_lockRight = value; }
    bool IsLookup() const { return m_isLookup; }
    void SetIsLookup(bool value) { m_isLookup = value; }
    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }
    const QString& Name() const { return m_name; }
    void SetName(const QString& value);
    qint32 Right() const { return m_right; }
    void SetRight(qint32 value) { m_right = value; }
    bool Selected() const { return m_selected; }
    void SetSelected(bool value);
    qint32 Size() const { return m_size; }
    void SetSize(qint32 value) { m_size = value; }
    bool SortLookup() const { return m_sortLookup; }
    void SetSortLookup(bool value) { m_sortLookup = value; }
    qint32 Width() const { return m_width; }
    void SetWidth(qint32 value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    bool Skip() const { return m_skip; }
    void SetSkip(bool value);

private:
    void Leave(const char* command);

    PendingCommand m_pending;
    QString m_name;
    QVariant m_buffer;
    qint32 m_size = 0;
    qint32 m_fieldType = 0;
    qint32 m_left = 0;
    qint32 m_right = 0;
    qint32 m_width = 0;
    bool m_visible = false;
    bool m_allowEdit = false;
    bool m_allowFocus = false;
    bool m_allowRTF = false;
    bool m_allowSelectCol = false;
    bool m_allowSizing = false;
    bool m_allowZeroLen = false;
    bool m_autoIncrement = false;
    bool m_lockLeft = false;
    bool m_lockRight = false;
    bool m_isLookup = false;
    bool m_selected = false;
    bool m_modified = false;
    bool m_clipboard = false;
    QString m_formatStr;
    QVariant m_defaultValue;
    GridAlign m_alignment = galLeft;
    qint32 m_lookupWidth = 0;
    bool m_skip = false;
    bool m_sortLookup = false;
    // Index 0 of each list is kept empty, so positions run from 1; no lists until first used.
    QList<QVariant> m_lookupValues;
    QList<QVariant> m_lookupKeys;
    qint16 m_lookupRows = 0;
};

using FieldPtr = std::shared_ptr<Field>;

} // namespace Ledger
