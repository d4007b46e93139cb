// The define sections dialog: its group list answering the grid, the moves, the locked first
// group, the delete and its refusal, members in lower case, and OK, Cancel and the close box on
// a working copy of the section groups.
#include "app/options/frmDefineSections.h"
#include "controls/grid/Ledger.h"
#include "core/format/SectionGroups.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using TarnIndex::frmDefineSections;
using TarnIndex::SectionGroupList;

namespace {

Galley::SectionGroups ThreeGroups() {
    Galley::SectionGroups groups;
    groups.Add(QStringLiteral("Symbols"), QStringLiteral("!@#"), false, true);
    groups.Add(QStringLiteral("Numbers"), QStringLiteral("0123"), true, false);
    groups.Add(QStringLiteral("A"), QStringLiteral("a"), false, false);
    return groups;
}

QString Names(const Galley::SectionGroups& groups) {
    QStringList names;
    for (const auto& group : groups)
        names << group->Section + (group->Protected ? "*" : "");
    return names.join(u',');
}

// Fault: a position outside 1 to n is not taken by the absolute move, and the delete there
// removes nothing.
TEST(SectionGroupList, PositionsOutsideTheListChangeNothing) {
    SectionGroupList list;
    list.Load(ThreeGroups());
    EXPECT_FALSE(list.Changed());
    const struct {
        qint64 index;
        qint64 position;
    } moves[] = {{0, 1}, {2, 3}, {3, 3}, {-1, 3}, {-5, 3}, {1, 2}};
    for (const auto& move : moves) {
        qint64 index = move.index;
        list.DBGotoAbsolutePosition(index);
        EXPECT_EQ(list.Position(), move.position) << move.index;
    }
    list.DBMoveLast();
    list.DBMoveNext();
    list.DBDeleteCurrentRec();
    list.DBMoveFirst();
    list.DBMovePrevious();
    list.DBDeleteCurrentRec();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.Changed());
    bool found = false;
    list.DBGotoBookmark(4, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(list.Position(), 0);
    list.DBGotoBookmark(2, found);
    EXPECT_TRUE(found);
    list.DBDeleteCurrentRec();
    EXPECT_EQ(list.Groups().at(1).Section, "A");
    EXPECT_TRUE(list.Changed());
}

// The dialog over Groups, worked by Script.
bool RunDialog(Galley::SectionGroups& groups,
               const std::function<void(frmDefineSections&)>& script) {
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([&](QDialog& shown) {
        auto* form = qobject_cast<frmDefineSections*>(&shown);
        ASSERT_NE(form, nullptr);
        script(*form);
    });
    return TarnIndex::OpenDefineSections(nullptr, groups);
}

TEST(DefineSections, MovesAtBothEndsBeepAndMovesCarryTheWholeGroup) {
    tests::ScriptedPrompts prompts;
    Galley::SectionGroups groups = ThreeGroups();
    const bool accepted = RunDialog(groups, [&](frmDefineSections& form) {
        EXPECT_EQ(form.windowTitle(), "Define Sections");
        form.Grid->SetRowBookmark(1);
        form.cmdMoveUp->click();
        form.Grid->SetRowBookmark(3);
        form.cmdMoveDown->click();
        EXPECT_EQ(prompts.Beeps(), 2);
        EXPECT_FALSE(form.Changed());
        form.Grid->SetRowBookmark(2);
        form.cmdMoveUp->click(); // Numbers first
        EXPECT_EQ(form.Grid->RowBookmark(), 1);
        EXPECT_TRUE(form.Groups().at(1).Protected) << "Protected moves with its group";
        form.cmdMoveDown->click(); // and back
        form.cmdMoveDown->click(); // Numbers last
        EXPECT_EQ(form.Grid->RowBookmark(), 3);
        form.cmdOK->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Names(groups), "Symbols*,A,Numbers");
    EXPECT_EQ(groups.Item(3)->Members, "0123");
    EXPECT_TRUE(groups.Item(3)->Suppress);
}

TEST(DefineSections, MovingDownFromTheLastVisibleRowScrollsByOne) {
    Galley::SectionGroups groups;
    groups.CreateDefaultSections();
    ASSERT_GT(groups.Count(), 20);
    RunDialog(groups, [](frmDefineSections& form) {
        const int rows = form.Grid->GridRows();
        ASSERT_GT(rows, 3);
        const Ledger::Bookmark top = form.Grid->TopRowBookmark();
        form.Grid->SetRowBookmark(top + rows - 2);
        EXPECT_EQ(form.Grid->TopRowBookmark(), top);
        form.cmdMoveDown->click();
        EXPECT_EQ(form.Grid->TopRowBookmark(), top + 1);
        EXPECT_EQ(form.Grid->RowBookmark(), top + rows - 1);
        form.cmdCancel->click();
    });
}

TEST(DefineSections, FirstGroupIsLockedAndMembersAreLowerCased) {
    tests::ScriptedPrompts prompts;
    Galley::SectionGroups groups = ThreeGroups();
    RunDialog(groups, [&](frmDefineSections& form) {
        QVariant value;
        for (int field : {1, 2, 3}) {
            bool cancel = false;
            form.Grid->SetRowBookmark(1);
            form.EnterEdit(field, value, cancel);
            EXPECT_EQ(cancel, field != 3) << field;
            form.Grid->SetRowBookmark(2);
            cancel = false;
            form.EnterEdit(field, value, cancel);
            EXPECT_FALSE(cancel) << field;
        }
        EXPECT_EQ(prompts.Beeps(), 2);
        form.Grid->SetFieldNo(2);
        int key = 'Q';
        form.KeyPress(key);
        EXPECT_EQ(key, 'q');
        form.Grid->SetFieldNo(1);
        key = 'Q';
        form.KeyPress(key);
        EXPECT_EQ(key, 'Q');
        form.cmdCancel->click();
    });
}

TEST(DefineSections, DeleteIsRefusedWithOneGroupAndConfirmedOtherwise) {
    tests::ScriptedPrompts prompts;
    Galley::SectionGroups one;
    one.Add(QStringLiteral("All"), QString(), false, false);
    prompts.ExpectMessage();
    RunDialog(one, [](frmDefineSections& form) {
        form.cmdDelete->click();
        form.cmdOK->click();
    });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, "You cannot delete the last remaining section.");
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(one.Count(), 1);

    Galley::SectionGroups groups = ThreeGroups();
    prompts.ExpectMessage(platform::vbNo);
    prompts.ExpectMessage(platform::vbYes);
    RunDialog(groups, [](frmDefineSections& form) {
        form.Grid->SetRowBookmark(2);
        form.cmdDelete->click();
        EXPECT_EQ(form.Count(), 3);
        form.cmdDelete->click();
        EXPECT_EQ(form.Count(), 2);
        form.cmdOK->click();
    });
    EXPECT_EQ(prompts.Messages().at(1).title, "Please Confirm");
    EXPECT_EQ(Names(groups), "Symbols*,A");
}

TEST(DefineSections, OKWithoutChangeCancelAndCloseBoxKeepTheSameGroups) {
    for (int ending : {0, 1, 2}) {
        Galley::SectionGroups groups = ThreeGroups();
        const auto first = groups.Item(1);
        RunDialog(groups, [ending](frmDefineSections& form) {
            if (ending > 0) {
                form.Grid->SetRowBookmark(2);
                form.cmdMoveUp->click();
            }
            if (ending == 0)
                form.cmdOK->click();
            else if (ending == 1)
                form.cmdCancel->click();
            else
                form.close();
        });
        EXPECT_EQ(groups.Item(1), first) << ending;
        EXPECT_EQ(Names(groups), "Symbols*,Numbers,A") << ending;
    }
}

TEST(DefineSections, Screenshot) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    Galley::SectionGroups groups;
    groups.CreateDefaultSections();
    frmDefineSections form(groups);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    EXPECT_TRUE(form.grab().save(QDir(dir).filePath(QStringLiteral("define-sections.png"))));
}

} // namespace
