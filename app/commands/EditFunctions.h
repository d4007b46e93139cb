#pragma once

#include "app/commands/CommandServices.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The shared heading routines of the record commands: collecting the records of a heading or of
// an entry in the order of the formatted index, converting a cross-reference into a double
// posting, toggling see and see also, the acronym swap, SmartSwap and the removal of duplicate
// records within a heading. They work on the "Preview" view of the open index.
class EditFunctions {
public:
    // Converts the cross-reference of record XrefRecNo into copies of its target's records
    // under the record's own heading and deletes the cross-reference record. The views end on
    // the first copy, whose records are marked in the grid.
    void ConvertCrossReference(qint32 XrefRecNo);
    // The expansion and the acronym in parentheses after it exchanged; Text receives the
    // result, which is also returned.
    QString SwapAcronym(QString& Text) const;
    // Switches the record's cross-reference between "see " and "see also ".
    void ToggleSeeSeeAlso(qint32 RecNo);
    // Prepares an upper and a lower heading level for being exchanged: connecting words of the
    // SmartSwap list move from the lower text to the upper, and the capitals of their first
    // letters are exchanged when the index asks for it.
    void HandleSmartSwap(const QString& Upper, const QString& Lower, QString& NewUpper,
                         QString& NewLower) const;
    // The text without its leading (or else trailing) SmartSwap words.
    QString RemoveSmartSwapText(const QString& Text) const;
    // The records whose levels 0 to Level equal those of CurRecNo (the heading with all its
    // subheadings), or whose whole heading path does (an entry). False, and the list is left as
    // it was, when the record is not in the view or Level is outside 0 to 6. SelectEntry gives
    // an empty list when the record belongs to a subentry below Level.
    bool SelectHeading(qint32 CurRecNo, qint32 Level, RecordList& Records) const;
    bool SelectEntry(qint32 CurRecNo, qint32 Level, RecordList& Records) const;
    // Deletes the records of the heading that repeat their neighbour before them exactly (path
    // and locator field), in one step; the record to show afterwards.
    qint32 DeleteDuplicatesInHeading(qint32 CurRecNo, qint32 Level, RecordList& Records) const;

    // The heading path without its first Count levels, in stored form; "" when none remain.
    static QString RemoveLeadingLevels(const QString& Entry, int Count);

private:
    QString FindLeadingSmartSwapText(const QString& Text) const;
    QString FindTrailingSmartSwapText(const QString& Text, bool StripBrackets) const;
    bool Collect(qint32 CurRecNo, int LastLevel, RecordList& Records, bool ByRecordField) const;
};

} // namespace TarnIndex
