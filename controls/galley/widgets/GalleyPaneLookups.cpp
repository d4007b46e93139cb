// The current line's heading, the bookmark, the refilling of the preview lines and the pane's
// small properties and lookups.
#include "controls/galley/EntryGathering.h"
#include "controls/galley/ScopeFlag.h"
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/PaneSurface.h"
#include "platform/draw/BackingImage.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/SystemColors.h"

#include <QScrollBar>
#include <QStringList>

namespace Galley {

QString GalleyPane::CurrentHeading() {
    SettleLines();
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index < 1 || size_t(index) >= m_s.mPreview.size()) return QString();
    qint32 rec = 0;
    qint32 level = 0;
    GalleyEditStrip::HeadingOfLine(m_s.mPreview[size_t(index)], rec, level);
    return m_s.source.FindRecord(rec) ? m_s.source.QueryField(qint16(level + 1)) : QString();
}

QString GalleyPane::GetCurrentHeading() {
    SettleLines();
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index < 1 || size_t(index) >= m_s.mPreview.size()) return QString();
    const LineRecord& line = m_s.mPreview[size_t(index)];
    if (line.XrefOwnLine || line.XrefBelowHeading) return QString();
    return CurrentHeading();
}

QString GalleyPane::CurHeadingText() {
    SettleLines();
    const qint32 index = m_s.mCurPos.LineIndex;
    if (ValidLines() == 0 || index < 1 || index > ValidLines()) return QString();
    return m_s.mPreview[size_t(index)].Text;
}

void GalleyPane::RefreshPreviewArray() {
    SettleLines();
    const qint32 current = m_s.mCurRec;
    const qint32 index = m_s.mCurPos.LineIndex;
    const qint32 kept = m_s.mCurPos.RecNo;
    const qint32 level = m_s.mPreview.size() > 1 ? m_s.mPreview[1].Level : 0;
    PreviewLines& preview = m_engine.Preview();
    PositionRecord start;
    if (m_s.source.FindRecord(m_s.mTopRecNo)) {
        preview.InitState(start, m_s.mTopRecNo, level, 1);
        preview.FillPreviewArray(start, mc_Forward, false);
        m_s.mCurRec = current;
        m_s.mCurPos.LineIndex = index;
        m_s.mCurPos.RecNo = kept;
    } else {
        m_s.source.MoveFirst();
        preview.InitState(start, m_s.source.QueryRecord(), hlMainLevel, 1);
        preview.FillPreviewArray(start, mc_Forward, false);
        m_s.mCurPos.LineIndex = 1;
        m_s.mTopRecNo = m_s.mPreview.size() > 1 ? m_s.mPreview[1].RecNo : 0;
        m_s.mCurRec = m_s.mCurPos.RecNo = m_s.mTopRecNo;
    }
    if (m_s.mPreview.size() <= 1) {
        DrawPendingLines();
        m_image->FilledBox(0, 0, m_image->Width() - 1, m_image->Height() - 1,
                           platform::ResolveColor(m_backgroundColor));
        m_labels->update();
        m_preview->update();
        m_s.mCurPos.LineIndex = m_s.mCurPos.RecNo = m_s.mCurRec = 0;
    }
}

qint32 GalleyPane::GotoBookmark() {
    const qint32 from = CurBookmark();
    if (m_s.source.FindRecord(m_s.mBookmarkRec)) {
        qint32 level = hlMainLevel;
        GotoRecord(m_s.mBookmarkRec, level, false, true);
        m_s.mBookmarkRec = from;
    } else {
        platform::MsgBox(QStringLiteral("The bookmarked record could not be located it has either "
                                        "been deleted or you've created a group in which it is "
                                        "not a member."),
                         platform::vbInformation, QStringLiteral("Notice"));
    }
    return 0;
}

void GalleyPane::SetDataReady(bool value) {
    SettleLines();
    m_s.mDataReady = value;
    if (!value) {
        {
            ScopeFlag updating(m_scrollbarUpdating);
            m_scroll->setValue(0);
            m_scroll->setRange(0, 0);
        }
        m_s.mPreview.assign(2, LineRecord());
        DrawPendingLines();
        m_image->FilledBox(0, 0, m_image->Width() - 1, m_image->Height() - 1,
                           platform::ResolveColor(m_backgroundColor));
        m_preview->update();
    } else if (m_s.mEnabled) {
        if (m_s.mCurPos.LineIndex == 0) m_s.mCurPos.LineIndex = 1;
        DrawPreview(hlMainLevel, mc_Forward, false, 0);
    }
}

void GalleyPane::SetColumnWidth(qint32 value) {
    const qint32 usable = platform::CLng(double(m_preview->width()) - m_scroll->width() - 6);
    m_s.mColumnWidth = value == -1 || value > usable ? usable : value;
    Notify("ColumnWidth");
}

void GalleyPane::SetIncludeSectionBreaks(bool value) {
    m_s.mIncludeSectionBreaks = value;
    Refresh(false);
}

qint32 GalleyPane::DeepestLevelOfEntry(const QString& Entry) {
    const std::vector<QString> levels = EntryGathering::SplitEntry(Entry);
    const qint32 last = EntryGathering::LastFilledIndex(levels);
    return last == qint32(levels.size()) - 1 ? 9 : last;
}

bool GalleyPane::EntriesMatchToLevel(const QString& Entry1, const QString& Entry2,
                                     qint32 Level) const {
    const QStringList a = Entry1.split(QLatin1Char('\t'));
    const QStringList b = Entry2.split(QLatin1Char('\t'));
    qint32 last = Level;
    if (Level == hlUnknownLevel) {
        if (a.size() != b.size()) return false;
        last = qMin(qint32(a.size()) - 1, qint32(m_s.mSubheadingLevels));
    } else if (a.size() < Level + 1 || b.size() < Level + 1) {
        return false;
    }
    for (qint32 i = 0; i <= last; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

void GalleyPane::LineAtY(float Y, qint32& Level, qint32& RecNo) {
    SettleLines();
    RecNo = 0;
    for (qint32 i = 1; i <= ValidLines(); ++i) {
        const LineRecord& line = m_s.mPreview[size_t(i)];
        if (line.TopY <= Y && Y <= line.BotY) {
            Level = line.Level;
            RecNo = line.RecNo;
            return;
        }
    }
}

} // namespace Galley
