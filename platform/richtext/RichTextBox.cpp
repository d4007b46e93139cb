#include "platform/richtext/RichTextBox.h"

#include "platform/runtime/CodePage.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace platform {

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlt = QStringLiteral("application/rtf");

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setDocument(&m_content.Document());
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    m_content.Document().setUndoRedoEnabled(true);
    setCurrentCharFormat(m_content.Defaults().ToQt());
    connect(&m_content.Document(), &QTextDocument::contentsChanged, this,
            &RichTextBox::CheckTextChanged);
}

void RichTextBox::CheckTextChanged() {
    if (m_editing) return;
    QString text = m_content.Document().toPlainText();
    if (text == m_lastText) return;
    m_lastText = std::move(text);
    emit ContentChanged();
}

void RichTextBox::Edit(const std::function<void()>& edit) {
    const bool outer = !m_editing;
    m_editing = true;
    try {
        edit();
    } catch (...) {
        if (outer) m_editing = false;
        throw;
    }
    if (!outer) return;
    m_editing = false;
    m_lastText = m_content.Document().toPlainText();
    emit ContentChanged();
}

RichTextBox::~RichTextBox() {
    // The document is a member and ends before the editor; the editor lets go of it first.
    setDocument(nullptr);
}

void RichTextBox::SetMultiLine(bool value) {
    m_multiLine = value;
    setLineWrapMode(value ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextBox::SetDefaultFont(const QString& name, double size) {
    RichCharFormat d = m_content.Defaults();
    d.fontName = name;
    d.fontSize = size;
    m_content.SetDefaults(d);
    QFont f = font();
    f.setFamily(name);
    if (size > 0) f.setPointSizeF(size);
    setFont(f);
    // The document lays itself out again whenever it is given a default font, even its own.
    QTextDocument& doc = m_content.Document();
    const QFont current = doc.defaultFont();
    if (!(current == f) || current.resolveMask() != f.resolveMask()) doc.setDefaultFont(f);
    if (m_content.Length() == 0) setCurrentCharFormat(d.ToQt());
}

void RichTextBox::SetDefaultColor(quint32 color) {
    m_content.SetDefaultColor(color);
    if (m_content.Length() == 0) setCurrentCharFormat(m_content.Defaults().ToQt());
}

QString RichTextBox::Text() const {
    return m_content.Text();
}

void RichTextBox::SetText(const QString& value) {
    SetContent(RtfReader::ParsePlainText(value, m_content.Defaults()));
}

QString RichTextBox::TextRTF() const {
    return m_content.Rtf();
}

void RichTextBox::SetTextRTF(const QString& value) {
    SetContent(RtfReader::Parse(QStringView(value), m_content.Defaults()));
}

void RichTextBox::SetContent(const RtfReader::Content& content) {
    QTextDocument& doc = m_content.Document();
    const bool insertsNothing = std::all_of(content.begin(), content.end(), [](const auto& piece) {
        return !piece.paragraph && piece.text.isEmpty();
    });
    // Emptying an empty document whose paragraph already has the default format would change
    // nothing in it and leave no undo step, yet lay it out again: only the caret is set.
    if (insertsNothing && doc.isEmpty() &&
        doc.begin().charFormat() == m_content.Defaults().ToQt()) {
        Edit([&] {
            QTextCursor cursor(&doc);
            cursor.setPosition(0);
            setTextCursor(cursor);
        });
        return;
    }
    const RtfReader::Content pieces = SingleLine(content);
    Edit([&] {
        QTextCursor cursor(&m_content.Document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockCharFormat(m_content.Defaults().ToQt());
        cursor.setCharFormat(m_content.Defaults().ToQt());
        RtfReader::Insert(pieces, cursor);
        cursor.endEditBlock();
        cursor.setPosition(0);
        setTextCursor(cursor);
    });
}

RtfReader::Content RichTextBox::SingleLine(const RtfReader::Content& content) const {
    if (m_multiLine) return content;
    RtfReader::Content result = content;
    for (auto& piece : result) {
        if (piece.paragraph) {
            piece.paragraph = false;
            piece.text = QStringLiteral(" ");
        }
    }
    return result;
}

std::pair<int, int> RichTextBox::Selection() const {
    const QTextCursor c = textCursor();
    return {c.selectionStart(), c.selectionEnd()};
}

int RichTextBox::SelStart() const {
    return m_content.ToTextPosition(Selection().first);
}

void RichTextBox::SetSelStart(int value) {
    QTextCursor c = textCursor();
    c.setPosition(m_content.ToDocumentPosition(value));
    setTextCursor(c);
}

int RichTextBox::SelLength() const {
    const auto [from, to] = Selection();
    return m_content.ToTextPosition(to) - m_content.ToTextPosition(from);
}

void RichTextBox::SetSelLength(int value) {
    QTextCursor c = textCursor();
    const int start = m_content.ToTextPosition(c.selectionStart());
    c.setPosition(m_content.ToDocumentPosition(start));
    c.setPosition(m_content.ToDocumentPosition(start + std::max(0, value)),
                  QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const {
    return Text().mid(SelStart(), SelLength());
}

void RichTextBox::SetSelText(const QString& value) {
    QTextCursor c = textCursor();
    RichCharFormat format = RichCharFormat::FromQt(c.charFormat(), m_content.Defaults());
    if (c.hasSelection()) {
        QTextCursor first(&m_content.Document());
        first.setPosition(c.selectionStart() + 1);
        format = RichCharFormat::FromQt(first.charFormat(), m_content.Defaults());
    }
    InsertContent(RtfReader::ParsePlainText(value, format));
}

QString RichTextBox::SelRTF() const {
    return m_content.Rtf(SelStart(), SelLength());
}

void RichTextBox::SetSelRTF(const QString& value) {
    InsertContent(RtfReader::Parse(QStringView(value), m_content.Defaults()));
}

void RichTextBox::InsertContent(const RtfReader::Content& content) {
    const RtfReader::Content pieces = SingleLine(content);
    Edit([&] {
        QTextCursor c = textCursor();
        c.beginEditBlock();
        c.removeSelectedText();
        RtfReader::Insert(pieces, c);
        c.endEditBlock();
        setTextCursor(c);
    });
}

template <typename T> std::optional<T> RichTextBox::Common(T RichCharFormat::*member) const {
    const auto [from, to] = Selection();
    if (from == to)
        return RichCharFormat::FromQt(textCursor().charFormat(), m_content.Defaults()).*member;
    std::optional<T> common;
    const QTextDocument& doc = m_content.Document();
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= from || f.position() >= to) continue;
            const T value = RichCharFormat::FromQt(f.charFormat(), m_content.Defaults()).*member;
            if (!common)
                common = value;
            else if (!(*common == value))
                return std::nullopt;
        }
    }
    if (!common)
        return RichCharFormat::FromQt(textCursor().charFormat(), m_content.Defaults()).*member;
    return common;
}

void RichTextBox::Apply(const std::function<void(RichCharFormat&)>& change) {
    const auto [from, to] = Selection();
    if (from == to) {
        RichCharFormat r = RichCharFormat::FromQt(textCursor().charFormat(), m_content.Defaults());
        change(r);
        setCurrentCharFormat(r.ToQt());
        return;
    }
    QTextDocument& doc = m_content.Document();
    // The pieces are collected first: formatting one splits and merges the fragments.
    struct Range {
        int start;
        int end;
        RichCharFormat format;
    };
    std::vector<Range> ranges;
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int s = std::max(from, f.position());
            const int e = std::min(to, f.position() + f.length());
            if (s >= e) continue;
            ranges.push_back({s, e, RichCharFormat::FromQt(f.charFormat(), m_content.Defaults())});
        }
    }
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (Range& r : ranges) {
        change(r.format);
        c.setPosition(r.start);
        c.setPosition(r.end, QTextCursor::KeepAnchor);
        c.setCharFormat(r.format.ToQt());
    }
    c.endEditBlock();
}

std::optional<bool> RichTextBox::SelBold() const {
    return Common(&RichCharFormat::bold);
}
void RichTextBox::SetSelBold(bool value) {
    Apply([value](RichCharFormat& f) { f.bold = value; });
}
std::optional<bool> RichTextBox::SelItalic() const {
    return Common(&RichCharFormat::italic);
}
void RichTextBox::SetSelItalic(bool value) {
    Apply([value](RichCharFormat& f) { f.italic = value; });
}
std::optional<bool> RichTextBox::SelUnderline() const {
    return Common(&RichCharFormat::underline);
}
void RichTextBox::SetSelUnderline(bool value) {
    Apply([value](RichCharFormat& f) { f.underline = value; });
}
std::optional<bool> RichTextBox::SelStrikeThru() const {
    return Common(&RichCharFormat::strikeThru);
}
void RichTextBox::SetSelStrikeThru(bool value) {
    Apply([value](RichCharFormat& f) { f.strikeThru = value; });
}
std::optional<int> RichTextBox::SelCharOffset() const {
    return Common(&RichCharFormat::charOffset);
}
void RichTextBox::SetSelCharOffset(int value) {
    Apply([value](RichCharFormat& f) { f.charOffset = value; });
}
std::optional<quint32> RichTextBox::SelColor() const {
    return Common(&RichCharFormat::color);
}
void RichTextBox::SetSelColor(quint32 value) {
    Apply([value](RichCharFormat& f) { f.color = value; });
}
std::optional<QString> RichTextBox::SelFontName() const {
    return Common(&RichCharFormat::fontName);
}
void RichTextBox::SetSelFontName(const QString& value) {
    Apply([&value](RichCharFormat& f) { f.fontName = value; });
}

void RichTextBox::SetSelPlain(quint32 color, const QString& fontName) {
    if (textCursor().hasSelection()) {
        // Each setter formats the selection in an undo step of its own.
        SetSelBold(false);
        SetSelItalic(false);
        SetSelUnderline(false);
        SetSelStrikeThru(false);
        SetSelCharOffset(0);
        SetSelColor(color);
        SetSelFontName(fontName);
        return;
    }
    // The format typed next, set once. Every setter would read back the Qt format the one
    // before it set, which gives a missing font name and size their defaults and a colour its
    // Qt value: that reading is made once before the font name, which no setter reads after.
    const RichCharFormat& defaults = m_content.Defaults();
    RichCharFormat r = RichCharFormat::FromQt(textCursor().charFormat(), defaults);
    r.bold = r.italic = r.underline = r.strikeThru = false;
    r.charOffset = 0;
    r.color = color;
    r = RichCharFormat::FromQt(r.ToQt(), defaults);
    r.fontName = fontName;
    setCurrentCharFormat(r.ToQt());
}

std::optional<int> RichTextBox::SelAlignment() const {
    const auto [from, to] = Selection();
    std::optional<int> common;
    const auto of = [](Qt::Alignment a) {
        if (a & Qt::AlignRight) return int(rtfRight);
        if (a & Qt::AlignHCenter) return int(rtfCenter);
        return int(rtfLeft);
    };
    for (QTextBlock block = m_content.Document().findBlock(from); block.isValid();
         block = block.next()) {
        const int value = of(block.blockFormat().alignment());
        if (common && *common != value) return std::nullopt;
        common = value;
        if (block.position() + block.length() > to) break;
    }
    return common;
}

void RichTextBox::SetSelAlignment(int value) {
    QTextBlockFormat f;
    f.setAlignment(value == rtfRight    ? Qt::AlignRight
                   : value == rtfCenter ? Qt::AlignHCenter
                                        : Qt::AlignLeft);
    textCursor().mergeBlockFormat(f);
}

std::optional<QString> RichTextBox::RtfOf(const QMimeData& data) {
    for (const QString& mime : {kRtfMime, kRtfMimeAlt})
        if (data.hasFormat(mime)) return FromWindows1252(data.data(mime));
    return std::nullopt;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && (RtfOf(*source) || source->hasText());
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source) return;
    if (m_insertHandler) {
        m_insertHandler(*source);
        return;
    }
    if (const auto rtf = RtfOf(*source))
        InsertContent(RtfReader::Parse(QStringView(*rtf), m_content.Defaults()));
    else if (source->hasText())
        SetSelText(source->text());
}

QMimeData* RichTextBox::MimeDataOf(const std::optional<QString>& rtf, const QString& text) {
    auto* data = new QMimeData;
    if (rtf) {
        const QByteArray bytes = rtf->toLatin1();
        data->setData(kRtfMime, bytes);
        data->setData(kRtfMimeAlt, bytes);
    }
    data->setText(text);
    return data;
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
    return MimeDataOf(SelRTF(), SelText());
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    if (!m_multiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace platform
