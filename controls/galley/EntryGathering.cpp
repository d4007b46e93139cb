#include "controls/galley/EntryGathering.h"

#include "controls/galley/GalleyState.h"
#include "controls/galley/HeadingText.h"
#include "platform/runtime/Numbers.h"

namespace Galley {

namespace {

bool StartsWithIgnoringCase(const QString& text, const char16_t* word) {
    return text.startsWith(QString::fromUtf16(word), Qt::CaseInsensitive);
}

// A locator field (or one part of a combined one) as an item.
void ClassifyLocator(LocatorItem& item, const QString& field) {
    if (StartsWithIgnoringCase(field, u"see also ")) {
        item.Kind = ltSeeAlso;
        item.Text = field.mid(9);
    } else if (StartsWithIgnoringCase(field, u"see ")) {
        item.Kind = ltSee;
        item.Text = field.mid(4);
    } else {
        item.Kind = ltpage;
        item.Text = field;
    }
}

qint16 Percent(qint64 done, qint64 total) {
    if (total <= 0) return 0;
    return qint16(platform::RoundHalfEven(double(done) / double(total) * 100.0));
}

} // namespace

void EntryGathering::AppendEntryLine(const QString& Text, int Level, qint16 LabelID) {
    EntryLine line;
    line.Text = Text;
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
    AppendEntryLine(text, Level, src.QueryLabel());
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

void EntryGathering::CollectHeadingLocators(qint32 Limit, std::vector<QString>& NextLevels,
                                            const std::vector<QString>& Levels, qint32& Consumed) {
    RecordSource& src = m_s.source;
    EntryLine& line = m_s.mEntryLines.back();
    size_t k = 0;
    for (;;) {
        const QString field = src.QueryField(11);
        const qint32 recNo = src.QueryRecord();
        const qint16 label = src.QueryLabel();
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
        if (m_s.Printing()) src.Host().CMDUpdateProgress(Percent(Consumed, m_s.mRecordCount));
        if (src.QueryEOF() || src.QueryBOF() || m_s.mCurPos.LineIndex > Limit) return;
        NextLevels = m_s.GetEntryLevels();
        if (!SameHeading(NextLevels, Levels, m_s.mSubheadingLevels)) return;
        ++k;
    }
}

void EntryGathering::AppendEntryLines(const PositionRecord& Start, qint32 Count) {
    RecordSource& src = m_s.source;
    if (m_s.Printing()) m_s.mRecordCount = src.QueryRecordCount();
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
    std::vector<QString> current = m_s.GetEntryLevels();
    for (int l = qMax(Start.Level, 0); l <= levels; ++l) {
        if (current[size_t(l)].isEmpty()) continue;
        AddHeadingLine(current[size_t(l)], l, Count, 0);
        if (m_s.mCurPos.LineIndex > Count) return;
    }
    qint32 recordsRead = 0;
    std::vector<QString> next;
    for (;;) {
        CollectHeadingLocators(Count, next, current, recordsRead);
        if (src.QueryEOF() || src.QueryBOF() || m_s.mCurPos.LineIndex > Count) return;
        next = m_s.GetEntryLevels();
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
        current = next;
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

std::vector<EditLocatorItem> EntryGathering::SplitLocatorItems(const QString& Pages,
                                                               const QString& Xrefs) {
    std::vector<EditLocatorItem> items;
    for (const QString& page : Pages.split(QLatin1Char(','))) {
        if (!page.trimmed().isEmpty()) items.push_back({0, page.trimmed(), 0});
    }
    for (const QString& xref : Xrefs.split(QLatin1Char(';'))) {
        const QString text = xref.trimmed();
        if (!text.isEmpty())
            items.push_back({StartsWithIgnoringCase(text, u"see also ") ? 2 : 1, text, 0});
    }
    return items;
}

qint32 EntryGathering::RemoveItemAt(std::vector<EditLocatorItem>& Items, qint32 Index) {
    if (Items.size() < 2) {
        Items.assign(1, EditLocatorItem());
        return -1;
    }
    Items.erase(Items.begin() + Index);
    return qint32(Items.size()) - 1;
}

void EntryGathering::LoadLocatorRecords(qint32 RecNo, qint32 Level, QString& Pages,
                                        QString& Xrefs) {
    Pages.clear();
    Xrefs.clear();
    QString fields;
    QString recNos;
    gleHeadingLevel level = gleHeadingLevel(Level);
    m_s.source.Host().DBQueryAllPages(RecNo, level, fields, recNos);
    m_s.mEditLocators.clear();
    if (fields.isEmpty()) return;
    const QStringList pieces = fields.split(QLatin1Char('\t'));
    const QStringList numbers = recNos.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        const QString lower = piece.toLower();
        EditLocatorItem item;
        if (lower.startsWith(QLatin1String("see also "))) {
            item = {2, piece.mid(9)};
        } else if (lower.startsWith(QLatin1String("see "))) {
            item = {1, piece.mid(4)};
        } else {
            item = {0, piece};
        }
        item.RecNo = i < numbers.size() ? numbers[i].toInt() : 0;
        m_s.mEditLocators.push_back(item);
        if (item.Kind == 0) {
            if (!Pages.isEmpty()) Pages += QLatin1String(", ");
            Pages += item.Text;
            continue;
        }
        const QString prefix =
            item.Kind == 1 ? QStringLiteral("see ") : QStringLiteral("see also ");
        if (Xrefs.isEmpty()) Xrefs = prefix;
        if (Xrefs != prefix) Xrefs += QLatin1String("; ");
        Xrefs += item.Text;
    }
}

qint32 EntryGathering::CommitLocatorEdits(const QString& Heading, qint32 RecNo, const QString& Text,
                                          bool IsXref) {
    RecordSource& src = m_s.source;
    std::vector<EditLocatorItem> oldItems;
    for (const EditLocatorItem& item : m_s.mEditLocators) {
        if ((item.Kind == 0) != IsXref && !item.Text.isEmpty()) oldItems.push_back(item);
    }
    std::vector<EditLocatorItem> newItems =
        IsXref ? SplitLocatorItems(QString(), Text) : SplitLocatorItems(Text, QString());
    if (oldItems.empty() || newItems.empty()) return 0;
    for (size_t i = 0; i < oldItems.size();) {
        auto match = std::find_if(newItems.begin(), newItems.end(),
                                  [&](const auto& n) { return n.Text == oldItems[i].Text; });
        if (match == newItems.end()) {
            ++i;
            continue;
        }
        newItems.erase(match);
        oldItems.erase(oldItems.begin() + qsizetype(i));
    }
    while (!oldItems.empty()) {
        if (newItems.empty()) {
            for (EditLocatorItem& item : oldItems)
                src.Host().DBDeleteRecord(item.RecNo);
            oldItems.clear();
            break;
        }
        // A record the host no longer finds is left as it is; its new text is added instead.
        if (src.FindRecord(oldItems.front().RecNo)) {
            QString value = newItems.front().Text;
            src.Host().DBEditPageField(oldItems.front().RecNo, value);
            newItems.erase(newItems.begin());
        }
        oldItems.erase(oldItems.begin());
    }
    if (!newItems.empty()) {
        for (const EditLocatorItem& item : newItems) {
            QString entry = Heading;
            QString page = item.Text;
            qint32 newRecNo = 0;
            src.Host().DBAddEntry(entry, page, newRecNo);
        }
        src.Host().DBRequeryRecordset();
    }
    if (src.FindClosestEntry(Heading)) return src.QueryRecord();
    return RecNo;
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

bool EntryGathering::CollectBottomSeeAlso(int I, std::vector<BottomGroup>& Groups) {
    if (!m_s.mXrefsAtBottom) return false;
    bool result = false;
    Groups.assign(1, BottomGroup());
    const bool mainBottom = m_s.XrefInfo(1).Placement() == Xrefs_Bottom;
    const bool subBottom = m_s.XrefInfo(3).Placement() == Xrefs_Bottom;
    const auto& entries = m_s.mEntryLines;
    const int last = int(entries.size()) - 1;
    const EntryLine& e = entries[size_t(I)];
    int deepest = e.Level;
    int shallowest;
    if (I == last) {
        shallowest = 0;
    } else {
        const EntryLine& n = entries[size_t(I + 1)];
        if (n.Level < e.Level)
            shallowest = n.Level;
        else if (n.Level == e.Level && n.Text != e.Text)
            shallowest = e.Level;
        else
            return false;
    }
    const qint32 start = e.Locators.empty() ? 0 : e.Locators.front().RecNo;
    RecordSource& src = m_s.source;
    bool firstGroup = true;
    for (int lv = deepest; lv >= shallowest; --lv) {
        if (!src.FindRecord(start)) continue;
        if (!firstGroup) Groups.emplace_back();
        firstGroup = false;
        BottomGroup& group = Groups.back();
        group = BottomGroup();
        const QString e0 = src.QueryEntry();
        bool bof = false;
        for (;;) {
            if (!EntriesMatchToLevel(e0, src.QueryEntry(), lv) || bof) break;
            bof = src.MovePrevious();
        }
        bool eof = src.MoveNext();
        const QString f = src.QueryEntry();
        // The records of the heading itself: an entry of exactly the levels 0 to Lv.
        if (f.split(QLatin1Char('\t')).size() - 1 != lv && !bof) continue;
        while (!eof) {
            const QString field = src.QueryField(11);
            LocatorItem item;
            item.RecNo = src.QueryField(0).toInt();
            if (!StartsWithIgnoringCase(field, u"see ")) {
                item.Text = field;
                group.Items.push_back(item);
            } else if (StartsWithIgnoringCase(field, u"see also ") &&
                       ((lv == 0 && mainBottom) || (lv > 0 && subBottom))) {
                item.Kind = ltSeeAlso;
                item.Text = field.mid(9);
                group.Items.push_back(item);
                group.Flag = true;
                group.Level = lv + 1;
                result = true;
            }
            eof = src.MoveNext();
            if (!eof && !EntriesMatchToLevel(f, src.QueryEntry(), hlUnknownLevel)) break;
        }
    }
    return result;
}

qint32 EntryGathering::FirstDistinctLevel(int LineIndex, const std::vector<LineRecord>& Lines) {
    const LineRecord& line = Lines.at(size_t(LineIndex));
    qint32 result = line.Level;
    const qint32 recNo = line.Locators.empty() ? line.RecNo : line.Locators.front().RecNo;
    RecordSource& src = m_s.source;
    if (!src.FindRecord(recNo)) return result;
    const QStringList c = src.QueryEntry().split(QLatin1Char('\t'));
    const int u = int(c.size()) - 1;
    QStringList p;
    QStringList n;
    if (!src.MovePrevious()) p = src.QueryEntry().split(QLatin1Char('\t'));
    if (src.FindRecord(recNo) && !src.MoveNext()) n = src.QueryEntry().split(QLatin1Char('\t'));
    const auto distinct = [&](const QStringList& other) {
        for (int i = 0; i <= u; ++i) {
            if (c[i] != (i < other.size() ? other[i] : QString())) return i;
        }
        return u;
    };
    return qMin(result, qMax(distinct(p), distinct(n)) + 1);
}

} // namespace Galley
