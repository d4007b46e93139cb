#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Number conversions shared by the sorter, the locator parser and the locator list.
namespace Galley {

// The roman numeral of AN in lower case; "" when AN is not 1 to 9999.
QString ArabicToRoman(int AN);

// The decimal value of a roman numeral in either case ("0" for the empty text); "" when the text
// is not one.
QString RomanToArabic(QStringView Roman);

// RomanToArabic as a number: 0 when the text is not a numeral.
qint32 RomanValue(QStringView Roman);

// The page number at the start of a text: spaces, tabs and line feeds skipped, an optional sign,
// then the decimal digits only (no decimal point, no exponent: "1E5" is 1). A digit string too
// long for 32 bits saturates.
qint32 PageNumberValue(QStringView Text);

// Text made of the digits 0 to 9 only, not empty.
bool IsDigits(QStringView Text);

// A whole number with at least `width` digits, zeros in front (after the sign of a negative one).
QString ZeroPadded(qint64 value, int width);

// The most digits a number's key holds: more than any key column.
constexpr int kMaxNumberKeyDigits = 999;

// The key by which a whole number written in decimal digits sorts by value, whatever its length:
// the count of its digits (leading zeros dropped) in three digits, then the digits. "23" gives
// "00223", "123456" gives "006123456" and "0" gives "000".
QString NumberKey(QStringView digits);

} // namespace Galley
