#include "controls/galley/widgets/GalleyPane.h"

#include "controls/galley/GalleyColors.h"
#include "controls/galley/ScopeFlag.h"
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/PaneSurface.h"
#include "platform/draw/BackingImage.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/SystemColors.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace Galley {

namespace {

using platform::ResolveColor;

constexpr quint32 SecondaryHighlight = 0xD0D0D0;
constexpr quint32 ScrollBarSeparator = 0xF0F0F0;
constexpr qint32 LeftMargin = 5;
constexpr double Twips = platform::ScreenTwipsPerPixel;

} // namespace

qint32 GalleyPane::ValidLines() const {
    return qMax(0, qMin(m_s.mLineCount, qint32(m_s.mPreview.size()) - 1));
}

void GalleyPane::DrawPreview(qint32 Level, gleDirections Direction, bool IsTopXref,
                             qint32 HighLightRecNo) {
    SettleLines();
    if (!m_s.mEnabled) return;
    if (m_drawing) {
        platform::Beep();
        return;
    }
    ScopeFlag running(m_drawing);
    const qint32 current = m_s.mCurRec;
    {
        // The engine's drawing repaints the lines; Painted follows the secondary highlight.
        ScopeFlag defer(m_deferPainted);
        m_engine.Scrolling().DrawPreview(Level, Direction, IsTopXref);
    }
    if (HighLightRecNo != 0 && ValidLines() > 0) {
        HighlightRecord(HighLightRecNo);
        m_s.mCurRec = current;
    }
    emit Painted();
}

void GalleyPane::RedrawGalley(bool Update, bool Quiet) {
    (void)Quiet;
    if (m_rebuildPending) {
        // A redraw without a rebuild is left to the rebuild that is pending, unless the lines
        // were built afresh since it was left.
        if (!Update && m_s.mFills == m_fillsAtDefer) return;
        m_rebuildPending = false;
    }
    if (!m_s.mDataReady || !m_s.mEnabled) return;
    if (m_s.source.QueryRecordCount() == 0) m_s.mLineCount = 0;
    PreviewLines& preview = m_engine.Preview();
    preview.ComputeIndents();
    if (Update && ValidLines() > 0) {
        // The lines are built again from the first line, and the current line found again.
        const LineRecord& first = m_s.mPreview[1];
        PositionRecord start;
        preview.InitState(start, first.RecNo, first.Level, 1);
        start.XrefBelowHeading = first.XrefBelowHeading;
        const qint32 current = m_s.mCurPos.LineIndex;
        preview.FillPreviewArray(start, mc_Forward, false);
        if (!m_engine.Positioning().FindEntryGivenRecNoAndLevel(m_s.mCurRec, m_s.mCurLevel, true))
            m_s.mCurPos.LineIndex = current;
    }
    const qint32 valid = ValidLines();
    m_s.mTopRecNo = valid > 0 ? m_s.mPreview[1].RecNo : 0;
    m_linesPending = true;
    m_labels->update();
    m_preview->update();
    InitScrollbar();
    SyncScrollbar();
    HighlightCurrentLine(1);
}

void GalleyPane::DrawPendingLines() {
    if (!m_linesPending) return;
    m_linesPending = false;
    PreviewLines& preview = m_engine.Preview();
    for (qint32 i = 1; i <= ValidLines(); ++i) {
        if (preview.IsSelectedLine(i))
            PaintLine(i, platform::vbHighlight, platform::vbHighlightText);
        else
            PaintLine(i, m_backgroundColor, platform::vbWindowText);
    }
    ClearBelowLastLine();
    PaintHighlight();
}

void GalleyPane::PaintLine(qint32 Index, quint32 Back, quint32 Fore) {
    DrawPendingLines();
    const LineRecord& line = m_s.mPreview.at(size_t(Index));
    platform::BackingImage& image = *m_image;
    if (image.Width() <= 0 || image.Height() <= 0) return;
    image.FilledBox(0, line.TopY, image.Width() - 1, line.BotY - 1,
                    ResolveColor(m_backgroundColor));
    // A highlighted line has the colour behind its text rows.
    if (Back != m_backgroundColor)
        image.FilledBox(0, line.TextTop, m_s.mColumnWidth, line.TextBottom - 1, ResolveColor(Back));

    QString text = m_engine.PrvText(Index, true);
    if (m_s.mCommasInsideQuotes) text = m_engine.Codes().ApplyCommasInsideQuotes(text);
    // A link shows as its label, underlined in the ignored-text colour.
    if (m_s.mOutputFormat == PresetHTML)
        text = OutputCodes::StripAnchors(text, QStringLiteral("/y1/u1"), QStringLiteral("/u0/y0"));

    TarnTextbox::TarnText& renderer = m_s.mText;
    const QString font = renderer.DefaultFont();
    const float size = renderer.DefaultFontSize();
    const quint32 color = renderer.ForeColor();
    const PreviewLines::Style style = m_engine.Preview().LevelStyle(line.Level);
    const size_t slot = size_t(qBound(-1, line.Level, 6) + 1);
    renderer.SetDefaultFont(style.font);
    renderer.SetDefaultFontSize(style.size);
    renderer.SetForeColor(Fore);
    image.Text().SetFontBold(false);
    image.Text().SetFontItalic(false);
    image.Text().SetFontUnderline(false);
    image.Text().SetFontStrikethru(false);
    renderer.SetCanvas(&image.Text());
    renderer.WriteParagraph(text, qint32(line.TextTop * Twips), qint32(LeftMargin * Twips),
                            qint32(image.Height() * Twips), qint32(m_s.mColumnWidth * Twips),
                            qint32(m_s.mFirstIndents[slot] * Twips),
                            qint32(m_s.mTurnoverIndents[slot] * Twips));
    renderer.SetCanvas(nullptr);
    renderer.SetDefaultFont(font);
    renderer.SetDefaultFontSize(size);
    renderer.SetForeColor(color);
    if (m_showLabels) DrawLabelMarks(line.Locators, line.TopY, line.BotY);
    m_preview->update();
}

void GalleyPane::DrawLabelMarks(const std::vector<LocatorItem>& Items, qint32 Top, qint32 Bottom) {
    std::vector<qint16> labels;
    for (qint16 id = 1; id <= 9; ++id) {
        if (std::any_of(Items.begin(), Items.end(),
                        [id](const LocatorItem& item) { return item.LabelID == id; }))
            labels.push_back(id);
    }
    ClearLabelStrip(Top, Bottom);
    platform::BackingImage& strip = *m_labelImage;
    const quint32 face = ResolveColor(platform::vbButtonFace);
    if (!labels.empty()) {
        const qint32 width = platform::CLng(18.0 / double(labels.size()));
        for (qint32 i = 1; i <= qint32(labels.size()); ++i)
            strip.FilledBox(width * (i - 1) + 2, Top + 2, width * i + 2, Bottom - 2,
                            ResolveColor(LabelColor(labels[size_t(i - 1)])));
        DrawRoundedBox(strip, Top + 1, 1, 21, Bottom - 1, 0x000000, face);
    }
    m_labels->update();
}

void GalleyPane::ClearLabelStrip(qint32 Top, qint32 Bottom) {
    platform::BackingImage& strip = *m_labelImage;
    if (Top >= Bottom || strip.Width() <= 0) return;
    // The strip's own right edge line stays.
    strip.FilledBox(0, Top, strip.Width() - 2, Bottom - 1, ResolveColor(platform::vbButtonFace));
}

void GalleyPane::HighlightCurrentLine(int Mode) {
    SettleLines();
    qint32& current = m_s.mCurPos.LineIndex;
    current = qMin(current, ValidLines());
    if (current <= 0) return;
    if (Mode != 1) {
        PaintLine(current, m_backgroundColor, platform::vbWindowText);
        return;
    }
    const LineRecord& line = m_s.mPreview[size_t(current)];
    m_s.mCurPos.RecNo = m_s.mCurRec = line.RecNo;
    m_s.mCurLevel = line.Level;
    // Pending lines are drawn with the highlight.
    if (!m_linesPending) PaintHighlight();
    m_strip->SetPainting(m_painting);
    m_strip->LoadEditBoxes();
}

void GalleyPane::PaintHighlight() {
    const qint32 current = m_s.mCurPos.LineIndex;
    if (current <= 0 || current > ValidLines()) return;
    // With records selected every line of them is highlighted, not the current line alone.
    if (m_s.mSelectedRecs.size() < 2) {
        PaintLine(current, platform::vbHighlight, platform::vbHighlightText);
    } else {
        for (qint32 i = ValidLines(); i >= 1; --i) {
            if (m_engine.Preview().IsSelectedLine(i))
                PaintLine(i, platform::vbHighlight, platform::vbHighlightText);
        }
    }
}

void GalleyPane::HighlightRecord(qint32 RecNo) {
    for (qint32 i = 1; i <= ValidLines(); ++i) {
        const LineRecord& line = m_s.mPreview[size_t(i)];
        if (line.RecNo != RecNo) continue;
        const qint32 index = m_s.mCurPos.LineIndex;
        const qint32 record = m_s.mCurPos.RecNo;
        m_s.mCurPos.RecNo = m_s.mCurRec = line.RecNo;
        m_s.mCurLevel = line.Level;
        PaintLine(i, SecondaryHighlight, platform::vbWindowText);
        m_s.mCurPos.LineIndex = index;
        m_s.mCurPos.RecNo = record;
        return;
    }
}

void GalleyPane::ClearBelowLastLine() {
    platform::BackingImage& image = *m_image;
    const qint32 valid = ValidLines();
    const qint32 y = valid > 0 ? m_s.mPreview[size_t(valid)].BotY : 0;
    if (y < image.Height())
        image.FilledBox(0, y, image.Width() - 1, image.Height() - 1,
                        ResolveColor(m_backgroundColor));
    ClearLabelStrip(y, m_labelImage->Height());
    // The line that parts the text from the scroll bar.
    const int x = image.Width() - (m_scroll->width() + 1);
    image.Line(x, 0, x, image.Height(), ScrollBarSeparator);
    m_labels->update();
    m_preview->update();
}

void GalleyPane::ClearSelection() {
    if (m_s.mSelectedRecs.size() < 2) return;
    m_s.mSelectedRecs.assign(1, 0);
    RedrawGalley(false, false);
}

void GalleyPane::SettleLines() {
    // Not inside a build of the lines, which a host's answer may read the pane from.
    if (!m_rebuildPending || m_s.mFilling) return;
    ScopeFlag painting(m_painting);
    RedrawGalley(m_s.mFills == m_fillsAtDefer, false);
}

void GalleyPane::Refresh(bool TimeDelayed) {
    ScopeFlag painting(m_painting);
    const quint64 fills = m_s.mFills;
    // The editor strip shows in edit view without in-place editing.
    LayoutBorder();
    if (!m_s.mDataReady && m_s.mEnabled) {
        DrawPendingLines();
        m_image->FilledBox(0, 0, m_image->Width() - 1, m_image->Height() - 1,
                           ResolveColor(m_backgroundColor));
    } else if (TimeDelayed && m_s.mPreview.size() > 1 && m_s.mDataReady && m_s.mEnabled) {
        // A new size has rebuilt the lines already; otherwise the rebuild waits.
        if (m_s.mFills == fills) {
            MeasurePreview();
            if (!m_rebuildPending) QTimer::singleShot(0, this, [this] { SettleLines(); });
            m_rebuildPending = true;
            m_fillsAtDefer = m_s.mFills;
        }
    } else if (m_s.mPreview.size() > 1) {
        Resize();
        RedrawGalley(false, false);
    }
    m_labels->update();
    m_preview->update();
}

void GalleyPane::Reset() {
    m_s.mPainted = false;
    Refresh(false);
    DrawPendingLines();
    m_image->FilledBox(0, 0, m_image->Width() - 1, m_image->Height() - 1,
                       ResolveColor(m_backgroundColor));
    m_preview->update();
}

} // namespace Galley
