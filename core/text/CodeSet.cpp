#include "core/text/CodeSet.h"
#include "core/text/EscapedCodes.h"

#include "platform/runtime/Strings.h"

namespace TarnTextbox {

namespace {

bool IsNumberedLetter(QChar letter) {
    return letter == u'f' || letter == u'y';
}

// Replaces every `from` + letter + digit + `fromEnd` by `to` + letter + digit + `toEnd` for the
// escapable codes (by `to` + `toEnd` alone without `keepCode`). The patterns of all codes cannot
// overlap and no replacement forms a new match, so one pass gives the result of replacing code
// by code.
QString SwapEscapeForm(const QString& text, QStringView from, QStringView fromEnd, QStringView to,
                       QStringView toEnd, bool keepCode = true) {
    const qsizetype patternLength = from.size() + 2 + fromEnd.size();
    qsizetype at = text.indexOf(from);
    if (at < 0) return text;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    while (at >= 0) {
        const qsizetype codeAt = at + from.size();
        if (at + patternLength <= text.size() && IsEscapable(text[codeAt], text[codeAt + 1]) &&
            QStringView(text).sliced(codeAt + 2, fromEnd.size()) == fromEnd) {
            result += QStringView(text).sliced(copied, at - copied);
            result += to;
            if (keepCode) result += QStringView(text).sliced(codeAt, 2);
            result += toEnd;
            copied = at + patternLength;
            at = text.indexOf(from, copied);
        } else {
            at = text.indexOf(from, at + 1);
        }
    }
    result += QStringView(text).sliced(copied);
    return result;
}

} // namespace

bool IsOneOf(QChar c, const char* letters) {
    for (const char* l = letters; *l; ++l)
        if (c == QLatin1Char(*l)) return true;
    return false;
}

bool IsEscapable(QChar letter, QChar digit) {
    if (!IsDigit(digit)) return false;
    if (IsNumberedLetter(letter)) return true;
    return IsOneOf(letter, "biupskt") && (digit == u'0' || digit == u'1');
}

bool IsTarnCode(QStringView Text, eStyleFlags Flags) {
    if (Text.size() < 3 || Text[0] != u'/') return false;
    if (Text == u"/nl") return true;
    const QChar letter = Text[1];
    const QChar digit = Text[Text.size() - 1];
    const bool onOff = digit == u'0' || digit == u'1';
    switch (Flags) {
    case sfAll:
        return (onOff && IsOneOf(letter, "biupsckfyt")) ||
               (digit >= u'2' && digit <= u'9' && IsNumberedLetter(letter));
    case sfFormatting:
        if (!IsOneOf(letter, "biufypskt")) return false;
        return IsNumberedLetter(letter) ? IsDigit(digit) : onOff;
    case sfOnCode:
        if (!IsOneOf(letter, "biufypskt")) return false;
        return IsNumberedLetter(letter) ? (digit >= u'1' && digit <= u'9') : digit == u'1';
    case sfOffCode:
        return IsOneOf(letter, "biufypskt") && digit == u'0';
    case sfColor:
        return letter == u'y' && IsDigit(digit);
    case sfFont:
        return letter == u'f' && IsDigit(digit);
    }
    return false;
}

void AppendCodes(QString& written, QStringView codes, bool smallCaps) {
    if (written.endsWith(u'~') && codes.size() >= 3 && codes[0] == u'/' &&
        IsEscapable(codes[1], codes[2]))
        written += smallCaps ? QStringLiteral("/c1") : QStringLiteral("/c0");
    written += codes;
}

QString ProtectEscapes(const QString& text) {
    return SwapEscapeForm(text, u"~/", u"", u"<", u"]");
}

QString RestoreEscapes(const QString& text) {
    return SwapEscapeForm(text, u"<", u"]", u"~/", u"");
}

QString EscapedCodesAsText(const QString& text, QStringView slash) {
    return SwapEscapeForm(text, u"~/", u"", slash, u"");
}

QString EscapedCodesAsMarks(const QString& text) {
    return SwapEscapeForm(text, u"~/", u"", u"~", u"", false);
}

bool IsEscapePlaceholder(QStringView text, qsizetype at) {
    return at >= 0 && at + 4 <= text.size() && text[at] == u'<' &&
           IsEscapable(text[at + 1], text[at + 2]) && text[at + 3] == u']';
}

bool IsSeparator(QChar c) {
    return !IsDigit(c) && platform::UCaseChar(c) == platform::LCaseChar(c);
}

bool IsSeparatorText(QStringView text) {
    return text.size() == 1 && IsSeparator(text[0]);
}

} // namespace TarnTextbox
