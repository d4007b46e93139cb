// The find and replace dialog through the real main window over a real index file: an indexer
// finds, replaces, groups, reuses recent searches and saves searches.
#include "app/aids/SavedSearches.h"
#include "app/config/IndexSettings.h"
#include "app/config/ProgramSettings.h"
#include "app/config/iSearchData.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/controls/HelpButton.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/main/MainTimers.h"
#include "app/search/FindReplace.h"
#include "app/search/SearchObjects.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmFind.h"
#include "app/search/ui/frmFindOptions.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

using TarnFindReplace::fLogicOptions;
using TarnIndex::frmFind;

class FindDialog : public MainWindowFixture {
protected:
    void TearDown() override {
        // The dialog's mode is the program's: left open, the dialog would keep the next test's
        // window out of its edit view.
        TarnIndex::SetFindDialogMode(0);
        MainWindowFixture::TearDown();
    }
    // Cats, dogs and birds; "cat" is in records 1, 3 and 5.
    void StartOnAnimals() {
        AddAnimals();
        Start({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
    }
    // The dialog as the Find and Replace commands open it: mode set, shown, find text selected.
    frmFind& Open(qint32 mode) {
        frmFind& dialog = window->FindDialog();
        dialog.tabsFind()->SetStartupTab(qint16(mode + 1));
        dialog.SetMode(mode);
        dialog.show();
        QApplication::processEvents();
        dialog.SelectAll();
        return dialog;
    }
    QLineEdit* FindBox(frmFind& dialog, int line = 1) {
        return dialog.FindCtrl()->Line(line - 1)->TextBox();
    }
    void TypeFind(frmFind& dialog, const QString& text, int line = 1) {
        QLineEdit* box = FindBox(dialog, line);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void TypeReplace(frmFind& dialog, const QString& text) {
        QLineEdit* box = dialog.ReplaceCtrl()->Line(0)->TextBox();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Adds a find line joined to the last one.
    void Join(frmFind& dialog, fLogicOptions join, const QString& text) {
        TarnFindReplace::TarnFindControl& find = *dialog.FindCtrl();
        const int last = find.ControlCount();
        find.SetLogicChoice(last, join);
        ASSERT_EQ(find.ControlCount(), last + 1);
        TypeFind(dialog, text, last + 1);
    }
    static void Click(QPushButton* button) {
        ASSERT_TRUE(button->isVisible() && button->isEnabled())
            << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    qint32 GridRecord() { return window->Grid()->RowBookmark(); }
    TarnIndex::IndexSettings& Settings() { return window->IndexConfig(); }
};

// Find shows the first hit in the grid and the found-text panel; Find Next moves on; past the
// last hit the engine's "Notice" tells the end of the index, and the buttons return to idle.
TEST_F(FindDialog, FindAndFindNextVisitTheHitsInTheGrid) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find"));
    EXPECT_EQ(TarnIndex::FindDialogMode(), 1);
    TypeFind(dialog, QStringLiteral("cat"));
    Click(dialog.cmdFind());
    EXPECT_EQ(GridRecord(), 1);
    EXPECT_TRUE(window->picReplace()->FoundText().contains(QStringLiteral("Cat")));
    EXPECT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find Next"));
    EXPECT_TRUE(dialog.cmdSave()->isEnabled());

    Click(dialog.cmdFind());
    EXPECT_EQ(GridRecord(), 3);
    Click(dialog.cmdFind());
    EXPECT_EQ(GridRecord(), 5);
    prompts.ExpectMessage();
    Click(dialog.cmdFind());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    EXPECT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find"));
    EXPECT_EQ(dialog.cmdClose()->text(), QStringLiteral("Close"));
}

// The Replace command on a dialog that is already up in find mode puts it in replace mode at
// once, and Find puts it back.
TEST_F(FindDialog, ModeOfAShownDialogTakesEffectAtOnce) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    Open(1);
    EXPECT_EQ(dialog.Mode(), 1);
    EXPECT_EQ(TarnIndex::FindDialogMode(), 2);
    EXPECT_TRUE(dialog.cmdReplaceAll()->isVisible());
    Open(0);
    EXPECT_EQ(dialog.Mode(), 0);
    EXPECT_EQ(TarnIndex::FindDialogMode(), 1);
    EXPECT_FALSE(dialog.ReplaceCtrl()->isVisible());
}

// Replace writes the hit and shows the next; Replace All then replaces the rest in one undo
// step and reports the count of the whole search; one Undo takes Replace All back whole.
TEST_F(FindDialog, ReplaceThenReplaceAllIsUndoneInOneStep) {
    StartOnAnimals();
    frmFind& dialog = Open(1);
    EXPECT_EQ(TarnIndex::FindDialogMode(), 2);
    EXPECT_EQ(dialog.lblPreviousSearches()->text(), QStringLiteral("Pre&vious Replacements:"));
    TypeFind(dialog, QStringLiteral("cat"));
    TypeReplace(dialog, QStringLiteral("dog"));
    Click(dialog.cmdFind());
    EXPECT_EQ(GridRecord(), 1);
    const std::string before = StoredRecords();
    Click(dialog.cmdReplace());
    EXPECT_EQ(StoredRecords(),
              "1|Dogs/wild/|12\n2|Apes/|3\n3|Bobcats/|7\n4|Dogs/|9\n5|Cattle/|20\n");
    EXPECT_EQ(GridRecord(), 3);
    const std::string afterReplace = StoredRecords();

    prompts.ExpectMessage();
    Click(dialog.cmdReplaceAll());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("3 replacements were made."));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Replace All"));
    EXPECT_EQ(StoredRecords(),
              "1|Dogs/wild/|12\n2|Apes/|3\n3|Bobdogs/|7\n4|Dogs/|9\n5|Dogtle/|20\n");
    // The run is over: the dialog is idle again, not stuck with only Cancel.
    EXPECT_EQ(dialog.cmdClose()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(dialog.cmdFind()->isEnabled());

    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    undo.Undo_();
    EXPECT_EQ(StoredRecords(), afterReplace);
    undo.Undo_();
    EXPECT_EQ(StoredRecords(), before);
}

// A Replace All whose writes the index refuses is reported, leaves the records as they were and
// the dialog idle rather than stuck with only Cancel, and later searches show their hits.
TEST_F(FindDialog, RefusedReplaceAllIsReportedAndTheDialogStaysUsable) {
    StartOnAnimals();
    frmFind& dialog = Open(1);
    TypeFind(dialog, QStringLiteral("cat"));
    TypeReplace(dialog, QStringLiteral("dog"));
    Click(dialog.cmdFind());
    const std::string before = StoredRecords();
    window->mDB()->Database()->Link().Exec(
        QStringLiteral("CREATE TEMP TRIGGER RefuseEdit BEFORE UPDATE ON Index_70 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    prompts.ExpectMessage();
    Click(dialog.cmdReplaceAll());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Unexpected Error"));
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(dialog.cmdClose()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(dialog.cmdFind()->isEnabled());
    window->mDB()->Database()->Link().Exec(QStringLiteral("DROP TRIGGER RefuseEdit"));
    // The failed run is over for the engine too: the next search shows its hit.
    window->picReplace()->Clear();
    Click(dialog.cmdFind());
    EXPECT_FALSE(window->picReplace()->FoundText().isEmpty());
}

// Entering replace mode with lines joined by And or Or asks once for each such line; No at any
// question leaves the dialog on the Find tab with every line, Yes to all keeps only line 1.
// Plus joins ask nothing.
TEST_F(FindDialog, ReplaceTabAsksBeforeDroppingAndOrLines) {
    StartOnAnimals();
    struct Case {
        std::vector<fLogicOptions> joins;
        std::vector<int> answers;
        bool replaceMode;
        int lines;
    };
    using TarnFindReplace::foAnd;
    using TarnFindReplace::foOr;
    using TarnFindReplace::foPlus;
    const Case cases[] = {
        {{foAnd, foAnd}, {platform::vbYes, platform::vbYes}, true, 1},
        {{foAnd, foAnd}, {platform::vbNo}, false, 3},
        {{foAnd, foAnd}, {platform::vbYes, platform::vbNo}, false, 3},
        {{foOr}, {platform::vbYes}, true, 1},
        {{foPlus, foPlus}, {}, true, 3},
    };
    for (const Case& c : cases) {
        frmFind& dialog = Open(0);
        TypeFind(dialog, QStringLiteral("cat"));
        for (fLogicOptions join : c.joins)
            Join(dialog, join, QStringLiteral("x"));
        const size_t asked = prompts.Messages().size();
        for (int answer : c.answers)
            prompts.ExpectMessage(answer);
        QTest::keyClick(FindBox(dialog), Qt::Key_H, Qt::ControlModifier);
        ASSERT_EQ(prompts.Messages().size(), asked + c.answers.size());
        for (size_t i = asked; i < prompts.Messages().size(); ++i) {
            const platform::MessageRequest& message = prompts.Messages()[i];
            EXPECT_EQ(message.title, QStringLiteral("Important Notice"));
            EXPECT_EQ(message.buttons, platform::vbYesNo + platform::vbExclamation);
            EXPECT_TRUE(message.prompt.endsWith(QStringLiteral("\r\n\r\nContinue with replace?")));
        }
        EXPECT_EQ(dialog.Mode(), c.replaceMode ? 1 : 0) << c.joins.size();
        EXPECT_EQ(TarnIndex::FindDialogMode(), c.replaceMode ? 2 : 1);
        EXPECT_EQ(dialog.FindCtrl()->ControlCount(), c.lines);
        EXPECT_EQ(dialog.ReplaceCtrl()->isVisible(), c.replaceMode);
        dialog.cmdClose_Click();
    }
}

// In replace mode with pattern matching and two or more find lines, a line whose first "{" is
// its first character or stands unescaped is refused before any search; only the first "{" of
// a line is examined, so "[{]" before a later brace passes.
TEST_F(FindDialog, PatternGroupsAreRefusedInTheFindPartOfAReplace) {
    StartOnAnimals();
    struct Case {
        const char* second;
        bool refused;
    };
    const Case cases[] = {
        {"{wild}", true},
        {"w{ild}", true},
        {"w[{]i{ld}", false},
        {"wild", false},
    };
    for (const Case& c : cases) {
        frmFind& dialog = Open(1);
        TypeFind(dialog, QStringLiteral("cat"));
        Join(dialog, TarnFindReplace::foPlus, QString::fromUtf8(c.second));
        dialog.chkUsePatterns()->click();
        prompts.ExpectMessage();
        Click(dialog.cmdFind());
        ASSERT_FALSE(prompts.Messages().empty());
        const QString prompt = prompts.Messages().back().prompt;
        EXPECT_EQ(
            prompt.startsWith(QStringLiteral("You cannot use pattern groups in find portion "
                                             "of a find/replace operation if it includes "
                                             "AND, OR or PLUS.\r\n\r\nPlease create a group")),
            c.refused)
            << c.second;
        if (c.refused) {
            EXPECT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find"));
            EXPECT_EQ(Settings().RecentReplaceCount, 0);
        }
        dialog.cmdClose_Click();
    }
}

// Twenty-one searches keep the newest twenty, listed newest first; a search whose name is in
// the list already takes that entry's place; replacements are listed apart.
TEST_F(FindDialog, RecentListsKeepTheNewestTwentyOfEachMode) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    EXPECT_EQ(dialog.cboPreviousSearches()->count(), 1);
    EXPECT_EQ(dialog.cboPreviousSearches()->currentText(), QStringLiteral("<Current>"));
    QStringList names;
    for (int n = 1; n <= 21; ++n) {
        TypeFind(dialog, QStringLiteral("word%1").arg(n));
        prompts.ExpectMessage();
        Click(dialog.cmdFind());
        names << TarnIndex::CurrentSearch().Name();
    }
    ASSERT_EQ(Settings().RecentSearchCount, 20);
    QComboBox& list = *dialog.cboPreviousSearches();
    ASSERT_EQ(list.count(), 21);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(list.itemText(i), names[21 - i]) << i;
    EXPECT_EQ(list.findText(names[0]), -1);

    // The same name again: updated in place, with the direction it now has.
    TypeFind(dialog, QStringLiteral("word5"));
    dialog.SetDirection(1);
    prompts.ExpectMessage();
    Click(dialog.cmdFind());
    EXPECT_EQ(Settings().RecentSearchCount, 20);
    EXPECT_EQ(list.itemText(17), names[4]);
    EXPECT_EQ(Settings().RecentSearches[3]->Direction(), 1);

    dialog.ClickReplaceTab();
    EXPECT_EQ(list.count(), 1);
    TypeFind(dialog, QStringLiteral("word1"));
    TypeReplace(dialog, QStringLiteral("x"));
    prompts.ExpectMessage();
    Click(dialog.cmdFind());
    EXPECT_EQ(Settings().RecentReplaceCount, 1);
    EXPECT_EQ(Settings().RecentSearchCount, 20);
    EXPECT_EQ(list.count(), 2);
    dialog.ClickFindTab();
    EXPECT_EQ(list.count(), 21);
}

// A recent search chosen from the list comes back with every line's own text, join and option
// boxes; "<Current>" restores nothing.
TEST_F(FindDialog, ChosenRecentSearchShowsEveryLine) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    TypeFind(dialog, QStringLiteral("cat"));
    Join(dialog, TarnFindReplace::foAnd, QStringLiteral("wild"));
    Join(dialog, TarnFindReplace::foOr, QStringLiteral("dog"));
    dialog.chkNot()->click();
    Click(dialog.cmdFind());
    EXPECT_EQ(GridRecord(), 2);
    const QString name = TarnIndex::CurrentSearch().Name();

    dialog.Reset(true);
    ASSERT_EQ(dialog.FindCtrl()->ControlCount(), 1);
    QComboBox& list = *dialog.cboPreviousSearches();
    list.setCurrentIndex(0);
    emit list.activated(0);
    EXPECT_EQ(dialog.FindCtrl()->ControlCount(), 1);
    const int item = list.findText(name);
    ASSERT_GT(item, 0);
    list.setCurrentIndex(item);
    emit list.activated(item);
    ASSERT_EQ(dialog.FindCtrl()->ControlCount(), 3);
    EXPECT_EQ(FindBox(dialog, 1)->text(), QStringLiteral("cat"));
    EXPECT_EQ(FindBox(dialog, 2)->text(), QStringLiteral("wild"));
    EXPECT_EQ(FindBox(dialog, 3)->text(), QStringLiteral("dog"));
    EXPECT_EQ(dialog.FindCtrl()->LogicChoice(1), TarnFindReplace::foAnd);
    EXPECT_EQ(dialog.FindCtrl()->LogicChoice(2), TarnFindReplace::foOr);
    EXPECT_TRUE(dialog.chkNot()->isChecked());
}

// The find-dialog open option: 0 seeds line 1 with the current cell and clears Group Results;
// 1 seeds it and brings back Group Results as it was at the last Find; 2 restores the last
// search of the mode, or leaves the dialog cleared when there is none.
TEST_F(FindDialog, OpenOptionSeedsOrRestoresTheDialog) {
    StartOnAnimals();
    const QString seed = window->Grid()->CellValue().toString();
    ASSERT_FALSE(seed.isEmpty());
    struct Case {
        qint32 option;
        bool searchedBefore;
        QString line1;
        bool group;
    };
    const Case cases[] = {
        {0, true, seed, false},
        {1, true, seed, true},
        {2, true, QStringLiteral("wild"), true},
        {2, false, QString(), false},
    };
    for (const Case& c : cases) {
        TarnIndex::ProgramPreferences().FindReplaceOptions = c.option;
        window->FindDialog().SetLastSearchName({});
        if (c.searchedBefore) {
            frmFind& dialog = Open(0);
            TypeFind(dialog, QStringLiteral("wild"));
            dialog.chkGroupResults()->setChecked(true);
            Click(dialog.cmdFind());
            dialog.UpdateButtonStates(0);
            dialog.cmdClose_Click();
            window->Grid()->SetRowBookmark(1);
            window->Grid()->FirstCell();
            ASSERT_EQ(TarnIndex::App::UndoObject().NextUndoActionDescription(),
                      QStringLiteral("Undo Group Find Results"));
            TarnIndex::App::UndoObject().Undo_();
        }
        frmFind& dialog = Open(0);
        EXPECT_EQ(FindBox(dialog)->text(), c.line1) << c.option;
        EXPECT_EQ(dialog.chkGroupResults()->isChecked(), c.group) << c.option;
        dialog.cmdClose_Click();
    }
}

// "Find Options" shows the stored option and stores the one chosen at OK; with a stored value
// outside 0 to 2 none is selected and OK keeps the value.
TEST_F(FindDialog, FindOptionsDialogStoresTheOpenOption) {
    StartOnAnimals();
    TarnIndex::ProgramSettings& settings = TarnIndex::ProgramPreferences();
    ASSERT_EQ(settings.FindReplaceOptions, 2);
    {
        TarnIndex::frmFindOptions options;
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Find Options"));
        EXPECT_TRUE(options.optRestoreLastSearch()->isChecked());
        options.optKeepSettings()->click();
        options.cmdOK_Click();
    }
    EXPECT_EQ(settings.FindReplaceOptions, 1);
    settings.FindReplaceOptions = 7;
    TarnIndex::frmFindOptions options;
    for (QRadioButton* option :
         {options.optReset(), options.optKeepSettings(), options.optRestoreLastSearch()})
        EXPECT_FALSE(option->isChecked());
    options.cmdOK_Click();
    EXPECT_EQ(settings.FindReplaceOptions, 7);
}

// Save stores the search in the first slot without a name, as type 2 when it groups, says so
// and puts it in the preference string; a full table or a refused write stores nothing and
// says no success; in create mode Save only hands the search back.
TEST_F(FindDialog, SaveStoresInTheFirstFreeSlotOnlyWhenWritten) {
    StartOnAnimals();
    // Opening an index in the main window does not fill the table yet.
    TarnIndex::SavedSearches& table = TarnIndex::SavedSearchesObject();
    ASSERT_TRUE(table.Initialize(path));
    for (qint16 slot = 1; slot <= 3; ++slot)
        ASSERT_TRUE(table.EditSearch(slot, QStringLiteral("s%1").arg(slot), 0, false, {}));
    frmFind& dialog = Open(0);
    TypeFind(dialog, QStringLiteral("cat"));
    dialog.chkGroupResults()->click();
    prompts.ExpectMessage();
    Click(dialog.cmdSave());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("Your search has been saved."));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Saved"));
    ASSERT_TRUE(table.LocateByIndex(4));
    EXPECT_EQ(table.Name(), TarnIndex::SavedSearchScratch().Name());
    EXPECT_EQ(table.SearchType(), 2);
    EXPECT_EQ(table.Data(), TarnIndex::SavedSearchScratch().All());
    EXPECT_TRUE(TarnIndex::ProgramPreferences().SavedSearches.contains(table.Name()));

    // A write the table refuses: the slot keeps its contents and no success is reported.
    window->mDB()->Database()->Link().Exec(
        QStringLiteral("CREATE TEMP TRIGGER RefuseSave BEFORE UPDATE OF Data ON SavedSearches "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    prompts.ExpectMessage();
    Click(dialog.cmdSave());
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_NE(prompts.Messages().back().prompt, QStringLiteral("Your search has been saved."));
    ASSERT_TRUE(table.LocateByIndex(5));
    EXPECT_EQ(table.Name(), QString());
    window->mDB()->Database()->Link().Exec(QStringLiteral("DROP TRIGGER RefuseSave"));

    for (qint16 slot = 5; slot <= 20; ++slot)
        ASSERT_TRUE(table.EditSearch(slot, QStringLiteral("s%1").arg(slot), 0, false, {}));
    prompts.ExpectMessage();
    Click(dialog.cmdSave());
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("Search list is full. Please use the Saved Search Manager to clear "
                             "at least one existing search."));

    dialog.SetCreateMode(true);
    EXPECT_FALSE(dialog.cmdFind()->isEnabled());
    EXPECT_TRUE(dialog.cmdSave()->isDefault());
    dialog.SetTag({});
    Click(dialog.cmdSave());
    EXPECT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(dialog.Tag(), QStringLiteral("OK"));
    EXPECT_FALSE(dialog.isVisible());
    dialog.SetCreateMode(false);
}

// Ctrl+G opens the Find tab with Group Results ticked; a search with hits groups the views,
// hides the dialog and hands control back to the main window; Undo ungroups.
TEST_F(FindDialog, GroupSearchGroupsTheViewsAndUndoUngroups) {
    StartOnAnimals();
    frmFind& dialog = Open(1);
    QTest::keyClick(FindBox(dialog), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(dialog.Mode(), 0);
    EXPECT_TRUE(dialog.chkGroupResults()->isChecked());
    const qint64 all = TarnIndex::App::GridRS()->RecordCount();
    TypeFind(dialog, QStringLiteral("cat"));
    Click(dialog.cmdFind());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(TarnIndex::FindDialogMode(), 0);
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), 3);
    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), all);
}

// Esc when idle hides the dialog; while a search runs Cancel and Esc only raise the Esc flag
// and the dialog stays; the title-bar close is refused while Close is disabled.
TEST_F(FindDialog, EscapeHidesWhenIdleAndCancelsWhenRunning) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    dialog.UpdateButtonStates(1);
    EXPECT_FALSE(dialog.cmdFind()->isEnabled());
    // The criteria stay enabled, so the box with the focus keeps it through the search.
    EXPECT_TRUE(dialog.FindCtrl()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(TarnIndex::Application::EscapePressed());
    EXPECT_TRUE(dialog.isVisible());
    dialog.UpdateButtonStates(0);
    EXPECT_FALSE(TarnIndex::Application::EscapePressed());
    QTest::keyClick(FindBox(dialog), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(TarnIndex::FindDialogMode(), 0);

    // The title-bar close: during a search it only cancels; when idle it closes the dialog,
    // which comes back cleared.
    frmFind& again = Open(1);
    TypeFind(again, QStringLiteral("cat"));
    again.UpdateButtonStates(1);
    again.close();
    EXPECT_TRUE(again.isVisible());
    EXPECT_TRUE(TarnIndex::Application::EscapePressed());
    again.UpdateButtonStates(0);
    again.close();
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(TarnIndex::CurrentSearch().SearchType(), 0);
    EXPECT_EQ(FindBox(again)->text(), QString());
}

// The window's width holds the tab page, the button column and 36 pixels of margins; the
// buttons keep 12 pixels from the right edge, the bottom group stacks up from the bottom, the
// tab strip straddles the middle of the page's top edge. Each added find line makes the window
// taller by the line's height, moving the option panel, the page and the bottom group with it;
// replace mode puts the replace control 12 pixels under the find control.
TEST_F(FindDialog, LayoutFollowsTheCriteriaControls) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    QWidget& page = *dialog.picTabContainer();
    QWidget& options = *dialog.picFindOptions();
    const auto checkFrame = [&] {
        EXPECT_EQ(dialog.width(), dialog.cmdFind()->width() + page.width() + 36);
        for (QPushButton* button : {dialog.cmdFind(), dialog.cmdSave(), dialog.cmdClose()})
            EXPECT_EQ(button->x() + button->width(), dialog.width() - 12);
        EXPECT_EQ(dialog.cmdClose()->y() + dialog.cmdClose()->height(), dialog.height() - 12);
        EXPECT_EQ(dialog.cmdReset()->y() + dialog.cmdReset()->height(), dialog.cmdClose()->y() - 6);
        EXPECT_EQ(page.height(), options.y() + options.height() + 12);
        EXPECT_EQ(dialog.height(), page.y() + page.height() + 6);
        const QWidget& strip = *dialog.tabsFind();
        EXPECT_NEAR(strip.x(), page.x() + (page.width() - strip.width()) / 2.0, 0.5);
        EXPECT_NEAR(strip.y(), page.y() - strip.height() / 2.0, 0.5);
    };
    checkFrame();
    const QWidget& find = *dialog.FindCtrl();
    EXPECT_EQ(options.y(), find.y() + find.height() + 12);

    const int height = dialog.height();
    const int findHeight = find.height();
    const int findTop = dialog.cmdFind()->y();
    const int closeTop = dialog.cmdClose()->y();
    const int optionsTop = options.y();
    Join(dialog, TarnFindReplace::foPlus, QStringLiteral("x"));
    const int line = find.height() - findHeight;
    EXPECT_GT(line, 0);
    EXPECT_EQ(dialog.height(), height + line);
    EXPECT_EQ(options.y(), optionsTop + line);
    EXPECT_EQ(dialog.cmdClose()->y(), closeTop + line);
    EXPECT_EQ(dialog.cmdFind()->y(), findTop);
    checkFrame();

    dialog.ClickReplaceTab();
    const QWidget& replace = *dialog.ReplaceCtrl();
    ASSERT_TRUE(replace.isVisible());
    EXPECT_EQ(replace.y(), find.y() + find.height() + 12);
    EXPECT_EQ(replace.x(), find.x());
    EXPECT_EQ(options.y(), replace.y() + replace.height() + 12);
    checkFrame();
    dialog.ClickFindTab();
    EXPECT_FALSE(replace.isVisible());
    EXPECT_EQ(options.y(), find.y() + find.height() + 12);
    checkFrame();
}

// The tab page's frame: a one-pixel black outline, a two-pixel grey (C0C0C0) shadow along the
// bottom and the right that starts one and two pixels in, the corners it leaves out untouched.
// Repeated paints leave the strip where it is. The dialog's picture is kept beside the tests.
TEST_F(FindDialog, TabPageFrameIsDrawnWithItsShadow) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    QWidget& page = *dialog.picTabContainer();
    const QPoint strip = dialog.tabsFind()->pos();
    const QImage image = page.grab().toImage();
    const int W = image.width();
    const int H = image.height();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb shadow = qRgb(0xC0, 0xC0, 0xC0);
    const QRgb background = image.pixel(W / 2, 3);
    ASSERT_NE(background, black);
    ASSERT_NE(background, shadow);
    struct Probe {
        int x, y;
        QRgb color;
    };
    const Probe probes[] = {
        {0, H / 2, black},      {W - 3, H / 2, black},  {W / 4, H - 3, black},
        {W / 4, 0, black},      {W - 2, H / 2, shadow}, {W - 1, H / 2, shadow},
        {W / 4, H - 2, shadow}, {W / 4, H - 1, shadow}, {W - 1, 1, background},
        {0, H - 1, background}, {1, H - 1, background}, {W - 2, 0, background},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    page.repaint();
    page.repaint();
    EXPECT_EQ(dialog.tabsFind()->pos(), strip);

    QDir().mkpath(QStringLiteral("artefacts"));
    dialog.grab().save(QStringLiteral("artefacts/find-dialog.png"));
}

// The edit view searches in the formatted index's order and shows each hit in the pane.
TEST_F(FindDialog, EditViewShowsTheHitsInThePane) {
    StartOnAnimals();
    window->Preview()->SetMode(Galley::vmMaster);
    frmFind& dialog = Open(0);
    TypeFind(dialog, QStringLiteral("cat"));
    std::vector<qint32> shown;
    Click(dialog.cmdFind());
    shown.push_back(window->Preview()->CurBookmark());
    Click(dialog.cmdFind());
    shown.push_back(window->Preview()->CurBookmark());
    Click(dialog.cmdFind());
    shown.push_back(window->Preview()->CurBookmark());
    EXPECT_EQ(shown, (std::vector<qint32>{3, 1, 5}));
    EXPECT_TRUE(window->picReplace()->FoundText().contains(QStringLiteral("tle")));
    prompts.ExpectMessage();
    Click(dialog.cmdFind());
}

// A saved search loaded into the dialog shows every find and replace line with its own text,
// and its run hands control back to the main window.
TEST_F(FindDialog, SavedSearchLoadsEveryLineAndHandsBack) {
    StartOnAnimals();
    frmFind& dialog = Open(1);
    TypeFind(dialog, QStringLiteral("cat"));
    Join(dialog, TarnFindReplace::foPlus, QStringLiteral("wild"));
    TypeReplace(dialog, QStringLiteral("dog"));
    dialog.chkWholeField()->click();
    TarnIndex::iSearchData saved;
    dialog.SaveSearch(saved);
    dialog.cmdClose_Click();

    frmFind& again = Open(0);
    again.InitWithSavedSearch(saved.All());
    EXPECT_EQ(again.Mode(), 1);
    ASSERT_EQ(again.FindCtrl()->ControlCount(), 2);
    EXPECT_EQ(FindBox(again, 1)->text(), QStringLiteral("cat"));
    EXPECT_EQ(FindBox(again, 2)->text(), QStringLiteral("wild"));
    EXPECT_EQ(again.ReplaceCtrl()->Line(0)->TextBox()->text(), QStringLiteral("dog"));
    EXPECT_TRUE(again.chkWholeField()->isChecked());
    QApplication::processEvents();
    EXPECT_EQ(again.height(), again.picTabContainer()->y() + again.picTabContainer()->height() + 6);
    prompts.ExpectMessage();
    Click(again.cmdFind());
    EXPECT_EQ(TarnIndex::FindDialogMode(), 0);
}

// The dialog's keys: Ctrl+F and Ctrl+H choose the tabs, Ctrl+R resets, Ctrl+Tab moves between
// the tab strip and the find lines.
TEST_F(FindDialog, KeysChooseTabsResetAndMoveTheFocus) {
    StartOnAnimals();
    frmFind& dialog = Open(0);
    QApplication::setActiveWindow(&dialog);
    TypeFind(dialog, QStringLiteral("cat"));
    dialog.chkNot()->click();
    QTest::keyClick(FindBox(dialog), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(dialog.Mode(), 1);
    EXPECT_EQ(dialog.HelpButton1()->TopicSuffix(), QStringLiteral("_Replace"));
    QTest::keyClick(FindBox(dialog), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(dialog.Mode(), 0);
    EXPECT_EQ(dialog.HelpButton1()->TopicSuffix(), QString());
    QTest::keyClick(FindBox(dialog), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(FindBox(dialog)->text(), QString());
    EXPECT_FALSE(dialog.chkNot()->isChecked());
    FindBox(dialog)->setFocus();
    QTest::keyClick(FindBox(dialog), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog.tabsFind()->hasFocus());
    QTest::keyClick(dialog.tabsFind(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(FindBox(dialog)->hasFocus());
}

// Whether the box paints a caret now: a dark line in the column of its cursor, nearly as tall as
// the text's line (a letter of x-height there is much shorter).
bool FindDialogCaretPainted(QLineEdit* box) {
    const QImage shot = box->grab().toImage();
    // The cursor's rectangle is centred on the cursor's position.
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal ratio = shot.devicePixelRatio();
    for (int x = cursor.center().x() - 1; x <= cursor.center().x() + 1; ++x) {
        int dark = 0;
        int rows = 0;
        for (int y = cursor.top() + 2; y <= cursor.bottom() - 2; ++y, ++rows)
            if (qGray(shot.pixel(QPoint(int(x * ratio), int(y * ratio)))) < 128) ++dark;
        if (rows > 0 && dark * 5 >= rows * 4) return true;
    }
    return false;
}

// Only the box with the focus shows a caret: through a whole blink, the other box of the
// replace dialog never paints one, whichever of the two has the focus.
TEST_F(FindDialog, OnlyTheFocusedBoxShowsACaret) {
    StartOnAnimals();
    window->Toolbars()->Click(window->Toolbars()->ToolByName(QStringLiteral("miReplace")));
    QApplication::processEvents();
    frmFind& dialog = window->FindDialog();
    ASSERT_TRUE(dialog.isVisible());
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* find = FindBox(dialog);
    QLineEdit* with = dialog.ReplaceCtrl()->Line(0)->TextBox();
    // Texts that end in letters of x-height.
    TypeFind(dialog, QStringLiteral("cat"));
    TypeReplace(dialog, QStringLiteral("emu"));
    const int blink = std::max(400, QGuiApplication::styleHints()->cursorFlashTime());
    for (QLineEdit* focused : {find, with}) {
        QLineEdit* other = focused == find ? with : find;
        SCOPED_TRACE(focused == find ? "find box" : "replace box");
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        for (QLineEdit* box : {find, with}) {
            box->deselect();
            box->end(false);
        }
        bool shown = false;
        for (int phase = 0; phase < 12; ++phase) {
            QTest::qWait(blink / 10);
            shown = shown || FindDialogCaretPainted(focused);
            EXPECT_FALSE(FindDialogCaretPainted(other)) << "phase " << phase;
        }
        EXPECT_TRUE(shown);
    }
}

// The Replace dialog worked as a person works it: opened from the toolbar, keys sent to whatever
// has the focus with the text an X11 keyboard types with them.
class ReplaceWindow : public FindDialog {
protected:
    void TearDown() override {
        TarnIndex::FindReplaceObject().SetYieldInterval(50);
        FindDialog::TearDown();
        TarnIndex::TheViewsAndGrouping().InitCurrentViewMode(TarnIndex::vmAsEntered);
    }
    bool Tool(const char* name) {
        platform::CommandBars& bars = *window->Toolbars();
        const bool clicked = bars.Click(bars.ToolByName(QString::fromLatin1(name)));
        QApplication::processEvents();
        return clicked;
    }
    // The Replace command clicked in the main window, which the click makes active.
    frmFind& OpenReplace() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(Tool("miReplace"));
        frmFind& dialog = window->FindDialog();
        EXPECT_TRUE(dialog.isVisible());
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        return dialog;
    }
    static void SelectAllAndType(const QString& text) {
        tests::PressKey(Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
        tests::TypeKeys(text);
    }
    // The text box of the dialog that has the focus, or null.
    static QLineEdit* FocusedBox(frmFind& dialog) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return box && dialog.isAncestorOf(box) ? box : nullptr;
    }
    QLineEdit* ReplaceBox(frmFind& dialog) { return dialog.ReplaceCtrl()->Line(0)->TextBox(); }
    // Shift+F10 from the grid: the edit view, its pane with the focus.
    void ToEditView() {
        TarnIndex::ProgramPreferences().MustPressF2 = false;
        FocusGrid();
        tests::PressKey(Qt::Key_F10, QString(), Qt::ShiftModifier);
        ASSERT_EQ(window->Preview()->Mode(), Galley::vmMaster);
    }
    // The Replace dialog with `find` and `with` typed into its boxes and the direction chosen.
    frmFind& TypeReplacement(const QString& find, const QString& with, qint32 direction) {
        frmFind& dialog = OpenReplace();
        tests::TypeKeys(find);
        tests::PressKey(Qt::Key_Tab, QStringLiteral("\t"));
        tests::TypeKeys(with);
        EXPECT_EQ(FindBox(dialog)->text(), find);
        EXPECT_EQ(ReplaceBox(dialog)->text(), with);
        // The dialog keeps the direction of its last search.
        dialog.SetDirection(direction);
        return dialog;
    }
    static void PressEnter() { tests::PressKey(Qt::Key_Return, QStringLiteral("\r")); }
    // Records that share headings in the edit view: "Owls" over four records, two of which
    // share the subheading "barn"; the subheading "Owls" under "Birds" over two records; "Owls
    // and Owls", with the search text twice, over two records; "Route 1" over two.
    void AddOwls() {
        AddRecords({{"Bats", "5"},
                    {"Birds|Owls", "12"},
                    {"Birds|Owls", "14"},
                    {"Owls", "29"},
                    {"Owls|barn", "30"},
                    {"Owls|barn", "31"},
                    {"Owls|snowy", "32"},
                    {"Owls and Owls", "60"},
                    {"Owls and Owls|young", "61"},
                    {"Wrens", "40"},
                    {"Route 1", "8"},
                    {"Route 1|north", "9"}});
    }
};

// Each bird's main heading: "ing" in none, one or two places.
QString BirdHeading(int i) {
    static const char* const words[] = {"Nesting", "Robins", "Wings", "Sparrow",
                                        "Singing", "Owls",   "Swing"};
    return QStringLiteral("%1 %2").arg(QLatin1String(words[i % 7])).arg(i, 3, 10, QLatin1Char('0'));
}

// The birds' records as the sqlite3 program reads them, with "ing" written as `with`.
std::string BirdRecords(int count, const QString& with) {
    QString records;
    for (int i = 1; i <= count; ++i)
        records += QStringLiteral("%1|%2/|%1\n")
                       .arg(i)
                       .arg(BirdHeading(i).replace(QStringLiteral("ing"), with));
    return records.toStdString();
}

// Replace All started before the pane has followed the hit Find showed, with the message loop
// run after every record: each hit is replaced once, the count is the number of replacements,
// and one Undo restores every record; in the data-entry view (sorted and as entered) and in the
// edit view, over the whole index and forward from the first record.
TEST_F(ReplaceWindow, ReplaceAllReplacesEachHitOnce) {
    constexpr int kBirds = 300;
    WriteIndex([](TarnIndex::TNP7Recordset& grid) {
        for (int i = 1; i <= kBirds; ++i)
            grid.AddEntry(BirdHeading(i), QString::number(i));
    });
    int hits = 0;
    for (int i = 1; i <= kBirds; ++i)
        hits += int(BirdHeading(i).count(QStringLiteral("ing")));
    Start({path});
    window->Timers().SetFollowInterval(0);
    TarnIndex::FindReplaceObject().SetYieldInterval(0);
    const std::string before = StoredRecords();
    ASSERT_EQ(before, BirdRecords(kBirds, QStringLiteral("ing")));

    struct Case {
        const char* view;
        const char* with;
        bool forward;
    };
    const Case cases[] = {
        {"miSorted", "ingX", false}, {"miSorted", "ING", false}, {"miAsEntered", "ingX", true},
        {nullptr, "ingX", false},    {nullptr, "ING", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view ? c.view : "edit view") + " -> " + c.with +
                     (c.forward ? " forward" : ""));
        // No view order: the edit view, reached from the sorted view through its command.
        if (c.view) {
            ASSERT_TRUE(Tool(c.view));
        } else {
            TarnIndex::ProgramPreferences().MustPressF2 = false;
            ASSERT_TRUE(Tool("miSorted"));
            ASSERT_TRUE(Tool("miMode"));
            ASSERT_EQ(window->Preview()->Mode(), Galley::vmMaster);
        }
        if (c.forward) window->Grid()->FirstRow(false);
        frmFind& dialog = OpenReplace();
        tests::TypeKeys(QStringLiteral("ing"));
        tests::PressKey(Qt::Key_Tab, QStringLiteral("\t"));
        tests::TypeKeys(QString::fromLatin1(c.with));
        ASSERT_EQ(ReplaceBox(dialog)->text(), QString::fromLatin1(c.with));
        // The dialog keeps the direction of its last search.
        dialog.SetDirection(c.forward ? 1 : 0);
        // Find, and Replace All at once, before the pane has followed the hit.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Return, QStringLiteral("\r"), {});
        ASSERT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find Next"));
        const size_t told = prompts.Messages().size();
        prompts.ExpectMessage();
        QTest::mouseClick(dialog.cmdReplaceAll(), Qt::LeftButton);
        ASSERT_EQ(prompts.Messages().size(), told + 1);
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QStringLiteral("%1 replacements were made.").arg(hits));
        EXPECT_EQ(StoredRecords(), BirdRecords(kBirds, QString::fromLatin1(c.with)));
        ASSERT_TRUE(Tool("miUndo"));
        EXPECT_EQ(StoredRecords(), before);
        QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
        if (!c.view) ASSERT_TRUE(Tool("miMode"));
    }
}

// Find Next with the message loop run after every record and the pane following at once shows
// each hit in turn, none twice and none skipped.
TEST_F(ReplaceWindow, FindNextShowsEachHitOnce) {
    constexpr int kBirds = 120;
    WriteIndex([](TarnIndex::TNP7Recordset& grid) {
        for (int i = 1; i <= kBirds; ++i)
            grid.AddEntry(BirdHeading(i), QString::number(i));
    });
    std::vector<qint32> expected;
    for (int i = 1; i <= kBirds; ++i)
        for (qsizetype n = BirdHeading(i).count(QStringLiteral("ing")); n > 0; --n)
            expected.push_back(i);
    Start({path});
    window->Timers().SetFollowInterval(0);
    TarnIndex::FindReplaceObject().SetYieldInterval(0);
    OpenReplace();
    tests::TypeKeys(QStringLiteral("ing"));
    std::vector<qint32> shown;
    prompts.ExpectMessage();
    while (prompts.Messages().empty() && shown.size() <= expected.size()) {
        tests::PressKey(Qt::Key_Return, QStringLiteral("\r"));
        if (prompts.Messages().empty()) shown.push_back(GridRecord());
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
}

// After each run of the Replace dialog the focus is back in a box of the dialog, so what a
// person types shows there, and Replace writes what was typed.
TEST_F(ReplaceWindow, TypingReachesTheDialogAfterEachRun) {
    AddAnimals();
    Start({path});
    frmFind& dialog = OpenReplace();
    ASSERT_EQ(FocusedBox(dialog), FindBox(dialog));
    tests::TypeKeys(QStringLiteral("cat"));
    tests::PressKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(GridRecord(), 1);
    // After Enter in Find: Tab goes on to the replacement, which takes the typing.
    ASSERT_EQ(FocusedBox(dialog), FindBox(dialog));
    tests::PressKey(Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_EQ(FocusedBox(dialog), ReplaceBox(dialog));
    tests::TypeKeys(QStringLiteral("dog"));
    EXPECT_EQ(ReplaceBox(dialog)->text(), QStringLiteral("dog"));

    // After a click on Find.
    QTest::mouseClick(dialog.cmdFind(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(GridRecord(), 1);
    ASSERT_EQ(FocusedBox(dialog), ReplaceBox(dialog));
    SelectAllAndType(QStringLiteral("emu"));
    EXPECT_EQ(ReplaceBox(dialog)->text(), QStringLiteral("emu"));

    // After Find Next.
    tests::PressKey(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find Next"));
    tests::PressKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(GridRecord(), 3);
    ASSERT_EQ(FocusedBox(dialog), ReplaceBox(dialog));

    // After Replace: the typed replacement is written and the next hit shown.
    QTest::mouseClick(dialog.cmdReplace(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(StoredRecords(),
              "1|Cats/wild/|12\n2|Apes/|3\n3|Bobemus/|7\n4|Dogs/|9\n5|Cattle/|20\n");
    EXPECT_EQ(GridRecord(), 5);
    ASSERT_NE(FocusedBox(dialog), nullptr);
    // Ctrl+Tab to the tab strip and back to the find line, which takes the typing.
    tests::PressKey(Qt::Key_Tab, QStringLiteral("\t"), Qt::ControlModifier);
    tests::PressKey(Qt::Key_Tab, QStringLiteral("\t"), Qt::ControlModifier);
    ASSERT_EQ(FocusedBox(dialog), FindBox(dialog));
    SelectAllAndType(QStringLiteral("ape"));
    EXPECT_EQ(FindBox(dialog)->text(), QStringLiteral("ape"));
}

// Replacing in the edit view writes the replacement into every record that shares the heading,
// once for each hit of the heading, by Replace All and by Replace with the next hit shown after
// each: a replacement that holds the search text (after, around or before other text, twice, or
// moving the heading elsewhere in the order) is not found again in the records that share it,
// and the second real hit of "Owls and Owls" is replaced once too. The count is the records
// written; one Undo takes back Replace All, and each Replace its own step.
TEST_F(ReplaceWindow, EditViewReplacesEachSharedHeadingOncePerHit) {
    AddOwls();
    Start({path});
    const std::string before = StoredRecords();
    // Every record written once for each hit of its own fields.
    const int written = int(QString::fromStdString(before).count(QStringLiteral("Owls")));
    ASSERT_EQ(written, 10);
    // The hits shown one by one: "Birds / Owls", "Owls" and the two of "Owls and Owls".
    constexpr int kShownHits = 4;
    ToEditView();

    const char* const replacements[] = {"Snowy Owls", "Big Owls bird", "Aardvark Owls", "Owlets",
                                        "Owls, Owls"};
    for (const char* with : replacements) {
        for (const bool all : {true, false}) {
            SCOPED_TRACE(std::string(with) + (all ? ", Replace All" : ", Replace"));
            const QString replacement = QString::fromLatin1(with);
            const std::string expected = QString::fromStdString(before)
                                             .replace(QStringLiteral("Owls"), replacement)
                                             .toStdString();
            frmFind& dialog = TypeReplacement(QStringLiteral("Owls"), replacement, 0);
            PressEnter();
            ASSERT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find Next"));
            const size_t told = prompts.Messages().size();
            prompts.ExpectMessage();
            int steps = 1;
            if (all) {
                QTest::mouseClick(dialog.cmdReplaceAll(), Qt::LeftButton);
                ASSERT_EQ(prompts.Messages().size(), told + 1);
                EXPECT_EQ(prompts.Messages().back().prompt,
                          QStringLiteral("%1 replacements were made.").arg(written));
            } else {
                // Replace, then the next hit: until the end of the index is reported.
                for (steps = 0; prompts.Messages().size() == told && steps <= 2 * kShownHits;
                     ++steps)
                    QTest::mouseClick(dialog.cmdReplace(), Qt::LeftButton);
                ASSERT_EQ(prompts.Messages().size(), told + 1);
                EXPECT_EQ(prompts.Messages().back().prompt,
                          QStringLiteral("The end of the index has been reached and %1 "
                                         "replacements were made.")
                              .arg(written));
                EXPECT_EQ(steps, kShownHits);
            }
            EXPECT_EQ(StoredRecords(), expected);
            for (int i = 0; i < steps; ++i)
                ASSERT_TRUE(Tool("miUndo"));
            EXPECT_EQ(StoredRecords(), before);
            QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
        }
    }
}

// Find Next in the edit view shows each hit once and then tells the end (or the beginning) of
// the index, in each direction, from the dialog and by the Search menu's Find Next and Find
// Previous after the dialog's first hit: also a locator printed on the line of another record
// that shares the heading, and a heading two records share (shown once, at the first of them
// that the walk reaches). A hit is told by its record and the found-text panel, whose "/y4"
// colours it.
TEST_F(ReplaceWindow, EditViewFindNextShowsEachHitOnceInEachDirection) {
    AddOwls();
    Start({path});
    ToEditView();
    using Hit = std::pair<qint32, std::string>;
    const std::vector<Hit> forward = {
        {2, "/y41/y02"}, {3, "/y41/y04"}, {6, "3/y41/y0"}, {9, "6/y41/y0"}, {11, "Route /y41/y0"}};
    const std::vector<Hit> backward = {
        {12, "Route /y41/y0"}, {9, "6/y41/y0"}, {6, "3/y41/y0"}, {3, "/y41/y04"}, {2, "/y41/y02"}};
    struct Case {
        const char* name;
        qint32 direction;
        Qt::Key start; // with Ctrl in the pane
        const std::vector<Hit>& hits;
        const char* notice;
        const char* command; // after the first hit; none: Enter in the dialog
    };
    const Case cases[] = {
        {"Forward", 1, Qt::Key_Home, forward, "The end of the index", nullptr},
        {"Backward", 2, Qt::Key_End, backward, "The beginning of the index", nullptr},
        {"All", 0, Qt::Key_End, forward, "The end of the index", nullptr},
        {"Find Next", 1, Qt::Key_Home, forward, "The end of the index", "miFindNext"},
        {"Find Previous", 2, Qt::Key_End, backward, "The beginning of the index", "miFindPrevious"},
    };
    const TarnIndex::FindReplace& engine = TarnIndex::FindReplaceObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus == window->Preview() || window->Preview()->isAncestorOf(focus));
        tests::PressKey(c.start, QString(), Qt::ControlModifier);
        OpenReplace().SetDirection(c.direction);
        tests::TypeKeys(QStringLiteral("1"));
        std::vector<Hit> shown;
        const size_t told = prompts.Messages().size();
        prompts.ExpectMessage();
        while (prompts.Messages().size() == told && shown.size() <= c.hits.size() + 2) {
            if (c.command && !shown.empty())
                ASSERT_TRUE(Tool(c.command));
            else
                PressEnter();
            if (prompts.Messages().size() == told)
                shown.emplace_back(engine.LastFoundRecNo(),
                                   window->picReplace()->FoundText().toStdString());
        }
        EXPECT_EQ(shown, c.hits);
        ASSERT_EQ(prompts.Messages().size(), told + 1);
        EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(QString::fromLatin1(c.notice)))
            << prompts.Messages().back().prompt.toStdString();
        QTest::mouseClick(window->FindDialog().cmdClose(), Qt::LeftButton);
        ActivateWindow();
    }
}

// A Replace All over thousands of hits a record apart, at the program's own slice of work between
// two turns of the message loop: a 10 ms timer keeps firing through the run; Cancel clicked, or
// Escape pressed, by a timer mid-run stops it with the records written so far, which one Undo
// takes back, and no count is reported for the stopped run.
TEST_F(ReplaceWindow, LongReplaceAllLetsEventsRunAndStopsOnCancel) {
    constexpr int kRings = 2000;
    WriteIndex([](TarnIndex::TNP7Recordset& grid) {
        for (int i = 1; i <= kRings; ++i)
            grid.AddEntry(QStringLiteral("Ring %1").arg(i, 4, 10, QLatin1Char('0')),
                          QString::number(i));
    });
    Start({path});
    const std::string before = StoredRecords();
    // The records whose heading holds the replacement, as the sqlite3 program reads them.
    const auto changed = [&] {
        const QStringList rows =
            QString::fromStdString(StoredRecords()).split(u'\n', Qt::SkipEmptyParts);
        std::vector<int> records;
        for (const QString& row : rows)
            if (row.contains(QStringLiteral("ingX")))
                records.push_back(row.section(u'|', 0, 0).toInt());
        return records;
    };

    struct Case {
        const char* name;
        // How the run is stopped at the fifth tick; none: it runs to the end.
        std::function<void(frmFind&)> stop;
    };
    const Case cases[] = {
        {"to the end", nullptr},
        {"Cancel", [](frmFind& dialog) { QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton); }},
        {"Escape", [](frmFind&) { tests::PressKey(Qt::Key_Escape, QStringLiteral("\x1b")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmFind& dialog = TypeReplacement(QStringLiteral("ing"), QStringLiteral("ingX"), 0);
        PressEnter();
        ASSERT_EQ(dialog.cmdFind()->text(), QStringLiteral("Find Next"));
        int ticks = 0;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!TarnIndex::Application::SearchRunning()) return;
            if (++ticks == 5 && c.stop) c.stop(dialog);
        });
        tick.start();
        const size_t told = prompts.Messages().size();
        if (!c.stop) prompts.ExpectMessage();
        QTest::mouseClick(dialog.cmdReplaceAll(), Qt::LeftButton);
        tick.stop();
        const std::vector<int> records = changed();
        if (!c.stop) {
            EXPECT_GE(ticks, 10);
            ASSERT_EQ(prompts.Messages().size(), told + 1);
            EXPECT_EQ(prompts.Messages().back().prompt,
                      QStringLiteral("%1 replacements were made.").arg(kRings));
            EXPECT_EQ(records.size(), size_t(kRings));
        } else {
            EXPECT_EQ(prompts.Messages().size(), told);
            // The records of the hits replaced before the stop, in the order of the walk.
            ASSERT_GT(records.size(), 0u);
            ASSERT_LT(records.size(), size_t(kRings));
            for (size_t i = 0; i < records.size(); ++i)
                ASSERT_EQ(records[i], int(i) + 1);
            EXPECT_EQ(TarnIndex::FindReplaceObject().ReplaceCount(), int(records.size()));
        }
        EXPECT_EQ(dialog.cmdClose()->text(), QStringLiteral("Close"));
        ASSERT_TRUE(Tool("miUndo"));
        EXPECT_EQ(StoredRecords(), before);
        QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
    }
}

} // namespace
