#pragma once

#include "platform/richtext/RichCharFormat.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

class QTextCursor;

namespace platform {

// Reads RTF into a rich-text document: the text with its paragraphs, and per character bold,
// italic, underline, strikethrough, small capitals, vertical offset, font name, size and colour.
// Tables of fonts and colours, code pages and Unicode escapes are understood; pictures,
// objects, document information, style sheets and every "\*" destination are skipped.
//
// The input is untrusted (clipboard, files): groups nest at most MaxGroupDepth deep, the input
// is at most MaxLength long and holds at most MaxParagraphs paragraph ends, or parsing raises
// error 380 (and nothing is inserted). The bounds leave room for a generated index of 100,000
// entries; every paragraph costs a rich-text document far more than its text, so their number
// is what keeps reading quick and its memory small. A truncated text is read as far as it goes.
// Input that does not begin with "{\rtf" is taken as plain text.
class RtfReader {
public:
    static constexpr int MaxGroupDepth = 256;
    static constexpr qsizetype MaxLength = 32 * 1024 * 1024;
    static constexpr qsizetype MaxParagraphs = 250000;

    // A run of text in one format, or a paragraph end in that format.
    struct Piece {
        QString text;
        RichCharFormat format;
        bool paragraph = false;
    };
    using Content = std::vector<Piece>;

    // What the RTF holds. Text for which the RTF names no font or colour (or the automatic
    // colour) gets those of `defaults`. RTF given as bytes is decoded by its own code pages; RTF
    // given as text takes a character above 127 as that character.
    static Content Parse(QByteArrayView rtf, const RichCharFormat& defaults);
    static Content Parse(QStringView rtf, const RichCharFormat& defaults);
    // Plain text in the defaults' format; CR LF, LF or CR end a paragraph.
    static Content ParsePlainText(QStringView text, const RichCharFormat& defaults);

    // Inserts parsed content at the cursor; this never fails.
    static void Insert(const Content& content, QTextCursor& cursor);
    // Parse, then Insert.
    static void Read(QByteArrayView rtf, QTextCursor& cursor, const RichCharFormat& defaults);
    static void Read(QStringView rtf, QTextCursor& cursor, const RichCharFormat& defaults);
};

} // namespace platform
