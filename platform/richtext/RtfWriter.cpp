#include "platform/richtext/RtfWriter.h"

#include "platform/draw/FontProbe.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

enum class Escape { All, NonAsciiOnly };

// `codePage` false: text in a symbol font, whose bytes a reader does not decode as
// Windows-1252, so every character above 127 is written as its Unicode number.
void AppendEscaped(QString& out, QStringView text, Escape escape, bool codePage = true) {
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80) {
            bool inPage = false;
            const QByteArray byte =
                codePage ? ToWindows1252(QStringView(&ch, 1), &inPage) : QByteArray();
            if (inPage) {
                out += QStringLiteral("\\'%1").arg(uchar(byte[0]), 2, 16, QLatin1Char('0'));
            } else {
                out += QStringLiteral("\\u%1?").arg(c >= 0x8000 ? int(c) - 65536 : int(c));
            }
        } else if (escape == Escape::NonAsciiOnly) {
            out += ch;
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += ch;
        } else if (c == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (c < 0x20) {
            out += QStringLiteral("\\'%1").arg(int(c), 2, 16, QLatin1Char('0'));
        } else {
            out += ch;
        }
    }
}

// A run of characters in one format, or a paragraph mark in that format.
struct Run {
    QString text;
    RichCharFormat format;
    bool paragraph = false;
};

std::vector<Run> CollectRuns(const QTextDocument& document, int start, int end,
                             const RichCharFormat& defaults) {
    std::vector<Run> runs;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to) continue;
            runs.push_back({fragment.text().mid(from - fragment.position(), to - from),
                            RichCharFormat::FromQt(fragment.charFormat(), defaults), false});
        }
        const int separator = block.position() + block.length() - 1;
        const QTextBlock next = block.next();
        if (next.isValid() && separator >= start && separator < end)
            runs.push_back({QString(), RichCharFormat::FromQt(next.charFormat(), defaults), true});
    }
    return runs;
}

bool IsSymbolFont(const QString& name) {
    try {
        FontProbe probe;
        probe.SetTestFont(name);
        return probe.IsSymbolFont();
    } catch (const Error&) {
        return false; // no fonts to ask: written as a text font
    }
}

QString FontTable(const QStringList& fonts, const std::vector<bool>& symbol) {
    QString table = QStringLiteral("{\\fonttbl");
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        table +=
            QStringLiteral("{\\f%1\\fnil\\fcharset%2 ")
                .arg(i)
                .arg(symbol[std::size_t(i)] ? FontProbe::SymbolCharset : FontProbe::AnsiCharset);
        QString name;
        AppendEscaped(name, fonts[i], Escape::All);
        table += name.replace(u';', QStringLiteral("\\'3b")) + QStringLiteral(";}");
    }
    return table + u'}';
}

QString ColorTable(const std::vector<quint32>& colors) {
    QString table = QStringLiteral("{\\colortbl;");
    for (const quint32 color : colors)
        table += QStringLiteral("\\red%1\\green%2\\blue%3;")
                     .arg(color & 0xFF)
                     .arg((color >> 8) & 0xFF)
                     .arg((color >> 16) & 0xFF);
    return table + u'}';
}

// The control words that take the written state to the run's format.
void AppendFormatChange(QString& out, RichCharFormat& state, const RichCharFormat& format, int font,
                        int color, int& stateFont, int& stateColor) {
    const auto toggle = [&](bool& current, bool wanted, const char* on, const char* off) {
        if (current == wanted) return;
        out += QLatin1StringView(wanted ? on : off);
        current = wanted;
    };
    toggle(state.bold, format.bold, "\\b ", "\\b0 ");
    toggle(state.italic, format.italic, "\\i ", "\\i0 ");
    toggle(state.underline, format.underline, "\\ul ", "\\ulnone ");
    toggle(state.strikeThru, format.strikeThru, "\\strike ", "\\strike0 ");
    toggle(state.smallCaps, format.smallCaps, "\\scaps ", "\\scaps0 ");
    if (state.charOffset != format.charOffset) {
        // Lowered text ends with "\dn0" and raised text with "\up0": some readers keep the two
        // apart. A change from one to the other ends the first before it starts the second.
        if (state.charOffset != 0 &&
            (format.charOffset == 0 || (format.charOffset < 0) != (state.charOffset < 0)))
            out += state.charOffset < 0 ? QStringLiteral("\\dn0 ") : QStringLiteral("\\up0 ");
        const double twips = std::abs(double(format.charOffset));
        const int halfPoints = twips == SuperscriptOffset
                                   ? SuperscriptHalfPoints
                                   : SaturateLong(RoundHalfEven(twips / 10.0));
        if (format.charOffset < 0)
            out += QStringLiteral("\\dn%1 ").arg(halfPoints);
        else if (format.charOffset > 0)
            out += QStringLiteral("\\up%1 ").arg(halfPoints);
        state.charOffset = format.charOffset;
    }
    if (stateFont != font) {
        out += QStringLiteral("\\f%1 ").arg(font);
        stateFont = font;
    }
    if (state.fontSize != format.fontSize) {
        out += QStringLiteral("\\fs%1 ").arg(SaturateLong(RoundHalfEven(format.fontSize * 2)));
        state.fontSize = format.fontSize;
    }
    if (stateColor != color) {
        out += QStringLiteral("\\cf%1 ").arg(color);
        stateColor = color;
    }
}

} // namespace

QString RtfWriter::EscapeText(QStringView text) {
    QString out;
    AppendEscaped(out, text, Escape::All);
    return out;
}

QString RtfWriter::EscapeNonAscii(QStringView text) {
    QString out;
    AppendEscaped(out, text, Escape::NonAsciiOnly);
    return out;
}

QString RtfWriter::Write(const QTextDocument& document, int start, int length,
                         const RichCharFormat& defaults) {
    const int last = std::max(0, document.characterCount() - 1); // the final mark is not text
    start = std::clamp(start, 0, last);
    const int end = length < 0 ? last : std::clamp(start + length, start, last);
    const std::vector<Run> runs = CollectRuns(document, start, end, defaults);

    QStringList fonts{defaults.fontName};
    std::vector<bool> symbol{IsSymbolFont(defaults.fontName)};
    std::vector<quint32> colors;
    const auto fontIndex = [&](const QString& name) {
        const qsizetype i = fonts.indexOf(name.isEmpty() ? defaults.fontName : name);
        if (i >= 0) return int(i);
        fonts.append(name);
        symbol.push_back(IsSymbolFont(name));
        return int(fonts.size() - 1);
    };
    const auto colorIndex = [&](quint32 color) {
        if (color == defaults.color) return 0;
        const auto it = std::find(colors.begin(), colors.end(), color);
        if (it != colors.end()) return int(it - colors.begin()) + 1;
        colors.push_back(color);
        return int(colors.size());
    };

    // The state a reader starts in: no attributes, the default font, 12 points, automatic colour.
    RichCharFormat state;
    state.fontSize = 12.0;
    int stateFont = 0;
    int stateColor = 0;
    QString body;
    for (const Run& run : runs) {
        const int font = fontIndex(run.format.fontName);
        AppendFormatChange(body, state, run.format, font, colorIndex(run.format.color), stateFont,
                           stateColor);
        if (run.paragraph)
            body += QStringLiteral("\\par ");
        else
            AppendEscaped(body, run.text, Escape::All, !symbol[std::size_t(font)]);
    }
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1") + FontTable(fonts, symbol) +
           ColorTable(colors) + QStringLiteral("\\pard\\plain ") + body + u'}';
}

} // namespace platform
