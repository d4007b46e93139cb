#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

namespace TarnIndex {

// The text form of a configuration value: "True"/"False" for a yes/no value, decimal digits for
// a whole number, "." as the decimal separator for other numbers, text unchanged.
QString ConfigValueText(const QVariant& value);

// A stored value read into a typed setting. The exact words "True" and "False" give -1 and 0
// to numbers; numbers are written with "." or the user's decimal separator; whole numbers are
// rounded halves to even. False (and the setting untouched) when the text is no such value.
bool ConfigTextToFlag(const QString& text, bool& setting);
bool ConfigTextToWhole16(const QString& text, qint16& setting);
bool ConfigTextToWhole32(const QString& text, qint32& setting);
bool ConfigTextToNumber(const QString& text, float& setting);

// A number as the version-6 configuration writes it: "." as the decimal point, a leading blank
// when not negative, no zero before the point, at most seven significant digits (" .75").
QString LeadingNumberText(float value);

} // namespace TarnIndex

namespace TarnIndex {

// A word list stored as words joined by ",": the words in order, untrimmed, empty ones kept;
// an empty text gives one empty word.
QStringList SplitWordList(const QString& text);

} // namespace TarnIndex

namespace TarnIndex {

// Beeps and warns that an index's configuration text can be neither opened nor created.
void ReportConfigurationNotCreated();

} // namespace TarnIndex
