#pragma once

#include "platform/jet/JetDatabase.h"

#include <QList>

namespace platform {

// An in-memory Jet database for unit tests of code that reads Jet files: tables, columns and
// rows are added by the test, and read through the same interface as a real file.
class FakeJetDatabase : public JetDatabase {
public:
    explicit FakeJetDatabase(QString name = QStringLiteral("fake.mdb"));

    // Adds an empty table; error 5 when a table of that name (in any case) exists.
    void AddTable(const QString& table, const QList<JetColumn>& columns);
    // Appends a row; error 3078 for an unknown table, error 5 when the number of values
    // differs from the number of columns.
    void AddRow(const QString& table, const QList<JetValue>& values);

    QString Name() const override { return m_name; }
    QStringList TableNames() const override;
    std::unique_ptr<JetRecordset> OpenTable(const QString& table) const override;

private:
    struct Table {
        QString name;
        QList<JetColumn> columns;
        QList<QList<JetValue>> rows;
    };
    const Table* find(QStringView table) const;
    Table* find(QStringView table);

    QString m_name;
    QList<Table> m_tables;
};

} // namespace platform
