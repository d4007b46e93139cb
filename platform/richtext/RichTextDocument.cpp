#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace platform {

RichTextDocument::RichTextDocument() {
    m_defaults.fontName = QStringLiteral("Arial");
    m_document.setUndoRedoEnabled(false);
}

void RichTextDocument::Clear() {
    m_document.clear();
}

void RichTextDocument::Replace(const RtfReader::Content& content) {
    Clear();
    QTextCursor cursor(&m_document);
    cursor.setBlockCharFormat(m_defaults.ToQt());
    RtfReader::Insert(content, cursor);
}

void RichTextDocument::SetText(const QString& text) {
    Replace(RtfReader::ParsePlainText(text, m_defaults));
}

// Bad input raises while it is parsed, before the content changes.
void RichTextDocument::LoadRtf(QByteArrayView rtf) {
    Replace(RtfReader::Parse(rtf, m_defaults));
}

void RichTextDocument::LoadRtf(QStringView rtf) {
    Replace(RtfReader::Parse(rtf, m_defaults));
}

QString RichTextDocument::Rtf(int start, int length) const {
    const int from = ToDocumentPosition(start);
    const int to = length < 0 ? -1 : ToDocumentPosition(start + length) - from;
    return RtfWriter::Write(m_document, from, to, m_defaults);
}

std::vector<RichTextDocument::Run> RichTextDocument::Runs() const {
    std::vector<Run> runs;
    const auto add = [&](const QString& text, const QTextCharFormat& qt) {
        if (text.isEmpty()) return;
        const RichCharFormat format = RichCharFormat::FromQt(qt, m_defaults);
        if (!runs.empty() && runs.back().format == format)
            runs.back().text += text;
        else
            runs.push_back({text, format});
    };
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            add(it.fragment().text(), it.fragment().charFormat());
        if (block.next().isValid()) add(QStringLiteral("\r\n"), block.next().charFormat());
    }
    return runs;
}

QString RichTextDocument::Text() const {
    QString text;
    for (const Run& run : Runs())
        text += run.text;
    return text;
}

int RichTextDocument::Length() const {
    return m_document.characterCount() - 1 + m_document.blockCount() - 1;
}

RichCharFormat RichTextDocument::CharFormatAt(int position) const {
    if (position >= 0) {
        int runStart = 0;
        for (const Run& run : Runs()) {
            if (position < runStart + run.text.size()) return run.format;
            runStart += int(run.text.size());
        }
    }
    return m_defaults;
}

int RichTextDocument::ToDocumentPosition(int position) const {
    position = std::clamp(position, 0, Length());
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        // In the text, this block starts one character later per paragraph end before it.
        const int textStart = block.position() + block.blockNumber();
        const int textEnd = textStart + block.length() - 1; // where its CR stands
        if (position <= textEnd + 1 || !block.next().isValid())
            return block.position() + std::min(position - textStart, block.length() - 1);
    }
    return 0;
}

int RichTextDocument::ToTextPosition(int documentPosition) const {
    const int last = std::max(0, m_document.characterCount() - 1);
    documentPosition = std::clamp(documentPosition, 0, last);
    return documentPosition + m_document.findBlock(documentPosition).blockNumber();
}

} // namespace platform
