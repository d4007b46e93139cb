// The in-place editor control alone: the animated focus layout, the keys it holds back or
// passes on, and the comma and semicolon typing aids of the locator and cross-reference boxes.
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// Hears the keys of every box; KeyAscii 0 when Swallow is set.
struct KeyHost : TarnTextbox::TarnTextboxHost {
    std::vector<int> Downs;
    bool Swallow = false;
    void KeyDown(int& KeyCode, int&) override { Downs.push_back(KeyCode); }
    void KeyPress(int& KeyAscii) override {
        if (Swallow) KeyAscii = 0;
    }
};

// An editor 400 pixels wide in a shown, active window, its boxes starting with no width.
struct Editor {
    QWidget window;
    InPlaceEditor* ipe = new InPlaceEditor(&window);
    KeyHost host;

    Editor() {
        ipe->SetHost(&host);
        window.resize(420, 60);
        ipe->setGeometry(0, 0, 400, 24);
        for (int i = ctlHeading; i <= ctlXref; ++i)
            ipe->Editor(IPEControls(i)).setGeometry(0, 0, 0, 24);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~Editor() { ipe->SetHost(nullptr); }
    // Gives the focus to a box and lets its animation run out.
    void Focus(IPEControls Which) {
        Inner(Which).setFocus();
        EXPECT_TRUE(ipe->Animating());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !ipe->Animating(); }, 2000));
    }
    platform::RichTextBox& Inner(IPEControls Which) {
        return ipe->Editor(Which).CurrentRichTextBox();
    }
    // Left edge and width of each box.
    std::vector<std::pair<int, int>> Geometry() {
        std::vector<std::pair<int, int>> g;
        for (int i = ctlHeading; i <= ctlXref; ++i)
            g.emplace_back(ipe->Editor(IPEControls(i)).x(), ipe->Editor(IPEControls(i)).width());
        return g;
    }
    void Type(IPEControls Which, Qt::Key Key, const QString& Text = QString(),
              Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, Key, Modifiers, Text);
        QApplication::sendEvent(&Inner(Which), &press);
        QKeyEvent release(QEvent::KeyRelease, Key, Modifiers, Text);
        QApplication::sendEvent(&Inner(Which), &release);
    }
};

using Geometry = std::vector<std::pair<int, int>>;

} // namespace

// The focused box widens to 70 % in ten steps and the others share the rest, abutting from the
// left edge; a later focus starts again from the widths reached. The focus is reported.
TEST(InPlaceEditor, FocusLayoutAnimates) {
    Editor x;
    int pageFocus = 0;
    int xrefFocus = 0;
    QObject::connect(x.ipe, &InPlaceEditor::PageGotFocus, [&] { ++pageFocus; });
    QObject::connect(x.ipe, &InPlaceEditor::XrefGotFocus, [&] { ++xrefFocus; });
    x.Focus(ctlPage);
    EXPECT_EQ(x.ipe->CurrentControl(), ctlPage);
    EXPECT_EQ(x.Geometry(), (Geometry{{0, 60}, {60, 280}, {340, 60}}));
    x.Focus(ctlXref);
    EXPECT_EQ(x.ipe->CurrentControl(), ctlXref);
    EXPECT_EQ(x.Geometry(), (Geometry{{0, 60}, {60, 60}, {120, 280}}));
    EXPECT_EQ(pageFocus, 1);
    EXPECT_EQ(xrefFocus, 1);
    // A border choice changes nothing visible.
    x.ipe->SetBorder(ipeSingleLine);
    EXPECT_EQ(x.ipe->Border(), ipeSingleLine);
    EXPECT_EQ(x.Geometry(), (Geometry{{0, 60}, {60, 60}, {120, 280}}));
}

// Up and Down stay with a multi-line box; a single-line box passes them to the host.
TEST(InPlaceEditor, UpAndDownStayInMultiLineBoxes) {
    Editor x;
    x.Type(ctlHeading, Qt::Key_Up);
    x.Type(ctlHeading, Qt::Key_Down);
    EXPECT_EQ(x.host.Downs, (std::vector<int>{platform::vbKeyUp, platform::vbKeyDown}));
    x.host.Downs.clear();
    x.ipe->HeadingEditor().SetMultiline(true);
    x.Type(ctlHeading, Qt::Key_Up);
    x.Type(ctlHeading, Qt::Key_Down);
    x.Type(ctlHeading, Qt::Key_Home);
    EXPECT_EQ(x.host.Downs, (std::vector<int>{platform::vbKeyHome}));
}

// A comma over a locator selection that starts the box goes to the end, in plain style; a
// semicolon over a cross-reference selection goes to the end unless Shift and the arrows made
// it. A host that drops the character drops the rule too.
TEST(InPlaceEditor, SeparatorsStartAFurtherItem) {
    struct Case {
        const char* name;
        IPEControls box;
        const char* text;
        int selStart, selLength;
        bool shiftSelect; // the selection is extended with Shift+Right from selStart
        bool swallow;
        const char* expected;
    };
    const Case cases[] = {
        {"comma over a selection from the start", ctlPage, "12, 15", 0, 2, false, false, "12, 15,"},
        {"comma at the caret", ctlPage, "12, 15", 2, 0, false, false, "12,, 15"},
        {"comma over a selection inside", ctlPage, "12, 15", 4, 2, false, false, "12, ,"},
        {"comma dropped by the host", ctlPage, "12, 15", 0, 2, false, true, "12, 15"},
        {"semicolon over a mouse selection inside", ctlXref, "see Fruit; Pears", 4, 5, false, false,
         "see Fruit; Pears;"},
        {"semicolon over a Shift+arrow selection inside", ctlXref, "see Fruit; Pears", 4, 5, true,
         false, "see ;; Pears"},
        {"semicolon over a selection from the start", ctlXref, "see Fruit", 0, 3, false, false,
         "see Fruit;"},
        {"semicolon at the end", ctlXref, "see Fruit", 9, 0, false, false, "see Fruit;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor x;
        TarnTextbox::TarnTextbox& box = x.ipe->Editor(c.box);
        box.SetText(QString::fromLatin1(c.text));
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.shiftSelect ? 0 : c.selLength);
        if (c.box == ctlPage) box.SetSelBold(true);
        for (int i = 0; c.shiftSelect && i < c.selLength; ++i)
            x.Type(c.box, Qt::Key_Right, QString(), Qt::ShiftModifier);
        x.host.Swallow = c.swallow;
        const QChar sep = c.box == ctlPage ? u',' : u';';
        x.Type(c.box, Qt::Key(sep.unicode()), QString(sep));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.expected));
        // The comma is typed in plain style, not in the bold of the selection it skipped.
        if (c.box == ctlPage && c.selStart == 0 && !c.swallow)
            EXPECT_TRUE(box.TextTarn().contains(", 15,")) << box.TextTarn().toStdString();
    }
}
