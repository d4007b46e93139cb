#pragma once

#include "platform/richtext/RichCharFormat.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfReader.h"

#include <QString>
#include <QTextEdit>
#include <functional>
#include <optional>

class QMimeData;

namespace platform {

// Paragraph alignments as the rich text box numbers them.
enum RichAlignment : int {
    rtfLeft = 0,
    rtfRight = 1,
    rtfCenter = 2,
};

// The rich text box: an editor over a RichTextDocument with RTF load and save and the
// selection-formatting members. Positions count the characters of Text(), where a line break
// of the multi-line box is the two characters CR LF. The single-line box holds no line breaks:
// Enter inserts nothing there and a paragraph end in inserted content becomes a space, so its
// positions are those of the one line.
//
// An attribute read answers "no single value" (no value) when the selection mixes it; with
// nothing selected it reads the format that typing would give, and setting an attribute with
// nothing selected applies to the text typed next.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    RichTextDocument& Content() { return m_content; }
    const RichTextDocument& Content() const { return m_content; }

    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool value);

    // The font name, size and colour of text that carries none of its own, and of the box.
    void SetDefaultFont(const QString& name, double size);
    void SetDefaultColor(quint32 color);

    QString Text() const;
    void SetText(const QString& value);
    QString TextRTF() const;
    // Error 380 for RTF that cannot be read; the content is then unchanged.
    void SetTextRTF(const QString& value);
    // Replaces the content, caret at the start.
    void SetContent(const RtfReader::Content& content);

    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    // Replaces the selection; the caret ends after the inserted text.
    void SetSelText(const QString& value);
    QString SelRTF() const;
    void SetSelRTF(const QString& value);
    void InsertContent(const RtfReader::Content& content);

    std::optional<bool> SelBold() const;
    void SetSelBold(bool value);
    std::optional<bool> SelItalic() const;
    void SetSelItalic(bool value);
    std::optional<bool> SelUnderline() const;
    void SetSelUnderline(bool value);
    std::optional<bool> SelStrikeThru() const;
    void SetSelStrikeThru(bool value);
    // Twips, kept exactly.
    std::optional<int> SelCharOffset() const;
    void SetSelCharOffset(int value);
    std::optional<quint32> SelColor() const;
    void SetSelColor(quint32 value);
    std::optional<QString> SelFontName() const;
    void SetSelFontName(const QString& value);
    // Plain text in the given colour and font: bold, italic, underline, strikethrough and the
    // offset off, as those setters one after the other would leave it.
    void SetSelPlain(quint32 color, const QString& fontName);
    std::optional<int> SelAlignment() const;
    void SetSelAlignment(int value);

    // Every insertion of clipboard or dropped data (paste, the context menu, drop) goes to the
    // handler when one is set; without one the data is inserted as RTF or plain text.
    void SetInsertHandler(std::function<void(const QMimeData&)> handler) {
        m_insertHandler = std::move(handler);
    }
    // The RTF that data offer ("text/rtf" or "application/rtf"), or no value.
    static std::optional<QString> RtfOf(const QMimeData& data);
    // Data for the clipboard or a drag: the RTF under both names programs look for (none when
    // rtf holds no value) and the text.
    static QMimeData* MimeDataOf(const std::optional<QString>& rtf, const QString& text);

signals:
    // The text changed, or content was set or inserted; formatting alone does not count.
    void ContentChanged();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Document positions of the selection.
    std::pair<int, int> Selection() const;
    template <typename T> std::optional<T> Common(T RichCharFormat::*member) const;
    void Apply(const std::function<void(RichCharFormat&)>& change);
    RtfReader::Content SingleLine(const RtfReader::Content& content) const;

    // Runs an edit of the content that tells ContentChanged once at its end.
    void Edit(const std::function<void()>& edit);
    void CheckTextChanged();

    RichTextDocument m_content;
    QString m_lastText;
    bool m_editing = false;
    bool m_multiLine = true;
    std::function<void(const QMimeData&)> m_insertHandler;
};

} // namespace platform
