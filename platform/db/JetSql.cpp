#include "platform/db/JetSql.h"

#include "platform/db/DbErrors.h"
#include "platform/db/Schema.h"
#include "platform/runtime/DateSerial.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

namespace platform::db {

namespace {

struct SyntaxError {};

struct Token {
    enum Kind { Ident, Quoted, String, Number, Date, Symbol, End } kind;
    QString text;
    bool Is(QStringView symbol) const { return kind == Symbol && text == symbol; }
    bool IsWord(QStringView word) const {
        return kind == Ident && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool IsName() const { return kind == Ident || kind == Quoted; }
};

std::vector<Token> Tokenize(QStringView sql) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    auto closing = [&](QChar close, bool doubled) {
        QString text;
        for (++i; i < n; ++i) {
            if (sql[i] == close) {
                if (doubled && i + 1 < n && sql[i + 1] == close) {
                    text += close;
                    ++i;
                    continue;
                }
                ++i;
                return text;
            }
            text += sql[i];
        }
        throw SyntaxError{};
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'[') {
            tokens.push_back({Token::Quoted, closing(u']', true)});
        } else if (c == u'\'' || c == u'"') {
            tokens.push_back({Token::String, closing(c, true)});
        } else if (c == u'#') {
            tokens.push_back({Token::Date, closing(u'#', false)});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            const qsizetype start = i;
            while (i < n && sql[i].isDigit())
                ++i;
            if (i < n && sql[i] == u'.') {
                ++i;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-')) ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit())
                        ++i;
                }
            }
            if (i < n && (sql[i].isLetter() || sql[i] == u'_')) throw SyntaxError{};
            tokens.push_back({Token::Number, sql.mid(start, i - start).toString()});
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_'))
                ++i;
            tokens.push_back({Token::Ident, sql.mid(start, i - start).toString()});
        } else {
            // Never destroyed: an index closed at exit still uses it.
            static const QStringList& pairs =
                *new QStringList{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            const QString two = sql.mid(i, 2).toString();
            if (pairs.contains(two)) {
                tokens.push_back({Token::Symbol, two});
                i += 2;
            } else if (QStringView(u"=<>()+-*/&,.!;").contains(c)) {
                tokens.push_back({Token::Symbol, QString(c)});
                ++i;
            } else {
                throw SyntaxError{};
            }
        }
    }
    while (!tokens.empty() && tokens.back().Is(u";"))
        tokens.pop_back();
    tokens.push_back({Token::End, {}});
    return tokens;
}

class Cursor {
public:
    explicit Cursor(QStringView sql) : m_tokens(Tokenize(sql)) {}
    const Token& Peek(size_t ahead = 0) const {
        return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
    }
    const Token& Next() {
        const Token& t = Peek();
        if (m_pos < m_tokens.size() - 1) ++m_pos;
        return t;
    }
    bool AtEnd() const { return Peek().kind == Token::End; }
    bool Accept(QStringView word) {
        if (!Peek().IsWord(word)) return false;
        Next();
        return true;
    }
    bool AcceptSymbol(QStringView symbol) {
        if (!Peek().Is(symbol)) return false;
        Next();
        return true;
    }
    void Expect(QStringView word) {
        if (!Accept(word)) throw SyntaxError{};
    }
    void ExpectSymbol(QStringView symbol) {
        if (!AcceptSymbol(symbol)) throw SyntaxError{};
    }
    QString Name() {
        if (!Peek().IsName()) throw SyntaxError{};
        return Next().text;
    }
    void ExpectEnd() const {
        if (!AtEnd()) throw SyntaxError{};
    }

private:
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
};

// Words that pass to SQLite as they are; any other bare word is a name.
const QSet<QString>& Keywords() {
    // Never destroyed: an index closed at exit still uses it.
    static const QSet<QString>& words = *new QSet<QString>{
        QStringLiteral("AND"),      QStringLiteral("OR"),      QStringLiteral("NOT"),
        QStringLiteral("LIKE"),     QStringLiteral("IS"),      QStringLiteral("NULL"),
        QStringLiteral("IN"),       QStringLiteral("BETWEEN"), QStringLiteral("ASC"),
        QStringLiteral("DESC"),     QStringLiteral("WHERE"),   QStringLiteral("SET"),
        QStringLiteral("ORDER"),    QStringLiteral("BY"),      QStringLiteral("FROM"),
        QStringLiteral("SELECT"),   QStringLiteral("VALUES"),  QStringLiteral("INTO"),
        QStringLiteral("DISTINCT"), QStringLiteral("AS"),      QStringLiteral("EXISTS"),
        QStringLiteral("GROUP"),    QStringLiteral("HAVING"),
    };
    return words;
}

bool ParseDate(QStringView text, double& serial) {
    // Never destroyed: an index closed at exit still uses it.
    static const QRegularExpression& form = *new QRegularExpression(
        QStringLiteral("^\\s*(?:(\\d{1,4})[/-](\\d{1,2})[/"
                       "-](\\d{1,4}))?\\s*(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?"
                       "\\s*([AaPp][Mm])?)?\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch() || text.trimmed().isEmpty()) return false;
    QDate date(1899, 12, 30);
    if (m.hasCaptured(1)) {
        int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
        int year, month, day;
        if (m.captured(1).size() == 4) {
            year = a, month = b, day = c;
        } else {
            month = a, day = b, year = c;
            if (m.captured(3).size() <= 2) year += year < 30 ? 2000 : 1900;
        }
        date = QDate(year, month, day);
        if (!date.isValid()) return false;
    }
    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        int hour = m.captured(4).toInt();
        const QString half = m.captured(7).toUpper();
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12) return false;
            hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
        }
        time = QTime(hour, m.captured(5).toInt(), m.captured(6).toInt());
        if (!time.isValid()) return false;
    }
    serial = ToDateSerial(QDateTime(date, time));
    return true;
}

void Append(QString& sql, QStringView piece) {
    if (!sql.isEmpty() && !sql.endsWith(u'(') && piece != u")" && piece != u"," && piece != u"." &&
        !sql.endsWith(u'.'))
        sql += u' ';
    sql += piece;
}

// Emits an expression (or a list of them) until a stop word at the outermost level, an
// unbalanced ")" or the end.
// `bindWholeNumbers`: a whole number written in digits is passed as a parameter, so criteria
// that differ in such numbers alone share one prepared statement.
void EmitExpression(Cursor& c, SqlText& out, std::initializer_list<QStringView> stopWords = {},
                    bool bindWholeNumbers = false) {
    int depth = 0;
    while (!c.AtEnd()) {
        const Token& t = c.Peek();
        if (t.kind == Token::Ident && depth == 0) {
            bool stop = false;
            for (QStringView w : stopWords)
                stop = stop || t.IsWord(w);
            if (stop) return;
        }
        if (t.Is(u")") && depth == 0) return;
        c.Next();
        switch (t.kind) {
        case Token::Ident: {
            const QString upper = t.text.toUpper();
            if (upper == QLatin1String("TRUE") || upper == QLatin1String("YES")) {
                Append(out.Sql, u"-1");
            } else if (upper == QLatin1String("FALSE") || upper == QLatin1String("NO")) {
                Append(out.Sql, u"0");
            } else if (upper == QLatin1String("MOD")) {
                Append(out.Sql, u"%");
            } else if (Keywords().contains(upper)) {
                Append(out.Sql, upper);
            } else if (c.Peek().Is(u"(")) {
                Append(out.Sql, t.text);
            } else {
                Append(out.Sql, QuoteIdentifier(t.text));
            }
            break;
        }
        case Token::Quoted:
            Append(out.Sql, QuoteIdentifier(t.text));
            break;
        case Token::String:
            Append(out.Sql, u"?");
            out.Params << t.text;
            break;
        case Token::Date: {
            double serial = 0;
            if (!ParseDate(t.text, serial)) throw SyntaxError{};
            Append(out.Sql, u"?");
            out.Params << serial;
            break;
        }
        case Token::Number: {
            bool whole = bindWholeNumbers && t.text.size() <= 18;
            for (const QChar digit : t.text)
                whole = whole && digit >= u'0' && digit <= u'9';
            if (whole) {
                Append(out.Sql, u"?");
                out.Params << t.text.toLongLong();
            } else {
                Append(out.Sql, t.text);
            }
            break;
        }
        case Token::Symbol:
            if (t.text == u"(") ++depth;
            if (t.text == u")") --depth;
            if (t.text == u";") throw SyntaxError{};
            Append(out.Sql, t.text == u"&" ? u"||" : t.text == u"!" ? u"." : QStringView(t.text));
            break;
        case Token::End:
            break;
        }
    }
    if (depth != 0) throw SyntaxError{};
}

// A Jet column type (with its size) as a field definition.
FieldDef ParseType(Cursor& c, const QString& name) {
    const QString type = c.Name().toUpper();
    FieldDef field{name, dbText, 0, 0};
    auto one = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (type == QLatin1String(w)) return true;
        return false;
    };
    if (one({"COUNTER", "AUTOINCREMENT", "IDENTITY"})) {
        field.Type = dbLong;
        field.Attributes = dbAutoIncrField;
        if (c.AcceptSymbol(u"(")) { // seed and increment are accepted; the row id counts on
            while (!c.AcceptSymbol(u")")) {
                if (c.AtEnd()) throw SyntaxError{};
                c.Next();
            }
        }
    } else if (one({"TEXT", "CHAR", "VARCHAR", "CHARACTER", "STRING", "ALPHANUMERIC", "NCHAR",
                    "NVARCHAR"})) {
        field.Type = dbText;
        field.Size = 255;
        if (c.AcceptSymbol(u"(")) {
            if (c.Peek().kind != Token::Number) throw SyntaxError{};
            field.Size = c.Next().text.toInt();
            c.ExpectSymbol(u")");
            if (field.Size < 1 || field.Size > 255) throw SyntaxError{};
        }
    } else if (one({"LONGTEXT", "MEMO", "NOTE", "LONGCHAR", "NTEXT"})) {
        field.Type = dbMemo;
    } else if (one({"INTEGER", "LONG", "INT", "INTEGER4"})) {
        field.Type = dbLong;
    } else if (one({"SMALLINT", "SHORT", "INTEGER2"})) {
        field.Type = dbInteger;
    } else if (one({"BYTE", "TINYINT", "INTEGER1"})) {
        field.Type = dbByte;
    } else if (one({"BIT", "YESNO", "LOGICAL", "LOGICAL1", "BOOLEAN"})) {
        field.Type = dbBoolean;
    } else if (one({"DATETIME", "DATE", "TIME", "TIMESTAMP"})) {
        field.Type = dbDate;
    } else if (one({"DOUBLE", "FLOAT", "FLOAT8", "NUMBER", "NUMERIC"})) {
        field.Type = dbDouble;
    } else if (one({"SINGLE", "REAL", "FLOAT4", "IEEESINGLE"})) {
        field.Type = dbSingle;
    } else if (one({"CURRENCY", "MONEY"})) {
        field.Type = dbCurrency;
    } else {
        throw SyntaxError{};
    }
    if (!field.Attributes) field.Size = field.Type == dbText ? field.Size : StorageSize(field.Type);
    return field;
}

QStringList ParseNameList(Cursor& c, bool allowOrder, QStringList* descending = nullptr) {
    QStringList names;
    c.ExpectSymbol(u"(");
    do {
        names << c.Name();
        bool desc = false;
        if (allowOrder) {
            if (c.Accept(u"DESC"))
                desc = true;
            else
                c.Accept(u"ASC");
        }
        if (descending) *descending << (desc ? QStringLiteral(" DESC") : QString());
    } while (c.AcceptSymbol(u","));
    c.ExpectSymbol(u")");
    return names;
}

QString QuotedList(const QStringList& names, const QStringList& suffixes = {}) {
    QStringList quoted;
    for (int i = 0; i < names.size(); ++i)
        quoted << QuoteIdentifier(names[i]) + (i < suffixes.size() ? suffixes[i] : QString());
    return quoted.join(u", ");
}

TranslatedStatement CreateTable(Cursor& c, bool temporary) {
    TranslatedStatement out{StatementKind::CreateTable, c.Name(), {}, temporary, {}};
    struct Key {
        QString name;
        QStringList columns;
        bool primary;
    };
    std::vector<FieldDef> fields;
    std::vector<Key> keys;
    auto constraint = [&](const QString& name, const QStringList& columns) {
        if (c.Accept(u"PRIMARY")) {
            c.Expect(u"KEY");
            keys.push_back({name.isEmpty() ? QStringLiteral("PrimaryKey") : name, columns, true});
        } else if (c.Accept(u"UNIQUE")) {
            keys.push_back({name.isEmpty() ? columns.join(u'_') : name, columns, false});
        } else if (c.Accept(u"NOT")) {
            c.Expect(u"NULL");
        } else {
            throw SyntaxError{};
        }
    };
    c.ExpectSymbol(u"(");
    do {
        if (c.Accept(u"CONSTRAINT")) {
            const QString name = c.Name();
            if (c.Accept(u"PRIMARY")) {
                c.Expect(u"KEY");
                keys.push_back({name, ParseNameList(c, false), true});
            } else {
                c.Expect(u"UNIQUE");
                keys.push_back({name, ParseNameList(c, false), false});
            }
            continue;
        }
        if (c.Peek().IsWord(u"PRIMARY") && c.Peek(1).IsWord(u"KEY") && c.Peek(2).Is(u"(")) {
            c.Next();
            c.Next();
            keys.push_back({QStringLiteral("PrimaryKey"), ParseNameList(c, false), true});
            continue;
        }
        const QString column = c.Name();
        fields.push_back(ParseType(c, column));
        while (!c.Peek().Is(u",") && !c.Peek().Is(u")")) {
            if (c.Accept(u"NULL")) continue;
            QString name;
            if (c.Accept(u"CONSTRAINT")) name = c.Name();
            constraint(name, {column});
        }
    } while (c.AcceptSymbol(u","));
    c.ExpectSymbol(u")");
    c.ExpectEnd();
    if (fields.empty()) throw SyntaxError{};

    const FieldDef* counter = nullptr;
    for (const FieldDef& f : fields) {
        if (!(f.Attributes & dbAutoIncrField)) continue;
        if (counter) throw SyntaxError{}; // one counter per table
        counter = &f;
    }
    QString counterKey;
    std::vector<Key> indexes;
    for (const Key& key : keys) {
        const bool onCounter = counter && key.primary && key.columns.size() == 1 &&
                               key.columns[0].compare(counter->Name, Qt::CaseInsensitive) == 0;
        if (onCounter)
            counterKey = key.name;
        else
            indexes.push_back(key);
    }
    QStringList definitions;
    for (const FieldDef& f : fields)
        definitions << ColumnDefinitionSql(f, &f == counter ? counterKey : QString());
    out.Steps.push_back(
        {QStringLiteral("CREATE %1TABLE %2 (%3 %4)")
             .arg(temporary ? QStringLiteral("TEMP ") : QString(), QuoteIdentifier(out.Table),
                  CreatedComment(platform::Now()), definitions.join(u", ")),
         {}});
    for (const Key& key : indexes)
        out.Steps.push_back({QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                                 .arg(QuoteIdentifier(IndexSqlName(out.Table, key.name)),
                                      QuoteIdentifier(out.Table), QuotedList(key.columns)),
                             {}});
    return out;
}

TranslatedStatement CreateIndex(Cursor& c, bool unique) {
    const QString index = c.Name();
    c.Expect(u"ON");
    TranslatedStatement out{StatementKind::CreateIndex, c.Name(), index, false, {}};
    QStringList descending;
    const QStringList columns = ParseNameList(c, true, &descending);
    if (c.Accept(u"WITH")) {
        do {
            if (c.Accept(u"PRIMARY") || c.Accept(u"UNIQUE")) {
                unique = true;
            } else if (c.Accept(u"DISALLOW") || c.Accept(u"IGNORE")) {
                c.Expect(u"NULL");
            } else {
                throw SyntaxError{};
            }
        } while (!c.AtEnd());
    }
    c.ExpectEnd();
    out.Steps.push_back({QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                             .arg(unique ? QStringLiteral("UNIQUE ") : QString(),
                                  QuoteIdentifier(IndexSqlName(out.Table, index)),
                                  QuoteIdentifier(out.Table), QuotedList(columns, descending)),
                         {}});
    return out;
}

int SyntaxNumberFor(QStringView sql) {
    Cursor c(sql);
    if (c.Accept(u"CREATE")) {
        c.Accept(u"UNIQUE");
        if (c.Accept(u"TEMP") || c.Accept(u"TEMPORARY")) return dbErrSyntaxInCreateTable;
        return c.Peek().IsWord(u"INDEX") ? dbErrSyntaxInCreateIndex : dbErrSyntaxInCreateTable;
    }
    if (c.Accept(u"DROP")) return dbErrSyntaxInDropStatement;
    if (c.Accept(u"SELECT") || c.Accept(u"DELETE")) return dbErrSyntaxInFrom;
    return dbErrSyntaxInExpression;
}

TranslatedStatement Translate(QStringView sql) {
    Cursor c(sql);
    if (c.Accept(u"CREATE")) {
        const bool temporary = c.Accept(u"TEMP") || c.Accept(u"TEMPORARY");
        if (c.Accept(u"TABLE")) return CreateTable(c, temporary);
        if (temporary) throw SyntaxError{};
        const bool unique = c.Accept(u"UNIQUE");
        c.Expect(u"INDEX");
        return CreateIndex(c, unique);
    }
    if (c.Accept(u"DROP")) {
        if (c.Accept(u"TABLE")) {
            TranslatedStatement out{StatementKind::DropTable, c.Name(), {}, false, {}};
            c.ExpectEnd();
            out.Steps.push_back({QStringLiteral("DROP TABLE ") + QuoteIdentifier(out.Table), {}});
            return out;
        }
        c.Expect(u"INDEX");
        const QString index = c.Name();
        c.Expect(u"ON");
        TranslatedStatement out{StatementKind::DropIndex, c.Name(), index, false, {}};
        c.ExpectEnd();
        out.Steps.push_back(
            {QStringLiteral("DROP INDEX ") + QuoteIdentifier(IndexSqlName(out.Table, index)), {}});
        return out;
    }
    if (c.Accept(u"DELETE")) {
        if (c.AcceptSymbol(u"*")) {
        } else if (c.Peek().IsName() && c.Peek(1).Is(u".") && c.Peek(2).Is(u"*")) {
            c.Next(), c.Next(), c.Next();
        }
        c.Expect(u"FROM");
        TranslatedStatement out{StatementKind::Delete, c.Name(), {}, false, {}};
        SqlText step{QStringLiteral("DELETE FROM ") + QuoteIdentifier(out.Table), {}};
        if (c.Accept(u"WHERE")) {
            step.Sql += u" WHERE";
            EmitExpression(c, step);
        }
        c.ExpectEnd();
        out.Steps.push_back(std::move(step));
        return out;
    }
    if (c.Accept(u"UPDATE")) {
        TranslatedStatement out{StatementKind::Update, c.Name(), {}, false, {}};
        c.Expect(u"SET");
        SqlText step{
            QStringLiteral("UPDATE ") + QuoteIdentifier(out.Table) + QStringLiteral(" SET"), {}};
        EmitExpression(c, step);
        c.ExpectEnd();
        out.Steps.push_back(std::move(step));
        return out;
    }
    if (c.Accept(u"INSERT")) {
        c.Expect(u"INTO");
        TranslatedStatement out{StatementKind::Insert, c.Name(), {}, false, {}};
        SqlText step{QStringLiteral("INSERT INTO ") + QuoteIdentifier(out.Table), {}};
        EmitExpression(c, step);
        c.ExpectEnd();
        out.Steps.push_back(std::move(step));
        return out;
    }
    if (c.Peek().IsWord(u"SELECT")) RaiseDb(dbErrCannotExecuteSelect, QStringLiteral("Database"));
    RaiseDb(dbErrInvalidStatement, QStringLiteral("Database"));
}

// A column reference of a select list or an order list: [table.]column.
bool ColumnReference(Cursor& c, QString& column) {
    if (!c.Peek().IsName()) return false;
    if (c.Peek(1).Is(u".") || c.Peek(1).Is(u"!")) {
        if (!c.Peek(2).IsName() && !c.Peek(2).Is(u"*")) return false;
        c.Next(), c.Next();
        column = c.Peek().Is(u"*") ? QStringLiteral("*") : c.Peek().text;
        c.Next();
        return true;
    }
    column = c.Next().text;
    return true;
}

} // namespace

QString BracketName(QStringView name) {
    QString quoted = name.toString();
    quoted.replace(u']', QLatin1String("]]"));
    return u'[' + quoted + u']';
}

bool IsSelect(QStringView sql) {
    const QStringView trimmed = sql.trimmed();
    return trimmed.startsWith(u"SELECT", Qt::CaseInsensitive) &&
           (trimmed.size() == 6 || !trimmed[6].isLetterOrNumber());
}

TranslatedStatement TranslateStatement(QStringView sql) {
    try {
        return Translate(sql);
    } catch (const SyntaxError&) {
        int number = dbErrSyntaxInExpression;
        try {
            number = SyntaxNumberFor(sql);
        } catch (const SyntaxError&) {
        }
        RaiseDb(number, QStringLiteral("Database"), sql.toString());
    }
}

SelectQuery TranslateSelect(QStringView sql) {
    try {
        Cursor c(sql);
        c.Expect(u"SELECT");
        if (c.Peek().IsWord(u"DISTINCT") || c.Peek().IsWord(u"TOP") ||
            c.Peek().IsWord(u"DISTINCTROW"))
            RaiseDb(dbErrNotSupported, QStringLiteral("Database"));
        SelectQuery query;
        bool all = false;
        do {
            QString column;
            if (c.AcceptSymbol(u"*")) {
                all = true;
            } else if (ColumnReference(c, column)) {
                if (column == u"*")
                    all = true;
                else
                    query.Columns << column;
            } else {
                RaiseDb(dbErrNotSupported, QStringLiteral("Database"));
            }
        } while (c.AcceptSymbol(u","));
        if (all) query.Columns.clear();
        c.Expect(u"FROM");
        query.Table = c.Name();
        if (!c.AtEnd() && !c.Peek().IsWord(u"WHERE") && !c.Peek().IsWord(u"ORDER"))
            RaiseDb(dbErrNotSupported, QStringLiteral("Database"));
        if (c.Accept(u"WHERE")) {
            EmitExpression(c, query.Where, {u"ORDER"});
            if (query.Where.Sql.isEmpty()) throw SyntaxError{};
        }
        if (c.Accept(u"ORDER")) {
            c.Expect(u"BY");
            Cursor probe = c;
            QString first;
            if (ColumnReference(probe, first) && first != u"*" &&
                (probe.AtEnd() || probe.Peek().Is(u",") || probe.Peek().IsWord(u"ASC")))
                query.LeadingColumn = first;
            EmitExpression(c, query.OrderBy);
            if (query.OrderBy.Sql.isEmpty()) throw SyntaxError{};
        }
        c.ExpectEnd();
        return query;
    } catch (const SyntaxError&) {
        RaiseDb(dbErrSyntaxInFrom, QStringLiteral("Database"), sql.toString());
    }
}

SqlText TranslateCriteria(QStringView criteria) {
    try {
        Cursor c(criteria);
        SqlText out;
        EmitExpression(c, out, {}, true);
        c.ExpectEnd();
        if (out.Sql.isEmpty()) throw SyntaxError{};
        return out;
    } catch (const SyntaxError&) {
        RaiseDb(dbErrSyntaxInCriteria, QStringLiteral("Recordset"), criteria.toString());
    }
}

bool ParseDateLiteral(QStringView text, double& serial) {
    return ParseDate(text, serial);
}

} // namespace platform::db
