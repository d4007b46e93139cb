#include "platform/jet/JetRecordset.h"

#include "platform/db/DbErrors.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace platform {

namespace {
const QString kJetRecordsetSource = QStringLiteral("Jet");
}

JetRecordset::JetRecordset(QString table, QList<JetColumn> columns)
    : m_table(std::move(table)), m_columns(std::move(columns)) {}

JetRecordset::~JetRecordset() = default;

// The first row is fetched on first use rather than in the constructor, where the derived
// reader does not exist yet.
void JetRecordset::ensureStarted() const {
    if (m_started) return;
    m_started = true;
    m_atEnd = !const_cast<JetRecordset*>(this)->FetchRow(m_values);
}

bool JetRecordset::AtEnd() const {
    ensureStarted();
    return m_atEnd;
}

void JetRecordset::requireRow() const {
    if (AtEnd()) Raise(db::dbErrNoCurrentRecord, kJetRecordsetSource, QStringLiteral("No current record."));
}

void JetRecordset::MoveNext() {
    requireRow();
    m_values.clear();
    m_atEnd = !FetchRow(m_values);
}

const JetValue& JetRecordset::Field(int index) const {
    requireRow();
    if (index < 0 || index >= m_values.size())
        Raise(db::dbErrItemNotFound, kJetRecordsetSource,
              QStringLiteral("The table '%1' has no field number %2.").arg(m_table).arg(index));
    return m_values.at(index);
}

const JetValue& JetRecordset::Field(QStringView name) const {
    const int index = FieldIndex(name);
    if (index < 0)
        Raise(db::dbErrItemNotFound, kJetRecordsetSource,
              QStringLiteral("The table '%1' has no field '%2'.").arg(m_table, name));
    return Field(index);
}

int JetRecordset::FieldIndex(QStringView name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (TextEquals(m_columns.at(i).Name, name)) return i;
    return -1;
}

} // namespace platform
