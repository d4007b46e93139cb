#include "app/options/IndexStyles.h"

#include "core/format/iCrossRefInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"

#include <algorithm>

namespace TarnIndex::BuiltInStyles {

namespace {

using namespace Galley;

const char* const NewLine = "\\nl";

struct PrefixRule {
    const char* Text;
    sPrefixConditions Condition;
    sLocatorConditions Locator;
};
using PrefixSet = std::array<PrefixRule, iHeadingStyleInfo::PrefixCount>;

constexpr PrefixRule Cleared = {"", pfcNever, lccDontCare};
constexpr PrefixRule NewLineAlways = {NewLine, pfcAlways, lccDontCare};

// Written into level N of "Run-on Nth subheading".
constexpr PrefixSet RunOnSet = {{{": ", pfcStartLowerLevel, lccNo},
                                 {"; ", pfcStartLowerLevel, lccYes},
                                 {"; ", pfcSameLevelPrecedes, lccDontCare},
                                 Cleared}};
// Written into each of levels 1 to 6 of "Run-on lowest subheading".
constexpr PrefixSet LowestLevelSet = {{{NewLine, pfcNotLowestLevel, lccDontCare},
                                       {": ", pfcStartLowerLevel, lccNo},
                                       {"; ", pfcStartLowerLevel, lccYes},
                                       {"; ", pfcSameLevelPrecedes, lccDontCare}}};
// The run-on set behind a rule that writes cross-references with no prefix.
constexpr PrefixSet RunOnXrefSet = {{{"", pfcIsXref, lccDontCare},
                                     {": ", pfcStartLowerLevel, lccNo},
                                     {"; ", pfcStartLowerLevel, lccYes},
                                     {"; ", pfcSameLevelPrecedes, lccDontCare}}};

struct BuiltInStyle {
    const char* Name;
    qint16 SubheadingLevels;
    qint16 Variant;
};
constexpr std::array<BuiltInStyle, StyleCount> Styles = {{
    {"Indented", 1, 2},
    {"Run-on 1st subheading", 1, 3},
    {"Run-on 2nd subheading", 2, 3},
    {"Run-on 3rd subheading", 3, 3},
    {"Run-on 4th subheading", 4, 3},
    {"Run-on 5th subheading", 5, 3},
    {"Run-on 6th subheading", 6, 3},
    {"Run-on lowest subheading", 3, 3},
}};
constexpr int Indented = 0;
constexpr int RunOnLowest = 7;

constexpr std::array<const char*, 4> IndentedPlacements = {
    "Cross-references before locators", "Cross-references after locators",
    "Cross-references as first subhheading", "Cross-references as last subheading"};
constexpr std::array<const char*, 4> RunOnPlacements = {
    "XRefs before subheadings/before locators", "XRefs before subheadings/after locators",
    "XRefs after subheads . See also reference", "XRefs after subheads  (see also reference)"};

constexpr std::array<CrossRefWordPreset, WordPresetCount> WordPresets = {{
    {"see ", "see also ", "", ""},
    {"See ", "See also ", "", ""},
    {"see ", "see also ", ". ", ""},
    {"See ", "See also ", ". ", ""},
    {"see ", "see also ", " (", ")"},
    {"See ", "See also ", " (", ")"},
}};

void WritePrefixes(iIndexInfo& Index, int Level, const PrefixSet& Rules) {
    iHeadingStyleInfo& style = *Index.HeadingStyle(Level);
    for (int k = 1; k <= iHeadingStyleInfo::PrefixCount; ++k) {
        const PrefixRule& rule = Rules[size_t(k - 1)];
        style.SetPrefix(k, QString::fromLatin1(rule.Text));
        style.SetPrefixCondition(k, rule.Condition);
        style.SetPrefixLocator(k, rule.Locator);
    }
}

// Only the first rule of a level: a new line always.
void WriteNewLinePrefix(iIndexInfo& Index, int Level) {
    iHeadingStyleInfo& style = *Index.HeadingStyle(Level);
    style.SetPrefix(1, QString::fromLatin1(NewLineAlways.Text));
    style.SetPrefixCondition(1, NewLineAlways.Condition);
    style.SetPrefixLocator(1, NewLineAlways.Locator);
}

bool IsBuiltIn(int Style) {
    return Style >= 0 && Style < StyleCount;
}

} // namespace

QStringList StyleNames() {
    QStringList names;
    for (const BuiltInStyle& style : Styles)
        names << QString::fromLatin1(style.Name);
    return names;
}

qint16 SubheadingLevels(int Style) {
    return IsBuiltIn(Style) ? Styles[size_t(Style)].SubheadingLevels : 0;
}

qint16 DefaultVariant(int Style) {
    return IsBuiltIn(Style) ? Styles[size_t(Style)].Variant : 0;
}

void ClearFormats(iIndexInfo& Index) {
    for (int level = 0; level < EditedLevels; ++level) {
        WritePrefixes(Index, level, {Cleared, Cleared, Cleared, Cleared});
        iHeadingStyleInfo& style = *Index.HeadingStyle(level);
        for (int k = 1; k <= iHeadingStyleInfo::SuffixCount; ++k) {
            style.SetSuffix(k, QString());
            style.SetSuffixCondition(k, sfcNever);
        }
    }
}

void WriteStyleRules(iIndexInfo& Index, int Style) {
    ClearFormats(Index);
    if (!IsBuiltIn(Style)) return;
    if (Style == Indented) {
        for (int level = 0; level < EditedLevels; ++level)
            WriteNewLinePrefix(Index, level);
    } else if (Style == RunOnLowest) {
        WriteNewLinePrefix(Index, 0);
        for (int level = 1; level < EditedLevels; ++level)
            WritePrefixes(Index, level, LowestLevelSet);
    } else {
        // Run-on Nth subheading: new lines above level N, the run-on set on it, nothing below.
        for (int level = 0; level < Style; ++level)
            WriteNewLinePrefix(Index, level);
        WritePrefixes(Index, Style, RunOnSet);
    }
}

void SetRunOnXrefPrefixes(iIndexInfo& Index, int Level) {
    WritePrefixes(Index, Level, RunOnXrefSet);
}

QStringList CrossRefPlacementEntries(int Style) {
    QStringList entries{QStringLiteral("<Default>")};
    if (!IsBuiltIn(Style)) return entries;
    for (const char* entry : Style == Indented ? IndentedPlacements : RunOnPlacements)
        entries << QString::fromLatin1(entry);
    return entries;
}

std::optional<CrossRefVariant> VariantPreset(int Style, int Variant) {
    if (!IsBuiltIn(Style) || Variant < 1 || Variant > 4) return std::nullopt;
    CrossRefVariant preset;
    // Variants 1 and 2 of every built-in style, and every variant of "Indented": both levels
    // alike.
    if (Style == Indented || Variant <= 2) {
        static constexpr qint16 placement[] = {0, 1, 2, 3};
        static constexpr qint16 style[] = {2, 2, 0, 0};
        for (qint16 level : {0, 1})
            preset.Calls[size_t(level)] = {level, placement[Variant - 1], style[Variant - 1], true};
        return preset;
    }
    // "XRefs after subheads": the run-on cross-reference prefixes on the run-on level (6 for
    // the lowest), the first call before the locators except for "Run-on 1st subheading".
    preset.RunOnXrefLevel = qint16(Style == RunOnLowest ? 6 : Style);
    const qint16 firstPlacement = Style == 1 ? 3 : 1;
    const bool periodStyle = Variant == 3;
    const qint16 styleCode = periodStyle ? 2 : 4;
    preset.Calls[0] = {0, firstPlacement, styleCode, periodStyle};
    preset.Calls[1] = {1, 3, styleCode, periodStyle};
    return preset;
}

iCrossRefInfo& SeeStyleOf(iLocatorInfo& Locators, int Level) {
    return Level == 1 ? *Locators.MainSeeXrefInfo() : *Locators.Sub1SeeXRefInfo();
}

iCrossRefInfo& SeeAlsoStyleOf(iLocatorInfo& Locators, int Level) {
    return Level == 1 ? *Locators.MainSeeAlsoXrefInfo() : *Locators.Sub1SeeAlsoXRefInfo();
}

void ApplyCrossRefVariant(iLocatorInfo& Locators, qint16 Level, qint16 PlacementCode,
                          qint16 StyleCode, bool Capitalised) {
    iCrossRefInfo& see = SeeStyleOf(Locators, Level);
    iCrossRefInfo& seeAlso = SeeAlsoStyleOf(Locators, Level);
    if (PlacementCode >= 0 && PlacementCode <= 3) {
        see.SetPlacement(PlacementCode <= 1 ? Xrefs_AfterHeading : Xrefs_AsSubheading);
        seeAlso.SetPlacement(XrefPlacement(PlacementCode));
    }
    // Code 2 names the period preset with the capital word, whatever Capitalised says.
    const XrefStyles style = StyleCode == 0   ? XrefLowercase
                             : StyleCode == 2 ? XrefUppercaseWithPeriod
                             : StyleCode == 4 ? XrefLowercaseWithParen
                                              : XrefStyles(StyleCode);
    const bool known = StyleCode == 0 || StyleCode == 2 || StyleCode == 4;
    for (iCrossRefInfo* info : {&see, &seeAlso}) {
        info->SetStyle(style);
        if (known) {
            const CrossRefWordPreset& words = WordPresets[size_t(StyleCode)];
            info->SetPrefix(QString::fromLatin1(words.Prefix));
            info->SetSuffix(QString::fromLatin1(words.Suffix));
        }
    }
    const CrossRefWordPreset& words = WordPresets[Capitalised ? 1 : 0];
    see.SetText(QString::fromLatin1(words.SeeText));
    seeAlso.SetText(QString::fromLatin1(words.SeeAlsoText));
}

bool ApplyStyleVariant(iIndexInfo& Index, iLocatorInfo& Locators, int Variant) {
    Index.SetIndexStyleVariant(qint16(Variant));
    const std::optional<CrossRefVariant> preset = VariantPreset(Index.IndexStyle(), Variant);
    if (!preset) return false;
    if (preset->RunOnXrefLevel) SetRunOnXrefPrefixes(Index, *preset->RunOnXrefLevel);
    for (const CrossRefVariantCall& call : preset->Calls)
        ApplyCrossRefVariant(Locators, call.Level, call.PlacementCode, call.StyleCode,
                             call.Capitalised);
    return preset->RunOnXrefLevel.has_value();
}

const CrossRefWordPreset& WordPreset(int Position) {
    return WordPresets[size_t(std::clamp(Position, 0, WordPresetCount - 1))];
}

QStringList WordPresetEntries(bool SeeAlso) {
    QStringList entries;
    for (const CrossRefWordPreset& preset : WordPresets) {
        const QString text = QString::fromLatin1(SeeAlso ? preset.SeeAlsoText : preset.SeeText);
        entries << QString::fromLatin1(preset.Prefix) + text + QStringLiteral("Reference") +
                       QString::fromLatin1(preset.Suffix);
    }
    return entries;
}

} // namespace TarnIndex::BuiltInStyles
