#pragma once

#include "platform/jet/JetColumn.h"
#include "platform/jet/JetValue.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace platform {

// A forward-only, read-only walk over the rows of one Jet table, positioned on the first row
// when opened. Field values of the current row are read by position (from 0) or by name
// (without regard to case).
class JetRecordset {
public:
    virtual ~JetRecordset();
    JetRecordset(const JetRecordset&) = delete;
    JetRecordset& operator=(const JetRecordset&) = delete;

    const QString& TableName() const { return m_table; }
    const QList<JetColumn>& Columns() const { return m_columns; }

    // True once the walk has passed the last row (at once for an empty table).
    bool AtEnd() const;
    // Moves to the next row; error 3021 (no current record) when already at the end.
    void MoveNext();

    // The current row's value; error 3021 at the end, error 3265 (item not found) for a
    // position or name the table does not have.
    const JetValue& Field(int index) const;
    const JetValue& Field(QStringView name) const;
    // The column's position, or -1.
    int FieldIndex(QStringView name) const;

protected:
    JetRecordset(QString table, QList<JetColumn> columns);
    // Reads the next row into `values` (one per column); false when there is none.
    virtual bool FetchRow(QList<JetValue>& values) = 0;

private:
    void ensureStarted() const;
    void requireRow() const;

    QString m_table;
    QList<JetColumn> m_columns;
    mutable QList<JetValue> m_values;
    mutable bool m_started = false;
    mutable bool m_atEnd = false;
};

} // namespace platform
