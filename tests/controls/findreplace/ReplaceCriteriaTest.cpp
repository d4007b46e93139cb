#include "controls/findreplace/ReplaceControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace TarnFindReplace;

namespace {

struct ReplaceCriteriaLineState {
    QString text;
    rLogicChoices join;
};

void ExpectReplaceCriteriaLines(const TarnReplaceCtrl& control,
                                const std::vector<ReplaceCriteriaLineState>& expected) {
    ASSERT_EQ(control.ControlCount(), int(expected.size()));
    for (int n = 1; n <= int(expected.size()); ++n) {
        SCOPED_TRACE(n);
        const ReplaceCriteriaLineState& e = expected[std::size_t(n - 1)];
        EXPECT_EQ(control.Line(n - 1)->ReplaceText(), e.text);
        EXPECT_EQ(control.ReplaceData(n)->ReplaceWith(), e.text);
        EXPECT_EQ(control.ReplaceData(n)->LogicChoice(), e.join);
        EXPECT_EQ(control.LogicChoice(n), e.join);
    }
}

// Types a text into line n and, when asked, ticks its Plus box.
void TypeAndPlus(TarnReplaceCtrl& control, int n, const QString& text, bool plus) {
    control.SetControlIndex(qint16(n));
    control.SetReplaceText(text);
    if (plus) QTest::mouseClick(control.Line(n - 1)->PlusBox(), Qt::LeftButton);
}

void ReplaceCriteriaPress(TarnReplaceCtrl& control, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control.Line(control.ControlIndex() - 1)->TextBox(), &event);
}

} // namespace

TEST(ReplaceCriteria, PlusSequences) {
    const auto threeLines = [](TarnReplaceCtrl& c) {
        TypeAndPlus(c, 1, QStringLiteral("A"), true);
        TypeAndPlus(c, 2, QStringLiteral("B"), true);
        TypeAndPlus(c, 3, QStringLiteral("C"), false);
    };
    struct Case {
        const char* name;
        std::function<void(TarnReplaceCtrl&)> act;
        std::vector<ReplaceCriteriaLineState> expected;
    } cases[] = {
        {"Plus on the only line adds a line",
         [](TarnReplaceCtrl& c) { TypeAndPlus(c, 1, QStringLiteral("A"), true); },
         {{"A", rlcLogicPlus}, {"", rlcLogicNone}}},
        {"three lines",
         threeLines,
         {{"A", rlcLogicPlus}, {"B", rlcLogicPlus}, {"C", rlcLogicNone}}},
        {"unticking Plus on the first removes it",
         [&](TarnReplaceCtrl& c) {
             threeLines(c);
             QTest::mouseClick(c.Line(0)->PlusBox(), Qt::LeftButton);
         },
         {{"B", rlcLogicPlus}, {"C", rlcLogicNone}}},
        {"a line brought back holds nothing",
         [&](TarnReplaceCtrl& c) {
             threeLines(c);
             c.RemoveControl(2);
             c.SetControlCount(3);
             c.UpdateLogicChoice(3);
         },
         {{"A", rlcLogicPlus}, {"C", rlcLogicNone}, {"", rlcLogicNone}}},
        {"Reset",
         [&](TarnReplaceCtrl& c) {
             threeLines(c);
             c.Reset();
         },
         {{"", rlcLogicNone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarnReplaceCtrl control;
        QSignalSpy changed(&control, &TarnReplaceCtrl::SearchChanged);
        c.act(control);
        ExpectReplaceCriteriaLines(control, c.expected);
    }
}

TEST(ReplaceCriteria, ControlCountTicksTheNewLinesUntilTheHostShowsTheirData) {
    TarnReplaceCtrl control;
    control.SetControlCount(3);
    ASSERT_EQ(control.ControlCount(), 3);
    EXPECT_EQ(control.LogicChoice(2), rlcLogicPlus);
    EXPECT_EQ(control.ReplaceData(2)->LogicChoice(), rlcLogicNone);
    for (int n = 1; n <= 3; ++n)
        control.UpdateLogicChoice(n);
    EXPECT_EQ(control.LogicChoice(2), rlcLogicNone);
}

TEST(ReplaceCriteria, TenLinesAndPatternMode) {
    TarnReplaceCtrl control;
    for (int n = 1; n <= 9; ++n) {
        control.SetControlIndex(qint16(n));
        control.ClickPlus();
    }
    ASSERT_EQ(control.ControlCount(), 10);
    EXPECT_FALSE(control.Line(9)->PlusShown());
    control.SetControlIndex(10);
    control.ClickPlus();
    EXPECT_EQ(control.ControlCount(), 10);
    EXPECT_EQ(control.ReplaceData(10)->LogicChoice(), rlcLogicNone);
    control.SetPatternMatchModeOn();
    EXPECT_EQ(control.ControlCount(), 1);
    EXPECT_FALSE(control.Line(0)->PlusShown());
    control.SetPatternMatchModeOff();
    EXPECT_TRUE(control.Line(0)->PlusShown());
}

TEST(ReplaceCriteria, StoredSearchRestoresAndReadsBack) {
    TarnReplaceCtrl source;
    for (int n = 1; n <= 4; ++n)
        TypeAndPlus(source, n, QStringLiteral("R%1").arg(n), n < 4);
    source.ReplaceData(2)->SetItalic(true);
    QStringList records;
    for (int n = 1; n <= 4; ++n)
        records << source.ReplaceData(n)->All();
    TarnReplaceCtrl restored;
    restored.SetControlCount(4);
    for (int n = 1; n <= 4; ++n) {
        restored.ReplaceData(n)->SetAll(records[n - 1]);
        restored.UpdateLogicChoice(n);
    }
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(restored.Line(n - 1)->ReplaceText(), QStringLiteral("R%1").arg(n));
        EXPECT_EQ(restored.LogicChoice(n), n < 4 ? rlcLogicPlus : rlcLogicNone);
        EXPECT_EQ(restored.ReplaceData(n)->All(), records[n - 1]);
    }
    for (int n : {0, 11}) {
        restored.UpdateLogicChoice(n);
        EXPECT_EQ(restored.ReplaceData(n), nullptr);
    }
    iReplaceData data;
    data.SetReplaceWith(QStringLiteral("x"));
    for (int index : {-1, 10})
        restored.InitializeReplaceData(index, data);
    for (qint16 n : {0, 5, 11})
        restored.SetControlIndex(n);
    EXPECT_EQ(restored.ControlIndex(), 4);
}

TEST(ReplaceCriteria, StyleBoxesNoneAndTheList) {
    TarnReplaceCtrl control;
    control.Initialize(QStringLiteral("Garamond"));
    iReplaceData& line = *control.ReplaceData(1);
    EXPECT_TRUE(line.AnyStyle());
    EXPECT_EQ(control.StyleList()->currentText(), QStringLiteral("Don't change"));
    // None stays ticked when clicked again.
    control.ClickMore();
    control.show();
    QTest::mouseClick(control.NoneBox(), Qt::LeftButton);
    QTest::mouseClick(control.NoneBox(), Qt::LeftButton);
    EXPECT_TRUE(control.NoneBox()->isChecked());
    EXPECT_TRUE(line.None());
    EXPECT_EQ(control.StyleList()->currentText(), QStringLiteral("None"));
    // A style box leaves None; unticking it comes back to Don't Change.
    QTest::mouseClick(control.StyleBox(1), Qt::LeftButton);
    EXPECT_TRUE(line.Italic());
    EXPECT_FALSE(control.NoneBox()->isChecked());
    EXPECT_EQ(control.StyleList()->currentText(), QStringLiteral("Italic"));
    QTest::mouseClick(control.StyleBox(1), Qt::LeftButton);
    EXPECT_TRUE(line.AnyStyle());
    EXPECT_TRUE(control.DontChangeBox()->isChecked());
    // The list sets the data from its entry; "More Choices..." keeps them.
    control.StyleList()->setCurrentIndex(rscBoldUnderline);
    emit control.StyleList()->activated(rscBoldUnderline);
    EXPECT_TRUE(line.Bold());
    EXPECT_TRUE(line.Underline());
    EXPECT_FALSE(line.AnyStyle());
    control.StyleList()->setCurrentIndex(rscMoreChoices);
    emit control.StyleList()->activated(rscMoreChoices);
    EXPECT_TRUE(line.Bold());
    EXPECT_TRUE(control.StyleBox(0)->isChecked());
}

TEST(ReplaceCriteria, ShortcutsWriteTheCurrentLine) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const iReplaceData&)> holds;
    } cases[] = {
        {"Ctrl+Alt+N", Qt::Key_N, Qt::ControlModifier | Qt::AltModifier,
         [](const iReplaceData& d) { return d.Special() == rsaNote; }},
        {"Ctrl+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier,
         [](const iReplaceData& d) { return d.Special() == rsaNote; }},
        {"Ctrl+T", Qt::Key_T, Qt::ControlModifier,
         [](const iReplaceData& d) { return d.Special() == rsaHidden; }},
        {"Ctrl+K", Qt::Key_K, Qt::ControlModifier,
         [](const iReplaceData& d) { return d.Special() == rsaIgnored; }},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier,
         [](const iReplaceData& d) { return d.Bold() && !d.AnyStyle() && !d.None(); }},
        {"Ctrl+Shift+K", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier,
         [](const iReplaceData& d) { return d.Strikethru(); }},
        {"Alt+Shift+F10 does nothing", Qt::Key_F10, Qt::AltModifier | Qt::ShiftModifier,
         [](const iReplaceData& d) { return d.Special() == rsaPlainText; }},
        {"Alt+F10", Qt::Key_F10, Qt::AltModifier,
         [](const iReplaceData& d) {
             return d.Special() == rsaDontChange && d.FontChoice() == rfcDontChange && d.AnyStyle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarnReplaceCtrl control;
        control.ReplaceData(1)->SetSpecial(rsaPlainText);
        control.ReplaceData(1)->SetFontChoice(rfcAltFont1);
        ReplaceCriteriaPress(control, c.key, c.modifiers);
        EXPECT_TRUE(c.holds(*control.ReplaceData(1)));
    }
    TarnReplaceCtrl control;
    ReplaceCriteriaPress(control, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(control.ControlCount(), 2);
    control.SetControlIndex(1);
    ReplaceCriteriaPress(control, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(control.ControlCount(), 1);
    ReplaceCriteriaPress(control, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(control.MoreOpen());
}

TEST(ReplaceCriteria, InitializingAnotherLineLeavesTheCurrentLinesData) {
    TarnReplaceCtrl control;
    control.SetControlCount(2);
    control.SetControlIndex(1);
    const QString current = control.ReplaceData(1)->All();
    iReplaceData data;
    data.SetReplaceWith(QStringLiteral("new"));
    data.SetBold(true);
    control.InitializeReplaceData(1, data);
    EXPECT_EQ(control.ReplaceData(2)->All(), data.All());
    EXPECT_EQ(control.ReplaceData(1)->All(), current);
    EXPECT_EQ(control.ControlIndex(), 1);
}

// Small capitals, which have no box, still pick "More Choices..."; Don't change is tested
// before None.
TEST(ReplaceCriteria, StyleListFollowsTheData) {
    struct Case {
        const char* entry;
        std::function<void(iReplaceData&)> set;
    } cases[] = {
        {"Don't change", [](iReplaceData& d) { d.SetAnyStyle(true); }},
        {"None", [](iReplaceData& d) { d.SetNone(true); }},
        {"Bold+Italic",
         [](iReplaceData& d) {
             d.SetBold(true);
             d.SetItalic(true);
         }},
        {"More Choices...", [](iReplaceData& d) { d.SetSmallCaps(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TarnReplaceCtrl control;
        c.set(*control.ReplaceData(1));
        control.UpdateCheckBoxes();
        EXPECT_EQ(control.StyleList()->currentText(), QString::fromLatin1(c.entry));
    }
}
