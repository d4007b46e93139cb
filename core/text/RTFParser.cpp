#include "core/text/RTFParser.h"

#include "core/text/CodeSet.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include "platform/draw/FontProbe.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace TarnTextbox {

namespace {

bool IsLiteralCode(QChar letter, QChar digit) {
    if (letter == u'f' || letter == u'y') return IsDigit(digit);
    return IsOneOf(letter, "biupsckrl") && (digit == u'0' || digit == u'1');
}

// The control word of a code; no value for text that is not one of the mapped codes. The
// Unicode-run marks map to nothing: RTF carries the characters themselves.
std::optional<QString> ControlWord(QStringView code) {
    if (code == u"/nl") return QStringLiteral("\\par ");
    const QChar letter = code[1];
    const QChar digit = code[2];
    if (!IsDigit(digit)) return std::nullopt;
    const int n = digit.unicode() - u'0';
    if (letter == u'f') return QStringLiteral("\\f%1 ").arg(n);
    if (letter == u'y') return QStringLiteral("\\cf%1 ").arg(n);
    if (n > 1) return std::nullopt;
    const bool on = n == 1;
    switch (letter.unicode()) {
    case u'b':
        return on ? QStringLiteral("\\b1 ") : QStringLiteral("\\b0 ");
    case u'i':
        return on ? QStringLiteral("\\i1 ") : QStringLiteral("\\i0 ");
    case u'u':
        // Readers other than the Windows one ignore "\ulw0"; "\ulnone" ends every underline.
        return on ? QStringLiteral("\\ulw1 ") : QStringLiteral("\\ulnone ");
    case u'p':
    case u'r':
        return on ? QStringLiteral("\\up4 ") : QStringLiteral("\\up0 ");
    case u's':
    case u'l':
        return on ? QStringLiteral("\\dn4 ") : QStringLiteral("\\dn0 ");
    case u'k':
        return on ? QStringLiteral("\\strike1 ") : QStringLiteral("\\strike0 ");
    case u'c':
        return on ? QStringLiteral("\\scaps ") : QStringLiteral("\\scaps0 ");
    case u't':
        return QString();
    default:
        return std::nullopt;
    }
}

// One left-to-right pass over coded text: each code that RTF can carry goes to `code`, every
// other character to `text` as the character it shows: an escaped code ("~/b1") as the text it
// is in plain text, "~" included, and, with `literalCodes`, two backslashes before a code's
// letter and digit as the literal "/" of that code.
template <typename TextSink, typename CodeSink>
void ScanCoded(const QString& text, bool literalCodes, TextSink&& onText, CodeSink&& onCode) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u'\\') {
            qsizetype k = 1;
            while (i + k < n && text[i + k] == u'\\')
                ++k;
            const bool literal = literalCodes && k >= 2 && i + k + 1 < n &&
                                 IsLiteralCode(text[i + k], text[i + k + 1]);
            for (qsizetype b = 0; b < (literal ? k - 2 : k); ++b)
                onText(QChar(u'\\'));
            if (literal) onText(QChar(u'/'));
            i += k;
            continue;
        }
        if (c == u'~' && i + 3 < n && text[i + 1] == u'/' &&
            IsEscapable(text[i + 2], text[i + 3])) {
            for (qsizetype b = 0; b <= 3; ++b)
                onText(text[i + b]);
            i += 4;
            continue;
        }
        if (c == u'/' && i + 2 < n) {
            const QStringView code = QStringView(text).sliced(i, 3);
            if (ControlWord(code)) {
                onCode(code);
                i += 3;
                continue;
            }
        }
        onText(c);
        ++i;
    }
}

QString CodedToRtfBody(const QString& text, bool literalCodes) {
    QString out;
    out.reserve(text.size() * 2);
    ScanCoded(
        text, literalCodes,
        [&out](QChar c) {
            if (c == u'\\')
                out += QStringLiteral("\\\\");
            else if (c == u'\t')
                out += QStringLiteral("\\tab ");
            else if (c == u'{')
                out += QStringLiteral("\\{");
            else if (c == u'}')
                out += QStringLiteral("\\}");
            else
                out += c;
        },
        [&out](QStringView code) { out += *ControlWord(code); });
    return out;
}

// How the readers write a change of format: codes for coded text, control words for RTF.
struct FormatWords {
    std::array<QString, 7> on;
    std::array<QString, 7> off;
    QString (*font)(int n);
    QString (*color)(int n);
};

enum { kBold, kItalic, kUnderline, kStrike, kRaised, kLowered, kSmallCaps };

const FormatWords kCodeWords{
    {QStringLiteral("/b1"), QStringLiteral("/i1"), QStringLiteral("/u1"), QStringLiteral("/k1"),
     QStringLiteral("/p1"), QStringLiteral("/s1"), QStringLiteral("/c1")},
    {QStringLiteral("/b0"), QStringLiteral("/i0"), QStringLiteral("/u0"), QStringLiteral("/k0"),
     QStringLiteral("/p0"), QStringLiteral("/s0"), QStringLiteral("/c0")},
    [](int n) { return QStringLiteral("/f%1").arg(n); },
    [](int n) { return QStringLiteral("/y%1").arg(n); },
};

const FormatWords kRtfWords{
    {QStringLiteral("\\b1 "), QStringLiteral("\\i1 "), QStringLiteral("\\ul1 "),
     QStringLiteral("\\strike1 "), QStringLiteral("\\up4 "), QStringLiteral("\\dn4 "),
     QStringLiteral("\\scaps ")},
    {QStringLiteral("\\b0 "), QStringLiteral("\\i0 "), QStringLiteral("\\ul0 "),
     QStringLiteral("\\strike0 "), QStringLiteral("\\up0 "), QStringLiteral("\\dn0 "),
     QStringLiteral("\\scaps0 ")},
    [](int n) { return QStringLiteral("\\f%1 ").arg(n); },
    [](int n) { return QStringLiteral("\\cf%1 ").arg(n); },
};

// Follows the formatting from character to character and writes each change: attributes in
// their order, then the alternate font (1-9 by name, compared exactly), then the colour (1-9
// by value). A font or colour that is neither the default nor in the table ends an alternate
// one.
class FormatTracker {
public:
    FormatTracker(const FormatWords& words, const TarnIndexFonts& fonts,
                  const TarnIndexColors& colors)
        : m_words(words), m_fonts(fonts), m_colors(colors), m_font(fonts.Font(0)),
          m_color(colors.Color(0)) {}

    QString Change(const platform::RichCharFormat& f) {
        QString out;
        const std::array<bool, 7> now{f.bold,           f.italic,         f.underline, f.strikeThru,
                                      f.charOffset > 0, f.charOffset < 0, f.smallCaps};
        for (std::size_t a = 0; a < now.size(); ++a) {
            if (now[a] != m_on[a]) out += now[a] ? m_words.on[a] : m_words.off[a];
            m_on[a] = now[a];
        }
        out += Numbered(f.fontName, m_font, m_fontOn, m_fonts.DefaultFont(), FontIndex(f.fontName),
                        m_words.font, m_usedFont);
        out += Numbered(f.color, m_color, m_colorOn, m_colors.DefaultColor(), ColorIndex(f.color),
                        m_words.color, m_usedColor);
        return out;
    }

    QString Close() {
        QString out;
        for (std::size_t a = 0; a < m_on.size(); ++a)
            if (std::exchange(m_on[a], false)) out += m_words.off[a];
        if (std::exchange(m_colorOn, false)) out += m_words.color(0);
        if (std::exchange(m_fontOn, false)) out += m_words.font(0);
        return out;
    }

    bool SmallCaps() const { return m_on[kSmallCaps]; }
    bool UsedFont() const { return m_usedFont; }
    bool UsedColor() const { return m_usedColor; }

private:
    int FontIndex(const QString& name) const {
        for (int n = 1; n <= 9; ++n)
            if (m_fonts.Font(n) == name) return n;
        return 0;
    }
    int ColorIndex(quint32 color) const {
        for (int n = 1; n <= 9; ++n)
            if (m_colors.Color(n) == color) return n;
        return 0;
    }

    template <typename T>
    QString Numbered(const T& value, T& current, bool& on, const T& defaultValue, int index,
                     QString (*word)(int), bool& used) {
        QString out;
        if (value == defaultValue && on) {
            out = word(0);
            on = false;
            current = value;
        } else if (index > 0) {
            if (value != current) {
                if (on) out = word(0);
                out += word(index);
                current = value;
                on = true;
            }
        } else if (on) {
            out = word(0);
            on = false;
            current = defaultValue;
        }
        if (!out.isEmpty()) used = true;
        return out;
    }

    const FormatWords& m_words;
    const TarnIndexFonts& m_fonts;
    const TarnIndexColors& m_colors;
    std::array<bool, 7> m_on{};
    QString m_font;
    quint32 m_color;
    bool m_fontOn = false;
    bool m_colorOn = false;
    bool m_usedFont = false;
    bool m_usedColor = false;
};

// A literal code's "/" that follows a literal "~" in the coded text written so far stays as it
// is: the two make the code's escape, whose plain text is the same characters.
bool IsEscapedByTilde(const QString& written, const QString& text, qsizetype slash) {
    return written.endsWith(u'~') && slash + 2 < text.size() &&
           IsEscapable(text[slash + 1], text[slash + 2]);
}

QString TypographicWord(QChar c) {
    switch (c.unicode()) {
    case 0x2013:
        return QStringLiteral("\\endash ");
    case 0x2014:
        return QStringLiteral("\\emdash ");
    case 0x201C:
        return QStringLiteral("\\ldblquote ");
    case 0x201D:
        return QStringLiteral("\\rdblquote ");
    case 0x2018:
        return QStringLiteral("\\lquote ");
    case 0x2019:
        return QStringLiteral("\\rquote ");
    case 0x00A0:
        return QStringLiteral("\\~");
    case 0x2022:
        return QStringLiteral("\\bullet ");
    default:
        return {};
    }
}

} // namespace

RTFParser::RTFParser() : m_probe(std::make_unique<platform::FontProbe>()) {}

RTFParser::~RTFParser() = default;

bool RTFParser::IsTarnCode(QStringView Code) {
    return Code.size() == 3 && Code[0] == u'/' && IsLiteralCode(Code[1], Code[2]);
}

quint32 RTFParser::ConvertSystemColor(quint32 value) {
    return platform::ConvertSystemColor(value);
}

QString RTFParser::PreprocessRTF(const QString& RTF) {
    static const std::array<std::pair<QString, QString>, 19> kReplacements{{
        {QStringLiteral("\\endash "), QStringLiteral("\\'96")},
        {QStringLiteral("\\endash"), QStringLiteral("\\'96")},
        {QStringLiteral("\\emdash "), QStringLiteral("\\'97")},
        {QStringLiteral("\\emdash"), QStringLiteral("\\'97")},
        {QStringLiteral("\\ldblquote "), QStringLiteral("\\'93")},
        {QStringLiteral("\\ldblquote"), QStringLiteral("\\'93")},
        {QStringLiteral("\\rdblquote "), QStringLiteral("\\'94")},
        {QStringLiteral("\\rdblquote"), QStringLiteral("\\'94")},
        {QStringLiteral("\\lquote "), QStringLiteral("\\'91")},
        {QStringLiteral("\\lquote"), QStringLiteral("\\'91")},
        {QStringLiteral("\\rquote "), QStringLiteral("\\'92")},
        {QStringLiteral("\\rquote"), QStringLiteral("\\'92")},
        {QStringLiteral("\\bullet "), QStringLiteral("\\'95")},
        {QStringLiteral("\\bullet"), QStringLiteral("\\'95")},
        {QStringLiteral("\\~"), QStringLiteral("\\'A0")},
        {QStringLiteral("\\super "), QStringLiteral("\\up4 ")},
        {QStringLiteral("\\super"), QStringLiteral("\\up4")},
        {QStringLiteral("\\sub "), QStringLiteral("\\dn4 ")},
        {QStringLiteral("\\sub"), QStringLiteral("\\dn4")},
    }};
    // Only a backslash with an even run of backslashes before it starts a control word; the
    // others stand for the backslash character and are copied as they are.
    QString result;
    result.reserve(RTF.size());
    const qsizetype n = RTF.size();
    for (qsizetype i = 0; i < n;) {
        if (RTF[i] != u'\\') {
            result += RTF[i++];
            continue;
        }
        qsizetype run = i;
        while (run < n && RTF[run] == u'\\')
            ++run;
        const qsizetype escaped = (run - i) / 2 * 2;
        result += QStringView(RTF).sliced(i, escaped);
        i += escaped;
        if (i == run) continue;
        const QStringView rest = QStringView(RTF).sliced(i);
        const auto match =
            std::find_if(kReplacements.begin(), kReplacements.end(),
                         [&rest](const auto& entry) { return rest.startsWith(entry.first); });
        if (match == kReplacements.end()) {
            result += u'\\';
            ++i;
        } else {
            result += match->second;
            i += match->first.size();
        }
    }
    return result;
}

platform::RichTextDocument& RTFParser::Load(const QString& rtf, const TarnIndexFonts& fonts,
                                            const TarnIndexColors& colors) {
    if (!m_converter) m_converter = std::make_unique<platform::RichTextDocument>();
    m_converter->Clear();
    m_converter->SetDefaultFontName(fonts.Font(0));
    m_converter->SetDefaultColor(colors.Color(0));
    m_converter->LoadRtf(QStringView(rtf));
    return *m_converter;
}

QString RTFParser::RTFToTarn(const QString& FullRTF, const TarnIndexFonts& Fonts,
                             const TarnIndexColors& Colors) {
    if (FullRTF.isEmpty()) return {};
    const platform::RichTextDocument& doc = Load(PreprocessRTF(FullRTF), Fonts, Colors);
    return RunsToTarn(doc.Runs(), Fonts, Colors, true);
}

QString RTFParser::RunsToTarn(const std::vector<platform::RichTextDocument::Run>& runs,
                              const TarnIndexFonts& Fonts, const TarnIndexColors& Colors,
                              bool protectLiteralCodes) const {
    QString plain;
    for (const auto& run : runs)
        plain += run.text;
    if (plain.isEmpty() || (plain == u"\r\n" && !m_recognizeCRLF)) return {};

    FormatTracker tracker(kCodeWords, Fonts, Colors);
    QString result;
    for (const auto& run : runs) {
        const bool smallCaps = tracker.SmallCaps();
        AppendCodes(result, tracker.Change(run.format), smallCaps);
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            const QChar c = run.text[i];
            if (c == u'\t') {
                if (m_recognizeTabs)
                    result += c;
                else if (m_convertTabsToSpace)
                    result += u' ';
            } else if (c == u'\n') {
                if (m_convertNLToSpace)
                    result += u' ';
                else if (m_recognizeCRLF)
                    result += QStringLiteral("/nl");
            } else if (c == u'/' && protectLiteralCodes &&
                       IsTarnCode(QStringView(run.text).sliced(i).left(3)) &&
                       !IsEscapedByTilde(result, run.text, i)) {
                result += QStringLiteral("\\\\");
            } else if (c != u'\r') {
                result += c;
            }
        }
    }
    if (m_convertNLToSpace && result.endsWith(u' ')) result.chop(1);
    const bool smallCaps = tracker.SmallCaps();
    AppendCodes(result, tracker.Close(), smallCaps);
    return result;
}

std::vector<RTFParser::CodedPosition> RTFParser::CodedPositions(QStringView text,
                                                                QStringView coded) const {
    // A formatting code that RunsToTarn writes; a code that a literal "~" escapes is text. A
    // line break's "/nl" is the coded form of the box's line break, not a code in front of it.
    const auto isCode = [&coded](qsizetype i) {
        if (i + 2 >= coded.size() || coded[i] != u'/') return false;
        const QStringView code = coded.sliced(i, 3);
        if (!IsTarnCode(code)) return false;
        return i == 0 || coded[i - 1] != u'~' || !IsEscapable(code[1], code[2]);
    };
    std::vector<CodedPosition> positions;
    positions.reserve(std::size_t(text.size()) + 1);
    CodedPosition at;
    const auto advance = [&at](int characters, int plain) {
        at.coded += characters;
        at.plain += plain;
    };
    positions.push_back(at);
    for (qsizetype b = 0; b < text.size(); ++b) {
        while (isCode(at.coded))
            at.coded += 3;
        const QChar c = text[b];
        const bool lineBreak = c == u'\r' && b + 1 < text.size() && text[b + 1] == u'\n';
        if (lineBreak) {
            // Both characters of the line break stand for what it became.
            positions.push_back(at);
            ++b;
            if (m_convertNLToSpace)
                advance(1, 1);
            else if (m_recognizeCRLF)
                advance(3, 0);
        } else if (c == u'\t') {
            if (m_recognizeTabs || m_convertTabsToSpace) advance(1, 1);
        } else if (c == u'/' && at.coded + 1 < coded.size() && coded[at.coded] == u'\\' &&
                   coded[at.coded + 1] == u'\\') {
            advance(2, 2); // the "/" of a literal code in its two-backslash form
        } else {
            advance(1, 1);
        }
        at.coded = std::min(at.coded, int(coded.size()));
        positions.push_back(at);
    }
    return positions;
}

QString RTFParser::SimpleRTF(const QString& FullRTF, const TarnIndexFonts& Fonts,
                             const TarnIndexColors& Colors) {
    std::vector<platform::RichTextDocument::Run> runs;
    if (!FullRTF.isEmpty()) runs = Load(PreprocessRTF(FullRTF), Fonts, Colors).Runs();

    FormatTracker tracker(kRtfWords, Fonts, Colors);
    QString body = QStringLiteral("\\f0 ");
    for (const auto& run : runs) {
        body += tracker.Change(run.format);
        for (const QChar c : run.text) {
            if (c == u'\t') {
                if (m_recognizeTabs)
                    body += QStringLiteral("\\tab ");
                else if (m_convertTabsToSpace)
                    body += u' ';
            } else if (c == u'\n') {
                if (m_convertNLToSpace)
                    body += u' ';
                else if (m_recognizeCRLF)
                    body += QStringLiteral("\\par ");
            } else if (c == u'\\' || c == u'{' || c == u'}') {
                body += u'\\';
                body += c;
            } else if (const QString word = TypographicWord(c); !word.isEmpty()) {
                body += word;
            } else if (c != u'\r') {
                body += c;
            }
        }
    }
    body += tracker.Close();

    QString tables;
    if (tracker.UsedFont()) tables += Fonts.FontTable(*m_probe);
    if (tracker.UsedColor()) tables += Colors.ColorTable();
    QString document = QStringLiteral("{\\rtf1 ") + tables + body + u'}';
    document.replace(QStringLiteral("\\par \\b0 "), QStringLiteral("\\b0 \\par "));
    document.replace(QStringLiteral("\\par \\i0 "), QStringLiteral("\\i0 \\par "));
    document.replace(QStringLiteral("\\par \\ul0 "), QStringLiteral("\\ul0 \\par "));
    return platform::RtfWriter::EscapeNonAscii(document);
}

QString RTFParser::TarnToRTF(const QString& Text, const TarnIndexFonts& Fonts,
                             const TarnIndexColors& Colors) {
    const QString document =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0 ") + Fonts.FontTable(*m_probe) +
        Colors.ColorTable() + QStringLiteral("{\\f0\\fs") +
        QString::number(qint64(platform::RoundHalfEven(2.0 * double(Fonts.FontSize())))) + u' ' +
        CodedToRtfBody(Text, true) + QStringLiteral("}}");
    return platform::RtfWriter::EscapeNonAscii(document);
}

QString RTFParser::TarnToRTFWithoutTables(const QString& Text) {
    return platform::RtfWriter::EscapeNonAscii(CodedToRtfBody(Text, false));
}

platform::RtfReader::Content RTFParser::TarnToContent(const QString& Text,
                                                      const TarnIndexFonts& Fonts,
                                                      const TarnIndexColors& Colors,
                                                      const platform::RichCharFormat& defaults) {
    const auto fontOf = [&](int n) {
        const QString name = Fonts.Font(n);
        return name.isEmpty() || name == TarnIndexFonts::kNoFont ? defaults.fontName : name;
    };
    platform::RichCharFormat format = defaults;
    format.fontName = fontOf(0);
    format.fontSize = Fonts.FontSize();
    platform::RtfReader::Content content;
    ScanCoded(
        Text, true,
        [&](QChar c) {
            if (content.empty() || content.back().paragraph || !(content.back().format == format))
                content.push_back({QString(), format, false});
            content.back().text += c;
        },
        [&](QStringView code) {
            const QChar letter = code[1];
            const int n = code[2].unicode() - u'0';
            const bool on = n == 1;
            switch (letter.unicode()) {
            case u'n':
                content.push_back({QString(), format, true});
                break;
            case u'b':
                format.bold = on;
                break;
            case u'i':
                format.italic = on;
                break;
            case u'u':
                format.underline = on;
                break;
            case u'k':
                format.strikeThru = on;
                break;
            case u'c':
                format.smallCaps = on;
                break;
            case u'p':
            case u'r':
                format.charOffset = on ? kSuperscriptOffset : 0;
                break;
            case u's':
            case u'l':
                format.charOffset = on ? -kSuperscriptOffset : 0;
                break;
            case u'f':
                format.fontName = fontOf(n);
                break;
            case u'y':
                format.color = Colors.Color(n);
                break;
            default:
                break;
            }
        });
    return content;
}

} // namespace TarnTextbox
