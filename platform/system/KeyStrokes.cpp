#include "platform/system/KeyStrokes.h"

#include "platform/system/VirtualKeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <deque>

// Qt's shortcut dispatch for a key press, as its test library reaches it: true when a shortcut
// took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace platform {

namespace {

constexpr int kCapsLock = 20;
constexpr int kNumLock = 144;
constexpr int kScrollLock = 145;

struct Keyboard {
    std::deque<KeyStroke> queue;
    bool scheduled = false;
    int delivering = 0;
    Qt::KeyboardModifiers modifiers;
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

Keyboard& State() {
    static Keyboard keyboard;
    return keyboard;
}

Qt::KeyboardModifier ModifierOfKey(int virtualKey) {
    switch (virtualKey) {
    case vbKeyShift:
        return Qt::ShiftModifier;
    case vbKeyControl:
        return Qt::ControlModifier;
    case vbKeyMenu:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

// Applies the stroke to the keyboard's state, then hands its key event to the focus.
void Deliver(const KeyStroke& stroke) {
    Keyboard& k = State();
    const int vk = stroke.VirtualKey;
    if (const Qt::KeyboardModifier modifier = ModifierOfKey(vk); modifier != Qt::NoModifier)
        k.modifiers.setFlag(modifier, stroke.Down);
    if (stroke.Down) {
        if (vk == kCapsLock) k.capsLock = !k.capsLock;
        if (vk == kNumLock) k.numLock = !k.numLock;
        if (vk == kScrollLock) k.scrollLock = !k.scrollLock;
    }

    Qt::KeyboardModifiers modifiers = k.modifiers;
    int key = 0;
    QString text;
    if (vk == 0) {
        key = stroke.Character.toUpper().unicode();
        text = stroke.Character;
    } else {
        // The numeric pad's keys are named by the characters they type.
        const bool keypad = vk >= 96 && vk <= 111;
        if (keypad) modifiers |= Qt::KeypadModifier;
        key = keypad ? CharacterOfKey(vk, false, false).unicode() : QtKeyFromVirtualKey(vk);
        if (!(k.modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
            const QChar typed =
                CharacterOfKey(vk, k.modifiers.testFlag(Qt::ShiftModifier), k.capsLock);
            if (!typed.isNull()) text = typed;
        }
    }
    if (key == 0) key = Qt::Key_unknown;

    QObject* target = QGuiApplication::focusObject();
    if (!target) return;
    const ulong timestamp = ulong(QDateTime::currentMSecsSinceEpoch());
    if (stroke.Down &&
        qt_sendShortcutOverrideEvent(target, timestamp, key, modifiers, text, false, 1))
        return;
    QKeyEvent event(stroke.Down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(target, &event);
}

void Schedule();

void DeliverNext() {
    Keyboard& k = State();
    k.scheduled = false;
    if (k.queue.empty()) return;
    const KeyStroke stroke = k.queue.front();
    k.queue.pop_front();
    // The next stroke is queued first, so that a window the stroke opens modally gets the rest.
    Schedule();
    ++k.delivering;
    Deliver(stroke);
    --k.delivering;
}

void Schedule() {
    Keyboard& k = State();
    if (k.scheduled || k.queue.empty()) return;
    k.scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), DeliverNext);
}

} // namespace

void SendKeyStrokes(const QList<KeyStroke>& strokes) {
    if (!QCoreApplication::instance()) return;
    State().queue.insert(State().queue.end(), strokes.cbegin(), strokes.cend());
    Schedule();
}

bool KeyStrokesPending() {
    return !State().queue.empty() || State().delivering > 0;
}

bool KeyLockOn(int virtualKey) {
    switch (virtualKey) {
    case kCapsLock:
        return State().capsLock;
    case kNumLock:
        return State().numLock;
    case kScrollLock:
        return State().scrollLock;
    default:
        return false;
    }
}

} // namespace platform
