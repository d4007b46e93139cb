#include "controls/galley/PreviewScrolling.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/GalleyState.h"
#include "controls/galley/ScopeFlag.h"

namespace Galley {

PreviewScrolling::PreviewScrolling(GalleyEngine& engine) : m_engine(engine), m_s(engine.State()) {}

qint32 PreviewScrolling::ValidLines() const {
    return qMin(m_s.mLineCount, qint32(m_s.mPreview.size()) - 1);
}

void PreviewScrolling::DrawPreview(qint32 Level, gleDirections Direction, bool IsTopXref) {
    if (!m_s.mEnabled || m_drawing) return;
    ScopeFlag running(m_drawing);
    // Without a current record the first record starts the picture; the host's cursor is
    // otherwise the start, or no scroll could move a pane that has no current record yet.
    if (m_s.mCurRec == 0 && m_s.source.QueryRecord() == 0) m_s.source.MoveFirst();
    PreviewLines& preview = m_engine.Preview();
    preview.ComputeIndents();
    PositionRecord start;
    preview.InitState(start, m_s.source.QueryRecord(), Level, 1);
    start.XrefBelowHeading = IsTopXref;
    preview.FillPreviewArray(start, Direction, false);
    m_s.mCurPos.LineIndex = 0;
    if (ValidLines() > 0) {
        preview.MarkBookmarkedLines();
        m_s.mTopRecNo = m_s.mPreview[1].RecNo;
    }
    m_s.mPainted = true;
    m_s.source.Listener().Painted();
}

void PreviewScrolling::ScrollToTop() {
    if (!m_s.source.MoveFirst()) DrawPreview(0, mc_Forward, false);
}

void PreviewScrolling::ScrollToBottom() {
    if (m_s.source.MoveLast()) return;
    const qint32 last = m_s.source.QueryRecord();
    const qint32 level = qMax<qint32>(0, m_engine.Preview().DeepestLevelOfRecord(last));
    m_s.source.FindRecord(last);
    DrawPreview(level, mc_Forward, false);
}

void PreviewScrolling::ScrollForward(gleMoveMethod Method) {
    if (m_forward) return;
    ScopeFlag running(m_forward);
    const qint32 valid = ValidLines();
    if (Method == glThreeLines && valid < 4) Method = glOnePage;

    qint32 top = 0;
    if (Method == glOneLine && valid > 1)
        top = m_s.mPreview[1].Level == hlSeparatorLevel && valid > 2 ? 3 : 2;
    else if (Method == glThreeLines)
        top = 4;
    else if (Method == glOnePage && valid > 0)
        top = valid;

    qint32 level = 0;
    bool xref = false;
    if (top > 0) {
        const LineRecord& line = m_s.mPreview[size_t(top)];
        if (m_s.source.FindRecord(line.RecNo)) {
            level = line.Level;
            xref = line.XrefBelowHeading;
            if (Method != glOnePage && top == valid && xref) level = 0;
        }
    } else if (Method != glUseCount) {
        // Too few lines to scroll by: the last record starts the picture.
        m_s.source.MoveLast();
        level = m_engine.Gathering().RecordLowestLevel(m_s.source.QueryRecord());
    }
    DrawPreview(level, mc_Forward, xref);
}

void PreviewScrolling::ScrollBackward(gleMoveMethod Method, qint32 ScrollCount) {
    if (m_backward || ValidLines() < 1) return;
    ScopeFlag running(m_backward);
    PreviewLines& preview = m_engine.Preview();
    const LineRecord& first = m_s.mPreview[1];
    qint32 rec = first.RecNo;
    qint32 level = first.Level;
    bool xref = first.XrefBelowHeading;
    // One step back; false at the start of the index, which then shows its top. A record the
    // host no longer finds also ends the walk, so it never loops.
    auto step = [&]() {
        const qint32 prev = m_engine.Walking().PreviousLine(rec, level, xref);
        if (prev > 0) rec = prev;
        if (prev != -1) return prev > 0;
        m_backward = false;
        ScrollToTop();
        return false;
    };

    if (Method == glOneLine || Method == glThreeLines) {
        for (int i = Method == glOneLine ? 1 : 3; i > 0; --i) {
            if (!step()) {
                if (!m_backward) return;
                break;
            }
        }
        if (m_s.source.FindRecord(rec) && xref && level > 0) --level;
    } else {
        const qint32 target = Method == glUseCount ? ScrollCount : m_s.mPageLines;
        qint32 count = preview.EntryLineCount(rec, level, xref);
        while (count < target) {
            if (!step()) {
                if (!m_backward) return;
                break;
            }
            count += preview.EntryLineCount(rec, level, xref);
        }
        m_s.source.FindRecord(rec);
    }
    DrawPreview(level, mc_Backward, xref);
}

void PreviewScrolling::PreviousEntry() {
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index > 1 && index < qint32(m_s.mPreview.size())) {
        const LineRecord& line = m_s.mPreview[size_t(index)];
        qint32 rec = line.RecNo;
        qint32 level = line.Level;
        bool xref = line.XrefBelowHeading;
        if (m_engine.Walking().PreviousLine(rec, level, xref) != -1) --m_s.mCurPos.LineIndex;
    } else if (index == 1) {
        ScrollBackward(glOneLine);
        m_s.mCurPos.LineIndex = 1;
    }
    const qint32 i = m_s.mCurPos.LineIndex;
    if (i < 1 || i >= qint32(m_s.mPreview.size())) return;
    const LineRecord& line = m_s.mPreview[size_t(i)];
    m_s.mCurPos.RecNo = line.RecNo;
    m_s.mCurPos.Level = line.Level;
    m_s.mCurPos.XrefBelowHeading = line.XrefBelowHeading;
    m_engine.Positioning().AnnounceCurrentLine(line.RecNo);
}

} // namespace Galley
