#include "platform/db/Field.h"

#include "platform/db/Recordset.h"

namespace platform::db {

Field::Field(std::shared_ptr<Recordset> recordset, int index)
    : m_recordset(std::move(recordset)), m_index(index) {}

QString Field::Name() const {
    return m_recordset->FieldInfo(m_index).Name;
}
int Field::Type() const {
    return m_recordset->FieldInfo(m_index).Type;
}
int Field::Size() const {
    return m_recordset->FieldInfo(m_index).Size;
}
int Field::Attributes() const {
    return m_recordset->FieldInfo(m_index).Attributes;
}
QVariant Field::Value() const {
    return m_recordset->FieldValue(m_index);
}
void Field::SetValue(const QVariant& value) {
    m_recordset->SetFieldValue(m_index, value);
}

} // namespace platform::db
