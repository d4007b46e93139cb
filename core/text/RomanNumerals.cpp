#include "core/text/RomanNumerals.h"

#include "platform/runtime/Strings.h"

#include <QVarLengthArray>
#include <array>
#include <tuple>

namespace TarnTextbox {

// Each letter, from m down to i, is tried once against the text at the current position in
// these forms: four, three or two of it, it before the next-higher letter (4 units), it before
// the letter two higher (9 units), it alone. Every form that matches counts and moves on.
bool ParseRoman(QStringView Roman, qint64& value) {
    static constexpr char16_t letters[] = u"mdclxvi";
    static constexpr std::array<int, 7> units = {1000, 500, 100, 50, 10, 5, 1};
    const qsizetype n = Roman.size();
    value = 0;
    if (n == 0) return true;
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
        const std::array<std::tuple<int, char16_t, int>, 6> forms = {
            {{4, 0, 4}, {3, 0, 3}, {2, 0, 2}, {1, p1, 4}, {1, p2, 9}, {1, 0, 1}}};
        for (const auto& [count, next, times] : forms) {
            if (!at(p, l, count, next)) continue;
            value += qint64(times) * units[k];
            p += count + (next ? 1 : 0);
        }
    }
    return p == n;
}

QString RomanToArabic(QStringView Roman) {
    qint64 value = 0;
    return ParseRoman(Roman, value) ? QString::number(value) : QString();
}

} // namespace TarnTextbox
