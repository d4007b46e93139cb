#include "platform/runtime/Numbers.h"

#include "platform/runtime/Error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

namespace {

QLocale& localeSlot() {
    static QLocale locale;
    return locale;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Scans a number at `pos` (sign, digits, decimal separator, exponent) into ASCII form.
// Returns the position after it, or -1 when no digits were found.
qsizetype scanNumber(QStringView text, qsizetype pos, QChar altSeparator, std::string& ascii) {
    const qsizetype n = text.size();
    ascii.clear();
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-') ascii.push_back('-');
        ++pos;
    }
    bool digits = false;
    while (pos < n && isDigit(text[pos])) {
        ascii.push_back(char(text[pos].unicode()));
        ++pos;
        digits = true;
    }
    if (pos < n && (text[pos] == u'.' || (!altSeparator.isNull() && text[pos] == altSeparator))) {
        qsizetype p = pos + 1;
        std::string frac;
        while (p < n && isDigit(text[p])) {
            frac.push_back(char(text[p].unicode()));
            ++p;
        }
        if (digits || !frac.empty()) {
            ascii.push_back('.');
            ascii += frac;
            digits = true;
            pos = p;
        }
    }
    if (!digits) return -1;
    if (pos < n && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype p = pos + 1;
        std::string exp = "e";
        if (p < n && (text[p] == u'+' || text[p] == u'-')) {
            exp.push_back(char(text[p].unicode()));
            ++p;
        }
        bool expDigits = false;
        while (p < n && isDigit(text[p])) {
            exp.push_back(char(text[p].unicode()));
            ++p;
            expDigits = true;
        }
        if (expDigits) {
            ascii += exp;
            pos = p;
        }
    }
    return pos;
}

double asciiToDouble(const std::string& ascii) {
    double value = 0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large: infinity with the sign; too small: zero.
        const bool negative = !ascii.empty() && ascii[0] == '-';
        const auto e = ascii.find('e');
        const bool hugeExp = e != std::string::npos && ascii[e + 1] != '-';
        if (hugeExp) return negative ? -HUGE_VAL : HUGE_VAL;
        return negative ? -0.0 : 0.0;
    }
    return value;
}

template <typename T> T saturate(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (r <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return T(r);
}

template <typename T> T checked(double value) {
    const double r = std::nearbyint(value);
    if (std::isnan(r) || r > double(std::numeric_limits<T>::max()) ||
        r < double(std::numeric_limits<T>::min()))
        Raise(errOverflow);
    return T(r);
}

// Like printf's %G, but independent of the C library's locale (which may use ",").
QString formatG(double value, int precision) {
    if (value == 0) return QStringLiteral("0");
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    char buf[64];
    const auto result =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    return QString::fromLatin1(buf, result.ptr - buf).toUpper();
}

} // namespace

double LeadingNumber(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t' || text[pos] == u'\n'))
        ++pos;
    std::string ascii;
    if (scanNumber(text, pos, QChar(), ascii) < 0) return 0;
    return asciiToDouble(ascii);
}

double Val(QStringView text) {
    const double value = LeadingNumber(text);
    if (std::isinf(value)) Raise(errOverflow);
    return value;
}

qint32 ValLong(QStringView text) {
    return SaturateLong(LeadingNumber(text));
}

double RoundHalfEven(double value, int digits) {
    if (digits <= 0) return std::nearbyint(value);
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (std::isinf(scaled)) return value;
    return std::nearbyint(scaled) / scale;
}

qint32 SaturateLong(double value) {
    return saturate<qint32>(value);
}
qint16 SaturateInt(double value) {
    return saturate<qint16>(value);
}
qint32 CLng(double value) {
    return checked<qint32>(value);
}
qint16 CInt(double value) {
    return checked<qint16>(value);
}

QLocale UserLocale() {
    return localeSlot();
}
void SetUserLocale(const QLocale& locale) {
    localeSlot() = locale;
}

QString NumberToText(double value) {
    return formatG(value, 15);
}
QString SingleToText(float value) {
    return formatG(double(value), 7);
}

namespace {

enum class TextNumber { Read, NotANumber, TooLarge };

TextNumber readTextNumber(QStringView text, double& result) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return TextNumber::NotANumber;
    const QString sep = UserLocale().decimalPoint();
    const QChar alt = sep.size() == 1 && sep[0] != u'.' ? sep[0] : QChar();
    std::string ascii;
    if (scanNumber(t, 0, alt, ascii) != t.size()) return TextNumber::NotANumber;
    const double value = asciiToDouble(ascii);
    if (!std::isfinite(value)) return TextNumber::TooLarge;
    result = value;
    return TextNumber::Read;
}

} // namespace

bool TryTextToNumber(QStringView text, double& result) {
    return readTextNumber(text, result) == TextNumber::Read;
}

double TextToNumber(QStringView text) {
    double value = 0;
    switch (readTextNumber(text, value)) {
    case TextNumber::NotANumber:
        Raise(errTypeMismatch);
    case TextNumber::TooLarge:
        Raise(errOverflow);
    case TextNumber::Read:
        break;
    }
    return value;
}

bool FitsInSingle(double value) {
    return std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max());
}

bool IsNumberType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool IsNumeric(QStringView text) {
    double ignored = 0;
    return TryTextToNumber(text, ignored);
}

} // namespace platform
