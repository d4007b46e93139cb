#include "core/format/Locators.h"

#include "core/format/Numerals.h"
#include "core/text/CodeSet.h"
#include "platform/runtime/Error.h"

#include <limits>

namespace Galley {

namespace {

const QString kLocatorsSource = QStringLiteral("Locators");

// Deletes the character-format codes: "/" with one of b, i, u, s, p, c and "1" or "0", and the
// font codes "/f0" to "/f3". Other codes stay, and so do escaped codes ("~/b1"), which are text
// as the locator parser reads them.
QString RemoveCharacterFormatCodes(const QString& coded) {
    if (!coded.contains(u'/')) return coded;
    const QString text = TarnTextbox::ProtectEscapes(coded);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'/' && i + 2 < text.size()) {
            const QChar letter = text[i + 1];
            const QChar digit = text[i + 2];
            const bool attribute =
                QStringView(u"biuspc").contains(letter) && (digit == u'0' || digit == u'1');
            const bool font = letter == u'f' && digit >= u'0' && digit <= u'3';
            if (attribute || font) {
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return TarnTextbox::RestoreEscapes(result);
}

// The value of a page: its number, or for a page held in its prefix, the prefix's roman value.
qint32 PageValue(const QString& page, const QString& prefix) {
    if (!page.isEmpty()) return PageNumberValue(RemoveCharacterFormatCodes(page));
    if (!prefix.isEmpty()) return RomanValue(RemoveCharacterFormatCodes(prefix));
    return 0;
}

} // namespace

QString Locators::RomanToArabic(const QString& Roman) {
    return Galley::RomanToArabic(Roman);
}

qint32 Locators::IndexOf(const std::shared_ptr<Locator>& Item) const {
    for (qsizetype i = 0; i < qsizetype(m_items.size()); ++i)
        if (m_items[i] == Item) return qint32(i + 1);
    return 0;
}

qsizetype Locators::CheckedPosition(qint32 Index) const {
    if (Index < 1 || Index > Count()) platform::Raise(platform::errSubscriptOutOfRange, kLocatorsSource);
    return Index - 1;
}

std::shared_ptr<Locator> Locators::Item(qint32 Index) const {
    return m_items[CheckedPosition(Index)];
}

std::shared_ptr<Locator> Locators::MakeLocator(const QString& All, const SectionLabels& Sections,
                                               const QString& Page, const QString& Head,
                                               const QString& Tail, qint32 Value, bool IsRoman,
                                               qint32 Count, LocatorRange Run) const {
    if (m_maxSections > 9) platform::Raise(platform::errSubscriptOutOfRange, kLocatorsSource);
    auto locator = std::make_shared<Locator>();
    locator->SetAll(All);
    for (qint16 i = 1; i <= m_maxSections; ++i)
        locator->SetSection(i, Sections[i]);
    locator->SetPage(Page);
    locator->SetHead(Head);
    locator->SetTail(Tail);
    locator->SetValue(Value);
    locator->SetIsRoman(IsRoman);
    locator->SetCount(Count);
    locator->SetRun(Run);
    return locator;
}

std::shared_ptr<Locator> Locators::InsertAfter(qint32 Index, const QString& All,
                                               const SectionLabels& Sections, const QString& Page,
                                               const QString& Head, const QString& Tail,
                                               qint32 Value, bool IsRoman, qint32 Count,
                                               LocatorRange Run) {
    const qsizetype position = CheckedPosition(Index) + 1;
    auto locator = MakeLocator(All, Sections, Page, Head, Tail, Value, IsRoman, Count, Run);
    m_items.insert(m_items.begin() + position, locator);
    return locator;
}

std::shared_ptr<Locator> Locators::InsertBefore(qint32 Index, const QString& All,
                                                const SectionLabels& Sections, const QString& Page,
                                                const QString& Head, const QString& Tail,
                                                qint32 Value, bool IsRoman, qint32 Count,
                                                LocatorRange Run) {
    const qsizetype position = CheckedPosition(Index);
    auto locator = MakeLocator(All, Sections, Page, Head, Tail, Value, IsRoman, Count, Run);
    m_items.insert(m_items.begin() + position, locator);
    return locator;
}

bool Locators::SameSections(const Locator& last, const SectionLabels& sections) const {
    if (m_maxSections > 9) platform::Raise(platform::errSubscriptOutOfRange, kLocatorsSource);
    for (qint16 i = 1; i <= m_maxSections; ++i)
        if (last.Section(i) != sections[i]) return false;
    return true;
}

std::shared_ptr<Locator> Locators::Add(const QString& All, const SectionLabels& Sections,
                                       const QString& Page1, const QString& Page1Prefix,
                                       const QString& Page1Suffix, bool IsRoman,
                                       const QString& Page2, const QString& Page2Prefix,
                                       const QString& Page2Suffix, const QString& DashStyle) {
    const qint32 f = PageValue(Page1, Page1Prefix);
    const qint32 s = PageValue(Page2, Page2Prefix);
    const bool isRange = !Page2.isEmpty() || !Page2Prefix.isEmpty();
    bool add = true;
    bool addAsEnd = false;
    std::shared_ptr<Locator> joined; // a single page that the new range starts from

    const std::shared_ptr<Locator> last = m_items.empty() ? nullptr : m_items.back();
    if (last && All == last->All()) {
        add = false;
        // The count saturates: a repeat past the largest count leaves it there.
        if (m_countDuplicates && last->Count() < std::numeric_limits<qint32>::max())
            last->SetCount(last->Count() + 1);
    }
    if (add && last) {
        const qint32 v = last->Value();
        const bool lastSingle = last->Run() == NotARange;
        const bool lastEnd = last->Run() == EndOfRange;
        const bool lastStart = last->Run() == StartOfRange;
        // A page before the start of the range that ends the list is not inside it: it is kept.
        const qint32 rangeStart =
            lastEnd && m_items.size() >= 2 ? m_items[m_items.size() - 2]->Value() : v;
        const bool fromStart = f >= rangeStart;
        const auto removeLast = [this] { m_items.pop_back(); };

        if (m_consumePagesInRange && !m_combineSeriesIntoRange && SameSections(*last, Sections) &&
            last->IsRoman() == IsRoman) {
            const bool bare = IsRoman || (last->Head().isEmpty() && last->Tail().isEmpty());
            if (isRange && lastSingle && f == v && bare) {
                removeLast();
            } else if (isRange && lastEnd && s <= v && bare && fromStart) {
                add = false;
            } else if (isRange && lastEnd && f <= v && v < s && bare && fromStart) {
                if (IsRoman)
                    last->SetHead(Page2Prefix);
                else
                    last->SetPage(Page2);
                last->SetValue(s);
                add = false;
            } else if (!isRange && lastEnd && f <= v && fromStart) {
                const bool sameAffixes = Page1Prefix == last->Head() && Page1Suffix == last->Tail();
                const bool noAffixes = Page1Prefix.isEmpty() && Page1Suffix.isEmpty();
                if (IsRoman ? Page1Suffix == last->Tail() : sameAffixes || noAffixes) add = false;
            }
        } else if (m_combineSeriesIntoRange && last->Head() == Page1Prefix &&
                   last->Tail() == Page1Suffix && SameSections(*last, Sections)) {
            if (!isRange && lastSingle && f == v + 1) {
                last->SetRun(StartOfRange);
                addAsEnd = true;
            } else if (isRange && lastEnd && f <= v + 1 && s > v && fromStart) {
                last->SetAll(All);
                last->SetPage(Page2);
                last->SetValue(s);
                add = false;
            } else if (isRange && lastEnd && f <= v + 1 && s <= v && fromStart) {
                add = false;
            } else if (!isRange && (lastStart || lastEnd) && f <= v && fromStart) {
                add = false;
            } else if (!isRange && (lastStart || lastEnd) && f == v + 1) {
                last->SetValue(f);
                last->SetPage(QString::number(f));
                add = false;
            } else if (isRange && lastSingle && f == v) {
                removeLast();
            } else if (isRange && lastSingle && f == v + 1) {
                joined = last;
                removeLast();
            } else if (isRange && lastStart && f <= v + 1 && fromStart) {
                add = false;
            }
        }
    }
    if (!add) return nullptr;

    auto first = MakeLocator(All, Sections, Page1, Page1Prefix, Page1Suffix, f, IsRoman, 1,
                             isRange ? StartOfRange : (addAsEnd ? EndOfRange : NotARange));
    if (joined) {
        first->SetPage(joined->Page());
        first->SetValue(joined->Value());
    }
    m_items.push_back(first);
    if (m_items.size() > 1 && m_items[m_items.size() - 2]->Run() == StartOfRange)
        first->SetRun(EndOfRange);
    if (!isRange) return first;
    auto second =
        MakeLocator(All, Sections, Page2, Page2Prefix, Page2Suffix, s, IsRoman, 1, EndOfRange);
    second->SetDashStyle(DashStyle);
    m_items.push_back(second);
    return second;
}

} // namespace Galley
