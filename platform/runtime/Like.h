#pragma once

#include "platform/runtime/Strings.h"

#include <QStringView>

namespace platform {

// The pattern operator: "*" any run of characters, "?" one character, "#" one digit,
// "[list]" one character of the list, "[!list]" one character not in it; a list holds
// characters and ascending ranges such as "a-z". "[[]" matches "[" and "[]" matches nothing.
// Error 93 (Invalid pattern string) for an unclosed list or a descending range.
bool Like(QStringView text, QStringView pattern, Compare compare = Compare::Binary);

} // namespace platform
