#include "platform/jet/FakeJetDatabase.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace platform {

namespace {

// Walks a copy of the rows as they stood when the table was opened.
class FakeRecordset : public JetRecordset {
public:
    FakeRecordset(QString table, QList<JetColumn> columns, QList<QList<JetValue>> rows)
        : JetRecordset(std::move(table), std::move(columns)), m_rows(std::move(rows)) {}

protected:
    bool FetchRow(QList<JetValue>& values) override {
        if (m_next >= m_rows.size()) return false;
        values = m_rows.at(m_next++);
        return true;
    }

private:
    QList<QList<JetValue>> m_rows;
    qsizetype m_next = 0;
};

} // namespace

FakeJetDatabase::FakeJetDatabase(QString name) : m_name(std::move(name)) {}

const FakeJetDatabase::Table* FakeJetDatabase::find(QStringView table) const {
    for (const Table& t : m_tables)
        if (TextEquals(t.name, table)) return &t;
    return nullptr;
}

FakeJetDatabase::Table* FakeJetDatabase::find(QStringView table) {
    return const_cast<Table*>(std::as_const(*this).find(table));
}

void FakeJetDatabase::AddTable(const QString& table, const QList<JetColumn>& columns) {
    if (find(table))
        Raise(errInvalidProcedureCall, QStringLiteral("Jet"),
              QStringLiteral("The table '%1' already exists.").arg(table));
    m_tables.append({table, columns, {}});
}

void FakeJetDatabase::AddRow(const QString& table, const QList<JetValue>& values) {
    Table* t = find(table);
    if (!t) RaiseTableNotFound(table);
    if (values.size() != t->columns.size())
        Raise(errInvalidProcedureCall, QStringLiteral("Jet"),
              QStringLiteral("The table '%1' has %2 columns, the row %3 values.")
                  .arg(table)
                  .arg(t->columns.size())
                  .arg(values.size()));
    t->rows.append(values);
}

QStringList FakeJetDatabase::TableNames() const {
    QStringList names;
    for (const Table& t : m_tables)
        names.append(t.name);
    return names;
}

std::unique_ptr<JetRecordset> FakeJetDatabase::OpenTable(const QString& table) const {
    const Table* t = find(table);
    if (!t) RaiseTableNotFound(table);
    return std::make_unique<FakeRecordset>(t->name, t->columns, t->rows);
}

} // namespace platform
