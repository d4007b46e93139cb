#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex::StringRoutines {

// The character-code text of Text: " " to "}" stand for themselves, "~" is written "~~" and
// every other character of the Windows-1252 page as "~" and its three-digit code there.
// Characters outside that page are written as themselves, so none is lost.
QString EncodeCharCodes(const QString& Text);

// The text that EncodeCharCodes wrote. A "~" followed by anything but three digits, or by a
// code above 255, gives Text unchanged with ErrorNumber set to aeInvalidCharacterCode;
// otherwise ErrorNumber is 0.
QString DecodeCharCodes(const QString& Text, int* ErrorNumber = nullptr);

// Every occurrence of Find replaced, case-sensitive, scanning from the first character.
QString ReplaceAll(const QString& Text, const QString& Find, const QString& Replacement);

// Each opening delimiter paired with the next closing one after it, left to right, both
// replaced; the delimiters left unpaired are then removed. Empty delimiters pair nothing.
QString ReplacePairedDelimiters(const QString& Text, const QString& OpenDelimiter,
                                const QString& CloseDelimiter, const QString& OpenReplacement,
                                const QString& CloseReplacement);

// Element Index (from 0) of Text split at Delimiter; "" when there is none.
QString SplitField(const QString& Text, int Index, const QString& Delimiter);

// Length characters from the 1-based Start replaced by Insert. Error 5 when Start < 1 or the
// characters do not lie within the text.
QString Splice(const QString& Text, int Start, int Length, const QString& Insert);

// The pieces of Text split at Delimiter; an empty Text gives none.
void SplitToArray(const QString& Text, const QString& Delimiter, QStringList& Target);

} // namespace TarnIndex::StringRoutines
