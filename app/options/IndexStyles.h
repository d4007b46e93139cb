#pragma once

// The built-in index styles of the Index Style tab and their cross-reference placement
// variants, as data: the style list's texts, each style's subheading-level count and prefix
// rules on levels 0 to 6, the variant list's texts, the preset each variant applies, and the
// cross-reference word presets that the variants and the Cross-references tab write. Levels 7
// to 9 are never touched. Widget-free, so the tables are tested without the dialog.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace Galley {
class iCrossRefInfo;
class iIndexInfo;
class iLocatorInfo;
} // namespace Galley

namespace TarnIndex::BuiltInStyles {

// "Indented" and the seven run-on styles, at list positions 0 to 7; user-defined styles follow.
constexpr int StyleCount = 8;
// The heading levels whose rules the tab edits: Main to Sub6.
constexpr int EditedLevels = 7;

// The style list's first eight entries, in list order.
QStringList StyleNames();
// The subheading-level count a built-in style selects (0 for any other position).
qint16 SubheadingLevels(int Style);
// The placement variant a built-in style selects after its rules (0 for any other position).
qint16 DefaultVariant(int Style);

// Clears every prefix and suffix rule of levels 0 to 6: empty texts, pfcNever, lccDontCare,
// sfcNever.
void ClearFormats(Galley::iIndexInfo& Index);
// Clears levels 0 to 6 and writes the rules of built-in style Style (0 to 7); any other
// position only clears.
void WriteStyleRules(Galley::iIndexInfo& Index, int Style);
// Writes the run-on prefix set that opens with the cross-reference rule into heading level
// Level (0 to 6); suffix rules stay.
void SetRunOnXrefPrefixes(Galley::iIndexInfo& Index, int Level);

// The variant list for a style-list position: "<Default>" and, for a built-in style, its four
// placements.
QStringList CrossRefPlacementEntries(int Style);

// One call of ApplyCrossRefVariant.
struct CrossRefVariantCall {
    qint16 Level = 0;
    qint16 PlacementCode = 0;
    qint16 StyleCode = 0;
    bool Capitalised = false;
};
// What choosing a variant writes: optionally the run-on cross-reference prefixes into one
// level, then two cross-reference presets (Level 0, then Level 1).
struct CrossRefVariant {
    std::optional<qint16> RunOnXrefLevel;
    std::array<CrossRefVariantCall, 2> Calls;
};
// The preset of variant Variant of style Style; none for "<Default>", user-defined styles and
// positions beyond the list.
std::optional<CrossRefVariant> VariantPreset(int Style, int Variant);

// Writes a cross-reference preset into the two styles of Level (1 the main-heading styles,
// any other the subheading styles) of the working locator settings: placement by PlacementCode
// (0 to 3), word style, prefix and suffix by StyleCode (0, 2 or 4) and the words by
// Capitalised. The other level's styles are left as they are.
void ApplyCrossRefVariant(Galley::iLocatorInfo& Locators, qint16 Level, qint16 PlacementCode,
                          qint16 StyleCode, bool Capitalised);
// The variant choice: stores Variant in IndexStyleVariant and applies the preset for the
// index's IndexStyle. Answers whether a level's prefix rules changed (so the rule editor must
// show them again).
bool ApplyStyleVariant(Galley::iIndexInfo& Index, Galley::iLocatorInfo& Locators, int Variant);

// The cross-reference word presets, positions 0 to 5 of the Cross-references tab's preset
// lists (the XrefStyles values): the words, and the prefix and suffix around them.
struct CrossRefWordPreset {
    const char* SeeText;
    const char* SeeAlsoText;
    const char* Prefix;
    const char* Suffix;
};
constexpr int WordPresetCount = 6;
const CrossRefWordPreset& WordPreset(int Position);
// The preset lists' texts: the word, its punctuation and "Reference" in the target's place.
QStringList WordPresetEntries(bool SeeAlso);

// The See and See also styles of a cross-reference level: 1 the main-heading styles, any other
// the subheading styles.
Galley::iCrossRefInfo& SeeStyleOf(Galley::iLocatorInfo& Locators, int Level);
Galley::iCrossRefInfo& SeeAlsoStyleOf(Galley::iLocatorInfo& Locators, int Level);

} // namespace TarnIndex::BuiltInStyles
