#include "controls/findreplace/FindControl.h"
#include "controls/findreplace/TarnFindControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace TarnFindReplace;

namespace {

// What a line shows and what its data holds.
struct LineState {
    QString text;
    fLogicOptions join;
};

void ExpectLines(const TarnFindControl& control, const std::vector<LineState>& expected) {
    ASSERT_EQ(control.ControlCount(), int(expected.size()));
    for (int n = 1; n <= int(expected.size()); ++n) {
        SCOPED_TRACE(n);
        const LineState& e = expected[std::size_t(n - 1)];
        EXPECT_EQ(control.FindText(n), e.text);
        EXPECT_EQ(control.FindData(n)->FindWhat(), e.text);
        EXPECT_EQ(control.FindData(n)->Options(), e.join);
        EXPECT_EQ(control.LogicChoice(n), e.join);
    }
}

// Types a text into line n and joins it to a new line.
void TypeAndJoin(TarnFindControl& control, int n, const QString& text, fLogicOptions join) {
    control.SetFindText(n, text);
    if (join != foNotSpecified) control.SetLogicChoice(n, join);
}

} // namespace

TEST(FindCriteria, ChoosingAJoinAddsALineWithResetData) {
    TarnFindControl control;
    QSignalSpy changed(&control, &TarnFindControl::SearchChanged);
    control.FindData(2)->SetFindWhat(QStringLiteral("stale"));
    TypeAndJoin(control, 1, QStringLiteral("A"), foAnd);
    ExpectLines(control, {{QStringLiteral("A"), foAnd}, {QString(), foNotSpecified}});
    EXPECT_GT(changed.count(), 0);
    EXPECT_FALSE(control.Line(0)->CloseButton()->isHidden());
    EXPECT_FALSE(control.Line(1)->CloseButton()->isHidden());
    // Changing the join later stores it without adding a line.
    control.SetLogicChoice(1, foOr);
    ExpectLines(control, {{QStringLiteral("A"), foOr}, {QString(), foNotSpecified}});
}

TEST(FindCriteria, JoinAddAndRemoveSequences) {
    struct Case {
        const char* name;
        std::function<void(TarnFindControl&)> act;
        std::vector<LineState> expected;
    };
    const auto fourLines = [](TarnFindControl& c) {
        TypeAndJoin(c, 1, QStringLiteral("A"), foAnd);
        TypeAndJoin(c, 2, QStringLiteral("B"), foOr);
        TypeAndJoin(c, 3, QStringLiteral("C"), foPlus);
        TypeAndJoin(c, 4, QStringLiteral("D"), foNotSpecified);
    };
    const Case cases[] = {
        {"close line 2 of 4",
         [&](TarnFindControl& c) {
             fourLines(c);
             c.Line(1)->cmdClose_Click();
         },
         {{"A", foAnd}, {"C", foPlus}, {"D", foNotSpecified}}},
        // The line brought back shows nothing and holds nothing.
        {"close line 2 of 4, then four lines again",
         [&](TarnFindControl& c) {
             fourLines(c);
             c.Line(1)->cmdClose_Click();
             c.SetControlCount(4);
         },
         {{"A", foAnd}, {"C", foPlus}, {"D", foNotSpecified}, {"", foNotSpecified}}},
        {"remove a number above the lines removes the last",
         [&](TarnFindControl& c) {
             fourLines(c);
             c.RemoveControl(8);
         },
         {{"A", foAnd}, {"B", foOr}, {"C", foNotSpecified}}},
        {"ControlCount adds lines without joins",
         [](TarnFindControl& c) { c.SetControlCount(3); },
         {{"", foNotSpecified}, {"", foNotSpecified}, {"", foNotSpecified}}},
        {"ControlCount out of range is ignored",
         [](TarnFindControl& c) {
             c.SetControlCount(0);
             c.SetControlCount(11);
         },
         {{"", foNotSpecified}}},
        {"AddControl with And adds two lines",
         [](TarnFindControl& c) { c.AddControl(foAnd); },
         {{"", foNotSpecified}, {"", foAnd}, {"", foNotSpecified}}},
        {"Reset leaves one empty line",
         [&](TarnFindControl& c) {
             fourLines(c);
             c.Reset();
         },
         {{"", foNotSpecified}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarnFindControl control;
        c.act(control);
        std::vector<LineState> expected;
        for (const LineState& e : c.expected)
            expected.push_back(e);
        ExpectLines(control, expected);
    }
}

// The tenth line offers no join, and nothing stores one on it.
TEST(FindCriteria, TenthLineHasNoJoin) {
    TarnFindControl control;
    for (int n = 1; n <= 9; ++n)
        control.SetLogicChoice(n, foAnd);
    ASSERT_EQ(control.ControlCount(), 10);
    EXPECT_FALSE(control.Line(9)->Options()->OptionsShown());
    EXPECT_TRUE(control.Line(9)->HideLogicOptions());
    control.SetLogicChoice(10, foAnd);
    control.SetControlIndex(10);
    control.SetLogicChoice(foOr);
    EXPECT_EQ(control.ControlCount(), 10);
    EXPECT_EQ(control.FindData(10)->Options(), foNotSpecified);
    control.AddControl(foNotSpecified);
    EXPECT_EQ(control.ControlCount(), 10);
}

TEST(FindCriteria, PlusJoinLocksAndOrAndSharesTheField) {
    TarnFindControl control;
    control.show();
    control.FindData(1)->SetField(ffcPage);
    control.SetLogicChoice(1, foPlus);
    FindControl* first = control.Line(0);
    EXPECT_FALSE(first->Options()->Option(foAnd)->isEnabled());
    EXPECT_FALSE(first->Options()->Option(foOr)->isEnabled());
    EXPECT_TRUE(first->Options()->Option(foPlus)->isEnabled());
    EXPECT_FALSE(first->NotBox()->isEnabled());
    control.SetControlIndex(2);
    EXPECT_EQ(control.FindData(2)->Field(), ffcPage);
    EXPECT_FALSE(control.FieldList()->isEnabled());
    control.SetControlIndex(1);
    EXPECT_TRUE(control.FieldList()->isEnabled());
}

TEST(FindCriteria, OptionGroupChoosesOnThePressAndReportsTheFirstChoiceOnce) {
    FindControl line;
    QStringList log;
    QObject::connect(&line, &FindControl::OptionClick,
                     [&log](qint32 v) { log << QStringLiteral("click %1").arg(v); });
    QObject::connect(&line, &FindControl::OptionChanged,
                     [&log](qint32 v) { log << QStringLiteral("changed %1").arg(v); });
    QTest::mousePress(line.Options()->Option(foAnd), Qt::LeftButton);
    QTest::mouseRelease(line.Options()->Option(foAnd), Qt::LeftButton);
    QTest::keyClick(line.Options()->Option(foAnd), Qt::Key_O);
    QTest::keyClicks(line.Options()->Option(foAnd), QStringLiteral("A"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("click 2"), QStringLiteral("changed 3")}));
    EXPECT_EQ(line.LogicChoice(), foOr);
    line.SetLogicChoice(foNotSpecified);
    EXPECT_EQ(line.LogicChoice(), foNotSpecified);
    line.Options()->SetEnableOptions(false);
    line.SetLogicChoice(foAnd);
    EXPECT_EQ(log.size(), 2);
    // Plus on a fresh line disables Not; changed to Plus later it stays enabled.
    FindControl fresh;
    fresh.SetNot_(true);
    fresh.SetLogicChoice(foPlus);
    EXPECT_FALSE(fresh.NotBox()->isEnabled());
    EXPECT_FALSE(fresh.Not_());
    line.Options()->SetEnableOptions(true);
    line.SetNot_(true);
    line.SetLogicChoice(foPlus);
    EXPECT_TRUE(line.NotBox()->isEnabled());
    EXPECT_FALSE(line.Not_());
}

TEST(FindCriteria, CloseAndTabOfALine) {
    FindControl line;
    QSignalSpy closed(&line, &FindControl::CloseClick);
    line.SetCloseVisible(false);
    line.cmdClose_Click();
    line.SetCloseVisible(true);
    line.cmdClose_Click();
    EXPECT_EQ(closed.count(), 1);
    int asked = 0;
    line.TabToReplace = [&asked](bool& cancel) {
        ++asked;
        cancel = false;
    };
    QTest::keyClick(line.TextBox(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(asked, 0);
    QTest::keyClick(line.TextBox(), Qt::Key_Tab);
    EXPECT_EQ(asked, 1);
}

// A stored search is restored as the host does it: records written through FindData, then
// UpdateLogicChoice; every line then shows what it holds.
TEST(FindCriteria, StoredTenLineSearchRestoresAndReadsBack) {
    TarnFindControl source;
    const fLogicOptions joins[] = {foAnd, foOr, foPlus, foAnd, foAnd, foOr, foAnd, foPlus, foOr};
    for (int n = 1; n <= 10; ++n) {
        source.SetFindText(n, QStringLiteral("T%1").arg(n));
        if (n < 10) source.SetLogicChoice(n, joins[n - 1]);
    }
    source.SetControlIndex(2);
    source.SetNot(true);
    source.FindData(5)->SetBold(true);
    QStringList records;
    for (int n = 1; n <= 10; ++n)
        records << source.FindData(n)->All();

    TarnFindControl restored;
    restored.SetControlCount(10);
    for (int n = 1; n <= 10; ++n) {
        restored.FindData(n)->SetAll(records[n - 1]);
        restored.UpdateLogicChoice(n);
    }
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(restored.FindText(n), QStringLiteral("T%1").arg(n));
        EXPECT_EQ(restored.FindData(n)->All(), records[n - 1]);
        EXPECT_EQ(restored.Line(n - 1)->Not_(), n == 2);
        EXPECT_EQ(restored.LogicChoice(n), n < 10 ? joins[n - 1] : foNotSpecified);
    }
}

// Line numbers that name no line are ignored, never used past the ten lines.
TEST(FindCriteria, IndexesOutOfRangeAreIgnored) {
    TarnFindControl control;
    control.SetControlCount(2);
    for (qint16 n : {0, 3, 11, -1})
        control.SetControlIndex(n);
    EXPECT_EQ(control.ControlIndex(), 2);
    iFindData data;
    data.SetFindWhat(QStringLiteral("x"));
    for (int index : {-1, 10, 99})
        control.InitializeFindData(index, data);
    for (int n : {0, 11, -5})
        control.UpdateLogicChoice(n);
    EXPECT_EQ(control.FindData(0), nullptr);
    EXPECT_EQ(control.FindData(11), nullptr);
    EXPECT_EQ(control.FindText(11), QString());
    EXPECT_EQ(control.LogicChoice(11), foNotSpecified);
    control.RemoveControl(11);
    EXPECT_EQ(control.ControlCount(), 2);
    control.InitializeFindData(1, data);
    EXPECT_EQ(control.FindData(2)->FindWhat(), QStringLiteral("x"));
}

TEST(FindCriteria, SetupAsksTheHostAtTheFirstResize) {
    struct Host : TarnFindControlHost {
        void Setup(QString& fonts, qint16& levels) override {
            ++calls;
            EXPECT_EQ(fonts, QStringLiteral("Arial,Symbol,Courier New,Times New Roman,<none>,"
                                            "<none>,<none>,<none>,<none>"));
            EXPECT_EQ(levels, 1);
            fonts = QStringLiteral("Garamond,Futura");
            levels = 3;
        }
        int calls = 0;
    } host;
    TarnFindControl control;
    control.SetHost(&host);
    control.show();
    control.resize(10, 10);
    EXPECT_EQ(host.calls, 1);
    EXPECT_EQ(control.FontList()->count(), 11);
    EXPECT_EQ(control.FontList()->itemText(3), QStringLiteral("Futura"));
    EXPECT_EQ(control.FontList()->itemText(4), QString());
    QStringList fields;
    for (int i = 0; i < control.FieldList()->count(); ++i)
        fields << control.FieldList()->itemText(i);
    EXPECT_EQ(fields, (QStringList{"Any   (Ctrl+`)", "Main  (Ctrl+0)", "Sub1  (Ctrl+1)",
                                   "Sub2  (Ctrl+2)", "Sub3  (Ctrl+3)", "Page  (Ctrl+P)"}));
    EXPECT_EQ(control.FindData(1)->Field(), ffcAny);
    EXPECT_TRUE(control.FindData(1)->AnyStyle());
}

TEST(FindCriteria, StyleBoxesAndTheStyleList) {
    TarnFindControl control;
    control.Initialize(QString(), 2);
    // Strikeout picks "More Choices..."; unticking it again comes back to Don't Care.
    control.SetSearchOption(foStyleStrikethrough, 1);
    EXPECT_EQ(control.StyleList()->currentText(), QStringLiteral("More Choices..."));
    EXPECT_TRUE(control.MoreOpen());
    control.SetSearchOption(foStyleStrikethrough, 0);
    EXPECT_TRUE(control.StyleBox(foStyleAny)->isChecked());
    EXPECT_TRUE(control.FindData(1)->AnyStyle());
    // Don't Care stays ticked when clicked again.
    QTest::mouseClick(control.StyleBox(foStyleAny), Qt::LeftButton);
    EXPECT_TRUE(control.StyleBox(foStyleAny)->isChecked());
    // Choosing "More Choices..." keeps the flags.
    control.SetSearchOption(foStyleBold, 1);
    control.StyleList()->setCurrentIndex(fscCustom);
    emit control.StyleList()->activated(fscCustom);
    EXPECT_TRUE(control.FindData(1)->Bold());
}

TEST(FindCriteria, LockedLinesCannotChooseAndOrOr) {
    TarnFindControl control;
    control.SetControlCount(2);
    control.SetLocked(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(control.Line(i)->Options()->Option(foAnd)->isEnabled());
        EXPECT_TRUE(control.Line(i)->Options()->Option(foPlus)->isEnabled());
    }
    control.SetLogicChoice(1, foAnd);
    EXPECT_EQ(control.FindData(1)->Options(), foNotSpecified);
    control.SetLogicChoice(1, foPlus);
    EXPECT_EQ(control.FindData(1)->Options(), foPlus);
    EXPECT_EQ(control.ControlCount(), 3);
}

TEST(FindCriteria, GroupTakingTheFocusPassesItOnOrRepeatsTheChoiceWithAlt) {
    struct Host : FindOptionsHost {
        void QueryAltIsDown(bool& down) override { down = alt; }
        bool alt = false;
    } host;
    QWidget window;
    FindOptions group(&window);
    group.SetHost(&host);
    window.show();
    QSignalSpy changed(&group, &FindOptions::OptionChanged);
    const auto enter = [&group] {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&group, &in);
    };
    group.SetLogicChoice(foOr);
    enter();
    EXPECT_EQ(window.focusWidget(), group.Option(foOr));
    EXPECT_EQ(changed.count(), 0);
    host.alt = true;
    enter();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(group.LogicChoice(), foOr);
}

// The style list follows a line's flags, and each entry chosen sets exactly its flags.
TEST(FindCriteria, StyleListTable) {
    struct Case {
        const char* entry;
        bool none, bold, italic, underline, superscript;
    } cases[] = {
        {"Any Style", false, false, false, false, false},
        {"None", true, false, false, false, false},
        {"Bold", false, true, false, false, false},
        {"Italic", false, false, true, false, false},
        {"Underline", false, false, false, true, false},
        {"Bold+Italic", false, true, true, false, false},
        {"Bold+Underline", false, true, false, true, false},
        {"Italic+Underline", false, false, true, true, false},
        {"Bold+Italic+Underline", false, true, true, true, false},
        {"More Choices...", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TarnFindControl control;
        control.Initialize(QString(), 1);
        iFindData& line = *control.FindData(1);
        if (c.none) line.SetNone(true);
        if (c.bold) line.SetBold(true);
        if (c.italic) line.SetItalic(true);
        if (c.underline) line.SetUnderline(true);
        if (c.superscript) line.SetSuperscript(true);
        control.UpdateCheckBoxes();
        EXPECT_EQ(control.StyleList()->currentText(), QString::fromLatin1(c.entry));
        if (c.superscript) continue;
        // Chosen from the list on a clean line, the entry sets the same flags.
        TarnFindControl chosen;
        chosen.Initialize(QString(), 1);
        const int index = chosen.StyleList()->findText(QString::fromLatin1(c.entry));
        chosen.StyleList()->setCurrentIndex(index);
        emit chosen.StyleList()->activated(index);
        const iFindData& data = *chosen.FindData(1);
        EXPECT_EQ(data.None(), c.none);
        EXPECT_EQ(data.Bold(), c.bold);
        EXPECT_EQ(data.Italic(), c.italic);
        EXPECT_EQ(data.Underline(), c.underline);
        EXPECT_EQ(data.AnyStyle(), !c.none && !c.bold && !c.italic && !c.underline);
        EXPECT_EQ(chosen.StyleBox(foStyleNone)->isChecked(), c.none);
        EXPECT_EQ(chosen.StyleBox(foStyleBold)->isChecked(), c.bold);
    }
}
