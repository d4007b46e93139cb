#include "platform/richtext/RtfReader.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"

#include <QStringDecoder>
#include <QTextCursor>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace platform {

namespace {

const QString RtfReaderSource = QStringLiteral("RtfReader");

// The code page of text in a symbol font: each byte is the character of that number.
constexpr int SymbolCodePage = -2;
constexpr int MaxControlWordLength = 32;
constexpr qint64 MaxParameter = 0x7FFFFFFF;

enum class Destination { Text, Skip, FontTable, ColorTable };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    bool smallCaps = false;
    int offset = 0; // twips
    int font = -1;  // -1: the document's default font
    int color = 0;
    int size = 24; // half-points
    bool operator==(const CharState&) const = default;
};

struct Group {
    CharState chars;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString name;
    int charset = -1;
};

// A run of text in one state, or a paragraph mark in that state.
struct RawPiece {
    QString text;
    CharState state;
    bool paragraph = false;
};

int CodePageOfCharset(int charset) {
    switch (charset) {
    case 2:
        return SymbolCodePage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0; // the document's code page
    }
}

QString Decode(const QByteArray& bytes, int codePage) {
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (codePage == SymbolCodePage ||
        (ascii && codePage != 932 && codePage != 936 && codePage != 949 && codePage != 950))
        return QString::fromLatin1(bytes);
    if (codePage == 437) return FromCodePage437(bytes);
    const char* name = nullptr;
    switch (codePage) {
    case 850:
        name = "IBM850";
        break;
    case 874:
        name = "windows-874";
        break;
    case 932:
        name = "Shift_JIS";
        break;
    case 936:
        name = "GBK";
        break;
    case 949:
        name = "windows-949";
        break;
    case 950:
        name = "Big5";
        break;
    case 1250:
        name = "windows-1250";
        break;
    case 1251:
        name = "windows-1251";
        break;
    case 1253:
        name = "windows-1253";
        break;
    case 1254:
        name = "windows-1254";
        break;
    case 1255:
        name = "windows-1255";
        break;
    case 1256:
        name = "windows-1256";
        break;
    case 1257:
        name = "windows-1257";
        break;
    case 1258:
        name = "windows-1258";
        break;
    case 10000:
        name = "macintosh";
        break;
    default:
        break;
    }
    if (name) {
        QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
        if (decoder.isValid()) return decoder.decode(bytes);
    }
    return FromWindows1252(bytes);
}

// Characters a document cannot hold as text: control characters other than the tab, and the
// marks the document uses for its own frames.
QString CleanText(QString text) {
    qsizetype out = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != u'\t') continue;
        text[out++] = (c == 0xFDD0 || c == 0xFDD1) ? QChar(QChar::ReplacementCharacter) : text[i];
    }
    text.truncate(out);
    return text;
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// A raise or drop in twips; the half-points that superscript is written with stand for its exact
// raise, so superscript reads back as superscript.
int OffsetOf(int halfPoints) {
    return halfPoints == SuperscriptHalfPoints ? SuperscriptOffset : halfPoints * 10;
}

bool IsSkippedDestination(QStringView word) {
    static const char* const skipped[] = {
        "info",      "stylesheet",   "pict",      "object",     "header",
        "headerl",   "headerr",      "headerf",   "footer",     "footerl",
        "footerr",   "footerf",      "footnote",  "annotation", "fldinst",
        "xe",        "tc",           "txe",       "rxe",        "template",
        "shp",       "nonshppict",   "do",        "listtable",  "listoverridetable",
        "revtbl",    "rsidtbl",      "filetbl",   "themedata",  "colorschememapping",
        "datastore", "latentstyles", "generator", "userprops",  "docvar",
        "fchars",    "lchars",       "pgdsctbl",  "xmlnstbl",   "atnid",
        "atnauthor", "atrfstart",    "atrfend",   "bkmkstart",  "bkmkend",
    };
    for (const char* name : skipped)
        if (word == QLatin1StringView(name)) return true;
    return false;
}

QString TooLarge() {
    return QStringLiteral("The rich text is too large to be read.");
}

class Parser {
public:
    Parser(QStringView input, bool bytes, const RichCharFormat& defaults)
        : m_in(input), m_bytes(bytes), m_defaults(defaults) {}

    std::vector<RawPiece> Parse();
    RichCharFormat Format(const CharState& state) const;

private:
    void OpenGroup();
    bool CloseGroup(); // false once the outermost group is closed
    void ControlSequence();
    void ControlWord(QStringView word, bool hasParameter, int parameter);
    void ControlSymbol(char16_t symbol);
    void TextByte(char16_t c);
    void TextCharacters(const QString& text);
    void Paragraph();
    void FlushBytes();
    void FlushPendingText();
    void CommitFont();
    void CommitColor();
    int CurrentCodePage() const;
    bool ConsumeSkip();

    QStringView m_in;
    bool m_bytes;
    RichCharFormat m_defaults;
    qsizetype m_pos = 0;

    std::vector<Group> m_stack;
    Group m_group;
    bool m_starred = false;
    int m_skipCount = 0; // characters still to skip after a Unicode escape

    int m_codePage = 1252;
    int m_defaultFont = 0;
    std::map<int, FontEntry> m_fonts;
    std::optional<int> m_fontNumber;
    FontEntry m_fontEntry;
    std::vector<std::optional<quint32>> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;

    QByteArray m_bytesPending;
    QString m_textPending;
    CharState m_textState;
    std::vector<RawPiece> m_pieces;
    qsizetype m_paragraphs = 0;
};

std::vector<RawPiece> Parser::Parse() {
    const qsizetype n = m_in.size();
    while (m_pos < n) {
        const char16_t c = m_in[m_pos].unicode();
        if (c == u'{') {
            ++m_pos;
            OpenGroup();
        } else if (c == u'}') {
            ++m_pos;
            if (!CloseGroup()) break;
        } else if (c == u'\\') {
            ControlSequence();
        } else if (c == u'\r' || c == u'\n') {
            ++m_pos;
        } else {
            ++m_pos;
            if (!m_stack.empty() && !ConsumeSkip()) TextByte(c);
        }
    }
    FlushBytes();
    FlushPendingText();
    return std::move(m_pieces);
}

void Parser::OpenGroup() {
    FlushBytes();
    if (int(m_stack.size()) >= RtfReader::MaxGroupDepth)
        Raise(errInvalidPropertyValue, RtfReaderSource,
              QStringLiteral("The rich text is nested too deeply to be read."));
    m_stack.push_back(m_group);
    m_starred = false;
    m_skipCount = 0;
}

bool Parser::CloseGroup() {
    FlushBytes();
    if (m_group.destination == Destination::FontTable) CommitFont();
    m_starred = false;
    m_skipCount = 0;
    if (m_stack.empty()) return false;
    m_group = m_stack.back();
    m_stack.pop_back();
    return !m_stack.empty();
}

bool Parser::ConsumeSkip() {
    if (m_skipCount <= 0) return false;
    --m_skipCount;
    return true;
}

void Parser::ControlSequence() {
    const qsizetype n = m_in.size();
    ++m_pos; // the backslash
    if (m_pos >= n) return;
    const char16_t c = m_in[m_pos].unicode();
    if (!IsAsciiLetter(c)) {
        ++m_pos;
        if (c != u'\'') FlushBytes();
        ControlSymbol(c);
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < n && IsAsciiLetter(m_in[m_pos].unicode()))
        ++m_pos;
    const QStringView word =
        m_in.mid(start, std::min<qsizetype>(m_pos - start, MaxControlWordLength));
    bool negative = false;
    if (m_pos + 1 < n && m_in[m_pos] == u'-' && m_in[m_pos + 1].isDigit()) {
        negative = true;
        ++m_pos;
    }
    bool hasParameter = false;
    qint64 value = 0;
    while (m_pos < n && m_in[m_pos].unicode() >= u'0' && m_in[m_pos].unicode() <= u'9') {
        hasParameter = true;
        value = std::min(value * 10 + (m_in[m_pos].unicode() - u'0'), MaxParameter);
        ++m_pos;
    }
    if (m_pos < n && m_in[m_pos] == u' ') ++m_pos;
    FlushBytes();
    ControlWord(word, hasParameter, int(negative ? -value : value));
}

void Parser::ControlSymbol(char16_t symbol) {
    if (symbol == u'\'') {
        const qsizetype n = m_in.size();
        if (m_pos + 1 >= n) {
            m_pos = n;
            return;
        }
        const int high = HexValue(m_in[m_pos].unicode());
        const int low = HexValue(m_in[m_pos + 1].unicode());
        if (high < 0 || low < 0) return; // not a hexadecimal escape: the characters stay text
        m_pos += 2;
        if (ConsumeSkip() || m_stack.empty()) return;
        if (m_group.destination == Destination::Text ||
            m_group.destination == Destination::FontTable)
            m_bytesPending += char(high * 16 + low);
        return;
    }
    if (symbol == u'*') {
        m_starred = true;
        return;
    }
    if (ConsumeSkip() || m_stack.empty()) return;
    switch (symbol) {
    case u'\\':
    case u'{':
    case u'}':
        TextByte(symbol);
        break;
    case u'~':
        TextCharacters(QString(QChar(0x00A0)));
        break;
    case u'_':
        TextCharacters(QString(QChar(0x2011)));
        break;
    case u'\r':
    case u'\n':
        Paragraph();
        break;
    default:
        break; // optional hyphen, index subentry mark, formula character
    }
}

void Parser::ControlWord(QStringView word, bool hasParameter, int parameter) {
    const auto is = [&](const char* name) { return word == QLatin1StringView(name); };
    const bool on = !hasParameter || parameter != 0;

    if (is("bin")) { // binary data, skipped wherever it is
        const qsizetype length = hasParameter ? std::max(parameter, 0) : 0;
        m_pos += std::min(length, m_in.size() - m_pos);
        return;
    }
    if (m_starred) {
        m_starred = false;
        m_group.destination = Destination::Skip;
        return;
    }
    if (m_group.destination == Destination::Skip || m_stack.empty()) return;
    if (ConsumeSkip()) return;
    if (IsSkippedDestination(word)) {
        m_group.destination = Destination::Skip;
        return;
    }
    if (is("fonttbl")) {
        m_group.destination = Destination::FontTable;
        return;
    }
    if (is("colortbl")) {
        m_group.destination = Destination::ColorTable;
        m_colors.clear();
        m_colorGiven = false;
        m_red = m_green = m_blue = 0;
        return;
    }
    if (is("u")) {
        const QChar c = parameter < -32768 || parameter > 65535
                            ? QChar(QChar::ReplacementCharacter)
                            : QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
        TextCharacters(QString(c));
        m_skipCount = m_group.unicodeSkip;
        return;
    }
    if (is("uc")) {
        m_group.unicodeSkip = std::max(parameter, 0);
        return;
    }

    if (m_group.destination == Destination::FontTable) {
        if (is("f")) {
            CommitFont();
            m_fontNumber = parameter;
        } else if (is("fcharset")) {
            m_fontEntry.charset = parameter;
        }
        return;
    }
    if (m_group.destination == Destination::ColorTable) {
        const int component = std::clamp(parameter, 0, 255);
        if (is("red"))
            m_red = component;
        else if (is("green"))
            m_green = component;
        else if (is("blue"))
            m_blue = component;
        else
            return;
        m_colorGiven = true;
        return;
    }

    CharState& s = m_group.chars;
    const int halfPoints = std::clamp(hasParameter ? parameter : 6, -32768, 32767);
    if (is("ansi"))
        m_codePage = 1252;
    else if (is("mac"))
        m_codePage = 10000;
    else if (is("pc"))
        m_codePage = 437;
    else if (is("pca"))
        m_codePage = 850;
    else if (is("ansicpg")) {
        if (parameter > 0) m_codePage = parameter;
    } else if (is("deff"))
        m_defaultFont = parameter;
    else if (is("plain"))
        s = CharState{};
    else if (is("b"))
        s.bold = on;
    else if (is("i"))
        s.italic = on;
    else if (is("strike") || is("striked"))
        s.strikeThru = on;
    else if (is("scaps"))
        s.smallCaps = on;
    else if (is("ulnone"))
        s.underline = false;
    else if (word.startsWith(u"ul") && !is("ulc"))
        s.underline = on;
    else if (is("up"))
        s.offset = OffsetOf(halfPoints);
    else if (is("dn"))
        s.offset = -OffsetOf(halfPoints);
    else if (is("super"))
        s.offset = SuperscriptOffset;
    else if (is("sub"))
        s.offset = -SuperscriptOffset;
    else if (is("nosupersub"))
        s.offset = 0;
    else if (is("f"))
        s.font = parameter;
    else if (is("fs")) {
        if (parameter > 0) s.size = std::min(parameter, 3276);
    } else if (is("cf"))
        s.color = parameter;
    else if (is("par") || is("line") || is("row") || is("page"))
        Paragraph();
    else if (is("tab") || is("cell"))
        TextCharacters(QStringLiteral("\t"));
    else if (is("emdash"))
        TextCharacters(QString(QChar(0x2014)));
    else if (is("endash"))
        TextCharacters(QString(QChar(0x2013)));
    else if (is("lquote"))
        TextCharacters(QString(QChar(0x2018)));
    else if (is("rquote"))
        TextCharacters(QString(QChar(0x2019)));
    else if (is("ldblquote"))
        TextCharacters(QString(QChar(0x201C)));
    else if (is("rdblquote"))
        TextCharacters(QString(QChar(0x201D)));
    else if (is("bullet"))
        TextCharacters(QString(QChar(0x2022)));
    else if (is("emspace"))
        TextCharacters(QString(QChar(0x2003)));
    else if (is("enspace"))
        TextCharacters(QString(QChar(0x2002)));
    else if (is("qmspace"))
        TextCharacters(QString(QChar(0x2005)));
}

int Parser::CurrentCodePage() const {
    int charset = -1;
    if (m_group.destination == Destination::FontTable) {
        charset = m_fontEntry.charset;
    } else {
        const auto font = m_fonts.find(m_group.chars.font < 0 ? m_defaultFont : m_group.chars.font);
        if (font != m_fonts.end()) charset = font->second.charset;
    }
    const int codePage = CodePageOfCharset(charset);
    return codePage != 0 ? codePage : m_codePage;
}

void Parser::TextByte(char16_t c) {
    switch (m_group.destination) {
    case Destination::Skip:
        return;
    case Destination::ColorTable:
        if (c == u';') CommitColor();
        return;
    case Destination::FontTable:
        if (c == u';') {
            CommitFont();
            return;
        }
        break;
    case Destination::Text:
        break;
    }
    if (c < 0x80 || (m_bytes && c <= 0xFF)) {
        if (c == u'\t') {
            TextCharacters(QStringLiteral("\t"));
            return;
        }
        m_bytesPending += char(c);
    } else {
        TextCharacters(QString(QChar(c)));
    }
}

void Parser::FlushBytes() {
    if (m_bytesPending.isEmpty()) return;
    const QByteArray bytes = std::move(m_bytesPending);
    m_bytesPending.clear();
    TextCharacters(Decode(bytes, CurrentCodePage()));
}

void Parser::TextCharacters(const QString& raw) {
    if (!m_bytesPending.isEmpty()) FlushBytes();
    if (m_group.destination == Destination::FontTable) {
        if (m_fontNumber) m_fontEntry.name += raw;
        return;
    }
    if (m_group.destination != Destination::Text) return;
    QString text = CleanText(raw);
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool paragraph = i < text.size() && text[i] == QChar(QChar::ParagraphSeparator);
        if (i < text.size() && !paragraph) continue;
        if (i > from) {
            if (!(m_textState == m_group.chars)) FlushPendingText();
            m_textState = m_group.chars;
            m_textPending += QStringView(text).mid(from, i - from);
        }
        if (paragraph) Paragraph();
        from = i + 1;
    }
}

void Parser::FlushPendingText() {
    if (m_textPending.isEmpty()) return;
    m_pieces.push_back({std::move(m_textPending), m_textState, false});
    m_textPending.clear();
}

void Parser::Paragraph() {
    if (m_group.destination != Destination::Text) return;
    if (++m_paragraphs > RtfReader::MaxParagraphs)
        Raise(errInvalidPropertyValue, RtfReaderSource, TooLarge());
    FlushBytes();
    FlushPendingText();
    m_pieces.push_back({QString(), m_group.chars, true});
}

void Parser::CommitFont() {
    FlushBytes();
    if (m_fontNumber) {
        FontEntry entry = m_fontEntry;
        entry.name = entry.name.trimmed();
        m_fonts[*m_fontNumber] = entry;
    }
    m_fontNumber.reset();
    m_fontEntry = FontEntry{};
}

void Parser::CommitColor() {
    if (m_colorGiven)
        m_colors.push_back(quint32(m_red) | (quint32(m_green) << 8) | (quint32(m_blue) << 16));
    else
        m_colors.push_back(std::nullopt); // the automatic colour
    m_colorGiven = false;
    m_red = m_green = m_blue = 0;
}

RichCharFormat Parser::Format(const CharState& state) const {
    RichCharFormat format = m_defaults;
    format.bold = state.bold;
    format.italic = state.italic;
    format.underline = state.underline;
    format.strikeThru = state.strikeThru;
    format.smallCaps = state.smallCaps;
    format.charOffset = state.offset;
    format.fontSize = state.size / 2.0;
    const auto font = m_fonts.find(state.font < 0 ? m_defaultFont : state.font);
    if (font != m_fonts.end() && !font->second.name.isEmpty()) format.fontName = font->second.name;
    if (state.color >= 0 && std::size_t(state.color) < m_colors.size() &&
        m_colors[std::size_t(state.color)])
        format.color = *m_colors[std::size_t(state.color)];
    return format;
}

bool IsRtf(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i).startsWith(u"{\\rtf");
}

RtfReader::Content ParseRtf(QStringView rtf, bool bytes, const RichCharFormat& defaults) {
    Parser parser(rtf, bytes, defaults);
    RtfReader::Content content;
    for (const RawPiece& piece : parser.Parse())
        content.push_back({piece.text, parser.Format(piece.state), piece.paragraph});
    return content;
}

} // namespace

RtfReader::Content RtfReader::Parse(QByteArrayView rtf, const RichCharFormat& defaults) {
    if (rtf.size() > MaxLength) Raise(errInvalidPropertyValue, RtfReaderSource, TooLarge());
    const QString text = QString::fromLatin1(rtf);
    if (!IsRtf(text)) return ParsePlainText(FromWindows1252(rtf), defaults);
    return ParseRtf(text, true, defaults);
}

RtfReader::Content RtfReader::Parse(QStringView rtf, const RichCharFormat& defaults) {
    if (rtf.size() > MaxLength) Raise(errInvalidPropertyValue, RtfReaderSource, TooLarge());
    if (!IsRtf(rtf)) return ParsePlainText(rtf, defaults);
    return ParseRtf(rtf, false, defaults);
}

RtfReader::Content RtfReader::ParsePlainText(QStringView text, const RichCharFormat& defaults) {
    // Unlike a text file's lines, a final line break ends a paragraph that is kept, empty.
    QString plain = text.toString();
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Content content;
    const QStringList lines = plain.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) content.push_back({QString(), defaults, true});
        const QString line = CleanText(lines[i]);
        if (!line.isEmpty()) content.push_back({line, defaults, false});
    }
    return content;
}

void RtfReader::Insert(const Content& content, QTextCursor& cursor) {
    cursor.beginEditBlock();
    for (const Piece& piece : content) {
        const QTextCharFormat format = piece.format.ToQt();
        if (piece.paragraph)
            cursor.insertBlock(cursor.blockFormat(), format);
        else
            cursor.insertText(piece.text, format);
    }
    cursor.endEditBlock();
}

void RtfReader::Read(QByteArrayView rtf, QTextCursor& cursor, const RichCharFormat& defaults) {
    Insert(Parse(rtf, defaults), cursor);
}

void RtfReader::Read(QStringView rtf, QTextCursor& cursor, const RichCharFormat& defaults) {
    Insert(Parse(rtf, defaults), cursor);
}

} // namespace platform
