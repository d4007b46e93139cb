#include "core/text/CodeSet.h"
#include "core/text/TextAndFormatting.h"

#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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
    void Apply(bool on) { depth = on ? depth + 1 : std::max(0, depth - 1); }
};

// The measuring state at the start of a piece of text.
struct WidthState {
    Nesting bold, italic, underline;
    int color = 0;
};

// The first "/" at or after a position of one text. The lines of a text ask from positions that
// only grow, so the answer is kept while it holds and the text is searched once, not once a line.
class SlashFinder {
public:
    explicit SlashFinder(QStringView text) : m_text(text) {}
    const QChar* Base() const { return m_text.data(); }
    // -1 when there is none.
    qsizetype Next(qsizetype from) {
        if (m_from < 0 || from < m_from || (m_found >= 0 && m_found < from)) {
            m_found = m_text.indexOf(u'/', from);
            m_from = from;
        }
        return m_found;
    }

private:
    QStringView m_text;
    qsizetype m_from = -1;
    qsizetype m_found = -1;
};

// The widths of the prefixes of one text as fmtTextWidth measures them: the text is cut into
// pieces before each width code and after every other "/", each piece is measured on its own in
// the state that the codes before it set (bold, italic and underline nest; hidden text counts
// only when shown), and the widths are added from the left. Pieces are found and measured once,
// and only as far as a question reaches, so the questions about one line cost about the line's
// length, not the text's. A longer prefix is never narrower than a shorter one.
class PrefixWidths {
public:
    // `slashes`, when given, searches a text that `text` is the end of.
    PrefixWidths(platform::DrawSurface& canvas, bool showHiddenText, QStringView text,
                 SlashFinder* slashes = nullptr)
        : m_canvas(canvas), m_showHiddenText(showHiddenText), m_text(text), m_slashes(slashes) {}

    // The width of the first `end` characters, which end in text, not inside a code; once the
    // width passes `limit`, some value above `limit`.
    double Width(qsizetype end, double limit = std::numeric_limits<double>::infinity()) {
        double x = 0;
        for (std::size_t k = 0; Reach(k); ++k) {
            Piece& piece = m_pieces[k];
            if (end <= piece.start) break;
            x += WidthUpTo(piece, end, limit - x);
            if (x > limit || end <= piece.textEnd) break;
        }
        return x;
    }
    bool Fits(qsizetype end, double limit) { return !(Width(end, limit) > limit); }

private:
    struct Piece {
        qsizetype start;
        qsizetype textEnd; // a width code that ends the piece follows
        WidthState state;
        double width = -1; // the whole piece's, once measured
    };

    // Finds pieces until piece k is known; false when the text has fewer.
    bool Reach(std::size_t k) {
        while (m_pieces.size() <= k) {
            if (m_scanned >= m_text.size()) return false;
            const qsizetype pos = m_scanned;
            const qsizetype slash = NextSlash(pos);
            const QStringView code = slash < 0 ? QStringView() : m_text.sliced(slash).left(3);
            if (slash < 0) {
                m_pieces.push_back({pos, m_text.size(), m_state});
                m_scanned = m_text.size();
            } else if (IsWidthCode(code)) {
                m_pieces.push_back({pos, slash, m_state});
                m_scanned = slash + 3;
                Apply(code);
            } else {
                m_pieces.push_back({pos, slash + 1, m_state});
                m_scanned = slash + 1;
            }
        }
        return true;
    }

    qsizetype NextSlash(qsizetype pos) {
        if (!m_slashes) return m_text.indexOf(u'/', pos);
        const qsizetype base = m_text.data() - m_slashes->Base();
        const qsizetype found = m_slashes->Next(base + pos);
        return found < 0 ? -1 : found - base;
    }

    // Small capitals, raised and lowered text and alternate fonts change no width here.
    void Apply(QStringView code) {
        const bool on = code[2] == u'1';
        const int n = code[2].unicode() - u'0';
        switch (code[1].unicode()) {
        case u'b':
            m_state.bold.Apply(on);
            break;
        case u'i':
            m_state.italic.Apply(on);
            break;
        case u'u':
            m_state.underline.Apply(on);
            break;
        case u'y':
            m_state.color = n == 0 ? 0 : std::max(m_state.color, n);
            break;
        default:
            break;
        }
    }

    double Measure(const Piece& piece, qsizetype end) {
        if (end <= piece.start) return 0;
        if (piece.state.color == kHiddenColor && !m_showHiddenText) return 0;
        m_canvas.SetFontBold(piece.state.bold.depth > 0);
        m_canvas.SetFontItalic(piece.state.italic.depth > 0);
        m_canvas.SetFontUnderline(piece.state.underline.depth > 0);
        return m_canvas.TextWidth(m_text.sliced(piece.start, end - piece.start));
    }

    // The width of the piece's text up to `end`. With a finite `room`, a long piece is first
    // measured in growing parts: once a part is wider than the room, so is all that follows,
    // and that part's width is the answer.
    double WidthUpTo(Piece& piece, qsizetype end, double room) {
        const bool whole = end >= piece.textEnd;
        if (whole && piece.width >= 0) return piece.width;
        end = std::min(end, piece.textEnd);
        if (std::isfinite(room)) {
            for (qsizetype part = 256; piece.start + part < end; part *= 4) {
                const double width = Measure(piece, piece.start + part);
                if (width > room) return width;
            }
        }
        const double width = Measure(piece, end);
        if (whole) piece.width = width;
        return width;
    }

    platform::DrawSurface& m_canvas;
    bool m_showHiddenText;
    QStringView m_text;
    SlashFinder* m_slashes;
    std::vector<Piece> m_pieces;
    qsizetype m_scanned = 0;
    WidthState m_state;
};

// The visible characters of a text, found from its start only as far as they are asked for.
class VisibleScan {
public:
    explicit VisibleScan(QStringView text) : m_text(text) {}

    // The position of visible character i (from 0); -1 when the text has fewer.
    qsizetype At(qsizetype i) {
        while (qsizetype(m_positions.size()) <= i && Step()) {
        }
        return i < qsizetype(m_positions.size()) ? m_positions[std::size_t(i)] : -1;
    }
    // The end of the first `count` visible characters, without the codes after them.
    qsizetype EndOf(qsizetype count) { return count <= 0 ? 0 : At(count - 1) + 1; }
    // The number of visible characters in front of a position where one starts.
    qsizetype CountBefore(qsizetype position) {
        while (m_scanned <= position && Step()) {
        }
        return std::lower_bound(m_positions.begin(), m_positions.end(), position) -
               m_positions.begin();
    }

    std::vector<qsizetype> All() {
        while (Step()) {
        }
        return m_positions;
    }

private:
    bool Step() {
        if (m_scanned >= m_text.size()) return false;
        if (m_text[m_scanned] == u'/' && IsListedCode(m_text.sliced(m_scanned).left(3))) {
            m_scanned += 3;
        } else {
            m_positions.push_back(m_scanned);
            ++m_scanned;
        }
        return true;
    }

    QStringView m_text;
    std::vector<qsizetype> m_positions;
    qsizetype m_scanned = 0;
};

// The font of the width measurement; attributes are set for each piece.
void PrepareMeasuring(platform::DrawSurface& canvas, const QString& font, float size) {
    canvas.SetFontName(font);
    canvas.SetFontSize(size);
    canvas.SetFontBold(false);
    canvas.SetFontItalic(false);
    canvas.SetFontUnderline(false);
    canvas.SetFontStrikethru(false);
}

} // namespace

std::vector<qsizetype> TextAndFormatting::VisiblePositions(QStringView text) {
    return VisibleScan(text).All();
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

qsizetype TextAndFormatting::LastFitting(qsizetype from, qsizetype to,
                                         const std::function<bool(qsizetype)>& fits) {
    qsizetype good = from;
    qsizetype bad = to;
    for (qsizetype step = 1; good + step < bad; step *= 2) {
        if (!fits(good + step)) {
            bad = good + step;
            break;
        }
        good += step;
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        if (fits(middle))
            good = middle;
        else
            bad = middle;
    }
    return good;
}

// Measured in the default font and size. Bold, italic and underline nest; alternate fonts and
// raised or lowered text change no width. Hidden text (colour 2) counts only while
// ShowHiddenText is on.
float TextAndFormatting::fmtTextWidth(const QString& Text, float MaxLength) {
    platform::DrawSurface& canvas = RequireCanvas();
    const CanvasState saved(canvas);
    PrepareMeasuring(canvas, m_fonts->DefaultFont(), m_defaultFontSize);
    const double width = PrefixWidths(canvas, m_showHiddenText, Text).Width(Text.size(), MaxLength);
    // The width is compared with MaxLength after each piece measured, and an empty text has none.
    return width > MaxLength && !Text.isEmpty() ? MaxLength + 1 : float(width);
}

// Cuts one text into lines; every rest it is given is an end of that text.
struct TextAndFormatting::LineCutter {
    platform::DrawSurface& canvas;
    bool showHiddenText;
    SlashFinder slashes;

    // The line cut off the front of `rest` for `width`, which takes at least one visible
    // character: its end, and where the rest goes on (its leading spaces dropped).
    std::pair<qsizetype, qsizetype> NextLine(QStringView rest, float width);
};

// The line is the whole rest when it fits; otherwise the longest text before a space that fits;
// otherwise the text before the first space, or the whole rest when it holds no space, cut to
// its longest fitting prefix (measured without the codes in front of its first character) until
// it fits. Every search relies on a longer prefix being no narrower, so it finds what trying
// each candidate from the longest would find.
std::pair<qsizetype, qsizetype> TextAndFormatting::LineCutter::NextLine(QStringView rest,
                                                                        float width) {
    PrefixWidths widths(canvas, showHiddenText, rest, &slashes);
    VisibleScan visible(rest);
    const auto fits = [&](qsizetype end) { return widths.Fits(end, width); };

    if (fits(rest.size())) return {rest.size(), rest.size()};

    // The visible characters in front of each space, as far as they are asked for.
    std::vector<qsizetype> beforeSpace;
    qsizetype searched = 0;
    const auto spaceExists = [&](qsizetype k) {
        while (qsizetype(beforeSpace.size()) <= k) {
            const qsizetype space = rest.indexOf(u' ', searched);
            if (space < 0) return false;
            searched = space + 1;
            beforeSpace.push_back(visible.CountBefore(space));
        }
        return true;
    };
    // -1: the whole rest.
    qsizetype count = -1;
    bool fitting = false;
    if (spaceExists(0)) {
        const auto fitsBefore = [&](qsizetype k) {
            return spaceExists(k) && fits(visible.EndOf(beforeSpace[std::size_t(k)]));
        };
        qsizetype k = 0;
        fitting = fitsBefore(0);
        if (fitting) k = LastFitting(0, std::numeric_limits<qsizetype>::max(), fitsBefore);
        count = beforeSpace[std::size_t(k)];
    }
    while (!fitting && count != 0) {
        // The longest prefix, without the codes in front of the first visible character, that
        // fits; none when every prefix fits.
        const qsizetype first = visible.At(0);
        PrefixWidths bare(canvas, showHiddenText, rest.sliced(first), &slashes);
        const auto prefixFits = [&](qsizetype i) {
            if (i == 0) return true;
            if (count >= 0 ? i > count : visible.At(i - 1) < 0) return false;
            return bare.Fits(visible.EndOf(i) - first, width);
        };
        const qsizetype longest = LastFitting(0, std::numeric_limits<qsizetype>::max(), prefixFits);
        const bool all = count >= 0 ? longest == count : visible.At(longest) < 0;
        count = all ? 0 : longest;
        fitting = count == 0 || fits(visible.EndOf(count));
    }
    if (count == 0) count = 1;
    const qsizetype end = visible.EndOf(count);
    qsizetype next = visible.At(count);
    if (next < 0) return {end, rest.size()};
    while (next < rest.size() && rest[next] == u' ')
        ++next;
    return {end, next};
}

qint32 TextAndFormatting::LineCount(const QString& Text, float LineWidth, float HangingIndent) {
    qint32 count = 0;
    CutLines(Text, LineWidth, HangingIndent, [&count](QStringView) {
        ++count;
        return true;
    });
    return count;
}

QString TextAndFormatting::GetLine(const QString& Text, float LineWidth, float HangingIndent,
                                   qint32 LineNo) {
    platform::DrawSurface& canvas = RequireCanvas();
    canvas.SetFontName(m_fonts->DefaultFont());
    canvas.SetFontSize(m_defaultFontSize);
    qint32 count = 0;
    QString line;
    CutLines(Text, LineWidth, HangingIndent, [&](QStringView cut) {
        if (++count != LineNo) return true;
        line = cut.toString();
        return false;
    });
    return line;
}

void TextAndFormatting::CutLines(const QString& Text, float LineWidth, float HangingIndent,
                                 const std::function<bool(QStringView)>& take) {
    QStringView rest(Text);
    if (VisibleScan(rest).At(0) < 0) return;
    platform::DrawSurface& canvas = RequireCanvas();
    const CanvasState saved(canvas);
    PrepareMeasuring(canvas, m_fonts->DefaultFont(), m_defaultFontSize);
    LineCutter cutter{canvas, m_showHiddenText, SlashFinder(rest)};
    float width = LineWidth;
    while (VisibleScan(rest).At(0) >= 0) {
        const auto [end, next] = cutter.NextLine(rest, width);
        if (!take(rest.left(end))) return;
        rest = rest.sliced(next);
        width = LineWidth - HangingIndent;
    }
}

} // namespace TarnTextbox
