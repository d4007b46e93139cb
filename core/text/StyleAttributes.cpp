#include "core/text/StyleAttributes.h"

namespace TarnTextbox {

const std::array<StyleAttribute, 8> kStyleAttributes{{
    {'b', &iStyle::Bold, &iStyle::SetBold, true, &CodeFlags::Bold, &CustomCodes::BoldOn,
     &CustomCodes::BoldOff},
    {'i', &iStyle::Italic, &iStyle::SetItalic, true, &CodeFlags::Italic, &CustomCodes::ItalicOn,
     &CustomCodes::ItalicOff},
    {'u', &iStyle::Underline, &iStyle::SetUnderline, true, &CodeFlags::Underline,
     &CustomCodes::UnderlineOn, &CustomCodes::UnderlineOff},
    {'c', &iStyle::SmallCaps, &iStyle::SetSmallCaps, true, &CodeFlags::SmallCaps,
     &CustomCodes::SmallCapsOn, &CustomCodes::SmallCapsOff},
    {'k', &iStyle::StrikeThru, &iStyle::SetStrikeThru, false, &CodeFlags::StrikeThru,
     &CustomCodes::StrikeThruOn, &CustomCodes::StrikeThruOff},
    {'s', &iStyle::Subscript, &iStyle::SetSubscript, true, &CodeFlags::Subscript,
     &CustomCodes::SubscriptOn, &CustomCodes::SubscriptOff},
    {'p', &iStyle::Superscript, &iStyle::SetSuperscript, true, &CodeFlags::Superscript,
     &CustomCodes::SuperscriptOn, &CustomCodes::SuperscriptOff},
    {'t', &iStyle::Unicode, &iStyle::SetUnicode, false, &CodeFlags::Unicode,
     &CustomCodes::UnicodeOn, &CustomCodes::UnicodeOff},
}};

QString MakeCode(char letter, int digit) {
    const QChar code[3] = {u'/', QLatin1Char(letter), QLatin1Char(char('0' + digit))};
    return QString(code, 3);
}

} // namespace TarnTextbox
