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

// The number at the start of a text ("." as the decimal point; 0 when there is none) as a
// single; false (and the setting untouched) when it lies beyond the single-precision range.
bool LeadingNumberToSingle(const QString& text, float& setting);

// A number as the version-6 configuration writes it: "." as the decimal point, a leading blank
// when not negative, no zero before the point, at most seven significant digits (" .75").
QString LeadingNumberText(float value);

} // namespace TarnIndex

namespace TarnIndex {

// The escape of configuration values and list items: a text that holds one of the characters
// its place reserves (line breaks in a line, a list's separators in an item) is stored as the
// non-character U+FDEF followed by the text with "%" and each reserved character written as
// "%" and two hexadecimal digits. Any other text is stored as it stands, so texts written
// before the escape existed read unchanged: no stored text begins with a non-character.
QString EscapeConfigText(const QString& text, QStringView reserved);
// The text an escaped value stands for; any other value unchanged.
QString UnescapeConfigText(const QString& stored);

// A word list stored as words joined by ",", a word holding "," escaped: the words in order,
// untrimmed, empty ones kept; an empty text gives one empty word.
QString JoinWordList(const QStringList& words);
QStringList SplitWordList(const QString& text);

// A list of items joined by a separator, an item that holds the separator escaped with the
// separator's first character reserved (no separator the configuration uses overlaps itself,
// so no other item can form one with its neighbours); and the items of such a list (an empty
// text gives no item).
QString JoinEscaped(const QStringList& items, const QString& separator);
QStringList SplitEscaped(const QString& text, const QString& separator);

// One record of the macro list string (the program setting "Macros"): a key sequence and its
// hint.
struct MacroRecord {
    QString Macro;
    QString Hint;
    bool operator==(const MacroRecord&) const = default;
};
inline constexpr int kMacroCount = 26;

// The macro list string: the records joined by "<:" TAB ":>", a record being the macro, TAB
// and the hint, a macro or hint that holds TAB escaped (which leaves no separator in it), and so
// is a hint that would form the separator with the end of its macro.
QString JoinMacroList(const QList<MacroRecord>& macros);
// Always 26 records: records beyond the 26th are ignored, missing ones are empty, a record
// without TAB has an empty hint and text after a second TAB is ignored.
QList<MacroRecord> SplitMacroList(const QString& text);

} // namespace TarnIndex

namespace TarnIndex {

// Beeps and warns that an index's configuration text can be neither opened nor created.
void ReportConfigurationNotCreated();

} // namespace TarnIndex
