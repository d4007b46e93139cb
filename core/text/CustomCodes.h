#pragma once

#include <QString>
#include <array>

namespace TarnTextbox {

// The strings that the custom encoding writes in place of codes. Font and colour strings are
// indexed by their number 1 to 9; index 0 is not used.
struct CustomCodes {
    QString BoldOn, BoldOff;
    QString ItalicOn, ItalicOff;
    QString UnderlineOn, UnderlineOff;
    QString SubscriptOn, SubscriptOff;
    QString SuperscriptOn, SuperscriptOff;
    QString StrikeThruOn, StrikeThruOff;
    QString SmallCapsOn, SmallCapsOff;
    QString UnicodeOn, UnicodeOff;
    std::array<QString, 10> FontOn, FontOff;
    std::array<QString, 10> ColorOn, ColorOff;
};

} // namespace TarnTextbox
