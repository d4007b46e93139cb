#include "controls/findreplace/FindControl.h"
#include "controls/findreplace/TarnFindControl.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace TarnFindReplace;

namespace {

// A control with the given subheading levels.
struct Fixture {
    explicit Fixture(int levels = 6) { control.Initialize(QString(), qint16(levels)); }
    iFindData& Line() { return *control.FindData(control.ControlIndex()); }
    TarnFindControl control;
};

// Presses the key in the current line's text box; true when it raised SearchChanged.
bool Press(Fixture& f, int key, Qt::KeyboardModifiers modifiers) {
    QSignalSpy changed(&f.control, &TarnFindControl::SearchChanged);
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(f.control.Line(f.control.ControlIndex() - 1)->TextBox(), &event);
    return changed.count() > 0;
}

} // namespace

TEST(FindShortcuts, TableOfKeys) {
    const auto ctrl = Qt::ControlModifier;
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const iFindData&)> holds;
    } cases[] = {
        {"Ctrl+Alt+N", Qt::Key_N, ctrl | Qt::AltModifier,
         [](const iFindData& d) { return d.Special() == fsaNote; }},
        {"Ctrl+Shift+O", Qt::Key_O, ctrlShift,
         [](const iFindData& d) { return d.Special() == fsaNote; }},
        {"Ctrl+T", Qt::Key_T, ctrl, [](const iFindData& d) { return d.Special() == fsaHidden; }},
        {"Ctrl+K", Qt::Key_K, ctrl, [](const iFindData& d) { return d.Special() == fsaIgnored; }},
        {"Ctrl+B", Qt::Key_B, ctrl, [](const iFindData& d) { return d.Bold() && !d.AnyStyle(); }},
        {"Ctrl+I", Qt::Key_I, ctrl, [](const iFindData& d) { return d.Italic(); }},
        {"Ctrl+U", Qt::Key_U, ctrl, [](const iFindData& d) { return d.Underline(); }},
        {"Ctrl+Shift+B", Qt::Key_B, ctrlShift, [](const iFindData& d) { return d.Subscript(); }},
        {"Ctrl+Shift+K", Qt::Key_K, ctrlShift, [](const iFindData& d) { return d.Strikethru(); }},
        {"Ctrl+Shift+P", Qt::Key_P, ctrlShift, [](const iFindData& d) { return d.Superscript(); }},
        {"Ctrl+0", Qt::Key_0, ctrl, [](const iFindData& d) { return d.Field() == ffcMain; }},
        {"Ctrl+3", Qt::Key_3, ctrl, [](const iFindData& d) { return d.Field() == ffcSub3; }},
        {"Ctrl+P", Qt::Key_P, ctrl, [](const iFindData& d) { return d.Field() == ffcPage; }},
        {"Ctrl+`", Qt::Key_QuoteLeft, ctrl, [](const iFindData& d) { return d.Field() == ffcAny; }},
        {"Ctrl+J", Qt::Key_J, ctrl, [](const iFindData& d) { return d.Special() == fsaDontCare; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Line().SetSpecial(fsaPlainText);
        f.Line().SetField(ffcSub1);
        EXPECT_TRUE(Press(f, c.key, c.modifiers));
        EXPECT_TRUE(c.holds(f.Line()));
        EXPECT_TRUE(f.control.MoreOpen());
    }
}

TEST(FindShortcuts, CtrlBShowsTheStyleAndCtrlDClearsIt) {
    Fixture f;
    EXPECT_TRUE(Press(f, Qt::Key_B, Qt::ControlModifier));
    EXPECT_TRUE(f.control.StyleBox(foStyleBold)->isChecked());
    EXPECT_FALSE(f.control.StyleBox(foStyleAny)->isChecked());
    EXPECT_EQ(f.control.StyleList()->currentText(), QStringLiteral("Bold"));
    EXPECT_TRUE(Press(f, Qt::Key_D, Qt::ControlModifier));
    EXPECT_FALSE(f.Line().Bold());
    EXPECT_TRUE(f.control.StyleBox(foStyleAny)->isChecked());
}

TEST(FindShortcuts, FieldKeysCheckTheSubheadingLevels) {
    tests::ScriptedPrompts prompts;
    Fixture four(4);
    EXPECT_FALSE(Press(four, Qt::Key_5, Qt::ControlModifier));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(four.Line().Field(), ffcAny);
    Fixture five(5);
    EXPECT_TRUE(Press(five, Qt::Key_5, Qt::ControlModifier));
    EXPECT_EQ(five.Line().Field(), ffcSub5);
    EXPECT_EQ(five.control.FieldList()->currentText(), QStringLiteral("Sub5  (Ctrl+5)"));
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST(FindShortcuts, AltShiftCombinationsDoNothing) {
    Fixture f;
    EXPECT_FALSE(Press(f, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_FALSE(Press(f, Qt::Key_F10, Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_EQ(f.Line().All(), iFindData().All());
    f.Line().SetSpecial(fsaHidden);
    f.Line().SetBold(true);
    f.Line().SetFontChoice(ffcAltFont2);
    EXPECT_TRUE(Press(f, Qt::Key_F10, Qt::AltModifier));
    EXPECT_EQ(f.Line().Special(), fsaDontCare);
    EXPECT_EQ(f.Line().FontChoice(), ffcAnyFont);
    EXPECT_TRUE(f.Line().AnyStyle());
    EXPECT_FALSE(f.Line().Bold());
}

TEST(FindShortcuts, JoinKeysAddLinesAndMoreAndQuitKeysAct) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        fLogicOptions join;
    } cases[] = {
        {"Ctrl+Shift+7", Qt::Key_Ampersand, Qt::ControlModifier | Qt::ShiftModifier, foAnd},
        {"Ctrl+Shift+=", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, foPlus},
        {"Ctrl+Shift+\\", Qt::Key_Bar, Qt::ControlModifier | Qt::ShiftModifier, foOr},
        {"Ctrl+numeric pad +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, foPlus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        EXPECT_TRUE(Press(f, c.key, c.modifiers));
        EXPECT_EQ(f.control.ControlCount(), 2);
        EXPECT_EQ(f.control.FindData(1)->Options(), c.join);
    }
    Fixture f;
    EXPECT_FALSE(Press(f, Qt::Key_M, Qt::ControlModifier));
    EXPECT_TRUE(f.control.MoreOpen());
    f.control.SetControlCount(3);
    f.control.SetControlIndex(2);
    EXPECT_TRUE(Press(f, Qt::Key_Q, Qt::ControlModifier));
    EXPECT_EQ(f.control.ControlCount(), 2);
}

TEST(FindShortcuts, SetSearchOptionTable) {
    tests::ScriptedPrompts prompts;
    struct Case {
        const char* name;
        fOptions option;
        QVariant value;
        int levels;
        std::function<void(TarnFindControl&)> check;
        int beeps;
    } cases[] = {
        {"field Page", foSearchField, QStringLiteral("Page"), 1,
         [](TarnFindControl& c) {
             EXPECT_EQ(c.FieldList()->currentText(), QStringLiteral("Page  (Ctrl+P)"));
             EXPECT_EQ(c.FindData(1)->Field(), ffcPage);
             EXPECT_TRUE(c.MoreOpen());
         },
         0},
        {"field Sub3 with 2 levels", foSearchField, QStringLiteral("Sub3"), 2,
         [](TarnFindControl& c) {
             EXPECT_EQ(c.FieldList()->currentText(), QStringLiteral("Sub2  (Ctrl+2)"));
             EXPECT_EQ(c.FindData(1)->Field(), ffcSub2);
         },
         1},
        {"field number 1", foSearchField, 1, 3,
         [](TarnFindControl& c) { EXPECT_EQ(c.FindData(1)->Field(), ffcSub1); }, 0},
        {"field unknown text", foSearchField, QStringLiteral("Sub9"), 3,
         [](TarnFindControl& c) { EXPECT_EQ(c.FindData(1)->Field(), ffcAny); }, 0},
        {"font by caption", foFontName, QStringLiteral("<Default Font>"), 1,
         [](TarnFindControl& c) {
             EXPECT_EQ(c.FontList()->currentIndex(), 1);
             EXPECT_EQ(c.FindData(1)->FontChoice(), ffcDefaultFont);
             EXPECT_FALSE(c.MoreOpen());
         },
         0},
        {"font by number", foFontName, 3, 1,
         [](TarnFindControl& c) { EXPECT_EQ(c.FindData(1)->FontChoice(), ffcAltFont2); }, 0},
        {"font number out of range", foFontName, 11, 1,
         [](TarnFindControl& c) { EXPECT_EQ(c.FindData(1)->FontChoice(), ffcAnyFont); }, 0},
        {"bold set", foStyleBold, 1, 1,
         [](TarnFindControl& c) {
             EXPECT_TRUE(c.FindData(1)->Bold());
             EXPECT_TRUE(c.MoreOpen());
         },
         0},
        {"underline toggled by an empty value", foStyleUnderline, QString(), 1,
         [](TarnFindControl& c) { EXPECT_TRUE(c.FindData(1)->Underline()); }, 0},
        {"none", foStyleNone, 1, 1,
         [](TarnFindControl& c) {
             EXPECT_TRUE(c.FindData(1)->None());
             EXPECT_EQ(c.StyleList()->currentText(), QStringLiteral("None"));
         },
         0},
        {"small caps does nothing", foStyleSmallCaps, 1, 1,
         [](TarnFindControl& c) { EXPECT_EQ(c.FindData(1)->All(), iFindData().All()); }, 0},
        {"hidden text", foSpecialHiddenText, QVariant(), 1,
         [](TarnFindControl& c) {
             EXPECT_EQ(c.FindData(1)->Special(), fsaHidden);
             EXPECT_TRUE(c.SpecialOption(fsaHidden)->isChecked());
             EXPECT_FALSE(c.MoreOpen());
         },
         0},
        {"match case", foMatchCase, true, 1,
         [](TarnFindControl& c) {
             EXPECT_TRUE(c.FindData(1)->MatchCase());
             EXPECT_TRUE(c.MatchCaseBox()->isChecked());
         },
         0},
        {"whole word toggled", foWholeWord, QString(), 1,
         [](TarnFindControl& c) { EXPECT_TRUE(c.FindData(1)->WholeWord()); }, 0},
    };
    int beeps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarnFindControl control;
        control.Initialize(QStringLiteral("Garamond"), qint16(c.levels));
        control.SetSearchOption(c.option, c.value);
        c.check(control);
        beeps += c.beeps;
        EXPECT_EQ(prompts.Beeps(), beeps);
    }
}
