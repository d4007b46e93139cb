#include "platform/system/VirtualKeys.h"

#include <array>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Qt key and virtual-key code. Where several Qt keys share a code (the characters a key types
// with and without Shift), the first is the one a code maps back to.
const std::vector<std::pair<int, int>>& KeyTable() {
    static const std::vector<std::pair<int, int>> table = [] {
        std::vector<std::pair<int, int>> t{
            {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},
            {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
            {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
            {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
            {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
            {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
            {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
            {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
            {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
            {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
            {Qt::Key_Down, 40},        {Qt::Key_Select, 41},
            {Qt::Key_Print, 42},       {Qt::Key_Execute, 43},
            {Qt::Key_SysReq, 44},      {Qt::Key_Insert, 45},
            {Qt::Key_Delete, 46},      {Qt::Key_Help, 47},
            {Qt::Key_Meta, 91},        {Qt::Key_Menu, 93},
            {Qt::Key_Sleep, 95},       {Qt::Key_NumLock, 144},
            {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
            {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
            {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
            {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
            {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
            {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
            {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
            {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
            {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},
            {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
            {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
            {Qt::Key_QuoteDbl, 222},
        };
        for (int c = 0; c < 10; ++c)
            t.emplace_back(Qt::Key_0 + c, 48 + c);
        // The shifted digits of a US keyboard.
        const std::array<int, 10> shifted{Qt::Key_ParenRight,  Qt::Key_Exclam,    Qt::Key_At,
                                          Qt::Key_NumberSign,  Qt::Key_Dollar,    Qt::Key_Percent,
                                          Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                          Qt::Key_ParenLeft};
        for (int c = 0; c < 10; ++c)
            t.emplace_back(shifted[std::size_t(c)], 48 + c);
        for (int c = 0; c < 26; ++c)
            t.emplace_back(Qt::Key_A + c, 65 + c);
        for (int f = 0; f < 24; ++f)
            t.emplace_back(Qt::Key_F1 + f, 112 + f);
        return t;
    }();
    return table;
}

} // namespace

int VirtualKeyFromQtKey(int qtKey) {
    for (const auto& [qt, vk] : KeyTable())
        if (qt == qtKey) return vk;
    return 0;
}

int VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return vbKeyAdd;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    return VirtualKeyFromQtKey(qtKey);
}

int QtKeyFromVirtualKey(int virtualKey) {
    for (const auto& [qt, vk] : KeyTable())
        if (vk == virtualKey) return qt;
    return 0;
}

std::optional<LayoutKey> KeyOfCharacter(QChar character) {
    const char16_t c = character.unicode();
    switch (c) {
    case u'\b':
        return LayoutKey{vbKeyBack, 0};
    case u'\t':
        return LayoutKey{vbKeyTab, 0};
    case u'\r':
        return LayoutKey{vbKeyReturn, 0};
    case u'\n':
        return LayoutKey{vbKeyReturn, vbCtrlMask};
    case 0x1B:
        return LayoutKey{vbKeyEscape, 0};
    default:
        break;
    }
    // The other control characters below the space are Ctrl with a letter.
    if (c >= 1 && c <= 26) return LayoutKey{vbKeyA + c - 1, vbCtrlMask};
    if (c < 0x20 || c > 0x7E) return std::nullopt;
    if (c >= u'a' && c <= u'z') return LayoutKey{vbKeyA + (c - u'a'), 0};
    if (c >= u'A' && c <= u'Z') return LayoutKey{vbKeyA + (c - u'A'), vbShiftMask};
    // Qt names the key of a printable ASCII character by its code; the first key of a code in
    // the table is the one typed without Shift.
    const int virtualKey = VirtualKeyFromQtKey(c);
    if (virtualKey == 0) return std::nullopt;
    return LayoutKey{virtualKey, QtKeyFromVirtualKey(virtualKey) == c ? 0 : vbShiftMask};
}

QChar CharacterOfKey(int virtualKey, bool shift, bool capsLock) {
    switch (virtualKey) {
    case vbKeyBack:
        return QChar(u'\b');
    case vbKeyTab:
        return QChar(u'\t');
    case vbKeyReturn:
        return QChar(u'\r');
    case vbKeyEscape:
        return QChar(0x1B);
    case 106:
        return QChar(u'*');
    case vbKeyAdd:
        return QChar(u'+');
    case 109:
        return QChar(u'-');
    case 110:
        return QChar(u'.');
    case 111:
        return QChar(u'/');
    default:
        break;
    }
    if (virtualKey >= 96 && virtualKey <= 105) return QChar(u'0' + (virtualKey - 96));
    if (virtualKey >= vbKeyA && virtualKey < vbKeyA + 26) {
        const QChar letter(u'a' + (virtualKey - vbKeyA));
        return shift != capsLock ? letter.toUpper() : letter;
    }
    // The printable keys of the table: the first character of a code unshifted, the next
    // shifted.
    QChar typed[2];
    int found = 0;
    for (const auto& [qt, vk] : KeyTable())
        if (vk == virtualKey && qt >= 0x20 && qt <= 0x7E && found < 2) typed[found++] = QChar(qt);
    if (found == 0) return {};
    return shift && found == 2 ? typed[1] : typed[0];
}

bool IsPrintableCharacter(int code) {
    return code >= 0x20 && code <= 0xFFFF &&
           QChar(char16_t(code)).category() != QChar::Other_Control;
}

QString TypedCharacters(const QString& keyText) {
    QString typed;
    for (const QChar c : keyText)
        if (c.unicode() < 0x20 || IsPrintableCharacter(c.unicode())) typed += c;
    return typed;
}

int ShiftMaskFromModifiers(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
           (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

Qt::KeyboardModifiers ModifiersFromShiftMask(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & vbShiftMask) m |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) m |= Qt::ControlModifier;
    if (shift & vbAltMask) m |= Qt::AltModifier;
    return m;
}

} // namespace platform
