// The Heading Style and Locators tabs of the index options dialog over a real index in the main
// window: levels and indents, fonts, locators, the section sheets and the small dialogs they
// open.
#include "app/config/Folders.h"
#include "app/config/IndexSettings.h"
#include "app/controls/SpinTextbox.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/options/OptionSubDialogs.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSectionInfo.h"
#include "platform/runtime/Numbers.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>

using TarnIndex::frmIndexOptions;
using TarnIndex::SpinTextbox;

namespace {

using TarnIndex::IndexSettings;
using tests::ControlCase;
using tests::Flag;

// The Heading Style tab's rows of the control table, on the "Main" tab: each value differs from
// a new index's.
std::vector<ControlCase> HeadingStyleCases() {
    constexpr int tab = frmIndexOptions::tabHeadingStyle;
    const auto main = [](auto get) {
        return [get](IndexSettings& s) { return get(*s.IndexInfo().HeadingStyle(0)); };
    };
    const auto font = [&](bool (TarnTextbox::iStyle::*get)() const) {
        return main([get](const Galley::iHeadingStyleInfo& x) { return Flag((*x.Font().*get)()); });
    };
    const auto length = [](int level, float (Galley::iParagraphInfo::*get)() const) {
        return [level, get](IndexSettings& s) {
            return platform::SingleToText((*s.IndexInfo().HeadingStyle(level)->Paragraph().*get)());
        };
    };
    using P = Galley::iParagraphInfo;
    using H = Galley::iHeadingStyleInfo;
    return {
        {{{"txtStyleName", QStringLiteral("Entry")}},
         tab,
         main([](const H& x) { return x.Paragraph()->StyleName(); }),
         "Entry"},
        {{{"cboTopicFont", 0}},
         tab,
         main([](const H& x) { return x.Font()->Name(); }),
         "DejaVu Sans"},
        {{{"cboTopicFontSize", 4}},
         tab,
         main([](const H& x) { return platform::SingleToText(x.Font()->Size()); }),
         "10"},
        {{{"spnSpaceBefore", 0.25}}, tab, length(0, &P::SpaceBefore), "0.25"},
        {{{"spnSpaceAfter", 0.5}}, tab, length(0, &P::SpaceAfter), "0.5"},
        {{{"chkBold", true}}, tab, font(&TarnTextbox::iStyle::Bold), "True"},
        {{{"chkItalic", true}}, tab, font(&TarnTextbox::iStyle::Italic), "True"},
        {{{"chkUnderline", true}}, tab, font(&TarnTextbox::iStyle::Underline), "True"},
        {{{"chkSmallCaps", true}}, tab, font(&TarnTextbox::iStyle::SmallCaps), "True"},
        {{{"chkStrikeThrough", true}}, tab, font(&TarnTextbox::iStyle::StrikeThru), "True"},
        {{{"optCapitalization4", true}},
         tab,
         main([](const H& x) { return QString::number(x.Capitalization()); }),
         "4"},
        {{{"chkDontApplyToIgnoredWords", false}},
         tab,
         main([](const H& x) { return Flag(x.NotInIgnoredWords()); }),
         "False"},
        {{{"chkMergeOrphans", false}},
         tab,
         [](IndexSettings& s) { return Flag(s.IndexInfo().AutoMergeOrphans()); },
         "False"},
        // Incremental indents: the Indent box is the step, Sub1's indent.
        {{{"optIncremental", true}, {"spnIndent", 0.2}}, tab, length(3, &P::Indent), "0.6"},
        {{{"optFixed", true}},
         tab,
         [](IndexSettings& s) { return Flag(s.IndexInfo().FixedIndents()); },
         "True"},
        {{{"optFixed", true}, {"spnIndent", 0.5}}, tab, length(0, &P::Indent), "0.5"},
        {{{"optFixed", true}, {"spnTurnover", 0.3}}, tab, length(0, &P::Turnover), "0.3"},
    };
}

// The Locators tab's rows: the locator settings, the Volumes and Chapters sheets (sections 1
// and 2) and then the Sections sheet on its first tab (section 1), each value differing from
// what the rows before left. Changes of a section's input
// delimiter, enabled flag or data type need a resort.
std::vector<ControlCase> LocatorsCases() {
    constexpr int tab = frmIndexOptions::tabLocators;
    using L = Galley::iLocatorInfo;
    using S = Galley::iSectionInfo;
    const auto locators = [](auto get) {
        return [get](IndexSettings& s) { return get(s.LocatorInfo()); };
    };
    const auto text = [&](const QString& (L::*get)() const) {
        return locators([get](const L& x) { return (x.*get)(); });
    };
    const auto flag = [&](bool (L::*get)() const) {
        return locators([get](const L& x) { return Flag((x.*get)()); });
    };
    const auto section = [](int n, auto get) {
        return [n, get](IndexSettings& s) { return get(*s.LocatorInfo().SectionInfo(n)); };
    };
    const auto sectionText = [&](int n, const QString& (S::*get)() const) {
        return section(n, [get](const S& x) { return (x.*get)(); });
    };
    const auto sectionFlag = [&](int n, bool (S::*get)() const) {
        return section(n, [get](const S& x) { return Flag((x.*get)()); });
    };
    const auto style = [&](int n, bool (TarnTextbox::iStyle::*get)() const) {
        return section(n, [get](const S& x) { return Flag((*x.Format().*get)()); });
    };
    const auto textCase = [&](int n) {
        return section(n, [](const S& x) { return QString::number(int(x.Capitalization())); });
    };
    using St = TarnTextbox::iStyle;
    std::vector<ControlCase> cases = {
        {{{"txtPageSeparator", QStringLiteral("; ")}}, tab, text(&L::Separator), "; "},
        {{{"txtPagePrefix", QStringLiteral("p. ")}}, tab, text(&L::Prefix), "p. "},
        {{{"txtPageSuffix", QStringLiteral(".")}}, tab, text(&L::Suffix), "."},
        {{{"txtPageLeader", QStringLiteral(" ")}}, tab, text(&L::Leader), " "},
        {{{"chkRightAligned", true}}, tab, flag(&L::RightAlignLocators), "True"},
        {{{"chkRemoveDuplicates", false}}, tab, flag(&L::IgnoreDuplicates), "False"},
        {{{"chkSeparatorTakesOnLocFormatting", true}}, tab, flag(&L::SepsTakeOnFormatting), "True"},
        {{{"chkCombineRuns", true}}, tab, flag(&L::CombineRuns), "True"},
        {{{"chkConsumeLocatorsWithARange", true}}, tab, flag(&L::ConsumePagesInRange), "True"},
        {{{"cboRunSeparator", 2}}, tab, text(&L::RangeSeparator), "To"},
        {{{"cboCombineOptions", 3}},
         tab,
         locators([](const L& x) { return QString::number(x.RangeStyle()); }),
         "3"},
    };
    // The Volumes and Chapters sheets have the same controls.
    const struct {
        int n;
        const char *input, *output, *newSection, *recognize, *merge, *runs, *textCase;
        std::array<const char*, 5> styles;
    } sheets[] = {
        {1,
         "txtVolumeSeparator",
         "txtVolumeSepOut",
         "txtNewVolumeSep",
         "chkRecognizeVolumes",
         "chkMergeVolumes",
         "chkMergeVolumesInRunsOnly",
         "optVolCapitalization2",
         {"chkVolBold", "chkVolItalic", "chkVolUnderline", "chkVolSmallCaps", "chkVolStrikeThru"}},
        {2,
         "txtChapterSeparator",
         "txtChapterSepOut",
         "txtNewChapterSep",
         "chkRecognizeChapters",
         "chkMergeChapters",
         "chkMergeChaptersInRunsOnly",
         "optChapCapitalization2",
         {"chkChpBold", "chkChpItalic", "chkChpUnderline", "chkChpSmallCaps", "chkChpStrikeThru"}}};
    const std::array<bool (St::*)() const, 5> attributes = {&St::Bold, &St::Italic, &St::Underline,
                                                            &St::SmallCaps, &St::StrikeThru};
    for (const auto& sheet : sheets) {
        const int n = sheet.n;
        cases.push_back(
            {{{sheet.input, QStringLiteral("|")}}, tab, sectionText(n, &S::InputDelim), "|", true});
        cases.push_back(
            {{{sheet.output, QStringLiteral("-")}}, tab, sectionText(n, &S::OutputDelim), "-"});
        cases.push_back(
            {{{sheet.newSection, QStringLiteral("; ")}}, tab, sectionText(n, &S::Separator), "; "});
        cases.push_back(
            {{{sheet.recognize, true}}, tab, sectionFlag(n, &S::Enabled), "True", true});
        cases.push_back({{{sheet.merge, true}}, tab, sectionFlag(n, &S::HideRepeated), "True"});
        cases.push_back({{{sheet.runs, true}}, tab, sectionFlag(n, &S::InPageRunsOnly), "True"});
        cases.push_back({{{sheet.textCase, true}}, tab, textCase(n), "2"});
        for (size_t i = 0; i < attributes.size(); ++i)
            cases.push_back({{{sheet.styles[i], true}}, tab, style(n, attributes[i]), "True"});
    }
    // The Sections sheet on section 1, after the Volumes sheet has changed it.
    const std::vector<ControlCase> sectionSheet = {
        {{{"txtSecName", QStringLiteral("Book")}}, tab, sectionText(1, &S::Name), "Book"},
        {{{"txtSecInputDelimiter", QStringLiteral("::")}},
         tab,
         sectionText(1, &S::InputDelim),
         "::",
         true},
        {{{"txtSecOutputDelimiter", QStringLiteral("/")}},
         tab,
         sectionText(1, &S::OutputDelim),
         "/"},
        {{{"txtSecSeparator", QStringLiteral(" / ")}}, tab, sectionText(1, &S::Separator), " / "},
        {{{"txtSecPrefix", QStringLiteral("Bk ")}}, tab, sectionText(1, &S::Prefix), "Bk "},
        {{{"txtSecSuffix", QStringLiteral(")")}}, tab, sectionText(1, &S::Suffix), ")"},
        {{{"cboSecDataType", 3}},
         tab,
         section(1, [](const S& x) { return QString::number(x.DataType()); }),
         "3",
         true},
        {{{"chkSecEnabled", false}}, tab, sectionFlag(1, &S::Enabled), "False", true},
        {{{"chkSecHideRepeated", false}}, tab, sectionFlag(1, &S::HideRepeated), "False"},
        {{{"chkSecInPageRunsOnly", false}}, tab, sectionFlag(1, &S::InPageRunsOnly), "False"},
    };
    cases.insert(cases.end(), sectionSheet.begin(), sectionSheet.end());
    return cases;
}

// The options dialog over the main window and an index, with three fonts installed.
class IndexOptionsTabs : public tests::IndexOptionsFixture {
protected:
    void SetUp() override {
        IndexOptionsFixture::SetUp();
        m_fonts = TarnIndex::Application::ScreenFontList;
        TarnIndex::Application::ScreenFontList = {QStringLiteral("Liberation Serif"),
                                                  QStringLiteral("DejaVu Sans"),
                                                  QStringLiteral("Liberation Sans")};
    }
    void TearDown() override {
        dialog.reset();
        TarnIndex::Application::ScreenFontList = m_fonts;
        IndexOptionsFixture::TearDown();
    }

    TarnIndex::IndexSettings& Index() { return *Settings(); }
    Galley::iParagraphInfo& Level(int level) {
        return *Index().IndexInfo().HeadingStyle(level)->Paragraph();
    }

    // Opens the dialog on a main tab.
    void Open(int tab) {
        dialog = IndexOptionsFixture::Open();
        dialog->tabOptions->SetCurrentTab(qint16(tab));
        QApplication::processEvents();
    }
    void OK() {
        dialog->cmdOK->click();
        QApplication::processEvents();
    }
    template <typename T> T* Control(const char* name) {
        T* control = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static void Type(SpinTextbox* spin, const char* text) {
        spin->txtSpin()->setText(QLatin1String(text));
    }

    std::unique_ptr<frmIndexOptions> dialog;
    QStringList m_fonts;
};

// ---- The control table

TEST_F(IndexOptionsTabs, EachHeadingStyleControlReachesTheSettingsAndTheSavedConfiguration) {
    CheckControlCases(HeadingStyleCases());
}

TEST_F(IndexOptionsTabs, EachLocatorsControlReachesTheSettingsAndTheSavedConfiguration) {
    CheckControlCases(LocatorsCases());
}

// Cancel after changing every control of the two tabs leaves the stored configuration byte for
// byte; so does OK after every level tab, sheet and section tab has been shown.
TEST_F(IndexOptionsTabs, CancelAndUnchangedOkLeaveTheConfigurationAsItWas) {
    Index().IndexHasChanged = false;
    TarnIndex::Application::SaveOpenIndexConfiguration();
    const std::string before = ConfigText();
    ASSERT_FALSE(before.empty());
    RunIndexOptions([](frmIndexOptions& dialog) {
        ApplyAll(dialog, HeadingStyleCases());
        ApplyAll(dialog, LocatorsCases());
        dialog.cmdCancel->click();
    });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_FALSE(Index().IndexHasChanged);
    EXPECT_FALSE(Index().ResortRequired);

    RunIndexOptions([](frmIndexOptions& dialog) {
        dialog.tabOptions->SetCurrentTab(frmIndexOptions::tabHeadingStyle);
        for (qint16 level = 1; level <= 8; ++level)
            dialog.tabsHeadingStyle->SetCurrentTab(level);
        dialog.tabOptions->SetCurrentTab(frmIndexOptions::tabLocators);
        for (qint16 sheet = 1; sheet <= 3; ++sheet)
            dialog.tabsLocatorOptions->SetCurrentTab(sheet);
        for (qint16 section = 1; section <= 9; ++section)
            dialog.tabsSectionChooser->SetCurrentTab(section);
        dialog.cmdOK->click();
    });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_FALSE(Index().IndexHasChanged);
    EXPECT_FALSE(Index().ResortRequired);
}

// ---- Heading Style tab

TEST_F(IndexOptionsTabs, HeadingStyleOpensOnMainWithLevelsBeyondTheIndexDisabled) {
    Index().IndexInfo().SetSubheadingLevels(3);
    Open(frmIndexOptions::tabSorting);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabHeadingStyle);
    dialog->tabsHeadingStyle->SetCurrentTab(4);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabSorting);
    dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabHeadingStyle);
    EXPECT_EQ(dialog->tabsHeadingStyle->CurrentTab(), 2);
    // "Sep.", "Main", "Sub1" to "Sub3" enabled; "Sub4" to "Sub6" not.
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(dialog->tabsHeadingStyle->Tab(tab)->Enabled(), tab <= 4) << tab;
}

TEST_F(IndexOptionsTabs, SeparatorTabLocksTheTurnoverAndStoresItsIndentWithTurnoverZero) {
    Index().IndexInfo().SetFixedIndents(true);
    Index().IndexInfo().SepStyle()->Paragraph()->SetTurnover(0.5f);
    Open(frmIndexOptions::tabHeadingStyle);
    dialog->tabsHeadingStyle->SetCurrentTab(1);
    EXPECT_FALSE(dialog->spnTurnover->Enabled());
    EXPECT_EQ(dialog->spnTurnover->GetValue(1), 0);
    Type(dialog->spnIndent, "0.4");
    OK();
    EXPECT_FLOAT_EQ(Index().IndexInfo().SepStyle()->Paragraph()->Indent(), 0.4f);
    EXPECT_EQ(Index().IndexInfo().SepStyle()->Paragraph()->Turnover(), 0);
}

TEST_F(IndexOptionsTabs, IncrementalIndentOnAnyLevelIsTheStepForAllLevels) {
    Index().IndexInfo().SetFixedIndents(false);
    Index().IndexInfo().SetAltIndentStyle(false);
    Level(1).SetIndent(0.25f);
    Open(frmIndexOptions::tabHeadingStyle);
    dialog->tabsHeadingStyle->SetCurrentTab(5); // Sub3
    EXPECT_FALSE(dialog->spnTurnover->Enabled());
    Type(dialog->spnIndent, "0.3");
    EXPECT_FLOAT_EQ(dialog->spnIndent->GetValue(1), 0.3f);
    OK();
    EXPECT_FLOAT_EQ(Level(1).Indent(), 0.3f);
    EXPECT_FLOAT_EQ(Level(3).Indent(), 0.9f);
    EXPECT_FLOAT_EQ(Level(3).Turnover(), 1.05f);
}

TEST_F(IndexOptionsTabs, FixedIndentChangesOnlyTheLevelShown) {
    Index().IndexInfo().SetFixedIndents(true);
    for (int level = 0; level < 7; ++level) {
        Level(level).SetIndent(0.1f * float(level));
        Level(level).SetTurnover(0.1f * float(level) + 0.05f);
    }
    Open(frmIndexOptions::tabHeadingStyle);
    dialog->tabsHeadingStyle->SetCurrentTab(4); // Sub2
    EXPECT_TRUE(dialog->spnTurnover->Enabled());
    Type(dialog->spnTurnover, "0.5");
    Type(dialog->spnIndent, "0.75");
    OK();
    EXPECT_FLOAT_EQ(Level(2).Indent(), 0.75f);
    EXPECT_FLOAT_EQ(Level(2).Turnover(), 0.5f);
    for (int level : {0, 1, 3, 6}) {
        EXPECT_FLOAT_EQ(Level(level).Indent(), 0.1f * float(level)) << level;
        EXPECT_FLOAT_EQ(Level(level).Turnover(), 0.1f * float(level) + 0.05f) << level;
    }
}

TEST_F(IndexOptionsTabs, MillimetresTypedIntoIndentSwitchBothIndentBoxesOnly) {
    Index().IndexInfo().SetFixedIndents(true);
    Level(0).SetTurnover(0.5f);
    Open(frmIndexOptions::tabHeadingStyle);
    ASSERT_EQ(dialog->spnIndent->ScaleSystem(), 1);
    Type(dialog->spnIndent, "12 mm");
    for (SpinTextbox* spin : {dialog->spnIndent, dialog->spnTurnover}) {
        EXPECT_EQ(spin->ScaleSystem(), 2);
        EXPECT_EQ(spin->DecimalPlaces(), 1);
        EXPECT_FLOAT_EQ(spin->SpinIncrement(), 0.1f);
    }
    EXPECT_EQ(dialog->spnTurnover->Text(), QStringLiteral("12.7 mm"));
    EXPECT_EQ(dialog->spnSpaceBefore->ScaleSystem(), 1);
    EXPECT_EQ(dialog->spnSpaceAfter->ScaleSystem(), 1);
    OK();
    EXPECT_FLOAT_EQ(Level(0).Indent(), 12 / 25.4f);
    EXPECT_FLOAT_EQ(Level(0).Turnover(), 0.5f);
}

TEST_F(IndexOptionsTabs, FontNotInstalledStaysTheLevelsFontAfterOK) {
    Index().IndexInfo().HeadingStyle(0)->Font()->SetName(QStringLiteral("Times New Roman"));
    Index().IndexInfo().HeadingStyle(1)->Font()->SetName(QStringLiteral("Liberation Serif"));
    const bool changedBefore = Index().IndexHasChanged;
    Open(frmIndexOptions::tabHeadingStyle);
    // Sub1's font is listed but not first; then Main's is not installed.
    dialog->tabsHeadingStyle->SetCurrentTab(3);
    EXPECT_EQ(dialog->cboTopicFont->currentText(), QStringLiteral("Liberation Serif"));
    dialog->tabsHeadingStyle->SetCurrentTab(2);
    EXPECT_EQ(dialog->cboTopicFont->currentText(), QStringLiteral("Times New Roman"));
    QStringList listed;
    for (int i = 0; i < dialog->cboTopicFont->count(); ++i)
        listed << dialog->cboTopicFont->itemText(i);
    EXPECT_EQ(listed, QStringList({"DejaVu Sans", "Liberation Sans", "Liberation Serif",
                                   "Times New Roman"}));
    OK();
    EXPECT_EQ(Index().IndexInfo().HeadingStyle(0)->Font()->Name(), "Times New Roman");
    EXPECT_EQ(Index().IndexHasChanged, changedBefore);
}

TEST_F(IndexOptionsTabs, FontSizeTakesAnyNumberTyped) {
    // The list's 6 to 20 bound nothing; a text that is no number keeps the size.
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{"10.5", 10.5f}, {"30", 30}, {"big", 11}, {"", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Index().IndexInfo().HeadingStyle(0)->Font()->SetSize(11);
        Open(frmIndexOptions::tabHeadingStyle);
        dialog->cboTopicFontSize->setEditText(QLatin1String(c.typed));
        OK();
        EXPECT_FLOAT_EQ(Index().IndexInfo().HeadingStyle(0)->Font()->Size(), c.stored);
    }
}

TEST_F(IndexOptionsTabs, ApplyToAllCopiesTheShownStyleToMainToSub6Only) {
    auto& info = Index().IndexInfo();
    info.SepStyle()->Font()->SetName(QStringLiteral("DejaVu Sans"));
    info.SepStyle()->Font()->SetSize(14);
    info.SepStyle()->Font()->SetBold(true);
    info.SepStyle()->SetCapitalization(Galley::hsTitleCase);
    info.SepStyle()->Paragraph()->SetSpaceBefore(0.25f);
    info.SepStyle()->Paragraph()->SetStyleName(QStringLiteral("Letters"));
    info.HeadingStyle(7)->Font()->SetSize(9);
    Open(frmIndexOptions::tabHeadingStyle);
    dialog->tabsHeadingStyle->SetCurrentTab(1);
    dialog->cmdAll->click();
    OK();
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        const auto& style = *info.HeadingStyle(level);
        EXPECT_EQ(style.Font()->Name(), "DejaVu Sans");
        EXPECT_EQ(style.Font()->Size(), 14);
        EXPECT_TRUE(style.Font()->Bold());
        EXPECT_EQ(style.Capitalization(), Galley::hsTitleCase);
        EXPECT_FLOAT_EQ(style.Paragraph()->SpaceBefore(), 0.25f);
        EXPECT_NE(style.Paragraph()->StyleName(), "Letters");
    }
    EXPECT_EQ(info.HeadingStyle(7)->Font()->Size(), 9);
    EXPECT_EQ(info.SepStyle()->Font()->Size(), 14);
}

TEST_F(IndexOptionsTabs, ApplyToAllWithNoneAndAnUnreadableSizeKeepsTheSizes) {
    auto& info = Index().IndexInfo();
    for (int level = 0; level < 7; ++level) {
        info.HeadingStyle(level)->Font()->SetSize(float(8 + level));
        info.HeadingStyle(level)->SetCapitalization(Galley::hsAllUppercase);
    }
    Open(frmIndexOptions::tabHeadingStyle);
    dialog->optCapitalization[0]->click();
    dialog->cboTopicFontSize->setEditText(QStringLiteral("large"));
    dialog->cmdAll->click();
    OK();
    for (int level = 0; level < 7; ++level) {
        EXPECT_EQ(info.HeadingStyle(level)->Capitalization(), Galley::hsNone) << level;
        EXPECT_EQ(info.HeadingStyle(level)->Font()->Size(), float(8 + level)) << level;
    }
}

TEST_F(IndexOptionsTabs, IndentModeSwitchesKeepOrRecomputeTheIndents) {
    Index().IndexInfo().SetFixedIndents(false);
    Index().IndexInfo().SetAltIndentStyle(false);
    Level(1).SetIndent(0.333f);
    Open(frmIndexOptions::tabHeadingStyle);
    TarnIndex::IndexOptionsProbe probe{*dialog};
    auto level = [&](int l) { return probe.IndexConfig().HeadingStyle(l)->Paragraph(); };
    dialog->optFixed->click();
    EXPECT_TRUE(dialog->spnTurnover->Enabled());
    EXPECT_FLOAT_EQ(level(1)->Indent(), 0.333f) << "fixed keeps what was there";
    // Back to incremental: the step is Sub1's indent as the box shows it.
    dialog->optIncremental->click();
    EXPECT_FALSE(dialog->spnTurnover->Enabled());
    EXPECT_FLOAT_EQ(level(1)->Indent(), 0.33f);
    EXPECT_FLOAT_EQ(level(2)->Indent(), 0.66f);
    EXPECT_FLOAT_EQ(level(0)->Turnover(), 0.165f);
    // More Options: the alternate turnover scheme.
    dialog->cmdMoreOptions->click();
    EXPECT_TRUE(probe.IndexConfig().AltIndentStyle());
    EXPECT_FLOAT_EQ(level(0)->Turnover(), 0.33f + 0.165f);
    EXPECT_FLOAT_EQ(level(6)->Turnover(), 3.3f + 0.165f);
    EXPECT_EQ(dialog->cmdMoreOptions->text(), "More Options");
}

TEST_F(IndexOptionsTabs, RevertKeepsTheSeparatorsIgnoredWordsAndTurnover) {
    auto& index = Index().IndexInfo();
    index.SepStyle()->SetNotInIgnoredWords(true);
    index.SepStyle()->Paragraph()->SetTurnover(0);
    index.HeadingStyle(2)->Font()->SetBold(false);
    Open(frmIndexOptions::tabHeadingStyle);
    TarnIndex::IndexOptionsProbe probe{*dialog};
    probe.IndexConfig().SepStyle()->SetNotInIgnoredWords(false);
    probe.IndexConfig().SepStyle()->Paragraph()->SetTurnover(0.2f);
    probe.IndexConfig().HeadingStyle(2)->Font()->SetBold(true);
    dialog->cmdRevert->click();
    EXPECT_FALSE(probe.IndexConfig().SepStyle()->NotInIgnoredWords());
    EXPECT_FLOAT_EQ(probe.IndexConfig().SepStyle()->Paragraph()->Turnover(), 0.2f);
    EXPECT_FALSE(probe.IndexConfig().HeadingStyle(2)->Font()->Bold());
    EXPECT_EQ(dialog->tabsHeadingStyle->CurrentTab(), 2);
}

// ---- Locators tab

TEST_F(IndexOptionsTabs, CombiningRunsTicksAndLocksIgnoreDuplicates) {
    Index().LocatorInfo().SetCombineRuns(false);
    Index().LocatorInfo().SetIgnoreDuplicates(false);
    Open(frmIndexOptions::tabLocators);
    dialog->chkCombineRuns->setChecked(true);
    EXPECT_TRUE(dialog->chkRemoveDuplicates->isChecked());
    EXPECT_FALSE(dialog->chkRemoveDuplicates->isEnabled());
    EXPECT_TRUE(dialog->LocatorConfig().IgnoreDuplicates());
    dialog->chkCombineRuns->setChecked(false);
    EXPECT_TRUE(dialog->chkRemoveDuplicates->isEnabled());
    EXPECT_TRUE(dialog->chkRemoveDuplicates->isChecked());
    EXPECT_TRUE(dialog->LocatorConfig().IgnoreDuplicates());
}

TEST_F(IndexOptionsTabs, LoadingCombinedRunsSetsIgnoreDuplicatesInTheWorkingCopy) {
    Index().LocatorInfo().SetCombineRuns(true);
    Index().LocatorInfo().SetIgnoreDuplicates(false);
    Open(frmIndexOptions::tabLocators);
    EXPECT_TRUE(dialog->chkCombineRuns->isChecked());
    EXPECT_TRUE(dialog->chkRemoveDuplicates->isChecked());
    EXPECT_FALSE(dialog->chkRemoveDuplicates->isEnabled());
    EXPECT_TRUE(dialog->LocatorConfig().IgnoreDuplicates());
}

TEST_F(IndexOptionsTabs, RangeSeparatorIsTheBoxTextVerbatim) {
    Open(frmIndexOptions::tabLocators);
    dialog->cboRunSeparator->setCurrentIndex(2);
    EXPECT_EQ(dialog->LocatorConfig().RangeSeparator(), "To");
    dialog->cboRunSeparator->setEditText(QStringLiteral(" thru "));
    EXPECT_EQ(dialog->LocatorConfig().RangeSeparator(), " thru ");
    dialog->cboRunSeparator->setEditText(QString());
    EXPECT_EQ(dialog->LocatorConfig().RangeSeparator(), "");
}

TEST_F(IndexOptionsTabs, CustomRangeRulesOpenOnlyFromTheShownLocatorsTab) {
    int opened = 0;
    TarnIndex::SubDialogs().CustomPageRangeRules = [&](QWidget*, Galley::iLocatorInfo& rules) {
        EXPECT_EQ(&rules, &dialog->LocatorConfig());
        ++opened;
        return true;
    };
    Index().LocatorInfo().SetRangeStyle(Galley::locPageRunStyles(5));
    Open(frmIndexOptions::tabLocators);
    EXPECT_EQ(opened, 0) << "entering the tab opens nothing";
    dialog->cboCombineOptions->setCurrentIndex(3);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(dialog->LocatorConfig().RangeStyle(), 3);
    dialog->cboCombineOptions->setCurrentIndex(5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialog->LocatorConfig().RangeStyle(), 5);
}

TEST_F(IndexOptionsTabs, FormatPriorityExchangesTheCommandText) {
    Index().LocatorInfo().SetFormatPriorities(QStringLiteral("0\t1\t2\t3"));
    Index().LocatorInfo().SetUseLocFormatPriority(false);
    Open(frmIndexOptions::tabLocators);
    QString shown;
    bool accept = false;
    TarnIndex::SubDialogs().LocatorFormatPriority = [&](QWidget*, QString& command) {
        shown = command;
        command = QStringLiteral("3\t2\t1\t0:-1");
        return accept;
    };
    dialog->cmdFormattingPriority->click();
    EXPECT_EQ(shown, QStringLiteral("0\t1\t2\t3:False"));
    EXPECT_EQ(dialog->LocatorConfig().FormatPriorities(), QStringLiteral("0\t1\t2\t3"));
    EXPECT_FALSE(dialog->LocatorConfig().UseLocFormatPriority());
    accept = true;
    dialog->cmdFormattingPriority->click();
    EXPECT_EQ(dialog->LocatorConfig().FormatPriorities(), QStringLiteral("3\t2\t1\t0"));
    EXPECT_TRUE(dialog->LocatorConfig().UseLocFormatPriority());
}

TEST_F(IndexOptionsTabs, NotAvailableSubDialogSaysSoAndChangesNothing) {
    TarnIndex::SubDialogs().LocatorFormatPriority = nullptr;
    Open(frmIndexOptions::tabLocators);
    const QString before = dialog->LocatorConfig().All();
    prompts.ExpectMessage();
    dialog->cmdFormattingPriority->click();
    EXPECT_EQ(dialog->LocatorConfig().All(), before);
}

// ---- Locator sections

TEST_F(IndexOptionsTabs, SectionsSheetShowsAVolumeChangeBeforeSavingItBack) {
    Open(frmIndexOptions::tabLocators);
    dialog->tabsLocatorOptions->SetCurrentTab(3);
    QApplication::processEvents();
    EXPECT_EQ(dialog->txtSecInputDelimiter->text(), ":");
    dialog->tabsLocatorOptions->SetCurrentTab(1);
    Control<QLineEdit>("txtVolumeSeparator")->setText(QStringLiteral("|"));
    dialog->tabsLocatorOptions->SetCurrentTab(3);
    QApplication::processEvents();
    EXPECT_EQ(dialog->txtSecInputDelimiter->text(), "|");
    dialog->tabsSectionChooser->SetCurrentTab(2);
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(1)->InputDelim(), "|");
}

TEST_F(IndexOptionsTabs, LongerVolumeDelimiterFromTheSectionsSheetIsKept) {
    Index().LocatorInfo().SectionInfo(1)->SetInputDelim(QStringLiteral("::"));
    Open(frmIndexOptions::tabLocators);
    EXPECT_EQ(Control<QLineEdit>("txtVolumeSeparator")->text(), "::");
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(1)->InputDelim(), "::");
}

TEST_F(IndexOptionsTabs, RevertRestoresTheLocatorListOnly) {
    auto& index = Index().LocatorInfo();
    index.SetSeparator(QStringLiteral(", "));
    index.SetConsumePagesInRange(false);
    index.SectionInfo(3)->SetInputDelim(QStringLiteral("."));
    index.SectionInfo(3)->SetName(QStringLiteral("Section 3"));
    Open(frmIndexOptions::tabLocators);
    dialog->txtPageSeparator->setText(QStringLiteral("; "));
    dialog->chkConsumeLocatorsWithARange->setChecked(true);
    dialog->LocatorConfig().SectionInfo(3)->SetInputDelim(QStringLiteral("-"));
    dialog->LocatorConfig().SectionInfo(3)->SetName(QStringLiteral("Part"));
    dialog->cmdRevert->click();
    EXPECT_EQ(dialog->LocatorConfig().Separator(), ", ");
    EXPECT_EQ(dialog->txtPageSeparator->text(), ", ");
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(3)->InputDelim(), ".");
    EXPECT_TRUE(dialog->LocatorConfig().ConsumePagesInRange());
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(3)->Name(), "Part");
}

TEST_F(IndexOptionsTabs, EmptiedVolumeOrChapterSeparatorIsRefilledWithANoticeOnce) {
    Open(frmIndexOptions::tabLocators);
    const struct {
        int sheet;
        const char* name;
        const char* refill;
        const char* notice;
    } cases[] = {
        {1, "txtVolumeSeparator", ":",
         "The Input Volume Separator MUST be a single character. It cannot be empty. A colon (:) "
         "is recommended."},
        {2, "txtChapterSeparator", ".",
         "The Input Chapter Separator MUST be a single character. It cannot be empty. A period "
         "(.) is recommended."},
    };
    size_t notices = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->tabsLocatorOptions->SetCurrentTab(qint16(c.sheet));
        auto* box = Control<QLineEdit>(c.name);
        QTest::keyClicks(box, QStringLiteral("ab"));
        EXPECT_EQ(box->text().size(), 1) << "a second character cannot be typed";
        box->clear();
        prompts.ExpectMessage();
        // Losing the focus twice before the check runs still gives one notice.
        QFocusEvent lost(QEvent::FocusOut);
        QApplication::sendEvent(box, &lost);
        QApplication::sendEvent(box, &lost);
        QApplication::processEvents();
        ASSERT_EQ(prompts.Messages().size(), ++notices);
        EXPECT_EQ(prompts.Messages().back().title, "Notice");
        EXPECT_EQ(prompts.Messages().back().prompt, QLatin1String(c.notice));
        EXPECT_EQ(box->text(), QLatin1String(c.refill));
        EXPECT_EQ(dialog->LocatorConfig().SectionInfo(c.sheet)->InputDelim(),
                  QLatin1String(c.refill));
    }
    // The Sections sheet's input delimiter takes two characters and may be empty.
    dialog->tabsLocatorOptions->SetCurrentTab(3);
    dialog->txtSecInputDelimiter->clear();
    QTest::keyClicks(dialog->txtSecInputDelimiter, QStringLiteral("abc"));
    EXPECT_EQ(dialog->txtSecInputDelimiter->text(), "ab");
    dialog->txtSecInputDelimiter->clear();
    QFocusEvent lost(QEvent::FocusOut);
    QApplication::sendEvent(dialog->txtSecInputDelimiter, &lost);
    QApplication::processEvents();
    EXPECT_EQ(prompts.Messages().size(), notices);
}

TEST_F(IndexOptionsTabs, SectionChooserSavesTheSheetOnLeavingAndShowsTheNextSection) {
    Index().LocatorInfo().SectionInfo(4)->SetName(QStringLiteral("Part"));
    Open(frmIndexOptions::tabLocators);
    dialog->tabsLocatorOptions->SetCurrentTab(3);
    dialog->tabsSectionChooser->SetCurrentTab(3);
    EXPECT_EQ(dialog->txtSecName->text(), "Section 3");
    // A value the sheet shows but has not stored yet is saved when the tab is left.
    dialog->txtSecPrefix->blockSignals(true);
    dialog->txtSecPrefix->setText(QStringLiteral("Bk "));
    dialog->txtSecPrefix->blockSignals(false);
    dialog->tabsSectionChooser->SetCurrentTab(4);
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(3)->Prefix(), "Bk ");
    EXPECT_EQ(dialog->txtSecName->text(), "Part");
    EXPECT_EQ(dialog->txtSecPrefix->text(), "");
    dialog->tabsSectionChooser->SetCurrentTab(5);
    dialog->cboSecDataType->setCurrentIndex(6);
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(5)->DataType(), Galley::dtDay);
}

TEST_F(IndexOptionsTabs, VolumeSheetCapitalizationIsStoredByButtonIndex) {
    Open(frmIndexOptions::tabLocators);
    Control<QRadioButton>("optVolCapitalization1")->click();
    EXPECT_EQ(dialog->LocatorConfig().SectionInfo(1)->Capitalization(),
              Galley::iTextCases::tcInitialCap);
    Control<QCheckBox>("chkChpSmallCaps")->click();
    EXPECT_TRUE(dialog->LocatorConfig().SectionInfo(2)->Format()->SmallCaps());
}

TEST_F(IndexOptionsTabs, SelectStyleExchangesTheChosenSectionsStyle) {
    Index().LocatorInfo().SectionInfo(3)->Format()->SetItalic(true);
    Index().LocatorInfo().SectionInfo(3)->SetCapitalization(Galley::iTextCases::tcLowercase);
    Open(frmIndexOptions::tabLocators);
    dialog->tabsLocatorOptions->SetCurrentTab(3);
    dialog->tabsSectionChooser->SetCurrentTab(3);
    TarnIndex::SelectStyleChoice shown;
    bool accept = false;
    TarnIndex::SubDialogs().SelectStyle = [&](QWidget*, TarnIndex::SelectStyleChoice& choice) {
        shown = choice;
        choice.Italic = false;
        choice.Bold = true;
        choice.Case = 2;
        return accept;
    };
    dialog->timUpdatePreview->stop();
    dialog->cmdSecFormat->click();
    EXPECT_TRUE(shown.Italic);
    EXPECT_FALSE(shown.Bold);
    EXPECT_EQ(shown.Case, 3);
    const auto& section = *dialog->LocatorConfig().SectionInfo(3);
    EXPECT_TRUE(section.Format()->Italic()) << "a cancel changes nothing";
    EXPECT_EQ(section.Capitalization(), Galley::iTextCases::tcLowercase);
    EXPECT_TRUE(dialog->timUpdatePreview->isActive()) << "but the preview is still refreshed";
    accept = true;
    dialog->cmdSecFormat->click();
    EXPECT_TRUE(section.Format()->Bold());
    EXPECT_FALSE(section.Format()->Italic());
    EXPECT_EQ(section.Capitalization(), Galley::iTextCases::tcUppercase);
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the two tabs in a real window are saved
// as pictures for review.
TEST_F(IndexOptionsTabs, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    Open(frmIndexOptions::tabHeadingStyle);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const struct {
        int tab;
        const char* file;
    } shots[] = {{frmIndexOptions::tabHeadingStyle, "index-options-heading-style.png"},
                 {frmIndexOptions::tabLocators, "index-options-locators.png"}};
    for (const auto& shot : shots) {
        dialog->tabOptions->SetCurrentTab(qint16(shot.tab));
        QTest::qWait(50);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QLatin1String(shot.file)))) << shot.file;
    }
}

} // namespace
