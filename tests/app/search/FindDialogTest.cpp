// The find and replace dialog through the real main window over a real index file: an indexer
// finds, replaces, groups, reuses recent searches and saves searches.
#include "app/config/IndexSettings.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/search/SavedSearches.h"
#include "app/search/SearchObjects.h"
#include "app/search/frmFind.h"
#include "app/search/frmFindOptions.h"
#include "app/search/iSearchData.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace {

using TarnFindReplace::fLogicOptions;
using TarnIndex::frmFind;

class FindDialog : public MainWindowFixture {
protected:
    // Cats, dogs and birds; "cat" is in records 1, 3 and 5.
    void StartOnAnimals() {
        AddRecords({{"Cats|wild", "12"},
                    {"Apes", "3"},
                    {"Bobcats", "7"},
                    {"Dogs", "9"},
                    {"Cattle", "20"}});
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

} // namespace
