#include "core/text/TextAndFormatting.h"

#include "core/text/CodeSet.h"
#include "core/text/RomanNumerals.h"

#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <vector>

namespace TarnTextbox {

namespace {

bool IsOnOffDigit(QChar c) {
    return c == u'0' || c == u'1';
}

// The action of each of the 37 codes that drawing acts on, compared exactly; atiNoAction for
// any other text.
atiAction DrawingAction(QStringView code) {
    if (code.size() != 3 || code[0] != u'/') return atiNoAction;
    if (code == u"/nl") return atiNewLine;
    const QChar letter = code[1];
    const QChar digit = code[2];
    if (!IsDigit(digit)) return atiNoAction;
    const int n = digit.unicode() - u'0';
    if (letter == u'y') return atiAction(atiAltColorOff + n);
    if (letter == u'f') return atiAction(atiFontOff + n);
    if (n > 1) return atiNoAction;
    // The on action of each attribute; its off action is the next value.
    atiAction on;
    switch (letter.unicode()) {
    case u'b':
        on = atiBoldOn;
        break;
    case u'i':
        on = atiItalicOn;
        break;
    case u'u':
        on = atiUnderlineOn;
        break;
    case u'p':
        on = atiSuperscriptOn;
        break;
    case u's':
        on = atiSubscriptOn;
        break;
    case u'c':
        on = atiSmallCapsOn;
        break;
    case u'k':
        on = atiStrikeThruOn;
        break;
    case u't':
        on = atiUnicodeOn;
        break;
    default:
        return atiNoAction;
    }
    return atiAction(on + (n == 1 ? 0 : 1));
}

// A drawn piece with its literal codes resolved, and for each length of it the number of
// characters of the piece as given that it stands for.
struct Resolved {
    QString text;
    std::vector<qsizetype> sourceLength{0};

    void Add(QChar c, qsizetype sourceEnd) {
        text += c;
        sourceLength.push_back(sourceEnd);
    }
};

Resolved ResolveLiterals(QStringView s) {
    Resolved r;
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] == u'\\' && TextAndFormatting::IsEscapeCode(s.sliced(i).left(4))) {
            r.Add(u'/', i + 2);
            r.Add(s[i + 2], i + 3);
            r.Add(s[i + 3], i + 4);
            i += 4;
        } else {
            r.Add(s[i], i + 1);
            ++i;
        }
    }
    return r;
}

// `end`, or the end of a literal code that `end` would cut.
qsizetype LiteralSafeEnd(QStringView s, qsizetype end) {
    for (qsizetype start = std::max<qsizetype>(end - 3, 0); start < end; ++start)
        if (s[start] == u'\\' && TextAndFormatting::IsEscapeCode(s.sliced(start).left(4)))
            return start + 4;
    return end;
}

} // namespace

// The drawing state of one WriteParagraph call.
struct TextAndFormatting::Layout {
    TextAndFormatting& owner;
    platform::DrawSurface& canvas;
    double left;
    double right;
    double bottom;
    double turnover;
    double lineTop;
    bool overflow = false;
    bool smallCaps = false;
    bool lineHasText = false;

    double LineHeight() const { return canvas.TextHeight(u""); }

    void Draw(QStringView text) {
        if (text.isEmpty()) return;
        if (owner.m_align == alRight) canvas.SetCurrentX(right - canvas.TextWidth(text));
        canvas.Print(text);
        lineHasText = true;
    }

    // Draws as much of the piece as the line takes; returns how many of its characters that is.
    // A long piece is looked at in growing windows from its start: once a window is wider than
    // the room left, the line ends inside it, since a longer text is never narrower. The
    // searches below find what trying each break or length from the longest would find.
    qsizetype Fit(QStringView piece) {
        const double x = canvas.CurrentX();
        for (qsizetype window = 256;; window *= 4) {
            const bool whole = window >= piece.size();
            const QStringView part = whole ? piece : piece.left(LiteralSafeEnd(piece, window));
            QString s = part.toString();
            if (smallCaps) s = platform::UCase(s);
            const Resolved r = ResolveLiterals(s);
            const QString& d = r.text;
            const bool fits = x + canvas.TextWidth(d) <= right;
            if (fits && whole) {
                Draw(d);
                return s.size();
            }
            if (!fits) return FitPart(r, x, whole);
        }
    }

    // The part `r` of the piece is wider than the room left; `whole`: it is the whole piece.
    qsizetype FitPart(const Resolved& r, double x, bool whole) {
        const QString& d = r.text;
        const auto width = [&](qsizetype length) {
            return canvas.TextWidth(QStringView(d).left(length));
        };
        if (owner.m_wordWrap) {
            // The breaks: a space, or a hyphen that does not begin the piece (the piece would
            // never get shorter).
            std::vector<qsizetype> breaks;
            for (qsizetype b = 1; b <= d.size(); ++b)
                if (d[b - 1] == u' ' || (d[b - 1] == u'-' && b > 1)) breaks.push_back(b);
            const auto fitsBefore = [&](qsizetype i) {
                return i < 0 || x + width(breaks[std::size_t(i)] - 1) <= right;
            };
            const qsizetype last =
                breaks.empty() || !fitsBefore(0)
                    ? -1
                    : TextAndFormatting::LastFitting(0, qsizetype(breaks.size()), fitsBefore);
            if (last >= 0) {
                const qsizetype b = breaks[std::size_t(last)];
                const bool space = d[b - 1] == u' ';
                Draw(QStringView(d).left(b - 1));
                return r.sourceLength[std::size_t(space ? b : b - 1)];
            }
            if (x > left + turnover) return 0;
        }
        // The first length that reaches the right edge, the last character at most: in a part
        // that is not the whole piece, the part's own length reaches it.
        const qsizetype most = whole ? std::max<qsizetype>(d.size() - 1, 0) : d.size();
        const auto shortOfEdge = [&](qsizetype k) { return k == 0 || x + width(k) < right; };
        qsizetype k = 0;
        if (most > 0 && x + width(0) < right)
            k = std::min(TextAndFormatting::LastFitting(0, most, shortOfEdge) + 1, most);
        // A line takes at least one character, however narrow it is.
        if (k == 0 && !d.isEmpty() && !lineHasText) k = 1;
        Draw(QStringView(d).left(k));
        return r.sourceLength[std::size_t(k)];
    }

    void LineBreak() {
        ++owner.m_linesPrinted;
        const double height = LineHeight();
        if (canvas.CurrentY() == lineTop) {
            canvas.SetCurrentY(canvas.CurrentY() + height);
            lineTop = platform::RoundHalfEven(canvas.CurrentY());
        } else {
            const double offset = platform::RoundHalfEven(canvas.CurrentY() - lineTop);
            canvas.SetCurrentY(lineTop + height);
            lineTop = platform::RoundHalfEven(canvas.CurrentY());
            canvas.SetCurrentY(canvas.CurrentY() + offset);
        }
        canvas.SetCurrentX(left + turnover);
        lineHasText = false;
        if (canvas.CurrentY() + height > bottom) overflow = true;
    }

    // A failing canvas operation is passed over; the layout goes on. The rest of the text is
    // `rest` from `at`.
    void Act(atiAction action, const QString& rest, qsizetype& at) {
        try {
            ActOn(action, rest, at);
        } catch (const platform::Error&) {
        }
    }

    void ActOn(atiAction action, const QString& rest, qsizetype& at) {
        const float defaultSize = owner.m_defaultFontSize;
        if (action >= atiAltColorOff && action <= atiAltColor9On) {
            const int n = action - atiAltColorOff;
            if (owner.m_labelID == -1) return;
            if (n == 0)
                canvas.SetForeColor(owner.m_foreColor);
            else if (!owner.m_ignoreColors)
                canvas.SetForeColor(owner.m_colors->Color(n));
            return;
        }
        if (action >= atiFontOff && action <= atiFont9On) {
            const int n = action - atiFontOff;
            if (n > 0) {
                const QString name = owner.m_fonts->Font(n);
                if (!name.isEmpty()) canvas.SetFontName(name);
                return;
            }
            for (int i = 1; i <= 9; ++i) {
                if (owner.m_fonts->Font(i) == canvas.FontName()) {
                    canvas.SetFontName(owner.m_fonts->DefaultFont());
                    canvas.SetFontSize(defaultSize);
                    return;
                }
            }
            return;
        }
        switch (action) {
        case atiNewLine:
            return LineBreak();
        case atiBoldOn:
        case atiBoldOff:
            return canvas.SetFontBold(action == atiBoldOn);
        case atiItalicOn:
        case atiItalicOff:
            return canvas.SetFontItalic(action == atiItalicOn);
        case atiUnderlineOn:
        case atiUnderlineOff:
            return canvas.SetFontUnderline(action == atiUnderlineOn);
        case atiStrikeThruOn:
        case atiStrikeThruOff:
            return canvas.SetFontStrikethru(action == atiStrikeThruOn);
        case atiSuperscriptOn:
            return canvas.SetCurrentY(lineTop - LineHeight() / 3);
        case atiSubscriptOn:
            return canvas.SetCurrentY(lineTop + LineHeight() / 3);
        case atiSuperscriptOff:
        case atiSubscriptOff:
            return canvas.SetCurrentY(lineTop);
        case atiSmallCapsOn:
            canvas.SetFontSize(2.0 * defaultSize / 3.0);
            canvas.SetCurrentY(lineTop + (defaultSize - canvas.FontSize()));
            smallCaps = true;
            return;
        case atiSmallCapsOff:
            canvas.SetCurrentY(lineTop);
            canvas.SetFontSize(defaultSize);
            smallCaps = false;
            return;
        case atiUnicodeOn: {
            // A Unicode run is drawn as its last character; without an end it runs to the end.
            const qsizetype end = rest.indexOf(QStringLiteral("/t0"), at);
            if (end > at)
                at = end - 1;
            else if (end < 0 && at < rest.size())
                at = rest.size() - 1;
            return;
        }
        default:
            return;
        }
    }
};

void TextAndFormatting::SetFontAndColors(const TarnIndexFonts& fonts,
                                         const TarnIndexColors& colors) {
    SetFonts(fonts);
    SetColors(colors);
}

platform::DrawSurface& TextAndFormatting::RequireCanvas() const {
    if (!m_canvas)
        platform::Raise(platform::errObjectNotSet, QStringLiteral("TextAndFormatting"),
                        QStringLiteral("There is no surface to draw on."));
    return *m_canvas;
}

float TextAndFormatting::TextHeight(const QString& Text) const {
    return float(RequireCanvas().TextHeight(Text));
}

void TextAndFormatting::SetForeColor(quint32 value) {
    m_foreColor = value;
    if (m_canvas) m_canvas->SetForeColor(value);
}

bool TextAndFormatting::IsEscapeCode(QStringView Code) {
    if (Code.size() != 4 || Code[0] != u'\\' || Code[1] != u'\\') return false;
    const QChar letter = Code[2];
    const QChar digit = Code[3];
    if (letter == u'f' || letter == u'y') return IsDigit(digit);
    return IsOneOf(letter, "biupsck") && IsOnOffDigit(digit);
}

QString TextAndFormatting::RomanToArabic(const QString& Roman) {
    return TarnTextbox::RomanToArabic(Roman);
}

QString TextAndFormatting::WriteParagraph(const QString& Text, qint32 rTop, qint32 rLeft,
                                          qint32 rBottom, qint32 rRight, qint32 FirstLineIndent,
                                          qint32 SecondLineIndent) {
    platform::DrawSurface& canvas = RequireCanvas();
    QString rest = Text;
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("/nl"));
    Layout layout{*this,          canvas,          double(rLeft),
                  double(rRight), double(rBottom), double(SecondLineIndent),
                  double(rTop)};
    m_linesPrinted = 1;

    canvas.SetForeColor(m_foreColor);
    canvas.SetFontBold(false);
    canvas.SetFontItalic(false);
    canvas.SetFontUnderline(false);
    canvas.SetFontStrikethru(false);
    canvas.SetFontName(m_fonts->DefaultFont());
    canvas.SetFontSize(m_defaultFontSize);
    canvas.SetCurrentX(double(rLeft) + FirstLineIndent);
    canvas.SetCurrentY(rTop);

    // The rest of the text is `rest` from `at`; `slash` is the first "/" from there, kept until
    // the rest moves past it (-1: none).
    qsizetype at = 0;
    qsizetype slash = m_revealCodes ? -1 : rest.indexOf(u'/');
    while (at < rest.size()) {
        if (layout.overflow) return ResolveLiterals(QStringView(rest).sliced(at)).text;
        if (slash >= 0 && slash < at) slash = rest.indexOf(u'/', at);
        const atiAction action =
            slash < 0 ? atiNoAction : DrawingAction(QStringView(rest).sliced(slash).left(3));
        const bool isCode = action != atiNoAction;
        // The piece ends before a code, after a "/" that is text, or at the end of the rest.
        const qsizetype pieceEnd = slash < 0 ? rest.size() : isCode ? slash : slash + 1;
        const qsizetype drawn = layout.Fit(QStringView(rest).sliced(at, pieceEnd - at));
        if (drawn < pieceEnd - at) {
            layout.LineBreak();
            at += drawn;
        } else if (isCode) {
            at = slash + 3;
            layout.Act(action, rest, at);
        } else {
            at = pieceEnd;
        }
    }
    return {};
}

} // namespace TarnTextbox
