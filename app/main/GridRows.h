#pragma once

#include "app/data/RecordColumns.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}

namespace TarnIndex {

// What the grid's row and cell handlers need of the main window besides the grid. Each entry
// left empty is skipped.
struct GridWindowHooks {
    // The formatted-index pane beside the grid: the locator parser of the range checks, and the
    // pane that follows the heading being typed.
    Galley::GalleyPane* Pane = nullptr;
    // Restarts the one-shot timer that moves the pane to the grid's record.
    std::function<void()> RestartPaneFollow;
    // Brings the bold, italic, underline and strike-through tools in line with the grid.
    std::function<void()> CheckAttributeStatus;
    // Whether the reveal-codes bar shows, and the text it shows.
    std::function<bool()> RevealCodesShown;
    std::function<void(const QString& Text)> SetRevealCodesText;
};

// Program-wide flags of data entry that other parts set.
struct EntryCheckFlags {
    // True while a failed cross-reference check moves the grid, so those moves are not checked.
    bool XrefCheckBusy = false;
    // True after the keyboard handler moved the pane itself: the next row change leaves it.
    bool PaneMovedByKeys = false;
};
EntryCheckFlags& EntryChecks();

// What the grid's row handlers keep between leaving a row and reaching the next.
struct GridRowState {
    std::array<QString, 10> mRowLevelTexts;
    QString mRowPageText;
    // The locator of some row was modified since the last completed row change.
    bool mRowPageModified = false;
    qint32 mRowRecNo = 0;
    QString mXrefText;
    QStringList mXrefTargets;
    bool mPageRangeExpanded = false;
    QString mPageRangeMessage;
    bool mBlankPageWarned = false;
    // The "Preview" view was requeried after the last row change and nothing was saved since,
    // so the new row's append need not requery it again.
    bool PreviewFresh = false;
    // Rows still to pass before the next page-number notice may show.
    qint32 mReminderQuietCount = 0;
    qint32 mBlankPageWarnedRecNo = 0;
    // A second entry made from the record just finished: pending from the new row's defaults
    // until the same append commits it, then being added during the next append.
    bool MaidenEntryPending = false;
    bool AddingMaidenEntry = false;
    QStringList MaidenEntryFields; // main heading, subheadings 1 and 2, locator
    bool AutoEntryPending = false;
    bool AddingAutoEntry = false;
    QStringList AutoEntryFields; // main heading to subheading 6, then the locator
};

// A locator field parsed by the pane's locator parser with its page ranges written out in full
// (range expansion is off again afterwards): the field in input form, unless it is a
// cross-reference, and whether its range is valid.
struct ParsedLocator {
    QString Formed;
    bool CrossReference = false;
    bool RangeValid = true;
    qint32 Page1Val = 0;
    qint32 Page2Val = 0;
};
ParsedLocator ParseLocatorWithRanges(Galley::GalleyPane& Pane, const QString& Text);

// A locator with its page range written in full, for a new row or a duplicate: Page, or with
// Page empty the grid's current row, whose Page is then rewritten. A cross-reference, a field
// without "-" and a failing look-up come back unchanged; a range that runs backwards is written
// in full all the same and warned about.
QString CheckPageRange(Ledger::Ledger& Grid, Galley::GalleyPane& Pane, const QString& Page);

// A text with every two adjacent spaces made one, in one pass from left to right.
QString CollapseDoubleSpaces(const QString& Text);

} // namespace TarnIndex
