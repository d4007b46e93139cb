#include "controls/galley/EntryGathering.h"

#include "controls/galley/GalleyState.h"
#include "controls/galley/HeadingText.h"

namespace Galley {

namespace {

bool StartsWithIgnoringCase(const QString& text, QLatin1StringView word) {
    return text.startsWith(word, Qt::CaseInsensitive);
}

// A locator field (or one part of a combined one) as an item.
void ClassifyLocator(LocatorItem& item, const QString& field) {
    if (StartsWithIgnoringCase(field, QLatin1StringView("see also "))) {
        item.Kind = ltSeeAlso;
        item.Text = field.mid(9);
    } else if (StartsWithIgnoringCase(field, QLatin1StringView("see "))) {
        item.Kind = ltSee;
        item.Text = field.mid(4);
    } else {
        item.Kind = ltpage;
        item.Text = field;
    }
}

} // namespace

void EntryGathering::AppendEntryLine(QString Text, int Level, qint16 LabelID) {
    EntryLine line;
    line.Text = std::move(Text);
    line.Level = Level;
    LocatorItem first;
    first.RecNo = m_s.source.QueryRecord();
    first.LabelID = LabelID;
    line.Locators.push_back(first);
    m_s.mEntryLines.push_back(std::move(line));
}

void EntryGathering::AddHeadingLine(const QString& Text, int Level, qint32 Limit, qint32 Extra) {
    const qint64 room = qint64(Limit) + Extra;
    RecordSource& src = m_s.source;
    if (Level == 0) {
        QString label;
        if (StartsSection(label)) {
            if (++m_s.mCurPos.LineIndex > room) return;
            AppendEntryLine(m_headings.ApplyHeadingStyleCodes(
                                m_headings.ApplyHeadingCapitalization(label, -1), -1),
                            hlSeparatorLevel, 0);
        }
    }
    if (++m_s.mCurPos.LineIndex > room) return;
    QString text = m_headings.ApplyHeadingStyleCodes(
        m_headings.ApplyHeadingCapitalization(Text, Level), Level);
    if (m_s.Printing()) text = Sorting::RemoveNoteText(text);
    AppendEntryLine(std::move(text), Level, src.QueryLabel());
}

bool EntryGathering::StartsSection(QString& Label) {
    if (m_s.mOutputMode != omPreview || m_s.mUseProgramFont || m_s.mDontShowAlhpaSeps ||
        !m_s.mIncludeSectionBreaks)
        return false;
    RecordSource& src = m_s.source;
    const qint32 current = src.QueryRecord();
    const QString main = src.QueryField(1);
    src.MovePrevious();
    const QString previous = src.QueryField(1);
    src.FindRecord(current);
    Label = m_headings.AlphaSectionLabel(main);
    return Label != m_headings.AlphaSectionLabel(previous) && !main.isEmpty();
}

void EntryGathering::CollectHeadingLocators(qint32 Limit, HeadingPath& Next,
                                            const HeadingPath& Current, qint32& Consumed) {
    RecordSource& src = m_s.source;
    EntryLine& line = m_s.mEntryLines.back();
    const int levels = m_s.mSubheadingLevels;
    size_t k = 0;
    // A path whose levels are Current's. The records of a heading mostly repeat it: a record
    // that agrees with it on the index's levels belongs to the heading without translating.
    const QString* known = &Current.Entry;
    QString alike;
    // Each record is read whole once: its entry tells whether it still belongs to the heading,
    // and its locator, label and number then serve as read.
    LocatorRecord record = src.QueryLocatorRecord();
    for (;;) {
        const QString& field = record.Locator;
        const qint32 recNo = record.RecNo;
        const qint16 label = record.LabelID;
        if (line.Locators.size() < k + 1) line.Locators.resize(k + 1);
        line.Locators[k].RecNo = recNo;
        line.Locators[k].LabelID = label;
        if (m_s.mSorting->CombineLocators()) {
            if (!field.isEmpty()) {
                const QStringList parts = field.split(QLatin1Char('\t'));
                for (qsizetype j = 0; j < parts.size(); ++j) {
                    if (j > 0) {
                        ++k;
                        line.Locators.resize(k + 1);
                    }
                    ClassifyLocator(line.Locators[k], parts[j]);
                }
            }
        } else {
            ClassifyLocator(line.Locators[k], field);
            if (line.Locators[k].Kind == ltpage && !m_s.Printing() && k >= 51)
                line.Locators[k].Text =
                    k == 51 ? QStringLiteral("(/i1more than 50 locators \u2014 some not shown/i0)")
                            : QString();
        }
        src.MoveNext();
        ++Consumed;
        if (m_s.Printing()) m_progress.Report(src.Host(), Consumed, m_s.mRecordCount);
        if (src.QueryEOF() || src.QueryBOF() || m_s.mCurPos.LineIndex > Limit) return;
        record = src.QueryLocatorRecord();
        const QString& entry = record.Entry;
        if (FirstDifferingLevel(entry, *known, levels) <= levels) {
            m_s.EntryLevels(entry, Next.Levels, Current.Entry, Current.Levels);
            if (!SameHeading(Next.Levels, Current.Levels, levels)) {
                Next.Entry = std::move(record.Entry);
                return;
            }
            // Translated to the same levels, the path is one of the heading's too.
            alike = entry;
            known = &alike;
        }
        ++k;
    }
}

void EntryGathering::AppendEntryLines(const PositionRecord& Start, qint32 Count) {
    RecordSource& src = m_s.source;
    if (m_s.Printing()) m_s.mRecordCount = src.QueryRecordCount();
    m_progress.Restart();
    m_s.mLastSectionLabel.clear();
    m_s.mCurPos.LineIndex = 0;
    m_s.mEntryLines.assign(1, EntryLine());
    if (m_s.Printing()) m_s.mEntryLines.reserve(size_t(qMax(m_s.mRecordCount, 0)) + 1);
    if (Start.RecNo != 0)
        src.FindRecord(Start.RecNo);
    else
        src.MoveFirst();
    const int levels = m_s.mSubheadingLevels;
    if (m_s.Printing()) {
        // Leading records that hold nothing but note text are passed over.
        for (;;) {
            if (src.QueryEOF()) {
                src.MovePrevious();
                break;
            }
            const std::vector<QString> path = m_s.GetEntryLevels();
            bool content = false;
            for (int l = 0; l <= levels && !content; ++l)
                content = !Sorting::RemoveNoteText(path[size_t(l)]).isEmpty();
            if (content) break;
            src.MoveNext();
        }
    }
    HeadingPath currentPath;
    currentPath.Entry = src.QueryEntry();
    m_s.EntryLevels(currentPath.Entry, currentPath.Levels, QString(), {});
    for (int l = qMax(Start.Level, 0); l <= levels; ++l) {
        const QString& text = currentPath.Levels[size_t(l)];
        if (text.isEmpty()) continue;
        AddHeadingLine(text, l, Count, 0);
        if (m_s.mCurPos.LineIndex > Count) return;
    }
    qint32 recordsRead = 0;
    HeadingPath nextPath;
    for (;;) {
        // Past this check the records' heading changed, and nextPath holds the new one.
        CollectHeadingLocators(Count, nextPath, currentPath, recordsRead);
        if (src.QueryEOF() || src.QueryBOF() || m_s.mCurPos.LineIndex > Count) return;
        const std::vector<QString>& current = currentPath.Levels;
        const std::vector<QString>& next = nextPath.Levels;
        int first = -1;
        for (int l = 0; l <= levels; ++l) {
            if (current[size_t(l)] != next[size_t(l)]) {
                first = l;
                break;
            }
        }
        if (first >= 0) {
            for (int m = first; m <= levels; ++m) {
                const QString& n = next[size_t(m)];
                if (!n.isEmpty()) {
                    AddHeadingLine(n, m, Count, 0);
                } else if (!current[size_t(m)].isEmpty() && m > 0 && m_s.mSorting->SortByPage() &&
                           next[size_t(m - 1)] == current[size_t(m - 1)]) {
                    AddHeadingLine(next[size_t(m - 1)], m - 1, Count, 0);
                }
                if (m_s.mCurPos.LineIndex > Count) return;
            }
        }
        // The path left behind is overwritten by the next change of heading.
        std::swap(currentPath, nextPath);
    }
}

void EntryGathering::MarkChildLevels(std::vector<LineRecord>& Lines) {
    const size_t u = Lines.empty() ? 0 : Lines.size() - 1;
    for (size_t i = 1; i <= u; ++i) {
        if (Lines[i].Level == 0) {
            size_t end = i;
            qint32 lowest = 0;
            while (end + 1 <= u && Lines[end + 1].Level != 0) {
                ++end;
                lowest = qMax(lowest, Lines[end].Level);
            }
            for (size_t g = i; g <= end; ++g)
                Lines[g].LowestLevel = lowest;
        }
        if (i < u) Lines[i].HasChildren = Lines[i + 1].Level > Lines[i].Level;
    }
}

qint32 EntryGathering::RecordLowestLevel(qint32 RecNo) {
    if (!m_s.source.FindRecord(RecNo)) return 0;
    for (int l = m_s.mSubheadingLevels; l >= 0; --l) {
        if (!m_s.source.QueryField(qint16(l + 1)).isEmpty()) return l;
    }
    return 0;
}

std::vector<QString> EntryGathering::SplitEntry(const QString& Entry) {
    std::vector<QString> levels(7);
    const QStringList parts = Entry.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size() && i < 7; ++i)
        levels[size_t(i)] = parts[i];
    return levels;
}

qint32 EntryGathering::LastFilledIndex(const std::vector<QString>& Texts) {
    qint32 i = 0;
    while (size_t(i) < Texts.size() && !Texts[size_t(i)].isEmpty())
        ++i;
    return i - 1;
}

bool EntryGathering::EntriesMatchToLevel(const QString& A, const QString& B, int Level) const {
    const QStringList a = A.split(QLatin1Char('\t'));
    const QStringList b = B.split(QLatin1Char('\t'));
    int upTo = Level;
    if (Level == hlUnknownLevel) {
        if (a.size() != b.size()) return false;
        upTo = qMin<int>(m_s.mSubheadingLevels, int(a.size()) - 1);
    }
    if (a.size() <= upTo || b.size() <= upTo) return false;
    for (int i = 0; i <= upTo; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

bool EntryGathering::BottomPlacement() const {
    const auto bottom = [&](size_t i) {
        return m_s.mXrefInfo[i] && m_s.mXrefInfo[i]->Placement() == Xrefs_Bottom;
    };
    return bottom(1) || bottom(3);
}

bool EntryGathering::PlacedAtBottom(int Level) {
    const iCrossRefInfo* seeAlso = m_s.XrefSettings(Level, true);
    return seeAlso && seeAlso->Placement() == Xrefs_Bottom;
}

bool EntryGathering::ClosingLevels(int I, bool LookBeyond, int& Deepest, int& Shallowest) {
    const auto& entries = m_s.mEntryLines;
    const int last = int(entries.size()) - 1;
    if (I < 1 || I > last || entries[size_t(I)].Level < 0) return false;
    const EntryLine& e = entries[size_t(I)];
    Deepest = e.Level;
    Shallowest = 0;
    if (I < last) {
        const EntryLine& n = entries[size_t(I + 1)];
        // An alphabet section label closes the main heading's block like the heading after it.
        if (n.Level < e.Level)
            Shallowest = qMax(n.Level, 0);
        else if (n.Level == e.Level && n.Text != e.Text)
            Shallowest = e.Level;
        else
            return false;
        return true;
    }
    if (!LookBeyond) return true;
    RecordSource& src = m_s.source;
    if (e.Locators.empty() || !src.FindRecord(e.Locators.front().RecNo)) return true;
    const QString entry = src.QueryEntry();
    // A record deeper than the entry line: its subheadings come next.
    if (entry.count(QLatin1Char('\t')) > e.Level) return false;
    const qint64 bound = qint64(qMax(0, src.QueryRecordCount())) + 1;
    for (qint64 step = 0; step < bound; ++step) {
        if (src.MoveNext()) return true;
        const QString next = src.QueryEntry();
        if (EntriesMatchToLevel(entry, next, hlUnknownLevel)) continue;
        const QStringList a = entry.split(QLatin1Char('\t'));
        const QStringList b = next.split(QLatin1Char('\t'));
        int d = 0;
        while (d < a.size() && d < b.size() && a[d] == b[d])
            ++d;
        if (d > e.Level) return false;
        Shallowest = d;
        return true;
    }
    return true;
}

bool EntryGathering::CollectHeadingRecords(qint32 RecNo, int Level, HeadingRecords& Heading) {
    Heading = HeadingRecords();
    RecordSource& src = m_s.source;
    if (Level < 0 || !src.FindRecord(RecNo)) return false;
    const bool bottom = PlacedAtBottom(Level);
    // Back to the first record of the heading's block.
    const QString e0 = src.QueryEntry();
    bool bof = false;
    while (!bof && EntriesMatchToLevel(e0, src.QueryEntry(), Level))
        bof = src.MovePrevious();
    bool eof = src.MoveNext();
    const QString f = src.QueryEntry();
    // Only a record of exactly the levels 0 to Level is the heading's own: a block that starts
    // with a subheading (also at the start of the index) leaves the heading without records.
    if (eof || f.count(QLatin1Char('\t')) != Level) return false;
    BottomGroup& group = Heading.Group;
    while (!eof) {
        const QString field = src.QueryField(11);
        LocatorItem item;
        item.RecNo = src.QueryField(0).toInt();
        if (!StartsWithIgnoringCase(field, QLatin1StringView("see "))) {
            item.Text = field;
            group.Items.push_back(item);
        } else if (!StartsWithIgnoringCase(field, QLatin1StringView("see also "))) {
            Heading.HasSee = Heading.HasSee || field.size() > 4;
        } else {
            Heading.HasSeeAlso = Heading.HasSeeAlso || field.size() > 9;
            if (bottom) {
                item.Kind = ltSeeAlso;
                item.Text = field.mid(9);
                group.Items.push_back(item);
                group.Flag = true;
                group.Level = Level + 1;
            }
        }
        eof = src.MoveNext();
        if (eof) break;
        const QString next = src.QueryEntry();
        if (!EntriesMatchToLevel(f, next, hlUnknownLevel)) {
            Heading.HasChildren = EntriesMatchToLevel(f, next, Level);
            break;
        }
    }
    return true;
}

bool EntryGathering::CollectBottomSeeAlso(int I, std::vector<BottomGroup>& Groups) {
    if (!m_s.mXrefsAtBottom) return false;
    bool result = false;
    Groups.assign(1, BottomGroup());
    int deepest = 0;
    int shallowest = 0;
    if (!ClosingLevels(I, false, deepest, shallowest)) return false;
    const EntryLine& e = m_s.mEntryLines[size_t(I)];
    const qint32 start = e.Locators.empty() ? 0 : e.Locators.front().RecNo;
    bool firstGroup = true;
    for (int lv = deepest; lv >= shallowest; --lv) {
        if (!m_s.source.FindRecord(start)) continue;
        if (!firstGroup) Groups.emplace_back();
        firstGroup = false;
        HeadingRecords heading;
        CollectHeadingRecords(start, lv, heading);
        Groups.back() = std::move(heading.Group);
        result = result || Groups.back().Flag;
    }
    return result;
}

bool EntryGathering::BottomXrefGroupAt(qint32 RecNo, int Level, BottomGroup& Group) {
    if (!PlacedAtBottom(Level)) return false;
    HeadingRecords heading;
    if (!CollectHeadingRecords(RecNo, Level, heading) || !heading.Group.Flag || heading.HasSee ||
        IsOrphan(heading, Level))
        return false;
    Group = std::move(heading.Group);
    std::erase_if(Group.Items, [](const LocatorItem& item) {
        return item.Kind != ltSeeAlso || item.Text.isEmpty();
    });
    return !Group.Items.empty();
}

bool EntryGathering::IsOrphan(const HeadingRecords& Heading, int Level) {
    const iCrossRefInfo* seeAlso = m_s.XrefSettings(Level, true);
    return Heading.HasSeeAlso && !Heading.HasChildren && seeAlso &&
           seeAlso->OrphanPlacement() != XrefOrphansDont;
}

bool EntryGathering::PendingBottomXrefs(int EntryIndex, std::vector<BottomGroup>& Groups) {
    if (!BottomPlacement()) return false;
    int deepest = 0;
    int shallowest = 0;
    if (!ClosingLevels(EntryIndex, true, deepest, shallowest)) return false;
    const EntryLine& e = m_s.mEntryLines[size_t(EntryIndex)];
    const qint32 start = e.Locators.empty() ? 0 : e.Locators.front().RecNo;
    Groups.clear();
    for (int lv = deepest; lv >= shallowest; --lv) {
        BottomGroup group;
        if (BottomXrefGroupAt(start, lv, group)) Groups.push_back(std::move(group));
    }
    return !Groups.empty();
}

qint32 EntryGathering::FirstDistinctLevel(const LineRecord& line) {
    const qint32 result = line.Level;
    const qint32 recNo = line.Locators.empty() ? line.RecNo : line.Locators.front().RecNo;
    RecordSource& src = m_s.source;
    // A walk over the whole index has read the record and its neighbours already. No
    // neighbour (an empty text) compares as an empty heading does.
    QString entry;
    QString previous;
    QString next;
    if (!src.Remembered(recNo, entry, previous, next)) {
        if (!src.FindRecord(recNo)) return result;
        entry = src.QueryEntry();
        previous = src.MovePrevious() ? QString() : src.QueryEntry();
        next = src.FindRecord(recNo) && !src.MoveNext() ? src.QueryEntry() : QString();
    }
    // The record's own levels are compared, its last level when they all agree.
    const int u = int(QStringView(entry).count(QLatin1Char('\t')));
    const auto distinct = [&](const QString& other) {
        return qMin(FirstDifferingLevel(entry, other, u), u);
    };
    return qMin(result, qMax(distinct(previous), distinct(next)) + 1);
}

} // namespace Galley
