#pragma once

#include <QtGlobal>

namespace platform {

// Colours are 32-bit values with red in the low byte, green in the second and blue in the third.
// A value with the top bit set names a system colour: its low bits are the Windows system-colour
// index (window text is 8, so 0x80000008).
enum SystemColor : quint32 {
    vbScrollBars = 0x80000000u,
    vbDesktop = 0x80000001u,
    vbActiveTitleBar = 0x80000002u,
    vbInactiveTitleBar = 0x80000003u,
    vbMenuBar = 0x80000004u,
    vbWindowBackground = 0x80000005u,
    vbWindowFrame = 0x80000006u,
    vbMenuText = 0x80000007u,
    vbWindowText = 0x80000008u,
    vbTitleBarText = 0x80000009u,
    vbActiveBorder = 0x8000000Au,
    vbInactiveBorder = 0x8000000Bu,
    vbApplicationWorkspace = 0x8000000Cu,
    vbHighlight = 0x8000000Du,
    vbHighlightText = 0x8000000Eu,
    vbButtonFace = 0x8000000Fu,
    vbButtonShadow = 0x80000010u,
    vbGrayText = 0x80000011u,
    vbButtonText = 0x80000012u,
    vbInactiveCaptionText = 0x80000013u,
    vb3DHighlight = 0x80000014u,
    vb3DDKShadow = 0x80000015u,
    vb3DLight = 0x80000016u,
    vbInfoText = 0x80000017u,
    vbInfoBackground = 0x80000018u,
};

// The current colour of a system-colour index (0-30), taken from the application's palette
// while a GUI application runs and from a fixed table of the classic Windows colours
// otherwise. 0 for an index the system does not have.
quint32 GetSysColor(int index);

// The current colour of the system colour `value` names (its index is the value less
// 0x80000000). No test is made that it is a system colour: any other value asks for an index
// the system does not have and gives 0.
quint32 ConvertSystemColor(quint32 value);

inline bool IsSystemColor(quint32 value) {
    return (value & 0x80000000u) != 0;
}

// A colour as it is drawn: a system colour is replaced by its current value.
quint32 ResolveColor(quint32 value);

} // namespace platform
