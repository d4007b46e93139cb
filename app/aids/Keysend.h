#pragma once

#include "platform/system/KeyStrokes.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace TarnIndex::Keysend {

// The largest repeat count a key string may give ("{LEFT 1000}").
inline constexpr int kMaxRepeatCount = 1000;

// The virtual-key code of a key name of the key-string syntax ("ENTER", "F1", "NUMPAD0"...),
// compared in upper case; 0 for any other text.
qint16 KeyNameToVirtualKey(const QString& KeyName);

// The key events a key string stands for, in the order they are sent: modifier marks, groups,
// braced key names and repeats, and the lock keys put back as the wait options say. A repeat
// count above kMaxRepeatCount refuses the whole string (error 6, Overflow) before any key is
// sent.
QList<platform::KeyStroke> KeyStrokes(const QString& Keys, qint16 WaitOptions);

// Sends the key events of a key string to the focused window; with WaitOptions other than 0 it
// lets 20 milliseconds of events run before it returns. While the keys of an earlier call are
// still being delivered (a macro that types another macro's shortcut) it sends nothing and
// answers false.
bool SendKeyString(const QString& Keys, qint16 WaitOptions);

// One key down or up: "SHIFT", "CONTROL", "ALT", a key name, or the first character of the
// text, with the modifiers that character needs (pressed before the key and released before
// it too).
void SendKeyDown(const QString& KeyName);
void SendKeyUp(const QString& KeyName);
void ToggleNumLock();

// Lets events run for the given milliseconds.
void WaitMilliseconds(qint16 Milliseconds);

} // namespace TarnIndex::Keysend
