#include "controls/galley/LineCounting.h"

#include "controls/galley/GalleyState.h"
#include "controls/galley/HeadingText.h"
#include "controls/galley/IndexWriter.h"
#include "controls/galley/OutputCodes.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace Galley {

namespace {

const QString MonoFont = QStringLiteral("Courier New");
constexpr float MonoSize = 12;

qint32 LineCountingNearest(double value) {
    return qint32(platform::RoundHalfEven(value));
}

} // namespace

void LineCounting::FillIndentPositions(PageMetrics& Metrics, qint32 Unit, qint16 Indent,
                                       qint16 Turnover) {
    const float step = float(Indent) * float(Unit);
    for (int i = 0; i <= 6; ++i) {
        Metrics.FirstIndents[size_t(i)] = LineCountingNearest(double(float(i) * step));
        Metrics.TurnoverIndents[size_t(i)] =
            Metrics.FirstIndents[size_t(i)] + (Turnover - Indent) * Unit;
    }
}

void LineCounting::SetColumn(PageMetrics& Metrics, qint32 ColumnWidth, bool IndentWithTabs,
                             qint16 Indent, qint16 TurnoverIndent) {
    if (Metrics.MonoSpaced) {
        Metrics.RightEdge = LineCountingNearest(
            m_measure.TextWidth(QString(qMax(0, ColumnWidth), u' '), MonoFont, MonoSize));
        const qint32 unit =
            IndentWithTabs
                ? 720
                : LineCountingNearest(m_measure.TextWidth(QStringLiteral(" "), MonoFont, MonoSize));
        FillIndentPositions(Metrics, unit, Indent, TurnoverIndent);
        return;
    }
    Metrics.RightEdge = ColumnWidth;
    for (int l = 0; l <= 6; ++l) {
        const iParagraphInfo& p = *m_s.HeadingStyle(l).Paragraph();
        Metrics.FirstIndents[size_t(l)] = LineCountingNearest(double(p.Indent()) * 1440);
        Metrics.TurnoverIndents[size_t(l)] = LineCountingNearest(double(p.Turnover()) * 1440);
    }
}

qint32 LineCounting::CountOutputEntry(PageMetrics& Metrics) {
    m_s.source.Host().CMDStartProgress(m_s.mPhaseCaptions[2]);
    m_measure.SetFonts(*m_s.mText.Fonts());
    auto& lines = m_s.mOutputLines;
    const int n = int(lines.size()) - 1;
    bool newLineBefore = false;
    int prevLevel = 0;
    qint32 count = 0;
    qint32 rows = 0;
    for (int i = 1; i <= n; ++i) {
        LineRecord& line = lines[size_t(i)];
        const int level = line.Level;
        QString t;
        if (i > 1) {
            const int k = m_writer.FindChildSuffix(level, prevLevel, lines[size_t(i - 1)].HasPages);
            if (k)
                t = m_writer.ConvertNewLines(m_s.HeadingStyle(prevLevel).Suffix(k), level,
                                             newLineBefore);
        }
        line.Text = m_headings.ApplyUserCoding(line.Text, level);
        t += m_s.mCommasInsideQuotes ? m_codes.ApplyCommasInsideQuotes(line.Text) : line.Text;
        const int s = m_writer.FindBasicSuffix(level, line.HasPages);
        if (s)
            t += m_writer.ConvertNewLines(m_s.HeadingStyle(level).Suffix(s), level, newLineBefore);
        t.replace(QStringLiteral("\\endash "), QString(QChar(0x2013)));
        ++count;
        if (Metrics.WrapLines) rows += MeasureEntryForCount(t, level, Metrics);
        prevLevel = level;
        m_s.source.Host().CMDUpdateProgress(qint16(LineCountingNearest(double(i) / n * 100)));
    }
    Metrics.UnwrappedLineCount = count;
    return Metrics.WrapLines ? rows : count;
}

qint32 LineCounting::MeasureEntryForCount(QString& Text, int Level, PageMetrics& Metrics) {
    TarnTextbox::TarnText& text = m_s.mText;
    if (m_s.mOutputFormat == PresetHTML) Text = OutputCodes::StripAnchors(Text);
    text.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
    Text = Sorting::RemoveNoteTextCodes(
        text.GetTarnText(TarnTextbox::dfNoNoteOrHiddenText, false, false));
    if (m_s.mCommasInsideQuotes && m_s.mOutputFormat != PresetHTML)
        Text = m_codes.ApplyCommasInsideQuotes(Text);
    const TarnTextbox::iStyle& font = *m_s.HeadingStyle(Level).Font();
    const LineMeasure::Result r = m_measure.Measure(
        Text, font.Name(), font.Size(), 0, Metrics.RightEdge, Metrics.FirstIndents[size_t(Level)],
        Metrics.TurnoverIndents[size_t(Level)]);
    Metrics.Height = LineCountingNearest(Metrics.Height + r.LineHeight * r.Lines);
    return r.Lines;
}

} // namespace Galley
