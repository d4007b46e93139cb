#include "tests/app/search/PatternOracle.h"

#include "app/search/PatternParser.h"

#include <QRegularExpression>

using TarnIndex::PatternParser;

namespace tests {

namespace {

const QString& LetterClass() {
    static const QString cls = [] {
        QString s = QStringLiteral("[");
        for (char16_t u = 0; u < 0x200; ++u) {
            if (PatternParser::IsWordLetter(QChar(u)))
                s += QStringLiteral("\\x{%1}").arg(int(u), 0, 16);
        }
        return s + QLatin1Char(']');
    }();
    return cls;
}

QString Hex(QChar c) {
    return QStringLiteral("\\x{%1}").arg(int(c.unicode()), 0, 16);
}

QString ListClass(const QString& list, bool negated) {
    QString items;
    for (qsizetype i = 0; i < list.size();) {
        if (i + 2 < list.size() && list.at(i + 1) == u'-') {
            items += Hex(list.at(i)) + QLatin1Char('-') + Hex(list.at(i + 2));
            i += 3;
        } else {
            items += Hex(list.at(i));
            ++i;
        }
    }
    if (items.isEmpty()) return negated ? QStringLiteral("[\\s\\S]") : QStringLiteral("(?!)");
    return (negated ? QStringLiteral("[^") : QStringLiteral("[")) + items + QLatin1Char(']');
}

} // namespace

QString ToRegex(const std::vector<GenToken>& tokens, qint32 placement) {
    QString re = placement == 1 ? QStringLiteral("(?:^|(?<=\\t))") : QString();
    for (size_t i = 0; i < tokens.size(); ++i) {
        const GenToken& t = tokens[i];
        switch (t.kind) {
        case PatternParser::TEXT:
            re += QRegularExpression::escape(t.text);
            break;
        case PatternParser::WILDCARD: {
            bool trailing = true;
            for (size_t j = i + 1; j < tokens.size(); ++j)
                trailing = trailing && tokens[j].kind == PatternParser::ENDGRP;
            re += trailing ? QStringLiteral("[^\\t]*+") : QStringLiteral("[^\\t]*?");
            break;
        }
        case PatternParser::WILDCHAR:
            re += QStringLiteral("[\\s\\S]");
            break;
        case PatternParser::WILDDIGIT:
            re += QStringLiteral("[0-9]");
            break;
        case PatternParser::WILDNUM:
            re += QStringLiteral("[0-9]++");
            break;
        case PatternParser::WILDWORD:
            re += LetterClass() + QStringLiteral("++");
            break;
        case PatternParser::CHRLST:
            re += ListClass(t.text, false);
            break;
        case PatternParser::notCHRLST:
            re += ListClass(t.text, true);
            break;
        case PatternParser::STARTGRP:
            re += QLatin1Char('(');
            break;
        case PatternParser::ENDGRP:
            re += QLatin1Char(')');
            break;
        default:
            break;
        }
    }
    if (placement == 2) re += QStringLiteral("(?=\\t|\\z)");
    return re;
}

QString ToPattern(const std::vector<GenToken>& tokens, qint32 placement) {
    QString p = placement == 1 ? QStringLiteral("<") : QString();
    for (const GenToken& t : tokens) {
        switch (t.kind) {
        case PatternParser::TEXT:
            p += t.text;
            break;
        case PatternParser::CHRLST:
            p += QLatin1Char('[') + t.text + QLatin1Char(']');
            break;
        case PatternParser::notCHRLST:
            p += QStringLiteral("[!") + t.text + QLatin1Char(']');
            break;
        default:
            p += QChar(QStringLiteral("?*?#&~?????")[t.kind]);
            break;
        }
        if (t.kind == PatternParser::STARTGRP)
            p.back() = u'{';
        else if (t.kind == PatternParser::ENDGRP)
            p.back() = u'}';
    }
    return placement == 2 ? p + QLatin1Char('>') : p;
}

QString Generator::Text() {
    static const QString alphabet = QString::fromUtf8("aab1 2\t\xC3\x80\xC3\x97'");
    QString s;
    const int n = Pick(1, 24);
    for (int i = 0; i < n; ++i)
        s += alphabet.at(Pick(0, int(alphabet.size()) - 1));
    if (s.at(0) == u'\t') s[0] = u'a';
    return s;
}

void Generator::Sequence(std::vector<GenToken>& out, int depth) {
    const int n = Pick(1, 5);
    for (int i = 0; i < n; ++i) {
        const int what = Pick(0, 10);
        if (what == 10 && depth < 2) {
            out.push_back({PatternParser::STARTGRP, {}});
            Sequence(out, depth + 1);
            out.push_back({PatternParser::ENDGRP, {}});
        } else if (what <= 3) {
            static const QString literals = QString::fromUtf8("ab1 \t\xC3\x80'");
            QString text;
            for (int j = Pick(1, 2); j > 0; --j)
                text += literals.at(Pick(0, int(literals.size()) - 1));
            out.push_back({PatternParser::TEXT, text});
        } else if (what <= 5) {
            out.push_back({PatternParser::WILDCARD, {}});
        } else if (what == 6) {
            out.push_back({Pick(0, 1) ? PatternParser::WILDCHAR : PatternParser::WILDDIGIT, {}});
        } else if (what == 7) {
            out.push_back({Pick(0, 1) ? PatternParser::WILDNUM : PatternParser::WILDWORD, {}});
        } else {
            static const char* const lists[] = {"a", "ab", "a-c", "\t", "0-9x", "", "1-2 "};
            out.push_back({Pick(0, 1) ? PatternParser::CHRLST : PatternParser::notCHRLST,
                           QString::fromUtf8(lists[Pick(0, 6)])});
        }
    }
}

} // namespace tests
