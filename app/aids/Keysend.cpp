#include "app/aids/Keysend.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/VirtualKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <array>

namespace TarnIndex::Keysend {

namespace {

struct NamedKey {
    const char* Name;
    qint16 VirtualKey;
};

const NamedKey kKeyNames[] = {
    {"BACKSPACE", 8}, {"BS", 8},        {"BKSP", 8},    {"TAB", 9},       {"ENTER", 13},
    {"BREAK", 19},    {"CAPSLOCK", 20}, {"ESC", 27},    {"PGUP", 33},     {"PGDN", 34},
    {"END", 35},      {"HOME", 36},     {"LEFT", 37},   {"UP", 38},       {"RIGHT", 39},
    {"DOWN", 40},     {"PRTSC", 42},    {"PRTSCR", 44}, {"INS", 45},      {"INSERT", 45},
    {"DELETE", 46},   {"DEL", 46},      {"HELP", 47},   {"NUMLOCK", 144}, {"SCROLLLOCK", 145},
};

constexpr int kCapsLock = 20;
constexpr int kNumLock = 144;
constexpr int kScrollLock = 145;

// The records of one key going down or up.
QList<platform::KeyStroke> KeyBatch(const QString& name, bool down) {
    int virtualKey = 0;
    int shift = 0;
    if (name == QLatin1String("ALT"))
        virtualKey = platform::vbKeyMenu;
    else if (name == QLatin1String("SHIFT"))
        virtualKey = platform::vbKeyShift;
    else if (name == QLatin1String("CONTROL"))
        virtualKey = platform::vbKeyControl;
    else
        virtualKey = KeyNameToVirtualKey(name);
    if (virtualKey == 0) {
        if (name.isEmpty()) return {};
        const QChar character = name.front();
        const auto key = platform::KeyOfCharacter(character);
        // A character beyond ASCII that the layout has no key for is typed as itself; a
        // control character without a key sends nothing.
        if (!key) {
            if (character.unicode() < 128) return {};
            return {platform::KeyStroke{down, 0, character}};
        }
        virtualKey = key->VirtualKey;
        shift = key->Shift;
    }
    QList<platform::KeyStroke> batch;
    if (shift & platform::vbShiftMask) batch.append({down, platform::vbKeyShift, {}});
    if (shift & platform::vbCtrlMask) batch.append({down, platform::vbKeyControl, {}});
    if (shift & platform::vbAltMask) batch.append({down, platform::vbKeyMenu, {}});
    batch.append({down, virtualKey, {}});
    return batch;
}

// Reads a key string into key events.
class Player {
public:
    explicit Player(qint16 waitOptions) : m_waitOptions(waitOptions) {}

    QList<platform::KeyStroke> Play(const QString& keys) {
        // The lock keys go off for the string and come back as they were at its end.
        const std::array<int, 3> locks{kCapsLock, kNumLock, kScrollLock};
        for (std::size_t i = 0; i < locks.size(); ++i) {
            m_startState[i] = platform::KeyLockOn(locks[i]);
            if (m_startState[i]) PressLock(locks[i]);
        }
        PlayKeys(keys);
        ReleaseModifiers();
        const QString wait = QString::number(m_waitOptions);
        const std::array<QChar, 3> keepDigits{u'2', u'3', u'4'};
        for (std::size_t i = 0; i < locks.size(); ++i)
            if (!wait.contains(keepDigits[i]) && m_lockFlag[i] != m_startState[i])
                PressLock(locks[i]);
        return m_strokes;
    }

private:
    void Send(const QString& name, bool down) { m_strokes.append(KeyBatch(name, down)); }
    void Press(const QString& name) {
        Send(name, true);
        Send(name, false);
    }
    void PressLock(int virtualKey) {
        m_strokes.append({true, virtualKey, {}});
        m_strokes.append({false, virtualKey, {}});
    }
    void ReleaseModifiers() {
        while (!m_modifiers.isEmpty())
            Send(m_modifiers.takeLast(), false);
    }
    void EndItem() {
        if (!m_group) ReleaseModifiers();
    }

    // Plays the string up to its end or to an item that stops the playing.
    void PlayKeys(const QString& keys) {
        qsizetype i = 0;
        while (i < keys.size()) {
            const QChar c = keys[i++];
            switch (c.unicode()) {
            case u'+':
            case u'^':
            case u'%': {
                const QString modifier = c == u'+'   ? QStringLiteral("SHIFT")
                                         : c == u'^' ? QStringLiteral("CONTROL")
                                                     : QStringLiteral("ALT");
                m_modifiers.append(modifier);
                Send(modifier, true);
                break;
            }
            case u'(':
                m_group = true;
                break;
            case u')':
                m_group = false;
                ReleaseModifiers();
                break;
            case u'~':
                Press(QStringLiteral("ENTER"));
                EndItem();
                break;
            case u'{':
                if (!PlayBraced(keys, i)) return;
                break;
            default:
                Press(QString(c));
                EndItem();
                break;
            }
        }
    }

    // A braced item starting at `i` (after its "{"); false when it stops the playing.
    bool PlayBraced(const QString& keys, qsizetype& i) {
        // The item ends at the last "}" before the first "{" that follows a "}".
        qsizetype close = -1;
        for (qsizetype j = i; j < keys.size(); ++j) {
            if (keys[j] == u'}')
                close = j;
            else if (keys[j] == u'{' && close >= 0)
                break;
        }
        if (close < 0) return false;
        QString name = keys.mid(i, close - i);
        i = close + 1;

        double count = 1;
        if (const qsizetype space = name.indexOf(u' '); space >= 0) {
            count = platform::RoundHalfEven(
                platform::LeadingNumber(QStringView(name).sliced(space + 1)));
            name.truncate(space);
            if (count == 0) return false;
            // The whole string is read before any key is sent, so this refuses all of it.
            if (count > kMaxRepeatCount)
                throw platform::Error(
                    platform::errOverflow, QStringLiteral("Keysend"),
                    QStringLiteral("The key string repeats a key more than %1 times.")
                        .arg(kMaxRepeatCount));
        }
        const qint16 virtualKey = KeyNameToVirtualKey(name);
        for (double n = 0; n < count; ++n) {
            if (virtualKey == 0) {
                for (const QChar character : name)
                    Press(QString(character));
                continue;
            }
            if (virtualKey == kNumLock)
                PressLock(kNumLock);
            else
                Press(name);
            if (virtualKey == kCapsLock) m_lockFlag[0] = !m_lockFlag[0];
            if (virtualKey == kNumLock) m_lockFlag[1] = !m_lockFlag[1];
            if (virtualKey == kScrollLock) m_lockFlag[2] = !m_lockFlag[2];
        }
        EndItem();
        return true;
    }

    qint16 m_waitOptions;
    QList<platform::KeyStroke> m_strokes;
    QStringList m_modifiers;
    bool m_group = false;
    std::array<bool, 3> m_startState{};
    std::array<bool, 3> m_lockFlag{};
};

} // namespace

qint16 KeyNameToVirtualKey(const QString& KeyName) {
    const QString name = KeyName.toUpper();
    for (const NamedKey& entry : kKeyNames)
        if (name == QLatin1String(entry.Name)) return entry.VirtualKey;
    if (name.startsWith(QLatin1String("NUMPAD")) && name.size() == 7 && name[6].isDigit() &&
        name[6].unicode() < 128)
        return qint16(96 + (name[6].unicode() - u'0'));
    if (name.startsWith(u'F') && name.size() <= 3) {
        bool ok = false;
        const int number = name.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 16 && name.mid(1) == QString::number(number))
            return qint16(111 + number);
    }
    return 0;
}

QList<platform::KeyStroke> KeyStrokes(const QString& Keys, qint16 WaitOptions) {
    return Player(WaitOptions).Play(Keys);
}

bool SendKeyString(const QString& Keys, qint16 WaitOptions) {
    if (platform::KeyStrokesPending()) return false;
    platform::SendKeyStrokes(KeyStrokes(Keys, WaitOptions));
    if (WaitOptions != 0) WaitMilliseconds(20);
    return true;
}

void SendKeyDown(const QString& KeyName) {
    platform::SendKeyStrokes(KeyBatch(KeyName, true));
}

void SendKeyUp(const QString& KeyName) {
    platform::SendKeyStrokes(KeyBatch(KeyName, false));
}

void ToggleNumLock() {
    SendKeyDown(QStringLiteral("NUMLOCK"));
    SendKeyUp(QStringLiteral("NUMLOCK"));
}

void WaitMilliseconds(qint16 Milliseconds) {
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    while (timer.elapsed() <= Milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(Milliseconds));
}

} // namespace TarnIndex::Keysend
