#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"

#include "controls/galley/ScopeFlag.h"
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/PaneSurface.h"
#include "controls/textbox/KeyInput.h"
#include "platform/runtime/Error.h"

#include <QScrollBar>
#include <QStringList>

namespace Galley {

// Scrolling: the engine rebuilds the lines and its drawing notification repaints them.

void GalleyPane::ScrollToTop() {
    SettleLines();
    m_engine.Scrolling().ScrollToTop();
}

void GalleyPane::ScrollToBottom() {
    SettleLines();
    m_engine.Scrolling().ScrollToBottom();
}

void GalleyPane::ScrollForward(gleMoveMethod Method) {
    SettleLines();
    m_engine.Scrolling().ScrollForward(Method);
}

void GalleyPane::ScrollBackward(gleMoveMethod Method, qint32 ScrollCount) {
    SettleLines();
    m_engine.Scrolling().ScrollBackward(Method, ScrollCount);
}

void GalleyPane::PreviousEntry() {
    SettleLines();
    if (!EnsureCurrentShown()) return;
    HighlightCurrentLine(0);
    m_engine.Scrolling().PreviousEntry();
    HighlightCurrentLine(1);
}

void GalleyPane::PreviousPage() {
    SettleLines();
    if (!EnsureCurrentShown()) return;
    HighlightCurrentLine(0);
    qint32& current = m_s.mCurPos.LineIndex;
    if (current >= 2) {
        current = 1;
    } else if (ValidLines() > 0) {
        // Back from the top line until a page of entries lies above it.
        const LineRecord& top = m_s.mPreview[1];
        qint32 rec = top.RecNo;
        qint32 level = top.Level;
        bool xref = top.XrefBelowHeading;
        PreviewLines& preview = m_engine.Preview();
        qint32 height = preview.EntryHeight(rec, xref);
        const double limit = m_s.mPictureHeight - TextHeight(QString());
        while (limit > height) {
            const qint32 previous = m_engine.Walking().PreviousLine(rec, level, xref);
            if (previous == -1) {
                // The walk stands before the first record.
                m_s.source.MoveNext();
                rec = m_s.source.QueryRecord();
                if (rec == 0) {
                    m_s.source.MoveFirst();
                    rec = m_s.source.QueryRecord();
                }
                level = 0;
                xref = false;
                break;
            }
            if (previous == 0) break;
            height += preview.EntryHeight(rec, xref);
        }
        PositionRecord start;
        preview.InitState(start, rec, level, 1);
        start.XrefBelowHeading = xref;
        preview.FillPreviewArray(start, mc_Forward, false);
        m_s.mTopRecNo = rec;
        if (m_s.source.FindRecord(rec)) {
            m_topLevel = level;
            current = 1;
            RedrawGalley(false, false);
        }
    }
    HighlightCurrentLine(1);
    AnnounceCurrentLine(hlUnknownLevel);
}

void GalleyPane::MoveToFirst() {
    SettleLines();
    if (m_s.source.QueryRecordCount() == 0) {
        if (m_s.mMode == vmMaster && !m_editInPlace && m_strip) m_strip->ShowEmptyIndex();
        return;
    }
    if (!CommitBeforeMove()) return;
    HighlightCurrentLine(0);
    m_s.mCurPos = PositionRecord();
    m_s.mCurRec = 0;
    ScrollToTop();
    m_s.mCurPos.LineIndex = 1;
    HighlightCurrentLine(1);
    AnnounceCurrentLine(hlUnknownLevel);
}

void GalleyPane::MoveToLast() {
    SettleLines();
    if (!CommitBeforeMove()) return;
    HighlightCurrentLine(0);
    ScrollToBottom();
    if (m_s.source.MoveLast()) return;
    m_s.mCurPos.LineIndex = ValidLines();
    m_s.mCurPos.RecNo = m_s.source.QueryRecord();
    HighlightCurrentLine(1);
    AnnounceCurrentLine(hlUnknownLevel);
}

// The scroll bar: record positions (absolute), or seven positions for the top, the middle and
// the end of the index (relative). Arrows step a line, the track a page.
void GalleyPane::InitScrollbar() {
    ScopeFlag updating(m_scrollbarUpdating);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(2);
    if (m_absPositioning) {
        const qint32 count = m_s.source.QueryRecordCount();
        m_scroll->setRange(0, qMax(0, count - 1));
        if (count != 0 && m_s.source.FindRecord(m_s.mTopRecNo)) {
            qint32 index = 0;
            m_s.source.Host().DBQueryAbsolutePosition(index);
            m_scroll->setValue(index);
        }
    } else {
        m_scroll->setRange(1, 7);
        m_scroll->setValue(4);
    }
}

void GalleyPane::SyncScrollbar() {
    ScopeFlag updating(m_scrollbarUpdating);
    if (m_absPositioning) {
        if (m_s.source.QueryRecordCount() == 0 || !m_s.source.FindRecord(m_s.mTopRecNo)) return;
        qint32 index = 0;
        m_s.source.Host().DBQueryAbsolutePosition(index);
        m_scroll->setValue(index);
        m_lastScrollValue = m_scroll->value();
        return;
    }
    m_s.source.MoveFirst();
    const qint32 first = m_s.source.QueryRecord();
    m_s.source.MoveLast();
    const qint32 last = m_s.source.QueryRecord();
    m_scroll->setValue(m_s.mTopRecNo == first ? 1 : m_s.mTopRecNo != last ? 4 : 7);
}

qint32 GalleyPane::DeepestFilledLevel(QString Entry) {
    while (Entry.endsWith(QLatin1Char('\t')))
        Entry.chop(1);
    const QStringList levels = Entry.split(QLatin1Char('\t'));
    for (qint32 i = 0; i < 10; ++i) {
        if (i >= levels.size() || levels[i].isEmpty()) return qMax(0, i - 1);
    }
    return 9;
}

void GalleyPane::ScrollBarChanged(int Value) {
    if (m_scrollbarUpdating || !m_s.mDataReady || m_scrollBusy) return;
    ScopeFlag busy(m_scrollBusy);
    try {
        if (m_absPositioning) {
            if (Value == 0) {
                ScrollToTop();
                qint32 index = Value;
                m_s.source.Host().DBScrollBarDrag(index);
                m_s.mTopRecNo = m_s.source.QueryRecord();
                const qint32 rec = m_s.source.QueryRecord();
                const qint32 level = DeepestFilledLevel(m_s.source.QueryEntry());
                emit NewCurrentRec(rec, gleHeadingLevel(level), hlUnknownLevel);
                emit NewScrollValue(Value);
            } else if (Value == m_lastScrollValue + 1) {
                ScrollForward(glOneLine);
            } else if (Value == m_lastScrollValue - 1) {
                ScrollBackward(glOneLine, 1);
            } else if (Value == m_lastScrollValue + 2) {
                ScrollForward(glOnePage);
            } else if (Value == m_lastScrollValue - 2) {
                ScrollBackward(glOnePage, 1);
            } else {
                qint32 position = Value;
                QString entry;
                m_s.source.Host().DBScrollBarChange(position, entry);
                DrawPreview(DeepestFilledLevel(entry), mc_Forward, false, 0);
                emit NewScrollValue(Value);
            }
            m_lastScrollValue = m_scroll->value();
            return;
        }
        switch (Value) {
        case 1:
            ScrollToTop();
            break;
        case 2:
            ScrollBackward(glOnePage, 1);
            break;
        case 3:
            ScrollBackward(glOneLine, 1);
            break;
        case 5:
            ScrollForward(glOneLine);
            break;
        case 6:
            ScrollForward(glOnePage);
            break;
        case 7:
            ScrollToBottom();
            break;
        default:
            return;
        }
        m_scroll->setValue(4);
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

void GalleyPane::ScrollBarDragged(int Value) {
    if (!m_s.mPainted) return;
    try {
        qint32 position = Value;
        QString entry;
        m_s.source.Host().DBScrollBarChange(position, entry);
        emit Scrolling(Value, entry);
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

// Positioning on a record: the engine builds the lines, the pane paints them.

void GalleyPane::DisplayTopicByRecNo(qint32 RecNo, qint32 Level, bool Center) {
    if (!m_s.mEnabled || !m_s.mDataReady) return;
    m_engine.Positioning().DisplayTopicByRecNo(RecNo, Level, Center);
    RedrawGalley(false, false);
}

void GalleyPane::UpdateNow(qint32 RecNo, qint32 HeadingLevel) {
    m_engine.Positioning().UpdateNow(RecNo, HeadingLevel);
    RedrawGalley(false, false);
}

void GalleyPane::GotoSpecificEntry(const QString& TabDelimitedEntry, qint32& Level) {
    m_engine.Positioning().GotoSpecificEntry(TabDelimitedEntry, Level);
    RedrawGalley(false, false);
}

void GalleyPane::RedisplayRecord(qint32 RecNo, qint32 Level) {
    if (RecNo == 0) {
        m_s.source.MoveFirst();
        RecNo = m_s.source.QueryRecord();
    }
    m_s.source.Host().DBRequeryRecordset();
    if (m_editInPlace) {
        RedrawGalley(true, false);
        SetCurrentRecord(RecNo, Level, false);
    } else {
        DisplayTopicByRecNo(RecNo, Level, true);
    }
    RestoreFocus();
}

// The current entry.

bool GalleyPane::CommitBeforeMove() {
    SettleLines();
    if (!CheckForChanges()) return false;
    // The commit may have opened the editor on the next placeholder; it does not stay over a
    // line that is no longer current.
    if (m_editInPlace && m_ipe->isVisible()) CloseInPlaceEditor();
    return true;
}

bool GalleyPane::EnsureCurrentShown() {
    SettleLines();
    const qint32 rec = m_s.mCurPos.RecNo;
    const qint32 level = m_s.mCurLevel;
    if (!CommitBeforeMove()) return false;
    ClearSelection();
    PreviewLines& preview = m_engine.Preview();
    if (preview.IsRecordShown(rec)) return true;
    PositionRecord start;
    preview.InitState(start, rec, level, 1);
    preview.FillPreviewArray(start, mc_Forward, false);
    m_s.mCurPos = PositionRecord{1, rec, level, false};
    m_s.mCurLevel = level;
    if (m_engine.Positioning().FindEntryGivenRecNoAndLevel(rec, level, true)) {
        RedrawGalley(false, false);
        HighlightCurrentLine(1);
    }
    return true;
}

void GalleyPane::NextEntry() {
    SettleLines();
    const qint32 oldIndex = m_s.mCurPos.LineIndex;
    if (oldIndex < 0 || oldIndex >= qint32(m_s.mPreview.size()))
        platform::Raise(platform::errSubscriptOutOfRange);
    if (!EnsureCurrentShown()) return;
    HighlightCurrentLine(0);
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index >= 1 && index < qint32(m_s.mPreview.size())) {
        const LineRecord& line = m_s.mPreview[size_t(index)];
        qint32 level = line.Level;
        bool xref = line.XrefBelowHeading;
        bool orphan = line.HasOrphanXref;
        const qint32 rec = m_engine.Walking().NextLine(line.RecNo, level, xref, orphan);
        // The last line of the lines built, or a record the host no longer finds: the current
        // line stays.
        if (rec > 0) MoveToNextLine(rec, level, xref);
    }
    HighlightCurrentLine(1);
    AnnounceCurrentLine(hlUnknownLevel);
}

void GalleyPane::MoveToNextLine(qint32 Rec, qint32 Level, bool Xref) {
    PreviewLines& preview = m_engine.Preview();
    const qint32 next = m_s.mCurPos.LineIndex;
    const bool ownLine = m_s.mPreview[size_t(next)].XrefOwnLine;
    for (qint32 i = 1; i <= ValidLines(); ++i) {
        const LineRecord& line = m_s.mPreview[size_t(i)];
        if (line.RecNo != Rec || line.Level != Level || line.XrefBelowHeading != Xref ||
            line.XrefOwnLine != ownLine)
            continue;
        if (i <= preview.LastWholeLine()) {
            m_s.mCurPos.LineIndex = i;
            return;
        }
        break;
    }

    // The line is cut by the bottom edge (a line ending on the edge counts as cut, as for the
    // last whole line): the top moves down by whole lines (section labels not counted) until
    // it fits.
    const qint32 overflow = m_s.mPreview[size_t(next)].TextBottom - m_s.mPictureHeight;
    qint32 sum = 0;
    size_t k = 1;
    while (sum <= overflow && k < m_s.mPreview.size()) {
        const LineRecord& line = m_s.mPreview[k];
        if (line.Level != hlSeparatorLevel) sum += line.TextBottom - line.TextTop;
        ++k;
    }
    while (k + 1 < m_s.mPreview.size() && m_s.mPreview[k].XrefOwnLine)
        ++k;
    k = qMin(k, m_s.mPreview.size() - 1);
    qint32 top = m_s.mPreview[k].RecNo;
    qint32 topLevel = m_s.mPreview[k].Level;
    bool topXref = false;
    // Each pass moves the top down by a line, so a page of passes finds any line that was
    // below it; a record the host no longer finds ends the passes with the last lines built.
    for (qint32 pass = 0; pass <= qMax(m_s.mLines, 1) * 2; ++pass) {
        PositionRecord start;
        preview.InitState(start, top, topLevel, 1);
        start.XrefBelowHeading = topXref;
        preview.FillPreviewArray(start, mc_Forward, false);
        if (m_engine.Positioning().FindEntryGivenRecNoAndLevel(Rec, Level, true)) {
            m_s.mTopRecNo = top;
            break;
        }
        if (m_s.mLineCount < 2) break;
        const LineRecord& second = m_s.mPreview[2];
        topXref = second.XrefBelowHeading;
        top = second.RecNo;
        topLevel = second.Level;
    }
    RedrawGalley(false, false);
    m_topLevel = topLevel;
}

void GalleyPane::NextPage() {
    SettleLines();
    if (!EnsureCurrentShown()) return;
    HighlightCurrentLine(0);
    PreviewLines& preview = m_engine.Preview();
    const qint32 last = preview.LastWholeLine();
    qint32& current = m_s.mCurPos.LineIndex;
    if (current < last) {
        // Shift alone selects the records of the lines passed.
        if (m_lastShift == 1) {
            auto& selected = m_s.mSelectedRecs;
            if (selected.empty()) selected.push_back(0);
            for (qint32 i = qMax(current, 1); i <= ValidLines(); ++i)
                selected.push_back(m_s.mPreview[size_t(i)].RecNo);
        }
        current = last;
    } else if (m_s.mLineCount >= 2) {
        const LineRecord& top = m_s.mPreview[size_t(m_s.mLineCount - 1)];
        PositionRecord start;
        preview.InitState(start, top.RecNo, top.Level, 1);
        preview.FillPreviewArray(start, mc_Forward, false);
        current = preview.LastWholeLine();
        RedrawGalley(false, false);
        m_topLevel = ValidLines() > 0 ? m_s.mPreview[1].Level : 0;
    }
    HighlightCurrentLine(1);
    AnnounceCurrentLine(hlUnknownLevel);
}

void GalleyPane::MoveBy(int MoveType) {
    switch (MoveType) {
    case 0:
        MoveToFirst();
        break;
    case 1:
        MoveToLast();
        break;
    case 2:
        NextEntry();
        break;
    case 3:
        PreviousEntry();
        break;
    case 4:
        NextPage();
        break;
    case 5:
        PreviousPage();
        break;
    default:
        break;
    }
}

void GalleyPane::GotoRecord(qint32 RecNo, qint32& Level, bool Center, bool MakeCurrent) {
    if (!MakeCurrent) m_s.mBookmarkRec = RecNo;
    if (!m_s.source.FindRecord(RecNo)) return;
    if (MakeCurrent) {
        const qint32 index = m_s.mCurPos.LineIndex;
        if (index >= 1 && index < qint32(m_s.mPreview.size()))
            Level = qMin(Level, m_s.mPreview[size_t(index)].LowestLevel);
        DisplayTopicByRecNo(RecNo, Level, Center);
        m_engine.Positioning().AnnounceCurrentLine(RecNo);
    } else {
        m_s.mTopRecNo = RecNo;
        DrawPreview(Level, mc_Forward, false, RecNo);
    }
}

bool GalleyPane::FindAndHighlight(qint32 RecNo, qint32 Level) {
    SettleLines();
    if (!m_engine.Positioning().FindEntryGivenRecNoAndLevel(RecNo, Level, true)) return false;
    if (m_s.source.FindRecord(RecNo)) HighlightCurrentLine(1);
    return true;
}

bool GalleyPane::MakeRecordCurrent(qint32 RecNo, qint32 Level, bool SearchAgain) {
    SettleLines();
    if (!m_s.mDataReady || !m_s.mEnabled) return false;
    if (m_s.mLineCount == 0) RedrawGalley(true, false);
    HighlightCurrentLine(0);
    if (!FindAndHighlight(RecNo, Level)) {
        qint32 level = hlMainLevel;
        GotoRecord(RecNo, level, true, true);
        if (SearchAgain) FindAndHighlight(RecNo, Level);
    }
    return true;
}

void GalleyPane::SetCurrentRecord(qint32 RecNo, qint32 Level, bool FireNewCurrentRecordEvent) {
    if (MakeRecordCurrent(RecNo, Level, true) && FireNewCurrentRecordEvent)
        m_engine.Positioning().AnnounceCurrentLine(m_s.mCurPos.RecNo);
}

void GalleyPane::SetCurrentEntry(qint32 RecNo, qint32 Level, gleHeadingLevel DBLevel,
                                 bool SuppressNewRecordEvent) {
    if (MakeRecordCurrent(RecNo, Level, false) && !SuppressNewRecordEvent)
        m_engine.Positioning().AnnounceCurrentLine(m_s.mCurPos.RecNo, DBLevel);
}

void GalleyPane::CenterCurrentRec() {
    SettleLines();
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index < 1 || index >= qint32(m_s.mPreview.size())) return;
    const LineRecord line = m_s.mPreview[size_t(index)];
    DisplayTopicByRecNo(line.RecNo, line.Level, true);
    m_engine.Positioning().AnnounceCurrentLine(line.RecNo);
}

void GalleyPane::SelectHeading() {
    SettleLines();
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index < 1 || index >= qint32(m_s.mPreview.size())) return;
    const LineRecord& line = m_s.mPreview[size_t(index)];
    std::vector<qint32> selected;
    m_s.source.Host().CMDSelectHeading(line.RecNo, gleHeadingLevel(line.Level), selected);
    // Element 0 holds no record.
    selected.insert(selected.begin(), 0);
    m_s.mSelectedRecs = std::move(selected);
    RedrawGalley(false, false);
}

QString GalleyPane::GetCurrentEntry(qint32 Level) {
    std::vector<QString> levels = EntryGathering::SplitEntry(m_s.source.QueryEntry());
    levels.resize(7);
    for (qint32 l = qMax(0, Level + 1); l <= 6; ++l)
        levels[size_t(l)].clear();
    return QStringList(levels.begin(), levels.end()).join(QLatin1Char('\t'));
}

void GalleyPane::RestoreFocus(QWidget* Editor) {
    if (m_s.mMode != vmMaster || !m_s.mEnabled || !m_s.mDataReady) return;
    if (Editor) {
        Editor->setFocus();
    } else if (QWidget* box = !m_editInPlace || m_ipe->isVisible() ? CurrentEditor() : nullptr) {
        box->setFocus();
    } else {
        m_preview->setFocus();
    }
}

void GalleyPane::AnnounceCurrentLine(gleHeadingLevel DBLevel) {
    try {
        const qint32 index = m_s.mCurPos.LineIndex;
        if (index < 1 || index >= qint32(m_s.mPreview.size())) return;
        m_engine.Positioning().AnnounceCurrentLine(m_s.mPreview[size_t(index)].RecNo, DBLevel);
    } catch (const std::exception&) {
        // Telling the host is best effort: the move itself is done.
    }
}

void GalleyPane::SelectLineAtY(float Y) {
    if (!CommitBeforeMove()) return;
    HighlightCurrentLine(0);
    qint32 rec = 0;
    qint32 level = 0;
    LineAtY(Y, level, rec);
    SetCurrentEntry(rec, level, hlMainLevel, false);
    m_engine.Positioning().AnnounceCurrentLine(rec);
}

void GalleyPane::ToggleLabel(qint16 LabelID) {
    CheckForChanges();
    gleHeadingLevel level = hlMainLevel;
    const qint32 rec = m_engine.ToggleLabel(LabelID, level);
    if (rec != 0) RedisplayRecord(rec, level);
}

} // namespace Galley
