#include "core/format/Numerals.h"

#include "core/text/RomanNumerals.h"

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

QString RomanToArabic(QStringView Roman) {
    qint64 value = 0;
    return TarnTextbox::ParseRoman(Roman, value) ? QString::number(value) : QString();
}

qint32 RomanValue(QStringView Roman) {
    qint64 value = 0;
    return TarnTextbox::ParseRoman(Roman, value) ? qint32(value) : 0;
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
    // The digits are written from the last, in unsigned arithmetic so that the lowest value has
    // its digits too; the text is made once.
    std::array<char16_t, 20> buffer;
    const auto end = buffer.end();
    auto first = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const qsizetype sign = value < 0 ? 1 : 0;
    const qsizetype zeros = qMax<qsizetype>(0, width - (end - first));
    QString text(sign + zeros + (end - first), Qt::Uninitialized);
    QChar* out = text.data();
    if (sign) *out++ = u'-';
    out = std::fill_n(out, zeros, QChar(u'0'));
    std::copy(first, end, out);
    return text;
}

QString NumberKey(QStringView digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    const qsizetype count = qMin<qsizetype>(digits.size() - zeros, kMaxNumberKeyDigits);
    QString key(3 + count, Qt::Uninitialized);
    QChar* out = key.data();
    *out++ = QChar(char16_t(u'0' + count / 100));
    *out++ = QChar(char16_t(u'0' + count / 10 % 10));
    *out++ = QChar(char16_t(u'0' + count % 10));
    std::copy_n(digits.data() + zeros, count, out);
    return key;
}

} // namespace Galley
