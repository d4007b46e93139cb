#pragma once

#include <QChar>
#include <QList>

namespace platform {

// One synthesised key event: a key of the keyboard layout going down or up, named by its
// virtual-key code, or a character the layout has no key for, typed as itself (virtual key 0).
struct KeyStroke {
    bool Down = true;
    int VirtualKey = 0;
    QChar Character;
    bool operator==(const KeyStroke&) const = default;
};

// Queues key strokes for the program's own windows. Each is delivered on a later turn of the
// event loop, one stroke a turn, as a Qt key event to the object that has the focus at that
// moment, after the shortcuts have had it, as a typed key would be; a stroke with nothing
// focused is lost. The keyboard's state follows the strokes: Shift, Ctrl and Alt stay down
// from their down stroke to their up stroke, and Caps Lock, Num Lock and Scroll Lock turn over
// at each down stroke (letters change case with Caps Lock; the program starts with all off).
void SendKeyStrokes(const QList<KeyStroke>& strokes);
// True while queued strokes are not yet all delivered.
bool KeyStrokesPending();
// Whether a lock key (virtual key 20, 144 or 145) is on.
bool KeyLockOn(int virtualKey);

} // namespace platform
