#pragma once

#include "core/text/CodeFlags.h"
#include "core/text/CustomCodes.h"
#include "core/text/iStyle.h"

#include <QString>
#include <array>

namespace TarnTextbox {

// The on/off attributes of a style with their code letters and the members that mirror them in
// the open-code record and the custom code strings.
struct StyleAttribute {
    char letter;
    bool (iStyle::*get)() const;
    void (iStyle::*set)(bool);
    bool inVersion6;
    bool CodeFlags::*open;
    QString CustomCodes::*on;
    QString CustomCodes::*off;
};

// In the order in which codes switch them on; they are switched off in the reverse order.
extern const std::array<StyleAttribute, 8> kStyleAttributes;

// "/" + letter + digit.
QString MakeCode(char letter, int digit);

} // namespace TarnTextbox
