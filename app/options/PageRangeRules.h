#pragma once

#include "controls/grid/LedgerHost.h"

#include <QString>
#include <vector>

namespace TarnIndex {

// One custom page-range rule as the rules dialog edits it.
struct PageRangeRule {
    QString Range;
    qint32 Rule = 0;
    qint32 Repeat = 0;
    qint16 MinDigits = 1;
    QString SortKey;
};

// The rules dialog's list of page-range rules and its answers to the grid: positions 1 to
// Count, the current position 0 to Count + 1, appending stopped at 50 rules.
class PageRangeRuleList : public Ledger::LedgerHost {
public:
    static constexpr int MaxAppended = 50;

    // Reads the elision-rules text ("1-99:1:0:2", rules joined by TAB), every rule kept.
    void Load(const QString& Text);
    // The elision-rules text of the list, in list order.
    QString Text() const;

    const std::vector<PageRangeRule>& Rules() const { return m_rules; }
    qint64 Count() const { return qint64(m_rules.size()); }
    qint64 Position() const { return m_position; }

    // The sort key of a rule: the bounds zero-padded to five digits, with the range-only flag
    // clear preceded by Repeat and Rule.
    static QString MakeRuleSortKey(const PageRangeRule& Rule, bool RangeOnly);
    // Orders the list by the key, keeping the order of equal keys.
    void SortRules(bool RangeOnly);
    // Removes rule n (1-based); outside the list nothing.
    void RemoveRule(qint64 n);
    // Digits and "-" only; an empty text is valid.
    static bool IsValidRangeText(const QString& Text);
    // Drops blank, invalid and repeated ranges, trims the rest, and answers the invalid ranges
    // quoted and joined by ", " (empty when there were none).
    QString CleanRules();

    void DBAppendBlank() override;
    void DBDeleteCurrentRec() override;
    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) override;
    void DBMoveFirst() override;
    void DBMoveLast() override;
    void DBMoveNext() override;
    void DBMovePrevious() override;
    void DBQueryAbsolutePosition(qint64& Index) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryBookmark(Ledger::Bookmark& Bookmark) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryField(int FieldNo, QVariant& Fld) override;
    void DBQueryFieldCount(int& FieldCount) override;
    void DBQueryFieldName(int FieldNo, QString& FieldName) override;
    void DBQueryFieldSize(int FieldNo, qint32& FieldSize) override;
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override;
    void DBQueryLabeled(int& LabelIndex) override;
    void DBQueryRecordCount(qint64& RecordCount) override;
    void DBSaveField(int FieldNo, QVariant& Value) override;

private:
    bool OnRule() const { return m_position >= 1 && m_position <= Count(); }
    PageRangeRule& Current() { return m_rules[size_t(m_position - 1)]; }

    std::vector<PageRangeRule> m_rules;
    qint64 m_position = 0;
};

} // namespace TarnIndex
