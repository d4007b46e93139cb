#pragma once

#include <QtGlobal>

namespace Ledger {

// Names one record of the grid's record source; 0 names none. The program's hosts hand out
// record numbers.
using Bookmark = qint64;

// The width of the vertical scroll bar and of the row selectors, and the height of the bottom
// strip, in pixels.
inline constexpr int ScrollBarExtent = 16;

// The room between a column heading's text and each side of its frame, in pixels.
inline constexpr int HeadingInset = 3;

enum GridAlign : int {
    galLeft = 0,
    galRight = 1,
    galJustify = 2,
};

// The look of a row selector.
enum eHeadingStyles : int {
    stLastUsed = -1,
    stNormal = 0,
    stCurrent = 1,
    stEdit = 2,
    stAppend = 3,
    stSelecting = 4,
    stCurSelecting = 5,
};

// How a drag marking that went beyond the view scrolls it.
enum eScrollModes : int {
    eAutoScrollNone = 0,
    eAutoScrollUp = 1,
    eAutoScrollDown = 2,
    eAutoScrollPgUp = 3,
    eAutoScrollPgDn = 4,
};

// What a move of the mouse with its button held does on the drawing surface.
enum eDragTypes : int {
    eDragNone = 0,
    eDragCell = 1,
    eDragColSizing = 2,
    eDragRowSizing = 3,
    eDragRowMarking = 4,
    eDragRows = 5,
    eDragPage = 6,
};

// What a drag started on the grid does with what it carries.
enum eDragModes : int {
    eDragCopy = 1,
    eDragMove = 2,
    eDragNot = 3,
};

// Why NewRecordCount is raised.
enum NewRecordCountReasons : int {
    rcrAppendBlank = 0,
    rcrCommitNew = 1,
    rcrPasteRecords = 2,
    rcrDeleteRecords = 3,
    rcrInitialize = 4,
    rcrRefreshRecordset = 5,
};

enum srSelectTypes : int {
    srMarkNone = 0,
    srMarkKeyboard = 1,
    srMarkMouse = 2,
    srMarkColumn = 3,
};

enum srDirection : int {
    srForward = 0,
    srBackward = 1,
    srNonContiguous = 2,
};

// Where ShowColumn puts a column back.
enum eShowPosition : int {
    spNatural = 0,
    spSpecified = 1,
    spAppend = 2,
    spPrepend = 3,
};

enum eBorderStyle : int {
    bsNone = 0,
    bsSingle = 1,
    bs3D = 2,
};

enum e3DStyle : int {
    sRaised = 0,
    sIndented = 1,
};

enum eVCRButton : int {
    eHome = 0,
    ePrevious = 1,
    eNext = 2,
    eEnd = 3,
};

enum eSelStates : int {
    ssOn = -1,
    ssOff = 0,
    ssToggle = 1,
};

// The kind of batch reported to the host in StartBatchEdit.
enum eBatchEditTypes : int {
    beToggleBold = 0,
    beToggleItalic = 1,
    beToggleUnderline = 2,
    beToggleStrikeThru = 3,
    beToggleSuperscript = 4,
    beToggleSubscript = 5,
    beToggleColor = 6,
    beToggleFont = 7,
    beDeleteFieldContents = 8,
};

// The case changes of the Sel...Case methods.
enum eFormatting : int {
    eFirstToLower = 0,
    eFirstToUpper = 1,
    eSwapCase = 2,
    eUpper = 3,
    eLower = 4,
    eTitle = 5,
};

enum eShiftStates : int {
    keyPlain = 0,
    keyShiftOnly = 1,
    keyCtrlOnly = 2,
    keyCtrlShift = 3,
    keyAltOnly = 4,
    keyAltShift = 5,
    keyAltCtrl = 6,
    keyCtrlAltShift = 7,
};

} // namespace Ledger
