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

} // namespace
