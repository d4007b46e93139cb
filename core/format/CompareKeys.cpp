#include "core/format/CompareKeys.h"

#include <QChar>
#include <QString>
#include <array>
#include <utility>

namespace Galley {

namespace {

// A character's primary weight: one or two folded base letters.
struct Weight {
    char16_t first;
    char16_t second; // 0 when there is none
};

char16_t Fold(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Letters that have no canonical decomposition but sort as a base letter or a letter pair.
Weight Special(char16_t c) {
    switch (c) {
    case u'ß':
        return {u's', u's'};
    case u'æ':
    case u'Æ':
        return {u'a', u'e'};
    case u'œ':
    case u'Œ':
        return {u'o', u'e'};
    case u'þ':
    case u'Þ':
        return {u't', u'h'};
    case u'ø':
    case u'Ø':
        return {u'o', 0};
    case u'ð':
    case u'Ð':
    case u'đ':
    case u'Đ':
        return {u'd', 0};
    case u'ł':
    case u'Ł':
        return {u'l', 0};
    case u'ħ':
    case u'Ħ':
        return {u'h', 0};
    case u'ı':
        return {u'i', 0};
    default:
        return {0, 0};
    }
}

// Primary weights of the Latin characters below U+0250, built once.
const std::array<Weight, 0x250>& LatinWeights() {
    static const std::array<Weight, 0x250> table = [] {
        std::array<Weight, 0x250> t{};
        for (char16_t c = 0; c < t.size(); ++c) {
            Weight w = Special(c);
            if (w.first == 0) {
                const QString d = QChar(c).decomposition();
                const char16_t base =
                    QChar(c).decompositionTag() == QChar::Canonical && !d.isEmpty()
                        ? d.at(0).unicode()
                        : c;
                w = {Fold(base), 0};
            }
            t[c] = w;
        }
        return t;
    }();
    return table;
}

Weight PrimaryWeight(char16_t c) {
    if (c < 0x80) return {Fold(c), 0};
    if (c < 0x250) return LatinWeights()[c];
    return {Fold(c), 0};
}

// Walks a text's primary weights one unit at a time.
class PrimaryStream {
public:
    explicit PrimaryStream(QStringView text) : m_text(text) {}
    bool AtEnd() const { return m_pending == 0 && m_pos >= m_text.size(); }
    char16_t Next() {
        if (m_pending != 0) return std::exchange(m_pending, char16_t(0));
        const Weight w = PrimaryWeight(m_text[m_pos++].unicode());
        m_pending = w.second;
        return w.first;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    char16_t m_pending = 0;
};

int ComparePrimary(QStringView a, QStringView b) {
    PrimaryStream x(a), y(b);
    while (!x.AtEnd() && !y.AtEnd()) {
        const char16_t p = x.Next();
        const char16_t q = y.Next();
        if (p != q) return p < q ? -1 : 1;
    }
    return x.AtEnd() == y.AtEnd() ? 0 : (x.AtEnd() ? -1 : 1);
}

int CompareFolded(QStringView a, QStringView b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = Fold(a[i].unicode());
        const char16_t y = Fold(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

QChar BaseLetter(QChar c) {
    return QChar(PrimaryWeight(c.unicode()).first);
}

int CompareKeys(QStringView a, QStringView b) {
    const int primary = ComparePrimary(a, b);
    return primary != 0 ? primary : CompareFolded(a, b);
}

} // namespace Galley
