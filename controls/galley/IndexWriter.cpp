#include "controls/galley/IndexWriter.h"

#include "controls/galley/EntryGathering.h"
#include "controls/galley/GalleyState.h"
#include "controls/galley/HeadingText.h"
#include "controls/galley/LocatorText.h"
#include "controls/galley/OutputCodes.h"
#include "core/format/TextCase.h"
#include "platform/richtext/RtfWriter.h"

#include <optional>

namespace Galley {

void IndexWriter::AppendLine(std::vector<LineRecord>& Lines, const QString& Text, int Level,
                             bool IsXref, bool HasPages, qint32 RecNo) {
    LineRecord line;
    line.Text = Text;
    // A cross-reference paragraph below a sixth-level subheading stays at the deepest style.
    line.Level = qMin(Level, 6);
    line.IsXref = IsXref;
    line.HasPages = HasPages;
    line.RecNo = RecNo;
    LocatorItem item;
    item.RecNo = RecNo;
    line.Locators.push_back(item);
    Lines.push_back(std::move(line));
}

std::vector<std::pair<QString, int>> IndexWriter::HoldBackPending(int Level, Pending& Held) const {
    std::vector<std::pair<QString, int>> taken;
    if (!m_s.mXrefsAtBottom) return taken;
    for (int l = 6; l >= qMax(Level, 0); --l) {
        if (Held[size_t(l)].isEmpty()) continue;
        taken.emplace_back(Held[size_t(l)], l);
        Held[size_t(l)].clear();
    }
    return taken;
}

void IndexWriter::BuildOutputLines() {
    auto& entries = m_s.mEntryLines;
    m_s.mOutputLines.assign(1, LineRecord());
    m_s.mOutputLines.reserve(entries.size() + entries.size() / 8);
    const int n = int(entries.size()) - 1;
    m_s.mRecordCount = n;
    m_s.source.Host().CMDStartProgress(m_s.mPhaseCaptions[1]);

    if (m_s.mOutputFormat == PresetHTML) {
        // The "see also" targets, then the "see" targets, each in the entries' order.
        QStringList targets;
        QStringList seeTargets;
        for (int i = 1; i <= n; ++i) {
            for (const LocatorItem& item : entries[size_t(i)].Locators) {
                if (item.Text.isEmpty()) continue;
                if (item.Kind == ltSeeAlso)
                    targets.append(item.Text);
                else if (item.Kind == ltSee)
                    seeTargets.append(item.Text);
            }
        }
        targets += seeTargets;
        m_headings.SetHtmlTargets(targets, entries);
    }
    BuildLines(m_s.mOutputLines, false);
}

void IndexWriter::MarkOrphanXrefs() {
    auto& entries = m_s.mEntryLines;
    const int n = int(entries.size()) - 1;
    for (const bool sub : {false, true}) {
        if (m_s.XrefInfo(sub ? 3 : 1).OrphanPlacement() == XrefOrphansDont) continue;
        for (int i = 1; i <= n; ++i) {
            EntryLine& e = entries[size_t(i)];
            if ((e.Level == 0) == sub || e.Level < 0 || !ItemsHaveKind(e.Locators, ltSeeAlso))
                continue;
            if (i == n || entries[size_t(i + 1)].Level != e.Level + 1) e.OrphanXref = true;
        }
    }
}

void IndexWriter::BuildLines(std::vector<LineRecord>& Lines, bool Preview,
                             qint32* LinesBeforeLast) {
    auto& entries = m_s.mEntryLines;
    const int n = int(entries.size()) - 1;
    Pending held;
    MarkOrphanXrefs();
    // The preview shows the heading codes unless they are hidden, and keeps every item of the
    // entry line so that a line finds each record it shows.
    const bool coded = Preview && !m_s.mHideStartStopCodes;
    const auto code = [&](const QString& text, int level) {
        return coded ? m_headings.ApplyUserCoding(text, level) : text;
    };
    const auto append = [&](const QString& text, int level, bool isXref, bool hasPages,
                            qint32 recNo, const EntryLine* e) -> LineRecord& {
        AppendLine(Lines, text, level, isXref, hasPages, recNo);
        if (Preview && e) Lines.back().Locators = e->Locators;
        return Lines.back();
    };

    // The preview's bottom paragraphs due after entry line i, each showing its references'
    // records.
    const auto appendBottom = [&](int i) {
        std::vector<BottomGroup> groups;
        if (!m_gathering.PendingBottomXrefs(i, groups)) return;
        for (BottomGroup& group : groups) {
            const int level = group.Level - 1;
            bool seeAlsoFlag = false;
            const QString seeAlso = m_locators.BuildSeeAlsoText(group.Items, seeAlsoFlag, level);
            const QString text =
                m_headings.BottomSeeAlsoText(level, QString(), seeAlso, seeAlsoFlag);
            if (text.isEmpty()) continue;
            LineRecord& line =
                append(text, group.Level, true, false, group.Items.front().RecNo, nullptr);
            line.XrefOwnLine = true;
            line.Locators = group.Items;
        }
    };

    qint32 lastRecNo = 0;
    ProgressPercent progress;
    if (LinesBeforeLast) *LinesBeforeLast = qint32(Lines.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        if (LinesBeforeLast && i == n) *LinesBeforeLast = qint32(Lines.size()) - 1;
        if (m_s.Printing()) progress.Report(m_s.source.Host(), i, n);
        EntryLine& e = entries[size_t(i)];
        const int level = e.Level;
        const qint32 recNo = e.Locators.empty() ? 0 : e.Locators.front().RecNo;
        lastRecNo = recNo;
        for (const auto& [text, heldLevel] : HoldBackPending(level, held))
            append(text, heldLevel + 1, true, false, recNo, nullptr).XrefOwnLine = true;

        QString t = e.Text;
        if (m_s.mOutputFormat == PresetHTML && m_s.Printing()) t = m_headings.HtmlTargetAnchor(t);
        const QString locs = m_locators.ProcessLocators(e.Locators, e.OrphanXref);
        bool seeFlag = false;
        bool seeAlsoFlag = false;
        const QString see = m_locators.BuildSeeText(e.Locators, seeFlag, level);
        const QString seeAlso = m_locators.BuildSeeAlsoText(e.Locators, seeAlsoFlag, level);
        if (e.OrphanXref) {
            append(code(m_headings.AppendOrphanCrossRef(t, locs, level, seeAlso), level), level,
                   true, !locs.isEmpty(), recNo, &e)
                .HasOrphanXref = true;
        } else {
            m_headings.AppendRunInCrossRefs(t, locs, level, see, seeAlso, seeFlag, seeAlsoFlag);
            append(code(t, level), level, false, !locs.isEmpty(), recNo, &e);
            const QString line =
                m_headings.CrossRefLineText(level, see, seeAlso, seeFlag, seeAlsoFlag);
            if (!line.isEmpty())
                append(code(line, level + 1), level + 1, true, false, recNo, &e).XrefBelowHeading =
                    true;
            const QString bottom = m_headings.BottomSeeAlsoText(level, see, seeAlso, seeAlsoFlag);
            if (!bottom.isEmpty() && level >= 0 && !Preview) held[size_t(level)] = bottom;
        }
        if (Preview) appendBottom(i);
    }
    for (const auto& [text, heldLevel] : HoldBackPending(0, held))
        append(text, heldLevel + 1, true, false, lastRecNo, nullptr).XrefOwnLine = true;
}

bool IndexWriter::PrefixConditionMet(int Condition, int LocatorCondition, int Level, int PrevLevel,
                                     bool PrevHasPages, bool PrevIsXref, int LowestLevel,
                                     bool NewLinePrecedes, bool IsXref, bool HasChildren) const {
    bool met = false;
    switch (Condition) {
    case pfcAlways:
        met = true;
        break;
    case pfcStartLowerLevel:
        met = Level > PrevLevel;
        break;
    case pfcStartHigherLevel:
        met = Level < PrevLevel;
        break;
    case pfcStartHighestLevel:
        met = Level == 0 && PrevLevel >= 1;
        break;
    case pfcStartLowestLevel:
        met = Level == LowestLevel && PrevLevel < LowestLevel;
        break;
    case pfcParentPrecedes:
        met = PrevLevel == Level - 1;
        break;
    case pfcChildPrecedes:
        met = PrevLevel == Level + 1;
        break;
    case pfcSameLevelPrecedes:
        met = PrevLevel == Level;
        break;
    case pfcNewLinePrecedes:
        met = NewLinePrecedes;
        break;
    case pfcNoNewLinePrecedes:
        met = !NewLinePrecedes;
        break;
    case pfcLevelChange:
        met = Level != PrevLevel;
        break;
    case pfcMaximumLevel:
        met = Level == LowestLevel;
        break;
    case pfcHighestLevel:
        met = Level == 0;
        break;
    case pfcNotLowestLevel:
        met = Level != LowestLevel;
        break;
    case pfcNotHighestLevel:
        met = Level != 0;
        break;
    case pfcIsXref:
        met = IsXref;
        break;
    case pfcIsNotXref:
        met = !IsXref;
        break;
    case pfcHasChildren:
        met = HasChildren;
        break;
    case pfcNotHasChildren:
        met = !HasChildren;
        break;
    default:
        met = false;
        break;
    }
    switch (LocatorCondition) {
    case lccDontCare:
        return met;
    case lccYes:
        return met && PrevHasPages;
    case lccNo:
        return met && !PrevHasPages;
    case lccXRef:
        return met && PrevIsXref;
    case lccLocatorOrXref:
        return met && (PrevHasPages || PrevIsXref);
    default:
        return false;
    }
}

bool IndexWriter::ChildSuffixConditionMet(int Condition, int Level, int PrevLevel, bool HasPages) {
    switch (Condition) {
    case sfcChildFollows:
        return PrevLevel < Level;
    case sfcHasLocatorChildFollows:
        return PrevLevel < Level && HasPages;
    case sfcNoLocatorChildFollows:
        return PrevLevel < Level && !HasPages;
    default:
        return false;
    }
}

bool IndexWriter::BasicSuffixConditionMet(int Condition, bool HasPages) {
    switch (Condition) {
    case sfcAlways:
        return true;
    case sfcWithLocator:
        return HasPages;
    case sfcWithoutLocator:
        return !HasPages;
    default:
        return false;
    }
}

int IndexWriter::FindPrefix(int Level, int PrevLevel, bool PrevHasPages, bool PrevIsXref,
                            int LowestLevel, bool NewLinePrecedes, bool IsXref,
                            bool HasChildren) const {
    const iHeadingStyleInfo& style = m_s.HeadingStyle(Level);
    for (int i = 1; i <= iHeadingStyleInfo::PrefixCount; ++i) {
        if (PrefixConditionMet(style.PrefixCondition(i), style.PrefixLocator(i), Level, PrevLevel,
                               PrevHasPages, PrevIsXref, LowestLevel, NewLinePrecedes, IsXref,
                               HasChildren))
            return i;
    }
    return 0;
}

int IndexWriter::FindChildSuffix(int Level, int PrevLevel, bool HasPages) const {
    const iHeadingStyleInfo& style = m_s.HeadingStyle(PrevLevel);
    for (int i = 1; i <= iHeadingStyleInfo::SuffixCount; ++i) {
        if (ChildSuffixConditionMet(style.SuffixCondition(i), Level, PrevLevel, HasPages)) return i;
    }
    return 0;
}

int IndexWriter::FindBasicSuffix(int Level, bool HasPages) const {
    const iHeadingStyleInfo& style = m_s.HeadingStyle(Level);
    for (int i = 1; i <= iHeadingStyleInfo::SuffixCount; ++i) {
        if (BasicSuffixConditionMet(style.SuffixCondition(i), HasPages)) return i;
    }
    return 0;
}

QString IndexWriter::ConvertNewLines(const QString& Text, int Level, bool& HadNewLine) const {
    QString replacement;
    if (m_s.Printing()) {
        replacement = m_s.RTFFormat() ? m_s.mParaEnd + m_s.mParaStart +
                                            m_s.mParagraphCodes[size_t(qBound(-4, Level, 9) + 4)]
                                      : m_s.mNewLine;
    }
    QString text = Text;
    for (const QString marker : {QStringLiteral("\\\\nl"), QStringLiteral("\\nl")}) {
        if (!text.contains(marker)) continue;
        HadNewLine = true;
        text.replace(marker, replacement);
    }
    return text;
}

bool IndexWriter::WriteSectionBreak(int LineIndex, bool FirstLine, int Level, int PrevLevel) {
    const LineRecord& line = m_s.mOutputLines[size_t(LineIndex)];
    const auto& codes = m_s.mParagraphCodes;
    QString label = m_headings.AlphaSectionLabel(OutputCodes::StripRawMarkup(line.Text));
    if (label.isEmpty()) {
        if (FirstLine) m_s.mOut += codes[4];
        return false;
    }
    if (label == m_s.mLastSectionLabel) return false;
    m_s.mLastSectionLabel = label;

    const iHeadingStyleInfo& sep = m_s.HeadingStyle(-1);
    switch (sep.Capitalization()) {
    case hsInitialCap:
        label = TextCase::ToTitleCase(label, 1, 0, false);
        break;
    case hsAllUppercase:
        label = TextCase::ToUpper(label, 0, 0);
        break;
    case hsAllLowercase:
        label = TextCase::ToLower(label, 0, 0);
        break;
    default:
        break;
    }
    // The label is text of the user's: escaped for the format, and given the separator's
    // character formats as control words only in RTF.
    if (m_s.RTFFormat()) {
        label = platform::RtfWriter::EscapeText(label);
        const TarnTextbox::iStyle& font = *sep.Font();
        const auto wrap = [&](bool on, const char* word) {
            if (on)
                label = u'\\' + QLatin1String(word) + QStringLiteral("1 ") + label + u'\\' +
                        QLatin1String(word) + QStringLiteral("0 ");
        };
        wrap(font.Bold(), "b");
        wrap(font.Italic(), "i");
        wrap(font.Underline(), "ul");
        wrap(font.StrikeThru(), "strike");
        wrap(font.SmallCaps(), "scaps");
    } else if (m_s.mOutputFormat == PresetHTML) {
        label = OutputCodes::HtmlEscape(label);
    }
    const iStartStopCodes& c = *m_s.mDocumentInfo->StartStopCodes();
    label = c.SepStart + label + c.SepStop;

    QString prefix;
    const int found = FindPrefix(Level, PrevLevel, m_s.mOutputLines[size_t(LineIndex - 1)].HasPages,
                                 m_s.mOutputLines[size_t(LineIndex - 1)].IsXref, line.LowestLevel,
                                 false, line.IsXref, line.HasChildren);
    if (found) {
        prefix = m_s.HeadingStyle(Level).Prefix(found);
        const qsizetype at = prefix.indexOf(QStringLiteral("\\nl"));
        if (at >= 0) prefix.remove(at, 3);
        bool hadNewLine = false;
        prefix = ConvertNewLines(m_codes.ConvertFormatting(prefix), Level, hadNewLine);
    }
    const QString& p = m_s.mParaStart;
    const QString& e = m_s.mParaEnd;
    const QString& c3 = codes[3];
    const QString& c4 = codes[4];
    const int before = m_s.mLinesBeforeSecBreak;
    QString& out = m_s.mOut;
    bool written = false;
    if (m_s.mIncludeSectionBreaks) {
        written = true;
        if (!FirstLine) out += e;
        if (before < 1) {
            out += p + c3 + label + e + p + c4;
        } else {
            for (int i = 0; i < before; ++i)
                out += p + c4 + e;
            out += (FirstLine ? QString() : p) + c3 + label + e + p + c4;
        }
        out += prefix;
    } else if (before < 1) {
        if (FirstLine) out += c4 + prefix;
    } else {
        out += (FirstLine ? QString() : e) + p + c4 + prefix;
    }
    for (int i = 0; i < m_s.mLinesAfterSecBreak; ++i)
        out += e + p + c4;
    return written;
}

void IndexWriter::WriteOutputEntry() {
    m_s.source.Host().CMDStartProgress(m_s.mPhaseCaptions[2]);
    m_s.mLastSectionLabel.clear();
    bool first = true;
    int prevLevel = 0;
    // Whether the text written just before a line's prefix ended with a line break: the last
    // line's own suffix or the suffix chosen when this line came.
    bool newLineBefore = false;
    auto& lines = m_s.mOutputLines;
    const int n = int(lines.size()) - 1;
    QString& out = m_s.mOut;
    qsizetype estimate = out.size();
    for (const LineRecord& line : lines)
        estimate += line.Text.size() + 48;
    out.reserve(estimate + estimate / 4);
    // Each style's prefixes and suffixes in the output's codes, their line breaks those of a
    // line at each level: converted once for the run.
    struct ConvertedAffix {
        QString text;
        bool newLine = false;
    };
    constexpr size_t kLevels = 7;
    constexpr size_t kAffixes = 6;
    std::array<std::optional<ConvertedAffix>, kLevels * kAffixes * kLevels> affixes;
    const auto affix = [&](int styleLevel, int index, bool suffix,
                           int level) -> const ConvertedAffix& {
        std::optional<ConvertedAffix>& slot =
            affixes[(size_t(styleLevel) * kAffixes + size_t(index - 1 + (suffix ? 4 : 0))) *
                        kLevels +
                    size_t(level)];
        if (!slot) {
            const iHeadingStyleInfo& style = m_s.HeadingStyle(styleLevel);
            ConvertedAffix converted;
            converted.text = ConvertNewLines(
                m_codes.ConvertFormatting(suffix ? style.Suffix(index) : style.Prefix(index)),
                level, converted.newLine);
            slot = std::move(converted);
        }
        return *slot;
    };
    ProgressPercent progress;
    // Each level's heading codes, in the output's form.
    std::array<std::optional<std::pair<QString, QString>>, kLevels> userCoding;
    const auto applyUserCoding = [&](const QString& text, int level) {
        if (level < 0 || size_t(level) >= kLevels) return m_headings.ApplyUserCoding(text, level);
        auto& coding = userCoding[size_t(level)];
        if (!coding) coding = m_headings.UserCoding(level);
        return HeadingText::ApplyCoding(text, *coding);
    };
    for (int i = 1; i <= n; ++i) {
        LineRecord& line = lines[size_t(i)];
        const int level = line.Level;
        if (!first) {
            const int k = FindChildSuffix(level, prevLevel, lines[size_t(i - 1)].HasPages);
            if (k) {
                const ConvertedAffix& suffix = affix(prevLevel, k, true, level);
                out += suffix.text;
                newLineBefore = newLineBefore || suffix.newLine;
            }
        }
        const int k =
            FindPrefix(level, prevLevel, lines[size_t(i - 1)].HasPages, lines[size_t(i - 1)].IsXref,
                       line.LowestLevel, newLineBefore, line.IsXref, line.HasChildren);
        const QString* prefix = k ? &affix(level, k, false, level).text : nullptr;
        bool written = false;
        if (level == 0) written = WriteSectionBreak(i, first, level, prevLevel);
        if (!written && prefix) out += *prefix;

        QString t = applyUserCoding(line.Text, level);
        line.Text = t;
        if (m_s.mCommasInsideQuotes) t = m_codes.ApplyCommasInsideQuotes(t);
        out += OutputCodes::RestoreRtfTabs(m_codes.ConvertFormatting(t));

        newLineBefore = false;
        const int s = FindBasicSuffix(level, line.HasPages);
        if (s) {
            const ConvertedAffix& suffix = affix(level, s, true, level);
            out += suffix.text;
            newLineBefore = suffix.newLine;
        }
        if (m_s.Printing()) progress.Report(m_s.source.Host(), i, n);
        first = false;
        prevLevel = level;
    }
}

} // namespace Galley
