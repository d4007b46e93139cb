#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// Field data types, numbered as the engine numbers them.
enum DataTypeEnum : int {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

enum FieldAttributeEnum : int {
    dbAutoIncrField = 16,
};

// How SQLite converts a value written to a column, from the column's declared type (its type
// affinity); unknown for a field not read from a file.
enum class ColumnAffinity : char { Unknown, None, Text, Numeric, Integer, Real };

// A field of a table definition: name, type, size (text length; the storage size for the
// other types) and attributes.
struct FieldDef {
    QString Name;
    int Type = dbText;
    int Size = 0;
    int Attributes = 0;
    ColumnAffinity Affinity = ColumnAffinity::Unknown;
};

// An index of a table definition.
struct IndexDef {
    QString Name;
    QStringList Fields;
    bool Unique = false;
    bool Primary = false;
};

} // namespace platform::db
