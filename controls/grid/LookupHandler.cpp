#include "controls/grid/LookupHandler.h"

#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"

#include <QDialog>
#include <QListWidget>

namespace Ledger {

namespace {
constexpr qint32 kClearedMaxLength = 10;
} // namespace

LookupHandler::LookupHandler() : m_items(1) {}

const LookupData& LookupHandler::Item(qint32 Index) const {
    if (Index < 0 || std::size_t(Index) >= m_items.size())
        platform::Raise(platform::errSubscriptOutOfRange);
    return m_items[std::size_t(Index)];
}

QVariant LookupHandler::LookupKey(qint32 Index) const {
    return Item(Index).Key;
}

QVariant LookupHandler::LookupValue(qint32 Index) const {
    return Item(Index).Value;
}

void LookupHandler::Lookup_Clear() {
    m_items.assign(1, LookupData{});
    m_maxLength = kClearedMaxLength;
    if (m_list) m_list->clear();
}

void LookupHandler::ShowLookup(qint32 X, qint32 Y) {
    if (!m_form) platform::Raise(platform::errObjectNotSet);
    m_form->move(X, Y);
    platform::ShowModal(*m_form);
}

void LookupHandler::AddLookup(const QVariant& Key, const QVariant& Value) {
    m_items.push_back({Key, Value});
    const QString text = Value.toString();
    if (!m_list) platform::Raise(platform::errObjectNotSet);
    m_list->addItem(text);
    m_maxLength = std::max(m_maxLength, qint32(text.size()));
}

void LookupHandler::SetLookupForm(QDialog* value) {
    m_form = value;
    m_list = value ? value->findChild<QListWidget*>(QStringLiteral("lstLookup")) : nullptr;
}

} // namespace Ledger
