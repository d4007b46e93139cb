#include "controls/galley/RecordPositioning.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/GalleyState.h"

#include <QStringList>

namespace Galley {

RecordPositioning::RecordPositioning(GalleyEngine& engine)
    : m_engine(engine), m_s(engine.State()) {}

bool RecordPositioning::LineShowsRecord(const LineRecord& Line, qint32 RecNo) {
    if (Line.MergedRecNo == RecNo) return true;
    for (const LocatorItem& item : Line.Locators) {
        if (item.RecNo == RecNo) return true;
    }
    return false;
}

void RecordPositioning::DisplayTopicByRecNo(qint32 RecNo, qint32 Level, bool Center) {
    if (!m_s.mEnabled || !m_s.mDataReady) return;
    m_engine.Preview().ComputeIndents();
    if (m_s.source.FindRecord(RecNo)) ShowRecord(Center, Level);
    m_s.mPainted = true;
    m_s.mUpdateDynaset = false;
}

void RecordPositioning::UpdateNow(qint32 RecNo, qint32 HeadingLevel) {
    m_s.mUpdateDynaset = true;
    m_s.mCurRec = RecNo;
    m_s.mCurPos.RecNo = RecNo;
    if (m_s.source.FindRecord(RecNo)) ShowRecord(true, HeadingLevel);
}

void RecordPositioning::ShowRecord(bool Center, qint32 Level) {
    if (m_showing) return;
    m_showing = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_showing};

    m_s.mCurRec = m_s.source.QueryRecord();
    m_s.mCurPos.RecNo = m_s.mCurRec;
    if (m_s.mCurRec == 0) return;
    if (Center) {
        ShowCentred(Level);
        return;
    }
    // The record's deepest heading starts the picture, whatever level was asked for.
    m_s.mCurLevel = qMax<qint32>(0, m_engine.Preview().DeepestLevelOfRecord(m_s.mCurRec));
    PositionRecord start;
    m_engine.Preview().InitState(start, m_s.mCurRec, m_s.mCurLevel, 1);
    m_engine.Preview().FillPreviewArray(start, mc_Forward, false);
    m_s.mCurPos.LineIndex = 1;
}

void RecordPositioning::ShowCentred(qint32 Level) {
    PreviewLines& preview = m_engine.Preview();
    const qint32 rec = m_s.mCurRec;
    const qint32 level =
        Level == hlUnknownLevel ? m_engine.Gathering().RecordLowestLevel(rec) : Level;
    m_s.mCurLevel = level;
    // Walk back from the record's line until a quarter of the picture's lines lie above it.
    qint32 walkRec = rec;
    qint32 walkLevel = level;
    bool xref = false;
    qint32 count = preview.EntryLineCount(rec, level, false);
    while (count < m_s.mPageLines / 4.0) {
        const qint32 prev = m_engine.Walking().PreviousLine(walkRec, walkLevel, xref);
        if (prev == -1) {
            m_s.source.MoveFirst();
            walkRec = m_s.source.QueryRecord();
            walkLevel = 0;
            break;
        }
        // A record the host no longer finds ends the walk where it is.
        if (prev == 0) break;
        walkRec = prev;
        count += preview.EntryLineCount(walkRec, walkLevel, xref);
    }
    qint32 startLevel = Level;
    if (Level == hlSeparatorLevel) startLevel = m_engine.Gathering().RecordLowestLevel(walkRec);
    PositionRecord start;
    preview.InitState(start, walkRec, startLevel, 1);
    start.XrefBelowHeading = xref;
    preview.FillPreviewArray(start, mc_Forward, true);
    FindEntryGivenRecNoAndLevel(m_s.mCurRec, Level, true);

    // Near the top of the index the picture is filled from the first record.
    m_s.source.MoveFirst();
    const qint32 first = m_s.source.QueryRecord();
    if (m_s.mPreview.size() < 2) return;
    const LineRecord& top = m_s.mPreview[1];
    if (first != 0 && LineShowsRecord(top, first) && top.Level != 0 &&
        m_s.mCurPos.LineIndex <= m_s.mPageLines / 4.0) {
        m_s.mTopRecNo = first;
        preview.InitState(start, first, 0, 1);
        preview.FillPreviewArray(start, mc_Forward, false);
        FindEntryGivenRecNoAndLevel(m_s.mCurRec, m_s.mCurLevel, true);
    }
}

bool RecordPositioning::FindEntryGivenRecNoAndLevel(qint32 CurRec, qint32 CurLevel,
                                                    bool InitCurState) {
    qint32 last = 0;
    for (qint32 i = 1; i < qint32(m_s.mPreview.size()); ++i) {
        const LineRecord& line = m_s.mPreview[size_t(i)];
        if (!LineShowsRecord(line, CurRec)) continue;
        last = i;
        if (line.Level == CurLevel) {
            if (InitCurState) m_s.mCurPos = PositionRecord{i, CurRec, CurLevel, false};
            return true;
        }
        if (CurLevel == line.Level + 1 && line.MergedRecNo != 0) {
            if (InitCurState) m_s.mCurPos = PositionRecord{i, line.RecNo, line.Level, false};
            return true;
        }
    }
    if (last == 0) return false;
    if (InitCurState) {
        const LineRecord& line = m_s.mPreview[size_t(last)];
        m_s.mCurPos = PositionRecord{last, line.RecNo, line.Level, false};
    }
    return true;
}

void RecordPositioning::GotoSpecificEntry(const QString& TabDelimitedEntry, qint32& Level) {
    QStringList levels = TabDelimitedEntry.split(QLatin1Char('\t'));
    if (Level >= 0 && levels.size() > Level + 1) levels.resize(Level + 1);
    if (!m_s.source.FindClosestEntry(levels.join(QLatin1Char('\t')))) return;
    qint32 recNo = m_s.source.QueryRecord();
    DisplayTopicByRecNo(recNo, Level, true);
    Level = this->Level();
    AnnounceCurrentLine(recNo);
}

void RecordPositioning::AnnounceCurrentLine(qint32 RecNo, gleHeadingLevel DBLevel) {
    gleHeadingLevel shown = gleHeadingLevel(LevelAdjustedForMergedHeadings());
    m_s.source.Listener().NewCurrentRec(RecNo, shown, DBLevel);
}

qint32 RecordPositioning::CurBookmark() {
    return m_s.source.FindRecord(m_s.mCurPos.RecNo) ? m_s.mCurPos.RecNo : 0;
}

qint32 RecordPositioning::CurRec() const {
    return m_s.mCurRec;
}

qint32 RecordPositioning::Level() const {
    const qint32 i = m_s.mCurPos.LineIndex;
    if (i < 1 || i >= qint32(m_s.mPreview.size())) return 0;
    return m_s.mPreview[size_t(i)].Level;
}

qint32 RecordPositioning::LevelAdjustedForMergedHeadings() {
    const qint32 i = m_s.mCurPos.LineIndex;
    if (i < 1 || i >= qint32(m_s.mPreview.size())) return 0;
    const LineRecord& line = m_s.mPreview[size_t(i)];
    if (line.MergedRecNo == 0) return line.Level;
    if (!m_s.source.FindRecord(m_s.mCurPos.RecNo)) return line.Level;
    return qMax<qint32>(0, m_engine.Preview().DeepestLevelOfRecord(m_s.mCurPos.RecNo));
}

qint32 RecordPositioning::LevelsGivenEntry(const QString& Entry) {
    return qint32(Entry.count(QLatin1Char('\t')));
}

void RecordPositioning::PreviewChanged() {
    m_s.mUpdateDynaset = true;
}

} // namespace Galley
