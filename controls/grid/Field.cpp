#include "controls/grid/Field.h"

#include "platform/runtime/Error.h"

namespace Ledger {

Field::Field(PendingCommand pending) : m_pending(std::move(pending)) {}

void Field::Leave(const char* command) {
    if (m_pending) *m_pending = QString::fromLatin1(command);
}

void Field::Lookup_Clear() {
    m_lookupValues = {QVariant()};
    m_lookupKeys = {QVariant()};
    m_lookupWidth = 10;
}

void Field::AddLookupValue(const QVariant& Key, const QVariant& Value) {
    if (!m_isLookup) return;
    if (m_lookupKeys.isEmpty()) {
        m_lookupKeys.append(QVariant());
        m_lookupValues.append(QVariant());
    }
    m_lookupKeys.append(Key);
    m_lookupValues.append(Value);
    m_lookupWidth = std::max(m_lookupWidth, qint32(Value.toString().size()));
}

QVariant Field::LookupKey(qint32 Index) const {
    if (Index < 0 || Index >= m_lookupKeys.size())
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("Field"));
    return m_lookupKeys[Index];
}

QVariant Field::LookupValue(qint32 Index) const {
    if (Index < 0 || Index >= m_lookupValues.size())
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("Field"));
    return m_lookupValues[Index];
}

void Field::SetName(const QString& value) {
    m_name = value;
    Leave("resize");
}

void Field::SetSelected(bool value) {
    m_selected = value;
    if (value) Leave("resize");
}

void Field::SetWidth(qint32 value) {
    m_width = value;
    Leave("fWidth");
}

void Field::SetVisible(bool value) {
    m_visible = value;
    Leave("recalc");
}

void Field::SetSkip(bool value) {
    m_skip = value;
    Leave("fSkip");
}

} // namespace Ledger
