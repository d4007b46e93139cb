#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <QtGlobal>

namespace Galley {

class GalleyEngine;
struct GalleyState;

// Showing a given record: the preview is rebuilt so that the record's line is visible, at the
// top or about a quarter of the way down the picture, and that line becomes the current line.
class RecordPositioning {
public:
    explicit RecordPositioning(GalleyEngine& engine);

    // Shows RecNo at Level while the pane is enabled and its data ready; a record the host does
    // not find leaves the preview as it was.
    void DisplayTopicByRecNo(qint32 RecNo, qint32 Level, bool Center);
    // Makes RecNo the current record and shows it centred.
    void UpdateNow(qint32 RecNo, qint32 HeadingLevel);
    // Shows the line nearest to a TAB-joined heading path cut to levels 0 to Level; Level
    // becomes the level of the line reached.
    void GotoSpecificEntry(const QString& TabDelimitedEntry, qint32& Level);
    // Finds the line of the built preview that shows CurRec at CurLevel, else the last line
    // showing it; with InitCurState that line becomes the current position.
    bool FindEntryGivenRecNoAndLevel(qint32 CurRec, qint32 CurLevel, bool InitCurState);
    // The current position's record when the host still finds it, else 0.
    qint32 CurBookmark();
    // The current record number, whole.
    qint32 CurRec() const;
    // The level of the current line; 0 without lines.
    qint32 Level() const;
    // The current line's level, or the record's deepest level for a line with a merged deeper
    // heading.
    qint32 LevelAdjustedForMergedHeadings();
    // Tells the listener that RecNo is the current record, at the current line's level.
    void AnnounceCurrentLine(qint32 RecNo, gleHeadingLevel DBLevel = hlUnknownLevel);
    static qint32 LevelsGivenEntry(const QString& Entry);
    void PreviewChanged();

    // The host's current record shown at the top (its deepest level) or centred.
    void ShowRecord(bool Center, qint32 Level);
    // Whether a line shows the record: among its locator items or as its merged heading.
    static bool LineShowsRecord(const LineRecord& Line, qint32 RecNo);

private:
    void ShowCentred(qint32 Level);

    GalleyEngine& m_engine;
    GalleyState& m_s;
    bool m_showing = false;
};

} // namespace Galley
