#include "core/text/RomanNumerals.h"

#include "platform/runtime/Strings.h"

#include <array>

namespace TarnTextbox {

// Each letter, from m down to i, is tried once against the text at the current position in
// these forms: four, three or two of it, it before the next-higher letter (4 units), it before
// the letter two higher (9 units), it alone. Every form that matches counts and moves on.
QString RomanToArabic(QStringView Roman) {
    static const QString letters = QStringLiteral("mdclxvi");
    static const std::array<int, 7> units = {1000, 500, 100, 50, 10, 5, 1};
    const QString text = platform::LCase(Roman);
    qsizetype p = 0;
    qint64 value = 0;
    for (int k = 0; k < 7; ++k) {
        const QChar l = letters[k];
        const QChar p1 = k >= 1 ? letters[k - 1] : QChar(u' ');
        const QChar p2 = k >= 2 ? letters[k - 2] : QChar(u' ');
        const std::array<std::pair<QString, int>, 6> forms = {{
            {QString(4, l), 4},
            {QString(3, l), 3},
            {QString(2, l), 2},
            {QString(l) + p1, 4},
            {QString(l) + p2, 9},
            {QString(l), 1},
        }};
        for (const auto& [form, times] : forms) {
            if (QStringView(text).sliced(p).startsWith(form)) {
                value += qint64(times) * units[k];
                p += form.size();
            }
        }
    }
    return p == text.size() ? QString::number(value) : QString();
}

} // namespace TarnTextbox
