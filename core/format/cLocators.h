#pragma once

#include "core/format/ConflateData.h"
#include "core/format/Locator.h"
#include "core/format/iSectionInfo.h"
#include "core/text/iStyle.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

namespace Galley {

class Sorting;

// How ConflatePageRange shortens the second page of a range.
enum PageRunStyles : qint32 {
    rNone = 0,
    rAggressive = 1,
    rAggressive2 = 2,
    rChicago = 3,
    rChicago2 = 4,
    rCustom = 5,
};

// The kinds of token in a page text.
enum StackCodes : qint32 {
    stAttrOn = 1,
    stAttrOff = 2,
    stIgnoreOn = 3,
    stIgnoreOff = 4,
    stHideOn = 5,
    stHideOff = 6,
    stSortText = 7,
    stNumber = 8,
    stText = 9,
};

// The parts of one separated locator, copied out of the parser, which holds only the last one.
struct SeparatedLocator {
    SectionLabels Labels; // positions 1 to 9, coded text
    QString Page1, Page1Prefix, Page1Suffix;
    QString Page2, Page2Prefix, Page2Suffix;
    qint32 Page1Val = 0;
    qint32 Page2Val = 0;
    bool IsRomanPage = false;
    bool IsCrossReference = false;
};

// One locator cut into its parts: section labels, then prefix, page number and suffix of page 1
// and, for a range, of page 2. Parses locator text into parts, forms parts back into text and
// shortens the second page of a range. All parts are coded text.
class cLocators {
public:
    cLocators();
    ~cLocators();
    cLocators(const cLocators&) = delete;
    cLocators& operator=(const cLocators&) = delete;

    bool CombineRuns() const { return m_combineRuns; }
    void SetCombineRuns(bool value) { m_combineRuns = value; }
    bool ConsumePagesInRange() const { return m_consumePagesInRange; }
    void SetConsumePagesInRange(bool value) { m_consumePagesInRange = value; }
    bool ExpandRanges() const { return m_expandRanges; }
    void SetExpandRanges(bool value) { m_expandRanges = value; }
    bool IsCrossReference() const { return m_isCrossReference; }
    void SetIsCrossReference(bool value) { m_isCrossReference = value; }
    bool IsRomanPage() const { return m_isRomanPage; }
    void SetIsRomanPage(bool value) { m_isRomanPage = value; }
    const QString& Page1Prefix() const { return m_page1Prefix; }
    void SetPage1Prefix(const QString& value) { m_page1Prefix = value; }
    const QString& Page1Suffix() const { return m_page1Suffix; }
    void SetPage1Suffix(const QString& value) { m_page1Suffix = value; }
    const QString& Page2Prefix() const { return m_page2Prefix; }
    void SetPage2Prefix(const QString& value) { m_page2Prefix = value; }
    const QString& Page2Suffix() const { return m_page2Suffix; }
    void SetPage2Suffix(const QString& value) { m_page2Suffix = value; }
    // Written before and after each page by FormLocator.
    const QString& Prefix() const { return m_prefix; }
    void SetPrefix(const QString& value) { m_prefix = value; }
    const QString& Suffix() const { return m_suffix; }
    void SetSuffix(const QString& value) { m_suffix = value; }
    PageRunStyles PageRangeStyle() const { return m_pageRangeStyle; }
    void SetPageRangeStyle(PageRunStyles value) { m_pageRangeStyle = value; }
    const QString& Dash() const { return m_dash; }
    void SetDash(const QString& value) { m_dash = value; }
    // The style of the range dash: from the hyphen of the last parsed range.
    const std::shared_ptr<TarnTextbox::iStyle>& DashStyle() const { return m_dashStyle; }
    void SetDashStyle(std::shared_ptr<TarnTextbox::iStyle> value) {
        m_dashStyle = std::move(value);
    }

    // The held range is in order: page 2 after page 1, or on the same page with a later suffix.
    bool PageRangeIsValid() const;
    // Section 1 to 9, created on first use; no object for any other Index.
    std::shared_ptr<iSectionInfo> Section(qint32 Index);
    // Replaces the custom elision rules by those of a rule text.
    void SetConflateDataFromString(const QString& Value);
    // A single page; its value follows from the page text.
    void SetLocator(const QString& Page, const QString& Prefix, const QString& Suffix,
                    const SectionLabels& SectionLabels_);
    // The second page of a range and the "<Font:Rec>" record of its dash.
    void SetLocator2(const QString& Page, const QString& Prefix, const QString& Suffix,
                     const QString& DashStyle_);
    // Used for code removal and roman numerals; needed before parsing and forming.
    const std::shared_ptr<Galley::Sorting>& Sorting() const { return m_sorting; }
    void SetSorting(std::shared_ptr<Galley::Sorting> value) { m_sorting = std::move(value); }
    // Parses one locator.
    void SeparateLocator(const QString& Text);
    // Parses one locator and returns a copy of its parts.
    SeparatedLocator Separated(const QString& Text);
    // The coded text of the held locator: the printed form, or with InputMode the form typed
    // into a locator field.
    QString FormLocator(bool InputMode, bool DontFormatDash);
    // Appends the printed form of the held locator, as FormLocator(false, false) gives it.
    void AppendLocator(QString& Out);
    // Section label 1 to 9; any other Index is errSubscriptOutOfRange.
    QString SectionLabel1(qint32 Index) const;
    // The section labels of the held locator, positions 1 to 9.
    const SectionLabels& SectionLabelsOf() const { return m_labels; }
    void SetSectionLabel1(qint32 Index, const QString& value);
    const QString& Page1() const { return m_page1; }
    qint32 Page1Val() const { return m_page1Val; }
    const QString& Page2() const { return m_page2; }
    qint32 Page2Val() const { return m_page2Val; }
    // The setters of the texts set the value from them; those of the values write the number
    // into the page text's first run (only the value changes while the text is empty).
    void SetPage1(const QString& value);
    void SetPage1Val(qint32 value);
    void SetPage2(const QString& value);
    void SetPage2Val(qint32 value);
    // Tracks one attribute code; false (and no change) for any other text.
    bool ProcessAttribute(const QString& Attr);
    void ResetSectionLabelMemory();
    void Class_Initialize();
    // Shortens the written second page of the held range by PageRangeStyle; its value stays
    // the full page number.
    void ConflatePageRange();

private:
    struct ElisionRule {
        qint32 range1;
        qint32 range2;
        conRepeatOptions repeat;
        qint16 minDigits;
        conRangeRules rule;
    };
    using RuleTable = std::vector<ElisionRule>;

    Galley::Sorting& SortingObject() const;
    // Section 1 to 9 as Section() gives it, without sharing it.
    iSectionInfo& SectionRef(int Index);
    TarnTextbox::iStyle& DelimiterStyle(int section);
    TarnTextbox::iStyle& DashStyleObject();
    // Parses a plain page number or range of them ("123", "123-125"), each number without a
    // leading zero, while no section is enabled: the numbers are the pages, with no codes,
    // affixes, labels or notes. False, with nothing changed, for any other text.
    bool SeparatePlainNumbers(const QString& text);
    bool AnySectionEnabled();
    void FormLocatorInto(QString& out, bool InputMode, bool DontFormatDash);
    void SplitSectionLabels();
    QString DropPage2SectionLabels(const QString& page);
    void SplitPage(QString& page, QString& prefix, QString& suffix) const;
    static void MoveLeadingZerosToPrefix(QString& page, QString& prefix);
    void ComputeValues();
    QString FormSectionLabels(bool firstPage);
    bool HigherSectionChanged(int section) const;
    void ExpandPage2();
    static QString WithFirstRunText(const QString& page, const QString& text);
    static QString ElideByRules(const RuleTable& table, const QString& p1, const QString& p2);
    static std::pair<conRangeRules, int> FindElisionRule(const RuleTable& table, const QString& s);

    bool m_combineRuns = false;
    bool m_consumePagesInRange = true;
    bool m_expandRanges = false;
    bool m_isCrossReference = false;
    bool m_isRomanPage = false;
    QString m_page1Prefix, m_page1Suffix, m_page2Prefix, m_page2Suffix;
    QString m_prefix, m_suffix;
    PageRunStyles m_pageRangeStyle = rNone;
    QString m_dash;
    std::shared_ptr<TarnTextbox::iStyle> m_dashStyle;
    // The last dash formed in its style, for the next range with the same dash and style.
    QString m_formedDashText, m_formedDashStyle, m_formedDash;

    QString m_page1, m_page2;
    qint32 m_page1Val = 0;
    qint32 m_page2Val = 0;
    SectionLabels m_labels;
    std::array<std::shared_ptr<iSectionInfo>, 10> m_sections;
    std::array<std::unique_ptr<TarnTextbox::iStyle>, 10> m_delimiterStyles;
    SectionLabels m_labelMemory;
    std::shared_ptr<Galley::Sorting> m_sorting;

    RuleTable m_customRules;
    RuleTable m_chicagoRules;
    RuleTable m_chicago2Rules;

    qint16 m_boldCount = 0, m_italicCount = 0, m_underlineCount = 0;
    bool m_superscript = false, m_subscript = false, m_smallCaps = false;
    std::array<bool, 10> m_fontFlags{};
    std::array<bool, 4> m_colourFlags{};
};

} // namespace Galley
