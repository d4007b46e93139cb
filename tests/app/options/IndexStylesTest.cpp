// The built-in index styles and their cross-reference placement variants as tables: each
// style's levels and prefix rules, each variant's cross-reference styles.
#include "app/options/IndexStyles.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Styles = TarnIndex::BuiltInStyles;
using namespace Galley;

// A prefix rule as "text|condition|locator".
std::string Rule(const QString& text, int condition, int locator) {
    return QStringLiteral("%1|%2|%3").arg(text).arg(condition).arg(locator).toStdString();
}

std::vector<std::string> Prefixes(const iHeadingStyleInfo& style) {
    std::vector<std::string> rules;
    for (int k = 1; k <= iHeadingStyleInfo::PrefixCount; ++k)
        rules.push_back(Rule(style.Prefix(k), style.PrefixCondition(k), style.PrefixLocator(k)));
    return rules;
}

const std::string Off = Rule("", pfcNever, lccDontCare);
const std::vector<std::string> NoRules = {Off, Off, Off, Off};
const std::vector<std::string> NewLine = {Rule("\\nl", pfcAlways, lccDontCare), Off, Off, Off};
const std::vector<std::string> RunOn = {Rule(": ", pfcStartLowerLevel, lccNo),
                                        Rule("; ", pfcStartLowerLevel, lccYes),
                                        Rule("; ", pfcSameLevelPrecedes, lccDontCare), Off};
const std::vector<std::string> Lowest = {
    Rule("\\nl", pfcNotLowestLevel, lccDontCare), Rule(": ", pfcStartLowerLevel, lccNo),
    Rule("; ", pfcStartLowerLevel, lccYes), Rule("; ", pfcSameLevelPrecedes, lccDontCare)};
const std::vector<std::string> RunOnXref = {
    Rule("", pfcIsXref, lccDontCare), Rule(": ", pfcStartLowerLevel, lccNo),
    Rule("; ", pfcStartLowerLevel, lccYes), Rule("; ", pfcSameLevelPrecedes, lccDontCare)};

// Every rule of every level set to something no style writes.
void FillWithOtherRules(iIndexInfo& index) {
    for (int level = 0; level < iIndexInfo::LevelCount; ++level) {
        iHeadingStyleInfo& style = *index.HeadingStyle(level);
        for (int k = 1; k <= iHeadingStyleInfo::PrefixCount; ++k) {
            style.SetPrefix(k, QStringLiteral("x%1").arg(k));
            style.SetPrefixCondition(k, pfcHasChildren);
            style.SetPrefixLocator(k, lccXRef);
        }
        for (int k = 1; k <= iHeadingStyleInfo::SuffixCount; ++k) {
            style.SetSuffix(k, QStringLiteral("y%1").arg(k));
            style.SetSuffixCondition(k, sfcAlways);
        }
    }
}

TEST(BuiltInStyles, EachStyleGivesItsLevelCountVariantAndRulesOnLevelsZeroToSix) {
    const std::vector<std::string>& N = NewLine;
    const std::vector<std::string>& R = RunOn;
    const std::vector<std::string>& L = Lowest;
    const std::vector<std::string>& _ = NoRules;
    const struct {
        const char* name;
        int levels;
        int variant;
        std::vector<std::vector<std::string>> rules; // levels 0 to 6
    } cases[] = {
        {"Indented", 1, 2, {N, N, N, N, N, N, N}},
        {"Run-on 1st subheading", 1, 3, {N, R, _, _, _, _, _}},
        {"Run-on 2nd subheading", 2, 3, {N, N, R, _, _, _, _}},
        {"Run-on 3rd subheading", 3, 3, {N, N, N, R, _, _, _}},
        {"Run-on 4th subheading", 4, 3, {N, N, N, N, R, _, _}},
        {"Run-on 5th subheading", 5, 3, {N, N, N, N, N, R, _}},
        {"Run-on 6th subheading", 6, 3, {N, N, N, N, N, N, R}},
        {"Run-on lowest subheading", 3, 3, {N, L, L, L, L, L, L}},
    };
    ASSERT_EQ(Styles::StyleNames().size(), Styles::StyleCount);
    for (int p = 0; p < Styles::StyleCount; ++p) {
        const auto& expected = cases[p];
        EXPECT_EQ(Styles::StyleNames()[p], QLatin1String(expected.name));
        EXPECT_EQ(Styles::SubheadingLevels(p), expected.levels) << expected.name;
        EXPECT_EQ(Styles::DefaultVariant(p), expected.variant) << expected.name;

        iIndexInfo index;
        FillWithOtherRules(index);
        iIndexInfo untouched;
        FillWithOtherRules(untouched);
        Styles::WriteStyleRules(index, p);
        for (int level = 0; level < Styles::EditedLevels; ++level) {
            const iHeadingStyleInfo& style = *index.HeadingStyle(level);
            EXPECT_EQ(Prefixes(style), expected.rules[size_t(level)])
                << expected.name << ", level " << level;
            for (int k = 1; k <= iHeadingStyleInfo::SuffixCount; ++k) {
                EXPECT_EQ(style.Suffix(k), QString()) << expected.name << ", level " << level;
                EXPECT_EQ(style.SuffixCondition(k), sfcNever) << expected.name;
            }
        }
        for (int level = Styles::EditedLevels; level < iIndexInfo::LevelCount; ++level)
            EXPECT_EQ(index.HeadingStyle(level)->All(), untouched.HeadingStyle(level)->All())
                << expected.name << ", level " << level;
    }
}

TEST(BuiltInStyles, ClearFormatsAndOtherPositionsTouchOnlyTheRulesOfLevelsZeroToSix) {
    iIndexInfo index;
    FillWithOtherRules(index);
    index.HeadingStyle(2)->Font()->SetBold(true);
    Styles::WriteStyleRules(index, 8);
    iIndexInfo expected;
    FillWithOtherRules(expected);
    expected.HeadingStyle(2)->Font()->SetBold(true);
    Styles::ClearFormats(expected);
    EXPECT_EQ(index.All(), expected.All());
    EXPECT_TRUE(index.HeadingStyle(2)->Font()->Bold());
    EXPECT_EQ(Prefixes(*index.HeadingStyle(6)), NoRules);
    EXPECT_EQ(index.HeadingStyle(8)->Prefix(1), QStringLiteral("x1"));
    EXPECT_EQ(index.HeadingStyle(9)->SuffixCondition(2), sfcAlways);
}

TEST(BuiltInStyles, VariantListsByStyle) {
    const QStringList indented = {
        "<Default>", "Cross-references before locators", "Cross-references after locators",
        "Cross-references as first subhheading", "Cross-references as last subheading"};
    const QStringList runOn = {"<Default>", "XRefs before subheadings/before locators",
                               "XRefs before subheadings/after locators",
                               "XRefs after subheads . See also reference",
                               "XRefs after subheads  (see also reference)"};
    EXPECT_EQ(Styles::CrossRefPlacementEntries(0), indented);
    for (int style = 1; style <= 7; ++style)
        EXPECT_EQ(Styles::CrossRefPlacementEntries(style), runOn) << style;
    for (int style : {8, 27})
        EXPECT_EQ(Styles::CrossRefPlacementEntries(style), QStringList{"<Default>"}) << style;
}

// What a cross-reference style holds after a preset, as one line.
std::string IndexStylesXref(const iCrossRefInfo& x) {
    return QStringLiteral("%1 %2 [%3|%4|%5]")
        .arg(x.Placement())
        .arg(x.Style())
        .arg(x.Prefix(), x.Text(), x.Suffix())
        .toStdString();
}

TEST(BuiltInStyles, VariantTableGivesTheFourCrossReferenceStyles) {
    // Main See, main See also, subheading See, subheading See also.
    struct Row {
        int style;
        int variant;
        std::array<const char*, 4> xrefs;
        int runOnLevel; // -1: no run-on cross-reference prefixes
    };
    const char* const asNew = nullptr;
    const Row rows[] = {
        // Variant 1 and 2 of any style, and every variant of "Indented": both levels alike.
        {0,
         1,
         {"4 3 [. |See |]", "0 3 [. |See also |]", "4 3 [. |See |]", "0 3 [. |See also |]"},
         -1},
        {0,
         2,
         {"4 3 [. |See |]", "1 3 [. |See also |]", "4 3 [. |See |]", "1 3 [. |See also |]"},
         -1},
        {0, 3, {"5 0 [|See |]", "2 0 [|See also |]", "5 0 [|See |]", "2 0 [|See also |]"}, -1},
        {0, 4, {"5 0 [|See |]", "3 0 [|See also |]", "5 0 [|See |]", "3 0 [|See also |]"}, -1},
        {5,
         1,
         {"4 3 [. |See |]", "0 3 [. |See also |]", "4 3 [. |See |]", "0 3 [. |See also |]"},
         -1},
        {7,
         2,
         {"4 3 [. |See |]", "1 3 [. |See also |]", "4 3 [. |See |]", "1 3 [. |See also |]"},
         -1},
        // "XRefs after subheads": Level 1 (main) as the last subheading; Level 0 (subheadings)
        // after the locators, except "Run-on 1st subheading", which passes code 3 twice.
        {1,
         3,
         {"5 3 [. |See |]", "3 3 [. |See also |]", "5 3 [. |See |]", "3 3 [. |See also |]"},
         1},
        {1,
         4,
         {"5 4 [ (|see |)]", "3 4 [ (|see also |)]", "5 4 [ (|see |)]", "3 4 [ (|see also |)]"},
         1},
        {2,
         3,
         {"5 3 [. |See |]", "3 3 [. |See also |]", "4 3 [. |See |]", "1 3 [. |See also |]"},
         2},
        {4,
         4,
         {"5 4 [ (|see |)]", "3 4 [ (|see also |)]", "4 4 [ (|see |)]", "1 4 [ (|see also |)]"},
         4},
        {6,
         3,
         {"5 3 [. |See |]", "3 3 [. |See also |]", "4 3 [. |See |]", "1 3 [. |See also |]"},
         6},
        {7,
         3,
         {"5 3 [. |See |]", "3 3 [. |See also |]", "4 3 [. |See |]", "1 3 [. |See also |]"},
         6},
        {7,
         4,
         {"5 4 [ (|see |)]", "3 4 [ (|see also |)]", "4 4 [ (|see |)]", "1 4 [ (|see also |)]"},
         6},
        // "<Default>", positions beyond the list, and user-defined styles: nothing.
        {3, 0, {asNew, asNew, asNew, asNew}, -1},
        {3, 5, {asNew, asNew, asNew, asNew}, -1},
        {8, 1, {asNew, asNew, asNew, asNew}, -1},
        {27, 4, {asNew, asNew, asNew, asNew}, -1},
    };
    for (const Row& row : rows) {
        const std::string name =
            "style " + std::to_string(row.style) + ", variant " + std::to_string(row.variant);
        iIndexInfo index;
        index.SetIndexStyle(qint16(row.style));
        Styles::WriteStyleRules(index, row.style);
        iIndexInfo before;
        before.SetAll(index.All());
        iLocatorInfo locators;
        const iLocatorInfo fresh;

        const bool rulesChanged = Styles::ApplyStyleVariant(index, locators, row.variant);

        EXPECT_EQ(index.IndexStyleVariant(), row.variant) << name;
        EXPECT_EQ(rulesChanged, row.runOnLevel >= 0) << name;
        const iCrossRefInfo* const got[] = {
            locators.MainSeeXrefInfo().get(), locators.MainSeeAlsoXrefInfo().get(),
            locators.Sub1SeeXRefInfo().get(), locators.Sub1SeeAlsoXRefInfo().get()};
        const iCrossRefInfo* const initial[] = {
            fresh.MainSeeXrefInfo().get(), fresh.MainSeeAlsoXrefInfo().get(),
            fresh.Sub1SeeXRefInfo().get(), fresh.Sub1SeeAlsoXRefInfo().get()};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(IndexStylesXref(*got[i]),
                      row.xrefs[i] ? row.xrefs[i] : IndexStylesXref(*initial[i]))
                << name << ", style " << i;
        // Only the run-on level's prefixes change, and only to the cross-reference set.
        for (int level = 0; level < iIndexInfo::LevelCount; ++level) {
            if (level == row.runOnLevel)
                EXPECT_EQ(Prefixes(*index.HeadingStyle(level)), RunOnXref) << name;
            else
                EXPECT_EQ(index.HeadingStyle(level)->All(), before.HeadingStyle(level)->All())
                    << name << ", level " << level;
        }
        if (!row.xrefs[0]) {
            before.SetIndexStyleVariant(qint16(row.variant));
            EXPECT_EQ(index.All(), before.All()) << name << ": only the variant is stored";
            EXPECT_EQ(locators.All(), fresh.All()) << name;
        }
    }
}

TEST(BuiltInStyles, RunOnFirstSubheadingPassesPlacementThreeInBothCalls) {
    for (int variant : {3, 4}) {
        const auto first = Styles::VariantPreset(1, variant);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->Calls[0].PlacementCode, 3);
        EXPECT_EQ(first->Calls[1].PlacementCode, 3);
        for (int style = 2; style <= 7; ++style) {
            const auto other = Styles::VariantPreset(style, variant);
            ASSERT_TRUE(other.has_value());
            EXPECT_EQ(other->Calls[0].Level, 0);
            EXPECT_EQ(other->Calls[0].PlacementCode, 1) << style;
            EXPECT_EQ(other->Calls[1].Level, 1);
            EXPECT_EQ(other->Calls[1].PlacementCode, 3) << style;
        }
    }
}

TEST(BuiltInStyles, RunOnThirdVariantThreeReplacesLevelThreesPrefixesOnly) {
    iIndexInfo index;
    index.SetIndexStyle(3);
    Styles::WriteStyleRules(index, 3);
    index.HeadingStyle(3)->SetSuffix(1, QStringLiteral("."));
    index.HeadingStyle(3)->SetSuffixCondition(1, sfcWithLocator);
    iLocatorInfo locators;
    Styles::ApplyStyleVariant(index, locators, 3);
    EXPECT_EQ(Prefixes(*index.HeadingStyle(3)), RunOnXref);
    EXPECT_EQ(index.HeadingStyle(3)->Suffix(1), QStringLiteral("."));
    EXPECT_EQ(index.HeadingStyle(3)->SuffixCondition(1), sfcWithLocator);
    EXPECT_EQ(Prefixes(*index.HeadingStyle(2)), NewLine);
    EXPECT_EQ(Prefixes(*index.HeadingStyle(4)), NoRules);
}

TEST(BuiltInStyles, ApplyCrossRefVariantWritesOnlyItsOwnLevel) {
    const struct {
        qint16 level, placement, style;
        bool capitalised;
        const char *see, *seeAlso;
    } cases[] = {
        {1, 3, 2, true, "5 3 [. |See |]", "3 3 [. |See also |]"},
        {0, 3, 2, false, "5 3 [. |see |]", "3 3 [. |see also |]"},
        {2, 0, 4, false, "4 4 [ (|see |)]", "0 4 [ (|see also |)]"},
        {1, 1, 0, true, "4 0 [|See |]", "1 0 [|See also |]"},
        // Other codes: placement kept; the style stored as given, prefix and suffix kept.
        {1, 7, 1, true, "4 1 [pre|See |suf]", "1 1 [pre|See also |suf]"},
    };
    for (const auto& c : cases) {
        iLocatorInfo locators;
        for (iCrossRefInfo* x :
             {locators.MainSeeXrefInfo().get(), locators.MainSeeAlsoXrefInfo().get(),
              locators.Sub1SeeXRefInfo().get(), locators.Sub1SeeAlsoXRefInfo().get()}) {
            x->SetPrefix(QStringLiteral("pre"));
            x->SetSuffix(QStringLiteral("suf"));
        }
        iLocatorInfo other;
        other.SetAll(locators.All());
        Styles::ApplyCrossRefVariant(locators, c.level, c.placement, c.style, c.capitalised);
        const bool main = c.level == 1;
        EXPECT_EQ(IndexStylesXref(Styles::SeeStyleOf(locators, c.level)), c.see) << c.level;
        EXPECT_EQ(IndexStylesXref(Styles::SeeAlsoStyleOf(locators, c.level)), c.seeAlso) << c.level;
        const int otherLevel = main ? 2 : 1;
        EXPECT_EQ(Styles::SeeStyleOf(locators, otherLevel).All(),
                  Styles::SeeStyleOf(other, otherLevel).All())
            << "level " << c.level << " leaks into level " << otherLevel;
        EXPECT_EQ(Styles::SeeAlsoStyleOf(locators, otherLevel).All(),
                  Styles::SeeAlsoStyleOf(other, otherLevel).All())
            << "level " << c.level << " leaks into level " << otherLevel;
    }
}

TEST(BuiltInStyles, WordPresetListsShowTheWordsAroundReference) {
    EXPECT_EQ(Styles::WordPresetEntries(false),
              (QStringList{"see Reference", "See Reference", ". see Reference", ". See Reference",
                           " (see Reference)", " (See Reference)"}));
    EXPECT_EQ(
        Styles::WordPresetEntries(true),
        (QStringList{"see also Reference", "See also Reference", ". see also Reference",
                     ". See also Reference", " (see also Reference)", " (See also Reference)"}));
}

} // namespace
