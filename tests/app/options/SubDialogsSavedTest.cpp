// The custom page-range rules and the alphabet sections edited through the index options
// dialog over a real index: OK of both dialogs saves them into the index's configuration, so
// they are there when the index is opened again; Cancel of the options dialog drops them.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/options/frmCustomPageRangeConflation.h"
#include "app/options/frmDefineSections.h"
#include "controls/grid/Ledger.h"
#include "core/format/SectionGroups.h"

namespace {

using TarnIndex::frmIndexOptions;

// The "<Custom>" entry of the range styles.
constexpr int kCustomRangeStyle = 5;

class SubDialogsSaved : public tests::IndexOptionsFixture {
protected:
    // Opens the index options dialog on Tab; Open works the control that opens the sub-dialog,
    // Edit works the sub-dialog, and the options dialog ends with OK or Cancel.
    template <typename SubDialog>
    void Run(int Tab, const std::function<void(frmIndexOptions&)>& Open,
             const std::function<void(SubDialog&)>& Edit, bool KeepOptions) {
        RunIndexOptions([&](frmIndexOptions& options) {
            options.tabOptions->SetCurrentTab(qint16(Tab));
            tests::ScriptedDialogs dialogs;
            dialogs.Expect([&](QDialog& shown) {
                auto* form = qobject_cast<SubDialog*>(&shown);
                ASSERT_NE(form, nullptr);
                Edit(*form);
            });
            Open(options);
            if (KeepOptions)
                options.cmdOK->click();
            else
                options.cmdCancel->click();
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

} // namespace
