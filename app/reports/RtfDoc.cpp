#include "app/reports/RtfDoc.h"

#include "app/frame/StringRoutines.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/runtime/Error.h"

#include <cmath>
#include <vector>

namespace TarnIndex {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHighlight = QStringLiteral("<:highlight:>");

bool InRange(int index, int low, int high) {
    return index >= low && index <= high;
}

// A name in the font table or the stylesheet: escaped, without the ";" that ends an entry.
QString TableName(const QString& name) {
    QString plain = name;
    plain.remove(u';');
    return platform::RtfWriter::EscapeText(plain);
}

// The character formatting that the converted text has set, so that a group closed by a font
// or colour change can be followed by the words that restore what the text still asks for.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;   // 0 none, 1 superscript, 2 subscript
    int highlight = -1; // the background colour in force, -1 none

    // Updates the state from a control word the conversion wrote (without its backslash).
    void Apply(const QString& word) {
        if (word == u"b1")
            bold = true;
        else if (word == u"b0")
            bold = false;
        else if (word == u"i1")
            italic = true;
        else if (word == u"i0")
            italic = false;
        else if (word == u"ul1")
            underline = true;
        else if (word == u"ul0")
            underline = false;
        else if (word == u"strike1")
            strike = true;
        else if (word == u"strike0")
            strike = false;
        else if (word == u"super")
            vertical = 1;
        else if (word == u"sub")
            vertical = 2;
        else if (word == u"nosupersub")
            vertical = 0;
    }

    // The words that turn the formatting `from` into this one.
    QString WordsFrom(const CharState& from) const {
        QString out;
        const auto flag = [&](bool was, bool is, const char* on, const char* off) {
            if (was != is) out += QLatin1String(is ? on : off);
        };
        flag(from.bold, bold, "\\b1 ", "\\b0 ");
        flag(from.italic, italic, "\\i1 ", "\\i0 ");
        flag(from.underline, underline, "\\ul1 ", "\\ul0 ");
        flag(from.strike, strike, "\\strike1 ", "\\strike0 ");
        if (from.vertical != vertical)
            out += QLatin1String(vertical == 1   ? "\\super "
                                 : vertical == 2 ? "\\sub "
                                                 : "\\nosupersub ");
        if (highlight >= 0 && from.highlight != highlight)
            out += QStringLiteral("\\chcbpat%1 ").arg(highlight);
        return out;
    }
};

// Turns the font and colour codes of escaped text into groups that are always balanced: a new
// font or colour closes the group of the old one (and reopens the groups inside it), a code
// that ends a font or colour closes its group only when one is open, and every group still
// open at the end is closed.
class GroupWriter {
public:
    explicit GroupWriter(bool highlights) : m_highlights(highlights) {}

    QString Convert(const QString& text) {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n;) {
            const QChar c = text[i];
            if (c == u'\\') {
                i = CopyEscape(text, i);
            } else if (c == u'/' && i + 2 < n && (text[i + 1] == u'f' || text[i + 1] == u'y') &&
                       text[i + 2].isDigit() && text[i + 2].unicode() < 128) {
                Change(text[i + 1].toLatin1(), text[i + 2].unicode() - u'0');
                i += 3;
            } else if (m_highlights && QStringView(text).sliced(i).startsWith(kHighlight)) {
                i = Highlight(text, i);
            } else {
                m_out += c;
                ++i;
            }
        }
        for (qsizetype k = 0; k < qsizetype(m_groups.size()); ++k)
            m_out += u'}';
        return m_out;
    }

private:
    struct Group {
        char kind; // 'f' font, 'y' colour
        int number;
        CharState atOpen;
    };

    // Copies one escape of the escaped text, noting the formatting words among them.
    qsizetype CopyEscape(const QString& text, qsizetype i) {
        const qsizetype n = text.size();
        if (i + 1 >= n) {
            m_out += text[i];
            return i + 1;
        }
        const QChar next = text[i + 1];
        if (next == u'\'') {
            m_out += QStringView(text).sliced(i, qMin<qsizetype>(4, n - i));
            return i + 4;
        }
        if (!(next.isLetter() && next.unicode() < 128)) {
            m_out += QStringView(text).sliced(i, 2);
            return i + 2;
        }
        qsizetype end = i + 1;
        while (end < n && text[end].unicode() < 128 && text[end].isLetter())
            ++end;
        if (end < n && text[end] == u'-') ++end;
        while (end < n && text[end].unicode() < 128 && text[end].isDigit())
            ++end;
        m_state.Apply(text.sliced(i + 1, end - i - 1));
        if (end < n && (text[end] == u' ' || text[end] == u'?')) ++end;
        m_out += QStringView(text).sliced(i, end - i);
        return end;
    }

    // "<:highlight:>" and a colour number: the background colour from there on.
    qsizetype Highlight(const QString& text, qsizetype i) {
        qsizetype end = i + kHighlight.size();
        const qsizetype digits = end;
        while (end < text.size() && text[end].unicode() < 128 && text[end].isDigit() &&
               end - digits < 4)
            ++end;
        if (end == digits) {
            // No number: the marker is text.
            m_out += QStringView(text).sliced(i, kHighlight.size());
            return digits;
        }
        m_state.highlight = text.sliced(digits, end - digits).toInt();
        m_out += QStringLiteral("\\chcbpat%1 ").arg(m_state.highlight);
        if (end < text.size() && text[end] == u' ') ++end;
        return end;
    }

    void Change(char kind, int number) {
        qsizetype at = -1;
        for (qsizetype k = 0; k < qsizetype(m_groups.size()); ++k)
            if (m_groups[k].kind == kind) at = k;
        if (number == 0 && at < 0) return;
        std::vector<Group> reopen;
        if (at >= 0) {
            reopen.assign(m_groups.begin() + at + 1, m_groups.end());
            const CharState restored = m_groups[at].atOpen;
            for (qsizetype k = at; k < qsizetype(m_groups.size()); ++k)
                m_out += u'}';
            m_groups.resize(at);
            m_out += m_state.WordsFrom(restored);
        }
        if (number > 0) Open(kind, number);
        for (const Group& g : reopen)
            Open(g.kind, g.number);
    }

    void Open(char kind, int number) {
        m_out += QLatin1String(kind == 'f' ? "{\\f" : "{\\cf") + QString::number(number) + u' ';
        m_groups.push_back({kind, number, m_state});
    }

    bool m_highlights;
    QString m_out;
    CharState m_state;
    std::vector<Group> m_groups;
};

} // namespace

RtfDoc::RtfDoc() {
    const quint32 colors[ColorCount] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF,
                                        0xFFFF00, 0x00FFFF, 0xFFFFFF, 0x000000, 0x000000};
    for (int i = 0; i < ColorCount; ++i)
        SetColor(i, colors[i]);
    const QString times = QStringLiteral("Times New Roman");
    const QString arial = QStringLiteral("Arial");
    SetStyle(0, QStringLiteral("Normal"), times, 10, 0, 0, 0, 0, 0, false);
    SetStyle(1, QStringLiteral("Header"), arial, 12, 2, 0, 0, 0, 0, false);
    SetStyle(2, QStringLiteral("Footer"), arial, 12, 2, 0, 0, 0, 0, false);
    SetStyle(3, QStringLiteral("Indent First Line"), times, 10, 0, 0, 0.25f, 0, 0, false);
    SetStyle(4, QStringLiteral("Hanging Indent"), times, 10, 0, 0.25f, -0.25f, 0, 0, false);
    SetStyle(5, QStringLiteral("Indented"), times, 10, 0, 0.25f, 0, 0, 0, false);
    SetStyle(6, QStringLiteral("Bulleted"), times, 10, 0, 0.5f, -0.5f, 0, 0, false);
    SetStyle(7, QStringLiteral("Numbered"), times, 10, 0, 0.5f, -0.5f, 0, 0, false);
    SetStyle(8, QStringLiteral("Justified"), times, 10, 3, 0, 0, 0, 0, false);
    SetStyle(9, QStringLiteral("Right Justified"), times, 10, 1, 0, 0, 0, 0, false);
}

RtfDoc::~RtfDoc() = default;

void RtfDoc::Setcolumns(qint16 value) {
    if (InRange(value, 1, 8)) m_columns = value;
}

quint32 RtfDoc::Color(int index) const {
    return InRange(index, 0, ColorCount - 1) ? m_colors[index] : 0;
}
void RtfDoc::SetColor(int index, quint32 value) {
    if (InRange(index, 0, ColorCount - 1)) m_colors[index] = value;
}
quint32 RtfDoc::LabelColor(int index) const {
    return InRange(index, 1, LabelCount) ? m_labelColors[index] : 0;
}
void RtfDoc::SetLabelColor(int index, quint32 value) {
    if (InRange(index, 1, LabelCount)) m_labelColors[index] = value;
}

#define TARN_STYLE_FIELD(Getter, Setter, Type, Field, Empty)                                       \
    Type RtfDoc::Getter(int style) const {                                                         \
        return InRange(style, 0, StyleCount - 1) ? m_styles[style].Field : Empty;                  \
    }                                                                                              \
    void RtfDoc::Setter(int style, Type value) {                                                   \
        if (InRange(style, 0, StyleCount - 1)) m_styles[style].Field = value;                      \
    }
TARN_STYLE_FIELD(FontSize, SetFontSize, float, FontSize, 0)
TARN_STYLE_FIELD(Indent, SetIndent, float, LeftIndent, 0)
TARN_STYLE_FIELD(FirstLineIndent, SetFirstLineIndent, float, FirstLineIndent, 0)
TARN_STYLE_FIELD(RightIndent, SetRightIndent, float, RightIndent, 0)
TARN_STYLE_FIELD(BorderType, SetBorderType, qint32, BorderType, 0)
TARN_STYLE_FIELD(Bulleted, SetBulleted, bool, Bulleted, false)
TARN_STYLE_FIELD(Justification, SetJustifcation, qint32, Justification, 0)
#undef TARN_STYLE_FIELD

QString RtfDoc::FontName(int style) const {
    return InRange(style, 0, StyleCount - 1) ? m_styles[style].FontName : QString();
}
void RtfDoc::SetFontName(int style, const QString& value) {
    if (InRange(style, 0, StyleCount - 1)) m_styles[style].FontName = value;
}

void RtfDoc::SetStyle(int Index, const QString& Name, const QString& FontName, float FontSize,
                      qint32 Justification, float LeftIndent, float FirstLineIndent,
                      float SpaceAfter, float SpaceBefore, bool Bulleted) {
    if (!InRange(Index, 0, StyleCount - 1)) return;
    RtfStyle& s = m_styles[Index];
    s.Name = Name;
    s.FontName = FontName;
    s.FontSize = FontSize;
    s.Justification = Justification;
    s.LeftIndent = LeftIndent;
    s.FirstLineIndent = FirstLineIndent;
    s.SpaceAfter = SpaceAfter;
    s.SpaceBefore = SpaceBefore;
    s.Bulleted = Bulleted;
    s.BorderType = 0;
}

QString RtfDoc::Twips(float inches) {
    return QString::number(qint64(std::floor(double(inches) * 1440.0)));
}

QString RtfDoc::StyleCodes(int i) const {
    const RtfStyle& s = m_styles[i];
    QString codes = QStringLiteral("\\s%1\\f%1\\ql\\fs%2")
                        .arg(i)
                        .arg(qint64(std::floor(2.0 * double(s.FontSize))));
    const auto length = [&](const char* word, float value) {
        if (value != 0) codes += QLatin1String(word) + Twips(value);
    };
    length("\\sb", s.SpaceBefore);
    length("\\sa", s.SpaceAfter);
    length("\\li", s.LeftIndent);
    length("\\fi", s.FirstLineIndent);
    length("\\ri", s.RightIndent);
    static const char* const justification[] = {"", "\\qr", "\\qc", "\\qj"};
    if (InRange(s.Justification, 0, 3)) codes += QLatin1String(justification[s.Justification]);
    static const char* const border[] = {"", "\\brdrt\\brdrs", "\\brdrt\\brdrth", "\\brdrb\\brdrs",
                                         "\\brdrb\\brdrth"};
    if (InRange(s.BorderType, 0, 4)) codes += QLatin1String(border[s.BorderType]);
    return codes + u' ';
}

QString RtfDoc::HeaderFooterGroups(qint32 alignment, qint32 pageNumber, const QString& left,
                                   const QString& right, int style, const char* leftDestination,
                                   const char* rightDestination) const {
    const QString page = QStringLiteral("{\\field{\\*\\fldinst page }}");
    const QString ct =
        QStringLiteral("\\tqc\\tx%1 ")
            .arg(qint64(std::floor((double(m_pageWidth) / 2 - double(m_leftMargin)) * 1440.0)));
    const QString rt =
        QStringLiteral("\\tqr\\tx%1 ")
            .arg(qint64(std::floor(
                (double(m_pageWidth) - (double(m_rightMargin) + double(m_leftMargin))) * 1440.0)));
    const QString l = ConvertFormatting(left);
    const QString r = ConvertFormatting(right);
    QString leftBody, rightBody;
    bool rightFirst = false;
    if (alignment != 3) {
        if (pageNumber == 2) {
            leftBody = QStringLiteral("\\ql") + page + QStringLiteral("   ") + l;
            rightBody = QStringLiteral("\\qr ") + r + QStringLiteral("   ") + page;
        } else if (pageNumber == 3) {
            rightFirst = true;
            leftBody = QStringLiteral("\\ql") + ct + l + QStringLiteral("\\tab ") + page;
            rightBody = QStringLiteral("\\ql") + ct + rt + QStringLiteral("\\tab ") + page +
                        QStringLiteral("\\tab ") + r;
        } else {
            leftBody = QStringLiteral("\\ql ") + l;
            rightBody = QStringLiteral("\\qr ") + r;
        }
    } else if (pageNumber == 2) {
        rightFirst = true;
        leftBody = QStringLiteral("\\ql") + ct + page + QStringLiteral("\\tab ") + l;
        rightBody = QStringLiteral("\\ql") + ct + rt + QStringLiteral("\\tab ") + r +
                    QStringLiteral("\\tab ") + page;
    } else if (pageNumber == 3) {
        leftBody = QStringLiteral("\\qc ") + l + QStringLiteral("    ") + page;
        rightBody = QStringLiteral("\\qc ") + r + QStringLiteral("    ") + page;
    } else {
        leftBody = QStringLiteral("\\qc ") + l;
        rightBody = QStringLiteral("\\qc ") + r;
    }
    const auto group = [&](const char* destination, const QString& body) {
        return QLatin1String(destination) + QStringLiteral("\\pard\\plain ") + m_styleCodes[style] +
               body + QStringLiteral("\\par ") + kCrLf + u'}';
    };
    const QString leftGroup = group(leftDestination, leftBody);
    const QString rightGroup = group(rightDestination, rightBody);
    return rightFirst ? rightGroup + leftGroup : leftGroup + rightGroup;
}

bool RtfDoc::OpenRTFFile(const QString& Path) {
    if (m_file.isOpen()) m_file.close();
    m_file.setFileName(Path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (int i = 0; i < StyleCount; ++i)
        m_styleCodes[i] = StyleCodes(i);

    QString prolog = QStringLiteral("{\\rtf1\\ansi \\deff0{\\fonttbl");
    for (int i = 0; i < StyleCount; ++i)
        prolog += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(TableName(m_styles[i].FontName));
    prolog += QStringLiteral("}{\\colortbl");
    const auto entry = [&](quint32 c) {
        prolog += QStringLiteral("\\red%1\\green%2\\blue%3;")
                      .arg(c & 255)
                      .arg((c & 65280) / 256)
                      .arg((c & 16711680) / 65536);
    };
    for (quint32 c : m_colors)
        entry(c);
    for (int i = 1; i <= LabelCount; ++i)
        entry(m_labelColors[i]);
    prolog += QStringLiteral("}{\\stylesheet");
    for (int i = 0; i < StyleCount; ++i)
        prolog += u'{' + m_styleCodes[i] + TableName(m_styles[i].Name) + QStringLiteral(";}");
    prolog += QStringLiteral("}\\paperw%1\\paperh%2\\margt%3\\margb%4\\margl%5\\margr%6\\sectd"
                             "\\pgnrestart\\pgnstarts1\\headery%7\\footery%8\\cols%9\\colsx288 ")
                  .arg(Twips(m_pageWidth), Twips(m_pageHeight), Twips(m_topMargin),
                       Twips(m_bottomMargin), Twips(m_leftMargin), Twips(m_rightMargin),
                       Twips(m_headerMargin), Twips(m_footerMargin), QString::number(m_columns));
    prolog += HeaderFooterGroups(m_headerAlignment, m_headerPageNoAlignment, m_headerLeftCaption,
                                 m_headerRightCaption, 1, "{\\headerl", "{\\headerr");
    prolog += HeaderFooterGroups(m_footerAlignment, m_footerPageNoAlignment, QString(), QString(),
                                 2, "{\\footerl", "{\\footerr");
    try {
        Write(prolog);
    } catch (const platform::Error&) {
        // A failure while writing the prolog shows when the file is closed.
    }
    return true;
}

void RtfDoc::WriteParagraph(const QString& Text, int Style) {
    const int style = InRange(Style, 0, StyleCount - 1) ? Style : 0;
    // Each paragraph starts from the style's own formatting, so nothing the text set before
    // carries over.
    const QString codes = QStringLiteral("\\pard\\plain ") + m_styleCodes[style];
    if (!m_styles[style].Bulleted) {
        Write(codes + ConvertFormatting(Text) + QStringLiteral("\\par ") + kCrLf + kCrLf);
    } else {
        Write(u'{' + codes + QStringLiteral("{\\pnlvlblt\\pntxtb>") + ConvertFormatting(Text) +
              QStringLiteral("}\\par ") + kCrLf + u'}' + kCrLf);
    }
}

void RtfDoc::CloseRTFFile() {
    if (!m_file.isOpen()) return;
    Write(QStringLiteral("}"));
    const bool flushed = m_file.flush();
    const QString problem = m_file.errorString();
    const bool failed = !flushed || m_file.error() != QFileDevice::NoError;
    m_file.close();
    if (failed) platform::Raise(platform::errDeviceIO, QStringLiteral("RtfDoc"), problem);
}

void RtfDoc::Write(const QString& rtf) {
    if (!m_file.isOpen())
        platform::Raise(platform::errBadFileNameOrNumber, QStringLiteral("RtfDoc"));
    const QByteArray bytes = rtf.toLatin1(); // the converted text is 7-bit
    if (m_file.write(bytes) != bytes.size())
        platform::Raise(platform::errDeviceIO, QStringLiteral("RtfDoc"), m_file.errorString());
}

QString RtfDoc::ConvertFormatting(const QString& Text) const {
    // The text's own characters first, so that nothing typed in it ("\tab", "{", "\cf0 ")
    // becomes RTF; the words of the codes are added after.
    QString out = platform::RtfWriter::EscapeText(Text);
    static const char* const pairs[][4] = {
        {"/b1", "/b0", "\\b1 ", "\\b0 "},          {"/i1", "/i0", "\\i1 ", "\\i0 "},
        {"/u1", "/u0", "\\ul1 ", "\\ul0 "},        {"/p1", "/p0", "\\super ", "\\nosupersub "},
        {"/s1", "/s0", "\\sub ", "\\nosupersub "}, {"/k1", "/k0", "\\strike1 ", "\\strike0 "},
    };
    for (const auto& p : pairs)
        out = StringRoutines::ReplacePairedDelimiters(out, QLatin1String(p[0]), QLatin1String(p[1]),
                                                      QLatin1String(p[2]), QLatin1String(p[3]));
    out = GroupWriter(m_handleHighlightedText).Convert(out);
    if (m_handleHighlightedText) out = u'{' + out + u'}';
    return out;
}

} // namespace TarnIndex
