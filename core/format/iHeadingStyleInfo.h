#pragma once

#include "core/format/iParagraphInfo.h"
#include "core/text/iStyle.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>

namespace Galley {

enum hsCapAttrs : qint32 {
    hsNone = 0,
    hsInitialCap = 1,
    hsAllUppercase = 2,
    hsAllLowercase = 3,
    hsTitleCase = 4,
};

// When a heading prefix is written.
enum sPrefixConditions : qint32 {
    pfcNever = 0,
    pfcAlways = 1,
    pfcStartLowerLevel = 2,
    pfcStartHigherLevel = 3,
    pfcStartHighestLevel = 4,
    pfcStartLowestLevel = 5,
    pfcParentPrecedes = 6,
    pfcChildPrecedes = 7,
    pfcSameLevelPrecedes = 8,
    pfcNewLinePrecedes = 9,
    pfcNoNewLinePrecedes = 10,
    pfcLevelChange = 11,
    pfcMaximumLevel = 12,
    pfcHighestLevel = 13,
    pfcNotLowestLevel = 14,
    pfcNotHighestLevel = 15,
    pfcIsXref = 16,
    pfcIsNotXref = 17,
    pfcHasChildren = 18,
    pfcNotHasChildren = 19,
};

// When a heading suffix is written.
enum sSuffixConditions : qint32 {
    sfcNever = 0,
    sfcAlways = 1,
    sfcWithLocator = 2,
    sfcWithoutLocator = 3,
    sfcChildFollows = 4,
    sfcHasLocatorChildFollows = 5,
    sfcNoLocatorChildFollows = 6,
};

// What a heading prefix asks of the heading's locator.
enum sLocatorConditions : qint32 {
    lccDontCare = 0,
    lccYes = 1,
    lccNo = 2,
    lccXRef = 3,
    lccLocatorOrXref = 4,
};

// How the headings of one level (or the separator lines) are laid out, stored as the "<HS:Rec>"
// record (strict reader: the first field that does not convert stops it with a platform::Error).
class iHeadingStyleInfo {
public:
    iHeadingStyleInfo() { Initialize(QStringLiteral("Main")); }
    iHeadingStyleInfo(const iHeadingStyleInfo&) = delete;
    iHeadingStyleInfo& operator=(const iHeadingStyleInfo&) = delete;

    static constexpr int PrefixCount = 4;
    static constexpr int SuffixCount = 2;

    void SetAll(const QString& value);
    QString All() const;
    // "Separator", "Main" and "Sub1" to "Sub9" have layouts of their own; any other name gets
    // the common defaults and a message box saying it was not recognised.
    void Initialize(const QString& Name);

    bool NotInIgnoredWords() const { return m_notInIgnoredWords; }
    void SetNotInIgnoredWords(bool value) { m_notInIgnoredWords = value; }
    bool MergeOrphans() const { return m_mergeOrphans; }
    void SetMergeOrphans(bool value) { m_mergeOrphans = value; }
    const std::shared_ptr<TarnTextbox::iStyle>& Font() const { return m_font; }
    const std::shared_ptr<iParagraphInfo>& Paragraph() const { return m_paragraph; }
    hsCapAttrs Capitalization() const { return m_capitalization; }
    void SetCapitalization(hsCapAttrs value) { m_capitalization = value; }

    // Indexes are 1-based; one outside the list is errSubscriptOutOfRange.
    QString Prefix(int Index) const;
    void SetPrefix(int Index, const QString& value);
    QString Suffix(int Index) const;
    void SetSuffix(int Index, const QString& value);
    sPrefixConditions PrefixCondition(int Index) const;
    void SetPrefixCondition(int Index, sPrefixConditions value);
    sSuffixConditions SuffixCondition(int Index) const;
    void SetSuffixCondition(int Index, sSuffixConditions value);
    sLocatorConditions PrefixLocator(int Index) const;
    void SetPrefixLocator(int Index, sLocatorConditions value);

    // The lists as text, items joined by "|". The condition setters stop with a platform::Error
    // at the first item that is not a number, the items before it set.
    QString AllPrefix() const;
    void SetAllPrefix(const QString& value);
    QString AllSuffix() const;
    void SetAllSuffix(const QString& value);
    QString AllPrefixCondition() const;
    void SetAllPrefixCondition(const QString& value);
    QString AllSuffixCondition() const;
    void SetAllSuffixCondition(const QString& value);
    QString AllPrefixLocator() const;
    void SetAllPrefixLocator(const QString& value);

private:
    std::shared_ptr<TarnTextbox::iStyle> m_font = std::make_shared<TarnTextbox::iStyle>();
    std::shared_ptr<iParagraphInfo> m_paragraph = std::make_shared<iParagraphInfo>();
    hsCapAttrs m_capitalization = hsNone;
    std::array<QString, PrefixCount> m_prefix;
    std::array<QString, SuffixCount> m_suffix;
    std::array<sPrefixConditions, PrefixCount> m_prefixCondition{};
    std::array<sSuffixConditions, SuffixCount> m_suffixCondition{};
    std::array<sLocatorConditions, PrefixCount> m_prefixLocator{};
    bool m_notInIgnoredWords = true;
    bool m_mergeOrphans = true;
};

} // namespace Galley
