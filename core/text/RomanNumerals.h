#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace TarnTextbox {

// Reads a roman numeral in either case into `value`; false when the text is not one. The empty
// text reads as 0.
bool ParseRoman(QStringView Roman, qint64& value);

// The decimal value of a roman numeral in either case ("xiv" and "XIV" give "14"); "" when the
// text is not one, "0" for the empty text.
QString RomanToArabic(QStringView Roman);

} // namespace TarnTextbox
