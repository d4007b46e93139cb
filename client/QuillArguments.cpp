#include "client/QuillArguments.h"

#include <QStringList>

#include <limits>

namespace Quill10 {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

std::optional<qint32> ParseWholeNumber(QStringView Text) {
    const bool negative = Text.startsWith(u'-');
    const QStringView digits = negative ? Text.mid(1) : Text;
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

std::optional<QList<qint32>> ParseWholeNumberList(QStringView Text) {
    QList<qint32> numbers;
    for (QStringView piece : Text.split(u',')) {
        const std::optional<qint32> number = ParseWholeNumber(TrimBlanks(piece));
        if (!number) return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

std::optional<bool> ParseBoolean(QStringView Text) {
    if (Text.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (Text.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    if (const std::optional<qint32> number = ParseWholeNumber(Text)) return *number != 0;
    return std::nullopt;
}

std::optional<qint16> ParseLabel(QStringView Text) {
    const std::optional<qint32> number = ParseWholeNumber(Text);
    if (!number || *number < 0 || *number > 9) return std::nullopt;
    return qint16(*number);
}

} // namespace Quill10
