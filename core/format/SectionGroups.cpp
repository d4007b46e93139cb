#include "core/format/SectionGroups.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace Galley {

namespace {

const QString kSectionGroupsSource = QStringLiteral("SectionGroups");

struct DefaultGroup {
    const char16_t* section;
    const char16_t* members;
};

// Each letter group holds the letter and the accented forms sorted with it.
constexpr DefaultGroup kDefaultGroups[] = {
    {u"Unspecified", u"(no members)"},
    {u"Symbols", u"()[]{}<>*&^%$#@!~?"},
    {u"Numbers", u"0123456789"},
    {u"a", u"a\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6"},
    {u"b", u"b"},
    {u"c", u"c\u00e7"},
    {u"d", u"d\u00f0"},
    {u"e", u"e\u00e8\u00e9\u00ea\u00eb"},
    {u"f", u"f"},
    {u"g", u"g"},
    {u"h", u"h"},
    {u"i", u"i\u00ec\u00ed\u00ee\u00ef"},
    {u"j", u"j"},
    {u"k", u"k"},
    {u"l", u"l"},
    {u"m", u"m"},
    {u"n", u"n\u00f1"},
    {u"o", u"o\u00f2\u00f4\u00f5\u00f6\u00f8\u0153"},
    {u"p", u"p"},
    {u"q", u"q"},
    {u"r", u"r"},
    {u"s", u"s\u0161\u00df"},
    {u"t", u"t\u00de"},
    {u"u", u"u\u00f9\u00fa\u00fb\u00fc"},
    {u"v", u"v"},
    {u"w", u"w"},
    {u"x", u"x"},
    {u"y", u"y\u00ff"},
    {u"z", u"z\u017e"},
};

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

std::shared_ptr<SectionGroup> SectionGroups::Add(const QString& Section, const QString& Members,
                                                 bool Suppress, bool Protected) {
    if (PositionOf(Section) >= 0)
        platform::Raise(errDuplicateKey, kSectionGroupsSource,
                        QStringLiteral("This key is already associated with an element of this "
                                       "collection"));
    auto group =
        std::make_shared<SectionGroup>(SectionGroup{Section, Members, Suppress, Protected});
    m_groups.push_back(group);
    return group;
}

void SectionGroups::CreateDefaultSections() {
    Clear();
    for (const auto& g : kDefaultGroups)
        Add(QString::fromUtf16(g.section), QString::fromUtf16(g.members), false, true);
}

qsizetype SectionGroups::PositionOf(int Index) const {
    if (Index < 1 || Index > Count()) platform::Raise(platform::errSubscriptOutOfRange, kSectionGroupsSource);
    return Index - 1;
}

qsizetype SectionGroups::PositionOf(const QString& key) const {
    for (qsizetype i = 0; i < qsizetype(m_groups.size()); ++i)
        if (platform::TextEquals(m_groups[i]->Section, key)) return i;
    return -1;
}

void SectionGroups::Remove(int Index) {
    m_groups.erase(m_groups.begin() + PositionOf(Index));
}

void SectionGroups::Remove(const QString& Index) {
    const qsizetype position = PositionOf(Index);
    if (position < 0) platform::Raise(platform::errInvalidProcedureCall, kSectionGroupsSource);
    m_groups.erase(m_groups.begin() + position);
}

QVariant SectionGroups::GetIndex(const QVariant& Index) const {
    const QString text = Index.toString();
    if (text.isEmpty() || !IsAsciiLetter(text[0])) return Index;
    for (qsizetype i = 0; i < qsizetype(m_groups.size()); ++i)
        if (m_groups[i]->Section == text) return qint32(i + 1);
    return qint32(-1);
}

std::shared_ptr<SectionGroup> SectionGroups::Item(int Index) const {
    return m_groups[PositionOf(Index)];
}

std::shared_ptr<SectionGroup> SectionGroups::Item(const QString& Index) const {
    const qsizetype position = PositionOf(Index);
    if (position < 0) platform::Raise(platform::errInvalidProcedureCall, kSectionGroupsSource);
    return m_groups[position];
}

} // namespace Galley
