#pragma once

#include "core/format/ConflateData.h"

#include <QString>
#include <memory>
#include <vector>

namespace Galley {

// The ordered list of custom page-range elision rules, positions 1 to Count, and its one-line
// text form: rules joined by TAB, each rule's Range, Rule, Repeat and MinDigits joined by ":".
class ConflateDataCollection {
public:
    using Rules = std::vector<std::shared_ptr<ConflateData>>;

    std::shared_ptr<ConflateData> Add(const QString& Range, conRangeRules Rule,
                                      conRepeatOptions Repeat, qint16 MinDigits);
    QString GetConflateDataAsString() const;
    // Never fails: a piece of other than three or four fields is skipped, a number that does
    // not read keeps the value the previous rule of the same text had (0 for the first).
    void SetConflateDataFromString(const QString& Value);
    void Clear() { m_rules.clear(); }
    qint32 Count() const { return qint32(m_rules.size()); }
    // Positions are 1-based; one outside the list is errSubscriptOutOfRange.
    std::shared_ptr<ConflateData> InsertAfter(const QString& Range, conRangeRules Rule,
                                              conRepeatOptions Repeat, qint16 MinDigits,
                                              qint32 Index);
    std::shared_ptr<ConflateData> InsertBefore(const QString& Range, conRangeRules Rule,
                                               conRepeatOptions Repeat, qint16 MinDigits,
                                               qint32 Index);
    std::shared_ptr<ConflateData> Item(qint32 Index) const;
    void Remove(qint32 Index);

    Rules::const_iterator begin() const { return m_rules.begin(); }
    Rules::const_iterator end() const { return m_rules.end(); }

private:
    std::shared_ptr<ConflateData> Insert(const QString& Range, conRangeRules Rule,
                                         conRepeatOptions Repeat, qint16 MinDigits,
                                         qsizetype position);
    qsizetype CheckedPosition(qint32 Index) const;

    Rules m_rules;
};

} // namespace Galley
