#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace TarnIndex {

// Measurement units of the spin text box.
enum ScaleUnit : qint32 {
    suNone = 0,
    suInch = 1,
    suMillimetre = 2,
    suCentimetre = 3,
    suPoint = 4,
    suEm = 5,
    suEn = 6,
};

// The widths of "M" and "N" in inches in the font the ems and ens are measured in.
struct EmEnWidths {
    float em = 0;
    float en = 0;
};

// What is written after a number of the unit: the inch mark, " mm", " cm", " pt", " em", " en";
// nothing for no unit or an unknown code.
QString ScaleAbbreviation(qint32 unit);

// The number at the start of a text, with "," taken as the decimal point when the user's
// numbers use a decimal comma; 0 when the text does not begin with a number.
double ReadMeasurement(const QString& text, bool decimalComma);

// A number converted from unit `from` to unit `to` through inches, each step held in single
// precision. Unknown codes convert with factor 1, like inches; a plain number (no unit on
// either side) passes unchanged. Nothing when the number or a step is not finite in single
// precision: the conversion fails rather than give an infinity.
std::optional<float> ConvertUnits(float value, qint32 from, qint32 to, const EmEnWidths& widths);

// The unit typed after the number: 0 when the text has no suffix (it is empty or ends in a
// digit, period or blank), the unit the suffix names, or `current` when it names none.
qint32 RecognizeTypedUnit(const QString& text, qint32 current);

// The pattern a step formats with: "0." and one "#" per decimal place, or "0".
QString FormatPattern(int decimalPlaces);

// The number (finite) with at most `decimalPlaces` decimals (halves away from zero), trailing
// zeros and a trailing separator dropped; the separator is "," when `decimalComma`, else ".".
QString FormatStepNumber(double value, int decimalPlaces, bool decimalComma);

// The shortest form of a number (7 significant digits for single precision, 15 for double) with
// the user's decimal separator.
QString GeneralFormat(double value, bool singlePrecision, bool decimalComma);

// True when the user's locale writes 5.5 as "5,5".
bool LocaleUsesDecimalComma();

} // namespace TarnIndex
