#include "app/aids/UnicodeTranslation.h"

namespace TarnIndex {

std::optional<char16_t> ParseUnicodeValue(const QString& Value) {
    QStringView digits(Value);
    if (digits.left(2).compare(u"0x", Qt::CaseInsensitive) == 0) digits = digits.mid(2);
    // Only hexadecimal digits: toUInt alone would take a sign or surrounding blanks.
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const char16_t lower = u | 0x20;
        if (!(u >= '0' && u <= '9') && !(lower >= 'a' && lower <= 'f')) return std::nullopt;
    }
    bool ok = false;
    const uint code = digits.toUInt(&ok, 16);
    if (!ok || code == 0 || code > 0xFFFF || QChar::isSurrogate(code)) return std::nullopt;
    return char16_t(code);
}

QString UnicodeEscapeNumber(char16_t Code) {
    return QString::number(qint16(Code));
}

QString ComposeUnicodeTranslation(char16_t Code, const QString& AlternateChar,
                                  const QString& SortAs, const QString& DisplayAs) {
    return QStringLiteral("/y1{\\u") + UnicodeEscapeNumber(Code) + u' ' + AlternateChar +
           QStringLiteral("}/y0/y2") + SortAs + QStringLiteral("/y0{") + DisplayAs + u'}';
}

} // namespace TarnIndex
