// The small dialogs the index options dialog opens, worked through their openers as the indexer
// would: the section style and the choice of a user-defined style to delete; OK, Cancel and the
// close box; and a screenshot of each under Xvfb.
#include "app/options/OptionSubDialogs.h"
#include "app/options/frmDeleteUserDefinedIndexStyle.h"
#include "app/options/frmStyle.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using TarnIndex::SelectStyleChoice;

namespace {

enum class Ending { OK, Cancel, CloseBox };

template <typename Form> Form& As(QDialog& shown) {
    auto* form = qobject_cast<Form*>(&shown);
    EXPECT_NE(form, nullptr);
    return *form;
}

void End(QDialog& dialog, Ending ending, QPushButton* ok, QPushButton* cancel) {
    if (ending == Ending::OK)
        ok->click();
    else if (ending == Ending::Cancel)
        cancel->click();
    else
        dialog.close();
}

bool Same(const SelectStyleChoice& a, const SelectStyleChoice& b) {
    return a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline &&
           a.SmallCaps == b.SmallCaps && a.StrikeThru == b.StrikeThru && a.Case == b.Case;
}

TEST(SelectStyle, ShowsTheChoiceAndReadsEveryControlBackOnlyOnOK) {
    // Bold, Italic, Underline, StrikeThru, SmallCaps, Case.
    const SelectStyleChoice start{true, false, true, false, true, 3};
    const SelectStyleChoice flipped{false, true, false, true, false, 4};
    for (Ending ending : {Ending::OK, Ending::Cancel, Ending::CloseBox}) {
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto& form = As<TarnIndex::frmStyle>(shown);
            EXPECT_EQ(form.windowTitle(), "Select Style");
            EXPECT_TRUE(form.findChild<QRadioButton*>("optLowercase")->isChecked());
            for (const char* name : {"chkBold", "chkUnderline", "chkSmallCaps"})
                EXPECT_TRUE(form.findChild<QCheckBox*>(name)->isChecked()) << name;
            for (const char* name :
                 {"chkBold", "chkItalic", "chkUnderline", "chkSmallCaps", "chkStrikeThru"})
                form.findChild<QCheckBox*>(name)->click();
            form.findChild<QRadioButton*>("optTitleCase")->click();
            End(form, ending, form.OKButton, form.CancelButton);
        });
        SelectStyleChoice choice = start;
        const bool accepted = TarnIndex::OpenSelectStyle(nullptr, choice);
        EXPECT_EQ(accepted, ending == Ending::OK) << int(ending);
        EXPECT_TRUE(Same(choice, ending == Ending::OK ? flipped : start)) << int(ending);
    }
}

// A stored case with no button (out of range) shows none chosen and is kept on OK.
TEST(SelectStyle, CaseWithoutAButtonIsKept) {
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& shown) {
        auto& form = As<TarnIndex::frmStyle>(shown);
        for (QRadioButton* button : form.Cases)
            EXPECT_FALSE(button->isChecked());
        form.OKButton->click();
    });
    SelectStyleChoice choice;
    choice.Case = 9;
    EXPECT_TRUE(TarnIndex::OpenSelectStyle(nullptr, choice));
    EXPECT_EQ(choice.Case, 9);
}

TEST(DeleteUserDefinedIndexStyle, AnswersTheSelectedNameOrNothing) {
    const struct {
        const char* names;
        int select; // -1: no selection
        Ending ending;
        int listed;
        const char* chosen;
    } cases[] = {
        {"Alpha\tBeta\tGamma", 1, Ending::OK, 3, "Beta"},
        {"Alpha\tBeta\tGamma", -1, Ending::OK, 3, ""},
        {"Alpha\tBeta", 0, Ending::Cancel, 2, ""},
        {"Alpha\tBeta", 0, Ending::CloseBox, 2, ""},
        {"", -1, Ending::OK, 0, ""},
        {"Only", 0, Ending::OK, 1, "Only"},
    };
    for (const auto& c : cases) {
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto& form = As<TarnIndex::frmDeleteUserDefinedIndexStyle>(shown);
            EXPECT_EQ(form.windowTitle(), "Delete User Defined Index Style");
            EXPECT_EQ(form.lstStyles->count(), c.listed) << c.names;
            if (c.select >= 0)
                form.lstStyles->setCurrentRow(c.select);
            else
                form.lstStyles->clearSelection();
            End(form, c.ending, form.cmdOK, form.cmdCancel);
        });
        QString chosen = QStringLiteral("left over");
        const bool picked = TarnIndex::OpenDeleteUserDefinedIndexStyle(
            nullptr, QString::fromLatin1(c.names), chosen);
        EXPECT_EQ(chosen, QLatin1String(c.chosen)) << c.names << " " << c.select;
        EXPECT_EQ(picked, !chosen.isEmpty());
    }
}

// Filling the list again replaces what it held.
TEST(DeleteUserDefinedIndexStyle, SetStyleNamesReplacesTheList) {
    TarnIndex::frmDeleteUserDefinedIndexStyle form;
    form.SetStyleNames(QStringLiteral("A\tB"));
    form.SetStyleNames(QStringLiteral("C"));
    ASSERT_EQ(form.lstStyles->count(), 1);
    EXPECT_EQ(form.lstStyles->item(0)->text(), "C");
    form.SetStyleNames(QString());
    EXPECT_EQ(form.lstStyles->count(), 0);
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), each small dialog is saved as a picture.
TEST(SmallOptionDialogs, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    TarnIndex::frmStyle style;
    TarnIndex::frmDeleteUserDefinedIndexStyle remove;
    remove.SetStyleNames(QStringLiteral("Alpha\tBeta"));
    const std::pair<QDialog*, const char*> shots[] = {{&style, "select-style.png"},
                                                      {&remove, "delete-index-style.png"}};
    for (const auto& [dialog, file] : shots) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(50);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QLatin1String(file)))) << file;
        dialog->hide();
    }
}

} // namespace
