// Page-range elision: shortening the written second page of the held range.
#include "core/format/ConflateDataCollection.h"
#include "core/format/Numerals.h"
#include "core/format/cLocators.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/Strings.h"

#include <limits>

namespace Galley {

namespace {

// The last `keep` characters of p2 after lengthening a shortened p2 with the leading digits of
// p1: at least minDigits, all of it when only the first digit is shared and wholeIfOneSame.
QString ElideChangedPart(const QString& p1, const QString& p2, int minDigits, bool wholeIfOneSame) {
    if (p2.size() > p1.size()) return p2;
    const QString full = p1.left(p1.size() - p2.size()) + p2;
    qsizetype same = 0;
    while (same < p1.size() && p1[same] == full[same])
        ++same;
    qsizetype keep = qMax<qsizetype>(p1.size() - same, minDigits);
    if (wholeIfOneSame && same == 1) keep = full.size();
    return full.right(keep);
}

QString ElideAggressive2(const QString& p1, const QString& p2, int minDigits) {
    if (p2.size() > p1.size()) return p2;
    qsizetype i = 0;
    while (i < p1.size() && i < p2.size() && p1[i] == p2[i])
        ++i;
    qsizetype keep = qMax<qsizetype>(p1.size() - i, minDigits);
    if (keep == 1 && p1.size() > 1 && p1[p1.size() - 2] == u'1') keep = 2;
    return p2.right(keep);
}

int Digit(qint32 value, int place) {
    return value / place % 10;
}

} // namespace

void cLocators::SetConflateDataFromString(const QString& Value) {
    ConflateDataCollection rules;
    rules.SetConflateDataFromString(Value);
    m_customRules.clear();
    for (const std::shared_ptr<ConflateData>& rule : rules)
        m_customRules.push_back(
            {rule->Range1(), rule->Range2(), rule->Repeat(), rule->MinDigits(), rule->Rule()});
}

void cLocators::ConflatePageRange() {
    // A value at a 32-bit limit may stand for a longer page number: such a range is not
    // shortened, and the style that shortens nothing never rewrites page 2.
    const auto saturated = [](qint32 value) {
        return value == std::numeric_limits<qint32>::max() ||
               value == std::numeric_limits<qint32>::min();
    };
    if (m_pageRangeStyle < rAggressive || m_pageRangeStyle > rCustom || saturated(m_page1Val) ||
        saturated(m_page2Val))
        return;
    const QString p1 = QString::number(m_page1Val);
    QString p2 = QString::number(m_page2Val);
    switch (m_pageRangeStyle) {
    case rAggressive:
        p2 = ElideChangedPart(p1, p2, 1, false);
        break;
    case rAggressive2:
        p2 = ElideAggressive2(p1, p2, 1);
        break;
    case rChicago:
        p2 = ElideByRules(m_chicagoRules, p1, p2);
        break;
    case rChicago2:
        p2 = ElideByRules(m_chicago2Rules, p1, p2);
        break;
    default:
        p2 = ElideByRules(m_customRules, p1, p2);
        break;
    }
    if (m_page2.isEmpty()) return;
    // Only the written page changes, leading zeros of the shortened number included: its value
    // stays the whole page number.
    TarnTextbox::StyleDecoder D;
    D.SetTarnText(m_page2);
    if (D.SegmentCount() == 0 || D.Segments()->Item(1)->Text() == p2) return;
    D.Segments()->Item(1)->SetText(p2);
    m_page2 = D.TarnText();
}

QString cLocators::ElideByRules(const RuleTable& table, const QString& p1, const QString& p2) {
    const auto [rule, minDigits] = FindElisionRule(table, p1);
    switch (rule) {
    case coChangedPart:
        return ElideChangedPart(p1, p2, minDigits, false);
    case coChangedPartUnlessOnlyOneSameDigit:
        return ElideChangedPart(p1, p2, minDigits, true);
    default:
        return p2;
    }
}

// The first rule that covers page 1: a rule's span applies again in each block of its repeat
// size, for the page lengths its repeat option allows.
std::pair<conRangeRules, int> cLocators::FindElisionRule(const RuleTable& table, const QString& s) {
    const qsizetype n = s.size();
    const qint32 p = PageNumberValue(s);
    for (const ElisionRule& r : table) {
        bool covers = false;
        if (r.repeat == coRepeatNone) {
            covers = r.range1 <= p && p <= r.range2;
        } else {
            const QString lo = QString::number(r.range1);
            const QString hi = QString::number(r.range2 != 0 ? r.range2 : r.range1);
            int block = 100;
            if (r.repeat == coRepeat1000s || r.repeat == coRepeat1000sAnd10000s) block = 1000;
            if (r.repeat == coRepeat10000s) block = 10000;
            const int width = block == 100 ? 2 : (block == 1000 ? 3 : 4);
            const qint32 low = PageNumberValue(lo.right(width));
            const qint32 high = PageNumberValue(hi.right(width));
            const qint32 q = p % block;
            const bool hundreds = Digit(p, 100) != 0;
            const bool thousands = Digit(p, 1000) != 0;
            bool allowed = false;
            switch (r.repeat) {
            case coRepeat100s:
                allowed = (n == 2 && lo.size() <= 2) || n == 3 || ((n == 4 || n == 5) && hundreds);
                break;
            case coRepeat100sAnd1000s:
                allowed = n == 3 || n == 4 || (n == 5 && thousands);
                break;
            case coRepeat100sAnd10000s:
                allowed = n == 3 || (n == 4 && hundreds) || n == 5;
                break;
            case coRepeat100sAnd1000sAnd10000s:
                allowed = n >= 3 && n <= 5;
                break;
            case coRepeat1000s:
                allowed = n == 4 || (n == 5 && thousands);
                break;
            case coRepeat1000sAnd10000s:
                allowed = n == 4 || n == 5;
                break;
            case coRepeat10000s:
                allowed = n == 5;
                break;
            default:
                break;
            }
            covers = allowed && low <= q && q <= high;
        }
        if (covers) return {r.rule, r.minDigits};
    }
    return {coDontElide, 1};
}

} // namespace Galley
