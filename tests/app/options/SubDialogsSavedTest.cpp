// The custom page-range rules and the alphabet sections edited through the index options
// dialog over a real index: OK of both dialogs saves them into the index's configuration, so
// they are there when the index is opened again; Cancel of the options dialog drops them. Rules
// and groups typed into the dialogs' grids with keys reach the index and the pane.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/main/CommandDispatch.h"
#include "app/options/frmCustomPageRangeConflation.h"
#include "app/options/frmDefineSections.h"
#include "controls/grid/Ledger.h"
#include "core/format/SectionGroups.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/controls/grid/GridTyping.h"

namespace {

using TarnIndex::frmIndexOptions;

// The "<Custom>" entry of the range styles.
constexpr int kCustomRangeStyle = 5;

class SubDialogsSaved : public tests::IndexOptionsFixture {
protected:
    // Chooses Options > Index... and shows Tab; Open works the control that opens the
    // sub-dialog, Edit works the sub-dialog, and the options dialog ends with OK or Cancel.
    template <typename SubDialog>
    void Run(int Tab, const std::function<void(frmIndexOptions&)>& Open,
             const std::function<void(SubDialog&)>& Edit, bool KeepOptions) {
        ChooseIndexOptions([&](frmIndexOptions& options) {
            options.tabOptions->SetCurrentTab(qint16(Tab));
            QApplication::processEvents();
            tests::ScriptedDialogs dialogs;
            dialogs.Expect([&](QDialog& shown) {
                auto* form = qobject_cast<SubDialog*>(&shown);
                ASSERT_NE(form, nullptr);
                form->activateWindow();
                QApplication::processEvents();
                Edit(*form);
            });
            Open(options);
            QTest::mouseClick(KeepOptions ? options.cmdOK : options.cmdCancel, Qt::LeftButton);
        });
    }

    // Closes the index's window and opens the index again.
    void Reopen() {
        window.reset();
        Start({path});
        ASSERT_NE(Settings(), nullptr);
    }

    void EditRules(const std::function<void(TarnIndex::frmCustomPageRangeConflation&)>& Edit,
                   bool KeepOptions) {
        Run<TarnIndex::frmCustomPageRangeConflation>(
            frmIndexOptions::tabLocators,
            [](frmIndexOptions& options) {
                // Reselecting "<Custom>" opens the rules again.
                options.cboCombineOptions->setCurrentIndex(0);
                options.cboCombineOptions->setCurrentIndex(kCustomRangeStyle);
            },
            Edit, KeepOptions);
    }

    QString Rules() { return Settings()->LocatorInfo().GetConflateDataAsString(); }

    // Chooses Options > Index... in the window; Script works the index options dialog.
    void ChooseIndexOptions(const std::function<void(frmIndexOptions&)>& Script) {
        TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
        platform::Band& band = window->Toolbars()->BandByName(QStringLiteral("OptionsBand"));
        const int index = band.IndexOf(QStringLiteral("miIndexOptions"));
        ASSERT_TRUE(index >= 0 && band.Widget() && index < band.Widget()->actions().size());
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto* options = qobject_cast<frmIndexOptions*>(&shown);
            ASSERT_NE(options, nullptr);
            options->activateWindow();
            QApplication::processEvents();
            Script(*options);
        });
        band.Widget()->actions().at(index)->trigger();
        QApplication::processEvents();
    }

    // Whether the formatted-index pane comes to show its lines in this order, on its timer.
    bool PaneShows(const QString& lines) {
        for (int i = 0; i < 100; ++i) {
            if (PaneLines().join(u'|').contains(lines)) return true;
            QTest::qWait(20);
        }
        ADD_FAILURE() << PaneLines().join(u'|').toStdString();
        return false;
    }

    // The names of the section groups loaded with the index, in order.
    QStringList SectionNames() {
        QStringList names;
        for (const QString& entry : Settings()->SectionGroupsText.split(u'\t'))
            names << entry.section(u'|', 0, 0);
        return names;
    }
};

// A rule typed into the grid is saved beside the new index's rule and comes back with the index;
// Cancel of the options dialog keeps what was saved; deleting every rule saves the empty rule set.
TEST_F(SubDialogsSaved, PageRangeRulesReachTheIndex) {
    struct Case {
        const char* name;
        std::function<void(TarnIndex::frmCustomPageRangeConflation&)> edit;
        bool keepOptions;
        QString saved;
    };
    const Case cases[] = {
        {"Typed",
         [](TarnIndex::frmCustomPageRangeConflation& form) {
             form.DBAppendBlank();
             for (auto [field, value] :
                  {std::pair{1, QVariant(QStringLiteral("200-299"))}, std::pair{2, QVariant(1)},
                   std::pair{3, QVariant(0)}, std::pair{4, QVariant(2)}})
                 form.DBSaveField(field, value);
             form.cmdOK->click();
         },
         true, "1-99:0:0:0\t200-299:1:0:2"},
        {"OptionsCancelled",
         [](TarnIndex::frmCustomPageRangeConflation& form) {
             form.DBMoveFirst();
             form.DBDeleteCurrentRec();
             form.cmdOK->click();
         },
         false, "1-99:0:0:0\t200-299:1:0:2"},
        {"EveryRuleDeleted",
         [](TarnIndex::frmCustomPageRangeConflation& form) {
             while (!form.Rules().empty()) {
                 form.DBMoveFirst();
                 form.DBDeleteCurrentRec();
             }
             form.cmdOK->click();
         },
         true, ""},
    };
    for (const Case& c : cases) {
        EditRules(c.edit, c.keepOptions);
        EXPECT_EQ(Rules(), c.saved) << c.name;
        Reopen();
        EXPECT_EQ(Rules(), c.saved) << c.name << " after reopening";
        EXPECT_EQ(Settings()->LocatorInfo().RangeStyle(), kCustomRangeStyle) << c.name;
    }
}

// A group moved up is saved in its new place, and comes back with the index; Cancel of the
// options dialog keeps the saved order.
TEST_F(SubDialogsSaved, SectionsReachTheIndex) {
    const auto openSections = [](frmIndexOptions& options) { options.cmdDefineGroups->click(); };
    const QStringList stored = SectionNames();
    ASSERT_GT(stored.size(), 3);
    QStringList moved = stored;
    moved.swapItemsAt(2, 3);
    for (bool keepOptions : {false, true}) {
        // New sections need a resort, which the Options command announces.
        if (keepOptions) prompts.ExpectMessage();
        Run<TarnIndex::frmDefineSections>(
            frmIndexOptions::tabIndexStyle, openSections,
            [](TarnIndex::frmDefineSections& form) {
                form.Grid->SetRowBookmark(4);
                form.cmdMoveUp->click();
                form.cmdOK->click();
            },
            keepOptions);
        // The groups are read back from the index's configuration.
        Reopen();
        EXPECT_EQ(SectionNames(), keepOptions ? moved : stored)
            << keepOptions << ": " << SectionNames().join(u',').toStdString();
    }
}

// A rule typed into the blank row of the rules grid, reached through the range style list by
// keys: the range typed with blanks around it is stored without them, the rule is picked from
// its list with Alt+Down and Return, after which the keys go on in the grid, and the pane
// shortens the index's page ranges by the rule and its minimum digits.
TEST_F(SubDialogsSaved, PageRangeRulesAreTypedIntoTheGrid) {
    window.reset();
    AddRecords({{"Herons", "123-128"}});
    Start({path});
    Run<TarnIndex::frmCustomPageRangeConflation>(
        frmIndexOptions::tabLocators,
        [](frmIndexOptions& options) {
            options.cboCombineOptions->setFocus();
            tests::PressKey(Qt::Key_End); // "<Custom>"
        },
        [](TarnIndex::frmCustomPageRangeConflation& rules) {
            // Below the new index's rule.
            tests::ClickGridCell(*rules.Grid, 1, 2);
            tests::TypeKeys(QStringLiteral(" 100-199 "));
            tests::PressKey(Qt::Key_Tab);
            tests::PressKey(Qt::Key_Down, Qt::AltModifier);
            tests::PressKey(Qt::Key_Down);
            tests::PressKey(Qt::Key_Return);
            // Return took the choice and went on to Repeat.
            tests::PressKey(Qt::Key_Tab);
            tests::TypeKeys(QStringLiteral("2"));
            tests::PressKey(Qt::Key_Return);
            QTest::mouseClick(rules.cmdOK, Qt::LeftButton);
        },
        true);
    const QString stored = QStringLiteral("1-99:0:0:0\t100-199:1:0:2");
    EXPECT_EQ(Rules(), stored);
    Reopen();
    EXPECT_EQ(Rules(), stored);
    EXPECT_TRUE(PaneShows(QStringLiteral("Herons, 123\u201328")));
}

// A group typed on the new row after Add, its members in capitals and Suppress ticked with the
// space bar, then moved up below the first group while still being typed: it is stored whole
// with its members in lower case, and the index sorts the headings of its letter first.
TEST_F(SubDialogsSaved, SectionsAreTypedIntoTheGrid) {
    prompts.ExpectMessage(); // the resort the new sections need
    Run<TarnIndex::frmDefineSections>(
        frmIndexOptions::tabIndexStyle,
        [](frmIndexOptions& options) {
            QTest::mouseClick(options.cmdDefineGroups, Qt::LeftButton);
        },
        [](TarnIndex::frmDefineSections& sections) {
            QTest::mouseClick(sections.cmdAdd, Qt::LeftButton);
            tests::TypeFields({QStringLiteral("Birds"), QStringLiteral("B")});
            tests::PressKey(Qt::Key_Tab);
            tests::PressKey(Qt::Key_Space);
            for (qint64 n = sections.Count(); n > 2; --n)
                QTest::mouseClick(sections.cmdMoveUp, Qt::LeftButton);
            QTest::mouseClick(sections.cmdOK, Qt::LeftButton);
        },
        true);
    Reopen();
    const QStringList groups = Settings()->SectionGroupsText.split(u'\t');
    ASSERT_GT(groups.size(), 2);
    EXPECT_EQ(groups.at(1).toStdString(), "Birds|b|True|False");
    EXPECT_TRUE(PaneShows(QStringLiteral("Bobcats, 7|aardvarks, 30")));
}

} // namespace
