// Removing inline codes from coded text by plain text search, without building runs.
#include "core/format/Sorting.h"
#include "core/text/CodeSet.h"

#include <QStringView>
#include <array>
#include <utility>

namespace Galley {

namespace {

const QString kColourOff = QStringLiteral("/y0");
const QString kIgnoredOn = QStringLiteral("/y1");
const QString kHiddenOn = QStringLiteral("/y2");
const QString kNoteOn = QStringLiteral("/y3");

// The first position at or after `from` of the code that is a code: one written with "~" before
// it is text, when the code is one that "~" escapes.
qsizetype FindCode(const QString& text, const QString& code, qsizetype from = 0) {
    qsizetype p = text.indexOf(code, from);
    if (!TarnTextbox::IsEscapable(code[1], code[2])) return p;
    while (p > 0 && text[p - 1] == u'~')
        p = text.indexOf(code, p + code.size());
    return p;
}

// Every stretch from a start code to the first "/y0" after it, codes included. A start code
// without a "/y0" after it colours the rest of the text, which goes with it. Escaped codes
// ("~/y3") are text: they start and end no stretch, and stay (outside a stretch) for the
// output to write as text.
QString RemoveStretches(const QString& text, const QString& startCode) {
    if (!text.contains(u'/')) return text;
    QString result = text;
    qsizetype p = FindCode(result, startCode);
    while (p >= 0) {
        const qsizetype q = FindCode(result, kColourOff, p);
        result.remove(p, q >= 0 ? q + kColourOff.size() - p : result.size() - p);
        p = FindCode(result, startCode);
    }
    return result;
}

// Each on code with the first off code after it (when there is one); the text between stays.
// Escaped codes are text: they pair with nothing and stay.
QString RemoveCodePairs(const QString& text, const QString& onCode, const QString& offCode) {
    if (!text.contains(u'/')) return text;
    QString result = text;
    qsizetype p = FindCode(result, onCode);
    while (p >= 0) {
        const qsizetype q = FindCode(result, offCode, p);
        if (q >= 0) result.remove(q, offCode.size());
        result.remove(p, onCode.size());
        p = FindCode(result, onCode);
    }
    return result;
}

} // namespace

QString Sorting::RemoveHiddenText(const QString& Text) {
    return RemoveStretches(Text, kHiddenOn);
}

QString Sorting::RemoveIgnoredText(const QString& Text) {
    return RemoveStretches(Text, kIgnoredOn);
}

QString Sorting::RemoveNoteText(const QString& Text) {
    return RemoveStretches(Text, kNoteOn);
}

QString Sorting::RemoveHiddenTextCodes(const QString& Text) {
    return RemoveCodePairs(Text, kHiddenOn, kColourOff);
}

QString Sorting::RemoveIgnoredTextCodes(const QString& Field) {
    return RemoveCodePairs(Field, kIgnoredOn, kColourOff);
}

QString Sorting::RemoveNoteTextCodes(const QString& Text) {
    return RemoveCodePairs(Text, kNoteOn, kColourOff);
}

QString Sorting::RemoveSortCodes(const QString& Field) {
    return RemoveIgnoredTextCodes(RemoveHiddenText(Field));
}

QString Sorting::RemoveAllCodes(const QString& Text) {
    return RemoveFormatCodes(RemoveSortCodes(Text));
}

QString Sorting::RemoveFormatCodes(const QString& Text) {
    static const std::array<std::pair<QString, QString>, 10> pairs = {{
        {QStringLiteral("/b1"), QStringLiteral("/b0")},
        {QStringLiteral("/i1"), QStringLiteral("/i0")},
        {QStringLiteral("/u1"), QStringLiteral("/u0")},
        {QStringLiteral("/p1"), QStringLiteral("/p0")},
        {QStringLiteral("/s1"), QStringLiteral("/s0")},
        {QStringLiteral("/k1"), QStringLiteral("/k0")},
        {QStringLiteral("/c1"), QStringLiteral("/c0")},
        {QStringLiteral("/f1"), QStringLiteral("/f0")},
        {QStringLiteral("/f2"), QStringLiteral("/f0")},
        {QStringLiteral("/f3"), QStringLiteral("/f0")},
    }};
    if (!Text.contains(u'/')) return Text;
    QString result = Text;
    for (const auto& [on, off] : pairs)
        result = RemoveCodePairs(result, on, off);
    return result;
}

} // namespace Galley
