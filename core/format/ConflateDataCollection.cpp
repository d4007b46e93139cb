#include "core/format/ConflateDataCollection.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kRuleSeparator = QStringLiteral("\t");
const QString kConflateDataCollectionFieldSeparator = QStringLiteral(":");

} // namespace

std::shared_ptr<ConflateData> ConflateDataCollection::Insert(const QString& Range,
                                                             conRangeRules Rule,
                                                             conRepeatOptions Repeat,
                                                             qint16 MinDigits, qsizetype position) {
    auto rule = std::make_shared<ConflateData>();
    rule->SetRange(Range);
    rule->SetRule(Rule);
    rule->SetRepeat(Repeat);
    rule->SetMinDigits(MinDigits);
    m_rules.insert(m_rules.begin() + position, rule);
    return rule;
}

qsizetype ConflateDataCollection::CheckedPosition(qint32 Index) const {
    if (Index < 1 || Index > Count())
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("ConflateDataCollection"));
    return Index - 1;
}

std::shared_ptr<ConflateData> ConflateDataCollection::Add(const QString& Range, conRangeRules Rule,
                                                          conRepeatOptions Repeat,
                                                          qint16 MinDigits) {
    return Insert(Range, Rule, Repeat, MinDigits, m_rules.size());
}

std::shared_ptr<ConflateData> ConflateDataCollection::InsertAfter(const QString& Range,
                                                                  conRangeRules Rule,
                                                                  conRepeatOptions Repeat,
                                                                  qint16 MinDigits, qint32 Index) {
    return Insert(Range, Rule, Repeat, MinDigits, CheckedPosition(Index) + 1);
}

std::shared_ptr<ConflateData> ConflateDataCollection::InsertBefore(const QString& Range,
                                                                   conRangeRules Rule,
                                                                   conRepeatOptions Repeat,
                                                                   qint16 MinDigits, qint32 Index) {
    return Insert(Range, Rule, Repeat, MinDigits, CheckedPosition(Index));
}

std::shared_ptr<ConflateData> ConflateDataCollection::Item(qint32 Index) const {
    return m_rules[CheckedPosition(Index)];
}

void ConflateDataCollection::Remove(qint32 Index) {
    m_rules.erase(m_rules.begin() + CheckedPosition(Index));
}

QString ConflateDataCollection::GetConflateDataAsString() const {
    QStringList texts;
    for (const auto& rule : m_rules)
        texts.append(QStringList{rule->Range(), QString::number(int(rule->Rule())),
                                 QString::number(int(rule->Repeat())),
                                 QString::number(rule->MinDigits())}
                         .join(kConflateDataCollectionFieldSeparator));
    return texts.join(kRuleSeparator);
}

void ConflateDataCollection::SetConflateDataFromString(const QString& Value) {
    Clear();
    // A number that does not read keeps what the previous rule of this text had.
    qint16 rule = 0;
    qint16 repeat = 0;
    qint16 minDigits = 0;
    const auto read = [](const QString& field, qint16& value) {
        try {
            value = TextToInt16(field);
        } catch (const platform::Error&) {
        }
    };
    for (const QString& piece : platform::Split(Value, kRuleSeparator)) {
        const QStringList fields = platform::Split(piece, kConflateDataCollectionFieldSeparator);
        if (fields.size() != 3 && fields.size() != 4) continue;
        read(fields[1], rule);
        read(fields[2], repeat);
        if (fields.size() == 4) read(fields[3], minDigits);
        Add(fields[0], conRangeRules(rule), conRepeatOptions(repeat),
            fields.size() == 4 ? minDigits : qint16(0));
    }
}

} // namespace Galley
