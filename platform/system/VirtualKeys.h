#pragma once

#include <QChar>
#include <QString>
#include <Qt>
#include <optional>

namespace platform {

// The shift mask of keyboard events: the bits are added.
enum ShiftMask : int {
    vbShiftMask = 1,
    vbCtrlMask = 2,
    vbAltMask = 4,
};

// Windows virtual-key codes that the program names. Letters and digits are their upper-case
// ASCII codes.
enum VirtualKey : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyA = 65,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyAdd = 107,
    vbKeyF10 = 121,
    vbKeyOemPlus = 187,
    vbKeyOemTilde = 192,
    vbKeyOemBackslash = 220,
    vbKeyOemQuote = 222,
};

// The virtual-key code of a Qt key (the key, not the character it types: a shifted punctuation
// key gives its key's code); 0 for a key without one.
int VirtualKeyFromQtKey(int qtKey);
// The same for a key event: a key of the numeric pad gives the pad's own code (107 for +).
int VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key of a virtual-key code; 0 for a code without one.
int QtKeyFromVirtualKey(int virtualKey);

// The key of the keyboard layout (US English) that types a character, and the shift mask it
// needs, as the layout reports them; nothing for a character the layout has no key for.
struct LayoutKey {
    int VirtualKey = 0;
    int Shift = 0;
};
std::optional<LayoutKey> KeyOfCharacter(QChar character);
// The character a key of that layout types with Shift down or not and Caps Lock on or not;
// Enter, Tab, Backspace and Escape type their control characters, the numeric pad its digits and
// signs. Null for a key that types nothing.
QChar CharacterOfKey(int virtualKey, bool shift, bool capsLock);

// Whether a character code types text: from the space on, every character but the control
// codes (DEL, which the Delete key types under X11, and the C1 codes). A surrogate half counts, as
// a character beyond the basic plane is typed in two.
bool IsPrintableCharacter(int code);
// The characters of a key event's text that the program takes as typed, in order: the control
// keys' codes below 32 (Enter, Tab, Backspace, Escape, Ctrl with a letter) and the printable
// characters. The Delete key thus types nothing, as it does where key codes come from Windows.
QString TypedCharacters(const QString& keyText);

int ShiftMaskFromModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifiersFromShiftMask(int shift);

} // namespace platform
