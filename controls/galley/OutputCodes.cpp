#include "controls/galley/OutputCodes.h"

#include "controls/galley/GalleyState.h"
#include "core/text/CodeSet.h"
#include "core/text/EscapedCodes.h"
#include "core/text/StyleDecoder.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/runtime/CodePage.h"

#include <QStringEncoder>

#include <array>
#include <bitset>

namespace Galley {

namespace {

// Markers that carry markup past the conversion's escaping; the file's encoding turns them back.
constexpr QChar kRawLt(0xE000);
constexpr QChar kRawGt(0xE001);
constexpr QChar kRawAmp(0xE002);
// The "/" of a code the text holds escaped ("~/b1"): it reaches the file as literal text.
constexpr QChar kLiteralSlash(0xE003);

bool IsMarker(QChar c) {
    return c >= kRawLt && c <= kLiteralSlash;
}

// Whether every character of the text is ASCII: their bits together reach no higher.
bool IsAscii(QStringView text) {
    char16_t bits = 0;
    for (const QChar c : text)
        bits |= c.unicode();
    return bits < 128;
}

// "~/b1" and the other escaped codes lose their "~" and keep their code as literal text.
QString ProtectEscapedCodes(const QString& text) {
    return TarnTextbox::EscapedCodesAsText(text, QStringView(&kLiteralSlash, 1));
}

// Characters above 127 as RTF escapes; the markers stay for the encoding to turn back.
QString EscapeRtfNonAscii(const QString& text) {
    QString result;
    result.reserve(text.size() + 16);
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || IsMarker(text[i])) {
            result += platform::RtfWriter::EscapeNonAscii(QStringView(text).sliced(from, i - from));
            if (i < text.size()) result += text[i];
            from = i + 1;
        }
    }
    return result;
}

// Colours 3 to 9 select the colour table's entries of the same number, each up to the first
// "/y0" after it; codes without a partner are dropped.
QString ReplaceColours(const QString& text) {
    if (!text.contains(QStringLiteral("/y"))) return text;
    QString result;
    result.reserve(text.size() + 8);
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'/' && i + 2 < text.size() && text[i + 1] == u'y' &&
            TarnTextbox::IsDigit(text[i + 2])) {
            const int colour = text[i + 2].digitValue();
            if (colour == 0 && open) {
                result += QStringLiteral("\\cf0 ");
                open = false;
            } else if (colour >= 3 && text.indexOf(QStringLiteral("/y0"), i + 3) >= 0) {
                result += QStringLiteral("\\cf%1 ").arg(colour);
                open = true;
            }
            i += 2;
            continue;
        }
        result += text[i];
    }
    return result;
}

// Whether the conversion would leave the text as it is. RTF changes its special characters and
// everything beyond ASCII (a range dash or tab already written as its control word stays); HTML
// escapes its markup characters; every format converts codes.
bool IsPlain(const QString& text, OutputFormats format) {
    static const QString kDash = QStringLiteral("\\endash ");
    static const QString kTab = QStringLiteral("\\tab ");
    const bool rtf = format <= PresetRTFTabs;
    const bool html = format == PresetHTML;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'/' || c == u'~') return false;
        if (html && (c == u'&' || c == u'<' || c == u'>')) return false;
        if (!rtf) continue;
        if (c == u'\\') {
            const QStringView rest = QStringView(text).sliced(i);
            const QString* word = rest.startsWith(kDash)  ? &kDash
                                  : rest.startsWith(kTab) ? &kTab
                                                          : nullptr;
            if (!word) return false;
            i += word->size() - 1;
            continue;
        }
        if (c.unicode() > 127 || c == u'{' || c == u'}' || c == u'<') return false;
    }
    return true;
}

// The ASCII characters that follow a "/" in the text: the letters of the codes it can hold.
std::bitset<128> CodeLetters(const QString& text) {
    std::bitset<128> letters;
    for (qsizetype i = text.indexOf(u'/'); i >= 0 && i + 1 < text.size();
         i = text.indexOf(u'/', i + 1))
        if (text[i + 1].unicode() < 128) letters.set(text[i + 1].unicode());
    return letters;
}

QString ReplaceIgnoringCase(QString text, const QString& from, const QString& to) {
    return text.replace(from, to, Qt::CaseInsensitive);
}

} // namespace

QString OutputCodes::ConvertFormatting(const QString& fmtText) const {
    if (!m_s.Printing()) return PreviewRendition(fmtText);
    // Most pieces of an index hold nothing to convert: they stay as they are.
    if (IsPlain(fmtText, m_s.mOutputFormat)) return fmtText;
    return m_s.RTFFormat() ? RtfRendition(fmtText) : CodeRendition(fmtText);
}

QString OutputCodes::PreviewRendition(QString text) const {
    text = RtfEscape(text, 1);
    text.replace(QStringLiteral("\\tab "), QStringLiteral("\t"));
    if (m_s.mGenStrikeAsSmallCaps) {
        text.replace(QStringLiteral("/k1"), QStringLiteral("/c1"));
        text.replace(QStringLiteral("/k0"), QStringLiteral("/c0"));
    }
    return text;
}

QString OutputCodes::RtfRendition(QString text) const {
    text = Sorting::RemoveSortCodes(ProtectEscapedCodes(text));
    // Most lines hold no backslash, no "<" and only ASCII: the steps that change only those
    // are skipped.
    const bool backslash = text.contains(u'\\');
    if (backslash) {
        // Control words the text already holds.
        text.replace(kRtfDash.toString(), QStringLiteral("/endash"));
        for (qsizetype on = text.indexOf(kRtfCapsOn); on >= 0; on = text.indexOf(kRtfCapsOn, on)) {
            const qsizetype off = text.indexOf(kRtfCapsOff, on);
            if (off < 0) break;
            text.replace(off, kRtfCapsOff.size(), QStringLiteral("<caps=off>"));
            text.replace(on, kRtfCapsOn.size(), QStringLiteral("<caps=on>"));
        }
        text.replace(kRtfTab.toString(), QStringLiteral("<tab/>"));
    }
    // The text's own RTF special characters, then everything beyond ASCII.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'{', QStringLiteral("\\{"));
    text.replace(u'}', QStringLiteral("\\}"));
    if (!IsAscii(text)) text = EscapeRtfNonAscii(text);

    if (text.contains(u'/')) {
        struct Pair {
            QString on;
            QString off;
            QString onText;
            QString offText;
        };
        static const std::array<Pair, 8> kPairs = {{
            {"/b1", "/b0", "\\b1 ", "\\b0 "},
            {"/i1", "/i0", "\\i1 ", "\\i0 "},
            {"/u1", "/u0", "\\ul1 ", "\\ul0 "},
            {"/p1", "/p0", "\\super ", "\\nosupersub "},
            {"/s1", "/s0", "\\sub ", "\\nosupersub "},
            {"/k1", "/k0", "\\strike1 ", "\\strike0 "},
            {"/c1", "/c0", "\\scaps1 ", "\\scaps0 "},
            {"/d1", "/d0", "{\\caps ", "}"},
        }};
        // Struck-out text may be written as small capitals.
        static const Pair kStrikeAsSmallCaps = {"/k1", "/k0", "\\scaps1 ", "\\scaps0 "};
        // A pair's codes share their letter: only the pairs whose letter follows a "/" are
        // looked for, found again after each change.
        std::bitset<128> letters = CodeLetters(text);
        for (const Pair& pair : kPairs) {
            const Pair& p =
                &pair == &kPairs[5] && m_s.mGenStrikeAsSmallCaps ? kStrikeAsSmallCaps : pair;
            if (!letters.test(p.on[1].unicode())) continue;
            text = ReplacePairs(text, p.on, p.off, p.onText, p.offText);
            letters = CodeLetters(text);
        }
        text = ReplaceColours(text);
        static const auto kFonts = [] {
            std::array<std::pair<QString, QString>, 10> fonts;
            for (int font = 1; font <= 9; ++font)
                fonts[size_t(font)] = {QStringLiteral("/f%1").arg(font),
                                       QStringLiteral("{\\f%1 ").arg(20 + font)};
            fonts[0] = {QStringLiteral("/f0"), QStringLiteral("}")};
            return fonts;
        }();
        if (text.contains(QStringLiteral("/f"))) {
            for (int font = 1; font <= 9; ++font)
                text.replace(kFonts[size_t(font)].first, kFonts[size_t(font)].second);
            text.replace(kFonts[0].first, kFonts[0].second);
        }
        text.replace(QStringLiteral("/nl"), QStringLiteral("\\line "));
    }

    text.replace(QStringLiteral("/endash"), QStringLiteral("\\endash"));
    if (text.contains(u'<')) {
        text.replace(QStringLiteral("<tab/>"), QStringLiteral("\\tab"));
        text = RtfEscape(text, 1);
        text = ReplaceIgnoringCase(text, QStringLiteral("<caps=on>"), QStringLiteral("{\\caps"));
        text = ReplaceIgnoringCase(text, QStringLiteral("<caps=off>"), QStringLiteral("}"));
    }
    return UnescapeCodes(text);
}

QString OutputCodes::CodeRendition(QString text) const {
    const iStartStopCodes& c = *m_s.mDocumentInfo->StartStopCodes();
    text = Sorting::RemoveSortCodes(ProtectEscapedCodes(text));
    if (m_s.mOutputFormat == PresetHTML) text = HtmlEscape(text);
    // Every code starts with "/": text without one is converted. A long line is searched for
    // the codes whose letters follow a "/" in it, found again after each change.
    if (!text.contains(u'/')) return text;
    std::bitset<128> letters = CodeLetters(text);
    const auto mayHold = [&letters](const QString& code) {
        return letters.test(code[1].unicode());
    };
    static const std::array<QString, 12> kCodes = {
        QStringLiteral("/b1"), QStringLiteral("/b0"), QStringLiteral("/i1"), QStringLiteral("/i0"),
        QStringLiteral("/u1"), QStringLiteral("/u0"), QStringLiteral("/p1"), QStringLiteral("/p0"),
        QStringLiteral("/s1"), QStringLiteral("/s0"), QStringLiteral("/k1"), QStringLiteral("/k0")};
    const std::array<const QString*, 12> properties = {
        &c.BoldOn,      &c.BoldOff,      &c.ItalicOn,      &c.ItalicOff,
        &c.UnderlineOn, &c.UnderlineOff, &c.SuperscriptOn, &c.SuperscriptOff,
        &c.SubscriptOn, &c.SubscriptOff, &c.StrikeOutOn,   &c.StrikeOutOff};
    for (size_t i = 0; i < kCodes.size(); ++i) {
        const QString& code = kCodes[i];
        const QString& property = *properties[i];
        if (property != code && mayHold(code) && text.contains(code)) {
            text.replace(code, RawMarkup(property));
            letters = CodeLetters(text);
        }
    }
    // An alternate font ends with the stop code of the font it began with.
    if (letters.test(u'f')) {
        QString result;
        int open = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'/' && i + 2 < text.size() && text[i + 1] == u'f' &&
                TarnTextbox::IsDigit(text[i + 2])) {
                const int font = text[i + 2].digitValue();
                const QString code = text.mid(i, 3);
                const QString property = font ? c.FontOn(font) : c.FontOff(open);
                result += property == code ? code : RawMarkup(property);
                open = font;
                i += 2;
                continue;
            }
            result += text[i];
        }
        text = result;
        letters = CodeLetters(text);
    }
    // Small capitals, colours and all-capitals have no code in these formats.
    static const std::array<QString, 14> kDropped = {
        QStringLiteral("/c1"), QStringLiteral("/c0"), QStringLiteral("/d1"), QStringLiteral("/d0"),
        QStringLiteral("/y0"), QStringLiteral("/y1"), QStringLiteral("/y2"), QStringLiteral("/y3"),
        QStringLiteral("/y4"), QStringLiteral("/y5"), QStringLiteral("/y6"), QStringLiteral("/y7"),
        QStringLiteral("/y8"), QStringLiteral("/y9")};
    for (const QString& code : kDropped) {
        if (!mayHold(code)) continue;
        const qsizetype size = text.size();
        text.remove(code);
        if (text.size() != size) letters = CodeLetters(text);
    }
    if (letters.test(u'n')) text.replace(QStringLiteral("/nl"), TextLineBreak());
    return text;
}

QString OutputCodes::RawMarkup(const QString& Text) const {
    if (!m_s.Printing()) return Text;
    if (m_s.RTFFormat()) return RtfEscape(Text, 0);
    if (m_s.mOutputFormat != PresetHTML) return Text;
    QString raw = Text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == u'&')
            raw[i] = kRawAmp;
        else if (c == u'<')
            raw[i] = kRawLt;
        else if (c == u'>')
            raw[i] = kRawGt;
    }
    return raw;
}

QString OutputCodes::StripRawMarkup(const QString& Text) {
    QString t = Text;
    for (qsizetype at = t.indexOf(kRawLt); at >= 0; at = t.indexOf(kRawLt, at)) {
        const qsizetype end = t.indexOf(kRawGt, at);
        t.remove(at, end < 0 ? t.size() - at : end - at + 1);
    }
    return t;
}

QString OutputCodes::TextLineBreak() const {
    return m_s.mOutputFormat == PresetHTML ? RawMarkup(QStringLiteral("<br>")) : m_s.mNewLine;
}

QByteArray OutputCodes::EncodeFile(const QString& Text, bool& Utf8) const {
    Utf8 = false;
    // The markers as the characters they stand for.
    const auto unmarked = [](char16_t c) -> char16_t {
        switch (c) {
        case kRawAmp.unicode():
            return u'&';
        case kRawLt.unicode():
            return u'<';
        case kRawGt.unicode():
            return u'>';
        case kLiteralSlash.unicode():
            return u'/';
        default:
            return c;
        }
    };
    // An RTF file is ASCII throughout once its texts are converted.
    if (IsAscii(Text)) return Text.toLatin1();
    // An HTML file's markup markers stand for ASCII characters: its bytes are made in one pass.
    QByteArray ascii(Text.size(), Qt::Uninitialized);
    char* byte = ascii.data();
    const QChar* end = Text.constData() + Text.size();
    for (const QChar* c = Text.constData(); c != end; ++c, ++byte) {
        const char16_t u = unmarked(c->unicode());
        if (u >= 128) break;
        *byte = char(u);
    }
    if (byte == ascii.data() + ascii.size()) return ascii;
    QString text = Text;
    for (QChar& c : text)
        c = unmarked(c.unicode());
    bool lossless = true;
    QByteArray bytes = platform::ToWindows1252(text, &lossless);
    if (lossless) return bytes;
    if (m_s.RTFFormat()) {
        // Only the prolog's own texts can still hold such characters.
        return platform::ToWindows1252(EscapeRtfNonAscii(text));
    }
    if (m_s.mOutputFormat == PresetHTML) {
        QString escaped;
        escaped.reserve(text.size());
        QStringEncoder probe(QStringEncoder::Encoding::Latin1);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            const QStringView one = QStringView(text).sliced(i, pair ? 2 : 1);
            bool fits = true;
            platform::ToWindows1252(one, &fits);
            if (fits) {
                escaped += one;
            } else {
                const char32_t code =
                    pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
                escaped += QStringLiteral("&#%1;").arg(quint32(code));
            }
            if (pair) ++i;
        }
        return platform::ToWindows1252(escaped);
    }
    Utf8 = true;
    return text.toUtf8();
}

namespace {

// Whether the commas rule leaves a text as it is: always when it has no comma or full stop.
// Otherwise the rule changes the plain text only where a closing quotation mark, a question or
// an exclamation mark stands right before a comma or a full stop, or where two full stops meet
// (codes between them do not part them), and the text comes back as its runs are written:
// unchanged when it has no codes, or when its codes are those the writer would write. A slash
// that begins no code (as in the closing tag of an HTML link) and a lone backslash (as in the
// RTF range dash "\endash") are plain text; a doubled backslash is not looked into.
bool NothingForTheCommasRule(const QString& Text) {
    bool marks = false;
    bool coded = false;
    bool doubledBackslash = false;
    QChar before;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == u'/' && TarnTextbox::IsTarnCode(QStringView(Text).mid(i, 3), TarnTextbox::sfAll)) {
            coded = true;
            i += 2;
            continue;
        }
        if (c == u'\\' && i + 1 < Text.size() && Text[i + 1] == u'\\') doubledBackslash = true;
        if (c == u',' || c == u'.') {
            marks = true;
            switch (before.unicode()) {
            case u'"':
            case u'\'':
            case u'?':
            case u'!':
            case 0x201D:
            case 0x2019:
                return false;
            case u'.':
                if (c == u'.') return false;
                break;
            default:
                break;
            }
        }
        before = c;
    }
    if (!marks) return true;
    return !doubledBackslash && (!coded || TarnTextbox::StyleDecoder::WritesBackUnchanged(Text));
}

} // namespace

QString OutputCodes::ApplyCommasInsideQuotes(const QString& Text) const {
    if (NothingForTheCommasRule(Text)) return Text;
    TarnTextbox::TarnText& t = m_s.mText;
    t.SetTarnText(Text, TarnTextbox::soBreakOnWordBoundries);
    const auto& runs = *t.Segments();
    const auto runText = [&](int i) { return runs.Item(i)->Text(); };
    const auto isClosingQuote = [](const QString& s) {
        return s == u"\"" || s == u"\u201D" || s == u"'" || s == u"\u2019";
    };
    const auto isQuestion = [](const QString& s) { return s == u"?" || s == u"!"; };
    const auto plain = [&] { return t.GetTarnText(TarnTextbox::dfPlain, false, false); };
    // Doubled full stops collapse; three or more in a row are an ellipsis and stay.
    if (plain().contains(QStringLiteral(".."))) {
        for (int i = 2; i < runs.Count(); ++i) {
            if (runText(i) != u"." || runText(i + 1) != u".") continue;
            const bool ellipsis =
                runText(i - 1) == u"." || (i + 2 <= runs.Count() && runText(i + 2) == u".");
            if (!ellipsis) t.Segments()->Remove(i);
        }
    }
    // Every comma and full stop after a closing quotation mark moves inside it; one after a
    // question or exclamation mark is dropped.
    for (const QString mark : {QStringLiteral(","), QStringLiteral(".")}) {
        for (int i = 2; i <= runs.Count(); ++i) {
            if (runText(i) != mark) continue;
            const QString before = runText(i - 1);
            if (isClosingQuote(before)) {
                const auto quote = runs.Item(i - 1);
                const auto moved = runs.Item(i);
                quote->SetText(mark);
                moved->SetText(before);
                *moved->Style() = *quote->Style();
            } else if (isQuestion(before)) {
                t.Segments()->Remove(i);
                --i;
            }
        }
    }
    return t.GetTarnText();
}

QString OutputCodes::ReplacePairs(const QString& Text, const QString& OnCode,
                                  const QString& OffCode, const QString& OnText,
                                  const QString& OffText) {
    if (!Text.contains(OnCode) && !Text.contains(OffCode)) return Text;
    QString t = Text;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype a = t.indexOf(OnCode, pos);
        if (a < 0) break;
        const qsizetype b = t.indexOf(OffCode, a + OnCode.size());
        if (b < 0) break;
        t.replace(b, OffCode.size(), OffText);
        t.replace(a, OnCode.size(), OnText);
        pos = b - OnCode.size() + OnText.size() + OffText.size();
    }
    t.remove(OnCode);
    t.remove(OffCode);
    return t;
}

QString OutputCodes::RtfEscape(const QString& Text, int Mode) {
    QString t = Text;
    if (Mode == 0) {
        t.replace(u'{', QStringLiteral("<rtfLB>"));
        t.replace(u'}', QStringLiteral("<rtfRB>"));
        t.replace(u'\\', QStringLiteral("<rtfBS>"));
        return t;
    }
    if (Mode == 1) {
        if (!t.contains(u'<')) return t;
        t.replace(QStringLiteral("<rtfLB>"), QStringLiteral("{"));
        t.replace(QStringLiteral("<rtfRB>"), QStringLiteral("}"));
        t.replace(QStringLiteral("<rtfBS>"), QStringLiteral("\\"));
        return t;
    }
    return QString();
}

QString OutputCodes::ProtectRtfTabs(const QString& Text) {
    return QString(Text).replace(QStringLiteral("\\tab"), QStringLiteral("[/tab]"));
}

QString OutputCodes::RestoreRtfTabs(const QString& Text) {
    if (!Text.contains(u'[')) return Text;
    return QString(Text).replace(QStringLiteral("[/tab]"), QStringLiteral("\\tab"));
}

QString OutputCodes::StripAnchors(const QString& Text, const QString& LabelOn,
                                  const QString& LabelOff) {
    QString t = Text;
    for (qsizetype p = t.indexOf(QStringLiteral("<a href=")); p >= 0;
         p = t.indexOf(QStringLiteral("<a href="))) {
        const qsizetype q = t.indexOf(u'>', p);
        const qsizetype r = t.indexOf(QStringLiteral("</a>"), p);
        if (r <= p || q <= p || q >= r) break;
        t.replace(r, 4, LabelOff);
        t.replace(p, q - p + 1, LabelOn);
    }
    return t;
}

QString OutputCodes::UnescapeCodes(const QString& Text) {
    static const QString kFour = QStringLiteral("\\\\\\\\");
    QString t = Text;
    for (qsizetype p = t.indexOf(kFour); p >= 0; p = t.indexOf(kFour, p + 1)) {
        if (p + 6 > t.size()) break;
        const QChar letter = t[p + 4];
        const QChar digit = t[p + 5];
        const bool onOff =
            TarnTextbox::IsOneOf(letter, "biupsckrl") && (digit == u'0' || digit == u'1');
        const bool numbered = (letter == u'f' || letter == u'y') && TarnTextbox::IsDigit(digit);
        if (onOff || numbered) t.replace(p, 4, QStringLiteral("/"));
    }
    return t;
}

QString OutputCodes::HtmlEscape(const QString& Text) {
    if (!Text.contains(u'&') && !Text.contains(u'<') && !Text.contains(u'>')) return Text;
    QString t = Text;
    t.replace(u'&', QStringLiteral("&amp;"));
    t.replace(u'<', QStringLiteral("&lt;"));
    t.replace(u'>', QStringLiteral("&gt;"));
    return t;
}

} // namespace Galley
