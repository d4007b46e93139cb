#pragma once

#include "controls/galley/GalleyHost.h"
#include "controls/galley/GalleyTypes.h"
#include "core/format/Locators.h"
#include "core/format/SectionGroups.h"
#include "core/format/Sorting.h"
#include "core/format/SortingHost.h"
#include "core/format/cLocators.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeadingStyleInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/text/TarnText.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace Galley {

// The pane's routines that raise the record-source events and hand back the answers. The move
// routines keep the answer in the BOF or EOF flag; a found record clears both. Before raising,
// every answer is preset to what an unanswered event means: the end of data, not found, 0 or
// the empty text.
class RecordSource {
public:
    void SetHost(GalleyHost* host) { m_host = host ? host : &m_unanswered; }
    GalleyHost& Host() const { return *m_host; }
    // Where the notifications that only tell (Painted, NewCurrentRec) go: the host, unless a
    // listener is set (the pane turns them into its signals). Not owned.
    void SetListener(GalleyHost* listener) { m_listener = listener; }
    GalleyHost& Listener() const { return m_listener ? *m_listener : *m_host; }

    bool BOF = false;
    bool EOF_ = false;

    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool FindRecord(qint32 RecNo);
    bool FindClosestEntry(const QString& Entry);
    bool QueryBOF() const;
    bool QueryEOF() const;
    qint32 QueryRecord() const;
    QString QueryEntry() const;
    // The field as text; see GalleyHost::DBQueryField for the numbers.
    QString QueryField(qint16 FieldNo) const;
    qint16 QueryLabel() const;
    LocatorRecord QueryLocatorRecord() const;
    qint32 QueryRecordCount() const;

    // While a run over the whole index walks the records (Remember on, until it is turned off),
    // the source keeps the entry read of each record and which record a step forward left and
    // reached, as the host answered them, so that a record's neighbours are known without
    // asking the host again.
    void Remember(bool On);
    // The entries of a record and of the records before and after it in the walk (empty at
    // either end of the data); false when the walk did not show all three.
    bool Remembered(qint32 RecNo, QString& Entry, QString& Previous, QString& Next) const;

private:
    // A record number that stands for the end of data in the links.
    static constexpr qint32 kNone = -1;
    // Records numbered from this on are not remembered (they are asked of the host).
    static constexpr qint32 kRememberedRecords = 1 << 24;
    // The step state of the walk: the last move was no step forward, or went to the start.
    static constexpr qint32 kNoStep = -1;
    static constexpr qint32 kFromStart = -2;
    void Reached(qint32 RecNo) const;
    void ReadEntry(const QString& Entry) const;
    void Moved(qint32 From) const;

    GalleyHost m_unanswered;
    GalleyHost* m_host = &m_unanswered;
    GalleyHost* m_listener = nullptr;
    // The walk remembered (see Remember): the current record's place among the records seen
    // (-1 when not known), the place of the record a step forward left (or kFromStart, or
    // kNoStep), and each record seen once, with its entry and the records before and after it
    // (0 while not known, kNone at either end of the data).
    struct Seen {
        qint32 recNo = 0;
        qint32 previous = 0;
        qint32 next = 0;
        bool read = false;
        QString entry;
    };
    struct Walk {
        qint32 current = -1;
        qint32 from = kNoStep;
        std::vector<Seen> seen;
        // By record number: the record's place in seen, from 1; 0 for a record not seen.
        std::vector<qint32> place;
    };
    static qint32 PlaceOf(const Walk& walk, qint32 RecNo);
    mutable std::unique_ptr<Walk> m_walk;
};

// Everything the parts of the pane share: the copies of the host's settings, the pane's own
// sorting and locator objects, the line arrays and the state of an output run.
struct GalleyState : private SortingHost {
    GalleyState();
    GalleyState(const GalleyState&) = delete;
    GalleyState& operator=(const GalleyState&) = delete;

    RecordSource source;

    // Settings (element 0 of the heading styles is the separator style, level L is L + 1;
    // cross-references 0 main "see", 1 main "see also", 2 sub "see", 3 sub "see also").
    std::array<std::shared_ptr<iHeadingStyleInfo>, 8> mHeadingStyles;
    std::shared_ptr<iLocatorInfo> mLocatorInfo = std::make_shared<iLocatorInfo>();
    std::shared_ptr<iDocumentInfo> mDocumentInfo = std::make_shared<iDocumentInfo>();
    std::array<std::shared_ptr<iCrossRefInfo>, 4> mXrefInfo;
    std::shared_ptr<Sorting> mSorting = std::make_shared<Sorting>();
    std::shared_ptr<cLocators> mLocators = std::make_shared<cLocators>();
    std::shared_ptr<Locators> mLocatorList = std::make_shared<Locators>();
    SectionGroups mSecGroups;
    QString mSectionDefinitions;
    QString mIntroductoryNote;
    bool mIncludeSectionBreaks = true;
    qint16 mLinesAfterSecBreak = 0;
    qint16 mLinesBeforeSecBreak = 1;
    qint16 mSubheadingLevels = 1;
    bool mDoubleSpaced = false;
    bool mAutoMergeOrphans = true;
    bool mHideStartStopCodes = true;
    OutputFormats mOutputFormat = PresetRTF;
    TarnTextbox::TarnText mText;

    // Pane properties the output reads.
    gleViewModes mMode = vmMaster;
    bool mCommasInsideQuotes = false;
    bool mGenStrikeAsSmallCaps = false;
    bool mUseProgramFont = false;
    bool mDontShowAlhpaSeps = false;
    QString mFilename;
    qint32 mStatus = 0;
    bool mEscapePressed = false;
    bool mIgnoreAll = false;
    bool mEnabled = true;

    // The run.
    gleOutputType mOutputMode = omPreview;
    bool mGenerating = false;
    QString mNewLine;
    QString mParaStart;
    QString mParaEnd;
    std::array<QString, 14> mParagraphCodes;
    bool mXrefsAtBottom = false;
    std::array<QString, 3> mPhaseCaptions;
    qint32 mRecordCount = 0;
    std::vector<EntryLine> mEntryLines;
    // The preview's lines 1 to N; element 0 holds no paragraph.
    std::vector<LineRecord> mPreview = std::vector<LineRecord>(1);
    // The preview's geometry in pixels: the picture's height and the text column's width; the
    // text lines that fit (a cut last line included), the whole lines that fit, the lines the
    // builder is asked for and the lines shown.
    qint32 mPictureHeight = 0;
    qint32 mColumnWidth = 0;
    qint32 mLines = 0;
    qint32 mPageLines = 0;
    qint32 mLineTarget = 2;
    qint32 mLineCount = 0;
    bool mFilling = false;
    // A fill first gathers only a few entries more than the lines the last fills showed
    // (mShownLines) and keeps them when the lines shown come out as a full gathering would give
    // them; tests compare with full gatherings by switching mShortGathering off.
    qint32 mShownLines = 0;
    bool mShortGathering = true;
    // Counts the times the lines were built from the records, so a rebuild left for later can
    // tell whether the lines were built again since.
    quint64 mFills = 0;
    // The record of the current line, the bookmarked record (0: none) and the selected records
    // (a single element selects nothing).
    qint32 mCurRec = 0;
    qint32 mBookmarkRec = 0;
    std::vector<qint32> mSelectedRecs;
    // First-line and turnover indents in pixels, by level + 1 (0 the separator style).
    std::array<qint32, 8> mFirstIndents{};
    std::array<qint32, 8> mTurnoverIndents{};
    std::vector<LineRecord> mOutputLines;
    PositionRecord mCurPos;
    // The current line's level, the first record of a preview rebuilt from the very top, and
    // the host's flags: its records are ready to read, its record set must be requeried, the
    // preview is to be updated, and the picture has been painted.
    qint32 mCurLevel = 0;
    qint32 mTopRecNo = 0;
    bool mDataReady = false;
    bool mUpdateDynaset = false;
    bool mUpdatePreview = false;
    bool mPainted = false;
    QString mLastSectionLabel;
    std::vector<EditLocatorItem> mEditLocators;
    // The blank record a new heading was made with, until the heading has records of its own.
    qint32 mNewHeadingRecNo = 0;
    // The text of the file being written.
    QString mOut;
    // What a run has to tell its host once it is over (never a prompt inside the run).
    QStringList mNotices;

    bool RTFFormat() const { return mOutputFormat <= PresetRTFTabs; }
    bool Printing() const { return mOutputMode == omPrint; }
    // Heading style of a level, -1 the separator; created on first use. Another level is
    // errSubscriptOutOfRange.
    iHeadingStyleInfo& HeadingStyle(int Level);
    // Cross-reference settings 0 to 3, created on first use.
    iCrossRefInfo& XrefInfo(int Index);
    // The see or see-also settings of a heading level: none outside 0 to 6.
    iCrossRefInfo* XrefSettings(int Level, bool IsSeeAlso);
    // A record's heading path with the host's translations applied, levels 0 to the index's
    // subheading levels.
    std::vector<QString> GetEntryLevels();
    // The same for a heading path as the host answers it (levels joined by TAB).
    std::vector<QString> EntryLevels(const QString& Entry);
    // The same into Levels (not KnownLevels itself). A level read alike elsewhere, with the same
    // text and held or lacking alike, is not translated again: it is taken from an earlier level
    // of Entry or from KnownLevels, the levels of the path Known (an empty KnownLevels knows
    // none).
    void EntryLevels(const QString& Entry, std::vector<QString>& Levels, const QString& Known,
                     const std::vector<QString>& KnownLevels);
    QString ApplyEntryTranslations(const QString& Text);
    QString ApplyLocatorTranslations(const QString& Text);
    // The range dash of the locators: the start and stop codes' dash for the text formats,
    // the locator settings' range separator for RTF (an en dash written as the RTF word while
    // generating and as the character in the preview).
    void SetRangeDash();
    // A notice for the host, kept once.
    void Notice(const QString& Text);

private:
    void ApplyTranslations(QString& Field) override;
};

// Whether any of the items is of the kind.
bool ItemsHaveKind(const std::vector<LocatorItem>& Items, gleLocatorTypes Kind);

// Tells the host how far a run has come, each whole percentage once.
class ProgressPercent {
public:
    // A new run: its first percentage is told whatever it is.
    void Restart() { m_told = -1; }
    void Report(GalleyHost& Host, qint64 Done, qint64 Total);

private:
    qint16 m_told = -1;
};

// Whether the heading paths agree on levels 0 to UpTo (always when UpTo is negative).
bool SameHeading(const std::vector<QString>& A, const std::vector<QString>& B, int UpTo);

// The first of levels 0 to UpTo at which two heading paths (levels joined by TAB) differ, a
// level missing from a path counting as empty; UpTo + 1 when they agree on all of them.
int FirstDifferingLevel(QStringView A, QStringView B, int UpTo);

} // namespace Galley
