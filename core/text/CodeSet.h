#pragma once

#include <QString>
#include <QStringView>

namespace TarnTextbox {

// The code family that StyleDecoder::IsTarnCode tests.
enum eStyleFlags : qint32 {
    sfAll = 0,
    sfFormatting = 1,
    sfColor = 2,
    sfFont = 3,
    sfOnCode = 4,
    sfOffCode = 5,
};

// How far StyleDecoder::SetTarnText divides a text.
enum eSetOptions : qint32 {
    soBreakOnFormatBoundries = 0,
    soBreakOnWordBoundries = 1,
    soBreakOnWordAndNumberBoundries = 2,
    soBreakOnWordAndNumberBoundriesSegsOnly = 3,
};

// Which encoding StyleDecoder::GetTarnText and GetTarnTextv6 produce.
enum eDecoderFlags : qint32 {
    dfNormal = 0,
    dfPlain = 1,
    dfNoHiddenText = 2,
    dfNoIgnoredText = 3,
    dfNoNoteText = 4,
    dfNoNoteOrHiddenText = 5,
    dfCustomCodes = 6,
    dfPlainNoHidden = 7,
};

// Colour numbers with a meaning of their own.
inline constexpr int kIgnoredColor = 1;
inline constexpr int kHiddenColor = 2;
inline constexpr int kNoteColor = 3;

bool IsTarnCode(QStringView Text, eStyleFlags Flags);

// Whether the character is one of the ASCII letters given.
bool IsOneOf(QChar c, const char* letters);

// The codes that can be written as literal text with "~": the on/off attributes except small
// capitals with "0" or "1", fonts and colours with any digit.
bool IsEscapable(QChar letter, QChar digit);

// Appends codes to coded text being written. A literal "~" directly before a code that it could
// escape would turn that code into text, and the coded text has no escape for "~" itself: a code
// that restates the small-capitals state in force, which no "~" escapes, goes between them.
void AppendCodes(QString& written, QStringView codes, bool smallCaps);

// Escaped codes ("~/b1") are held as placeholders ("<b1]") while text is divided into runs, so
// that the scan never takes them for codes; every encoding turns them back.
QString ProtectEscapes(const QString& text);
QString RestoreEscapes(const QString& text);
// Whether an escape placeholder starts at `at`.
bool IsEscapePlaceholder(QStringView text, qsizetype at);

// One character that is neither a letter with case nor a digit 0-9: space, punctuation and
// other symbols. Every separator becomes a run and a word of its own.
bool IsSeparator(QChar c);
bool IsSeparatorText(QStringView text);
inline bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace TarnTextbox
