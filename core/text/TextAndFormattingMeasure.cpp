#include "core/text/CodeSet.h"
#include "core/text/TextAndFormatting.h"

#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace TarnTextbox {

namespace {

// The 34 codes of the string routines, compared in lower case.
bool IsListedCode(QStringView code) {
    if (code.size() != 3 || code[0] != u'/') return false;
    const QChar letter = code[1].toLower();
    const QChar digit = code[2];
    if (letter == u'f' || letter == u'y') return IsDigit(digit);
    return (digit == u'0' || digit == u'1') && QStringLiteral("biupsct").contains(letter);
}

// The codes that fmtTextWidth skips rather than measures as text.
bool IsWidthCode(QStringView code) {
    if (code.size() != 3 || code[0] != u'/') return false;
    const QChar letter = code[1];
    const QChar digit = code[2];
    if (letter == u'f' || letter == u'y') return IsDigit(digit);
    return (digit == u'0' || digit == u'1') && QStringLiteral("biupsc").contains(letter);
}

// Puts the canvas's font, position and attributes back as they were.
class CanvasState {
public:
    explicit CanvasState(platform::DrawSurface& canvas)
        : m_canvas(canvas), m_font(canvas.Font()), m_x(canvas.CurrentX()), m_y(canvas.CurrentY()) {}
    ~CanvasState() {
        m_canvas.SetFontName(m_font.name);
        try {
            m_canvas.SetFontSize(m_font.size);
        } catch (...) {
        }
        m_canvas.SetFontBold(m_font.bold);
        m_canvas.SetFontItalic(m_font.italic);
        m_canvas.SetFontUnderline(m_font.underline);
        m_canvas.SetFontStrikethru(m_font.strikethru);
        m_canvas.SetCurrentX(m_x);
        m_canvas.SetCurrentY(m_y);
    }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

private:
    platform::DrawSurface& m_canvas;
    platform::FontSpec m_font;
    double m_x;
    double m_y;
};

// A nesting attribute of the width measurement: on codes count up, off codes down to 0.
struct Nesting {
    int depth = 0;
    bool Apply(bool on) {
        depth = on ? depth + 1 : std::max(0, depth - 1);
        return depth > 0;
    }
};

} // namespace

std::vector<qsizetype> TextAndFormatting::VisiblePositions(QStringView text) {
    std::vector<qsizetype> positions;
    positions.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'/' && IsListedCode(text.sliced(i).left(3))) {
            i += 3;
        } else {
            positions.push_back(i);
            ++i;
        }
    }
    return positions;
}

bool TextAndFormatting::IsSortCode(const QString& Code) {
    return Code == u"/y0" || Code == u"/y1" || Code == u"/y2";
}

int TextAndFormatting::fmtLen(const QString& Text) {
    return int(VisiblePositions(Text).size());
}

QString TextAndFormatting::fmtLeft(const QString& Text, int Index) {
    if (Index == 0) return {};
    const auto visible = VisiblePositions(Text);
    if (Index < 0 || Index > int(visible.size())) return Text;
    return Text.left(visible[Index - 1] + 1);
}

QString TextAndFormatting::fmtRight(const QString& Text, int Index) {
    if (Index == 0) return {};
    const auto visible = VisiblePositions(Text);
    const int count = int(visible.size());
    if (Index < 0 || Index > count) return Text;
    return Text.mid(visible[count - Index]);
}

// An Index below 1 counts from the first visible character.
QString TextAndFormatting::fmtMid(const QString& Text, int Index, int Length) {
    if (Length < 0) return {};
    const auto visible = VisiblePositions(Text);
    const int count = int(visible.size());
    Index = std::max(Index, 1);
    if (Index > count) return {};
    const qsizetype start = visible[Index - 1];
    const qint64 last = qint64(Index) - 1 + Length - 1;
    if (Length == 0 || last >= count) return Text.mid(start);
    return Text.mid(start, visible[last] + 1 - start);
}

int TextAndFormatting::fmtInStr(const QString& Text, const QString& SrchText) {
    const int at = platform::InStr(Text, SrchText);
    return at == 0 ? 0 : fmtLen(Text.left(at));
}

int TextAndFormatting::fmtRevInStr(const QString& Text, const QString& SrchText) {
    const int at = platform::InStrRev(Text, SrchText);
    return at == 0 ? 0 : fmtLen(Text.left(at));
}

// Measured in the default font and size. Bold, italic and underline nest; alternate fonts and
// raised or lowered text change no width. Hidden text (colour 2) counts only while
// ShowHiddenText is on.
float TextAndFormatting::fmtTextWidth(const QString& Text, float MaxLength) {
    platform::DrawSurface& canvas = RequireCanvas();
    const CanvasState saved(canvas);
    canvas.SetFontName(m_fonts->DefaultFont());
    canvas.SetFontSize(m_defaultFontSize);
    canvas.SetFontBold(false);
    canvas.SetFontItalic(false);
    canvas.SetFontUnderline(false);
    canvas.SetFontStrikethru(false);

    Nesting bold, italic, underline;
    int color = 0;
    double x = 0;
    const auto measure = [&](QStringView text) {
        if (color != kHiddenColor || m_showHiddenText) x += canvas.TextWidth(text);
    };
    for (qsizetype pos = 0; pos < Text.size();) {
        const qsizetype slash = Text.indexOf(u'/', pos);
        const QStringView code =
            slash < 0 ? QStringView() : QStringView(Text).sliced(slash).left(3);
        if (slash < 0) {
            measure(QStringView(Text).sliced(pos));
            pos = Text.size();
        } else if (IsWidthCode(code)) {
            measure(QStringView(Text).sliced(pos, slash - pos));
            pos = slash + 3;
            const bool on = code[2] == u'1';
            const int n = code[2].unicode() - u'0';
            switch (code[1].unicode()) {
            case u'b':
                canvas.SetFontBold(bold.Apply(on));
                break;
            case u'i':
                canvas.SetFontItalic(italic.Apply(on));
                break;
            case u'u':
                canvas.SetFontUnderline(underline.Apply(on));
                break;
            case u'y':
                color = n == 0 ? 0 : std::max(color, n);
                break;
            case u'f':
                if (n == 0) canvas.SetFontName(m_fonts->DefaultFont());
                break;
            default:
                break;
            }
        } else {
            measure(QStringView(Text).sliced(pos, slash + 1 - pos));
            pos = slash + 1;
        }
        if (x > MaxLength) return MaxLength + 1;
    }
    return float(x);
}

QString TextAndFormatting::LongestFittingPrefix(const QString& text, float width) {
    if (fmtTextWidth(text, width) <= width) return text;
    const int count = fmtLen(text);
    for (int i = 1; i <= count; ++i)
        if (fmtTextWidth(fmtMid(text, 1, i), width) > width) return fmtLeft(text, i - 1);
    return {};
}

QString TextAndFormatting::NextLine(QString& rest, float width) {
    QString line = rest;
    while (fmtLen(line) > 0 && fmtTextWidth(line, width) > width) {
        if (line.contains(u' '))
            line = fmtLeft(line, fmtRevInStr(line, QStringLiteral(" ")) - 1);
        else
            line = LongestFittingPrefix(line, width);
    }
    if (fmtLen(line) == 0) line = fmtLeft(rest, 1);
    rest = platform::LTrim(fmtMid(rest, fmtLen(line) + 1, 0));
    return line;
}

qint32 TextAndFormatting::LineCount(const QString& Text, float LineWidth, float HangingIndent) {
    qint32 count = 0;
    QString rest = Text;
    float width = LineWidth;
    while (fmtLen(rest) >= 1) {
        NextLine(rest, width);
        ++count;
        width = LineWidth - HangingIndent;
    }
    return count;
}

QString TextAndFormatting::GetLine(const QString& Text, float LineWidth, float HangingIndent,
                                   qint32 LineNo) {
    platform::DrawSurface& canvas = RequireCanvas();
    canvas.SetFontName(m_fonts->DefaultFont());
    canvas.SetFontSize(m_defaultFontSize);
    qint32 count = 0;
    QString rest = Text;
    float width = LineWidth;
    while (fmtLen(rest) >= 1) {
        const QString line = NextLine(rest, width);
        if (++count == LineNo) return line;
        width = LineWidth - HangingIndent;
    }
    return {};
}

} // namespace TarnTextbox
