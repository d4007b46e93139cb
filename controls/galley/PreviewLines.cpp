#include "controls/galley/PreviewLines.h"

#include "controls/galley/GalleyEngine.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace Galley {

namespace {

qint32 PreviewLinesNearest(double value) {
    return qint32(platform::RoundHalfEven(value));
}

// The measuring surface works in twips; the preview in pixels.
constexpr qint32 TwipsPerPixel = 15;
constexpr qint32 LeftMargin = 5;

} // namespace

PreviewLines::PreviewLines(GalleyEngine& engine) : m_engine(engine), m_s(engine.State()) {}

PreviewLines::Style PreviewLines::LevelStyle(qint32 Level) {
    Style style;
    if (m_s.mUseProgramFont) {
        style.font = m_s.mText.Fonts()->DefaultFont();
        style.size = m_s.mText.Fonts()->FontSize();
        return style;
    }
    const iHeadingStyleInfo& heading = m_s.HeadingStyle(qBound(-1, Level, 6));
    style.font = heading.Font()->Name();
    style.size = heading.Font()->Size();
    style.spaceBefore =
        qMax(0, PreviewLinesNearest(double(heading.Paragraph()->SpaceBefore()) * 72));
    style.spaceAfter = qMax(0, PreviewLinesNearest(double(heading.Paragraph()->SpaceAfter()) * 72));
    return style;
}

LineMeasure::Result PreviewLines::MeasureText(const QString& Text, qint32 Level,
                                              const Style& style) {
    const size_t slot = size_t(qBound(-1, Level, 6) + 1);
    LineMeasure::Result r = m_measure.Measure(
        Text, style.font, style.size, LeftMargin * TwipsPerPixel, m_s.mColumnWidth * TwipsPerPixel,
        m_s.mFirstIndents[slot] * TwipsPerPixel, m_s.mTurnoverIndents[slot] * TwipsPerPixel);
    r.LineHeight /= TwipsPerPixel;
    return r;
}

void PreviewLines::ComputeIndents() {
    for (int level = -1; level <= 6; ++level) {
        const iParagraphInfo& p = *m_s.HeadingStyle(level).Paragraph();
        m_s.mFirstIndents[size_t(level + 1)] =
            PreviewLinesNearest(double(p.Indent()) * 96 + LeftMargin);
        m_s.mTurnoverIndents[size_t(level + 1)] =
            PreviewLinesNearest(double(p.Turnover()) * 96 + LeftMargin);
    }
    m_measure.SetFonts(*m_s.mText.Fonts());
}

void PreviewLines::MeasureLine(qint32 Index) {
    LineRecord& line = m_s.mPreview.at(size_t(Index));
    const Style style = LevelStyle(line.Level);
    if (style.spaceBefore) line.SpaceBefore = style.spaceBefore;
    if (style.spaceAfter) line.SpaceAfter = style.spaceAfter;
    const LineMeasure::Result r = MeasureText(m_engine.PrvText(Index, false), line.Level, style);
    line.LineCount = qint16(qMin(r.Lines, 32767));
    line.Height =
        PreviewLinesNearest(r.Lines * r.LineHeight + style.spaceBefore + style.spaceAfter);
}

void PreviewLines::FormatPreviewLocators(PositionRecord& State, qint32 Count) {
    if (m_s.mGenerating) return;
    if (!m_s.source.FindRecord(State.RecNo)) return;
    m_s.mXrefsAtBottom =
        m_s.XrefInfo(1).Placement() == Xrefs_Bottom || m_s.XrefInfo(3).Placement() == Xrefs_Bottom;
    m_s.mStatus = 0;
    m_s.SetRangeDash();
    // A start on a line below its heading is built from the heading, or for a bottom "see
    // also" paragraph from the last record of the block the paragraph ends, and the lines
    // before it are dropped.
    PositionRecord from = State;
    bool below = false;
    LineWalking& walking = m_engine.Walking();
    if (State.XrefBelowHeading) {
        const qint32 lowest = m_engine.Gathering().RecordLowestLevel(State.RecNo);
        below = State.Level > lowest;
        from.Level = qMin(State.Level, lowest);
    } else if (walking.IsBottomLine(State.RecNo, State.Level)) {
        from.RecNo = walking.LastRecordOfBlock(State.RecNo, State.Level - 1);
        from.Level = m_engine.Gathering().RecordLowestLevel(from.RecNo);
        below = true;
    }
    EntryGathering& gathering = m_engine.Gathering();
    const PositionRecord* firstLine = below ? &State : nullptr;
    // A pane of long entries shows few of the lines gathered for it. A short gathering, a few
    // entries more than the last fill showed, is kept when it shows what the full one would;
    // otherwise the entries are gathered again in full.
    const qint32 shortCount = m_s.mShownLines + kMergeReach + 4;
    bool built = false;
    if (m_s.mShortGathering && m_s.mShownLines > 0 && shortCount < Count) {
        gathering.AppendEntryLines(from, shortCount);
        // Gathering ends where the records end, or one line past the count.
        const bool complete = m_s.mCurPos.LineIndex <= shortCount;
        built = FormatEntryLocators(firstLine, !complete);
        if (built && !complete) m_s.mCurPos.LineIndex = Count + 1;
    }
    if (!built) {
        gathering.AppendEntryLines(from, Count);
        FormatEntryLocators(firstLine);
    }
    // Fills of few lines between fills of many let the count come down slowly.
    m_s.mShownLines = qMax(m_s.mLineCount, m_s.mShownLines - 1);
    EntryGathering::MarkChildLevels(m_s.mPreview);
    AddPreviewAffixes();
}

bool PreviewLines::DropLinesBefore(const PositionRecord& Line) {
    auto& lines = m_s.mPreview;
    const auto first = std::find_if(lines.begin() + 1, lines.end(), [&](const LineRecord& l) {
        const bool kind =
            Line.XrefBelowHeading ? l.XrefBelowHeading : l.XrefOwnLine && l.Level == Line.Level;
        return kind && RecordPositioning::LineShowsRecord(l, Line.RecNo);
    });
    if (first == lines.end()) return false;
    lines.erase(lines.begin() + 1, first);
    return true;
}

bool PreviewLines::FormatEntryLocators(const PositionRecord* FirstLine, bool Short) {
    auto& lines = m_s.mPreview;
    lines.assign(1, LineRecord());
    // Of a short gathering, the lines built before the last entry's are settled: a full
    // gathering builds them alike, since a line looks no further than the next entry. Merges
    // and dropped lines below keep the count of the settled lines at the top.
    qint32 settled = 0;
    m_engine.Writer().BuildLines(lines, true, Short ? &settled : nullptr);
    if (FirstLine) {
        const qint32 before = qint32(lines.size());
        const bool found = DropLinesBefore(*FirstLine);
        if (Short) {
            settled -= before - qint32(lines.size());
            if (!found || settled < 1) return false;
        }
    }
    OrphanMerging& merging = m_engine.Merging();
    if (merging.MergesOrphans()) {
        // A line is judged once the line after it exists; the last line is judged too.
        merging.MergePreviewOrphans([&](qint32 j, qint32 removed) {
            // Lines j - removed + 1 to j went into line j - removed.
            if (j > settled)
                settled = qMin(settled, j - removed - 1);
            else
                settled -= removed;
        });
    }
    const Style main = LevelStyle(hlMainLevel);
    const qint32 limit = PreviewLinesNearest(m_s.mPictureHeight +
                                             MeasureText(QString(), hlMainLevel, main).LineHeight);
    qint64 height = 0;
    bool cut = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        MeasureLine(qint32(i));
        height += lines[i].Height;
        if (height > limit) {
            lines.resize(i + 1);
            cut = true;
            break;
        }
    }
    m_s.mLineCount = qint32(lines.size()) - 1;
    // An orphan line judged by an unsettled line after it may merge into the lines of its own
    // heading path above it (one per level) in a full gathering: the lines kept stay clear of
    // those.
    return !Short || (cut && m_s.mLineCount + kMergeReach + 1 <= settled);
}

void PreviewLines::AddPreviewAffixes() {
    IndexWriter& writer = m_engine.Writer();
    auto& lines = m_s.mPreview;
    bool newLineBefore = false;
    int prevLevel = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        LineRecord& line = lines[i];
        const int level = line.Level;
        QString t;
        if (i > 1) {
            const LineRecord& prev = lines[i - 1];
            const int k = writer.FindChildSuffix(level, prevLevel, prev.HasPages);
            if (k)
                t = writer.ConvertNewLines(m_s.HeadingStyle(prevLevel).Suffix(k), level,
                                           newLineBefore);
            const int p =
                writer.FindPrefix(level, prevLevel, prev.HasPages, prev.IsXref, line.LowestLevel,
                                  newLineBefore, line.IsXref, line.HasChildren);
            if (p)
                t +=
                    writer.ConvertNewLines(m_s.HeadingStyle(level).Prefix(p), level, newLineBefore);
        }
        t += Sorting::RemoveHiddenText(line.Text);
        const int s = writer.FindBasicSuffix(level, line.HasPages);
        if (s) t += writer.ConvertNewLines(m_s.HeadingStyle(level).Suffix(s), level, newLineBefore);
        line.Text = m_engine.ConvertFormatting(t);
        prevLevel = level;
    }
}

void PreviewLines::OffsetPreviewArray(qint32 Offset) {
    auto& lines = m_s.mPreview;
    const qint32 n = qint32(lines.size()) - 1;
    const qint32 drop = qBound(0, Offset, n);
    lines.erase(lines.begin() + 1, lines.begin() + 1 + drop);
}

qint32 PreviewLines::LayoutEntryLines(qint32 RecNo, qint32 Level) {
    if (!m_s.source.FindRecord(RecNo)) return 0;
    const std::vector<QString> levels = m_s.GetEntryLevels();
    const QString heading =
        size_t(qMax(0, Level)) < levels.size() ? levels[size_t(qMax(0, Level))] : QString();
    const QString text = heading + m_engine.PreviewLocatorText(RecNo, Level);
    const Style style = LevelStyle(Level);
    const LineMeasure::Result r = MeasureText(text, Level, style);
    return PreviewLinesNearest(r.LineHeight * r.Lines + style.spaceBefore + style.spaceAfter);
}

QString PreviewLines::EntryText(bool XrefLine, const QString& Heading) {
    const QString page = Sorting::RemoveHiddenText(m_s.source.QueryField(11));
    return XrefLine ? page : Sorting::RemoveHiddenText(Heading) + page;
}

qint32 PreviewLines::EntryHeight(qint32 RecNo, bool XrefLine) {
    if (!m_s.source.FindRecord(RecNo)) return 0;
    const std::vector<QString> levels = EntryGathering::SplitEntry(m_s.source.QueryEntry());
    const qint32 level = qMax(0, EntryGathering::LastFilledIndex(levels));
    const Style style = LevelStyle(level);
    const LineMeasure::Result r =
        MeasureText(EntryText(XrefLine, levels[size_t(level)]), level, style);
    return PreviewLinesNearest(r.LineHeight * r.Lines + style.spaceBefore + style.spaceAfter);
}

qint32 PreviewLines::EntryLineCount(qint32 RecNo, qint32 Level, bool XrefLine) {
    if (!m_s.source.FindRecord(RecNo)) return 1;
    const QString heading = m_s.source.QueryField(qint16(qBound(0, Level, 9) + 1));
    return MeasureText(EntryText(XrefLine, heading), Level, LevelStyle(Level)).Lines;
}

void PreviewLines::FillPreviewArray(PositionRecord& State, gleDirections Direction, bool FillUp) {
    if (m_s.mFilling) return;
    m_s.mFilling = true;
    ++m_s.mFills;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_s.mFilling};
    ComputeIndents();
    RecordSource& src = m_s.source;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!src.FindRecord(State.RecNo)) {
            if (src.MoveFirst()) {
                m_s.mPreview.assign(1, LineRecord());
                UpdateLineCount();
                return;
            }
            State.RecNo = src.QueryRecord();
        }
        FormatPreviewLocators(State, m_s.mLineTarget);
        // Drawn backwards onto a cross-reference line below its heading: the lines above it
        // (the heading, and a section label above a main heading) are dropped.
        if (Direction == mc_Backward && State.XrefBelowHeading && !DropLinesBefore(State))
            OffsetPreviewArray(1);
        auto& lines = m_s.mPreview;
        qint32 y = 0;
        qint32 lineNo = 1;
        for (size_t i = 1; i < lines.size(); ++i) {
            LineRecord& line = lines[i];
            const Style style = LevelStyle(line.Level);
            const LineMeasure::Result r =
                MeasureText(m_engine.PrvText(qint32(i), false), line.Level, style);
            line.FirstLineNo = qint16(qMin(lineNo, 32767));
            line.LineCount = qint16(qMin(r.Lines, 32767));
            lineNo += r.Lines;
            line.TopY = y;
            y += line.SpaceBefore;
            line.TextTop = y;
            line.TextBottom = PreviewLinesNearest(r.LineHeight * r.Lines + y);
            y = line.TextBottom + line.SpaceAfter;
            line.BotY = y;
        }
        UpdateLineCount();
        if (pass == 2 || m_s.mPictureHeight <= y || !FillUp || lines.size() <= 1) return;

        // The lines end above the picture's bottom: the start moves back until the gap is full.
        qint32 remaining = m_s.mPictureHeight - y;
        qint32 recNo = lines[1].RecNo;
        qint32 level = lines[1].Level;
        bool xref = lines[1].XrefBelowHeading;
        qint32 h = LayoutEntryLines(recNo, level);
        for (;;) {
            remaining -= h;
            if (remaining < 1) break;
            const qint32 previous = m_engine.Walking().PreviousLine(recNo, level, xref);
            if (previous <= 0) {
                src.MoveFirst();
                recNo = src.QueryRecord();
                level = 0;
                xref = false;
                break;
            }
            h = LayoutEntryLines(recNo, level);
        }
        State.RecNo = recNo;
        State.Level = level;
        State.XrefBelowHeading = xref;
    }
}

void PreviewLines::InitState(PositionRecord& State, qint32 RecNo, qint32 Level,
                             qint32 Index) const {
    State = PositionRecord();
    State.RecNo = RecNo;
    State.Level = Level;
    if (Index != -1) State.LineIndex = Index;
}

bool PreviewLines::IsRecordShown(qint32 RecNo) const {
    const qint32 n = qMin(qMin(m_s.mLineCount, m_s.mPageLines), qint32(m_s.mPreview.size()) - 1);
    for (qint32 i = 1; i <= n; ++i) {
        if (m_s.mPreview[size_t(i)].RecNo == RecNo) return true;
    }
    return false;
}

qint32 PreviewLines::FirstCutLine() const {
    const qint32 n = qMin(m_s.mLineCount, qint32(m_s.mPreview.size()) - 1);
    for (qint32 i = 1; i <= n; ++i) {
        if (m_s.mPreview[size_t(i)].TextBottom >= m_s.mPictureHeight) return i;
    }
    return m_s.mLineCount;
}

qint32 PreviewLines::LastWholeLine() const {
    const qint32 n = qMin(m_s.mLineCount, qint32(m_s.mPreview.size()) - 1);
    for (qint32 i = 1; i <= n; ++i) {
        if (m_s.mPreview[size_t(i)].TextBottom >= m_s.mPictureHeight) return i - 1;
    }
    return m_s.mLineCount;
}

void PreviewLines::UpdateLineCount() {
    m_s.mLineCount = qMin(m_s.mLines, qint32(m_s.mPreview.size()) - 1);
    m_s.mLineCount = qMin(m_s.mLineCount, FirstCutLine());
}

void PreviewLines::MarkBookmarkedLines() {
    auto& lines = m_s.mPreview;
    const qint32 n = qMin(m_s.mLineCount, qint32(lines.size()) - 1);
    for (qint32 i = 1; i <= n; ++i) {
        LineRecord& line = lines[size_t(i)];
        if (line.RecNo == m_s.mCurRec) m_s.mCurPos.LineIndex = i;
        line.IsBookmarked =
            line.RecNo == m_s.mBookmarkRec ||
            std::any_of(line.Locators.begin(), line.Locators.end(),
                        [&](const LocatorItem& item) { return item.RecNo == m_s.mBookmarkRec; });
    }
}

bool PreviewLines::IsSelectedLine(qint32 Index) const {
    const auto& selected = m_s.mSelectedRecs;
    if (selected.size() < 2 || Index < 0 || size_t(Index) >= m_s.mPreview.size()) return false;
    const qint32 recNo = m_s.mPreview[size_t(Index)].RecNo;
    return std::find(selected.begin(), selected.end(), recNo) != selected.end();
}

gleHeadingLevel PreviewLines::DeepestLevelOfRecord(qint32 RecNo) {
    if (!m_s.source.FindRecord(RecNo)) return hlUnknownLevel;
    const std::vector<QString> levels = EntryGathering::SplitEntry(m_s.source.QueryEntry());
    for (int l = 6; l >= 0; --l) {
        if (!levels[size_t(l)].isEmpty()) return gleHeadingLevel(l);
    }
    return hlUnknownLevel;
}

QString PreviewLines::PadEntryLevels(const QString& Entry, qint32 Count) {
    if (Entry.isEmpty()) return QString();
    QStringList levels = Entry.split(QLatin1Char('\t'));
    levels.resize(qMax(0, Count) + 1);
    return levels.join(QLatin1Char('\t'));
}

bool PreviewLines::IsEscapedCode(const QString& Text) {
    if (Text.size() != 6 || !Text.startsWith(QStringLiteral("\\\\\\\\"))) return false;
    const QChar letter = Text[4];
    const QChar digit = Text[5];
    if (QStringLiteral("bipusckrl").contains(letter)) return digit == u'0' || digit == u'1';
    if (letter == u'f' || letter == u'y') return digit >= u'0' && digit <= u'9';
    return false;
}

} // namespace Galley
