#pragma once

#include <QString>
#include <QTextFormat>
#include <QtGlobal>

class QTextCharFormat;

namespace platform {

// The exact vertical offset of a character in twips (positive raised, negative lowered), kept
// on each character format of a rich-text document beside Qt's own display of the raise.
inline constexpr int CharOffsetProperty = QTextFormat::UserProperty + 1;

// The raise of superscript text in twips (subscript: the drop). RTF gives raises in half-points,
// so it is written as 4 half-points, and a reader takes 4 half-points as this raise exactly.
inline constexpr int SuperscriptOffset = 45;
inline constexpr int SuperscriptHalfPoints = 4;

// The formatting of one character of rich text as the rich text box reports it.
struct RichCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    bool smallCaps = false;
    int charOffset = 0; // twips
    QString fontName;
    double fontSize = 12.0; // points
    quint32 color = 0;      // red in the low byte

    bool operator==(const RichCharFormat&) const = default;

    // The Qt format that carries this formatting (and displays the raise or drop).
    QTextCharFormat ToQt() const;
    // The formatting a Qt format carries; what it leaves unset comes from `defaults`.
    static RichCharFormat FromQt(const QTextCharFormat& format, const RichCharFormat& defaults);
};

} // namespace platform
