#include "core/format/Sorting.h"

#include "core/format/CompareKeys.h"
#include "core/format/Numerals.h"
#include "core/format/RunSteps.h"
#include "core/format/SectionGroups.h"
#include "core/format/SortingHost.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>
#include <bitset>
#include <optional>

namespace Galley {

using namespace Qt::Literals::StringLiterals;
using TarnTextbox::iStyle;
using TarnTextbox::SegmentPtr;
using TarnTextbox::StyleDecoder;

namespace {

const QString kSortingSource = QStringLiteral("Sorting");
const QString kLevelSeparator = QStringLiteral("  ");
const QString kDefaultIgnoredWords =
    QStringLiteral("a,against,and,an,as,at,before,between,by,during,for,from,in,into,of,on,the,"
                   "to,under,versus,vs.,with,within");
// The levels a key holds: the main heading and six subheadings.
constexpr int kMaxKeyLevel = 6;

// The mark of one character of a run in the formatting key.
QChar FormatMark(const iStyle& style, QChar c) {
    char mark = '0';
    const bool b = style.Bold(), i = style.Italic(), u = style.Underline();
    if (b && i && u)
        mark = 'G';
    else if (b && u)
        mark = 'F';
    else if (i && u)
        mark = 'E';
    else if (b && i)
        mark = 'D';
    else if (u)
        mark = 'C';
    else if (i)
        mark = 'B';
    else if (b)
        mark = 'A';
    const bool upper = c.unicode() < 0x80 ? (c >= u'A' && c <= u'Z') : c != platform::LCaseChar(c);
    return QChar(upper ? mark + 16 : mark);
}

// At a "/y2" or "/y0" code: records whether a hidden stretch is open and moves `p` onto the
// code's last character.
bool StepOverColourCode(const QString& text, qsizetype& p, bool& hidden) {
    if (text.at(p) != u'/') return false;
    const QStringView code = QStringView(text).mid(p, 3);
    if (code == u"/y2")
        hidden = true;
    else if (code == u"/y0")
        hidden = false;
    else
        return false;
    p += 2;
    return true;
}

} // namespace

Sorting::Sorting() {
    m_sections.resize(1);
    SetIgnoredWordList(kDefaultIgnoredWords);
    DeriveDates();
}

Sorting::~Sorting() = default;

Sorting::CharClass::CharClass(const QString& chars) : m_chars(chars) {
    for (QChar c : chars)
        if (c.unicode() < 256) m_latin1.set(c.unicode());
}

void Sorting::SetIgnoredChars(const QString& value) {
    m_ignoredChars = value;
    m_ignoredClass = CharClass(value);
}

void Sorting::SetSpaceChars(const QString& value) {
    m_spaceChars = value;
    m_spaceClass = CharClass(value);
}

// ---- Key sizes and word lists ------------------------------------------------------------

void Sorting::SetSubheadingLevels(qint16 value) {
    m_subheadingLevels = qint16(qBound(0, int(value), kMaxKeyLevel));
    m_maxKeySize = qint32(platform::RoundHalfEven(253.0 / (m_subheadingLevels + 1) - 2));
    m_halfMaxKeySize = qint32(platform::RoundHalfEven(m_maxKeySize / 2.0));
}

void Sorting::SetIgnoredWordList(const QString& value) {
    m_ignoredWordList = value;
    m_ignoredWords = platform::Split(value, u",");
}

void Sorting::SetFullStopChars(const QString& value) {
    m_fullStopChars = value;
    m_fullStops = platform::Split(value, u"_");
    QString starts;
    for (const QString& fullStop : m_fullStops)
        if (!fullStop.isEmpty()) starts += fullStop[0];
    m_fullStopStarts = CharClass(starts);
}

bool Sorting::FontInitCaps(qint16 Index) const {
    if (Index < 0 || Index > 10) platform::Raise(platform::errSubscriptOutOfRange, kSortingSource);
    return m_fontInitCaps[Index];
}

void Sorting::SetFontInitCaps(qint16 Index, bool value) {
    if (Index < 0 || Index > 10) platform::Raise(platform::errSubscriptOutOfRange, kSortingSource);
    m_fontInitCaps[Index] = value;
}

bool Sorting::IsWhitespaceForIgnoredWords(const QString& Text) {
    return !Text.isEmpty() && QStringView(u" \"\u201C({[]}).").contains(Text.back());
}

bool Sorting::IsIgnoredChar(const QString& Text) const {
    return Text.size() == 1 && m_ignoredChars.contains(Text[0]);
}

bool Sorting::IsIgnoredCharOrSpaceChar(const QString& Text) const {
    return Text.size() == 1 &&
           (Text[0] == u' ' || m_ignoredChars.contains(Text[0]) || m_spaceChars.contains(Text[0]));
}

bool Sorting::FirstWordIsInIgnoredList(const QString& Value) const {
    const qsizetype space = Value.indexOf(u' ');
    return m_ignoredWords.contains(platform::LCase(space < 0 ? Value : Value.left(space)));
}

// ---- Section groups ------------------------------------------------------------------------

QString Sorting::GetAlphaSectionSortID(const QString& Text) const {
    if (SectionInfoUBound() < 1) return QStringLiteral("00");
    if (Text.isEmpty()) {
        // The empty text occurs in every group that has members.
        for (qint32 i = 1; i <= SectionInfoUBound(); ++i)
            if (!m_sections[i].Members.isEmpty()) return ZeroPadded(i, 2);
        return ZeroPadded(m_unspecifiedSection, 2);
    }
    // A letter the groups do not list goes with its base letter, as the key comparison sorts it.
    const QChar first = platform::LCaseChar(Text.at(0));
    auto section = m_sectionOfCharacter.constFind(first.unicode());
    if (section == m_sectionOfCharacter.cend())
        section = m_sectionOfCharacter.constFind(BaseLetter(first).unicode());
    return ZeroPadded(section != m_sectionOfCharacter.cend() ? *section : m_unspecifiedSection, 2);
}

// The first group (from position 1) whose members hold each character.
void Sorting::IndexSections() {
    m_sectionOfCharacter.clear();
    for (qint32 i = SectionInfoUBound(); i >= 1; --i)
        for (QChar c : m_sections[i].Members)
            m_sectionOfCharacter.insert(c.unicode(), i);
}

void Sorting::SetSectionDefinitions(const QString& value) {
    m_sectionDefinitions = value;
    const auto markUnspecified = [this] {
        for (qsizetype i = 0; i < qsizetype(m_sections.size()); ++i) {
            if (m_sections[i].Members != u"(no members)") continue;
            m_unspecifiedSection = qint32(i);
            m_sections[i].Members.clear();
        }
        IndexSections();
    };
    try {
        SplitSectionDefs(value, m_sections, 0);
    } catch (const platform::Error&) {
        markUnspecified();
        throw;
    }
    markUnspecified();
}

void Sorting::UpdateSectionGroups(const SectionGroups& SG) {
    m_sections.clear();
    for (const std::shared_ptr<SectionGroup>& group : SG)
        m_sections.push_back({group->Section, group->Members, group->Suppress, group->Protected});
    IndexSections();
}

void Sorting::GetSectionInfo(qint32 Index, QString& Section, QString& Members, bool& Supress,
                             bool& Protected) const {
    if (Index < 0 || Index > SectionInfoUBound()) return;
    const glSectionGroups& group = m_sections[Index];
    Section = group.Section;
    Members = group.Members;
    Supress = group.Suppress;
    Protected = group.Protected;
}

bool Sorting::SectionIsSuppressed(qint32 Index) const {
    return Index < 0 || Index > SectionInfoUBound() || m_sections[Index].Suppress;
}

QString Sorting::SectionName(qint32 Index) const {
    return Index < 0 || Index > SectionInfoUBound() ? QString() : m_sections[Index].Section;
}

void Sorting::SplitSectionDefs(const QString& Defs, std::vector<glSectionGroups>& DefsA,
                               int Offset) {
    Galley::SplitSectionDefs(Defs, DefsA, Offset);
}

// ---- Sort keys -----------------------------------------------------------------------------

std::vector<QString> Sorting::SplitEntry(const QString& Entry, std::vector<QString>& Flds) {
    Flds.assign(kMaxKeyLevel + 1, QString());
    qsizetype start = 0;
    for (std::size_t i = 0; i < Flds.size() && !Entry.isEmpty(); ++i) {
        const qsizetype tab = Entry.indexOf(u'\t', start);
        Flds[i] = Entry.mid(start, tab < 0 ? -1 : tab - start);
        if (tab < 0) break;
        start = tab + 1;
    }
    return Flds;
}

QString Sorting::MakeSortKey(const QString& Entry, const QString& Page, cLocators& Locs) {
    std::vector<QString> flds;
    SplitEntry(Entry, flds);
    const int levels = m_subheadingLevels;
    bool seek = false;
    QString key;
    for (int i = 0; i <= levels; ++i) {
        const QString piece = SortField(flds[i], stHeadingLevels(i), false, seek);
        if (m_sortByPage && !flds[i].isEmpty() && i == m_sortByPageLevel)
            key +=
                piece.left(m_halfMaxKeySize) + MakePageKey(Page, Locs, seek).left(m_halfMaxKeySize);
        else
            key += piece;
        if (m_sortByPage ? i != kMaxKeyLevel : i < levels) key += kLevelSeparator;
    }
    return key;
}

QString Sorting::MakePageOrderSortKey(const std::vector<QString>& Flds, const QString& Page,
                                      qint16 HeadingLevel, cLocators& Locs) {
    if (Flds.size() < kMaxKeyLevel + 1) platform::Raise(platform::errSubscriptOutOfRange, kSortingSource);
    bool seek = false;
    QString key;
    for (int i = 0; i <= kMaxKeyLevel; ++i) {
        if (i == HeadingLevel) key += MakePageKey(Page, Locs, seek);
        key += SortField(Flds[i], stHeadingLevels(i), false, seek);
        if (i < kMaxKeyLevel) key += kLevelSeparator;
    }
    return key;
}

void Sorting::PrepareField(StyleDecoder& D, const QString& Field,
                           stHeadingLevels HeadingLevel) const {
    QString f = Field;
    if (m_host) m_host->ApplyTranslations(f);
    PrepareTranslatedField(D, f, HeadingLevel);
}

void Sorting::PrepareTranslatedField(StyleDecoder& D, const QString& f,
                                     stHeadingLevels HeadingLevel) const {
    D.SetTarnText(f, m_sortArabic || m_sortDates
                         ? TarnTextbox::soBreakOnWordAndNumberBoundriesSegsOnly
                         : TarnTextbox::soBreakOnWordBoundries);
    if (HeadingLevel < 0 || HeadingLevel > 10)
        platform::Raise(platform::errSubscriptOutOfRange, kSortingSource);
    if (m_fontInitCaps[HeadingLevel] && D.Text().startsWith(u':')) D.Segments()->Remove(1);
    if (m_useIgnoreList && (HeadingLevel != MainLevel || !m_notInMainHead))
        MarkLeadingIgnoredWords(D);
    if (m_sortDates) DateStep(D, DateMode::Heading);
    if (m_sortArabic) NumberStep(D);
    if (m_nameIndex) NameRules(D);
    if (HeadingLevel == MainLevel && IsNote(D))
        D.Segments()->Add(QStringLiteral("aaa") + D.Text(), RunSteps::HiddenStyle());
}

QString Sorting::SortField(const QString& Field, stHeadingLevels HeadingLevel,
                           bool RemoveSectionInfo, bool& SeekSort) {
    if (Field.isEmpty()) return QString();
    StyleDecoder D;
    PrepareField(D, Field, HeadingLevel);
    const QString formatKey = PrepareRuns(D, SeekSort);
    // Every run is plain text now: the plain text is the coded text.
    QString key = TextKey(D.Text()) + formatKey;
    if (!RemoveSectionInfo && HeadingLevel == MainLevel) key.prepend(GetAlphaSectionSortID(key));
    return platform::LTrim(key.left(m_maxKeySize));
}

bool Sorting::LeadingWordKeepsFirstChar(const QString& Text) const {
    qsizetype end = 0;
    while (end < Text.size() && Text[end].unicode() < 0x80 && Text[end].isLetter())
        ++end;
    if (end == 0 || m_sortDates || (end < Text.size() && Text[end] != u' ' && Text[end] != u','))
        return false;
    const QChar first = Text[0];
    return !m_ignoredClass.Contains(first) && !m_spaceClass.Contains(first) &&
           !m_fullStopStarts.Contains(first) &&
           !m_ignoredWords.contains(platform::LCase(QStringView(Text).left(end)));
}

QString Sorting::MainSectionSortID(const QString& Field) {
    if (Field.isEmpty()) return QString();
    QString f = Field;
    if (m_host) m_host->ApplyTranslations(f);
    // A line of thousands of locators needs no runs when its first word decides its section.
    if (LeadingWordKeepsFirstChar(f)) return GetAlphaSectionSortID(f.left(1));
    StyleDecoder D;
    PrepareTranslatedField(D, f, MainLevel);
    // The formatting key, when formatting is recognised, starts with two spaces for each run.
    const bool formatKey = m_recognizeFormatting && D.SegmentCount() > 0;
    PrepareRuns(D, true);
    const QString text = TextKey(D.Text());
    return GetAlphaSectionSortID(!text.isEmpty() ? text.left(1)
                                 : formatKey     ? QStringLiteral(" ")
                                                 : QString());
}

bool Sorting::IsNote(const StyleDecoder& TextObj) {
    for (const SegmentPtr& run : *TextObj.Segments())
        if (!run->Style()->Note()) return false;
    return true;
}

// Marks the leading ignored words and the spaces and ignored characters after each. A heading
// that is nothing but an ignored word keeps it.
void Sorting::MarkLeadingIgnoredWords(StyleDecoder& D) const {
    if (m_ignoredWords.isEmpty()) return;
    std::optional<QString> whole; // the plain text, written once when first needed
    bool started = false;
    bool removed = false;
    for (const SegmentPtr& run : *D.Segments()) {
        const bool spaceLike = IsIgnoredCharOrSpaceChar(run->Text());
        started = started || !spaceLike;
        if (!started || RunSteps::IsSortOrNoteText(*run->Style())) continue;
        if (spaceLike && removed) {
            RunSteps::MarkIgnored(*run);
            continue;
        }
        removed = false;
        if (!m_ignoredWords.contains(platform::LCase(run->Text()))) break;
        if (!whole) whole = D.Text();
        if (run->Text() == *whole) break;
        RunSteps::MarkIgnored(*run);
        removed = true;
    }
}

void Sorting::NameRules(StyleDecoder& D) {
    TarnTextbox::SegmentCollection& runs = *D.Segments();
    if (runs.Count() == 0) return;
    // The first four plain characters are all the rules look at.
    QString plain;
    for (auto run = runs.begin(); run != runs.end() && plain.size() < 4; ++run)
        plain += (*run)->Text();
    const auto startsAs = [](QStringView text, QStringView upper) {
        if (text.size() < upper.size()) return false;
        for (qsizetype i = 0; i < upper.size(); ++i)
            if (platform::UCaseChar(text[i]) != upper[i]) return false;
        return true;
    };
    if (startsAs(plain, u"M'")) {
        const iStyle style = *runs.Item(1)->Style();
        runs.Remove(1);
        runs.Remove(1);
        RunSteps::InsertBefore(D, 1, QStringLiteral("mac"), style);
    }
    TarnTextbox::Segment& first = **runs.begin();
    if (startsAs(first.Text(), u"MC")) first.SetText(QStringLiteral("mac") + first.Text().mid(2));
    if (startsAs(plain, u"ST. ") && first.Text().size() == 2 && startsAs(first.Text(), u"ST")) {
        // Only the full stop goes: "St. Louis" sorts as "Saint Louis", a word apart.
        runs.Remove(2);
        first.SetText(QStringLiteral("Saint"));
    }
    runs.RemoveWhere([](const TarnTextbox::Segment& run) { return run.Text() == u"'"; });
}

QString Sorting::PrepareRuns(StyleDecoder& D, bool seekSort) const {
    TarnTextbox::SegmentCollection& runs = *D.Segments();
    const bool formatKey = !seekSort && m_recognizeFormatting;
    QString marks;
    if (formatKey) {
        qsizetype length = 0;
        for (const SegmentPtr& run : runs)
            length += kLevelSeparator.size() + run->Text().size();
        marks.resize(length);
    }
    const auto dropped = [](const TarnTextbox::Segment& run) {
        return run.Style()->Ignored() || run.Style()->Note();
    };
    if (formatKey) {
        QChar* mark = marks.data();
        for (const SegmentPtr& run : runs) {
            *mark++ = u' ';
            *mark++ = u' ';
            if (!dropped(*run))
                for (QChar c : run->Text())
                    *mark++ = FormatMark(*run->Style(), c);
        }
        marks.truncate(mark - marks.constData());
    }
    // In one pass: removing runs one at a time takes time in the square of their number.
    runs.RemoveWhere(dropped);
    for (const SegmentPtr& run : runs) {
        iStyle& style = *run->Style();
        style.SetHidden(false);
        style.SetBold(false);
        style.SetItalic(false);
        style.SetUnderline(false);
        style.SetSubscript(false);
        style.SetSuperscript(false);
        style.SetSmallCaps(false);
        style.SetStrikeThru(false);
        style.SetFontID(0);
    }
    if (m_ignoreTextInParens) {
        int open = 0;
        bool anyClose = false;
        for (int i = 1; i <= runs.Count(); ++i) {
            const QString& text = runs.Item(i)->Text();
            if (open == 0 && text == u"(") open = i;
            anyClose = anyClose || text == u")";
        }
        if (open > 0 && anyClose) {
            int close = runs.Count();
            for (int i = open + 1; i <= runs.Count(); ++i) {
                if (runs.Item(i)->Text() == u")") {
                    close = i;
                    break;
                }
            }
            runs.RemoveRange(open, close);
        }
    }
    return marks;
}

// At an ignored character outside hidden text, the characters of the ignored list are tried in
// their order on the character at the position: each one that matches is removed, and after a
// removal the position moves back one place (unless at the start), so a later character of the
// list can take the character before it too; then the position moves on by one. The text is
// rebuilt in one pass: the kept characters are a stack, and a character taken back from it to
// be tried again waits in `back`.
QString Sorting::RemoveIgnoredChars(const QString& text, qsizetype start) const {
    const qsizetype n = text.size();
    QString kept;
    kept.reserve(n);
    kept.append(QStringView(text).left(start));
    bool hidden = false;
    qsizetype i = start;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'/') {
            const QStringView code = QStringView(text).mid(i, 3);
            if (code == u"/y2" || code == u"/y0") {
                hidden = code == u"/y2";
                kept.append(code);
                i += 3;
                continue;
            }
        }
        if (hidden || !m_ignoredClass.Contains(c)) {
            kept.append(c);
            ++i;
            continue;
        }
        std::optional<QChar> back;
        for (const QChar ignored : m_ignoredChars) {
            if (back ? *back != ignored : i >= n || text.at(i) != ignored) continue;
            if (back)
                back.reset();
            else
                ++i;
            if (!kept.isEmpty()) {
                back = kept.back();
                kept.chop(1);
            }
        }
        if (back)
            kept.append(*back);
        else if (i < n)
            kept.append(text.at(i++));
    }
    return kept;
}

QString Sorting::TextKey(const QString& text) const {
    if (m_sortMethod == smASCII) return text;
    static const std::array<QString, 5> tokens = {u"~1~"_s, u"~2~"_s, u"~3~"_s, u"~4~"_s, u"~5~"_s};
    static const std::array<QString, 5> marks = {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u" 5"_s};
    QString t = text;
    const qsizetype start = m_sortLeadingSymbols && !t.isEmpty() && m_symbolChars.contains(t[0]) &&
                                    !t.startsWith(u"/y2")
                                ? 1
                                : 0;
    // Full stops: the first one of the key becomes the token of its place in the list.
    bool hidden = false;
    qsizetype token = -1;
    for (qsizetype p = start, end = t.size(); p < end && !m_fullStops.isEmpty(); ++p) {
        if ((t.at(p) == u'/' && StepOverColourCode(t, p, hidden)) || hidden ||
            !m_fullStopStarts.Contains(t.at(p)))
            continue;
        for (qsizetype j = 0; j < m_fullStops.size() && token < 0; ++j)
            if (!m_fullStops[j].isEmpty() && QStringView(t).sliced(p).startsWith(m_fullStops[j]))
                token = j;
        if (token < 0) continue;
        t.replace(p, m_fullStops[token].size(),
                  token < 5 ? tokens[token] : u'~' + QString::number(token + 1) + u'~');
        break;
    }
    hidden = false;
    for (qsizetype p = start, end = t.size(); p < end && !m_spaceChars.isEmpty(); ++p) {
        if ((t.at(p) == u'/' && StepOverColourCode(t, p, hidden)) || hidden) continue;
        if (m_spaceClass.Contains(t.at(p))) t[p] = u' ';
    }
    if (!m_ignoredChars.isEmpty()) t = RemoveIgnoredChars(t, start);
    if (m_sortMethod == smLetterByLetter_ISO || m_sortMethod == smWordByWord_ISO)
        t.replace(u'&', u'!');
    if (t.count(u'~') > 2) {
        t = platform::Replace(t, u"  ", u" ");
        for (int n = 4; n >= 0; --n)
            t.replace(tokens[n], marks[n]);
        return platform::LCase(t);
    }
    // With at most one token in the text, one pass does it all: each pair of spaces becomes one,
    // the token its mark, every character its lower case.
    QString key(t.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (qsizetype i = 0, n = t.size(); i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u' ' && i + 1 < n && t.at(i + 1) == u' ') {
            *out++ = u' ';
            ++i;
        } else if (c == u'~' && i + 2 < n && t.at(i + 2) == u'~' && t.at(i + 1) >= u'1' &&
                   t.at(i + 1) <= u'5') {
            *out++ = u' ';
            *out++ = t.at(i + 1);
            i += 2;
        } else {
            *out++ = platform::LCaseChar(c);
        }
    }
    key.truncate(out - key.constData());
    return key;
}

} // namespace Galley
