#pragma once

#include <QString>

// Case conversions of coded text that keep its formatting codes: each routine reads the text
// into runs (words and single separator characters), changes letters inside chosen runs and
// returns the runs written back as coded text. SelStart counts the plain characters before the
// selection; SelLength 0 means no selection: the routine works on the whole text.
namespace Galley::TextCase {

// Letters of runs to upper (lower) case; without a selection hidden runs are left alone.
QString ToUpper(const QString& Text, int SelStart, int SelLength);
QString ToLower(const QString& Text, int SelStart, int SelLength);
// A-Z and a-z swapped; accented letters are left unchanged.
QString ToChangedCase(const QString& Text, int SelStart, int SelLength);
// The first character of the first visible run (or of the selection) to upper (lower) case.
QString ToFirstUpper(const QString& Text, int SelStart, int SelLength);
QString ToFirstLower(const QString& Text, int SelStart, int SelLength);
// The first letter of each word at the start of the text or after a space, a straight or left
// double quotation mark or an opening bracket. NotIgnoredWords skips the title-case ignored
// words, a list that is empty.
QString ToTitleCase(const QString& Text, int SelStart, int SelLength, bool NotIgnoredWords);
// The first letter of the text, passing leading quotation marks and hidden runs.
QString ToInitialCap(const QString& Text);
// As ToInitialCap, but a text that begins with ":" loses the colon and is not capitalised.
QString ToAutoInitialCap(const QString& Text);
// The title case of a locator section label: ToTitleCase without the ignored words.
QString ToLabelTitleCase(const QString& Text, int SelStart, int SelLength);

} // namespace Galley::TextCase
