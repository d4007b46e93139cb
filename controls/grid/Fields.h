#pragma once

#include "controls/grid/Field.h"

#include <QString>
#include <vector>

namespace Ledger {

// The grid's columns, one Field per source field in field-number order, each also found by the
// name it had when it was added (without regard to case).
class Fields {
public:
    explicit Fields(PendingCommand pending = std::make_shared<QString>());

    qint32 Count() const { return qint32(m_items.size()); }
    // Position 1 to Count; any other fails with error 9.
    const FieldPtr& Item(qint32 Index) const;
    // A name no Field was added under fails with error 5.
    const FieldPtr& Item(const QString& Key) const;

    // Creates a Field with this name and type; a name already used fails with error 457 and
    // adds nothing.
    FieldPtr Add(const QString& Name, qint32 FieldType);
    void Clear();
    void Remove(qint32 Index);
    // The position of the first Field named Key (-1 when none) when Key begins with a letter;
    // any other Key is given back as it stands.
    QVariant FieldIndex(const QString& Key) const;

    const PendingCommand& Pending() const { return m_pending; }

private:
    struct Entry {
        QString key;
        FieldPtr field;
    };
    PendingCommand m_pending;
    std::vector<Entry> m_items;
};

} // namespace Ledger
