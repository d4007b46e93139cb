#pragma once

#include "platform/richtext/RichCharFormat.h"
#include "platform/richtext/RtfReader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QTextDocument>
#include <vector>

namespace platform {

// Rich text without a widget: the content of a rich text box, loaded from and saved as RTF and
// read back as plain text and per-character formatting. Its text has the paragraphs ending in
// CR LF, and positions in it (0-based) count both; the underlying Qt document counts one
// character per paragraph end. A paragraph end carries the formatting in force where the
// paragraph ended.
class RichTextDocument {
public:
    struct Run {
        QString text;
        RichCharFormat format;
    };

    RichTextDocument();
    RichTextDocument(const RichTextDocument&) = delete;
    RichTextDocument& operator=(const RichTextDocument&) = delete;

    QTextDocument& Document() { return m_document; }
    const QTextDocument& Document() const { return m_document; }

    // The font name and colour of text for which loaded RTF names none, and of plain text.
    const RichCharFormat& Defaults() const { return m_defaults; }
    void SetDefaults(const RichCharFormat& defaults) { m_defaults = defaults; }
    void SetDefaultFontName(const QString& name) { m_defaults.fontName = name; }
    void SetDefaultColor(quint32 color) { m_defaults.color = color; }

    void Clear();
    // Replaces the content by plain text (CR LF, LF or CR end a paragraph).
    void SetText(const QString& text);
    QString Text() const;
    int Length() const;

    // Replaces the content by what the RTF holds. Bad input (error 380) leaves the content as
    // it was.
    void LoadRtf(QByteArrayView rtf);
    void LoadRtf(QStringView rtf);
    // The content, or `length` characters of it from `start` (-1: to the end), as RTF.
    QString Rtf(int start = 0, int length = -1) const;

    // The text in runs of one formatting each, paragraph ends included.
    std::vector<Run> Runs() const;
    // The formatting of the character at a position; the defaults past the end.
    RichCharFormat CharFormatAt(int position) const;

    // Between positions in the text and in the Qt document. A position between the CR and LF
    // of a paragraph end maps to that paragraph end.
    int ToDocumentPosition(int position) const;
    int ToTextPosition(int documentPosition) const;

private:
    void Replace(const RtfReader::Content& content);

    QTextDocument m_document;
    RichCharFormat m_defaults;
};

} // namespace platform
