#pragma once

#include <QString>
#include <optional>

namespace TarnIndex {

// The code of a character given as a hexadecimal Unicode value ("20AC", "0x20ac", "0X20AC");
// nothing when the text is no hexadecimal number or names no single UTF-16 character of its
// own: 0, a surrogate half (D800 to DFFF) and values above FFFF are refused.
std::optional<char16_t> ParseUnicodeValue(const QString& Value);

// The number of an RTF Unicode escape for a code, as readers of the escapes expect it: codes from
// 8000 hexadecimal on are written as their negative 16-bit value.
QString UnicodeEscapeNumber(char16_t Code);

// A translation row for one character: the RTF escape and the alternate character as ignored
// text, the sort-as text as hidden text, then the display-as text in braces.
QString ComposeUnicodeTranslation(char16_t Code, const QString& AlternateChar,
                                  const QString& SortAs, const QString& DisplayAs);

} // namespace TarnIndex
