#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace platform::db {
class Database;
class Recordset;
} // namespace platform::db

namespace TarnIndex {

// The wrapper's own error numbers: the component-error base plus a code from 2000 to 2017.
inline constexpr qint32 kComponentErrorBase = -2147221504;

// The text form of a date and time in field texts and list files: the user's short date form
// with a four-digit year, then the short time form with seconds, so that it reads back whole.
QString DateTimeText(const QDateTime& value);
// A text in that form, or nothing when it is not one.
std::optional<QDateTime> DateTimeFromText(const QString& text);

// A field value as text: empty for an absent value, numbers in decimal with ".", yes/no as
// "True" or "False", dates in DateTimeText's form.
QString FieldText(const QVariant& value);

// One table at a time of any database file, through a connection of its own: a table-type
// record set with an index or a dynaset with an order, navigation, bookmarks, field access by
// name or position, appending and deleting rows, table and index statements, transactions, and
// the tab-delimited list files of the data-entry aids.
//
// Most members are guarded: they clear the pending error when they start, go on past a failing
// step, and leave the last failure (or the wrapper code that stands for it) as the pending error
// instead of failing. Close_DB, DeleteTable, AbsolutePosition, FindRecord, StartTransaction and
// EndTransaction raise their failures.
class Data_Generic {
public:
    Data_Generic();
    ~Data_Generic();
    Data_Generic(const Data_Generic&) = delete;
    Data_Generic& operator=(const Data_Generic&) = delete;

    // Databases.
    bool Open_DB(const QString& Path);
    // A new, empty database file in place of any file at `Path`, closed again. `Status` gets 0
    // or the failure's number.
    bool Create_Database(const QString& Path, qint32& Status);
    void Close_DB();

    // Record sets; each replaces the one open before.
    void OpenRecordsetAsTable(const QString& TableName, const QString& Index = {});
    // All rows of the table, ordered by the ";"-separated fields when given.
    void OpenRecordsetAsDynaset(const QString& TableName, const QString& OrderByFields = {});
    // Reopens the current table as a dynaset ordered by the ";"-separated fields.
    void OrderByFields(const QString& Fields);

    // Tables and indexes. Field types are the engine's codes (1, 3, 4, 8, 10, 12 and 22); a
    // first 32-bit field named "ID" or "Record" counts by itself.
    void xCreateTable(const QString& TableName, const QStringList& FieldNames,
                      const QList<qint32>& FieldTypes, const QList<qint32>& FieldLengths);
    void AddIndex(const QString& TableName, const QString& IndexName, const QString& Fields,
                  bool Unique, bool Primary);
    void DeleteTable(const QString& TableName);

    // Rows.
    void Clear();     // every row of the current table, by one statement
    void DeleteAll(); // every row of the record set, one by one
    void Delete();    // the current row; the next one (or the new last one) becomes current
    void AppendBlank();

    // A number selects a field by its position from 0 and gives the stored value (absent stays
    // absent); a text selects it by name and gives the value's text form, unless the text reads
    // as a number, which gives the stored value too.
    QVariant Fields(const QVariant& Item);
    // Writes one field of the current row and saves the row; a failure leaves it unsaved.
    void SetFields(const QVariant& Item, const QVariant& Value);
    qint32 FieldCount();
    QString FieldName(qint32 Index);
    qint32 FieldSize(qint32 Index);
    qint32 FieldType(qint32 Index);

    // Navigation and position.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool HeadOFile();     // no when it cannot be told
    bool TailOFile();     // yes when it cannot be told, so that loops until it always end
    qint64 RecordCount(); // exact; 0 when it cannot be told
    qint64 AbsolutePosition();
    void SetAbsolutePosition(qint64 New_AbsolutePosition);
    // Bookmarks as text carrying the engine's bookmark bytes, two to a character.
    QString Bookmark();
    void SetBookmark(const QString& New_Bookmark);
    QString LastModified();
    QString Index();
    void SetIndex(const QString& New_Index);
    bool FindRecord(qint32 RecNo);

    // Workspace transactions; they cover every open database of the program.
    void StartTransaction();
    void EndTransaction();

    // The text of a wrapper code (2000 to 2017), or "".
    static QString ErrorMessage(qint32 ErrNo);

    std::shared_ptr<platform::db::Database> DatabaseObj() const { return m_db; }
    std::shared_ptr<platform::db::Recordset> RecordsetObj() const { return m_rs; }
    const QString& DatabaseName() const { return m_databaseName; }
    const QString& NameOnly() const { return m_nameOnly; }
    const QString& RecordSource() const { return m_recordSource; }

    // List files: one row a line, the listed fields' text forms joined by TAB, UTF-8 with CR LF.
    // Export writes the record set's rows in its order; no when there are none (no file is
    // written) or anything failed.
    bool ExportToTabDelimitedTextFile(const QString& Filename, const QString& FieldNames);
    // Replaces the table's rows by the file's lines; the number of lines, or a negative number
    // when anything failed. A file that cannot be read leaves the table as it was.
    qint32 ImportFromTabDelimitedTextFile(const QString& Filename, const QString& FieldNames);
    // The lines of a list file (UTF-8 when valid, otherwise Windows-1252); a file that cannot be
    // read raises its failure.
    static QStringList ReadListFile(const QString& Filename);
    // Lets the user choose a list file and appends the lines whose key (the piece of
    // `MatchField`) no row has yet, comparing exactly; the number of lines appended.
    qint32 Merge(const QString& DialogTitle, const QString& FileExt,
                 const QString& FilesOfTypeString, const QString& SemicolonDelimitedFields,
                 const QString& MatchField);

private:
    platform::db::Database& DB() const;
    platform::db::Recordset& RS() const;
    bool HasPath() const { return !m_databaseName.isEmpty(); }
    void ReleaseRecordset();
    // Opens the current table as a dynaset with the current order clause.
    void OpenOrderedDynaset();
    void ReopenRecordset();
    void RequeryRecordset();
    void ClearTable();
    void AppendRow();
    void WriteField(const QVariant& Item, const QVariant& Value);
    QVariant ReadField(const QVariant& Item);
    // Replaces (import) or extends (merge) the table's rows with the lines of a list file in
    // one transaction; the number of rows appended.
    qint32 AppendLines(const QStringList& lines, const QStringList& names, bool replace,
                       qint32 keyPosition);

    std::shared_ptr<platform::db::Database> m_db;
    std::shared_ptr<platform::db::Recordset> m_rs;
    QString m_databaseName;
    QString m_nameOnly;
    QString m_recordSource;
    QString m_tableName;
    QString m_orderClause;
};

} // namespace TarnIndex
