// The Cross-references tab of the index options dialog over a real index in the main window:
// the level strip, the word presets, the whole-index settings, Revert, and the placement
// variants' presets shown when the tab is entered.
#include "app/config/IndexSettings.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/options/IndexStyles.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Galley::iCrossRefInfo;
using TarnIndex::frmIndexOptions;
using TarnIndex::IndexSettings;
namespace Styles = TarnIndex::BuiltInStyles;

namespace {

using tests::ControlCase;
using tests::Flag;

// The tab's rows of the control table, on "From Main Headings" (the strip's first tab), each
// value differing from a new index's. The word lists decide the order of the index, so they
// need a resort.
std::vector<ControlCase> CrossReferencesCases() {
    constexpr int tab = frmIndexOptions::tabCrossReferences;
    const auto see = [](auto get) {
        return [get](IndexSettings& s) { return get(*s.LocatorInfo().MainSeeXrefInfo()); };
    };
    const auto also = [](auto get) {
        return [get](IndexSettings& s) { return get(*s.LocatorInfo().MainSeeAlsoXrefInfo()); };
    };
    const auto number = [](auto member) {
        return [member](const iCrossRefInfo& x) { return QString::number(int((x.*member)())); };
    };
    const auto text = [](const QString& (iCrossRefInfo::*member)() const) {
        return [member](const iCrossRefInfo& x) { return (x.*member)(); };
    };
    const auto locators = [](auto get) {
        return [get](IndexSettings& s) { return get(s.LocatorInfo()); };
    };
    using X = iCrossRefInfo;
    using L = Galley::iLocatorInfo;
    return {
        {{{"cboXrefSeeStyle", 5}}, tab, see(number(&X::Style)), "5"},
        {{{"cboXrefSeeStyle", 4}}, tab, see(text(&X::Suffix)), ")"},
        {{{"cboXrefSeeAlsoStyle", 1}}, tab, also(number(&X::Style)), "1"},
        {{{"cboXrefSeeAlsoStyle", 3}}, tab, also(text(&X::Prefix)), ". "},
        {{{"cboSeeFormat", 1}}, tab, see(number(&X::Format)), "1"},
        {{{"cboSeeAlsoFormat", 7}}, tab, also(number(&X::Format)), "7"},
        {{{"cboSeePlacement", 1}}, tab, see(number(&X::Placement)), "5"},
        {{{"cboSeeAlsoPlacement", 3}}, tab, also(number(&X::Placement)), "3"},
        {{{"txtSeeText", QStringLiteral("cf. ")}}, tab, see(text(&X::Text)), "cf. "},
        {{{"txtSeeAlsoText", QStringLiteral("cf. also ")}}, tab, also(text(&X::Text)), "cf. also "},
        {{{"txtSeePrefix", QStringLiteral(" - ")}}, tab, see(text(&X::Prefix)), " - "},
        {{{"txtSeeAlsoPrefix", QStringLiteral(": ")}}, tab, also(text(&X::Prefix)), ": "},
        {{{"txtSeeSuffix", QStringLiteral(".")}}, tab, see(text(&X::Suffix)), "."},
        {{{"txtSeeAlsoSuffix", QStringLiteral("]")}}, tab, also(text(&X::Suffix)), "]"},
        {{{"chkSmallCaps_See", true}},
         tab,
         see([](const X& x) { return Flag(x.SmallCaps()); }),
         "True"},
        {{{"chkSmallCaps_Also", true}},
         tab,
         also([](const X& x) { return Flag(x.SmallCaps()); }),
         "True"},
        {{{"cboMergeXrefOrphans", 2}}, tab, also(number(&X::OrphanPlacement)), "2"},
        {{{"txtOrphanPrefix", QStringLiteral("; ")}}, tab, also(text(&X::OrphanPrefix)), "; "},
        {{{"txtOrphanSuffix", QStringLiteral(".")}}, tab, also(text(&X::OrphanSuffix)), "."},
        {{{"cboSeeTargetFormat", 2}}, tab, see(number(&X::TargetFormat)), "2"},
        {{{"cboSeeTargetCaps", 1}}, tab, see(number(&X::TargetCaps)), "1"},
        {{{"cboSeeAlsoTargetFormat", 4}}, tab, also(number(&X::TargetFormat)), "4"},
        {{{"cboSeeAlsoTargetCaps", 3}}, tab, also(number(&X::TargetCaps)), "3"},
        {{{"txtXrefSeparator", QStringLiteral(". ")}},
         tab,
         locators([](const L& x) { return x.CrossRefSeparator(); }),
         ". "},
        {{{"txtIgnoredXrefText", QStringLiteral("under , below,")}},
         tab,
         locators([](const L& x) { return x.IgnoredXrefWords(); }),
         "under, below",
         true},
        {{{"txtGeneralXrefText", QStringLiteral("specific")}},
         tab,
         locators([](const L& x) { return x.GeneralXRefIdentifiers(); }),
         "specific",
         true},
        {{{"chkRemoveXreftFormattingIfTargetFormatted", true}},
         tab,
         locators([](const L& x) { return Flag(x.RemoveTargetFmt()); }),
         "True"},
        {{{"chkXrefForceTargetFormatting", true}},
         tab,
         locators([](const L& x) { return Flag(x.ForceTargetFmt()); }),
         "True"},
        {{{"chkSortAsLastXRef", false}},
         tab,
         locators([](const L& x) { return Flag(x.SortGeneralXRefsLast()); }),
         "False"},
        {{{"chkRemoveTextInParens", true}},
         tab,
         [](IndexSettings& s) { return Flag(s.AutoCompleteRemoveTrailingParens); },
         "True"},
    };
}

// A cross-reference style as one line: placement, style, format, small caps, [prefix|text|
// suffix], orphans, targets.
std::string Xref(const iCrossRefInfo& x) {
    return QStringLiteral("%1 %2 %3 %4 [%5|%6|%7] %8 [%9|%10] %11 %12")
        .arg(x.Placement())
        .arg(x.Style())
        .arg(x.Format())
        .arg(Flag(x.SmallCaps()))
        .arg(x.Prefix(), x.Text(), x.Suffix())
        .arg(x.OrphanPlacement())
        .arg(x.OrphanPrefix(), x.OrphanSuffix())
        .arg(x.TargetFormat())
        .arg(x.TargetCaps())
        .toStdString();
}

class CrossReferencesTab : public tests::IndexOptionsFixture {
protected:
    void TearDown() override {
        dialog.reset();
        IndexOptionsFixture::TearDown();
    }

    IndexSettings& Index() { return *Settings(); }
    Galley::iLocatorInfo& Working() { return dialog->LocatorConfig(); }
    // Where two settings records part, with some text after it; empty when they are equal.
    static std::string Difference(const QString& a, const QString& b) {
        qsizetype at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        if (at == a.size() && at == b.size()) return {};
        return QStringLiteral("at %1: \"%2\" / \"%3\"")
            .arg(at)
            .arg(a.mid(at, 60), b.mid(at, 60))
            .toStdString();
    }

    void Open(int tab) {
        dialog = IndexOptionsFixture::Open();
        dialog->tabOptions->SetCurrentTab(qint16(tab));
        QApplication::processEvents();
    }
    void Level(int level) {
        dialog->tabsXrefs->SetCurrentTab(qint16(level));
        QApplication::processEvents();
    }

    // What the level controls show: the style, format and placement lists, the text boxes, then
    // the small-capitals boxes.
    std::vector<QString> Shown() {
        std::vector<QString> shown;
        for (QComboBox* list :
             {dialog->cboXrefSeeStyle, dialog->cboSeeFormat, dialog->cboSeePlacement,
              dialog->cboXrefSeeAlsoStyle, dialog->cboSeeAlsoFormat, dialog->cboSeeAlsoPlacement,
              dialog->cboMergeXrefOrphans, dialog->cboSeeTargetFormat, dialog->cboSeeTargetCaps,
              dialog->cboSeeAlsoTargetFormat, dialog->cboSeeAlsoTargetCaps})
            shown.push_back(list->currentText());
        for (QLineEdit* box :
             {dialog->txtSeeText, dialog->txtSeePrefix, dialog->txtSeeSuffix,
              dialog->txtSeeAlsoText, dialog->txtSeeAlsoPrefix, dialog->txtSeeAlsoSuffix,
              dialog->txtOrphanPrefix, dialog->txtOrphanSuffix})
            shown.push_back(box->text());
        for (QCheckBox* box : {dialog->chkSmallCaps_See, dialog->chkSmallCaps_Also})
            shown.push_back(Flag(box->isChecked()));
        return shown;
    }

    std::unique_ptr<frmIndexOptions> dialog;
};

// ---- The control table

TEST_F(CrossReferencesTab, EachControlReachesTheSettingsAndTheSavedConfiguration) {
    CheckControlCases(CrossReferencesCases());
}

TEST_F(CrossReferencesTab, CancelAfterEveryChangeAndUnchangedOkLeaveTheConfigurationAsItWas) {
    Index().IndexHasChanged = false;
    TarnIndex::Application::SaveOpenIndexConfiguration();
    const std::string before = ConfigText();
    ASSERT_FALSE(before.empty());
    RunIndexOptions([](frmIndexOptions& dialog) {
        ApplyAll(dialog, CrossReferencesCases());
        dialog.tabsXrefs->SetCurrentTab(2);
        ApplyAll(dialog, CrossReferencesCases());
        dialog.cmdCancel->click();
    });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_FALSE(Index().IndexHasChanged);
    EXPECT_FALSE(Index().AutoCompleteRemoveTrailingParens);

    // OK after every level has been shown, the tab entered twice, changes nothing either.
    RunIndexOptions([](frmIndexOptions& dialog) {
        for (int pass = 0; pass < 2; ++pass) {
            dialog.tabOptions->SetCurrentTab(frmIndexOptions::tabCrossReferences);
            for (qint16 level : {2, 3, 1, 3})
                dialog.tabsXrefs->SetCurrentTab(level);
            dialog.tabOptions->SetCurrentTab(frmIndexOptions::tabSorting);
        }
        dialog.cmdOK->click();
    });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_FALSE(Index().IndexHasChanged);
    EXPECT_FALSE(Index().ResortRequired);
}

// ---- Levels

TEST_F(CrossReferencesTab, NewSettingsShowTheSameOnBothLevelsAndOtherSettings) {
    Index().LocatorInfo().Initialize();
    const QString stored = Index().LocatorInfo().All();
    Open(frmIndexOptions::tabCrossReferences);
    const std::vector<QString> expected = {". see Reference",
                                           "Italic",
                                           "After heading",
                                           ". see also Reference",
                                           "Italic",
                                           "After locators",
                                           "Don't",
                                           "Don't Alter",
                                           "Don't Alter",
                                           "Don't Alter",
                                           "Don't Alter",
                                           "see ",
                                           ". ",
                                           "",
                                           "see also ",
                                           ". ",
                                           "",
                                           ". ",
                                           "",
                                           "False",
                                           "False"};
    EXPECT_EQ(dialog->tabsXrefs->CurrentTab(), 1);
    EXPECT_EQ(Shown(), expected) << "From Main Headings";
    EXPECT_TRUE(dialog->picTargetXrefs->isHidden());

    Level(3);
    EXPECT_TRUE(dialog->picTargetXrefs->isVisible());
    EXPECT_EQ(dialog->txtXrefSeparator->text(), QStringLiteral("; "));
    EXPECT_EQ(dialog->txtIgnoredXrefText->text(), QStringLiteral("under"));
    EXPECT_EQ(dialog->txtGeneralXrefText->text(), QStringLiteral("specific, individual"));
    EXPECT_TRUE(dialog->chkSortAsLastXRef->isChecked());
    EXPECT_FALSE(dialog->chkXrefForceTargetFormatting->isChecked());
    EXPECT_FALSE(dialog->chkRemoveXreftFormattingIfTargetFormatted->isChecked());

    Level(2);
    EXPECT_TRUE(dialog->picTargetXrefs->isHidden());
    EXPECT_EQ(Shown(), expected) << "From Subheadings";
    EXPECT_EQ(Difference(Working().All(), stored), "") << "showing the levels changes nothing";
}

// Each level writes its own two styles; "Other Settings" loads the subheading styles into the
// covered controls and writes nothing, whatever is changed under it.
TEST_F(CrossReferencesTab, LevelsWriteTheirOwnStylesAndOtherSettingsWritesNone) {
    Open(frmIndexOptions::tabCrossReferences);
    const QString start = Working().All();
    dialog->cboSeeFormat->setCurrentIndex(1);
    dialog->txtSeeAlsoText->setText(QStringLiteral("cf. "));
    EXPECT_EQ(Working().MainSeeXrefInfo()->Format(), Galley::XRefBold);
    EXPECT_EQ(Working().MainSeeAlsoXrefInfo()->Text(), QStringLiteral("cf. "));
    EXPECT_EQ(Working().Sub1SeeXRefInfo()->Format(), Galley::XRefItalic);

    Level(2);
    EXPECT_EQ(dialog->cboSeeFormat->currentText(), QStringLiteral("Italic"));
    dialog->chkSmallCaps_See->setChecked(true);
    dialog->txtOrphanSuffix->setText(QStringLiteral("."));
    EXPECT_TRUE(Working().Sub1SeeXRefInfo()->SmallCaps());
    EXPECT_FALSE(Working().MainSeeXrefInfo()->SmallCaps());
    EXPECT_EQ(Working().Sub1SeeAlsoXRefInfo()->OrphanSuffix(), QStringLiteral("."));

    const QString beforeSheet = Working().All();
    Level(3);
    EXPECT_EQ(Difference(Working().All(), beforeSheet), "");
    EXPECT_TRUE(dialog->chkSmallCaps_See->isChecked()) << "the subheading level, covered";
    dialog->timUpdatePreview->stop();
    dialog->cboSeeAlsoFormat->setCurrentIndex(5);
    dialog->txtSeePrefix->setText(QStringLiteral("x"));
    dialog->chkSmallCaps_Also->setChecked(true);
    EXPECT_EQ(Difference(Working().All(), beforeSheet), "");
    EXPECT_TRUE(dialog->timUpdatePreview->isActive()) << "the preview is still asked for";

    Level(1);
    EXPECT_TRUE(dialog->picTargetXrefs->isHidden());
    EXPECT_EQ(dialog->cboSeeFormat->currentText(), QStringLiteral("Bold"));
    EXPECT_FALSE(dialog->chkSmallCaps_See->isChecked());
    EXPECT_NE(start, Working().All());
}

// Entering the tab again while the strip still shows "From Subheadings" starts on "From Main
// Headings": the main-heading values are not stored into the subheading styles.
TEST_F(CrossReferencesTab, EnteringTheTabAgainBringsTheStripBackToMainHeadings) {
    iCrossRefInfo& sub = *Index().LocatorInfo().Sub1SeeXRefInfo();
    sub.SetFormat(Galley::XRefBold);
    sub.SetText(QStringLiteral("look under "));
    Index().LocatorInfo().Sub1SeeAlsoXRefInfo()->SetPlacement(Galley::Xrefs_Bottom);
    Open(frmIndexOptions::tabCrossReferences);
    Level(2);
    EXPECT_EQ(dialog->txtSeeText->text(), QStringLiteral("look under "));
    const std::string subSee = Xref(*Working().Sub1SeeXRefInfo());
    const std::string subAlso = Xref(*Working().Sub1SeeAlsoXRefInfo());
    for (int away : {frmIndexOptions::tabSorting, frmIndexOptions::tabLocators}) {
        dialog->tabOptions->SetCurrentTab(qint16(away));
        dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabCrossReferences);
        QApplication::processEvents();
        EXPECT_EQ(dialog->tabsXrefs->CurrentTab(), 1);
        EXPECT_TRUE(dialog->picTargetXrefs->isHidden());
        EXPECT_EQ(dialog->txtSeeText->text(), QStringLiteral("see "));
        EXPECT_EQ(Xref(*Working().Sub1SeeXRefInfo()), subSee);
        EXPECT_EQ(Xref(*Working().Sub1SeeAlsoXRefInfo()), subAlso);
        Level(3);
    }
    // A change after entering writes the main headings.
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabSorting);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabCrossReferences);
    dialog->txtSeeText->setText(QStringLiteral("vide "));
    EXPECT_EQ(Working().MainSeeXrefInfo()->Text(), QStringLiteral("vide "));
    EXPECT_EQ(Xref(*Working().Sub1SeeXRefInfo()), subSee);
}

// ---- Presets

TEST_F(CrossReferencesTab, PresetWritesStyleWordsPrefixAndSuffixOfTheLevelOnly) {
    const struct {
        int position;
        const char* text; // See / See also
        const char* alsoText;
        const char* prefix;
        const char* suffix;
    } presets[] = {{0, "see ", "see also ", "", ""},    {1, "See ", "See also ", "", ""},
                   {2, "see ", "see also ", ". ", ""},  {3, "See ", "See also ", ". ", ""},
                   {4, "see ", "see also ", " (", ")"}, {5, "See ", "See also ", " (", ")"}};
    Open(frmIndexOptions::tabCrossReferences);
    Level(2);
    const std::string mainSee = Xref(*Working().MainSeeXrefInfo());
    const std::string mainAlso = Xref(*Working().MainSeeAlsoXrefInfo());
    for (const auto& preset : presets) {
        // A prefix typed by hand goes when a preset is chosen afterwards.
        dialog->txtSeePrefix->setText(QStringLiteral("typed"));
        dialog->txtSeeAlsoPrefix->setText(QStringLiteral("typed"));
        dialog->cboXrefSeeStyle->setCurrentIndex(-1);
        dialog->cboXrefSeeStyle->setCurrentIndex(preset.position);
        dialog->cboXrefSeeAlsoStyle->setCurrentIndex(-1);
        dialog->cboXrefSeeAlsoStyle->setCurrentIndex(preset.position);
        const iCrossRefInfo& see = *Working().Sub1SeeXRefInfo();
        const iCrossRefInfo& also = *Working().Sub1SeeAlsoXRefInfo();
        EXPECT_EQ(see.Style(), preset.position);
        EXPECT_EQ(also.Style(), preset.position);
        EXPECT_EQ(see.Text(), QLatin1String(preset.text)) << preset.position;
        EXPECT_EQ(also.Text(), QLatin1String(preset.alsoText)) << preset.position;
        for (const iCrossRefInfo* x : {&see, &also}) {
            EXPECT_EQ(x->Prefix(), QLatin1String(preset.prefix)) << preset.position;
            EXPECT_EQ(x->Suffix(), QLatin1String(preset.suffix)) << preset.position;
        }
        EXPECT_EQ(dialog->txtSeePrefix->text(), QLatin1String(preset.prefix));
    }
    EXPECT_EQ(Xref(*Working().MainSeeXrefInfo()), mainSee);
    EXPECT_EQ(Xref(*Working().MainSeeAlsoXrefInfo()), mainAlso);
}

// Loading keeps the loaded words even where they differ from the style's preset; stored values
// with no list entry show no selection and are kept.
TEST_F(CrossReferencesTab, LoadingKeepsWordsAndValuesWithNoEntry) {
    iCrossRefInfo& see = *Index().LocatorInfo().MainSeeXrefInfo();
    see.SetStyle(Galley::XrefUppercaseWithParen);
    see.SetPrefix(QStringLiteral("["));
    see.SetText(QStringLiteral("vide "));
    see.SetPlacement(Galley::Xrefs_Last);
    see.SetTargetCaps(Galley::XrefCapsTitleCase);
    Index().LocatorInfo().MainSeeAlsoXrefInfo()->SetPlacement(Galley::Xrefs_AsSubheading);
    Open(frmIndexOptions::tabCrossReferences);
    EXPECT_EQ(dialog->cboXrefSeeStyle->currentText(), QStringLiteral(" (See Reference)"));
    EXPECT_EQ(dialog->txtSeePrefix->text(), QStringLiteral("["));
    EXPECT_EQ(dialog->txtSeeText->text(), QStringLiteral("vide "));
    EXPECT_EQ(dialog->cboSeePlacement->currentIndex(), -1);
    EXPECT_EQ(dialog->cboSeeTargetCaps->currentIndex(), -1);
    EXPECT_EQ(dialog->cboSeeAlsoPlacement->currentIndex(), -1);
    EXPECT_EQ(Difference(Working().All(), Index().LocatorInfo().All()), "");

    dialog->cboSeePlacement->setCurrentIndex(1);
    EXPECT_EQ(Working().MainSeeXrefInfo()->Placement(), Galley::Xrefs_AsSubheading);
}

// ---- Whole-index settings

TEST_F(CrossReferencesTab, WordListsAreStoredNormalisedAndTheBoxKeepsTheTypedText) {
    Open(frmIndexOptions::tabCrossReferences);
    Level(3);
    const QString typed = QStringLiteral("  specific ,  in dividual ,");
    dialog->txtGeneralXrefText->setText(typed);
    dialog->txtIgnoredXrefText->setText(QStringLiteral("under,,below , "));
    EXPECT_EQ(Working().GeneralXRefIdentifiers(), QStringLiteral("specific, individual"));
    EXPECT_EQ(Working().IgnoredXrefWords(), QStringLiteral("under, below"));
    EXPECT_EQ(dialog->txtGeneralXrefText->text(), typed);
    Level(1);
    EXPECT_EQ(dialog->txtGeneralXrefText->text(), QStringLiteral("specific, individual"));
}

TEST_F(CrossReferencesTab, RemoveTextInParensIsADataEntryOptionWithNoPreview) {
    Open(frmIndexOptions::tabCrossReferences);
    Level(3);
    dialog->timUpdatePreview->stop();
    dialog->chkRemoveTextInParens->setChecked(true);
    EXPECT_FALSE(dialog->timUpdatePreview->isActive());
    EXPECT_FALSE(Index().AutoCompleteRemoveTrailingParens) << "until OK";
    dialog->cmdOK->click();
    EXPECT_TRUE(Index().AutoCompleteRemoveTrailingParens);
}

// ---- Revert

TEST_F(CrossReferencesTab, RevertRestoresTheStylesAndReloadsTheLevelShown) {
    Index().LocatorInfo().Sub1SeeXRefInfo()->SetTargetCaps(Galley::XrefCapsAllUppercase);
    Open(frmIndexOptions::tabCrossReferences);
    Level(2);
    dialog->cboSeeTargetFormat->setCurrentIndex(3);
    dialog->cboSeeTargetCaps->setCurrentIndex(0);
    dialog->txtSeeAlsoSuffix->setText(QStringLiteral(")"));
    Level(3);
    dialog->txtXrefSeparator->setText(QStringLiteral(". "));
    dialog->chkSortAsLastXRef->setChecked(false);
    Level(2);
    dialog->cmdRevert->click();
    // Revert sets the word lists, which builds their combined list; the index's is built on use.
    Index().LocatorInfo().IgnoredXrefWordArray();
    EXPECT_EQ(Difference(Working().All(), Index().LocatorInfo().All()), "");
    EXPECT_EQ(dialog->tabsXrefs->CurrentTab(), 2);
    EXPECT_EQ(dialog->cboSeeTargetFormat->currentText(), QStringLiteral("Don't Alter"));
    EXPECT_EQ(dialog->cboSeeTargetCaps->currentText(), QStringLiteral("Uppercase"));
    EXPECT_EQ(dialog->txtSeeAlsoSuffix->text(), QString());
    EXPECT_EQ(dialog->txtXrefSeparator->text(), QStringLiteral("; "));
}

// ---- Placement variants

// A variant writes each level's own styles in the working copy; entering the tab shows them,
// level by level.
TEST_F(CrossReferencesTab, VariantPresetsShowWhenTheTabIsEnteredLevelByLevel) {
    Open(frmIndexOptions::tabCrossReferences);
    Level(2);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabIndexStyle);
    TarnIndex::IndexOptionsProbe probe{*dialog};
    probe.IndexConfig().SetIndexStyle(2);
    Styles::ApplyStyleVariant(probe.IndexConfig(), Working(), 4);
    const std::string main = Xref(*Working().MainSeeXrefInfo());
    const std::string sub = Xref(*Working().Sub1SeeXRefInfo());
    ASSERT_NE(main, sub);

    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabCrossReferences);
    EXPECT_EQ(dialog->cboXrefSeeStyle->currentText(), QStringLiteral(" (see Reference)"));
    EXPECT_EQ(dialog->cboSeePlacement->currentText(), QStringLiteral("As subheading"));
    EXPECT_EQ(dialog->cboSeeAlsoPlacement->currentText(), QStringLiteral("Last subheading"));
    Level(2);
    EXPECT_EQ(dialog->cboSeePlacement->currentText(), QStringLiteral("After heading"));
    EXPECT_EQ(dialog->cboSeeAlsoPlacement->currentText(), QStringLiteral("After locators"));
    EXPECT_EQ(dialog->txtSeeSuffix->text(), QStringLiteral(")"));
    EXPECT_EQ(Xref(*Working().MainSeeXrefInfo()), main);
    EXPECT_EQ(Xref(*Working().Sub1SeeXRefInfo()), sub);
}

// ---- Keys

TEST_F(CrossReferencesTab, KeystrokesAreStoredAtOnceAndEnteredBoxesSelectTheirText) {
    Open(frmIndexOptions::tabCrossReferences);
    Level(2);
    dialog->txtOrphanSuffix->setFocus();
    QTest::keyClicks(dialog->txtOrphanSuffix, QStringLiteral("]"));
    EXPECT_EQ(Working().Sub1SeeAlsoXRefInfo()->OrphanSuffix(), QStringLiteral("]"));
    QTest::keyClicks(dialog->txtOrphanSuffix, QStringLiteral("."));
    EXPECT_EQ(Working().Sub1SeeAlsoXRefInfo()->OrphanSuffix(), QStringLiteral("]."));

    // Entered other than by a click, a word box selects its whole text (Qt alone would only on
    // Tab); entered by a click, not.
    dialog->activateWindow();
    dialog->txtSeePrefix->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dialog->txtSeePrefix->selectedText(), dialog->txtSeePrefix->text());
    QTest::mouseClick(dialog->txtSeeText, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->txtSeeText->hasFocus());
    EXPECT_FALSE(dialog->txtSeeText->hasSelectedText());
}

TEST_F(CrossReferencesTab, EnterOnTheLevelStripDoesNotPressOK) {
    Open(frmIndexOptions::tabCrossReferences);
    dialog->activateWindow();
    dialog->tabsXrefs->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(dialog->tabsXrefs->hasFocus());
    EXPECT_FALSE(dialog->cmdOK->isDefault());
    dialog->cboXrefSeeStyle->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->cmdOK->isDefault());
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the tab and its "Other Settings" sheet
// in a real window are saved as pictures for review.
TEST_F(CrossReferencesTab, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    Open(frmIndexOptions::tabCrossReferences);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const struct {
        int level;
        const char* file;
    } shots[] = {{1, "index-options-cross-references.png"},
                 {3, "index-options-cross-references-other.png"}};
    for (const auto& shot : shots) {
        Level(shot.level);
        QTest::qWait(50);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QLatin1String(shot.file)))) << shot.file;
    }
}

} // namespace
