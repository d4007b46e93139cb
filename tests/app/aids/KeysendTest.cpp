#include "app/aids/Keysend.h"
#include "platform/runtime/Error.h"
#include "platform/system/KeyStrokes.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using TarnIndex::Keysend::KeyStrokes;

// "+Shift" for a key going down, "-Shift" for it coming up; letters by their letter, other keys
// by their virtual-key code, a character typed as itself by the character.
QString Describe(const QList<platform::KeyStroke>& strokes) {
    QStringList parts;
    for (const platform::KeyStroke& s : strokes) {
        QString name;
        if (s.VirtualKey == 0)
            name = s.Character;
        else if (s.VirtualKey == 16)
            name = "Shift";
        else if (s.VirtualKey == 17)
            name = "Ctrl";
        else if (s.VirtualKey == 18)
            name = "Alt";
        else if (s.VirtualKey >= 'A' && s.VirtualKey <= 'Z')
            name = QChar(s.VirtualKey);
        else
            name = QString::number(s.VirtualKey);
        parts << (s.Down ? "+" : "-") + name;
    }
    return parts.join(' ');
}

QString Repeat(const QString& text, int times) {
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts << text;
    return parts.join(' ');
}

TEST(KeysendTest, KeyStringsBecomeKeyEventsInOrder) {
    struct Case {
        const char* keys;
        qint16 wait;
        QString events;
    };
    const Case cases[] = {
        {"+a", 0, "+Shift +A -A -Shift"},
        // A capital letter holds Shift in its own batches: the modifier comes up first.
        {"A", 0, "+Shift +A -Shift -A"},
        {"^c", 0, "+Ctrl +C -C -Ctrl"},
        {"^(xy)", 0, "+Ctrl +X -X +Y -Y -Ctrl"},
        {"+(ab)c", 0, "+Shift +A -A +B -B -Shift +C -C"},
        {"%({NUMPAD6}{NUMPAD5})", 0, "+Alt +102 -102 +101 -101 -Alt"},
        {"%{F11}", 0, "+Alt +122 -122 -Alt"},
        {"{LEFT 3}", 0, Repeat("+37 -37", 3)},
        {"{x 3}", 0, Repeat("+X -X", 3)},
        {"{ab 2}", 0, "+A -A +B -B +A -A +B -B"},
        // Halves round to even; a negative count sends nothing for the item.
        {"{x 2.5}", 0, Repeat("+X -X", 2)},
        {"{x 3.5}", 0, Repeat("+X -X", 4)},
        {"{x -1}y", 0, "+Y -Y"},
        // A count of 0, or one that is no number, stops the playing; modifiers come up.
        {"a{x 0}b", 0, "+A -A"},
        {"+{x y}b", 0, "+Shift -Shift"},
        {"{ENTER}", 0, "+13 -13"},
        {"{enter}", 0, "+13 -13"},
        {"~", 0, "+13 -13"},
        {"{{}", 0, "+Shift +219 -Shift -219"},
        {"{}}", 0, "+Shift +221 -Shift -221"},
        {"{+}", 0, "+Shift +187 -Shift -187"},
        {"{(}{)}", 0, "+Shift +57 -Shift -57 +Shift +48 -Shift -48"},
        {"{a}{b}", 0, "+A -A +B -B"},
        // A modifier name in braces is typed as its letters.
        {"{alt}", 0, "+A -A +L -L +T -T"},
        // Nothing stays down at the end of a string.
        {"a+", 0, "+A -A +Shift -Shift"},
        {"(+a", 0, "+Shift +A -A -Shift"},
        {"++a", 0, "+Shift +Shift +A -A -Shift -Shift"},
        // An opening brace without a closing one stops the playing there.
        {"ab{cd", 0, "+A -A +B -B"},
        // A lock key pressed by the string is put back unless the wait options keep it.
        {"{CAPSLOCK}ab", 0, "+20 -20 +A -A +B -B +20 -20"},
        {"{CAPSLOCK}ab", 2, "+20 -20 +A -A +B -B"},
        {"{NUMLOCK}", 0, "+144 -144 +144 -144"},
        {"{NUMLOCK}", 13, "+144 -144"},
        {"{SCROLLLOCK 2}", 0, "+145 -145 +145 -145"},
        // Characters: a control character with a key, one without (nothing), and characters
        // beyond ASCII typed as themselves.
        {"\ta\x1c", 0, "+9 -9 +A -A"},
        {"café", 0, "+C -C +A -A +F -F +é -é"},
        {"{F16}{F17}", 0, "+127 -127 +Shift +F -Shift -F +49 -49 +55 -55"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(KeyStrokes(QString::fromUtf8(c.keys), c.wait)), c.events)
            << c.keys << " wait " << c.wait;
}

TEST(KeysendTest, KeyNamesGiveTheirVirtualKeys) {
    const std::pair<const char*, int> cases[] = {
        {"BACKSPACE", 8}, {"bs", 8},      {"BkSp", 8},     {"TAB", 9},          {"BREAK", 19},
        {"ESC", 27},      {"PGUP", 33},   {"PGDN", 34},    {"PRTSC", 42},       {"PRTSCR", 44},
        {"INS", 45},      {"insert", 45}, {"DEL", 46},     {"HELP", 47},        {"NUMPAD0", 96},
        {"numpad9", 105}, {"F1", 112},    {"F16", 127},    {"SCROLLLOCK", 145}, {"F17", 0},
        {"F0", 0},        {"F01", 0},     {"NUMPAD10", 0}, {"SHIFT", 0},        {"ALT", 0},
        {"CONTROL", 0},   {"", 0},        {"ENTER ", 0},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(TarnIndex::Keysend::KeyNameToVirtualKey(name), key) << name;
}

TEST(KeysendTest, ARepeatCountAboveTheLimitRefusesTheWholeString) {
    EXPECT_EQ(KeyStrokes("{x 1000}", 0).size(), 2000);
    for (const char* keys : {"a{x 1001}", "{x 99999999999}", "{x 1e400}"}) {
        try {
            KeyStrokes(keys, 0);
            ADD_FAILURE() << keys << " was not refused";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), platform::errOverflow);
            EXPECT_EQ(e.Description(), "The key string repeats a key more than 1000 times.");
        }
    }
    // Refused before any key is sent.
    EXPECT_THROW(TarnIndex::Keysend::SendKeyString("abc{x 5000}", 0), platform::Error);
    EXPECT_FALSE(platform::KeyStrokesPending());
}

// A window with a line edit and an Alt+F11 command, shown and active on the offscreen
// platform.
class KeyDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        edit = new QLineEdit;
        layout->addWidget(edit);
        window.setCentralWidget(central);
        refresh = new QAction("Refresh Grid", &window);
        refresh->setShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F11));
        window.addAction(refresh);
        QObject::connect(refresh, &QAction::triggered, [this] { ++refreshed; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    void TearDown() override { Settle(); }

    static void Settle() {
        for (int i = 0; i < 10000 && platform::KeyStrokesPending(); ++i)
            QCoreApplication::processEvents();
        ASSERT_FALSE(platform::KeyStrokesPending());
    }

    QMainWindow window;
    QLineEdit* edit = nullptr;
    QAction* refresh = nullptr;
    int refreshed = 0;
};

TEST_F(KeyDeliveryTest, KeysArriveInTheFocusedLineEditAsTyped) {
    ASSERT_TRUE(TarnIndex::Keysend::SendKeyString("+hello world{LEFT 5}{BS}_", 0));
    // Queued, not yet typed.
    EXPECT_EQ(edit->text(), "");
    Settle();
    EXPECT_EQ(edit->text(), "Hello_world");

    edit->clear();
    TarnIndex::Keysend::SendKeyString(QString::fromUtf8("{CAPSLOCK}ab+c1+1 café{CAPSLOCK}x"), 0);
    Settle();
    EXPECT_EQ(edit->text(), QString::fromUtf8("ABc1! CAFéx"));
    EXPECT_FALSE(platform::KeyLockOn(20));

    // With Caps Lock on before the call, the string types as written and leaves it on.
    TarnIndex::Keysend::SendKeyDown("CAPSLOCK");
    TarnIndex::Keysend::SendKeyUp("CAPSLOCK");
    Settle();
    ASSERT_TRUE(platform::KeyLockOn(20));
    EXPECT_EQ(Describe(KeyStrokes("a", 0)), "+20 -20 +A -A +20 -20");
    EXPECT_EQ(Describe(KeyStrokes("{CAPSLOCK}a", 0)), "+20 -20 +20 -20 +A -A");
    TarnIndex::Keysend::SendKeyString("ab", 0);
    Settle();
    EXPECT_EQ(edit->text(), QString::fromUtf8("ABc1! CAFéxab"));
    EXPECT_TRUE(platform::KeyLockOn(20));
    // Wait options holding 2 leave Caps Lock as the string left it: off after the start.
    TarnIndex::Keysend::SendKeyString("", 2);
    Settle();
    EXPECT_FALSE(platform::KeyLockOn(20));

    // Ctrl+A selects all, and the typed text replaces it.
    TarnIndex::Keysend::SendKeyString("^az", 0);
    Settle();
    EXPECT_EQ(edit->text(), "z");
}

TEST_F(KeyDeliveryTest, ShortcutsFireAsTypedAndNoStringStartsWhileOnePlays) {
    TarnIndex::Keysend::SendKeyString("%{F11}", 0);
    Settle();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(edit->text(), "");

    // A command that plays a key string while one is still being delivered (a macro that
    // types a macro shortcut) starts nothing.
    bool restarted = true;
    QObject::connect(refresh, &QAction::triggered,
                     [&] { restarted = TarnIndex::Keysend::SendKeyString("%{F11}", 0); });
    TarnIndex::Keysend::SendKeyString("%{F11}", 0);
    Settle();
    EXPECT_EQ(refreshed, 2);
    EXPECT_FALSE(restarted);
    EXPECT_TRUE(TarnIndex::Keysend::SendKeyString("x", 1));
    Settle();
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(edit->text(), "x");
}

} // namespace
