#pragma once

#include "controls/galley/LineMeasure.h"

#include <QString>
#include <array>

namespace Galley {

struct GalleyState;
class OutputCodes;
class HeadingText;
class IndexWriter;

// The settings of a line count and the results it brings back; lengths in twips.
struct PageMetrics {
    bool MonoSpaced = false;
    bool WrapLines = false;
    qint32 UnwrappedLineCount = 0;
    qint32 Height = 0;
    qint32 RightEdge = 0;
    std::array<qint32, 7> FirstIndents{};
    std::array<qint32, 7> TurnoverIndents{};
};

// Phase 3 of a line count: the output lines' texts as the writer prints them, counted and, when
// asked, measured in rows of the column.
class LineCounting {
public:
    LineCounting(GalleyState& state, const OutputCodes& codes, HeadingText& headings,
                 IndexWriter& writer)
        : m_s(state), m_codes(codes), m_headings(headings), m_writer(writer) {}

    // The column and indents: a monospaced count in Courier New 12 with ColumnWidth characters
    // and indents in steps; otherwise ColumnWidth twips and the heading styles' indents.
    void SetColumn(PageMetrics& Metrics, qint32 ColumnWidth, bool IndentWithTabs, qint16 Indent,
                   qint16 TurnoverIndent);
    static void FillIndentPositions(PageMetrics& Metrics, qint32 Unit, qint16 Indent,
                                    qint16 Turnover);
    // Rows when WrapLines is set, else lines.
    qint32 CountOutputEntry(PageMetrics& Metrics);
    qint32 MeasureEntryForCount(QString& Text, int Level, PageMetrics& Metrics);

private:
    GalleyState& m_s;
    const OutputCodes& m_codes;
    HeadingText& m_headings;
    IndexWriter& m_writer;
    LineMeasure m_measure;
};

} // namespace Galley
