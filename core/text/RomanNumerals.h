#pragma once

#include <QString>
#include <QStringView>

namespace TarnTextbox {

// The decimal value of a roman numeral in either case ("xiv" and "XIV" give "14"); "" when the
// text is not one, "0" for the empty text.
QString RomanToArabic(QStringView Roman);

} // namespace TarnTextbox
