// The custom page-range rules dialog: its rule list answering the grid (as a table over an event
// log), the sort keys and the cleaning on OK, and the dialog worked through its opener on a
// locator settings working copy.
#include "app/options/PageRangeRules.h"
#include "app/options/frmCustomPageRangeConflation.h"
#include "controls/grid/Ledger.h"
#include "core/format/iLocatorInfo.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using TarnIndex::PageRangeRule;
using TarnIndex::PageRangeRuleList;

namespace {

// One event of the grid and what the list answers after it, as text: the position, BOF, EOF,
// the bookmark and the Range of the current rule ("-" when none).
QString State(PageRangeRuleList& list) {
    bool bof = false, eof = false;
    Ledger::Bookmark bookmark = -1;
    QVariant range;
    list.DBQueryBOF(bof);
    list.DBQueryEOF(eof);
    list.DBQueryBookmark(bookmark);
    list.DBQueryField(1, range);
    return QStringLiteral("%1 %2%3 %4 %5")
        .arg(list.Position())
        .arg(bof ? "B" : "-")
        .arg(eof ? "E" : "-")
        .arg(bookmark)
        .arg(range.isValid() ? range.toString() : QStringLiteral("-"));
}

TEST(PageRangeRuleList, AnswersTheGridsMovesAsATable) {
    PageRangeRuleList list;
    list.Load(QStringLiteral("1-99:1:0:2\t200-299:0:1:3"));
    const struct {
        const char* event;
        std::function<void()> act;
        const char* state;
    } log[] = {
        {"loaded", [] {}, "0 B- 0 -"},
        {"first", [&] { list.DBMoveFirst(); }, "1 -- 1 1-99"},
        {"previous", [&] { list.DBMovePrevious(); }, "0 B- 0 -"},
        {"previous at 0", [&] { list.DBMovePrevious(); }, "0 B- 0 -"},
        {"next from before the first", [&] { list.DBMoveNext(); }, "1 -- 1 1-99"},
        {"last", [&] { list.DBMoveLast(); }, "2 -- 2 200-299"},
        {"next past the last", [&] { list.DBMoveNext(); }, "3 -E 0 -"},
        {"next stays past", [&] { list.DBMoveNext(); }, "3 -E 0 -"},
        {"absolute 0",
         [&] {
             qint64 i = 0;
             list.DBGotoAbsolutePosition(i);
         },
         "1 -- 1 1-99"},
        {"absolute 2 ignored",
         [&] {
             qint64 i = 2;
             list.DBGotoAbsolutePosition(i);
         },
         "1 -- 1 1-99"},
        {"absolute -1 ignored",
         [&] {
             qint64 i = -1;
             list.DBGotoAbsolutePosition(i);
         },
         "1 -- 1 1-99"},
        {"bookmark 2",
         [&] {
             bool f = false;
             list.DBGotoBookmark(2, f);
             EXPECT_TRUE(f);
         },
         "2 -- 2 200-299"},
        {"bookmark 3 not found",
         [&] {
             bool f = true;
             list.DBGotoBookmark(3, f);
             EXPECT_FALSE(f);
         },
         "2 -- 2 200-299"},
        {"bookmark 0 not found",
         [&] {
             bool f = true;
             list.DBGotoBookmark(0, f);
             EXPECT_FALSE(f);
         },
         "2 -- 2 200-299"},
        {"append", [&] { list.DBAppendBlank(); }, "3 -- 3 "},
        {"delete the new rule", [&] { list.DBDeleteCurrentRec(); }, "3 -E 0 -"},
    };
    for (const auto& step : log) {
        step.act();
        EXPECT_EQ(State(list), QLatin1String(step.state)) << step.event;
    }
    qint64 index = -1;
    list.DBMoveFirst();
    list.DBQueryAbsolutePosition(index);
    EXPECT_EQ(index, 0);
    list.DBMovePrevious();
    list.DBQueryAbsolutePosition(index);
    EXPECT_EQ(index, 0) << "before the first row";
}

TEST(PageRangeRuleList, EmptyListAnswersNoRule) {
    PageRangeRuleList list;
    list.Load(QString());
    for (const auto& move : {&PageRangeRuleList::DBMoveFirst, &PageRangeRuleList::DBMoveLast,
                             &PageRangeRuleList::DBMoveNext, &PageRangeRuleList::DBMovePrevious}) {
        (list.*move)();
        EXPECT_EQ(State(list), "0 BE 0 -");
    }
    qint64 count = -1;
    list.DBQueryRecordCount(count);
    EXPECT_EQ(count, 0);
}

TEST(PageRangeRuleList, FieldsReadAndWriteWithTheirTypes) {
    tests::ScriptedPrompts prompts;
    PageRangeRuleList list;
    list.Load(QStringLiteral("1-9:1:2:3"));
    list.DBMoveFirst();
    QVariant value;
    list.DBQueryField(2, value);
    EXPECT_EQ(value.typeId(), QMetaType::Int);
    EXPECT_EQ(value.toInt(), 1);
    list.DBQueryField(4, value);
    EXPECT_EQ(value.typeId(), QMetaType::Short);
    EXPECT_EQ(value.toInt(), 3);
    const struct {
        int field;
        QVariant typed;
        const char* text;
    } saves[] = {
        {1, QStringLiteral("5-9"), "5-9:1:2:3"},
        {2, 7, "5-9:2:2:3"},
        {2, 0, "5-9:0:2:3"},
        {3, 4, "5-9:0:4:3"},
        {4, 2, "5-9:0:4:2"},
    };
    for (const auto& save : saves) {
        QVariant typed = save.typed;
        list.DBSaveField(save.field, typed);
        EXPECT_EQ(list.Text(), QLatin1String(save.text)) << save.field;
    }
    prompts.ExpectMessage();
    prompts.ExpectMessage();
    QVariant other = 1;
    list.DBQueryField(5, value);
    list.DBSaveField(0, other);
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].prompt, "Non-existent field requested.");
    EXPECT_EQ(prompts.Messages()[1].prompt, "Save to non-existent field requested.");
    EXPECT_EQ(list.Text(), "5-9:0:4:2");
}

TEST(PageRangeRuleList, SortKeys) {
    const struct {
        const char* range;
        qint32 rule, repeat;
        const char* rangeOnly;
        const char* full;
    } cases[] = {
        {"1-99", 1, 0, "0000100099", "010000100099"},
        {"200", 2, 1, "0020000000", "120020000000"},
        {"", 0, 0, "00000", "0000000"},
        {"12a-14", 0, 0, "12a00014", "0012a00014"},
        {"123456-9", 0, 7, "12345600009", "7012345600009"},
    };
    for (const auto& c : cases) {
        const PageRangeRule rule{QLatin1String(c.range), c.rule, c.repeat, 1, {}};
        EXPECT_EQ(PageRangeRuleList::MakeRuleSortKey(rule, true), QLatin1String(c.rangeOnly))
            << c.range;
        EXPECT_EQ(PageRangeRuleList::MakeRuleSortKey(rule, false), QLatin1String(c.full))
            << c.range;
    }
}

TEST(PageRangeRuleList, DeletingTheSecondOfThreeMovesTheThirdUpWhole) {
    PageRangeRuleList list;
    list.Load(QStringLiteral("1-9:0:0:1\t10-19:1:0:2\t20-29:2:1:3"));
    list.RemoveRule(0);
    list.RemoveRule(4);
    list.DBMoveFirst();
    list.DBMoveNext();
    list.DBDeleteCurrentRec();
    EXPECT_EQ(list.Text(), "1-9:0:0:1\t20-29:2:1:3");
}

// Fault: more stored rules than the grid appends load whole; only appending stops at 50.
TEST(PageRangeRuleList, MoreThanFiftyStoredRulesLoadWholeAndAppendingStopsAtFifty) {
    tests::ScriptedPrompts prompts;
    QStringList stored;
    for (int i = 1; i <= 52; ++i)
        stored << QStringLiteral("%1:0:0:1").arg(i);
    PageRangeRuleList list;
    list.Load(stored.join(u'\t'));
    EXPECT_EQ(list.Count(), 52);
    EXPECT_EQ(list.Text(), stored.join(u'\t'));
    list.DBAppendBlank();
    EXPECT_EQ(list.Count(), 52);
    EXPECT_EQ(prompts.Beeps(), 1);

    PageRangeRuleList growing;
    for (int i = 0; i < 51; ++i)
        growing.DBAppendBlank();
    EXPECT_EQ(growing.Count(), 50);
    EXPECT_EQ(prompts.Beeps(), 2);
}

// The dialog over a working copy, worked by Script, then OK or not.
struct Outcome {
    bool accepted;
    QString stored;
};
Outcome RunDialog(const QString& rules,
                  const std::function<void(TarnIndex::frmCustomPageRangeConflation&)>& script) {
    Galley::iLocatorInfo locators;
    locators.SetConflateDataFromString(rules);
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([&](QDialog& shown) {
        auto* form = qobject_cast<TarnIndex::frmCustomPageRangeConflation*>(&shown);
        ASSERT_NE(form, nullptr);
        script(*form);
    });
    const bool accepted = TarnIndex::OpenCustomPageRangeRules(nullptr, locators);
    return {accepted, locators.GetConflateDataAsString()};
}

TEST(CustomPageRangeRules, ShowsTheRulesByRangeAndWritesThemCleanedAndSortedOnOK) {
    tests::ScriptedPrompts prompts;
    const Outcome outcome =
        RunDialog(QStringLiteral("200-299:0:0:1\t1-99:1:1:2"),
                  [](TarnIndex::frmCustomPageRangeConflation& form) {
                      EXPECT_EQ(form.windowTitle(), "Page Range Conflation Rules");
                      EXPECT_EQ(form.Rules().at(0).Range, "1-99") << "range order while shown";
                      EXPECT_EQ(form.Grid->RowBookmark(), 1);
                      form.cmdOK->click();
                  });
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.stored, "200-299:0:0:1\t1-99:1:1:2") << "Repeat 1 after every Repeat 0";
}

TEST(CustomPageRangeRules, OKDropsBlankInvalidAndRepeatedRangesWithOneNotice) {
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    const Outcome outcome =
        RunDialog(QStringLiteral("1-9:1:0:1\t1-9:2:0:1\t10-19:0:0:3\t1-9:0:0:1"),
                  [](TarnIndex::frmCustomPageRangeConflation& form) {
                      // Typed: two invalid ranges, a blank one and one with blanks round it.
                      for (const char* typed : {"12a-14", "   ", "7,8", "  5-9 "}) {
                          form.DBAppendBlank();
                          QVariant range = QString::fromLatin1(typed);
                          form.DBSaveField(1, range);
                      }
                      form.cmdOK->click();
                  });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Notice");
    EXPECT_EQ(prompts.Messages()[0].prompt,
              "The following Range entries were invalid and were removed: '12a-14', '7,8'");
    EXPECT_EQ(outcome.stored, "5-9:0:0:1\t10-19:0:0:3\t1-9:1:0:1");
}

// Fault: OK with every rule removed writes the empty rule set, so the last rule can be deleted.
TEST(CustomPageRangeRules, DeletingTheLastRuleIsWritten) {
    const Outcome outcome =
        RunDialog(QStringLiteral("1-99:1:0:2"), [](TarnIndex::frmCustomPageRangeConflation& form) {
            form.DBMoveFirst();
            form.DBDeleteCurrentRec();
            form.cmdOK->click();
        });
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.stored, "");
}

TEST(CustomPageRangeRules, CancelAndTheCloseBoxWriteNothing) {
    const QString stored = QStringLiteral("200-299:0:0:1\t1-99:1:0:2");
    for (bool closeBox : {false, true}) {
        const Outcome outcome =
            RunDialog(stored, [closeBox](TarnIndex::frmCustomPageRangeConflation& form) {
                form.DBMoveFirst();
                form.DBDeleteCurrentRec();
                if (closeBox)
                    form.close();
                else
                    form.cmdCancel->click();
            });
        EXPECT_FALSE(outcome.accepted);
        EXPECT_EQ(outcome.stored, stored) << closeBox;
    }
}

TEST(CustomPageRangeRules, Screenshot) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    Galley::iLocatorInfo locators;
    locators.SetConflateDataFromString(QStringLiteral("1-99:1:0:2\t100-999:2:1:3"));
    TarnIndex::frmCustomPageRangeConflation form(locators);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    EXPECT_TRUE(form.grab().save(QDir(dir).filePath(QStringLiteral("page-range-rules.png"))));
}

} // namespace
