// The Index Style tab of the index options dialog over a real index in the main window: the
// prefix and suffix rule editor, the style, variant and level lists, the alphabet-section and
// spacing controls, the introductory note, Revert, the control table through OK and Cancel,
// and a screenshot under Xvfb.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/config/PreferenceStore.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/options/IndexStyles.h"
#include "core/format/SectionGroups.h"
#include "core/format/iCrossRefInfo.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

using TarnIndex::frmIndexOptions;
using TarnIndex::IndexOptionsProbe;
using TarnIndex::IndexSettings;
using tests::ControlCase;
using tests::Flag;

namespace {

using H = Galley::iHeadingStyleInfo;

// The Index Style tab's rows of the control table: each value differs from what the index and
// the rows before left. A change of the subheading levels needs a resort.
std::vector<ControlCase> IndexStyleCases() {
    constexpr int tab = frmIndexOptions::tabIndexStyle;
    const auto index = [](auto get) {
        return [get](IndexSettings& s) { return QString(get(s.IndexInfo())); };
    };
    const auto number = [&](qint16 (Galley::iIndexInfo::*get)() const) {
        return index([get](const Galley::iIndexInfo& x) { return QString::number((x.*get)()); });
    };
    const auto flag = [&](bool (Galley::iIndexInfo::*get)() const) {
        return index([get](const Galley::iIndexInfo& x) { return Flag((x.*get)()); });
    };
    const auto main = [](auto get) {
        return [get](IndexSettings& s) { return QString(get(*s.IndexInfo().HeadingStyle(0))); };
    };
    return {
        {{{"cboIndexStyle", 3}}, tab, number(&Galley::iIndexInfo::IndexStyle), "3", true},
        {{{"cboVariants", 1}}, tab, number(&Galley::iIndexInfo::IndexStyleVariant), "1"},
        {{{"cboSubtopicLevels", 5}}, tab, number(&Galley::iIndexInfo::SubheadingLevels), "5", true},
        {{{"chkSectionSeparators", false}},
         tab,
         flag(&Galley::iIndexInfo::IncludeSectionBreaks),
         "False"},
        {{{"txtLinesBefore", QStringLiteral("3")}},
         tab,
         number(&Galley::iIndexInfo::LinesBeforeSecBreak),
         "3"},
        {{{"txtLinesAfter", QStringLiteral("2")}},
         tab,
         number(&Galley::iIndexInfo::LinesAfterSecBreak),
         "2"},
        {{{"chkDoubleSpaced", true}}, tab, flag(&Galley::iIndexInfo::DoubleSpaced), "True"},
        // The rule editor shows Main.
        {{{"txtText0", QStringLiteral("*")}},
         tab,
         main([](const H& x) { return x.Prefix(1); }),
         "*"},
        {{{"cboCondition1", 12}},
         tab,
         main([](const H& x) { return QString::number(x.PrefixCondition(2)); }),
         "12"},
        {{{"cboLocatorPrecedes2", 4}},
         tab,
         main([](const H& x) { return QString::number(x.PrefixLocator(3)); }),
         "4"},
        {{{"txtText4", QStringLiteral(")")}},
         tab,
         main([](const H& x) { return x.Suffix(1); }),
         ")"},
        {{{"cboCondition5", 6}},
         tab,
         main([](const H& x) { return QString::number(x.SuffixCondition(2)); }),
         "6"},
    };
}

class IndexStyleTab : public tests::IndexOptionsFixture {
protected:
    void TearDown() override {
        dialog.reset();
        IndexOptionsFixture::TearDown();
    }

    IndexSettings& Index() { return *Settings(); }
    Galley::iIndexInfo& Working() { return IndexOptionsProbe{*dialog}.IndexConfig(); }
    void OpenStyleTab() {
        dialog = IndexOptionsFixture::Open();
        dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabIndexStyle);
        QApplication::processEvents();
    }
    // What the rule editor's rows show: text, condition and (prefix rows) locator per row.
    QStringList Rows() {
        QStringList rows;
        for (int r = 0; r < frmIndexOptions::RuleRows; ++r) {
            QString row =
                dialog->txtText[r]->text() + u'/' + dialog->cboCondition[r]->currentText();
            if (r < frmIndexOptions::PrefixRows)
                row += u'/' + dialog->cboLocatorPrecedes[r]->currentText();
            rows << row;
        }
        return rows;
    }

    std::unique_ptr<frmIndexOptions> dialog;
};

// ---- The control table

TEST_F(IndexStyleTab, EachControlReachesTheSettingsAndTheSavedConfiguration) {
    CheckControlCases(IndexStyleCases());
}

TEST_F(IndexStyleTab, CancelAfterEveryChangeLeavesTheConfigurationAsItWas) {
    Index().IndexHasChanged = false;
    TarnIndex::Application::SaveOpenIndexConfiguration();
    const std::string before = ConfigText();
    ASSERT_FALSE(before.empty());
    RunIndexOptions([](frmIndexOptions& dialog) {
        ApplyAll(dialog, IndexStyleCases());
        for (qint16 level = 1; level <= 7; ++level)
            dialog.tabsConditions->SetCurrentTab(level);
        dialog.cmdCancel->click();
    });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_FALSE(Index().IndexHasChanged);
    EXPECT_FALSE(Index().ResortRequired);
}

// ---- The rule editor

TEST_F(IndexStyleTab, EachRowControlWritesItsRuleOnTheLevelShown) {
    Index().IndexInfo().SetSubheadingLevels(6);
    OpenStyleTab();
    const struct {
        qint16 tab; // 1 Main .. 7 Sub6
        const char* control;
        QVariant value;
        std::function<QString(const H&)> field;
        const char* expected;
    } cases[] = {
        {2, "cboCondition2", 2, [](const H& x) { return QString::number(x.PrefixCondition(3)); },
         "2"},
        {2, "cboLocatorPrecedes0", 3,
         [](const H& x) { return QString::number(x.PrefixLocator(1)); }, "3"},
        {1, "txtText3", QStringLiteral("\\nl"), [](const H& x) { return x.Prefix(4); }, "\\nl"},
        {4, "cboCondition4", 5, [](const H& x) { return QString::number(x.SuffixCondition(1)); },
         "5"},
        {7, "txtText5", QStringLiteral(", "), [](const H& x) { return x.Suffix(2); }, ", "},
        {7, "cboCondition0", 19, [](const H& x) { return QString::number(x.PrefixCondition(1)); },
         "19"},
    };
    for (const auto& c : cases) {
        dialog->tabsConditions->SetCurrentTab(c.tab);
        tests::SetControl(*dialog, c.control, c.value);
        const int level = c.tab - 1;
        EXPECT_EQ(c.field(*Working().HeadingStyle(level)), QLatin1String(c.expected)) << c.control;
        // The other levels keep theirs.
        const int other = level == 0 ? 1 : 0;
        EXPECT_NE(c.field(*Working().HeadingStyle(other)), QLatin1String(c.expected)) << c.control;
    }
}

TEST_F(IndexStyleTab, ListsHoldTheRuleTextsInValueOrder) {
    OpenStyleTab();
    EXPECT_EQ(dialog->cboCondition[0]->count(), 20);
    EXPECT_EQ(dialog->cboCondition[3]->itemText(9), "A CRLF precedes");
    EXPECT_EQ(dialog->cboCondition[3]->itemText(19), "No Child level follows");
    EXPECT_EQ(dialog->cboCondition[4]->count(), 7);
    EXPECT_EQ(dialog->cboCondition[5]->itemText(6), "No locator, child level follows");
    EXPECT_EQ(dialog->cboLocatorPrecedes[2]->count(), 5);
    EXPECT_EQ(dialog->cboLocatorPrecedes[2]->itemText(4), "Loc or XRef");
    EXPECT_EQ(dialog->lblPrefixSuffix[3]->text(), "Prefix 4:");
    EXPECT_EQ(dialog->lblPrefixSuffix[5]->text(), "Suffix 2:");
    EXPECT_EQ(dialog->cboSubtopicLevels->count(), 7);
}

TEST_F(IndexStyleTab, LevelTabsFollowTheSubheadingLevels) {
    Index().IndexInfo().SetSubheadingLevels(2);
    OpenStyleTab();
    for (int tab = 0; tab < 7; ++tab)
        EXPECT_EQ(dialog->tabsConditions->Tab(tab)->Enabled(), tab <= 2) << tab;
    dialog->tabsConditions->SetCurrentTab(3);
    for (int levels : {6, 0, 4}) {
        dialog->cboSubtopicLevels->setCurrentIndex(levels);
        EXPECT_EQ(Working().SubheadingLevels(), levels);
        for (int tab = 0; tab < 7; ++tab)
            EXPECT_EQ(dialog->tabsConditions->Tab(tab)->Enabled(), tab <= levels)
                << levels << " " << tab;
    }
    // Fewer levels leave the level shown.
    EXPECT_EQ(IndexOptionsProbe{*dialog}.CurrentConditionTab(), 2);
}

TEST_F(IndexStyleTab, TabClickShowsThatLevelsRules) {
    Galley::iIndexInfo& stored = Index().IndexInfo();
    stored.SetSubheadingLevels(6);
    H& sub3 = *stored.HeadingStyle(3);
    sub3.SetPrefix(2, QStringLiteral("; "));
    sub3.SetPrefixCondition(2, Galley::pfcSameLevelPrecedes);
    sub3.SetPrefixLocator(2, Galley::lccYes);
    sub3.SetSuffix(1, QStringLiteral("."));
    sub3.SetSuffixCondition(1, Galley::sfcWithLocator);
    // A stored condition with no list entry shows no selection and is kept.
    sub3.SetPrefixCondition(4, Galley::sPrefixConditions(25));
    OpenStyleTab();
    dialog->tabsConditions->SetCurrentTab(4);
    EXPECT_EQ(IndexOptionsProbe{*dialog}.CurrentConditionTab(), 3);
    const QStringList rows = Rows();
    EXPECT_EQ(rows[1], "; /Same level precedes/Yes");
    EXPECT_EQ(rows[3], "//Don't Care");
    EXPECT_EQ(rows[4], "./Locator exists");
    EXPECT_EQ(dialog->cboCondition[3]->currentIndex(), -1);
    EXPECT_EQ(Working().HeadingStyle(3)->PrefixCondition(4), 25);
    dialog->tabsConditions->SetCurrentTab(1);
    EXPECT_EQ(dialog->txtText[1]->text(), Working().HeadingStyle(0)->Prefix(2));
    dialog->cmdOK->click();
    EXPECT_EQ(stored.HeadingStyle(3)->PrefixCondition(4), 25);
}

// ---- Style and variant choices

TEST_F(IndexStyleTab, ChoosingIndentedWritesItsRulesLevelsAndVariant) {
    Galley::iIndexInfo& stored = Index().IndexInfo();
    stored.SetIndexStyle(3);
    stored.SetSubheadingLevels(3);
    stored.HeadingStyle(2)->SetSuffix(1, QStringLiteral("."));
    stored.HeadingStyle(2)->SetSuffixCondition(1, Galley::sfcAlways);
    stored.HeadingStyle(8)->SetPrefix(2, QStringLiteral("kept"));
    OpenStyleTab();
    const QString locatorsBefore = dialog->LocatorConfig().All();
    dialog->cboIndexStyle->setCurrentIndex(Galley::isIndented);

    EXPECT_EQ(Working().IndexStyle(), Galley::isIndented);
    EXPECT_EQ(Working().SubheadingLevels(), 1);
    EXPECT_EQ(dialog->cboSubtopicLevels->currentIndex(), 1);
    EXPECT_EQ(Working().IndexStyleVariant(), 2);
    EXPECT_EQ(dialog->cboVariants->currentText(), "Cross-references after locators");
    EXPECT_EQ(dialog->cboVariants->count(), 5);
    // Variant 2 placed See also references last on both levels.
    EXPECT_NE(dialog->LocatorConfig().All(), locatorsBefore);
    for (int level : {0, 1})
        EXPECT_EQ(
            TarnIndex::BuiltInStyles::SeeAlsoStyleOf(dialog->LocatorConfig(), level).Placement(),
            Galley::Xrefs_Last)
            << level;
    const QStringList indented = {"\\nl/Always/Don't Care",
                                  "/Never/Don't Care",
                                  "/Never/Don't Care",
                                  "/Never/Don't Care",
                                  "/Never",
                                  "/Never"};
    for (qint16 tab = 1; tab <= 7; ++tab) {
        dialog->tabsConditions->SetCurrentTab(tab);
        EXPECT_EQ(Rows(), indented) << tab;
    }
    EXPECT_EQ(Working().HeadingStyle(8)->Prefix(2), "kept");
}

// The indexer's choice signals the change and then the activation: the style is applied once.
// Choosing the style shown once more applies it again, over the rules edited since.
TEST_F(IndexStyleTab, ChoosingTheShownStyleAgainReappliesIt) {
    OpenStyleTab();
    dialog->cboIndexStyle->setCurrentIndex(Galley::isRunOnLevel3);
    Galley::iHeadingStyleInfo& sub3 = *Working().HeadingStyle(3);
    sub3.SetPrefix(1, QStringLiteral("edited"));
    emit dialog->cboIndexStyle->activated(Galley::isRunOnLevel3);
    EXPECT_EQ(sub3.Prefix(1), "edited");
    QTest::qWait(10);
    emit dialog->cboIndexStyle->activated(Galley::isRunOnLevel3);
    EXPECT_EQ(sub3.Prefix(1), "");
    EXPECT_EQ(sub3.PrefixCondition(1), Galley::pfcIsXref);
    EXPECT_EQ(dialog->txtText[0]->text(), "\\nl") << "the rule editor shows Main";
}

TEST_F(IndexStyleTab, ChoosingRunOnLowestSelectsThreeLevelsAndTheCrossReferenceRunOnSet) {
    OpenStyleTab();
    dialog->cboIndexStyle->setCurrentIndex(Galley::isRunOnLowest);
    EXPECT_EQ(Working().SubheadingLevels(), 3);
    EXPECT_EQ(Working().IndexStyleVariant(), 3);
    EXPECT_EQ(dialog->cboVariants->currentText(), "XRefs after subheads . See also reference");
    EXPECT_EQ(Working().HeadingStyle(6)->PrefixCondition(1), Galley::pfcIsXref);
    EXPECT_EQ(Working().HeadingStyle(5)->PrefixCondition(1), Galley::pfcNotLowestLevel);
    for (int tab = 0; tab < 7; ++tab)
        EXPECT_EQ(dialog->tabsConditions->Tab(tab)->Enabled(), tab <= 3) << tab;
    // The rule editor shows the new rules of the level it is on.
    EXPECT_EQ(Rows()[0], "\\nl/Always/Don't Care");
}

// A variant writes the working cross-reference styles, which the Cross-references tab shows
// when entered and OK stores.
TEST_F(IndexStyleTab, VariantPresetShowsOnTheCrossReferencesTabAndIsStoredByOK) {
    OpenStyleTab();
    dialog->cboVariants->setCurrentIndex(4); // "Cross-references as last subheading"
    EXPECT_EQ(Working().IndexStyleVariant(), 4);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabCrossReferences);
    EXPECT_EQ(dialog->cboSeeAlsoPlacement->currentIndex(), Galley::Xrefs_Bottom);
    EXPECT_EQ(dialog->cboSeePlacement->currentIndex(), 1) << "as a subheading";
    dialog->cmdOK->click();
    for (int level : {0, 1})
        EXPECT_EQ(
            TarnIndex::BuiltInStyles::SeeAlsoStyleOf(Index().LocatorInfo(), level).Placement(),
            Galley::Xrefs_Bottom)
            << level;
    EXPECT_EQ(Index().IndexInfo().IndexStyleVariant(), 4);
}

TEST_F(IndexStyleTab, ChoosingAUserStyleLoadsItWhileTheOtherControlsKeepTheirValues) {
    platform::SaveSettings(TarnIndex::kPreferencesAppName,
                           {{"UserFormatInfo", "Count", "1"},
                            {"UserFormat1", "Name", "Mine"},
                            {"UserFormat1", "Subheading Levels", "5"},
                            {"UserFormat1", "Double Spaced", "True"},
                            {"UserFormat1", "Cross-ref Placement", "3"},
                            {"UserFormat1", "MainPrefix1", "**"}});
    OpenStyleTab();
    const QString locatorsBefore = dialog->LocatorConfig().All();
    dialog->cboIndexStyle->setCurrentIndex(8);
    EXPECT_EQ(Working().IndexStyle(), 8);
    EXPECT_EQ(Working().UserDefinedName(), "Mine");
    EXPECT_EQ(Working().SubheadingLevels(), 5);
    EXPECT_TRUE(Working().DoubleSpaced());
    EXPECT_EQ(Working().IndexStyleVariant(), 3);
    EXPECT_EQ(dialog->cboVariants->count(), 1);
    EXPECT_EQ(dialog->LocatorConfig().All(), locatorsBefore);
    EXPECT_FALSE(dialog->chkDoubleSpaced->isChecked());
    EXPECT_EQ(dialog->cboSubtopicLevels->currentIndex(), Index().IndexInfo().SubheadingLevels());
    EXPECT_EQ(dialog->txtText[0]->text(), "**");
    // Shown again, the tab shows the style's values; its placement 3 has no entry.
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabSorting);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabIndexStyle);
    EXPECT_TRUE(dialog->chkDoubleSpaced->isChecked());
    EXPECT_EQ(dialog->cboSubtopicLevels->currentIndex(), 5);
    EXPECT_EQ(dialog->cboVariants->currentText(), "<Default>");
    EXPECT_EQ(Working().IndexStyleVariant(), 3);
}

TEST_F(IndexStyleTab, StoredVariantShowsItsEntryOrDefaultWithoutApplyingIt) {
    const struct {
        qint16 variant;
        const char* shown;
    } cases[] = {{3, "XRefs after subheads . See also reference"}, {6, "<Default>"}};
    for (const auto& c : cases) {
        Index().IndexInfo().SetIndexStyle(2);
        Index().IndexInfo().SetIndexStyleVariant(c.variant);
        OpenStyleTab();
        EXPECT_EQ(dialog->cboVariants->currentText(), QLatin1String(c.shown));
        EXPECT_EQ(Working().IndexStyleVariant(), c.variant);
        EXPECT_EQ(dialog->LocatorConfig().All(), Index().LocatorInfo().All());
        EXPECT_EQ(Working().All(), Index().IndexInfo().All());
        dialog.reset();
    }
}

// ---- The other controls

TEST_F(IndexStyleTab, LinesBoxesStoreTheLeadingNumberRoundedHalvesToEven) {
    OpenStyleTab();
    const struct {
        const char* text;
        qint16 stored;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {" 1\t2\n lines", 12}, {"abc", 0}, {"", 0},
                 {"-3", -3}, {"7", 7},   {"99999", 7},          {"1e9", 7}, {"32767", 32767}};
    for (const auto& c : cases) {
        dialog->txtLinesBefore->setText(QLatin1String(c.text));
        dialog->txtLinesAfter->setText(QLatin1String(c.text));
        EXPECT_EQ(Working().LinesBeforeSecBreak(), c.stored) << c.text;
        EXPECT_EQ(Working().LinesAfterSecBreak(), c.stored) << c.text;
    }
}

TEST_F(IndexStyleTab, DoubleSpacingAsksForNoPreviewRefresh) {
    OpenStyleTab();
    dialog->timUpdatePreview->stop();
    dialog->chkDoubleSpaced->setChecked(true);
    EXPECT_TRUE(Working().DoubleSpaced());
    EXPECT_FALSE(dialog->timUpdatePreview->isActive());
    dialog->chkSectionSeparators->setChecked(!dialog->chkSectionSeparators->isChecked());
    EXPECT_TRUE(dialog->timUpdatePreview->isActive());
}

TEST_F(IndexStyleTab, ListChoicesMadeWhileLoadingChangeNothing) {
    OpenStyleTab();
    const QString before = Working().All();
    IndexOptionsProbe{*dialog}.LoadingIndexStyle() = true;
    dialog->cboIndexStyle->setCurrentIndex(5);
    dialog->cboVariants->setCurrentIndex(3);
    IndexOptionsProbe{*dialog}.LoadingIndexStyle() = false;
    EXPECT_EQ(Working().All(), before);
}

TEST_F(IndexStyleTab, IntroductoryNoteIsKeptOnlyOnOK) {
    TarnIndex::ProgramPreferences().SmartQuotes = true;
    Index().IndexInfo().SetIntroductoryNote(QStringLiteral("Old"));
    OpenStyleTab();
    bool accept = false;
    bool smartQuotes = false;
    QString shown;
    TarnIndex::SubDialogs().IntroductoryNote = [&](QWidget*, bool SmartQuotes, QString& Text) {
        smartQuotes = SmartQuotes;
        shown = Text;
        Text = QStringLiteral("New");
        return accept;
    };
    dialog->cmdIntroductoryNote->click();
    EXPECT_EQ(shown, "Old");
    EXPECT_TRUE(smartQuotes);
    EXPECT_EQ(Working().IntroductoryNote(), "Old");
    accept = true;
    dialog->timUpdatePreview->stop();
    dialog->cmdIntroductoryNote->click();
    EXPECT_EQ(Working().IntroductoryNote(), "New");
    EXPECT_FALSE(dialog->timUpdatePreview->isActive());
}

TEST_F(IndexStyleTab, DefineSectionsEditsTheWorkingGroupsAndRefreshes) {
    OpenStyleTab();
    Galley::SectionGroups* given = nullptr;
    TarnIndex::SubDialogs().DefineSections = [&](QWidget*, Galley::SectionGroups& Groups) {
        given = &Groups;
        return false;
    };
    dialog->timUpdatePreview->stop();
    dialog->cmdDefineGroups->click();
    EXPECT_EQ(given, &dialog->SecGroups());
    EXPECT_TRUE(dialog->timUpdatePreview->isActive());
}

TEST_F(IndexStyleTab, RevertRestoresTheStyleFieldsButNotTheNote) {
    OpenStyleTab();
    Galley::iIndexInfo& working = Working();
    const QString stored = Index().IndexInfo().All();
    working.SetSubheadingLevels(4);
    working.SetIndexStyleVariant(2);
    working.SetLinesAfterSecBreak(5);
    working.SetDoubleSpaced(true);
    working.HeadingStyle(6)->SetPrefix(3, QStringLiteral("~"));
    working.HeadingStyle(6)->SetSuffixCondition(2, Galley::sfcAlways);
    working.SetIntroductoryNote(QStringLiteral("Kept"));
    dialog->cmdRevert->click();
    EXPECT_EQ(working.IntroductoryNote(), "Kept");
    working.SetIntroductoryNote(Index().IndexInfo().IntroductoryNote());
    EXPECT_EQ(working.All(), stored);
    EXPECT_EQ(dialog->cboSubtopicLevels->currentIndex(), Index().IndexInfo().SubheadingLevels());
    EXPECT_FALSE(dialog->chkDoubleSpaced->isChecked());
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the tab in a real window is saved as a
// picture for review.
TEST_F(IndexStyleTab, Screenshot) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    OpenStyleTab();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(50);
    EXPECT_TRUE(
        dialog->grab().save(QDir(dir).filePath(QStringLiteral("index-options-index-style.png"))));
}

} // namespace
