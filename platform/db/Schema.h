#pragma once

#include "platform/db/FieldDef.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace platform::db {

// Internal: how a table's fields and indexes are kept in SQLite, and reading them back.
//
// Jet types become declared types that read back unambiguously: counter "INTEGER PRIMARY KEY
// AUTOINCREMENT" (the row id), integer "INT", smallint "SMALLINT", bit "BIT" (-1/0), datetime
// "DATETIME" (a date serial), text(n) "TEXT(n)" with a length check, longtext "LONGTEXT".
// Index names are per table: SQLite holds the index "n" of table "t" as "t|n"; the counter's
// primary key is the row id and keeps its constraint name in the table's SQL.

struct IndexSchema {
    IndexDef Def;
    QString SqlName; // empty for the row-id primary key
};

struct TableSchema {
    QString Name;
    std::vector<FieldDef> Fields;
    std::vector<IndexSchema> Indexes;
    QDateTime Created; // from the statement that made the table; invalid when it has none
    int FieldIndex(QStringView name) const; // -1 when absent
    const IndexSchema* FindIndex(QStringView name) const;
};

QString QuoteIdentifier(QStringView name);
// The comment that a table's CREATE statement carries with its creation time, and that time
// read back from the statement (invalid when it has none).
QString CreatedComment(const QDateTime& created);
QDateTime CreatedFromSql(const QString& sql);
QString IndexSqlName(QStringView table, QStringView index);

// True for a QVariant holding an integer of any width.
bool IsWholeNumber(const QVariant& value);

// The size the engine reports for a type without a length.
int StorageSize(int type);

// The SQLite column definition of a field. A counter becomes the row id, with its primary-key
// constraint name when there is one.
QString ColumnDefinitionSql(const FieldDef& field, const QString& primaryKeyName = {});

// SQLite's affinity of a column of the declared type (its rules, in their order).
ColumnAffinity AffinityOfDeclaredType(const QString& declared);

// The field described by a column's declared type.
FieldDef FieldFromDeclaredType(const QString& name, const QString& declared, bool primaryKey);

} // namespace platform::db
