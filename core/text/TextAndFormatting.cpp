#include "core/text/TextAndFormatting.h"

#include "core/text/CodeSet.h"
#include "core/text/RomanNumerals.h"

#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

namespace TarnTextbox {

namespace {

bool IsOnOffDigit(QChar c) {
    return c == u'0' || c == u'1';
}

// The 37 codes that drawing acts on, compared exactly.
bool IsDrawingCode(QStringView code) {
    if (code.size() != 3 || code[0] != u'/') return false;
    if (code == u"/nl") return true;
    const QChar letter = code[1];
    const QChar digit = code[2];
    if (letter == u'f' || letter == u'y') return IsDigit(digit);
    return IsOneOf(letter, "biupsckt") && IsOnOffDigit(digit);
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

// The 1-based position of the last space or hyphen among the first `count` characters, 0 when
// there is none.
qsizetype LastBreak(QStringView d, qsizetype count) {
    for (qsizetype b = count; b >= 1; --b)
        if (d[b - 1] == u' ' || d[b - 1] == u'-') return b;
    return 0;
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
    qsizetype Fit(QString s) {
        if (smallCaps) s = platform::UCase(s);
        const Resolved r = ResolveLiterals(s);
        const QString& d = r.text;
        const double x = canvas.CurrentX();
        if (x + canvas.TextWidth(d) <= right) {
            Draw(d);
            return s.size();
        }
        if (owner.m_wordWrap) {
            // A hyphen that begins the piece is no break: the piece would never get shorter.
            for (qsizetype b = LastBreak(d, d.size()); b >= 1; b = LastBreak(d, b - 1)) {
                const bool space = d[b - 1] == u' ';
                if ((space || b > 1) && x + canvas.TextWidth(QStringView(d).left(b - 1)) <= right) {
                    Draw(QStringView(d).left(b - 1));
                    return r.sourceLength[space ? b : b - 1];
                }
            }
            if (x > left + turnover) return 0;
        }
        qsizetype k = 0;
        while (k + 1 < d.size() && x + canvas.TextWidth(QStringView(d).left(k)) < right)
            ++k;
        // A line takes at least one character, however narrow it is.
        if (k == 0 && !d.isEmpty() && !lineHasText) k = 1;
        Draw(QStringView(d).left(k));
        return r.sourceLength[k];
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

    // A failing canvas operation is passed over; the layout goes on.
    void Act(QStringView code, QString& rest) {
        try {
            ActOn(code, rest);
        } catch (const platform::Error&) {
        }
    }

    void ActOn(QStringView code, QString& rest) {
        if (code == u"/nl") return LineBreak();
        const QChar letter = code[1];
        const bool on = code[2] == u'1';
        const int n = code[2].unicode() - u'0';
        const float defaultSize = owner.m_defaultFontSize;
        switch (letter.unicode()) {
        case u'b':
            return canvas.SetFontBold(on);
        case u'i':
            return canvas.SetFontItalic(on);
        case u'u':
            return canvas.SetFontUnderline(on);
        case u'k':
            return canvas.SetFontStrikethru(on);
        case u'p':
            return canvas.SetCurrentY(on ? lineTop - LineHeight() / 3 : lineTop);
        case u's':
            return canvas.SetCurrentY(on ? lineTop + LineHeight() / 3 : lineTop);
        case u'c':
            if (on) {
                canvas.SetFontSize(2.0 * defaultSize / 3.0);
                canvas.SetCurrentY(lineTop + (defaultSize - canvas.FontSize()));
            } else {
                canvas.SetCurrentY(lineTop);
                canvas.SetFontSize(defaultSize);
            }
            smallCaps = on;
            return;
        case u'y':
            if (owner.m_labelID == -1) return;
            if (n == 0)
                canvas.SetForeColor(owner.m_foreColor);
            else if (!owner.m_ignoreColors)
                canvas.SetForeColor(owner.m_colors->Color(n));
            return;
        case u'f':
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
        case u't':
            // A Unicode run is drawn as its last character; without an end it runs to the end.
            if (on) {
                const qsizetype end = rest.indexOf(QStringLiteral("/t0"));
                if (end > 0)
                    rest.remove(0, end - 1);
                else if (end < 0 && !rest.isEmpty())
                    rest = rest.right(1);
            }
            return;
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

    while (!rest.isEmpty()) {
        if (layout.overflow) return ResolveLiterals(rest).text;
        const qsizetype slash = m_revealCodes ? -1 : rest.indexOf(u'/');
        const bool isCode = slash >= 0 && IsDrawingCode(QStringView(rest).sliced(slash).left(3));
        // The piece ends before a code, after a "/" that is text, or at the end of the rest.
        const qsizetype pieceLength = slash < 0 ? rest.size() : isCode ? slash : slash + 1;
        const qsizetype drawn = layout.Fit(rest.left(pieceLength));
        if (drawn < pieceLength) {
            layout.LineBreak();
            rest.remove(0, drawn);
        } else if (isCode) {
            const QString code = rest.sliced(slash, 3);
            rest.remove(0, slash + 3);
            layout.Act(code, rest);
        } else {
            rest.remove(0, pieceLength);
        }
    }
    return {};
}

} // namespace TarnTextbox
