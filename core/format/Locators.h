#pragma once

#include "core/format/Locator.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace Galley {

// The locators of one heading in order, positions 1 to Count. Add merges each parsed locator
// in: repeats are dropped or counted, pages inside the preceding range swallowed, consecutive
// pages joined into ranges.
class Locators {
public:
    using Items = std::vector<std::shared_ptr<Locator>>;

    bool CountDuplicates() const { return m_countDuplicates; }
    void SetCountDuplicates(bool value) { m_countDuplicates = value; }
    bool ConsumePagesInRange() const { return m_consumePagesInRange; }
    void SetConsumePagesInRange(bool value) { m_consumePagesInRange = value; }
    bool CombineSeriesIntoRange() const { return m_combineSeriesIntoRange; }
    void SetCombineSeriesIntoRange(bool value) { m_combineSeriesIntoRange = value; }
    // How many leading section labels take part in comparisons and are copied.
    qint16 MaxSections() const { return m_maxSections; }
    void SetMaxSections(qint16 value) { m_maxSections = value; }

    static QString RomanToArabic(const QString& Roman);
    qint32 Count() const { return qint32(m_items.size()); }
    Items::const_iterator begin() const { return m_items.begin(); }
    Items::const_iterator end() const { return m_items.end(); }
    // Position of that very locator, 0 when it is not in the list.
    qint32 IndexOf(const std::shared_ptr<Locator>& Item) const;
    // Positions outside the list are errSubscriptOutOfRange.
    std::shared_ptr<Locator> InsertAfter(qint32 Index, const QString& All,
                                         const SectionLabels& Sections, const QString& Page,
                                         const QString& Head, const QString& Tail, qint32 Value,
                                         bool IsRoman, qint32 Count, LocatorRange Run);
    std::shared_ptr<Locator> InsertBefore(qint32 Index, const QString& All,
                                          const SectionLabels& Sections, const QString& Page,
                                          const QString& Head, const QString& Tail, qint32 Value,
                                          bool IsRoman, qint32 Count, LocatorRange Run);
    std::shared_ptr<Locator> Item(qint32 Index) const;
    // The locator at Index without sharing it; valid until the list changes.
    const Locator& At(qint32 Index) const { return *m_items[CheckedPosition(Index)]; }

    // Merges one parsed locator; returns the locator added last, or none.
    std::shared_ptr<Locator> Add(const QString& All, const SectionLabels& Sections,
                                 const QString& Page1, const QString& Page1Prefix,
                                 const QString& Page1Suffix, bool IsRoman, const QString& Page2,
                                 const QString& Page2Prefix, const QString& Page2Suffix,
                                 const QString& DashStyle);
    void Clear() { m_items.clear(); }

private:
    std::shared_ptr<Locator> MakeLocator(const QString& All, const SectionLabels& Sections,
                                         const QString& Page, const QString& Head,
                                         const QString& Tail, qint32 Value, bool IsRoman,
                                         qint32 Count, LocatorRange Run) const;
    bool SameSections(const Locator& last, const SectionLabels& sections) const;
    qsizetype CheckedPosition(qint32 Index) const;

    bool m_countDuplicates = false;
    bool m_consumePagesInRange = false;
    bool m_combineSeriesIntoRange = false;
    qint16 m_maxSections = 9;
    Items m_items;
};

} // namespace Galley
