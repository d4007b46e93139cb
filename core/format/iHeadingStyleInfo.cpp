#include "core/format/iHeadingStyleInfo.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kHeadingStyleInfoTag = QStringLiteral("<HS:Rec>");
constexpr int kHeadingStyleInfoFields = 10;
const QString kListSeparator = QStringLiteral("|");
const QString kIHeadingStyleInfoSource = QStringLiteral("iHeadingStyleInfo");

struct LevelLayout {
    const char16_t* name;
    float indent;
    float turnover;
};

// Level n indents its first line 0.16 × n inches and its turnover lines 0.08 inches more.
constexpr LevelLayout kLevels[] = {
    {u"Main", 0.0f, 0.08f},  {u"Sub1", 0.16f, 0.24f}, {u"Sub2", 0.32f, 0.4f},
    {u"Sub3", 0.48f, 0.56f}, {u"Sub4", 0.64f, 0.72f}, {u"Sub5", 0.8f, 0.88f},
    {u"Sub6", 0.96f, 1.04f}, {u"Sub7", 1.12f, 1.2f},  {u"Sub8", 1.28f, 1.36f},
    {u"Sub9", 1.44f, 1.52f},
};

// The 0-based position of a 1-based index into a list of `count` items.
std::size_t Position(int Index, std::size_t count) {
    if (Index < 1 || std::size_t(Index) > count)
        platform::Raise(platform::errSubscriptOutOfRange, kIHeadingStyleInfoSource);
    return std::size_t(Index - 1);
}

template <typename List> auto& Item(List& list, int Index) {
    return list[Position(Index, list.size())];
}

template <std::size_t N> QString JoinTexts(const std::array<QString, N>& list) {
    return QStringList(list.begin(), list.end()).join(kListSeparator);
}

template <typename T, std::size_t N> QString JoinNumbers(const std::array<T, N>& list) {
    QStringList items;
    for (T value : list)
        items.append(QString::number(qint32(value)));
    return items.join(kListSeparator);
}

template <std::size_t N> void SplitTexts(const QString& text, std::array<QString, N>& list) {
    const QStringList items = RecordFields(text, kListSeparator, int(N));
    for (std::size_t i = 0; i < N; ++i)
        list[i] = items[qsizetype(i)];
}

template <typename T, std::size_t N>
void SplitNumbers(const QString& text, std::array<T, N>& list) {
    const RecordReader r(text, kListSeparator, int(N), ReaderKind::Strict, kIHeadingStyleInfoSource);
    for (std::size_t i = 0; i < N; ++i)
        r.Int16(int(i), list[i]);
}

} // namespace

void iHeadingStyleInfo::Initialize(const QString& Name) {
    m_font->Initialize();
    m_font->SetName(QStringLiteral("Times New Roman"));
    m_font->SetSize(11);
    m_notInIgnoredWords = true;
    m_mergeOrphans = true;
    m_capitalization = hsNone;
    m_paragraph->Initialize();
    m_paragraph->SetStyleName(Name);
    m_paragraph->SetStartText(QStringLiteral("\\pard\\plain "));
    m_paragraph->SetEndText(QStringLiteral("\\par \r\n"));
    m_prefix = {QStringLiteral("\\nl"), QString(), QString(), QString()};
    m_suffix = {};
    m_prefixCondition = {pfcAlways, pfcNever, pfcNever, pfcNever};
    m_suffixCondition = {sfcNever, sfcNever};
    m_prefixLocator = {lccDontCare, lccDontCare, lccDontCare, lccDontCare};

    if (Name == u"Separator") {
        m_font->SetName(QStringLiteral("Arial"));
        m_font->SetSize(12);
        m_font->SetBold(true);
        m_capitalization = hsInitialCap;
        return;
    }
    for (const LevelLayout& level : kLevels) {
        if (Name == QStringView(level.name)) {
            m_paragraph->SetIndent(level.indent);
            m_paragraph->SetTurnover(level.turnover);
            return;
        }
    }
    platform::MsgBox(
        QStringLiteral("Unrecognized HeadingStyle name. Could not properly initialize"),
        platform::vbOKOnly);
}

QString iHeadingStyleInfo::Prefix(int Index) const {
    return Item(m_prefix, Index);
}
void iHeadingStyleInfo::SetPrefix(int Index, const QString& value) {
    Item(m_prefix, Index) = value;
}
QString iHeadingStyleInfo::Suffix(int Index) const {
    return Item(m_suffix, Index);
}
void iHeadingStyleInfo::SetSuffix(int Index, const QString& value) {
    Item(m_suffix, Index) = value;
}
sPrefixConditions iHeadingStyleInfo::PrefixCondition(int Index) const {
    return Item(m_prefixCondition, Index);
}
void iHeadingStyleInfo::SetPrefixCondition(int Index, sPrefixConditions value) {
    Item(m_prefixCondition, Index) = value;
}
sSuffixConditions iHeadingStyleInfo::SuffixCondition(int Index) const {
    return Item(m_suffixCondition, Index);
}
void iHeadingStyleInfo::SetSuffixCondition(int Index, sSuffixConditions value) {
    Item(m_suffixCondition, Index) = value;
}
sLocatorConditions iHeadingStyleInfo::PrefixLocator(int Index) const {
    return Item(m_prefixLocator, Index);
}
void iHeadingStyleInfo::SetPrefixLocator(int Index, sLocatorConditions value) {
    Item(m_prefixLocator, Index) = value;
}

QString iHeadingStyleInfo::AllPrefix() const {
    return JoinTexts(m_prefix);
}
void iHeadingStyleInfo::SetAllPrefix(const QString& value) {
    SplitTexts(value, m_prefix);
}
QString iHeadingStyleInfo::AllSuffix() const {
    return JoinTexts(m_suffix);
}
void iHeadingStyleInfo::SetAllSuffix(const QString& value) {
    SplitTexts(value, m_suffix);
}
QString iHeadingStyleInfo::AllPrefixCondition() const {
    return JoinNumbers(m_prefixCondition);
}
void iHeadingStyleInfo::SetAllPrefixCondition(const QString& value) {
    SplitNumbers(value, m_prefixCondition);
}
QString iHeadingStyleInfo::AllSuffixCondition() const {
    return JoinNumbers(m_suffixCondition);
}
void iHeadingStyleInfo::SetAllSuffixCondition(const QString& value) {
    SplitNumbers(value, m_suffixCondition);
}
QString iHeadingStyleInfo::AllPrefixLocator() const {
    return JoinNumbers(m_prefixLocator);
}
void iHeadingStyleInfo::SetAllPrefixLocator(const QString& value) {
    SplitNumbers(value, m_prefixLocator);
}

QString iHeadingStyleInfo::All() const {
    return QStringList{m_font->All(),
                       m_paragraph->All(),
                       QString::number(qint32(m_capitalization)),
                       AllPrefix(),
                       AllSuffix(),
                       AllPrefixCondition(),
                       AllSuffixCondition(),
                       AllPrefixLocator(),
                       BoolText(m_notInIgnoredWords),
                       BoolText(m_mergeOrphans)}
        .join(kHeadingStyleInfoTag);
}

void iHeadingStyleInfo::SetAll(const QString& value) {
    const RecordReader r(value, kHeadingStyleInfoTag, kHeadingStyleInfoFields, ReaderKind::Strict, kIHeadingStyleInfoSource);
    m_font->SetAll(r.Field(0));
    r.Apply(1, [this](const QString& f) { m_paragraph->SetAll(f); });
    r.Int32(2, m_capitalization);
    SetAllPrefix(r.Field(3));
    SetAllSuffix(r.Field(4));
    r.Apply(5, [this](const QString& f) { SetAllPrefixCondition(f); });
    r.Apply(6, [this](const QString& f) { SetAllSuffixCondition(f); });
    r.Apply(7, [this](const QString& f) { SetAllPrefixLocator(f); });
    r.Boolean(8, m_notInIgnoredWords, true);
    r.Boolean(9, m_mergeOrphans, true);
}

} // namespace Galley
