#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace Galley {

// The level of a line of the formatted index.
enum gleHeadingLevel : qint32 {
    hlUnknownLevel = -3,
    hlPageLevel = -2,
    hlSeparatorLevel = -1,
    hlMainLevel = 0,
    hlSub1Level = 1,
    hlSub2Level = 2,
    hlSub3Level = 3,
    hlSub4Level = 4,
    hlSub5Level = 5,
    hlSub6Level = 6,
    hlSub7Level = 7,
    hlSub8Level = 8,
    hlSub9Level = 9,
};

// The actions a heading command asks the host to carry out.
enum gleEditCommands : qint32 {
    gecSwap = 0,
    gecPromote = 1,
    gecDemote = 2,
    gecCombine = 3,
    gecShiftLeftToMain = 4,
    gecShiftLeft = 5,
    gecShiftRight = 6,
    gecDeleteAllPagesForEntry = 7,
    gecDuplicate = 8,
    gecRemoveSubsKeepLocators = 9,
    gecRename = 10,
    gecSwapAndCombine = 11,
    gecCollapseHeading = 12,
    gecNewChildTakeLocator = 13,
    gecSplit = 14,
    gecCutHeading = 15,
    gecCopyHeading = 16,
    gecPasteHeading = 17,
    gecDeleteHeading = 18,
    gecSwapAcronym = 19,
    gecToggleSeeSeeAlso = 20,
    gecConvertCrossRef = 21,
};

// The case conversions of heading text.
enum gleConversionTypes : qint32 {
    glToUpper = 0,
    glToLower = 1,
    glFirstToUpper = 2,
    glFirstToLower = 3,
    glChangeCase = 4,
    glTitleCase = 5,
    glInitialCap = 6,
};

// The character styles, fonts 1 to 9 and colours 1 to 9 of heading text.
enum gleStyleTypes : qint32 {
    glPlain = 0,
    glBold = 1,
    glItalic = 2,
    glUnderline = 3,
    glStrikeOut = 4,
    glSuperscript = 5,
    glSubscript = 6,
    glIgnoreText = 7,
    glHideText = 8,
    glNoteText = 9,
    glFont1 = 10,
    glFont9 = 18,
    glColor1 = 19,
    glColor9 = 27,
};

enum gleAddNewAction : qint32 {
    ganNewMain = 0,
    ganNewSameLevel = 1,
    ganNewChild = 2,
};

enum gleNewRecordCountReasons : qint32 {
    glAddedRecords = 0,
    glDeletedRecords = 1,
};

// The rendition the shared text routines produce: the preview's, or the output file's while the
// index is generated or its lines counted.
enum gleOutputType : qint32 {
    omPreview = 0,
    omPrint = 1,
};

enum gleLocatorTypes : qint32 {
    ltpage = 0,
    ltSee = 1,
    ltSeeAlso = 2,
};

// The pane's view mode: edit view (master), data-entry view (slave) or the browse pane.
enum gleViewModes : qint32 {
    vmMaster = 0,
    vmSlave = 1,
    vmBrowse = 2,
};

// The edit box being edited: the editor strip's heading, locator and cross-reference boxes, or
// the in-place editor's.
enum gleActiveControl : qint32 {
    acHeading = 0,
    acPage = 1,
    acXref = 2,
    acIPHeading = 3,
    acIPPage = 4,
    acIPXref = 5,
};

// One locator or cross-reference target of one record.
struct LocatorItem {
    qint32 RecNo = 0;
    qint16 LabelID = 0;
    // The locator, or a cross-reference's target without its "see " or "see also ".
    QString Text;
    gleLocatorTypes Kind = ltpage;
};

// One heading level gathered from the host's records; item 0 carries the record the heading
// came from.
struct EntryLine {
    std::vector<LocatorItem> Locators;
    QString Text;
    qint32 Level = 0;
    bool OrphanXref = false;
};

// One printed paragraph of the preview or of the index file.
struct LineRecord {
    QString Text;
    qint32 Level = 0;
    qint32 LowestLevel = 0;
    qint32 MergedRecNo = 0;
    std::vector<LocatorItem> Locators;
    bool HasChildren = false;
    bool HasPages = false;
    bool IsXref = false;
    qint32 RecNo = 0;
    bool XrefBelowHeading = false;
    bool XrefOwnLine = false;
    bool IsBookmarked = false;
    bool HasOrphanXref = false;
    qint16 FirstLineNo = 0;
    qint16 LineCount = 0;
    qint32 TextTop = 0;
    qint32 TextBottom = 0;
    qint32 TopY = 0;
    qint32 BotY = 0;
    qint32 SpaceBefore = 0;
    qint32 SpaceAfter = 0;
    qint32 Height = 0;
};

// A place in the formatted index: a line, the record shown there and its heading level.
struct PositionRecord {
    qint32 LineIndex = 0;
    qint32 RecNo = 0;
    qint32 Level = 0;
    // The line is the cross-reference line below its heading.
    bool XrefBelowHeading = false;
};

// How far a scroll moves the preview.
enum gleMoveMethod : qint32 {
    glOneLine = 0,
    glThreeLines = 1,
    glOnePage = 2,
    glUseCount = 3,
};

// Which way the preview is filled from its start.
enum gleDirections : qint32 {
    mc_Forward = 0,
    mc_Backward = 1,
};

// One locator or cross-reference of the heading being edited.
struct EditLocatorItem {
    qint32 Kind = 0; // 0 a page locator, 1 "see", 2 "see also"
    QString Text;
    qint32 RecNo = 0;
};

} // namespace Galley
