#include "platform/db/JetSql.h"
#include "platform/db/DbErrors.h"
#include "platform/runtime/DateSerial.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace platform::db;
using tests::ErrorOf;

namespace {

double Serial(int y, int m, int d) {
    return platform::ToDateSerial(QDateTime(QDate(y, m, d), QTime(0, 0)));
}

struct StatementCase {
    const char* jet;
    const char* sqlite;  // every step, joined by " ; "
    QVariantList params; // of every step, in order
};

class TranslateStatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(TranslateStatementTest, GivesSqliteWithBoundValues) {
    const StatementCase& c = GetParam();
    // A new table's statement carries the time it was made.
    platform::SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC); });
    const TranslatedStatement t = TranslateStatement(QString::fromUtf8(c.jet));
    platform::SetClock({});
    QStringList sql;
    QVariantList params;
    for (const SqlText& step : t.Steps) {
        sql << step.Sql;
        params += step.Params;
    }
    EXPECT_EQ(sql.join(QStringLiteral(" ; ")).toStdString(), c.sqlite);
    EXPECT_EQ(params, c.params);
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, TranslateStatementTest,
    ::testing::Values(
        // Jet types, the counter as row id with its constraint name, text(n) length checks.
        StatementCase{"CREATE TABLE [Group] (ID counter CONSTRAINT [IDKey] PRIMARY KEY, "
                      "Description text(40), Flag bit, Kind smallint, Big integer, At datetime, "
                      "Note longtext, Plain text)",
                      "CREATE TABLE \"Group\" (/* created 2024-03-05T10:30:00Z */ \"ID\" INTEGER "
                      "CONSTRAINT \"IDKey\" PRIMARY KEY "
                      "AUTOINCREMENT, \"Description\" TEXT(40) COLLATE TARNTEXT "
                      "CHECK(length(\"Description\") <= 40), \"Flag\" BIT DEFAULT 0, \"Kind\" "
                      "SMALLINT, \"Big\" INT, \"At\" DATETIME, \"Note\" LONGTEXT COLLATE TARNTEXT, "
                      "\"Plain\" TEXT(255) COLLATE TARNTEXT CHECK(length(\"Plain\") <= 255))",
                      {}},
        // A working table of the connection.
        StatementCase{"CREATE TEMP TABLE [S] (ID counter CONSTRAINT [Primary] PRIMARY KEY, "
                      "Flag bit)",
                      "CREATE TEMP TABLE \"S\" (/* created 2024-03-05T10:30:00Z */ \"ID\" INTEGER "
                      "CONSTRAINT \"Primary\" PRIMARY "
                      "KEY AUTOINCREMENT, \"Flag\" BIT DEFAULT 0)",
                      {}},
        // Key columns take the key collation.
        StatementCase{"CREATE TABLE t ([Sort Key] text(255), [Page Key] text(255))",
                      "CREATE TABLE \"t\" (/* created 2024-03-05T10:30:00Z */ \"Sort Key\" "
                      "TEXT(255) COLLATE TARNKEY "
                      "CHECK(length(\"Sort Key\") <= 255), \"Page Key\" TEXT(255) COLLATE TARNKEY "
                      "CHECK(length(\"Page Key\") <= 255))",
                      {}},
        // A primary key that is not the counter becomes a unique index of the table.
        StatementCase{"CREATE TABLE [A] (Name text(30), CONSTRAINT [Primary] PRIMARY KEY (Name))",
                      "CREATE TABLE \"A\" (/* created 2024-03-05T10:30:00Z */ \"Name\" TEXT(30) "
                      "COLLATE TARNTEXT "
                      "CHECK(length(\"Name\") <= 30)) ; CREATE UNIQUE INDEX \"A|Primary\" ON "
                      "\"A\" (\"Name\")",
                      {}},
        // Index names are per table.
        StatementCase{"CREATE UNIQUE INDEX [As Entered] ON [Index_70] (Record)",
                      "CREATE UNIQUE INDEX \"Index_70|As Entered\" ON \"Index_70\" (\"Record\")",
                      {}},
        StatementCase{"CREATE INDEX [Lookup] ON [AutoComplete] (Heading,Action) WITH PRIMARY",
                      "CREATE UNIQUE INDEX \"AutoComplete|Lookup\" ON \"AutoComplete\" "
                      "(\"Heading\", \"Action\")",
                      {}},
        StatementCase{"CREATE INDEX Sorted ON [SavedSearches] ([Index] DESC) WITH UNIQUE",
                      "CREATE UNIQUE INDEX \"SavedSearches|Sorted\" ON \"SavedSearches\" "
                      "(\"Index\" DESC)",
                      {}},
        StatementCase{"DROP INDEX [As Entered] ON CombineTable",
                      "DROP INDEX \"CombineTable|As Entered\"",
                      {}},
        StatementCase{"DROP TABLE [SavedSearches]", "DROP TABLE \"SavedSearches\"", {}},
        StatementCase{"Delete * FROM [Undo]", "DELETE FROM \"Undo\"", {}},
        StatementCase{
            "DELETE FROM [Undo] WHERE [ID] > 12", "DELETE FROM \"Undo\" WHERE \"ID\" > 12", {}},
        // Text literals become parameters; a doubled apostrophe is one apostrophe.
        StatementCase{"UPDATE [Index_70] SET [Editor] = 'O''B' WHERE Page = \"12\"",
                      "UPDATE \"Index_70\" SET \"Editor\" = ? WHERE \"Page\" = ?",
                      {"O'B", "12"}},
        // True is -1; AND binds before OR as in SQLite.
        StatementCase{"UPDATE [Index_70] SET Selected = True WHERE Label = 2 OR Label = 5 AND "
                      "Selected = False",
                      "UPDATE \"Index_70\" SET \"Selected\" = -1 WHERE \"Label\" = 2 OR \"Label\" "
                      "= 5 AND \"Selected\" = 0",
                      {}},
        // Date literals become date serials.
        StatementCase{"DELETE * FROM t WHERE ([Created] >= #1/31/2004# AND [Created] < #2/1/2004#)",
                      "DELETE FROM \"t\" WHERE (\"Created\" >= ? AND \"Created\" < ?)",
                      {Serial(2004, 1, 31), Serial(2004, 2, 1)}},
        StatementCase{"UPDATE t SET a = b & 'x' WHERE c LIKE '[[]*'",
                      "UPDATE \"t\" SET \"a\" = \"b\" || ? WHERE \"c\" LIKE ?",
                      {"x", "[[]*"}},
        StatementCase{"INSERT INTO t (a, [b c]) VALUES (1, 'x')",
                      "INSERT INTO \"t\" (\"a\", \"b c\") VALUES (1, ?)",
                      {"x"}}));

struct ErrorCase {
    const char* jet;
    int number;
};

class TranslateErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TranslateErrorTest, RaisesTheStatementsError) {
    EXPECT_EQ(ErrorOf([&] { TranslateStatement(QString::fromUtf8(GetParam().jet)); }),
              GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TranslateErrorTest,
    ::testing::Values(ErrorCase{"SELECT * FROM t", dbErrCannotExecuteSelect},
                      ErrorCase{"ALTER TABLE t ADD COLUMN x text", dbErrInvalidStatement},
                      ErrorCase{"CREATE TABLE t (a varchar2)", dbErrSyntaxInCreateTable},
                      ErrorCase{"CREATE TABLE t (a text(300))", dbErrSyntaxInCreateTable},
                      ErrorCase{"CREATE TABLE t (a counter, b counter)", dbErrSyntaxInCreateTable},
                      ErrorCase{"CREATE INDEX i ON t", dbErrSyntaxInCreateIndex},
                      ErrorCase{"DROP INDEX i", dbErrSyntaxInDropStatement},
                      ErrorCase{"UPDATE t SET a = 'open", dbErrSyntaxInExpression},
                      ErrorCase{"UPDATE t SET a = #13/45/2004#", dbErrSyntaxInExpression},
                      ErrorCase{"UPDATE t SET a = (1", dbErrSyntaxInExpression}));

TEST(TranslateSelectTest, SplitsTableColumnsConditionAndOrder) {
    const SelectQuery q = TranslateSelect(
        QStringLiteral("SELECT Record FROM [Index_70] WHERE [Sort Key] >= 'a''b' AND [ID] > 3 "
                       "ORDER BY [Sort Key]"));
    EXPECT_EQ(q.Table, QStringLiteral("Index_70"));
    EXPECT_EQ(q.Columns, QStringList{QStringLiteral("Record")});
    EXPECT_EQ(q.Where.Sql, QStringLiteral("\"Sort Key\" >= ? AND \"ID\" > 3"));
    EXPECT_EQ(q.Where.Params, QVariantList{QStringLiteral("a'b")});
    EXPECT_EQ(q.OrderBy.Sql, QStringLiteral("\"Sort Key\""));
    EXPECT_EQ(q.LeadingColumn, QStringLiteral("Sort Key"));

    EXPECT_TRUE(
        TranslateSelect(QStringLiteral("SELECT * FROM t ORDER BY a DESC")).LeadingColumn.isEmpty());
    EXPECT_TRUE(TranslateSelect(QStringLiteral("select t.* from t")).Columns.isEmpty());
    EXPECT_EQ(ErrorOf([] { TranslateSelect(QStringLiteral("SELECT * FROM a, b")); }),
              dbErrNotSupported);
    EXPECT_EQ(ErrorOf([] { TranslateSelect(QStringLiteral("SELECT * FROM t WHERE")); }),
              dbErrSyntaxInFrom);
}

// A "]" inside a bracketed name is written doubled, so it stays part of the name.
TEST(BracketNameTest, AClosingBracketStaysInTheName) {
    EXPECT_EQ(BracketName(u"Sort Key"), QStringLiteral("[Sort Key]"));
    EXPECT_EQ(BracketName(u"a]b]"), QStringLiteral("[a]]b]]]"));
    const SelectQuery q = TranslateSelect(
        QStringLiteral("SELECT * FROM ") + BracketName(u"Odd]Table") + QStringLiteral(" WHERE ") +
        BracketName(u"x] OR 1=1 --") + QStringLiteral(" = 1 ORDER BY ") + BracketName(u"Key]Name"));
    EXPECT_EQ(q.Table, QStringLiteral("Odd]Table"));
    EXPECT_EQ(q.Where.Sql, QStringLiteral("\"x] OR 1=1 --\" = 1"));
    EXPECT_EQ(q.OrderBy.Sql, QStringLiteral("\"Key]Name\""));
}

TEST(TranslateCriteriaTest, NamesAreQuotedAndTextIsBound) {
    const SqlText t = TranslateCriteria(QStringLiteral("Record = 17 AND [Entry] = 'x'"));
    EXPECT_EQ(t.Sql, QStringLiteral("\"Record\" = ? AND \"Entry\" = ?"));
    EXPECT_EQ(t.Params, (QVariantList{qint64(17), QStringLiteral("x")}));
    // Only whole numbers in digits are bound; any other stays written as SQLite reads it.
    const SqlText numbers =
        TranslateCriteria(QStringLiteral("a = 1.5 OR b = 2e3 OR c = 1234567890123456789 OR d = 7"));
    EXPECT_EQ(numbers.Sql, QStringLiteral("\"a\" = 1.5 OR \"b\" = 2e3 OR \"c\" = "
                                          "1234567890123456789 OR \"d\" = ?"));
    EXPECT_EQ(numbers.Params, QVariantList{qint64(7)});
    // Text that tries to end the literal stays a value.
    const SqlText hostile = TranslateCriteria(QStringLiteral("[Page] = 'x''; DROP TABLE t; --'"));
    EXPECT_EQ(hostile.Sql, QStringLiteral("\"Page\" = ?"));
    EXPECT_EQ(ErrorOf([] { TranslateCriteria(QStringLiteral("")); }), dbErrSyntaxInCriteria);
    EXPECT_EQ(ErrorOf([] { TranslateCriteria(QStringLiteral("[Page] = 'x'; DROP TABLE t")); }),
              dbErrSyntaxInCriteria);
}

TEST(DateLiteralTest, ReadsMonthFirstAndIsoFormsWithTimes) {
    struct Case {
        const char* text;
        QDateTime expected; // invalid: refused
    };
    const Case cases[] = {
        {"1/31/2004", QDateTime(QDate(2004, 1, 31), QTime(0, 0))},
        {"2004-01-31", QDateTime(QDate(2004, 1, 31), QTime(0, 0))},
        {"12/1/99", QDateTime(QDate(1999, 12, 1), QTime(0, 0))},
        {"12/1/29", QDateTime(QDate(2029, 12, 1), QTime(0, 0))},
        {"1/31/2004 13:05:09", QDateTime(QDate(2004, 1, 31), QTime(13, 5, 9))},
        {"1/31/2004 1:05 PM", QDateTime(QDate(2004, 1, 31), QTime(13, 5))},
        {"1/31/2004 12:00 AM", QDateTime(QDate(2004, 1, 31), QTime(0, 0))},
        {"2/30/2004", QDateTime()},
        {"31/1/2004", QDateTime()},
        {"", QDateTime()},
        {"1/31/2004 25:00", QDateTime()},
    };
    for (const Case& c : cases) {
        double serial = 0;
        const bool ok = ParseDateLiteral(QString::fromUtf8(c.text), serial);
        EXPECT_EQ(ok, c.expected.isValid()) << c.text;
        if (ok) {
            EXPECT_DOUBLE_EQ(serial, platform::ToDateSerial(c.expected)) << c.text;
        }
    }
}

} // namespace
