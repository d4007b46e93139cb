#include "controls/grid/Fields.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace Ledger {

namespace {

const QString Source = QStringLiteral("Fields");
constexpr int errKeyInUse = 457;

} // namespace

Fields::Fields(PendingCommand pending) : m_pending(std::move(pending)) {}

const FieldPtr& Fields::Item(qint32 Index) const {
    if (Index < 1 || Index > Count()) platform::Raise(platform::errSubscriptOutOfRange, Source);
    return m_items[size_t(Index - 1)].field;
}

const FieldPtr& Fields::Item(const QString& Key) const {
    for (const Entry& entry : m_items)
        if (platform::TextEquals(entry.key, Key)) return entry.field;
    platform::Raise(platform::errInvalidProcedureCall, Source);
}

FieldPtr Fields::Add(const QString& Name, qint32 FieldType) {
    for (const Entry& entry : m_items)
        if (platform::TextEquals(entry.key, Name))
            platform::Raise(errKeyInUse, Source,
                            QStringLiteral("This key is already associated with an element of "
                                           "this collection"));
    auto field = std::make_shared<Field>(m_pending);
    field->SetName(Name);
    field->SetFieldType(FieldType);
    m_items.push_back({Name, field});
    return field;
}

void Fields::Clear() {
    m_items.clear();
}

void Fields::Remove(qint32 Index) {
    Item(Index);
    m_items.erase(m_items.begin() + (Index - 1));
}

QVariant Fields::FieldIndex(const QString& Key) const {
    const QChar first = Key.isEmpty() ? QChar() : Key[0];
    if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z'))) return Key;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].field->Name() == Key) return qint32(i + 1);
    return -1;
}

} // namespace Ledger
