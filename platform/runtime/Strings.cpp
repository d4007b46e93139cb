#include "platform/runtime/Strings.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"

namespace platform {

namespace {

Qt::CaseSensitivity sensitivity(Compare compare) {
    return compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace

// Letters below 128 are mapped here: keys map every character of every heading.
QChar UCaseChar(QChar c) {
    if (c.unicode() < 0x80) return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
    return c.toUpper();
}
QChar LCaseChar(QChar c) {
    if (c.unicode() < 0x80) return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
    return c.toLower();
}

QString UCase(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : text)
        *to++ = UCaseChar(c);
    return out;
}

QString LCase(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : text)
        *to++ = LCaseChar(c);
    return out;
}

QString LowerCaseKey(const QString& text) {
    bool upper = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) return text.toLower();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    return upper ? LCase(text) : text;
}

int StrComp(QStringView a, QStringView b, Compare compare) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        QChar x = a[i], y = b[i];
        if (compare == Compare::Text) {
            x = x.toLower();
            y = y.toLower();
        }
        if (x != y) return x.unicode() < y.unicode() ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool TextEquals(QStringView a, QStringView b) {
    return a.size() == b.size() && StrComp(a, b, Compare::Text) == 0;
}

int InStr(int start, QStringView text, QStringView needle, Compare compare) {
    if (start < 1) Raise(errInvalidProcedureCall);
    if (start > text.size()) return 0;
    if (needle.isEmpty()) return start;
    return int(text.indexOf(needle, start - 1, sensitivity(compare)) + 1);
}

int InStr(QStringView text, QStringView needle, Compare compare) {
    if (text.isEmpty()) return 0;
    return InStr(1, text, needle, compare);
}

int InStrRev(QStringView text, QStringView needle, int start, Compare compare) {
    if (start == 0 || start < -1) Raise(errInvalidProcedureCall);
    if (start == -1) start = int(text.size());
    if (start > text.size()) return 0;
    if (needle.isEmpty()) return start;
    // The match must end at or before `start`.
    const qsizetype from = qsizetype(start) - needle.size();
    if (from < 0) return 0;
    return int(text.lastIndexOf(needle, from, sensitivity(compare)) + 1);
}

QString Mid(QStringView text, int start) {
    if (start < 1) Raise(errInvalidProcedureCall);
    if (start > text.size()) return {};
    return text.mid(start - 1).toString();
}

QString Mid(QStringView text, int start, int length) {
    if (start < 1 || length < 0) Raise(errInvalidProcedureCall);
    if (start > text.size()) return {};
    return text.mid(start - 1, length).toString();
}

QString Left(QStringView text, int length) {
    if (length < 0) Raise(errInvalidProcedureCall);
    return text.left(length).toString();
}

QString Right(QStringView text, int length) {
    if (length < 0) Raise(errInvalidProcedureCall);
    return text.right(length).toString();
}

QString LTrim(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i).toString();
}

QString RTrim(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n).toString();
}

QString Trim(QStringView text) {
    return LTrim(RTrim(text));
}

QString Replace(QStringView text, QStringView find, QStringView with, Compare compare) {
    QString out = text.toString();
    if (find.isEmpty()) return out;
    return out.replace(find.toString(), with.toString(), sensitivity(compare));
}

QStringList Split(QStringView text, QStringView delimiter) {
    if (text.isEmpty()) return {};
    if (delimiter.isEmpty()) return {text.toString()};
    QStringList parts;
    for (const auto& part : text.split(delimiter, Qt::KeepEmptyParts))
        parts << part.toString();
    return parts;
}

QString Space(int count) {
    return StringOf(count, u' ');
}

QString StringOf(int count, QChar c) {
    if (count < 0) Raise(errInvalidProcedureCall);
    return QString(count, c);
}

QString Chr(int code) {
    if (code < 0 || code > 255) Raise(errInvalidProcedureCall);
    return FromWindows1252(QByteArray(1, char(code)));
}

int Asc(QStringView text) {
    if (text.isEmpty()) Raise(errInvalidProcedureCall);
    const QByteArray bytes = ToWindows1252(text.left(1));
    return bytes.isEmpty() ? int(u'?') : int(uchar(bytes[0]));
}

QString ChrW(int code) {
    if (code < 0 || code > 0xFFFF) Raise(errInvalidProcedureCall);
    return QString(QChar(char16_t(code)));
}

int AscW(QStringView text) {
    if (text.isEmpty()) Raise(errInvalidProcedureCall);
    return text[0].unicode();
}

QString PercentEscape(QStringView text, const std::function<bool(QChar)>& reserved) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || reserved(c))
            result +=
                u'%' + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    return result;
}

QString PercentUnescape(QStringView text) {
    const auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') return u - u'0';
        if (u >= u'A' && u <= u'F') return u - u'A' + 10;
        if (u >= u'a' && u <= u'f') return u - u'a' + 10;
        return -1;
    };
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int high = text[i] == u'%' && i + 2 < text.size() ? hex(text[i + 1]) : -1;
        const int low = high >= 0 ? hex(text[i + 2]) : -1;
        if (low >= 0) {
            result += QChar(char16_t(high * 16 + low));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace platform
