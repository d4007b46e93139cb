#include "core/format/Numerals.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <QVarLengthArray>
#include <limits>

namespace Galley {

namespace {

struct RomanDigits {
    std::array<const char*, 10> thousands, hundreds, tens, units;
};

const RomanDigits kRoman = {
    {"", "m", "mm", "mmm", "mmmm", "mmmmm", "mmmmmm", "mmmmmmm", "mmmmmmmm", "mmmmmmmmm"},
    {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"},
    {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"},
    {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"},
};

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString ArabicToRoman(int AN) {
    if (AN < 1 || AN > 9999) return QString();
    return QString::fromLatin1(kRoman.thousands[AN / 1000]) +
           QString::fromLatin1(kRoman.hundreds[AN / 100 % 10]) +
           QString::fromLatin1(kRoman.tens[AN / 10 % 10]) +
           QString::fromLatin1(kRoman.units[AN % 10]);
}

// Each letter, from m down to i, is tried once against the text at the current position in
// these forms: four, three or two of it, it before the next-higher letter (4 units), it before
// the letter two higher (9 units), it alone. Every form that matches counts and moves on.
namespace {

bool ParseRoman(QStringView Roman, qint64& value) {
    static constexpr char16_t letters[] = u"mdclxvi";
    static constexpr std::array<int, 7> units = {1000, 500, 100, 50, 10, 5, 1};
    const qsizetype n = Roman.size();
    QVarLengthArray<char16_t, 32> text(n);
    for (qsizetype i = 0; i < n; ++i) {
        text[i] = platform::LCaseChar(Roman[i]).unicode();
        if (!QStringView(letters).contains(QChar(text[i]))) return false;
    }
    // Whether `count` of `l` (then `next`, when given) stand at `p`.
    const auto at = [&](qsizetype p, char16_t l, int count, char16_t next) {
        if (p + count + (next ? 1 : 0) > n) return false;
        for (int i = 0; i < count; ++i)
            if (text[p + i] != l) return false;
        return !next || text[p + count] == next;
    };
    qsizetype p = 0;
    value = 0;
    for (int k = 0; k < 7; ++k) {
        const char16_t l = letters[k];
        const char16_t p1 = k >= 1 ? letters[k - 1] : u' ';
        const char16_t p2 = k >= 2 ? letters[k - 2] : u' ';
        const std::array<std::tuple<int, char16_t, int>, 6> forms = {{
            {4, 0, 4}, {3, 0, 3}, {2, 0, 2}, {1, p1, 4}, {1, p2, 9}, {1, 0, 1}}};
        for (const auto& [count, next, times] : forms) {
            if (!at(p, l, count, next)) continue;
            value += qint64(times) * units[k];
            p += count + (next ? 1 : 0);
        }
    }
    return p == n;
}

} // namespace

QString RomanToArabic(QStringView Roman) {
    qint64 value = 0;
    return ParseRoman(Roman, value) ? QString::number(value) : QString();
}

qint32 RomanValue(QStringView Roman) {
    qint64 value = 0;
    return ParseRoman(Roman, value) ? qint32(value) : 0;
}

qint32 PageNumberValue(QStringView Text) {
    qsizetype i = 0;
    while (i < Text.size() && (Text[i] == u' ' || Text[i] == u'\t' || Text[i] == u'\n'))
        ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) negative = Text[i++] == u'-';
    qint64 value = 0;
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; i < Text.size() && IsDigit(Text[i]); ++i)
        value = qMin(value * 10 + (Text[i].unicode() - u'0'), limit);
    if (negative) value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

bool IsDigits(QStringView Text) {
    if (Text.isEmpty()) return false;
    for (QChar c : Text)
        if (!IsDigit(c)) return false;
    return true;
}

QString ZeroPadded(qint64 value, int width) {
    if (value < 0) return u'-' + ZeroPadded(-value, width);
    const QString digits = QString::number(value);
    return digits.size() >= width ? digits : QString(width - digits.size(), u'0') + digits;
}

} // namespace Galley
