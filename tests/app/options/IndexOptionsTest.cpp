// The index options dialog over the main window and an index file: the Sorting tab's controls
// through OK into the settings and the saved configuration, Cancel and an unchanged OK, the
// resort decision, the tab strip's events, Revert, the date options, the live preview and the
// Options menu's command; a screenshot of the Sorting tab under Xvfb.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/commands/CommandServices.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/main/CommandDispatch.h"
#include "controls/galley/GalleyState.h"
#include "core/format/SectionGroups.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using TarnIndex::frmIndexOptions;
using TarnIndex::IndexOptionsProbe;
using TarnIndex::IndexSettings;
using tests::ControlCase;
using tests::Flag;

namespace {

// The Sorting tab's rows of the control table: each value differs from a new index's.
std::vector<ControlCase> SortingCases() {
    const auto sorting = [](auto get) {
        return [get](IndexSettings& s) { return get(s.SortingInfo()); };
    };
    const auto flag = [&](bool (Galley::iSortingInfo::*get)() const) {
        return sorting([get](const Galley::iSortingInfo& x) { return Flag((x.*get)()); });
    };
    const auto text = [&](const QString& (Galley::iSortingInfo::*get)() const) {
        return sorting([get](const Galley::iSortingInfo& x) { return (x.*get)(); });
    };
    using S = Galley::iSortingInfo;
    return {
        {{{"cboSorting", 2}},
         1,
         sorting([](const S& x) { return QString::number(x.SortMethod()); }),
         QStringLiteral("2"),
         true},
        {{{"txtIgnoredChars", QStringLiteral("-'")}}, 1, text(&S::IgnoredChars), "-'", true},
        {{{"txtFullStopChars", QStringLiteral(".;")}}, 1, text(&S::FullStopChars), ".;", true},
        {{{"txtSpaceChars", QStringLiteral("_")}}, 1, text(&S::SpaceChars), "_", true},
        {{{"txtSymbols", QStringLiteral("#@")}}, 1, text(&S::SymbolChars), "#@", true},
        {{{"chkSortByPage", true}}, 1, flag(&S::SortByPage), "True", true},
        {{{"chkSortByPage", true}, {"cboPageSortLevel", 7}},
         1,
         sorting([](const S& x) { return QString::number(x.SortByPageLevel()); }),
         QStringLiteral("7"),
         true},
        {{{"chkSortByPage", true}, {"chkCombineLocators", true}},
         1,
         flag(&S::CombineLocators),
         "True",
         true},
        {{{"chkArabicNumbers", false}}, 1, flag(&S::SortArabic), "False", true},
        {{{"chkRomanNumerals", false}}, 1, flag(&S::SortRoman), "False", true},
        {{{"chkDates", true}}, 1, flag(&S::SortDates), "True", true},
        {{{"chkNameIndex", true}}, 1, flag(&S::NameIndex), "True", true},
        {{{"chkSortLeadingSymbols", false}}, 1, flag(&S::SortLeadingSymbols), "False", true},
        {{{"chkSortCharStyles", false}}, 1, flag(&S::RecognizeFormatting), "False", true},
    };
}

} // namespace

using IndexOptionsTest = tests::IndexOptionsFixture;

TEST_F(IndexOptionsTest, EachSortingControlReachesTheSettingsAndTheSavedConfiguration) {
    CheckControlCases(SortingCases());
}

// Cancel after changing every control, and OK without a change, leave the stored configuration
// byte for byte and the index unchanged; the main pane still gets the index settings.
TEST_F(IndexOptionsTest, CancelAndUnchangedOkLeaveTheConfigurationAsItWas) {
    Settings()->IndexHasChanged = false;
    TarnIndex::Application::SaveOpenIndexConfiguration();
    const std::string before = ConfigText();
    ASSERT_FALSE(before.empty());
    const QString sortingBefore = Settings()->SortingInfo().All();
    RunIndexOptions([](frmIndexOptions& dialog) {
        ApplyAll(dialog, SortingCases());
        dialog.cmdCancel->click();
    });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_EQ(Settings()->SortingInfo().All(), sortingBefore);
    EXPECT_FALSE(Settings()->IndexHasChanged);
    EXPECT_FALSE(Settings()->ResortRequired);

    RunIndexOptions([](frmIndexOptions& dialog) { dialog.cmdOK->click(); });
    EXPECT_EQ(ChangedLines(before, ConfigText()), "");
    EXPECT_FALSE(Settings()->IndexHasChanged);
    EXPECT_FALSE(Settings()->ResortRequired);
}

// What OK decides: a changed sorting record, subheading level count, section group,
// cross-reference word, section delimiter, enabled flag or data type needs a resort; a changed
// locator separator alone changes the index without one.
TEST_F(IndexOptionsTest, OkDecidesTheResortFromWhatChanged) {
    struct Case {
        const char* name;
        std::function<void(frmIndexOptions&, IndexOptionsProbe&)> change;
        bool resort;
    };
    const Case cases[] = {
        {"sorting record",
         [](frmIndexOptions&, IndexOptionsProbe& p) { p.SortingConfig().SetSortDates(true); },
         true},
        {"subheading levels",
         [](frmIndexOptions&, IndexOptionsProbe& p) {
             p.IndexConfig().SetSubheadingLevels(qint16(p.IndexConfig().SubheadingLevels() + 1));
         },
         true},
        {"section groups",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             auto group = d.SecGroups().Item(1);
             group->Suppress = !group->Suppress;
         },
         true},
        {"cross-reference identifiers",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             d.LocatorConfig().SetGeneralXRefIdentifiers(QStringLiteral("generally"));
         },
         true},
        {"ignored cross-reference words",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             d.LocatorConfig().SetIgnoredXrefWords(QStringLiteral("beneath"));
         },
         true},
        {"section delimiter",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             d.LocatorConfig().SectionInfo(3)->SetInputDelim(QStringLiteral("#"));
         },
         true},
        {"section enabled",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             auto section = d.LocatorConfig().SectionInfo(9);
             section->SetEnabled(!section->Enabled());
         },
         true},
        {"section data type",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             auto section = d.LocatorConfig().SectionInfo(2);
             section->SetDataType(Galley::SectionDataTypes((section->DataType() + 1) % 3));
         },
         true},
        {"locator separator",
         [](frmIndexOptions& d, IndexOptionsProbe&) {
             d.LocatorConfig().SetSeparator(QStringLiteral("; "));
         },
         false},
    };
    const bool suppressed = window->Preview()->Engine().SecGroups().Item(1)->Suppress;
    for (const Case& c : cases) {
        auto dialog = Open();
        IndexOptionsProbe probe{*dialog};
        Settings()->IndexHasChanged = false;
        Settings()->ResortRequired = true;
        c.change(*dialog, probe);
        dialog->cmdOK->click();
        EXPECT_FALSE(dialog->isVisible()) << c.name;
        EXPECT_EQ(Settings()->ResortRequired, c.resort) << c.name;
        // Section groups live in the pane, not in a settings record.
        if (std::string(c.name) != "section groups")
            EXPECT_TRUE(Settings()->IndexHasChanged) << c.name;
        Settings()->ResortRequired = false;
    }
    // The working groups replaced the main pane's.
    EXPECT_NE(window->Preview()->Engine().SecGroups().Item(1)->Suppress, suppressed);
}

// The strip's events as the dialog shows, switches tabs by click and by Enter on the strip,
// and the frame's answers: the page shown, the focus, Ctrl+Tab, Revert of the tab shown.
TEST_F(IndexOptionsTest, TheStripsEventsDriveThePagesAndTheFocus) {
    auto dialog = std::make_unique<frmIndexOptions>(window.get());
    QStringList log;
    TarnTabCtrl::Tarn_TabStrip* strip = dialog->tabOptions;
    QObject::connect(strip, &TarnTabCtrl::Tarn_TabStrip::Initialized,
                     [&] { log << QStringLiteral("Initialized"); });
    QObject::connect(strip, &TarnTabCtrl::Tarn_TabStrip::SaveSettings,
                     [&](qint16 n, const QString&) { log << QStringLiteral("Save %1").arg(n); });
    QObject::connect(strip, &TarnTabCtrl::Tarn_TabStrip::LoadSettings,
                     [&](qint16 n, const QString&) { log << QStringLiteral("Load %1").arg(n); });
    QObject::connect(strip, &TarnTabCtrl::Tarn_TabStrip::TabClick,
                     [&](qint16 n, const QString&) { log << QStringLiteral("Click %1").arg(n); });
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(log, QStringList({"Initialized", "Load 1", "Click 1"}));
    EXPECT_TRUE(dialog->picSorting->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog->cboSorting);

    log.clear();
    QTest::mouseClick(strip->Tab(3), Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"Save 1", "Load 4", "Click 4"}));
    EXPECT_FALSE(dialog->picSorting->isVisible());
    EXPECT_TRUE(dialog->picLocators->isVisible());

    // Ctrl+Tab from any control puts the focus on the strip, where Enter chooses the marked tab
    // and does not press OK.
    dialog->tabOptions->SetCurrentTab(1);
    log.clear();
    dialog->txtSymbols->setFocus();
    QTest::keyClick(dialog->txtSymbols, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), strip);
    EXPECT_FALSE(dialog->cmdOK->isDefault());
    QTest::keyClick(strip, Qt::Key_Right);
    QTest::keyClick(strip, Qt::Key_Return);
    EXPECT_EQ(log, QStringList({"Save 1", "Load 2", "Click 2"}));
    EXPECT_TRUE(dialog->isVisible());
    dialog->txtSymbols->setFocus();
    EXPECT_TRUE(dialog->cmdOK->isDefault());

    // Revert restores the tab shown from the index's settings and refills it.
    dialog->tabOptions->SetCurrentTab(1);
    IndexOptionsProbe probe{*dialog};
    const bool stored = Settings()->SortingInfo().RecognizeFormatting();
    dialog->chkSortCharStyles->setChecked(!stored);
    ASSERT_EQ(probe.SortingConfig().RecognizeFormatting(), !stored);
    Settings()->ResortRequired = true;
    dialog->cmdRevert->click();
    EXPECT_EQ(probe.SortingConfig().RecognizeFormatting(), stored);
    EXPECT_EQ(dialog->chkSortCharStyles->isChecked(), stored);
    EXPECT_FALSE(Settings()->ResortRequired);
    EXPECT_TRUE(dialog->isVisible());
}

// The Sorting tab's own rules: a method's default classes, the page-sort controls following
// their box, the full-stop limit, and a stored method the list does not hold.
TEST_F(IndexOptionsTest, SortingTabFollowsItsRules) {
    auto dialog = Open();
    IndexOptionsProbe probe{*dialog};
    dialog->txtSymbols->setText(QStringLiteral("typed"));
    dialog->cboSorting->setCurrentIndex(0);
    for (QLineEdit* box : {dialog->txtIgnoredChars, dialog->txtFullStopChars, dialog->txtSpaceChars,
                           dialog->txtSymbols})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(probe.SortingConfig().SymbolChars().isEmpty());
    EXPECT_EQ(probe.SortingConfig().SortMethod(), Galley::smASCII);
    dialog->cboSorting->setCurrentIndex(3);
    EXPECT_FALSE(dialog->txtIgnoredChars->text().isEmpty());
    EXPECT_EQ(probe.SortingConfig().IgnoredChars(), dialog->txtIgnoredChars->text());

    QTest::keyClicks(dialog->txtFullStopChars, QString(20, u'.'));
    EXPECT_EQ(dialog->txtFullStopChars->text().size(), 15);

    EXPECT_FALSE(dialog->cboPageSortLevel->isEnabled());
    EXPECT_FALSE(dialog->chkCombineLocators->isEnabled());
    dialog->chkSortByPage->setChecked(true);
    dialog->chkCombineLocators->setChecked(true);
    EXPECT_TRUE(probe.SortingConfig().CombineLocators());
    dialog->chkSortByPage->setChecked(false);
    EXPECT_FALSE(dialog->cboPageSortLevel->isEnabled());
    EXPECT_FALSE(dialog->chkCombineLocators->isChecked());
    EXPECT_FALSE(probe.SortingConfig().CombineLocators());
    dialog->chkSortByPage->setChecked(true);
    EXPECT_TRUE(dialog->chkCombineLocators->isEnabled());
    EXPECT_FALSE(dialog->chkCombineLocators->isChecked());
    dialog->cmdCancel->click();

    // A user-defined method shows no selection and is kept through OK.
    Settings()->SortingInfo().SetSortMethod(Galley::smUserDefined);
    dialog = Open();
    EXPECT_EQ(dialog->cboSorting->currentIndex(), -1);
    dialog->chkDates->setChecked(!dialog->chkDates->isChecked());
    dialog->cmdOK->click();
    EXPECT_EQ(Settings()->SortingInfo().SortMethod(), Galley::smUserDefined);
}

// The date options dialog writes the index's own dates: OK keeps them instead of writing the
// working copy's older ones over them, and OK, Cancel and Revert leave the resort asked for.
TEST_F(IndexOptionsTest, DateOptionsStayAndResortWhicheverButtonCloses) {
    TarnIndex::SubDialogs().DateOptions = [this](QWidget*) {
        Settings()->SortingInfo().SetDefaultYear(2031);
        Settings()->SortingInfo().SetUserCentury1(18);
        Settings()->ResortRequired = true;
        return true;
    };
    const char* buttons[] = {"cmdOK", "cmdCancel", "cmdRevert"};
    for (const char* button : buttons) {
        Settings()->SortingInfo().SetDefaultYear(1997);
        Settings()->SortingInfo().SetUserCentury1(19);
        prompts.ExpectMessage(); // the resort's notice
        RunIndexOptions([button](frmIndexOptions& dialog) {
            dialog.chkSortLeadingSymbols->setChecked(!dialog.chkSortLeadingSymbols->isChecked());
            dialog.cmdDateOptions->click();
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            if (dialog.isVisible()) dialog.cmdCancel->click();
        });
        EXPECT_EQ(Settings()->SortingInfo().DefaultYear(), 2031) << button;
        EXPECT_EQ(Settings()->SortingInfo().UserCentury1(), 18) << button;
        EXPECT_NE(ConfigText().find(Settings()->SortingInfo().All().toStdString()),
                  std::string::npos)
            << button;
    }
    EXPECT_EQ(prompts.Messages().back().prompt.left(31),
              QStringLiteral("The changes you have made to yo"));
}

TEST_F(IndexOptionsTest, MissingSubDialogSaysSo) {
    TarnIndex::SubDialogs().DateOptions = nullptr;
    auto dialog = Open();
    prompts.ExpectMessage();
    dialog->cmdDateOptions->click();
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("This command needs frmDateOptions, which is not available."));
    dialog->cmdCancel->click();
}

// Changes closer together than the delay give one rebuild after the last of them, typing and
// switching tabs alike; a pause that ends while a tab fills gives none.
TEST_F(IndexOptionsTest, PreviewRebuildsOncePerPause) {
    auto dialog = Open();
    QTest::qWait(100);
    const int settled = dialog->PreviewRebuilds();
    EXPECT_EQ(settled, 1); // the first page switch's request
    dialog->SetPreviewDelay(200);
    for (const QChar typed : QStringLiteral("abcde")) {
        QTest::keyClick(dialog->txtIgnoredChars, typed.toLatin1());
        QTest::qWait(50);
    }
    EXPECT_EQ(dialog->PreviewRebuilds(), settled);
    QTest::qWait(300);
    EXPECT_EQ(dialog->PreviewRebuilds(), settled + 1);
    for (const qint16 tab : {2, 3, 1}) {
        dialog->tabOptions->SetCurrentTab(tab);
        QTest::qWait(50);
    }
    QTest::qWait(300);
    EXPECT_EQ(dialog->PreviewRebuilds(), settled + 2);

    dialog->SetPreviewDelay(20);
    IndexOptionsProbe probe{*dialog};
    probe.LoadingCount() = 1;
    probe.RequestPreviewRefresh();
    QTest::qWait(100);
    probe.LoadingCount() = 0;
    QTest::qWait(100);
    EXPECT_EQ(dialog->PreviewRebuilds(), settled + 2);
    dialog->cmdCancel->click();
}

// The preview keeps the index's order whatever the sort options say, and shows the main pane's
// section groups: none when the pane has none.
TEST_F(IndexOptionsTest, PreviewKeepsTheIndexOrderAndThePanesGroups) {
    const auto lines = [](Galley::GalleyPane& pane) {
        Galley::GalleyState& state = pane.Engine().State();
        QStringList text;
        for (qint32 i = 1; i <= state.mLineCount && i < qint32(state.mPreview.size()); ++i)
            text << state.mPreview.at(size_t(i)).Text;
        return text;
    };
    auto dialog = Open();
    QTest::qWait(100);
    EXPECT_EQ(dialog->Galley->SecGroupCount(), window->Preview()->SecGroupCount());
    const QStringList shown = lines(*dialog->Galley);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("aardvarks")))
        << shown.first().toStdString();
    dialog->cboSorting->setCurrentIndex(0);
    QTest::qWait(100);
    EXPECT_EQ(dialog->PreviewRebuilds(), 2);
    EXPECT_EQ(lines(*dialog->Galley), shown);
    dialog->cmdCancel->click();

    window->Preview()->Engine().SecGroupsClear();
    dialog = Open();
    EXPECT_EQ(dialog->Galley->SecGroupCount(), 0);
    dialog->cmdCancel->click();
}

// The preview shows "<???>" for an empty level above a filled one: in the entry, and in the
// fields of the main heading, Sub1 and Sub2 only.
TEST_F(IndexOptionsTest, PreviewMarksEmptyLevelsAboveFilledOnes) {
    auto dialog = Open();
    IndexOptionsProbe probe{*dialog};
    Galley::GalleyHost& host = *probe.PreviewHost();
    bool found = false;
    qint32 birds = 6;
    host.DBFindRecord(birds, found);
    ASSERT_TRUE(found);
    QString entry;
    host.DBQueryEntry(entry);
    EXPECT_EQ(entry.section(u'\t', 0, 2), QStringLiteral("Birds\t<???>\tfinches"));
    const std::pair<qint16, QString> fields[] = {{0, QStringLiteral("6")},
                                                 {1, QStringLiteral("Birds")},
                                                 {2, QStringLiteral("<???>")},
                                                 {3, QStringLiteral("finches")},
                                                 {4, QString()}};
    for (const auto& [field, expected] : fields) {
        QVariant value;
        host.DBQueryField(field, value);
        EXPECT_EQ(value.toString(), expected) << field;
    }
    qint32 apes = 2;
    host.DBFindRecord(apes, found);
    host.DBQueryEntry(entry);
    EXPECT_FALSE(entry.contains(QStringLiteral("<???>")));
    dialog->cmdCancel->click();
}

// The preview walks a cursor of its own: the main pane's record and the main view's place stay
// as they were.
TEST_F(IndexOptionsTest, PreviewLeavesTheMainPaneWhereItWas) {
    Galley::GalleyPane* pane = window->Preview();
    pane->DisplayTopicByRecNo(4, 0, true);
    QApplication::processEvents();
    ASSERT_EQ(pane->CurBookmark(), 4);
    TarnIndex::App::SelectedRecords() = {3};
    auto dialog = Open();
    dialog->chkSortByPage->setChecked(true);
    dialog->chkCombineLocators->setChecked(true);
    QTest::qWait(100);
    EXPECT_GE(dialog->PreviewRebuilds(), 1);
    dialog->cmdCancel->click();
    QApplication::processEvents();
    EXPECT_EQ(pane->CurBookmark(), 4);
    EXPECT_EQ(TarnIndex::App::SelectedRecords(), TarnIndex::RecordList({3}));
}

// A spin box's decimal places and step follow its scale system; an unknown system leaves them.
TEST(IndexOptionsSpinScale, FollowsTheScaleSystem) {
    const struct {
        qint32 scale;
        qint16 places;
        float step;
    } cases[] = {{0, 1, 0.1f},  {1, 2, 0.02f}, {7, 2, 0.02f}, {2, 1, 0.1f}, {-1, 1, 0.1f},
                 {3, 2, 0.05f}, {4, 0, 1.0f},  {5, 0, 1.0f},  {6, 0, 1.0f}};
    TarnIndex::SpinTextbox spin;
    for (const auto& c : cases) {
        frmIndexOptions::SetSpinScale(spin, c.scale);
        EXPECT_EQ(spin.DecimalPlaces(), c.places) << c.scale;
        EXPECT_FLOAT_EQ(spin.SpinIncrement(), c.step) << c.scale;
    }
}

// The Options menu's tool runs the command once the options library gives it.
TEST_F(IndexOptionsTest, OptionsMenuToolOpensTheDialog) {
    TarnIndex::DispatchTable table;
    TarnIndex::OptionsMenu::FillCommands(table);
    const TarnIndex::DispatchEntry* entry = table.Find(QStringLiteral("miIndexOptions"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Slot);
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Index Options"));
        static_cast<frmIndexOptions&>(shown).cmdOK->click();
    });
    entry->Slot(entry->Arguments);
    EXPECT_EQ(dialogs.Shown(), 1);
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the Sorting tab is saved as a picture.
using IndexOptionsScreenshot = tests::IndexOptionsFixture;
TEST_F(IndexOptionsScreenshot, WritesTheSortingTab) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    auto dialog = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(100);
    const QString file = QDir(dir).filePath(QStringLiteral("options-sorting.png"));
    ASSERT_TRUE(dialog->grab().save(file));
    EXPECT_TRUE(QFileInfo::exists(file));
    dialog->cmdCancel->click();
}
