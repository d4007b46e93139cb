#include "platform/db/Collation.h"

#include <array>

namespace platform::db {

namespace {

char16_t FoldCase(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Base letter of the Latin-1 and Latin Extended characters, case folded; other characters are
// only case folded.
char16_t BaseLetter(char16_t c) {
    if (c < 0x80) return FoldCase(c);
    static const std::array<char16_t, 0x250> table = [] {
        std::array<char16_t, 0x250> t{};
        for (char16_t i = 0; i < t.size(); ++i) {
            const QString d = QChar(i).decomposition();
            const char16_t base = d.isEmpty() ? i : d.at(0).unicode();
            t[i] = QChar(base).toCaseFolded().unicode();
        }
        return t;
    }();
    return c < table.size() ? table[c] : FoldCase(c);
}

template <typename Fold> int CompareFolded(QStringView a, QStringView b, Fold fold) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = fold(a[i].unicode());
        const char16_t y = fold(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool IsKeyColumn(QStringView column) {
    return column.compare(u"Sort Key", Qt::CaseInsensitive) == 0 ||
           column.compare(u"Page Key", Qt::CaseInsensitive) == 0;
}

int CompareTextNoCase(QStringView a, QStringView b) {
    return CompareFolded(a, b, FoldCase);
}

int PlaceholderKeyCompare(QStringView a, QStringView b) {
    const int primary = CompareFolded(a, b, BaseLetter);
    return primary != 0 ? primary : CompareFolded(a, b, FoldCase);
}

} // namespace platform::db
