#include "tests/support/RtfChecker.h"

#include <QSet>

namespace tests {

namespace {

const QSet<QString>& KnownWords() {
    static const QSet<QString> words = {
        "rtf",       "ansi",    "ansicpg",  "deff",       "fonttbl",    "f",         "fcharset",
        "fswiss",    "froman",  "colortbl", "red",        "green",      "blue",      "stylesheet",
        "s",         "ql",      "qc",       "qr",         "sb",         "sa",        "sl",
        "li",        "fi",      "fs",       "tldot",      "tqr",        "tqc",       "tx",
        "brdrb",     "brdrt",   "brdrs",    "brdrth",     "paperh",     "paperw",    "margt",
        "margb",     "margl",   "margr",    "margmirror", "facingp",    "sectd",     "pgnrestart",
        "pgnstarts", "headery", "footery",  "cols",       "colsx",      "landscape", "headerr",
        "headerl",   "footerr", "footerl",  "pard",       "plain",      "par",       "line",
        "tab",       "field",   "fldinst",  "page",       "b",          "i",         "ul",
        "strike",    "scaps",   "super",    "sub",        "nosupersub", "caps",      "cf",
        "endash",    "u",
    };
    return words;
}

} // namespace

QString CheckRtf(const QByteArray& rtf, const QSet<QString>& moreWords) {
    if (!rtf.startsWith("{\\rtf1"))
        return QStringLiteral("the document does not begin with {\\rtf1");
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (uchar(c) > 127 || (uchar(c) < 32 && c != '\r' && c != '\n'))
            return QStringLiteral("byte %1 at %2 is not 7-bit text").arg(uchar(c)).arg(i);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return QStringLiteral("a group is closed at %1 that was never opened").arg(i);
            if (depth == 0 && i != rtf.size() - 1)
                return QStringLiteral("text follows the document's end at %1").arg(i);
        } else if (c == '\\') {
            if (++i >= rtf.size()) return QStringLiteral("the document ends in a backslash");
            const char next = rtf[i];
            if (next == '\\' || next == '{' || next == '}' || next == '*') continue;
            if (next == '\'') {
                const QByteArray hex = rtf.mid(i + 1, 2);
                bool ok = false;
                hex.toInt(&ok, 16);
                if (hex.size() != 2 || !ok)
                    return QStringLiteral("a hex escape at %1 lacks its two digits").arg(i);
                i += 2;
                continue;
            }
            if (!std::isalpha(uchar(next)))
                return QStringLiteral("unknown control symbol \\%1 at %2").arg(QChar(next)).arg(i);
            qsizetype end = i;
            while (end < rtf.size() && std::isalpha(uchar(rtf[end])))
                ++end;
            const QString word = QString::fromLatin1(rtf.mid(i, end - i));
            if (!KnownWords().contains(word) && !moreWords.contains(word))
                return QStringLiteral("unknown control word \\%1 at %2").arg(word).arg(i);
            if (end < rtf.size() && rtf[end] == '-') ++end;
            while (end < rtf.size() && std::isdigit(uchar(rtf[end])))
                ++end;
            if (word == u"u") {
                if (end >= rtf.size() || rtf[end] != '?')
                    return QStringLiteral("\\u at %1 has no replacement character").arg(i);
            } else if (end < rtf.size() && rtf[end] == ' ') {
                ++end;
            }
            i = end - 1;
        }
    }
    if (depth != 0) return QStringLiteral("%1 groups are left open").arg(depth);
    return QString();
}

} // namespace tests
