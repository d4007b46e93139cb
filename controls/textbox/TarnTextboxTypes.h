#pragma once

namespace TarnTextbox {

enum class XPTheme : int {
    Auto = 0,
    Blue = 1,
    Green = 2,
    Silver = 3,
};

enum rtbAllowEdits : int {
    EditsNotAllowed = 0,
    EditsAllowed = -1,
};

enum rtbBorderStyles : int {
    BorderNone = 0,
    BorderSingle = 1,
};

enum class ScrollBars : int {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
};

enum rtbDragModes : int {
    rtbDragManual = 0,
    rtbDragAutomatic = 1,
};

enum rtbDropModes : int {
    rtbDropNone = 0,
    rtbDropManual = 1,
    rtbDropAutomatic = 2,
};

// Declared by the library's interface; no member takes them.
enum class BackClrRenderings : int {
    Dialog = 0,
    TabSheet = 1,
    UserDefined = 2,
};

enum WheelDirection : int {
    wdForward = 0,
    wdBackward = 1,
};

// Drag-and-drop effects.
enum DropEffect : int {
    vbDropEffectNone = 0,
    vbDropEffectCopy = 1,
};

} // namespace TarnTextbox
