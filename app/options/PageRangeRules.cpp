#include "app/options/PageRangeRules.h"

#include "core/format/ConflateDataCollection.h"
#include "platform/system/Prompts.h"

#include <algorithm>

namespace TarnIndex {

namespace {

struct PageRangeRulesColumn {
    const char* Name;
    qint32 Type;
    qint32 Size;
};
constexpr PageRangeRulesColumn kPageRangeRulesColumns[] = {
    {"Range", 10, 11}, {"Rule", 4, 1}, {"Repeat", 4, 1}, {"MinDigits", 4, 1}};
constexpr int kPageRangeRulesFieldCount = 4;

const PageRangeRulesColumn* PageRangeRulesColumnOf(int FieldNo) {
    return FieldNo >= 1 && FieldNo <= kPageRangeRulesFieldCount ? &kPageRangeRulesColumns[FieldNo - 1] : nullptr;
}

// A bound of plain digits zero-padded to five; any other text as it stands.
QString PaddedBound(const QString& bound) {
    const QString trimmed = bound.trimmed();
    const bool digits =
        !trimmed.isEmpty() &&
        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits) return trimmed;
    QString number = trimmed;
    while (number.size() > 1 && number.startsWith(u'0'))
        number.remove(0, 1);
    return number.rightJustified(5, u'0');
}

// Removes the rules whose index the predicate names, from the highest down.
template <typename Pred> void RemoveWhere(std::vector<PageRangeRule>& rules, Pred pred) {
    for (qsizetype i = qsizetype(rules.size()) - 1; i >= 0; --i)
        if (pred(size_t(i))) rules.erase(rules.begin() + i);
}

} // namespace

void PageRangeRuleList::Load(const QString& Text) {
    Galley::ConflateDataCollection stored;
    stored.SetConflateDataFromString(Text);
    m_rules.clear();
    for (const auto& item : stored)
        m_rules.push_back(
            {item->Range(), qint32(item->Rule()), qint32(item->Repeat()), item->MinDigits(), {}});
    m_position = 0;
}

QString PageRangeRuleList::Text() const {
    QStringList rules;
    for (const PageRangeRule& rule : m_rules)
        rules << QStringLiteral("%1:%2:%3:%4")
                     .arg(rule.Range)
                     .arg(rule.Rule)
                     .arg(rule.Repeat)
                     .arg(rule.MinDigits);
    return rules.join(u'\t');
}

QString PageRangeRuleList::MakeRuleSortKey(const PageRangeRule& Rule, bool RangeOnly) {
    const qsizetype dash = Rule.Range.indexOf(u'-');
    const QString lower = PaddedBound(dash < 0 ? Rule.Range : Rule.Range.left(dash));
    const QString upper =
        PaddedBound(dash < 0 ? QStringLiteral("00000") : Rule.Range.mid(dash + 1));
    if (RangeOnly) return lower + upper;
    return QString::number(Rule.Repeat) + QString::number(Rule.Rule) + lower + upper;
}

void PageRangeRuleList::SortRules(bool RangeOnly) {
    for (PageRangeRule& rule : m_rules)
        rule.SortKey = MakeRuleSortKey(rule, RangeOnly);
    // Ordinal comparison of the keys, equal keys in their order.
    std::stable_sort(m_rules.begin(), m_rules.end(),
                     [](const PageRangeRule& a, const PageRangeRule& b) {
                         return QString::compare(a.SortKey, b.SortKey, Qt::CaseSensitive) < 0;
                     });
}

void PageRangeRuleList::RemoveRule(qint64 n) {
    if (n < 1 || n > Count()) return;
    m_rules.erase(m_rules.begin() + (n - 1));
    if (m_rules.empty()) m_position = 0;
}

bool PageRangeRuleList::IsValidRangeText(const QString& Text) {
    return std::all_of(Text.begin(), Text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-'; });
}

QString PageRangeRuleList::CleanRules() {
    RemoveWhere(m_rules, [this](size_t i) { return m_rules[i].Range.trimmed().isEmpty(); });
    QStringList invalid;
    for (PageRangeRule& rule : m_rules)
        rule.Range = rule.Range.trimmed();
    RemoveWhere(m_rules, [&](size_t i) {
        if (IsValidRangeText(m_rules[i].Range)) return false;
        invalid.prepend(u'\'' + m_rules[i].Range + u'\'');
        return true;
    });
    RemoveWhere(m_rules, [this](size_t i) {
        return std::any_of(
            m_rules.begin(), m_rules.begin() + qsizetype(i),
            [&](const PageRangeRule& earlier) { return earlier.Range == m_rules[i].Range; });
    });
    if (m_position > Count()) m_position = Count();
    return invalid.join(QStringLiteral(", "));
}

void PageRangeRuleList::DBAppendBlank() {
    if (Count() >= MaxAppended) {
        platform::Beep();
        return;
    }
    m_rules.push_back({});
    m_position = Count();
}

void PageRangeRuleList::DBDeleteCurrentRec() {
    if (OnRule()) RemoveRule(m_position);
}

void PageRangeRuleList::DBGotoAbsolutePosition(qint64& Index) {
    if (Index >= 0 && Index < Count()) m_position = Index + 1;
}

void PageRangeRuleList::DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) {
    Found = Bookmark > 0 && Bookmark <= Count();
    if (Found) m_position = Bookmark;
}

void PageRangeRuleList::DBMoveFirst() {
    m_position = m_rules.empty() ? 0 : 1;
}

void PageRangeRuleList::DBMoveLast() {
    m_position = Count();
}

void PageRangeRuleList::DBMoveNext() {
    if (m_rules.empty())
        m_position = 0;
    else if (m_position <= Count())
        ++m_position;
}

void PageRangeRuleList::DBMovePrevious() {
    if (m_rules.empty())
        m_position = 0;
    else if (m_position >= 1)
        --m_position;
}

void PageRangeRuleList::DBQueryAbsolutePosition(qint64& Index) {
    Index = m_position < 1 ? 0 : m_position - 1;
}

void PageRangeRuleList::DBQueryBOF(bool& IsBOF) {
    IsBOF = m_rules.empty() || m_position < 1;
}

void PageRangeRuleList::DBQueryBookmark(Ledger::Bookmark& Bookmark) {
    Bookmark = OnRule() ? m_position : 0;
}

void PageRangeRuleList::DBQueryEOF(bool& IsEOF) {
    IsEOF = m_rules.empty() || m_position > Count();
}

void PageRangeRuleList::DBQueryField(int FieldNo, QVariant& Fld) {
    if (!OnRule()) return;
    const PageRangeRule& rule = Current();
    switch (FieldNo) {
    case 1:
        Fld = rule.Range;
        break;
    case 2:
        Fld = rule.Rule > 2 ? QVariant::fromValue(qint16(2)) : QVariant(rule.Rule);
        break;
    case 3:
        Fld = rule.Repeat;
        break;
    case 4:
        Fld = QVariant::fromValue(rule.MinDigits);
        break;
    default:
        platform::MsgBox(QStringLiteral("Non-existent field requested."));
        break;
    }
}

void PageRangeRuleList::DBQueryFieldCount(int& FieldCount) {
    FieldCount = kPageRangeRulesFieldCount;
}

void PageRangeRuleList::DBQueryFieldName(int FieldNo, QString& FieldName) {
    if (const PageRangeRulesColumn* column = PageRangeRulesColumnOf(FieldNo)) FieldName = QString::fromLatin1(column->Name);
}

void PageRangeRuleList::DBQueryFieldSize(int FieldNo, qint32& FieldSize) {
    if (const PageRangeRulesColumn* column = PageRangeRulesColumnOf(FieldNo)) FieldSize = column->Size;
}

void PageRangeRuleList::DBQueryFieldType(int FieldNo, qint32& FieldType) {
    if (const PageRangeRulesColumn* column = PageRangeRulesColumnOf(FieldNo)) FieldType = column->Type;
}

void PageRangeRuleList::DBQueryLabeled(int& LabelIndex) {
    LabelIndex = 0;
}

void PageRangeRuleList::DBQueryRecordCount(qint64& RecordCount) {
    RecordCount = Count();
}

void PageRangeRuleList::DBSaveField(int FieldNo, QVariant& Value) {
    if (!OnRule()) return;
    PageRangeRule& rule = Current();
    switch (FieldNo) {
    case 1:
        rule.Range = Value.toString();
        break;
    case 2:
        rule.Rule = Value.toInt() > 2 ? 2 : Value.toInt();
        break;
    case 3:
        rule.Repeat = Value.toInt();
        break;
    case 4:
        rule.MinDigits = qint16(Value.toInt());
        break;
    default:
        platform::MsgBox(QStringLiteral("Save to non-existent field requested."));
        break;
    }
}

} // namespace TarnIndex
