#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

namespace platform {

// The number at the start of a text: leading spaces, tabs and line feeds skipped, then an
// optional sign, digits, an optional decimal point with digits and an optional exponent, read
// as far as they form a number; 0 when there is none. The decimal point is always ".".
// Error 6 (Overflow) when the number lies beyond a double's range.
double Val(QStringView text);
// Val's number without the error: an infinity when it lies beyond a double's range, for callers
// that treat such a number as no number.
double LeadingNumber(QStringView text);

// Val made a 32-bit integer: rounded halves to even, saturating at the 32-bit limits.
qint32 ValLong(QStringView text);

// Rounds to the nearest whole number (or to `digits` decimals), halves to the even one.
double RoundHalfEven(double value, int digits = 0);

// Rounded halves to even and saturated to the type's range (NaN gives 0).
qint32 SaturateLong(double value);
qint16 SaturateInt(double value);

// Rounded halves to even; error 6 (Overflow) outside the type's range.
qint32 CLng(double value);
qint16 CInt(double value);

// The user's locale, used to read numbers typed or stored with its decimal separator.
// Tests inject one; by default it is the system locale.
QLocale UserLocale();
void SetUserLocale(const QLocale& locale);

// A number as stored in text records and configuration texts: "." as the decimal separator,
// at most 15 significant digits, no trailing zeros, exponent form as "1E+16".
QString NumberToText(double value);
// The same for single-precision values: at most 7 significant digits.
QString SingleToText(float value);

// Reads a whole text (surrounding spaces allowed) as a number written with "." or with the
// user's locale decimal separator. False (and `result` unchanged) when the text is not such a
// number or its value is too large for a double ("1e999"): no reader ever takes an infinity.
bool TryTextToNumber(QStringView text, double& result);
// As TryTextToNumber; error 13 (Type mismatch) when the text is not a number, error 6 (Overflow)
// when its value is too large for a double.
double TextToNumber(QStringView text);
// Whether a number is finite and within the range of single precision, so that it can be held
// as a float without becoming an infinity.
bool FitsInSingle(double value);
bool IsNumeric(QStringView text);
// Whether a value holds a number type (integer or floating point), not a text.
bool IsNumberType(const QVariant& value);

} // namespace platform
