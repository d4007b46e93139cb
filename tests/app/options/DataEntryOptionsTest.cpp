// The data-entry options dialog over the open index's settings.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoEntry.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/options/frmOptionsDataEntry.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include "controls/tabs/Tarn_TabStrip.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "tests/support/RecordedHelp.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

namespace tests {
namespace {

using TarnIndex::frmOptionsDataEntry;

class DataEntryOptionsTest : public IndexOptionsFixture {
protected:
    void SetUp() override {
        IndexOptionsFixture::SetUp();
        Settings()->IgnoreWordsList = {QStringLiteral("a"), QStringLiteral("the")};
        Settings()->SmartSwapList = {QStringLiteral("[of]")};
        Settings()->ResortRequired = false;
    }
    // The dialog made and shown, as the Options command shows it.
    std::unique_ptr<frmOptionsDataEntry> Open() {
        auto dialog = std::make_unique<frmOptionsDataEntry>(*Settings(), window.get());
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    static QStringList Items(const QComboBox& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        return items;
    }
    static void Type(QComboBox& list, const char* text) {
        list.setEditText(QString::fromLatin1(text));
    }
};

// Each box stores into its setting on OK; the swap capitalisation shows on the AutoCaps page.
TEST_F(DataEntryOptionsTest, EveryBoxReachesItsSettingOnOk) {
    auto dialog = Open();
    struct Case {
        int tab;
        QCheckBox* box;
        std::function<bool(TarnIndex::IndexSettings&)> field;
    };
    const std::vector<Case> cases = {
        {1, dialog->chkField[0], [](auto& s) { return s.AutoCapsEnable[0]; }},
        {1, dialog->chkField[6], [](auto& s) { return s.AutoCapsEnable[6]; }},
        {1, dialog->chkFirstWordOnly[3], [](auto& s) { return s.AutoCapsFirstWordOnly[3]; }},
        {1, dialog->chkAdjustCaps, [](auto& s) { return s.AutoCapsAdjustCaps; }},
        {2, dialog->chkAutoComplete[2], [](auto& s) { return s.AutoCompleteEnable[2]; }},
        {2, dialog->chkAutoCompleteXrefs, [](auto& s) { return s.AutoCompleteXrefs; }},
        {2, dialog->chkIgnoreCase, [](auto& s) { return s.AutoCompleteIgnoreCase; }},
        {2, dialog->chkControlledVocabulary,
         [](auto& s) { return s.AutoCompleteControlledVocabulary; }},
        {2, dialog->chkSaveAutoComplete, [](auto& s) { return s.AutoCompleteSaveAndRestore; }},
        {2, dialog->chkAutoCorrectAutoCompleteList,
         [](auto& s) { return s.AutoCompleteUpdateEditedEntries; }},
        {2, dialog->chkRemoveTextInParens,
         [](auto& s) { return s.AutoCompleteRemoveTrailingParens; }},
        {3, dialog->chkUseAutoEntry, [](auto& s) { return s.AutoEntryTopic; }},
        {3, dialog->chkIgnoreAutoEntryCase, [](auto& s) { return s.AutoEntrySub1; }},
        {3, dialog->chkIgnoreFormatting, [](auto& s) { return s.AutoEntrySub2; }},
        {4, dialog->chkRepeatFields[5], [](auto& s) { return s.RepeatFieldsEnable[5]; }},
        {4, dialog->chkRepeatPage, [](auto& s) { return s.RepeatFieldsEnablePage; }},
        {5, dialog->chkUseIgnoreList, [](auto& s) { return s.IgnoreWordsUse; }},
        {5, dialog->chkNotInMain, [](auto& s) { return s.IgnoreWordsNotInMain; }},
        {6, dialog->chkUseSmartSwap, [](auto& s) { return s.SmartSwapUse; }},
    };
    std::vector<bool> before;
    for (const Case& c : cases) {
        before.push_back(c.field(*Settings()));
        dialog->tabsOptions->SetCurrentTab(qint16(c.tab));
        EXPECT_TRUE(c.box->isVisible()) << c.box->objectName().toStdString();
        c.box->click();
        EXPECT_EQ(c.field(*Settings()), before.back()) << "stored before OK";
    }
    dialog->cmdOK->click();
    EXPECT_FALSE(dialog->isVisible());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NE(cases[i].field(*Settings()), before[i])
            << cases[i].box->objectName().toStdString() << " " << i;
}

// The word-list table: lower case, trimmed, duplicates and blanks refused, 50 words at most.
TEST_F(DataEntryOptionsTest, WordListAdds) {
    auto dialog = Open();
    dialog->tabsOptions->SetCurrentTab(qint16(5));
    QComboBox& list = *dialog->cboIgnoredWords;
    Type(list, "The");
    prompts.ExpectMessage();
    dialog->cmdAdd->click();
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("'the' is already in the list."));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    Type(list, "Of ");
    dialog->cmdAdd->click();
    Type(list, "of");
    prompts.ExpectMessage();
    dialog->cmdAdd->click();
    // A word of blanks adds nothing, and no empty word.
    Type(list, "   ");
    dialog->cmdAdd->click();
    Type(list, "");
    dialog->cmdAdd->click();
    EXPECT_EQ(Items(list), (QStringList{"a", "the", "of"}));
    EXPECT_TRUE(dialog->ResortNeeded());

    for (int i = list.count(); i < 49; ++i) {
        Type(list, QStringLiteral("w%1").arg(i).toLatin1().constData());
        dialog->cmdAdd->click();
    }
    Type(list, "fiftieth");
    dialog->cmdAdd->click();
    EXPECT_EQ(list.count(), 50);
    Type(list, "fifty-first");
    prompts.ExpectMessage();
    dialog->cmdAdd->click();
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("The Ignore Words list has too many words in it. The maximum number "
                             "of words allowed is 50."));
    EXPECT_EQ(list.count(), 50);
    dialog->cmdOK->click();
    EXPECT_EQ(Settings()->IgnoreWordsList.size(), 50);
    EXPECT_EQ(Settings()->IgnoreWordsList.value(2), QStringLiteral("of"));
    EXPECT_EQ(Settings()->IgnoreWordsList.back(), QStringLiteral("fiftieth"));
}

// The ignore list and its switches ask for a resort; SmartSwap never does. Deleting every word
// stores an empty list.
TEST_F(DataEntryOptionsTest, ResortFlag) {
    {
        auto dialog = Open();
        dialog->tabsOptions->SetCurrentTab(qint16(6));
        Type(*dialog->cboSmartSwap, "[and]");
        dialog->cmdAutoSwapAdd->click();
        dialog->cboSmartSwap->setCurrentIndex(0);
        dialog->cmdAutoSwapDelete->click();
        dialog->chkUseSmartSwap->click();
        EXPECT_FALSE(dialog->ResortNeeded());
        dialog->cmdOK->click();
        EXPECT_EQ(Settings()->SmartSwapList, QStringList{"[and]"});
        EXPECT_FALSE(Settings()->ResortRequired);
    }
    const std::vector<std::function<void(frmOptionsDataEntry&)>> actions = {
        [](frmOptionsDataEntry& d) { d.chkUseIgnoreList->click(); },
        [](frmOptionsDataEntry& d) { d.chkNotInMain->click(); },
        [](frmOptionsDataEntry& d) {
            d.cboIgnoredWords->setCurrentIndex(0);
            d.cmdDelete->click();
        },
        [](frmOptionsDataEntry& d) {
            d.cboIgnoredWords->setCurrentIndex(0);
            d.cboIgnoredWords->setFocus();
            QTest::keyClick(d.cboIgnoredWords, Qt::Key_Delete, Qt::ShiftModifier);
        },
    };
    for (size_t i = 0; i < actions.size(); ++i) {
        Settings()->IgnoreWordsList = {QStringLiteral("a")};
        Settings()->ResortRequired = false;
        auto dialog = Open();
        dialog->tabsOptions->SetCurrentTab(qint16(5));
        actions[i](*dialog);
        EXPECT_TRUE(dialog->ResortNeeded()) << i;
        dialog->cmdOK->click();
        EXPECT_TRUE(Settings()->ResortRequired) << i;
        if (i >= 2) {
            EXPECT_TRUE(Settings()->IgnoreWordsList.isEmpty()) << i;
        }
    }
}

// Cancel asks only when something changed; No keeps the dialog and its edits, Yes drops them and
// the resort. A change undone counts as none.
TEST_F(DataEntryOptionsTest, CancelAsksOnlyAboutChanges) {
    const QStringList words = Settings()->IgnoreWordsList;
    const bool use = Settings()->IgnoreWordsUse;
    {
        auto dialog = Open();
        for (int tab = 1; tab <= 6; ++tab)
            dialog->tabsOptions->SetCurrentTab(qint16(tab));
        dialog->chkRepeatPage->click();
        dialog->chkRepeatPage->click();
        dialog->cmdCancel->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(prompts.Messages().empty());
    }
    for (bool closeBox : {false, true}) {
        auto dialog = Open();
        dialog->tabsOptions->SetCurrentTab(qint16(5));
        dialog->chkUseIgnoreList->click();
        prompts.ExpectMessage(platform::vbNo);
        closeBox ? void(dialog->close()) : dialog->cmdCancel->click();
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Are you sure?"));
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QStringLiteral("Are you sure you want to abandon all changes/additions?"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->chkUseIgnoreList->isChecked() != Settings()->IgnoreWordsUse);
        prompts.ExpectMessage(platform::vbYes);
        closeBox ? void(dialog->close()) : dialog->cmdCancel->click();
        EXPECT_FALSE(dialog->isVisible()) << closeBox;
        EXPECT_FALSE(Settings()->ResortRequired);
        EXPECT_EQ(Settings()->IgnoreWordsUse, use);
        EXPECT_EQ(Settings()->IgnoreWordsList, words);
    }
}

// Revert restores the current page only, from the stored settings, and keeps the resort asked for.
TEST_F(DataEntryOptionsTest, RevertRestoresTheCurrentPage) {
    const bool page = Settings()->RepeatFieldsEnablePage;
    auto dialog = Open();
    dialog->tabsOptions->SetCurrentTab(qint16(4));
    dialog->chkRepeatPage->click();
    dialog->tabsOptions->SetCurrentTab(qint16(5));
    dialog->chkNotInMain->click();
    dialog->cboIgnoredWords->setCurrentIndex(0);
    dialog->cmdDelete->click();
    dialog->cmdRevert_Click();
    EXPECT_EQ(Items(*dialog->cboIgnoredWords), Settings()->IgnoreWordsList);
    EXPECT_EQ(dialog->chkNotInMain->isChecked(), Settings()->IgnoreWordsNotInMain);
    EXPECT_TRUE(dialog->ResortNeeded());
    dialog->cmdOK->click();
    EXPECT_EQ(Settings()->RepeatFieldsEnablePage, !page);
}

// Create From Index: No rebuilds the rules from the open index; Yes from the file chosen, which
// may be the open index itself (it stays open and usable) or another index; Cancel and a
// cancelled file dialog change nothing.
TEST_F(DataEntryOptionsTest, CreateFromIndex) {
    const auto rules = [] {
        std::string headings;
        QString heading, promote;
        qint16 action = 0;
        auto& table = TarnIndex::App::AutoEntryObj();
        for (bool end = table.GetFirst(heading, action, promote); !end;
             end = table.GetNext(heading, action, promote))
            headings += heading.toStdString() + "|";
        return headings;
    };
    const auto plant = [] {
        TarnIndex::App::AutoEntryObj().AddNew(QStringLiteral("planted"), 0, QStringLiteral(" "));
    };
    ASSERT_TRUE(TarnIndex::App::AutoEntryObj().Initialize(path));
    auto dialog = Open();
    plant();
    const std::string planted = rules();
    ASSERT_NE(planted.find("planted"), std::string::npos);

    prompts.ExpectMessage(platform::vbCancel);
    dialog->cmdCreateFromIndex->click();
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectOpenFile(std::nullopt);
    dialog->cmdCreateFromIndex->click();
    EXPECT_EQ(rules(), planted);

    prompts.ExpectMessage(platform::vbNo);
    dialog->cmdCreateFromIndex->click();
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Please Specify"));
    const std::string own = rules();
    EXPECT_EQ(own.find("planted"), std::string::npos);

    plant();
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectOpenFile(path);
    dialog->cmdCreateFromIndex->click();
    EXPECT_EQ(rules(), own);
    ASSERT_TRUE(TarnIndex::App::OpenDB());
    ASSERT_TRUE(TarnIndex::App::GridRS());
    EXPECT_GT(TarnIndex::App::GridRS()->RecordCount(), 0);
    TarnIndex::App::GridRS()->MoveFirst();

    const QString other = home.File(QStringLiteral("Empty.tr7"));
    {
        // An index with an empty record table: its first open makes the table.
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(other, error)) << error;
        ASSERT_TRUE(maker.OpenDB(other, nullptr, error)) << error;
        maker.CloseDB();
    }
    plant();
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectOpenFile(other);
    dialog->cmdCreateFromIndex->click();
    EXPECT_EQ(rules(), std::string());
    EXPECT_TRUE(TarnIndex::App::OpenDB());
    dialog->cmdOK->click();
}

// Update AutoComplete List asks before erasing the list; No leaves it.
TEST_F(DataEntryOptionsTest, UpdateAutoCompleteListAsksFirst) {
    auto dialog = Open();
    dialog->tabsOptions->SetCurrentTab(2);
    prompts.ExpectMessage(platform::vbNo);
    dialog->cmdUpdateAutoCompleteList->click();
    EXPECT_EQ(prompts.Messages().size(), 1u);
    dialog->cmdOK->click();
}

// Each page switches the help: the help button opens the dialog's topic with the page's suffix
// (PDF) or the page's context (HTML); F1 opens the dialog's topic without a suffix.
TEST_F(DataEntryOptionsTest, EachPageHasItsHelp) {
    struct Case {
        int tab;
        const char* suffix;
        int context;
    };
    const Case cases[] = {{1, "_AutoCaps", 83},     {2, "_AutoComplete", 375},
                          {3, "_AutoEntry", 91},    {4, "_AutoRepeat", 95},
                          {5, "_IgnoredWords", 99}, {6, "_SmartSwap", 110}};
    auto help = std::make_shared<tests::RecordedHelp>();
    const auto previous = platform::SetHelpHandler(help);
    TarnIndex::ProgramSettings& settings = TarnIndex::ProgramPreferences();
    const bool pdf = settings.PDFHelp;
    auto dialog = Open();
    for (const Case& c : cases) {
        dialog->tabsOptions->SetCurrentTab(qint16(c.tab));
        help->requests.clear();
        settings.PDFHelp = true;
        dialog->HelpButton1->Icons_Click();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        QTest::keyClick(dialog.get(), Qt::Key_F1, Qt::ShiftModifier); // not the help key
        settings.PDFHelp = false;
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_EQ(help->requests, (QStringList{QStringLiteral("pdf:frmOptionsDataEntry") + c.suffix,
                                               "pdf:frmOptionsDataEntry",
                                               QStringLiteral("html:%1").arg(c.context)}))
            << c.tab;
    }
    settings.PDFHelp = pdf;
    platform::SetHelpHandler(previous);
    dialog->cmdOK->click();
}

// While a word list has the focus its Add button is the default, so Enter adds the typed word and
// the dialog stays open; leaving the list makes OK the default again. On the tab strip nothing is
// the default, so Enter selects a tab.
TEST_F(DataEntryOptionsTest, EnterAddsTheTypedWord) {
    auto dialog = Open();
    dialog->activateWindow();
    for (int tab : {5, 6}) {
        dialog->tabsOptions->SetCurrentTab(qint16(tab));
        QComboBox& list = tab == 5 ? *dialog->cboIgnoredWords : *dialog->cboSmartSwap;
        QPushButton& add = tab == 5 ? *dialog->cmdAdd : *dialog->cmdAutoSwapAdd;
        list.setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(add.isDefault()) << tab;
        EXPECT_EQ(dialog->cmdOK->text(), "&OK") << tab;
        Type(list, "Into");
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << tab;
        EXPECT_EQ(Items(list).last(), "into") << tab;
        (tab == 5 ? dialog->chkUseIgnoreList : dialog->chkUseSmartSwap)->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->cmdOK->isDefault()) << tab;
        EXPECT_EQ(dialog->cmdOK->text(), "OK") << tab;
    }
    dialog->tabsOptions->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(dialog->cmdOK->isDefault());
    dialog->cmdOK->click();
    EXPECT_EQ(Settings()->IgnoreWordsList, (QStringList{"a", "the", "into"}));
    EXPECT_EQ(Settings()->SmartSwapList, (QStringList{"[of]", "into"}));
}

// Ctrl+Tab gives the tab strip the focus from a control of any page, a word list among them;
// Ctrl+Shift+Tab does not.
TEST_F(DataEntryOptionsTest, CtrlTabFocusesTheTabStrip) {
    auto dialog = Open();
    const std::pair<int, QWidget*> controls[] = {
        {1, dialog->chkAdjustCaps}, {5, dialog->cboIgnoredWords}, {6, dialog->cboSmartSwap}};
    for (const auto& [tab, control] : controls) {
        SCOPED_TRACE(tab);
        dialog->tabsOptions->SetCurrentTab(qint16(tab));
        ASSERT_NE(control, nullptr);
        ExpectCtrlTabFocusesStrip(control, dialog->tabsOptions, dialog->cmdOK);
    }
    dialog->cmdCancel->click();
}

// The strip straddles the top edge of the framed page container, which draws its outline.
TEST_F(DataEntryOptionsTest, TheStripSitsOnTheFramedPages) {
    auto dialog = Open();
    QWidget& pages = *dialog->PicTabs;
    const QRect strip = dialog->tabsOptions->geometry();
    EXPECT_LT(strip.top(), pages.y());
    EXPECT_GT(strip.bottom(), pages.y());
    EXPECT_NEAR(strip.center().x(), pages.geometry().center().x(), 3);
    const QImage frame = pages.grab().toImage();
    EXPECT_EQ(frame.pixelColor(0, frame.height() / 2), QColor(Qt::black));
    for (QWidget* page : dialog->Pages)
        EXPECT_EQ(page->parentWidget(), &pages);
    dialog->cmdOK->click();
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the dialog on its AutoCaps and Ignored
// Words pages is saved as pictures for review.
TEST_F(DataEntryOptionsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    auto dialog = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    for (const auto& [tab, file] :
         {std::pair{1, "data-entry-autocaps.png"}, std::pair{5, "data-entry-ignored-words.png"}}) {
        dialog->tabsOptions->SetCurrentTab(qint16(tab));
        QTest::qWait(50);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QLatin1String(file)))) << file;
    }
    dialog->cmdOK->click();
}

} // namespace
} // namespace tests
