#pragma once

#include "controls/galley/GalleyTypes.h"
#include "controls/galley/LineMeasure.h"

#include <QString>

namespace Galley {

class GalleyEngine;
struct GalleyState;

// The preview's lines: built from a start position with generation's own line building, run-in
// merged in data-entry view, given their prefixes and suffixes, measured and laid out down the
// picture; and the small routines over the built lines that scrolling and painting share.
class PreviewLines {
public:
    explicit PreviewLines(GalleyEngine& engine);

    // Rebuilds the preview from State's record (the first record when it is gone), and with
    // FillUp moves the start back until the picture is full. An empty index leaves no lines.
    void FillPreviewArray(PositionRecord& State, gleDirections Direction, bool FillUp);
    // The lines of consecutive entries from State, built until they are taller than the
    // picture and one line more. A start the host does not find leaves the lines as they are.
    // A start on the cross-reference line below a heading (named one level below the heading)
    // or on a bottom "see also" paragraph (one of the heading's "see also" records, one level
    // below the heading) shows that line first.
    void FormatPreviewLocators(PositionRecord& State, qint32 Count);
    // With FirstLine, the lines before that line are left out. With Short, the entries were
    // gathered short of the full count: answers whether the lines kept are the ones a full
    // gathering gives (otherwise the caller gathers in full).
    bool FormatEntryLocators(const PositionRecord* FirstLine = nullptr, bool Short = false);
    // How far up an orphan line's merge reaches: the lines of its own heading path.
    static constexpr qint32 kMergeReach = 10;
    void AddPreviewAffixes();
    // Space before and after, rows and height of one line.
    void MeasureLine(qint32 Index);
    // The height in pixels of a record's line at Level; 0 when the host does not find it.
    qint32 LayoutEntryLines(qint32 RecNo, qint32 Level);
    // The height in pixels of a record's line at its own deepest level, and the rows of its line
    // at Level: its heading text and Page field, or the Page field alone for a cross-reference
    // line. A record that is gone is 0 high and one row.
    qint32 EntryHeight(qint32 RecNo, bool XrefLine);
    qint32 EntryLineCount(qint32 RecNo, qint32 Level, bool XrefLine);
    void ComputeIndents();
    // Drops the first Offset lines.
    void OffsetPreviewArray(qint32 Offset);

    void InitState(PositionRecord& State, qint32 RecNo, qint32 Level, qint32 Index) const;
    bool IsRecordShown(qint32 RecNo) const;
    qint32 FirstCutLine() const;
    qint32 LastWholeLine() const;
    void UpdateLineCount();
    // The current line follows the current record; lines showing the bookmarked record are
    // marked.
    void MarkBookmarkedLines();
    bool IsSelectedLine(qint32 Index) const;
    // The deepest non-empty level of a record; hlUnknownLevel when it is gone or has none.
    gleHeadingLevel DeepestLevelOfRecord(qint32 RecNo);
    // The entry's levels cut or padded to exactly Count + 1; "" stays "".
    static QString PadEntryLevels(const QString& Entry, qint32 Count);
    // An inline code whose "/" was escaped as four backslashes.
    static bool IsEscapedCode(const QString& Text);

    // The font and paragraph spacing of a level's lines (the program's font when the pane uses
    // it).
    struct Style {
        QString font;
        float size = 0;
        qint32 spaceBefore = 0;
        qint32 spaceAfter = 0;
    };
    Style LevelStyle(qint32 Level);

private:
    // Drops the lines before the cross-reference line (XrefBelowHeading) or the bottom
    // paragraph that Line names; false when no line is that one.
    bool DropLinesBefore(const PositionRecord& Line);
    // The text of a record's line by the rule EntryHeight and EntryLineCount share.
    QString EntryText(bool XrefLine, const QString& Heading);
    // Rows and the height of one row in pixels.
    LineMeasure::Result MeasureText(const QString& Text, qint32 Level, const Style& style);

    GalleyEngine& m_engine;
    GalleyState& m_s;
    LineMeasure m_measure;
};

} // namespace Galley
