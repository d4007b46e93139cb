#include "platform/db/Schema.h"

#include "platform/db/Collation.h"
#include "platform/db/DbErrors.h"

#include <QRegularExpression>

namespace platform::db {

int TableSchema::FieldIndex(QStringView name) const {
    for (size_t i = 0; i < Fields.size(); ++i)
        if (Fields[i].Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

const IndexSchema* TableSchema::FindIndex(QStringView name) const {
    for (const auto& index : Indexes)
        if (index.Def.Name.compare(name, Qt::CaseInsensitive) == 0) return &index;
    return nullptr;
}

QString QuoteIdentifier(QStringView name) {
    QString quoted = name.toString();
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString CreatedComment(const QDateTime& created) {
    return QStringLiteral("/* created %1 */").arg(created.toUTC().toString(Qt::ISODate));
}

QDateTime CreatedFromSql(const QString& sql) {
    static const QRegularExpression comment(QStringLiteral("/\\* created (\\S+) \\*/"));
    const QRegularExpressionMatch m = comment.match(sql);
    if (!m.hasMatch()) return {};
    const QDateTime created = QDateTime::fromString(m.captured(1), Qt::ISODate);
    return created.isValid() ? created.toLocalTime() : QDateTime();
}

QString IndexSqlName(QStringView table, QStringView index) {
    return table.toString() + u'|' + index.toString();
}

bool IsWholeNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

int StorageSize(int type) {
    switch (type) {
    case dbBoolean:
    case dbByte:
        return 1;
    case dbInteger:
        return 2;
    case dbLong:
    case dbSingle:
        return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
        return 8;
    default:
        return 0;
    }
}

QString ColumnDefinitionSql(const FieldDef& field, const QString& primaryKeyName) {
    const QString name = QuoteIdentifier(field.Name);
    const QString collate =
        QStringLiteral(" COLLATE ") +
        (IsKeyColumn(field.Name) ? KeyCollationName : TextCollationName).toString();
    if (field.Attributes & dbAutoIncrField) {
        const QString constraint = primaryKeyName.isEmpty() ? QString()
                                                            : QStringLiteral(" CONSTRAINT ") +
                                                                  QuoteIdentifier(primaryKeyName);
        return name + QStringLiteral(" INTEGER") + constraint +
               QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    }
    switch (field.Type) {
    case dbBoolean:
        return name + QStringLiteral(" BIT DEFAULT 0");
    case dbByte:
        return name + QStringLiteral(" BYTE");
    case dbInteger:
        return name + QStringLiteral(" SMALLINT");
    case dbLong:
        return name + QStringLiteral(" INT");
    case dbCurrency:
        return name + QStringLiteral(" CURRENCY");
    case dbSingle:
        return name + QStringLiteral(" REAL");
    case dbDouble:
        return name + QStringLiteral(" DOUBLE");
    case dbDate:
        return name + QStringLiteral(" DATETIME");
    case dbText: {
        const int size = field.Size > 0 ? field.Size : 255;
        return name + QStringLiteral(" TEXT(%1)").arg(size) + collate +
               QStringLiteral(" CHECK(length(%1) <= %2)").arg(name).arg(size);
    }
    case dbMemo:
        return name + QStringLiteral(" LONGTEXT") + collate;
    default:
        RaiseDb(dbErrInvalidFieldType, QStringLiteral("TableDef"));
    }
}

ColumnAffinity AffinityOfDeclaredType(const QString& declared) {
    const auto has = [&](const char* part) {
        return declared.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (has("INT")) return ColumnAffinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return ColumnAffinity::Text;
    if (has("BLOB") || declared.trimmed().isEmpty()) return ColumnAffinity::None;
    if (has("REAL") || has("FLOA") || has("DOUB")) return ColumnAffinity::Real;
    return ColumnAffinity::Numeric;
}

FieldDef FieldFromDeclaredType(const QString& name, const QString& declared, bool primaryKey) {
    const QString type = declared.trimmed().toUpper();
    FieldDef field{name, dbText, 0, 0, AffinityOfDeclaredType(declared)};
    if (type == QLatin1String("INTEGER") && primaryKey) {
        field.Type = dbLong;
        field.Attributes = dbAutoIncrField;
    } else if (type == QLatin1String("INT") || type == QLatin1String("INTEGER")) {
        field.Type = dbLong;
    } else if (type == QLatin1String("SMALLINT")) {
        field.Type = dbInteger;
    } else if (type == QLatin1String("BIT")) {
        field.Type = dbBoolean;
    } else if (type == QLatin1String("BYTE")) {
        field.Type = dbByte;
    } else if (type == QLatin1String("CURRENCY")) {
        field.Type = dbCurrency;
    } else if (type == QLatin1String("REAL")) {
        field.Type = dbSingle;
    } else if (type == QLatin1String("DOUBLE")) {
        field.Type = dbDouble;
    } else if (type == QLatin1String("DATETIME")) {
        field.Type = dbDate;
    } else if (type == QLatin1String("LONGTEXT")) {
        field.Type = dbMemo;
    } else {
        // Never destroyed: an index closed at exit still uses it.
        static const QRegularExpression& text =
            *new QRegularExpression(QStringLiteral("^TEXT\\((\\d+)\\)$"));
        const auto m = text.match(type);
        field.Type = dbText;
        field.Size = m.hasMatch() ? m.captured(1).toInt() : 255;
        return field;
    }
    field.Size = StorageSize(field.Type);
    return field;
}

} // namespace platform::db
