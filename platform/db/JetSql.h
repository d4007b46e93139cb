#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace platform::db {

// Internal: the translator from the engine's SQL dialect to SQLite, token by token. Names become
// quoted identifiers (index names are made per table), text and date literals become bound
// parameters, so nothing a caller wrote reaches SQLite as SQL text of its own; True and False
// become -1 and 0, "&" concatenates, LIKE keeps its own wildcards (the connection's like()).

// SQLite text with its parameters, in the order of their "?" marks.
struct SqlText {
    QString Sql;
    QVariantList Params;
};

enum class StatementKind {
    Insert,
    Update,
    Delete,
    CreateTable,
    CreateIndex,
    DropTable,
    DropIndex,
};

struct TranslatedStatement {
    StatementKind Kind;
    QString Table;              // the table the statement works on, as written
    QString Index;              // DROP INDEX: the index name
    bool Temporary = false;     // CREATE TEMP TABLE: the table lives with the connection only
    std::vector<SqlText> Steps; // run in order, as one unit
};

// CREATE TEMP (or TEMPORARY) TABLE makes a working table of the connection: it is never written
// into the file and ends when the connection closes; while it lives, its name comes before a
// table of the file with the same name.

// A single-table SELECT, the form a record set is opened on.
struct SelectQuery {
    QString Table;
    QStringList Columns;   // empty: every column
    SqlText Where;         // the condition, empty when there is none
    SqlText OrderBy;       // the order list, empty when there is none
    QString LeadingColumn; // the first order column when it is a plain column in ascending order
};

// A name put into the engine's SQL: between brackets, a "]" in it doubled, so no name ends the
// brackets early.
QString BracketName(QStringView name);

bool IsSelect(QStringView sql);
// Error 3065 for a SELECT, 3129 for a statement it does not know, or the syntax error of the
// statement's kind.
TranslatedStatement TranslateStatement(QStringView sql);
// Error 3251 for a SELECT over more than one table or with computed columns.
SelectQuery TranslateSelect(QStringView sql);
// A find criterion such as "[Record] = 17". Error 3077 when it is not an expression.
SqlText TranslateCriteria(QStringView criteria);

// A date literal's text (between the "#" marks): m/d/yyyy or yyyy-mm-dd, with an optional time.
bool ParseDateLiteral(QStringView text, double& serial);

} // namespace platform::db
