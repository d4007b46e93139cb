#include "core/text/TextCase.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <vector>

namespace TarnTextbox {

namespace {

const QString kDefaultIgnoredWords = QStringLiteral(
    "a,against,as,at,before,between,by,during,for,from,in,into,of,on,the,to,under,with,within");
const QString kQuotes = QStringLiteral("\"'\u201C\u201D\u2018\u2019\u201E\u201A");
const QString kOpeners = QStringLiteral(" \"\u201C({[");
const QString kLeftQuotes = QStringLiteral("\u201C\u2018'\"");

QString Encode(StyleDecoder& decoder) {
    return decoder.GetTarnText(dfNormal);
}

int PlainLength(const StyleDecoder& decoder) {
    int length = 0;
    for (const SegmentPtr& run : *decoder.Segments())
        length += int(run->Text().size());
    return length;
}

// Which characters of the runs' joined text belong to an escape placeholder: the separator split
// spreads a placeholder over three runs, so it is found in the joined text as a whole. Case
// changes leave these characters alone, so that every escape is written back.
std::vector<bool> EscapedCharacters(const StyleDecoder& decoder) {
    QString held;
    for (const SegmentPtr& run : *decoder.Segments())
        held += run->Text();
    std::vector<bool> escaped(std::size_t(held.size()), false);
    for (qsizetype at = held.indexOf(u'<'); at >= 0; at = held.indexOf(u'<', at + 1))
        if (IsEscapePlaceholder(held, at)) std::fill_n(escaped.begin() + at, 4, true);
    return escaped;
}

// A selection of plain characters kept inside the text: a start beyond either end is moved to
// it and a length that reaches past the end is cut there (-1 stays: to the end).
void ClampSelection(const StyleDecoder& decoder, int& selStart, int& selLength) {
    const int length = PlainLength(decoder);
    selStart = std::clamp(selStart, 0, length);
    if (selLength != -1) selLength = std::clamp(selLength, 0, length - selStart);
}

void Capitalise(Segment& run) {
    QString text = run.Text();
    if (text.isEmpty()) return;
    text[0] = platform::UCaseChar(text[0]);
    run.SetText(text);
}

// A leading ":" switches the automatic case changes off; the colon itself is dropped.
bool DropLeadingColon(StyleDecoder& decoder) {
    if (decoder.SegmentText(1) != u":") return false;
    decoder.Segments()->Remove(1);
    return true;
}

// Run `index` is "{": when an RTF Unicode escape follows, the group is shown in capitals and
// the first closing brace after it closes the added group too. Without a closing brace the
// group is left alone, so that the braces stay balanced.
void CapsGroup(StyleDecoder& decoder, int index) {
    const SegmentCollection& runs = *decoder.Segments();
    if (index + 2 > runs.Count()) return;
    if (runs[index + 1]->Text() != u"\\" || !runs[index + 2]->Text().startsWith(u'u')) return;
    for (int j = index + 1; j <= runs.Count(); ++j) {
        if (runs[j]->Text() == u"}") {
            runs[index]->SetText(QStringLiteral("{\\caps ") + runs[index]->Text());
            runs[j]->SetText(QStringLiteral("}}"));
            return;
        }
    }
}

QChar SwapCase(QChar c) {
    if (c == platform::LCaseChar(c)) return platform::UCaseChar(c);
    if (c == platform::UCaseChar(c)) return platform::LCaseChar(c);
    return c;
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

TextCase::TextCase() {
    SetIgnoredWordList(kDefaultIgnoredWords);
}

bool TextCase::IsAlphabet(QStringView Text) {
    if (Text.isEmpty()) return false;
    for (QChar c : Text)
        if (platform::LCaseChar(c) == c && platform::UCaseChar(c) == c) return false;
    return true;
}

bool TextCase::IsQuote(QStringView Value) {
    return QStringView(kQuotes).contains(Value);
}

bool TextCase::IsWhitespace(QStringView Text) {
    return !Text.isEmpty() && kOpeners.contains(Text.back());
}

bool TextCase::IsLeftQuote(QStringView Text) {
    if (Text.isEmpty()) return false;
    for (QChar c : Text)
        if (!kLeftQuotes.contains(c)) return false;
    return true;
}

void TextCase::SetIgnoredWordList(const QString& value) {
    m_ignoredWords = platform::Split(value, u",");
}

QString TextCase::IgnoredWordList() const {
    return m_ignoredWords.join(u',');
}

QString TextCase::UpperCaseRTF(const QString& Text) {
    return QStringLiteral("{\\caps ") + Text + u'}';
}

QString TextCase::LowerCaseRTF(const QString& Text) {
    QString result;
    result.reserve(Text.size());
    const qsizetype n = Text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = Text[i];
        if (c != u'\\' || i + 1 == n) {
            result += platform::LCaseChar(c);
            ++i;
            continue;
        }
        const QChar next = Text[i + 1];
        if (IsAsciiLetter(next)) {
            // A control word with its optional numeric parameter and delimiting space.
            qsizetype end = i + 1;
            while (end < n && IsAsciiLetter(Text[end]))
                ++end;
            const QStringView word = QStringView(Text).sliced(i + 1, end - i - 1);
            qsizetype paramEnd = end;
            if (paramEnd < n && Text[paramEnd] == u'-') ++paramEnd;
            while (paramEnd < n && IsDigit(Text[paramEnd]))
                ++paramEnd;
            const QStringView parameter = QStringView(Text).sliced(end, paramEnd - end);
            bool ok = false;
            const int code = parameter.toInt(&ok);
            if (word == u"u" && ok && code >= -32768 && code <= 65535) {
                const QChar lower = platform::LCaseChar(QChar(char16_t(code)));
                result += QStringLiteral("\\u") + QString::number(qint16(lower.unicode()));
            } else {
                result += QStringView(Text).sliced(i, paramEnd - i);
            }
            i = paramEnd;
            if (i < n && Text[i] == u' ') result += Text[i++];
        } else if (next == u'\'' && i + 3 < n && IsHexDigit(Text[i + 2]) &&
                   IsHexDigit(Text[i + 3])) {
            // A Windows-1252 character by its code: lowered when the page holds the lower case.
            const QStringView hex = QStringView(Text).sliced(i + 2, 2);
            const char byte = char(hex.toUInt(nullptr, 16));
            bool lossless = false;
            const QByteArray lowered = platform::ToWindows1252(
                platform::LCase(platform::FromWindows1252(QByteArrayView(&byte, 1))), &lossless);
            result += u"\\'";
            result += lossless ? QString::fromLatin1(lowered.toHex()) : hex.toString();
            i += 4;
        } else {
            // A control symbol such as "\{" or "\\".
            result += QStringView(Text).sliced(i, 2);
            i += 2;
        }
    }
    return result;
}

QString TextCase::FirstLetter(const QString& text, int selStart, int selLength, bool upper) const {
    if (text.isEmpty()) return {};
    StyleDecoder decoder;
    decoder.SetTarnText(text);
    if (selLength != -1 && selLength != 0)
        decoder.DivideSegmentsGivenSelStartAndLength(selStart, selLength);
    const std::vector<bool> escaped = EscapedCharacters(decoder);
    SegmentPtr chosen;
    int before = 0;
    for (const SegmentPtr& run : *decoder.Segments()) {
        const int length = int(run->Text().size());
        const bool fits = selLength == -1  ? !run->Style()->Hidden()
                          : selLength == 0 ? before <= selStart && before + length >= selStart &&
                                                 !run->Text().endsWith(u' ')
                                           : before == selStart;
        if (fits && length > 0 && !escaped[std::size_t(before)]) {
            chosen = run;
            break;
        }
        before += length;
    }
    if (!chosen || chosen->Text().isEmpty()) return text;
    QString changed = chosen->Text();
    changed[0] = upper ? platform::UCaseChar(changed[0]) : platform::LCaseChar(changed[0]);
    chosen->SetText(changed);
    return Encode(decoder);
}

QString TextCase::FirstToLower(const QString& Text, int SelStart, int SelLength) const {
    return FirstLetter(Text, SelStart, SelLength, false);
}

QString TextCase::FirstToUpper(const QString& Text, int SelStart, int SelLength) const {
    return FirstLetter(Text, SelStart, SelLength, true);
}

QString TextCase::MapSelection(const QString& text, int selStart, int selLength,
                               QChar (*map)(QChar)) const {
    if (text.isEmpty()) return {};
    StyleDecoder decoder;
    decoder.SetTarnText(text);
    ClampSelection(decoder, selStart, selLength);
    if (selLength == -1) selLength = PlainLength(decoder) - selStart;
    decoder.DivideSegmentsGivenSelStartAndLength(selStart, selLength);
    const std::vector<bool> escaped = EscapedCharacters(decoder);
    const Selection selection{selStart, selStart + selLength};
    bool selected = false;
    int before = 0;
    for (const SegmentPtr& run : *decoder.Segments()) {
        const int length = int(run->Text().size());
        if (selection.Contains(before, length)) {
            QString changed = run->Text();
            for (int k = 0; k < length; ++k)
                if (!escaped[before + k]) changed[k] = map(changed[k]);
            run->SetText(changed);
            selected = true;
        }
        before += length;
    }
    return selected ? Encode(decoder) : text;
}

QString TextCase::ChangeCase(const QString& Text, int SelStart, int SelLength) const {
    if (SelLength == 0) return Text;
    return MapSelection(Text, SelStart, SelLength, SwapCase);
}

QString TextCase::LowerCase(const QString& Text, int SelStart, int SelLength) const {
    return MapSelection(Text, SelStart, SelLength == 0 ? 1 : SelLength, platform::LCaseChar);
}

QString TextCase::UpperCase(const QString& Text, int SelStart, int SelLength) const {
    return MapSelection(Text, SelStart, SelLength == 0 ? 1 : SelLength, platform::UCaseChar);
}

bool TextCase::ShouldCapitalise(const QString& tested, bool hidden, bool notIgnoredWords,
                                bool first) const {
    return !notIgnoredWords || (!hidden && (first || !m_ignoredWords.contains(tested)));
}

// Capitalises the words that follow an opener (a space, quotation mark or opening bracket).
// With notIgnoredWords the words of the ignored list stay as they are, except the first word.
void TextCase::TitleWalk(StyleDecoder& decoder, const Selection* selection, bool notIgnoredWords,
                         TitleMode mode) const {
    const SegmentCollection& runs = *decoder.Segments();
    bool afterOpener = true;
    bool first = true;
    int before = 0;
    for (int i = 1; i <= runs.Count(); ++i) {
        Segment& run = *runs[i];
        const QString own = run.Text();
        const int length = int(own.size());
        const bool hidden = run.Style()->Hidden();
        const bool inSelection = !selection || selection->Contains(before, length);
        if (!inSelection && before >= selection->end) break;
        before += length;
        if (inSelection) {
            const QString tested = mode == TitleMode::AutoRTF ? own : platform::LCase(own);
            // The selection form leaves in lower case the words that it does not capitalise.
            if (mode == TitleMode::Selection) run.SetText(tested);
            const bool groupOpen = mode == TitleMode::AutoRTF && own == u"{";
            const bool alphabetic = groupOpen || IsAlphabet(tested);
            if (alphabetic && afterOpener &&
                ShouldCapitalise(tested, hidden, notIgnoredWords, first)) {
                if (!groupOpen) {
                    run.SetText(own);
                    Capitalise(run);
                } else if (runs.Count() - i >= 3) {
                    CapsGroup(decoder, i);
                }
            }
            if (alphabetic && !hidden) first = false;
        }
        if (!hidden) afterOpener = IsWhitespace(own);
    }
}

QString TextCase::TitleCase(const QString& Text, int SelStart, int SelLength,
                            bool NotIgnoredWords) const {
    if (Text.isEmpty()) return {};
    StyleDecoder decoder;
    decoder.SetTarnText(Text);
    if (decoder.SegmentCount() == 0) return {};
    ClampSelection(decoder, SelStart, SelLength);
    if (SelLength == -1) SelLength = PlainLength(decoder) - SelStart;
    if (SelLength == 0) SelLength = 1;
    decoder.DivideSegmentsGivenSelStartAndLength(SelStart, SelLength);
    const Selection selection{SelStart, SelStart + SelLength};
    TitleWalk(decoder, &selection, NotIgnoredWords, TitleMode::Selection);
    return Encode(decoder);
}

QString TextCase::AutoTitleWalk(const QString& text, bool notIgnoredWords, TitleMode mode) const {
    if (text.isEmpty()) return {};
    StyleDecoder decoder;
    decoder.SetTarnText(text);
    if (decoder.SegmentCount() == 0) return {};
    if (!DropLeadingColon(decoder)) TitleWalk(decoder, nullptr, notIgnoredWords, mode);
    return Encode(decoder);
}

QString TextCase::ApplyCaseChange(CaseChange Change, const QString& Text, int SelStart,
                                  int SelLength) const {
    switch (Change) {
    case CaseChange::FirstToLower:
        return FirstToLower(Text, SelStart, SelLength);
    case CaseChange::FirstToUpper:
        return FirstToUpper(Text, SelStart, SelLength);
    case CaseChange::Swap:
        return ChangeCase(Text, SelStart, SelLength);
    case CaseChange::Upper:
        return UpperCase(Text, SelStart, SelLength);
    case CaseChange::Lower:
        return LowerCase(Text, SelStart, SelLength);
    case CaseChange::Title:
        return TitleCase(Text, SelStart, SelLength, true);
    case CaseChange::InitialCap:
        return InitialCap(Text);
    }
    return Text;
}

QString TextCase::AutoTitleCase(const QString& Text, bool NotIgnoredWords) const {
    return AutoTitleWalk(Text, NotIgnoredWords, TitleMode::Auto);
}

QString TextCase::AutoTitleCaseRTF(const QString& Text, bool NotIgnoredWords) const {
    return AutoTitleWalk(Text, NotIgnoredWords, TitleMode::AutoRTF);
}

// Capitalises the first word that is not hidden, passing over quotation marks (and in RTF,
// a group that opens with a Unicode escape is put in capitals).
QString TextCase::InitialCapWalk(const QString& text, eSetOptions options, bool colonRule,
                                 bool rtf) const {
    if (text.isEmpty()) return {};
    StyleDecoder decoder;
    decoder.SetTarnText(text, options);
    const SegmentCollection& runs = *decoder.Segments();
    if (runs.Count() == 0) return {};
    if (colonRule && DropLeadingColon(decoder)) return Encode(decoder);
    for (int i = 1; i <= runs.Count(); ++i) {
        Segment& run = *runs[i];
        if (run.Style()->Hidden()) continue;
        if (IsAlphabet(run.Text())) {
            Capitalise(run);
            break;
        }
        if (rtf && run.Text() == u"{") {
            if (runs.Count() - i < 3) continue;
            CapsGroup(decoder, i);
            break;
        }
        if (!IsQuote(run.Text())) break;
    }
    return Encode(decoder);
}

QString TextCase::AutoInitialCap(const QString& Text) const {
    return InitialCapWalk(Text, soBreakOnWordAndNumberBoundries, true, false);
}

QString TextCase::InitialCap(const QString& Text) const {
    return InitialCapWalk(Text, soBreakOnWordBoundries, false, false);
}

QString TextCase::AutoInitialCapRTF(const QString& Text) const {
    return InitialCapWalk(Text, soBreakOnWordBoundries, true, true);
}

} // namespace TarnTextbox
