#include "controls/galley/HeadingText.h"

#include "controls/galley/GalleyState.h"
#include "controls/galley/OutputCodes.h"
#include "core/format/TextCase.h"
#include "platform/runtime/Strings.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <iterator>

namespace Galley {

namespace {

void Wrap(QString& text, bool on, const char16_t* onCode, const char16_t* offCode) {
    if (on) text = QString::fromUtf16(onCode) + text + QString::fromUtf16(offCode);
}

// The first characters of a key, as far as a heading's text shows them without its codes being
// removed: at most eight, lowered, packed with their count. Removing codes leaves every
// character before the first "/", and an ASCII character lowers on its own, so a text whose
// first characters are ASCII and no "/" has a key that starts with them lowered. None when a
// "/" or a character beyond ASCII comes first.
std::optional<quint64> KeyLead(QStringView text) {
    constexpr qsizetype kLead = 8;
    const qsizetype n = std::min(text.size(), kLead);
    quint64 packed = 0;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = text[i].unicode();
        if (c >= 0x80 || c == u'/') return std::nullopt;
        if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
        packed = packed << 7 | c;
    }
    return packed << 4 | quint64(n);
}

bool BeginsFormatted(const QString& text) {
    return text.startsWith(QStringLiteral("/b1")) || text.startsWith(QStringLiteral("/i1")) ||
           text.startsWith(QStringLiteral("/u1"));
}

// Stands for one RTF control word while a heading is capitalised: a noncharacter, neither letter
// nor digit, so the case rules take it as a word break of its own and change no letter of it.
constexpr char16_t kControlWordStandIn = 0xFDD0;

// The RTF control words of a heading that the RTF formats pass through as RTF, found as their
// conversion finds them: every range dash and tab, and each capitals group that is closed. Each,
// and each stand-in character the text already holds, with where it starts, in the order they
// stand.
std::vector<std::pair<qsizetype, QStringView>> PassedControlWords(const QString& text) {
    std::vector<std::pair<qsizetype, QStringView>> words;
    const auto every = [&](QStringView word) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size()))
            words.emplace_back(at, QStringView(text).sliced(at, word.size()));
    };
    every(OutputCodes::kRtfDash);
    constexpr QStringView on = OutputCodes::kRtfCapsOn, off = OutputCodes::kRtfCapsOff;
    for (qsizetype opened = text.indexOf(on); opened >= 0;) {
        const qsizetype closed = text.indexOf(off, opened + on.size());
        if (closed < 0) break;
        words.emplace_back(opened, QStringView(text).sliced(opened, on.size()));
        words.emplace_back(closed, QStringView(text).sliced(closed, off.size()));
        opened = text.indexOf(on, closed + off.size());
    }
    every(OutputCodes::kRtfTab);
    every(QStringView(&kControlWordStandIn, 1));
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return words;
}

// Capitalises a heading of an RTF format around the control words it passes through: each
// stands as one stand-in character while the case rules run, and is put back as it was.
template <typename Capitalise>
QString AroundPassedControlWords(const QString& text, Capitalise capitalise) {
    if (!text.contains(u'\\')) return capitalise(text);
    const auto words = PassedControlWords(text);
    if (words.empty()) return capitalise(text);
    QString marked;
    qsizetype from = 0;
    for (const auto& [at, word] : words) {
        marked += QStringView(text).sliced(from, at - from);
        marked += QChar(kControlWordStandIn);
        from = at + word.size();
    }
    marked += QStringView(text).sliced(from);
    const QString changed = capitalise(marked);
    QString result;
    result.reserve(text.size() + 8);
    auto word = words.begin();
    for (const QChar c : changed) {
        if (c == kControlWordStandIn && word != words.end())
            result += (word++)->second;
        else
            result += c;
    }
    return result;
}

} // namespace

// Every format capitalises the heading's coded text, before its conversion: the RTF escaping
// that follows sees the text's own braces and backslashes as text, and the letters the case
// rules change are the ones every format shows. The RTF control words the RTF formats pass
// through are no text there: they keep their letters.
QString HeadingText::ApplyHeadingCapitalization(const QString& Text, int Level) const {
    const iHeadingStyleInfo& style = m_s.HeadingStyle(Level);
    const TarnTextbox::TarnText& t = m_s.mText;
    const auto capitalise = [&](const QString& text) {
        switch (style.Capitalization()) {
        case hsInitialCap:
            if (style.NotInIgnoredWords() && m_s.mSorting->FirstWordIsInIgnoredList(text))
                return text;
            return t.AutoInitialCap(text);
        case hsAllUppercase:
            return t.UpperCase(text, 0, -1);
        case hsAllLowercase:
            return t.LowerCase(text, 0, -1);
        case hsTitleCase:
            return t.AutoTitleCase(text, style.NotInIgnoredWords());
        default:
            return text;
        }
    };
    if (style.Capitalization() == hsNone || !(m_s.Printing() && m_s.RTFFormat()))
        return capitalise(Text);
    return AroundPassedControlWords(Text, capitalise);
}

QString HeadingText::ApplyHeadingStyleCodes(const QString& Text, int Level) const {
    const TarnTextbox::iStyle& font = *m_s.HeadingStyle(Level).Font();
    if (m_s.Printing() && !m_s.RTFFormat()) {
        const iStartStopCodes& c = *m_s.mDocumentInfo->StartStopCodes();
        const auto wrap = [&](bool on, const QString& start, const QString& stop, QString t) {
            return on ? m_codes.RawMarkup(start) + t + m_codes.RawMarkup(stop) : t;
        };
        QString t = wrap(font.Bold(), c.BoldOn, c.BoldOff, Text);
        t = wrap(font.Italic(), c.ItalicOn, c.ItalicOff, t);
        return wrap(font.Underline(), c.UnderlineOn, c.UnderlineOff, t);
    }
    QString t = Text;
    Wrap(t, font.Bold(), u"/b1", u"/b0");
    Wrap(t, font.Italic(), u"/i1", u"/i0");
    Wrap(t, font.Underline(), u"/u1", u"/u0");
    Wrap(t, font.StrikeThru(), u"/k1", u"/k0");
    Wrap(t, font.SmallCaps(), u"/c1", u"/c0");
    return t;
}

QString HeadingText::ApplyUserCoding(const QString& Temp, int Level) const {
    return ApplyCoding(Temp, UserCoding(Level));
}

QString HeadingText::ApplyCoding(const QString& Text, const std::pair<QString, QString>& Coding) {
    const auto& [on, off] = Coding;
    if (on.isEmpty() && off.isEmpty()) return Text;
    QString coded;
    coded.reserve(on.size() + Text.size() + off.size());
    coded += on;
    coded += Text;
    coded += off;
    return coded;
}

std::pair<QString, QString> HeadingText::UserCoding(int Level) const {
    const iStartStopCodes& c = *m_s.mDocumentInfo->StartStopCodes();
    const QString on = c.HeadingOn(Level);
    const QString off = c.HeadingOff(Level);
    if (on.isEmpty() && off.isEmpty()) return {};
    // In the output the codes are markup of the format: the line's one conversion leaves them
    // as written (their inline codes converted), so they are never escaped or converted twice.
    if (m_s.Printing()) return {m_codes.RawMarkup(on), m_codes.RawMarkup(off)};
    return {m_codes.ConvertFormatting(OutputCodes::ProtectRtfTabs(on)),
            m_codes.ConvertFormatting(OutputCodes::ProtectRtfTabs(off))};
}

QString HeadingText::AlphaSectionLabel(const QString& Text) const {
    if (!Text.isNull())
        for (int i = 0; i < 2; ++i)
            if (Text == m_labelText[i]) return m_label[i];
    const int slot = m_labelNext;
    m_labelNext = 1 - slot;
    m_labelText[slot] = Text;
    m_label[slot] = SectionOf(Text);
    return m_label[slot];
}

QString HeadingText::SectionOf(const QString& Text) const {
    const QString id = m_s.mSorting->MainSectionSortID(Text).left(2);
    bool ok = false;
    const int section = id.toInt(&ok);
    if (!ok || id.size() != 2 || section > m_s.mSorting->SectionInfoUBound() ||
        m_s.mSorting->SectionIsSuppressed(section))
        return QString();
    return m_s.mSorting->SectionName(section);
}

QString HeadingText::XrefFormatCodes(const QString& Text, bool IsSub, bool IsSeeAlso) const {
    return FormatCodes(Text, m_s.XrefInfo((IsSub ? 2 : 0) + (IsSeeAlso ? 1 : 0)).Format(), false);
}

QString HeadingText::FormatXrefWord(const QString& Text, bool IsSub, bool IsSeeAlso) const {
    return Text.isEmpty() ? QString() : XrefFormatCodes(Text, IsSub, IsSeeAlso);
}

QString HeadingText::FormatCodes(const QString& Text, int Format, bool Target) {
    // The on codes of each format; the off codes close them in the reverse order. A word opens
    // bold, italic, underline; a target puts bold innermost. Both are made once.
    struct Codes {
        const char16_t* word;
        const char16_t* target;
    };
    static const Codes kCodes[] = {
        {u"", u""},     {u"b", u"b"},   {u"i", u"i"},     {u"u", u"u"},
        {u"bi", u"ib"}, {u"bu", u"ub"}, {u"biu", u"iub"}, {u"iu", u"iu"},
    };
    struct Wrapping {
        QString on, off;
    };
    static const auto kWrappings = [] {
        std::array<std::array<Wrapping, 2>, std::size(kCodes)> wrappings;
        for (size_t format = 0; format < std::size(kCodes); ++format) {
            for (const bool target : {false, true}) {
                Wrapping& wrapping = wrappings[format][target];
                for (const QChar letter :
                     QStringView(target ? kCodes[format].target : kCodes[format].word)) {
                    wrapping.on += u'/' + letter + u'1';
                    wrapping.off.prepend(u'/' + letter + u'0');
                }
            }
        }
        return wrappings;
    }();
    if (Format < XRefBold || Format > XrefItalicUnderline) return Text;
    const Wrapping& wrapping = kWrappings[size_t(Format)][Target];
    return wrapping.on % Text % wrapping.off;
}

int HeadingText::XrefLeadLength(const QString& Text, bool& General) const {
    iLocatorInfo& info = *m_s.mLocatorInfo;
    if (info.IgnoredXrefWords().isEmpty()) info.SetIgnoredXrefWords(QStringLiteral("~~~"));
    if (info.GeneralXRefIdentifiers().isEmpty())
        info.SetGeneralXRefIdentifiers(QStringLiteral("~~~"));
    int count = 0;
    QString work = Text;
    const auto strip = [&](const QString& list, bool general) {
        // The lists are settings: they are split again only when they change.
        XrefWordList& cache = m_xrefWords[general];
        if (cache.list.isNull() || cache.list != list) {
            cache.list = list;
            cache.words = list.split(QStringLiteral(", "));
            for (QString& w : cache.words)
                w += u' ';
        }
        const QStringList& words = cache.words;
        for (bool removed = true; removed;) {
            removed = false;
            for (const QString& w : words) {
                if (!work.startsWith(w)) continue;
                work.remove(0, w.size());
                count += int(w.size());
                while (work.startsWith(u' ')) {
                    work.remove(0, 1);
                    ++count;
                }
                removed = true;
                if (general) General = true;
            }
        }
    };
    strip(info.IgnoredXrefWords(), false);
    strip(info.GeneralXRefIdentifiers(), true);
    return count;
}

QString HeadingText::ApplyTargetCaps(const QString& Text, int Caps) const {
    switch (Caps) {
    case XrefCapsInitialCap:
        return TextCase::ToAutoInitialCap(Text);
    case XrefCapsAllUppercase:
        return TextCase::ToUpper(Text, 0, 0);
    case XrefCapsAllLowercase:
        return TextCase::ToLower(Text, 0, 0);
    case XrefCapsTitleCase:
        return TextCase::ToTitleCase(Text, 0, 0, true);
    default:
        return Text;
    }
}

QString HeadingText::FormatCrossRefTarget(const QString& Target, int Level, bool IsSeeAlso,
                                          bool& IsFirst, bool& Formatted) const {
    if (Target.isEmpty()) return QString();
    iCrossRefInfo* s = m_s.XrefSettings(Level, IsSeeAlso);
    if (!s) return Target;
    bool general = false;
    const int lead = XrefLeadLength(Target, general);
    QString head = lead > 0 ? Target.left(lead) : QString();
    QString rest = lead > 0 ? Target.mid(lead) : Target;
    if (!IsFirst && !general) head.clear();
    if (!general) rest = ApplyTargetCaps(rest, s->TargetCaps());
    const bool isSub = Level > 0;
    if (!head.isEmpty()) head = XrefFormatCodes(head, isSub, IsSeeAlso);
    if (lead > 0 && general) rest = XrefFormatCodes(rest, isSub, IsSeeAlso);
    if (m_s.mLocatorInfo->RemoveTargetFmt() && !general) Formatted = BeginsFormatted(rest);
    rest = FormatCodes(rest, s->TargetFormat(), true);
    if (m_s.mLocatorInfo->ForceTargetFmt() && m_s.source.FindClosestEntry(rest)) {
        const QString main = m_s.source.QueryField(1);
        if (m_s.mText.PlainText(main) == m_s.mText.PlainText(rest))
            rest = ApplyHeadingStyleCodes(ApplyHeadingCapitalization(main, 0), 0);
    }
    return head + rest;
}

QString HeadingText::FormatCrossRefWord(const QString& Word, int Level, bool IsSeeAlso,
                                        bool TargetsFormatted) const {
    if (Word.isEmpty()) return QString();
    static const QString kPunctuation = QStringLiteral(" .:;-)(*&^%$#@!{}[]|\\/?<>~`");
    qsizetype from = 0;
    qsizetype to = Word.size();
    while (from < to && kPunctuation.contains(Word[from]))
        ++from;
    while (to > from && kPunctuation.contains(Word[to - 1]))
        --to;
    QString word = Word.sliced(from, to - from);
    iCrossRefInfo* s = m_s.XrefSettings(Level, IsSeeAlso);
    if (s && !(m_s.mLocatorInfo->RemoveTargetFmt() && TargetsFormatted)) {
        word = XrefFormatCodes(word, Level > 0, IsSeeAlso);
        if (s->SmallCaps()) word = u"/c1" % word % u"/c0";
    }
    return QStringView(Word).first(from) % word % QStringView(Word).sliced(to);
}

void HeadingText::AppendRunInCrossRefs(QString& Text, const QString& Locators, int Level,
                                       const QString& SeeTargets, const QString& SeeAlsoTargets,
                                       bool SeeFormatted, bool SeeAlsoFormatted) const {
    if (!SeeTargets.isEmpty()) {
        iCrossRefInfo* s = m_s.XrefSettings(Level, false);
        if (!s) return;
        if (s->Placement() == Xrefs_AfterHeading)
            Text += s->Prefix() + FormatCrossRefWord(s->Text(), Level, false, SeeFormatted) +
                    SeeTargets + s->Suffix() + Locators;
        else
            Text += Locators;
        return;
    }
    if (!SeeAlsoTargets.isEmpty()) {
        iCrossRefInfo* s = m_s.XrefSettings(Level, true);
        if (!s) return;
        const QString xref = s->Prefix() +
                             FormatCrossRefWord(s->Text(), Level, true, SeeAlsoFormatted) +
                             SeeAlsoTargets + s->Suffix();
        if (s->Placement() == Xrefs_First)
            Text += xref + Locators;
        else if (s->Placement() == Xrefs_Last)
            Text += Locators + xref;
        else
            Text += Locators;
        return;
    }
    Text += Locators;
}

QString HeadingText::AppendOrphanCrossRef(const QString& Heading, const QString& Locators,
                                          int Level, const QString& SeeAlsoTargets) const {
    iCrossRefInfo* s = m_s.XrefSettings(Level, true);
    if (!s) return Heading;
    if (SeeAlsoTargets.isEmpty()) return Heading + Locators;
    const QString xref =
        s->OrphanPrefix() +
        FormatCrossRefWord(s->Text(), Level, true, BeginsFormatted(SeeAlsoTargets)) +
        SeeAlsoTargets + s->OrphanSuffix();
    switch (s->OrphanPlacement()) {
    case XrefOrphansFirst:
        return Heading + xref + Locators;
    case XrefOrphansLast:
        if (Locators.isEmpty()) return Heading + xref;
        return Heading + m_s.mLocatorInfo->Leader() + Locators + xref;
    default:
        return Heading + Locators;
    }
}

QString HeadingText::CrossRefLineText(int Level, const QString& SeeTargets,
                                      const QString& SeeAlsoTargets, bool SeeFormatted,
                                      bool SeeAlsoFormatted) const {
    QString text;
    iCrossRefInfo* see = m_s.XrefSettings(Level, false);
    iCrossRefInfo* seeAlso = m_s.XrefSettings(Level, true);
    if (!see || !seeAlso) return text;
    if (!SeeTargets.isEmpty() && see->Placement() == Xrefs_AsSubheading)
        text = see->Prefix() + FormatCrossRefWord(see->Text(), Level, false, SeeFormatted) +
               SeeTargets + see->Suffix();
    if (!SeeAlsoTargets.isEmpty() && seeAlso->Placement() == Xrefs_Top)
        text += seeAlso->Prefix() +
                FormatCrossRefWord(seeAlso->Text(), Level, true, SeeAlsoFormatted) +
                SeeAlsoTargets + seeAlso->Suffix();
    return text;
}

QString HeadingText::BottomSeeAlsoText(int Level, const QString& SeeTargets,
                                       const QString& SeeAlsoTargets, bool SeeAlsoFormatted) const {
    iCrossRefInfo* s = m_s.XrefSettings(Level, true);
    if (!s || !SeeTargets.isEmpty() || SeeAlsoTargets.isEmpty() || s->Placement() != Xrefs_Bottom)
        return QString();
    return s->Prefix() + FormatCrossRefWord(s->Text(), Level, true, SeeAlsoFormatted) +
           SeeAlsoTargets + s->Suffix();
}

void HeadingText::SetHtmlTargets(const QStringList& Targets,
                                 const std::vector<EntryLine>& Entries) {
    m_htmlTargets.clear();
    m_targetLeads.clear();
    m_anchored.clear();
    m_anchorsWritten.clear();
    for (const QString& target : Targets) {
        const QString key = TargetKey(target);
        if (m_htmlTargets.contains(key)) continue;
        m_htmlTargets.insert(key, target);
        if (const auto lead = KeyLead(key)) m_targetLeads.insert(*lead);
    }
    // A target is anchored when a heading has its key; the headings are looked through until
    // every target's key is found. Every target of one key has that key's anchor name.
    QSet<QString> found;
    for (size_t i = 1; i < Entries.size() && found.size() < m_htmlTargets.size(); ++i) {
        const auto key = HeadingTargetKey(Entries[i].Text);
        if (!key || found.contains(*key)) continue;
        const auto target = m_htmlTargets.constFind(*key);
        if (target == m_htmlTargets.cend()) continue;
        found.insert(*key);
        m_anchored.insert(AnchorName(*target));
    }
}

std::optional<QString> HeadingText::HeadingTargetKey(const QString& Text) const {
    if (const auto lead = KeyLead(Text); lead && !m_targetLeads.contains(*lead)) return {};
    return TargetKey(Text);
}

QString HeadingText::TargetKey(const QString& Text) {
    // Every code starts with "/": a text without one has none to remove.
    if (!Text.contains(u'/')) return platform::LowerCaseKey(Text);
    return platform::LowerCaseKey(Sorting::RemoveAllCodes(Text));
}

QString HeadingText::AnchorName(const QString& Target) {
    QString name = TargetKey(Target);
    for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = u'_';
    }
    return name;
}

QString HeadingText::HtmlTargetAnchor(const QString& Text) {
    const auto key = HeadingTargetKey(Text);
    if (!key) return Text;
    const auto target = m_htmlTargets.constFind(*key);
    if (target == m_htmlTargets.constEnd()) return Text;
    const QString name = AnchorName(*target);
    if (m_anchorsWritten.contains(name)) return Text;
    m_anchorsWritten.insert(name);
    return m_codes.RawMarkup(QStringLiteral("<a name=\"%1\"></a>").arg(name)) + *target;
}

QString HeadingText::HtmlTargetLink(const QString& Text, const QString& Target) const {
    const QString name = AnchorName(Target);
    if (!m_anchored.contains(name)) return Text;
    return m_codes.RawMarkup(QStringLiteral("<a href=\"#%1\">").arg(name)) + Text +
           m_codes.RawMarkup(QStringLiteral("</a>"));
}

} // namespace Galley
