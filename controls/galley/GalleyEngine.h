#pragma once

#include "controls/galley/EntryGathering.h"
#include "controls/galley/GalleyState.h"
#include "controls/galley/HeadingEdits.h"
#include "controls/galley/HeadingText.h"
#include "controls/galley/IndexWriter.h"
#include "controls/galley/LineCounting.h"
#include "controls/galley/LineWalking.h"
#include "controls/galley/LocatorText.h"
#include "controls/galley/OrphanMerging.h"
#include "controls/galley/OutputCodes.h"
#include "controls/galley/PreviewLines.h"
#include "controls/galley/PreviewScrolling.h"
#include "controls/galley/RecordPositioning.h"
#include "controls/galley/RtfProlog.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace Galley {

// The formatted-index engine without a widget: it takes the index's settings from its host,
// reads the records through the host's record-source events and generates the finished index
// file. Its parts share one state; the pane and the line count build on the same parts.
class GalleyEngine {
public:
    explicit GalleyEngine(GalleyHost* host = nullptr);
    GalleyEngine(const GalleyEngine&) = delete;
    GalleyEngine& operator=(const GalleyEngine&) = delete;

    // The host that answers the events; none answers nothing. The host outlives the engine.
    void SetHost(GalleyHost* host) { m_state.source.SetHost(host); }

    // Settings intake: the host passes the index, sorting, locator and document settings in
    // that order; the engine keeps copies of its own.
    void SetConfig_IndexInfo(const iIndexInfo& Config);
    void SetConfig_SortingInfo(const iSortingInfo& Config);
    void SetConfig_LocatorInfo(const iLocatorInfo& Config);
    void SetConfig_DocumentInfo(const iDocumentInfo& Config);
    // Index 0 (main heading) to 6 (subheading 6); another is errSubscriptOutOfRange.
    void SetConfig_HeadingInfo(int Index, const iHeadingStyleInfo& Config);
    void SetConfig_SeparatorInfo(const iHeadingStyleInfo& Config);
    // Index 1 to 4; another does nothing.
    void SetConfig_CrossRefInfo(int Index, const iCrossRefInfo& Config);
    void SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float DefaultFontSize,
                           const TarnTextbox::TarnIndexColors& Colors);
    // The engine's own heading styles and format priorities, as a new pane has them.
    void ResetToStartUpDefaults();

    // Section groups and keys, made by the engine's own sorting and locator objects.
    void SecGroupAdd(const QString& Section, const QString& Members, bool Suppress, bool Protected);
    std::shared_ptr<SectionGroup> SecGroupGet(const QVariant& Index) const;
    void SecGroupRemove(const QVariant& Index);
    void SecGroupsClear();
    void SecGroupCreateDefaultSections();
    SectionGroups& SecGroups() { return m_state.mSecGroups; }
    const QString& SectionDefinitions() const { return m_state.mSectionDefinitions; }
    void SetSectionDefinitions(const QString& value);
    QString MakePageKey(const QString& Field);
    QString MakeSortKey(const QString& Entry, const QString& Page);
    QString MakeSortKeyA(const std::vector<QString>& Flds, const QString& Page);
    QString SortField(const QString& Field, gleHeadingLevel HeadingLevel, bool RemoveSectionInfo,
                      bool SeekSort);
    Sorting& SortingObj() { return *m_state.mSorting; }
    cLocators& LocatorsObj() { return *m_state.mLocators; }
    // Section label 1 to 9 of the held locator; another Index reads "" and sets nothing.
    QString SectionLabel(int Index) const;
    void SetSectionLabel(int Index, const QString& value);
    static QString JoinSectionDefs(const std::vector<glSectionGroups>& Sections, int Offset);

    // Properties the output reads.
    OutputFormats OutputFormat() const { return m_state.mOutputFormat; }
    void SetOutputFormat(OutputFormats value) { m_state.mOutputFormat = value; }
    const QString& IntroductoryNote() const { return m_state.mIntroductoryNote; }
    void SetIntroductoryNote(const QString& value) { m_state.mIntroductoryNote = value; }
    qint16 LinesAfterSecBreak() const { return m_state.mLinesAfterSecBreak; }
    void SetLinesAfterSecBreak(qint16 value) { m_state.mLinesAfterSecBreak = value; }
    qint16 LinesBeforeSecBreak() const { return m_state.mLinesBeforeSecBreak; }
    void SetLinesBeforeSecBreak(qint16 value) { m_state.mLinesBeforeSecBreak = value; }
    bool CommasInsideQuotes() const { return m_state.mCommasInsideQuotes; }
    void SetCommasInsideQuotes(bool value) { m_state.mCommasInsideQuotes = value; }
    bool GenStrikeAsSmallCaps() const { return m_state.mGenStrikeAsSmallCaps; }
    void SetGenStrikeAsSmallCaps(bool value) { m_state.mGenStrikeAsSmallCaps = value; }
    gleViewModes Mode() const { return m_state.mMode; }
    void SetMode(gleViewModes value) { m_state.mMode = value; }
    const QString& Filename() const { return m_state.mFilename; }
    void SetFilename(const QString& value) { m_state.mFilename = value; }
    qint32 Status() const { return m_state.mStatus; }
    bool EscapePressed() const { return m_state.mEscapePressed; }
    bool IgnoreAll() const { return m_state.mIgnoreAll; }
    void SetIgnoreAll(bool value) { m_state.mIgnoreAll = value; }
    bool Enabled() const { return m_state.mEnabled; }

    // Coded text in the output format's codes (or the preview's form).
    QString ConvertFormatting(const QString& fmtText) const {
        return m_codes.ConvertFormatting(fmtText);
    }
    QString ApplyUserCoding(const QString& Temp, int Level) const {
        return m_headings.ApplyUserCoding(Temp, Level);
    }

    // Writes the index to Filename in the output format. The file is written whole to a
    // temporary file beside it and takes its place only when the run succeeded, so a failed run
    // leaves an earlier file as it was. On failure Status receives the number, " - " and the
    // description; on success it is left as passed.
    void GenerateForPrint(QString& Status);
    // What the last run has to tell the user (an invalid locator range, a text file written as
    // UTF-8); the host shows it after the run.
    const QStringList& Notices() const { return m_state.mNotices; }

    // How long the finished index is, without writing it: the output lines (UnwrappedLineCount)
    // and, with WrapLines, the rows they wrap into in the column (the result) and the pages
    // that makes; otherwise the result is the number of lines and PageCount 0. The count
    // builds the lines exactly as generation does. A failure is kept as a notice ("Error in
    // GetLineCount: " and its number) and the results are what the steps that ran left.
    qint32 GetLineCount(bool MonoSpaced, qint32 ColumnWidth, bool IndentWithTabs, qint16 Indent,
                        qint16 TurnoverIndent, bool WrapLines, qint32& UnwrappedLineCount,
                        float& PageCount);

    // Asks the host to toggle a label (-1: the pane's own choice) on the heading of the current
    // preview line, and answers the record the pane is to show afterwards at ShowLevel: the
    // host's record, or when the host no longer finds it the next line's (the previous line's
    // at the end); 0 leaves the lines as they are.
    qint32 ToggleLabel(qint16 LabelID, gleHeadingLevel& ShowLevel);

    // The preview's lines. A bad Index is errSubscriptOutOfRange, except where a default is
    // named. ForPrint false gives an HTML line with each link's label in place of the link.
    QString PrvText(qint32 Index, bool ForPrint) const;
    // A bad Index reads 0.
    gleHeadingLevel PrvLevel(qint32 Index) const;
    void SetPrvLevel(qint32 Index, gleHeadingLevel value);
    qint32 PrvTopY(qint32 Index) const;
    void SetPrvTopY(qint32 Index, qint32 value);
    qint32 PrvBotY(qint32 Index) const;
    void SetPrvBotY(qint32 Index, qint32 value);
    // The line's record number as text; "" for a bad Index.
    QString PrvBookmark(qint32 Index) const;
    bool PrvIsXref(qint32 Index) const;
    bool PrvHasPages(qint32 Index) const;
    qint16 PrvUbound() const { return qint16(qMin<size_t>(m_state.mPreview.size() - 1, 32767)); }
    // Extends the preview by one line that copies the locator items of an entry line; the new
    // line's index.
    qint32 AppendPreviewLine(qint32 EntryIndex);
    // The level from which a preview line's heading differs from its neighbours' headings.
    qint32 FirstDistinctLevelPreview(qint32 LineIndex) {
        return m_gathering.FirstDistinctLevel(LineIndex, m_state.mPreview);
    }
    // The locators and run-in cross-references of a record's heading, as the preview measures
    // them after the heading; Level is the level of the current preview line.
    QString PreviewLocatorText(qint32 RecNo, int Level);

    // The parts, for the pane and the tests.
    GalleyState& State() { return m_state; }
    const OutputCodes& Codes() const { return m_codes; }
    HeadingText& Headings() { return m_headings; }
    LocatorText& LocatorTexts() { return m_locatorText; }
    EntryGathering& Gathering() { return m_gathering; }
    HeadingEdits& Edits() { return m_edits; }
    IndexWriter& Writer() { return m_writer; }
    RtfProlog& Prolog() { return m_prolog; }
    OrphanMerging& Merging() { return m_merging; }
    LineCounting& Counting() { return m_counting; }
    LineWalking& Walking() { return m_walking; }
    PreviewLines& Preview() { return m_preview; }
    RecordPositioning& Positioning() { return m_positioning; }
    PreviewScrolling& Scrolling() { return m_scrolling; }

private:
    void StartFile();

    GalleyState m_state;
    OutputCodes m_codes{m_state};
    HeadingText m_headings{m_state, m_codes};
    LocatorText m_locatorText{m_state, m_headings};
    EntryGathering m_gathering{m_state, m_headings};
    HeadingEdits m_edits{m_state};
    IndexWriter m_writer{m_state, m_codes, m_headings, m_locatorText, m_gathering};
    RtfProlog m_prolog{m_state, m_codes};
    OrphanMerging m_merging{m_state, m_gathering};
    LineCounting m_counting{m_state, m_codes, m_headings, m_writer};
    LineWalking m_walking{m_state, m_gathering};
    PreviewLines m_preview{*this};
    RecordPositioning m_positioning{*this};
    PreviewScrolling m_scrolling{*this};
};

} // namespace Galley
