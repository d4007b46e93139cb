#pragma once

#include <QString>
#include <QtGlobal>

namespace Galley {

// How the second number of a page range covered by a rule is written.
enum conRangeRules : int {
    coDontElide = 0,
    coChangedPart = 1,
    coChangedPartUnlessOnlyOneSameDigit = 2,
};

// Whether a rule's span applies again in higher hundreds, thousands and ten-thousands.
enum conRepeatOptions : int {
    coRepeatNone = 0,
    coRepeat100s = 1,
    coRepeat100sAnd1000s = 2,
    coRepeat100sAnd10000s = 3,
    coRepeat100sAnd1000sAnd10000s = 4,
    coRepeat1000s = 5,
    coRepeat1000sAnd10000s = 6,
    coRepeat10000s = 7,
};

// One custom page-range elision rule: the span of first-page numbers it covers and how it
// shortens the second number of a range.
class ConflateData {
public:
    qint16 MinDigits() const { return m_minDigits; }
    void SetMinDigits(qint16 value) { m_minDigits = value; }
    // "Range1" or "Range1-Range2"; a text that is no such span gives 0 and 0.
    QString Range() const;
    void SetRange(const QString& value);
    qint32 Range1() const { return m_range1; }
    qint32 Range2() const { return m_range2; }
    conRepeatOptions Repeat() const { return m_repeat; }
    void SetRepeat(conRepeatOptions value) { m_repeat = value; }
    conRangeRules Rule() const { return m_rule; }
    void SetRule(conRangeRules value) { m_rule = value; }

private:
    qint32 m_range1 = 0;
    qint32 m_range2 = 0;
    conRangeRules m_rule = coDontElide;
    conRepeatOptions m_repeat = coRepeatNone;
    qint16 m_minDigits = 0;
};

} // namespace Galley
