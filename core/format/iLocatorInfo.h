#pragma once

#include "core/format/ConflateDataCollection.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iSectionInfo.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <memory>

namespace Galley {

// The built-in page-range styles; the stored value 5 selects the custom elision rules.
enum locPageRunStyles : int {
    locNone = 0,
    locAggressive = 1,
    locAggressive2 = 2,
    locChicago = 3,
    locChicago2 = 4,
};

// The format priorities by which locators may be ordered.
enum stFormatPriorities : int {
    stPlain = 0,
    stBold = 1,
    stItalic = 2,
    stUnderline = 3,
};

// How an index's locators and cross-references are formed and printed, stored as the
// "<Loc:Rec>" record (tolerant reader) with its nine sections, four cross-reference styles and
// the custom page-range elision rules nested in it.
class iLocatorInfo {
public:
    iLocatorInfo() { Initialize(); }
    iLocatorInfo(const iLocatorInfo&) = delete;
    iLocatorInfo& operator=(const iLocatorInfo&) = delete;

    static constexpr int SectionCount = 9;

    bool CombineRuns() const { return m_combineRuns; }
    void SetCombineRuns(bool value) { m_combineRuns = value; }
    bool ConsumePagesInRange() const { return m_consumePagesInRange; }
    void SetConsumePagesInRange(bool value) { m_consumePagesInRange = value; }
    bool IgnoreDuplicates() const { return m_ignoreDuplicates; }
    void SetIgnoreDuplicates(bool value) { m_ignoreDuplicates = value; }
    bool RightAlignLocators() const { return m_rightAlignLocators; }
    void SetRightAlignLocators(bool value) { m_rightAlignLocators = value; }
    bool UseLocFormatPriority() const { return m_useLocFormatPriority; }
    void SetUseLocFormatPriority(bool value) { m_useLocFormatPriority = value; }
    // The stFormatPriorities values joined by TAB.
    const QString& FormatPriorities() const { return m_formatPriorities; }
    void SetFormatPriorities(const QString& value) { m_formatPriorities = value; }
    locPageRunStyles RangeStyle() const { return m_rangeStyle; }
    void SetRangeStyle(locPageRunStyles value) { m_rangeStyle = value; }
    const QString& RangeSeparator() const { return m_rangeSeparator; }
    void SetRangeSeparator(const QString& value) { m_rangeSeparator = value; }
    const QString& Leader() const { return m_leader; }
    void SetLeader(const QString& value) { m_leader = value; }
    const QString& Separator() const { return m_separator; }
    void SetSeparator(const QString& value) { m_separator = value; }
    bool SepsTakeOnFormatting() const { return m_sepsTakeOnFormatting; }
    void SetSepsTakeOnFormatting(bool value) { m_sepsTakeOnFormatting = value; }

    // The four cross-reference styles; setting an empty object gives a new style.
    const std::shared_ptr<iCrossRefInfo>& MainSeeXrefInfo() const { return m_xrefs[0]; }
    void SetMainSeeXrefInfo(std::shared_ptr<iCrossRefInfo> value);
    const std::shared_ptr<iCrossRefInfo>& MainSeeAlsoXrefInfo() const { return m_xrefs[1]; }
    void SetMainSeeAlsoXrefInfo(std::shared_ptr<iCrossRefInfo> value);
    const std::shared_ptr<iCrossRefInfo>& Sub1SeeXRefInfo() const { return m_xrefs[2]; }
    void SetSub1SeeXRefInfo(std::shared_ptr<iCrossRefInfo> value);
    const std::shared_ptr<iCrossRefInfo>& Sub1SeeAlsoXRefInfo() const { return m_xrefs[3]; }
    void SetSub1SeeAlsoXRefInfo(std::shared_ptr<iCrossRefInfo> value);

    const QString& CrossRefSeparator() const { return m_crossRefSeparator; }
    void SetCrossRefSeparator(const QString& value) { m_crossRefSeparator = value; }
    bool RemoveTargetFmt() const { return m_removeTargetFmt; }
    void SetRemoveTargetFmt(bool value) { m_removeTargetFmt = value; }
    bool IgnoreTextInParens() const { return m_ignoreTextInParens; }
    void SetIgnoreTextInParens(bool value) { m_ignoreTextInParens = value; }
    bool RemoveTextInParens() const { return m_removeTextInParens; }
    void SetRemoveTextInParens(bool value) { m_removeTextInParens = value; }
    bool ForceTargetFmt() const { return m_forceTargetFmt; }
    void SetForceTargetFmt(bool value) { m_forceTargetFmt = value; }
    const QString& Prefix() const { return m_prefix; }
    void SetPrefix(const QString& value) { m_prefix = value; }
    const QString& Suffix() const { return m_suffix; }
    void SetSuffix(const QString& value) { m_suffix = value; }
    bool SortGeneralXRefsLast() const { return m_sortGeneralXRefsLast; }
    void SetSortGeneralXRefsLast(bool value) { m_sortGeneralXRefsLast = value; }
    bool RecognizeNotes() const { return m_recognizeNotes; }
    void SetRecognizeNotes(bool value) { m_recognizeNotes = value; }

    QString GetConflateDataAsString() const { return m_rules.GetConflateDataAsString(); }
    // Word lists separated by ", "; the setters normalise them and rebuild the combined list.
    const QString& GeneralXRefIdentifiers() const { return m_generalXRefIdentifiers; }
    void SetGeneralXRefIdentifiers(const QString& value);
    // The ignored words and the general identifiers together; "~~~" when both are empty.
    QStringList IgnoredXrefWordArray() const;
    const QString& IgnoredXrefWords() const { return m_ignoredXrefWords; }
    void SetIgnoredXrefWords(const QString& value);

    void SetAll(const QString& value);
    QString All() const;
    void Initialize();

    void SetConflateDataFromString(const QString& Value) {
        m_rules.SetConflateDataFromString(Value);
    }
    // Sections 1 to 9; any other Index is errSubscriptOutOfRange.
    const std::shared_ptr<iSectionInfo>& SectionInfo(int Index) const;

private:
    void RebuildCombinedWords() const;

    std::array<std::shared_ptr<iSectionInfo>, SectionCount> m_sections;
    bool m_combineRuns = false;
    bool m_ignoreDuplicates = true;
    bool m_rightAlignLocators = false;
    bool m_useLocFormatPriority = true;
    QString m_formatPriorities;
    locPageRunStyles m_rangeStyle = locNone;
    QString m_rangeSeparator;
    QString m_leader;
    QString m_separator;
    bool m_sepsTakeOnFormatting = false;
    std::array<std::shared_ptr<iCrossRefInfo>, 4> m_xrefs;
    QString m_crossRefSeparator;
    bool m_removeTargetFmt = false;
    bool m_ignoreTextInParens = false;
    bool m_removeTextInParens = true;
    bool m_forceTargetFmt = false;
    QString m_prefix;
    QString m_suffix;
    bool m_consumePagesInRange = false;
    QString m_ignoredXrefWords;
    QString m_generalXRefIdentifiers;
    bool m_sortGeneralXRefsLast = true;
    ConflateDataCollection m_rules;
    // Built from the two word lists when first needed; stored in the record as it stands.
    mutable QString m_combinedWords;
    bool m_recognizeNotes = true;
};

} // namespace Galley
