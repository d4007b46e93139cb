#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace platform::db {

class Recordset;

// One field of a record set's current record: its name, type, size and value.
class Field {
public:
    Field(std::shared_ptr<Recordset> recordset, int index);

    QString Name() const;
    int Type() const;
    int Size() const;
    int Attributes() const;
    int OrdinalPosition() const { return m_index; }

    // Null is a null QVariant. Reading needs a current record (3021); writing needs Edit or
    // AddNew (3020) and converts to the field's type (3421, 3349, 3163).
    QVariant Value() const;
    void SetValue(const QVariant& value);

private:
    std::shared_ptr<Recordset> m_recordset;
    int m_index;
};

} // namespace platform::db
