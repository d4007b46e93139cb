#pragma once

#include "platform/richtext/RichCharFormat.h"

#include <QString>
#include <QStringView>

class QTextDocument;

namespace platform {

// Writes rich text as 7-bit RTF that word processors open unchanged: characters of
// Windows-1252 above 127 as "\'xx", every other character as "\uN?" (N a signed 16-bit number;
// a character beyond the 16-bit range as its two surrogates).
class RtfWriter {
public:
    // A complete RTF document of the characters from document position `start`, `length` of
    // them (-1: to the end), with its font and colour tables. Text in the font and colour of
    // `defaults` is written as the document's default font and automatic colour.
    static QString Write(const QTextDocument& document, int start, int length,
                         const RichCharFormat& defaults);

    // Text for the body of an RTF document: "\", "{" and "}" escaped, tabs as "\tab ",
    // characters above 127 as above.
    static QString EscapeText(QStringView text);
    // Only the characters above 127 escaped, for text whose RTF syntax the caller makes itself.
    static QString EscapeNonAscii(QStringView text);
};

} // namespace platform
