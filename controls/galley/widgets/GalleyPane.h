#pragma once

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/GalleyHost.h"
#include "controls/galley/LineMeasure.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;
class QScrollBar;

namespace TarnTextbox {
class TarnTextbox;
class TarnIndexColors;
class TarnIndexFonts;
} // namespace TarnTextbox

namespace platform {
class BackingImage;
class PropertyBag;
} // namespace platform

namespace TarnTextbox {
class TarnTextbox;
} // namespace TarnTextbox

namespace Galley {

class GalleyEditStrip;
class InPlaceEditor;
class PaneKeys;
class PaneSurface;

enum gleShiftState : qint32 {
    stUp = 0,
    stDown = 1,
};

// The formatted-index pane: shows the index as it will print, built by its engine from the
// records its host answers, with the current line highlighted; scrolls and navigates it by
// keys, mouse, wheel and scroll bar. It draws immediately into a picture of the preview, which
// the preview's paint event copies. Events that ask the host for an answer are the host's
// members (GalleyHost); events that only tell are the pane's signals.
class GalleyPane : public QWidget {
    Q_OBJECT
public:
    explicit GalleyPane(QWidget* parent = nullptr);
    ~GalleyPane() override;

    // The host that answers the record-source events; null answers nothing. Not owned.
    void SetHost(GalleyHost* host);
    // The engine, its lines brought up to date first.
    GalleyEngine& Engine() {
        SettleLines();
        return m_engine;
    }

    // Persisted properties: the defaults of a pane placed for the first time, and the host
    // form's stored values, read and written in one fixed order.
    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // Settings of the open index and the fonts and colours of every text surface.
    void SetConfig_IndexInfo(const iIndexInfo& Config) { m_engine.SetConfig_IndexInfo(Config); }
    void SetConfig_SortingInfo(const iSortingInfo& Config) {
        m_engine.SetConfig_SortingInfo(Config);
    }
    void SetConfig_LocatorInfo(const iLocatorInfo& Config) {
        m_engine.SetConfig_LocatorInfo(Config);
    }
    void SetConfig_DocumentInfo(const iDocumentInfo& Config) {
        m_engine.SetConfig_DocumentInfo(Config);
    }
    void SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float DefaultFontSize,
                           const TarnTextbox::TarnIndexColors& Colors, bool Quiet = false);

    // State the host sets.
    bool Enabled() const { return m_s.mEnabled; }
    void SetEnabled(bool value);
    bool DataReady() const { return m_s.mDataReady; }
    // Without data the preview is one empty line, cleared, the scroll bar at 0; with data, and
    // enabled, it is drawn from the host's current record (line 1 current when none is).
    void SetDataReady(bool value);
    bool EditInPlace() const { return m_editInPlace; }
    void SetEditInPlace(bool value);
    bool IgnoreMouse() const { return m_ignoreMouse; }
    void SetIgnoreMouse(bool value) { m_ignoreMouse = value; }
    bool IgnoreAll() const { return m_s.mIgnoreAll; }
    void SetIgnoreAll(bool value) { m_s.mIgnoreAll = value; }
    gleViewModes Mode() const { return m_s.mMode; }
    void SetMode(gleViewModes value);

    // Colours (system colours allowed); each change is marked for the host's save and shows at
    // once when the preview has been drawn.
    quint32 HiddenTextColor() const;
    void SetHiddenTextColor(quint32 value);
    quint32 IgnoredTextColor() const;
    void SetIgnoredTextColor(quint32 value);
    quint32 NoteTextColor() const;
    void SetNoteTextColor(quint32 value);
    quint32 TextColor() const { return m_textColor; }
    void SetTextColor(quint32 value);
    quint32 BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(quint32 value);
    // Kept and saved for the host; no drawing uses it.
    quint32 LostFocusColor() const { return m_lostFocusColor; }
    void SetLostFocusColor(quint32 value);

    // Display and text options.
    bool PageRangeIsValid() const { return m_s.mLocators->PageRangeIsValid(); }
    bool ExpandPageRanges() const { return m_s.mLocators->ExpandRanges(); }
    void SetExpandPageRanges(bool value) { m_s.mLocators->SetExpandRanges(value); }
    bool NotInMainHead() const { return m_s.mSorting->NotInMainHead(); }
    void SetNotInMainHead(bool value);
    QString IgnoredWordList() const { return m_s.mSorting->IgnoredWordList(); }
    void SetIgnoredWordList(const QString& value);
    Sorting& SortingObj() { return *m_s.mSorting; }
    qint32 TopRecNo() {
        SettleLines();
        return m_s.mTopRecNo;
    }
    void SetTopRecNo(qint32 value);
    bool UseIgnoreList() const { return m_useIgnoreList; }
    void SetUseIgnoreList(bool value);
    bool CommasInsideQuotes() const { return m_s.mCommasInsideQuotes; }
    void SetCommasInsideQuotes(bool value);
    bool ShowLabels() const { return m_showLabels; }
    void SetShowLabels(bool value);
    qint16 LinesAfterSecBreak() const { return m_s.mLinesAfterSecBreak; }
    void SetLinesAfterSecBreak(qint16 value) { m_s.mLinesAfterSecBreak = value; }
    qint16 LinesBeforeSecBreak() const { return m_s.mLinesBeforeSecBreak; }
    void SetLinesBeforeSecBreak(qint16 value) { m_s.mLinesBeforeSecBreak = value; }
    bool ReactToMouseWheel() const { return m_reactToMouseWheel; }
    void SetReactToMouseWheel(bool value);
    qint32 ColumnWidth() const { return m_s.mColumnWidth; }
    bool AbsPositioning() const { return m_absPositioning; }
    void SetAbsPositioning(bool value);
    const QString& IntroductoryNote() const { return m_s.mIntroductoryNote; }
    void SetIntroductoryNote(const QString& value) { m_s.mIntroductoryNote = value; }
    // Labels 1 to 9; another Index reads 0.
    quint32 LabelColor(int Index) const;
    void SetLabelColor(int Index, quint32 value);
    qint32 PreviewWidth() const;
    qint32 PreviewHeight() const;
    int ScrollMax();
    int ScrollMin();
    int ScrollValue();
    void SetScrollValue(int value);
    bool UseProgramFont() const { return m_s.mUseProgramFont; }
    void SetUseProgramFont(bool value);
    // Heading styles 0 (main) to 6 as text records; another Index reads "" and sets nothing.
    QString HeadingStyle(int Index);
    void SetHeadingStyle(int Index, const QString& value);
    QString SeparatorStyle() { return m_s.HeadingStyle(hlSeparatorLevel).All(); }
    void SetSeparatorStyle(const QString& value) {
        m_s.HeadingStyle(hlSeparatorLevel).SetAll(value);
    }
    QString FontName() const;
    void SetFontName(const QString& value);
    float FontSize() const;
    void SetFontSize(float value);
    void SetOutputFormat(OutputFormats value) { m_s.mOutputFormat = value; }
    bool GenStrikeAsSmallCaps() const { return m_s.mGenStrikeAsSmallCaps; }
    bool DontShowAlhpaSeps() const { return m_s.mDontShowAlhpaSeps; }
    bool PasteTextOnly() const { return m_pasteTextOnly; }
    // Smart quotes of the editor strip's boxes.
    bool SmartQuotes() const;
    void SetSmartQuotes(bool value);
    // The box in which locators are edited.
    QWidget* LocatorsTextboxObj() const;
    gleActiveControl ActiveEditBox() const;
    void SetActiveEditBox(gleActiveControl value);

    // Small methods.
    void RedrawCurrent() { HighlightCurrentLine(1); }
    void SetBookmark(qint32 RecNo, bool ShowInGalley);
    // Lays the pane out again and sizes the preview's lines.
    void Resize();
    // Draws the preview from the host's first record.
    void Initialize();
    void ToggleTextEditMode();

    // Drawing the preview.
    void DrawPreview(qint32 Level, gleDirections Direction, bool IsTopXref, qint32 HighLightRecNo);
    // Repaints the built lines; Update first rebuilds them from their first line's record.
    void RedrawGalley(bool Update, bool Quiet);
    // Lays the pane out again and rebuilds its lines. TimeDelayed, when the size stays, leaves
    // the rebuild for later: it joins the next rebuild, or runs when the event loop next runs or
    // the pane is painted or read, whichever comes first; lines built afresh before then (a move
    // to another record) replace it.
    void Refresh(bool TimeDelayed = false);
    void Reset();
    // The height in pixels of a text in the preview's font.
    float TextHeight(const QString& Text);

    // Scrolling and paging.
    void ScrollToTop();
    void ScrollToBottom();
    void ScrollForward(gleMoveMethod Method);
    void ScrollBackward(gleMoveMethod Method, qint32 ScrollCount = 1);
    void PreviousEntry();
    void PreviousPage();
    void MoveToFirst();
    void MoveToLast();
    void InitScrollbar();

    // Positioning on a record.
    void DisplayTopicByRecNo(qint32 RecNo, qint32 Level, bool Center);
    // Commits the pending edits, then has the host toggle label LabelID (-1 the active label) on
    // the current heading, and shows the record the host names.
    void ToggleLabel(qint16 LabelID);
    void UpdateNow(qint32 RecNo, qint32 HeadingLevel);
    void GotoSpecificEntry(const QString& TabDelimitedEntry, qint32& Level);
    // After an edit: the host requeries and RecNo is shown again.
    void RedisplayRecord(qint32 RecNo, qint32 Level);
    qint32 CurBookmark() { return Engine().Positioning().CurBookmark(); }
    // The current record number, whole.
    qint32 CurRec() {
        SettleLines();
        return m_s.mCurRec;
    }
    qint32 CurLevel() {
        SettleLines();
        return m_s.mCurLevel;
    }
    qint32 Level() { return Engine().Positioning().Level(); }
    qint32 LevelAdjustedForMergedHeadings() {
        return Engine().Positioning().LevelAdjustedForMergedHeadings();
    }

    // The current entry.
    void NextEntry();
    void NextPage();
    void GotoRecord(qint32 RecNo, qint32& Level, bool Center, bool MakeCurrent);
    void SetCurrentRecord(qint32 RecNo, qint32 Level, bool FireNewCurrentRecordEvent);
    void SetCurrentEntry(qint32 RecNo, qint32 Level, gleHeadingLevel DBLevel,
                         bool SuppressNewRecordEvent);
    void CenterCurrentRec();
    void SelectHeading();
    QString GetCurrentEntry(qint32 Level);
    // Gives the focus to Editor, or to the preview when none is given.
    void RestoreFocus(QWidget* Editor = nullptr);
    qint32 LineIndex() {
        SettleLines();
        return m_s.mCurPos.LineIndex;
    }

    // Keys: each is told to the host first, which may clear it (KeyCode 0); then the pane's own
    // key map acts. KeyCode is a Windows virtual-key code, Shift the shift mask.
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    gleShiftState ShiftState() const { return (m_lastShift & 1) ? stDown : stUp; }
    // Whether Esc was pressed since the last call: reading the flag clears it, so one Esc
    // cancels one operation, not every later one.
    bool EscapePressed() { return std::exchange(m_s.mEscapePressed, false); }

    // The widgets the pane is made of, by their names, for the host and the tests.
    QWidget* Preview() const;
    QWidget* LabelStrip() const { return m_labels; }
    QScrollBar* ScrollBar() const { return m_scroll; }
    QPushButton* CloseButton() const { return m_close; }
    // The editor strip below the preview (edit view without in-place editing).
    GalleyEditStrip* EditStrip() const { return m_strip; }
    // The in-place editor laid over the current line (edit view with in-place editing).
    InPlaceEditor* IPE() const { return m_ipe; }

    // The heading of the current line and small properties (GalleyPaneLookups.cpp).
    TarnTextbox::TarnIndexColors& Colors() const { return *m_s.mText.Colors(); }
    TarnTextbox::TarnIndexFonts& Fonts() const { return *m_s.mText.Fonts(); }
    // The heading the current line stands for: one level up on a cross-reference line, the
    // merged deeper heading on a line that carries one; "" when the host no longer finds it.
    QString CurrentHeading();
    // The same, but "" on a line that shows only cross-references.
    QString GetCurrentHeading();
    // The display text of the current line; "" when there is none.
    QString CurHeadingText();
    // Fills the preview lines again from the top record after the records changed, keeping the
    // current line; from the first record when the top record is gone.
    void RefreshPreviewArray();
    bool Bookmarked() const { return m_s.mBookmarkRec > 0; }
    // Goes to the bookmarked record, which then becomes the record the call started from, so
    // a second call returns; always 0.
    qint32 GotoBookmark();
    void SetGenStrikeAsSmallCaps(bool value) { m_s.mGenStrikeAsSmallCaps = value; }
    void SetDontShowAlhpaSeps(bool value) { m_s.mDontShowAlhpaSeps = value; }
    // -1, or a width beyond the usable width, sets the usable width.
    void SetColumnWidth(qint32 value);
    qint32 CurIdx() { return LineIndex(); }
    qint32 SecGroupCount() const { return m_s.mSecGroups.Count(); }
    bool IncludeSectionBreaks() const { return m_s.mIncludeSectionBreaks; }
    void SetIncludeSectionBreaks(bool value);
    // Whether two TAB-joined entries agree on levels 0 to Level, exactly; hlUnknownLevel asks
    // for the same number of levels, compared up to the index's subheading levels.
    bool EntriesMatchToLevel(const QString& Entry1, const QString& Entry2, qint32 Level) const;
    // The first preview line whose top and bottom enclose Y (both included): its level and
    // record; the record is 0 when no line does.
    void LineAtY(float Y, qint32& Level, qint32& RecNo);
    // The last level of an entry (seven levels) before its first empty one; -1 when the main
    // heading is empty, 9 when no level is.
    static qint32 DeepestLevelOfEntry(const QString& Entry);
    WId hWnd() const { return winId(); }

    // Editing the current line's heading (GalleyPaneEditing.cpp).
    // Opens the in-place editor over the current line, filled with its heading, locators and
    // cross-references, the focus in the heading box. Nothing happens outside edit view, with
    // no lines, or while Clear runs.
    void ShowInplaceEditor();
    // Commits the in-place edits, hides the editor and gives the focus back.
    void HideInPlaceEditor();
    // In place: whether the in-place editor is shown; else whether the pane is in edit view.
    bool Editing() const;
    // Empties the strip's boxes and the preview's lines; the in-place boxes stay as they are.
    void Clear();
    bool CloseButtonVisible() const;
    void SetCloseButtonVisible(bool value);
    qint32 EditorHeight() const { return m_editorHeight; }
    void SetPasteTextOnly(bool value);
    TarnTextbox::TarnTextbox* HeadingTextboxObj() const;
    TarnTextbox::TarnTextbox* CrossRefTextboxObj() const;
    // The box named by ActiveEditBox (strip or in-place), null for none.
    TarnTextbox::TarnTextbox* ActiveEditBoxObj() const;
    // The active box's selection while editing; -1 and 0 otherwise.
    qint16 EditSelStart() const;
    qint16 EditSelLength() const;
    // Tab order while editing: Shift 0 forward, 1 backward, any other value nothing.
    void MoveToNextEditBox(qint16 Shift);
    // Clipboard commands on the active box; without an open editor, in place, on the whole
    // heading, committed at once.
    void CopyEditText();
    void CutEditText();
    void PasteEditText();
    void DeleteEditText();
    // The preview as drawn.
    const QImage& PreviewImage();
    // The label strip's marks as drawn, over the strip's face.
    const QImage& LabelImage();

    // The pane's surfaces, for its own widgets.
    void SurfaceResized();
    void SurfaceMousePress(int Button, float Y);
    void SurfaceFocus(bool In);
    void WheelTurned(int Delta);

    // Commits the edits of the heading, locator and cross-reference boxes through the host:
    // a first record for an empty index, a renamed or collapsed heading, then the heading's
    // locator and cross-reference records. Canceled is set when the host cancelled it in
    // CheckForErrors; then nothing is sent and the boxes keep their edits.
    void CheckForChanges(bool& Canceled);

    // Case and character-style commands: on the selection of the box being edited, where it
    // stays until the commit; with no box editing, on the whole heading of the current line,
    // which the host renames at once.
    QString ConvertCase(gleConversionTypes& Action, const QString& Text, qint16 SelStart,
                        qint16 SelLength) {
        return m_engine.Edits().ConvertCase(Action, Text, SelStart, SelLength);
    }
    void ApplyTextCaseConversionToHeadingText(gleConversionTypes& Format);
    void ApplyStyleToHeadingText(gleStyleTypes& Style);

    // Heading restructuring commands: each settles the edits it needs to, asks the host to
    // restructure the current heading (CMDDoEdit with its action) and shows the record the host
    // answers. Level is the heading level, which the host may change.
    void Swap(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void SwapAcronym(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void ToggleSeeSeeAlso(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void ConvertCrossReference(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void SwapAndCombine(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void RemoveSubsKeepLocators(gleHeadingLevel& Level);
    void Promote(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void Demote(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void Split_(gleHeadingLevel& Level);
    void DuplicateHeading(gleHeadingLevel& Level, bool& Group);
    void CutHeading(gleHeadingLevel& Level);
    void CopyHeading(gleHeadingLevel& Level);
    void PasteHeading(gleHeadingLevel& Level);
    void NewChildTakeParentLocator(gleHeadingLevel& Level);
    void ShiftRight(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void ShiftLeft(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void ShiftLeftToMain(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void Combine(gleHeadingLevel& Level, bool& Duplicate, bool& Group);
    void DeleteHeading();
    // A new heading at the current line's level, or below it for a subentry, made by the host.
    void NewHeading(bool& Subentry);

signals:
    void Click();
    void DblClick();
    void CloseClicked();
    void ShowContextMenu();
    // Follows every drawing of the preview.
    void Painted();
    // The current line changed: its record and level; the host moves its own views there.
    void NewCurrentRec(qint32 RecNo, Galley::gleHeadingLevel Level,
                       Galley::gleHeadingLevel DBLevel);
    void NewScrollValue(qint32 Index);
    // The scroll box is dragged to Index, where the host found MainHeading.
    void Scrolling(qint32 Index, const QString& MainHeading);
    // A persisted property changed, for the host form's save.
    void PropertyChanged(const QString& Name);

protected:
    // Commits pending edits of the boxes; false when the commit was cancelled. Virtual so that a
    // test pane can record what would be committed.
    virtual bool CheckForChanges();
    // The boxes the commit reads: the editor strip's unless the in-place editor's are active.
    struct EditBoxSet {
        TarnTextbox::TarnTextbox* Heading = nullptr;
        TarnTextbox::TarnTextbox* Page = nullptr;
        TarnTextbox::TarnTextbox* Xrefs = nullptr;
    };
    virtual EditBoxSet CommitBoxes() const;
    // The box the heading commands work in: the strip's active box, none while editing in place
    // with the in-place editor closed.
    virtual TarnTextbox::TarnTextbox* EditingBox() const;
    // Commits the edits when the in-place editor closes; false when the commit was cancelled.
    bool CommitEdits() { return CheckForChanges(); }

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class PaneListener;

    void Notify(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }
    // The strip's box being edited; none for the in-place editor's boxes.
    QWidget* CurrentEditor() const;
    // Repaints at once when the preview has been drawn since the last reset.
    void RefreshIfPainted();
    // The heading box shows hidden, ignored and note text in the preview's colours.
    void ShareTextColors();
    void ApplyPreviewColors();
    // Layout: the strips and the preview, then the lines that fit.
    void LayoutBorder();
    void SizePreview();
    // The scroll bar's place, the lines that fit and the column width for the preview's size.
    void MeasurePreview();

    // Painting.
    qint32 ValidLines() const;
    void PaintLine(qint32 Index, quint32 Back, quint32 Fore);
    void HighlightCurrentLine(int Mode);
    // The current line's highlight (every selected line's, with records selected).
    void PaintHighlight();
    // A redraw leaves its lines to be drawn when the picture is shown or read, so redraws that
    // follow one another before it shows draw it once; any other drawing on the picture draws
    // the pending lines first.
    void DrawPendingLines();
    // Runs the rebuild a time-delayed refresh left, or only the redraw when the lines were
    // built afresh since.
    void SettleLines();
    void HighlightRecord(qint32 RecNo);
    // Clears the text area and the label strip below the last line: a view of fewer lines
    // leaves no old line or label mark there.
    void ClearBelowLastLine();
    void ClearSelection();
    // Gives the label strip's rows Top to Bottom - 1 its face again, its right edge line kept.
    void ClearLabelStrip(qint32 Top, qint32 Bottom);
    // Clears a line's part of the label strip and marks there, in the labels' colours, each
    // label 1 to 9 that an item of the line carries, framed with cut corners.
    void DrawLabelMarks(const std::vector<LocatorItem>& Items, qint32 Top, qint32 Bottom);
    // One line's height in pixels in the level's font, as the measuring picture reports it.
    qint32 LineHeight(const QString& FontName, float FontSize);

    // Navigation. A cancelled commit of pending edits ends a move before anything changes.
    bool EnsureCurrentShown();
    // The current line has stepped down to the line showing Rec at Level: it becomes the shown
    // line, scrolling when it is not wholly in the picture.
    void MoveToNextLine(qint32 Rec, qint32 Level, bool Xref);
    // Makes the line of RecNo at Level current and highlights it; false when no line shows it.
    bool FindAndHighlight(qint32 RecNo, qint32 Level);
    // The line of RecNo at Level becomes current, the preview drawn centred on the record when
    // no line shows it (then, with SearchAgain, its line at Level is looked for once more);
    // false while the pane has no data or is disabled.
    bool MakeRecordCurrent(qint32 RecNo, qint32 Level, bool SearchAgain);
    void AnnounceCurrentLine(gleHeadingLevel DBLevel);
    void AnnounceCurrentRecord();
    // Commits the edits before the current line moves, and closes the in-place editor so that
    // it is not left over the old line; false when the host cancelled the commit.
    bool CommitBeforeMove();
    void SelectLineAtY(float Y);
    void MoveBy(int MoveType);
    void SyncScrollbar();
    void ScrollBarChanged(int Value);
    void ScrollBarDragged(int Value);
    // The deepest filled level of a TAB-joined entry (9 when every level is filled).
    static qint32 DeepestFilledLevel(QString Entry);

    // The commit's steps.
    // An index without records gets its first record from the boxes.
    void CommitFirstRecord(const EditBoxSet& Boxes);
    // The box's items, each trimmed with its codes kept, joined by the bare separator.
    QString ReadBoxItems(TarnTextbox::TarnTextbox& Box, QChar Separator);
    // Builds the preview again from the host's current record, deepest heading first.
    void RebuildPreviewFromCurrent();
    // After a placeholder subheading got its name, the next placeholder under the same heading
    // becomes the edited line.
    void MoveToNextPlaceholder(const QString& Path, qint32 Level);
    // Hides the in-place editor and gives the focus back to the active box or the preview.
    void CloseInPlaceEditor();
    // Opens the in-place editor on the current line when editing in place.
    void ReopenInPlaceEditor();
    // The record and level of the current line's heading (a merged deeper heading's, where the
    // line carries one), found by the host; false after the notice for a cross-reference line.
    bool CurrentLineHeading(const QString& XrefNotice, qint32& RecNo, qint32& Level);
    void RenameCurrentHeading(qint32 RecNo, qint32 Level, const QString& Heading);
    // One heading command: commits a changed heading first when Commit is set (false when the
    // host cancelled), sends Action with the edit box's selection and text when Selection is
    // set; NewRecNo is the host's answer.
    bool SendHeadingEdit(gleEditCommands Action, gleHeadingLevel& Level, bool Commit,
                         bool Selection, bool Duplicate, bool Group, qint32& NewRecNo);
    // The same, then the answered record is shown at Level + ShowOffset (at the main level
    // when ShowAtMain); false when nothing was shown.
    bool HeadingEdit(gleEditCommands Action, gleHeadingLevel& Level, bool Commit, bool Selection,
                     bool Duplicate, bool Group, qint32 ShowOffset, bool ShowAtMain = false);
    // The same for the commands that show the record centred without a requery, after telling
    // the host how the record count changed (Reason, a gleNewRecordCountReasons; -1: not).
    void CountedHeadingEdit(gleEditCommands Action, gleHeadingLevel& Level, bool Group, int Reason,
                            qint32 ShowOffset);
    // Settles pending edits before a heading command: a changed heading is committed when
    // Commit is set; editing in place, the open editor is committed and closed, as the command
    // moves or changes the current line. False when the host cancelled the commit.
    bool SettleBeforeCommand(bool Commit);
    // The index's configured subheading levels hold no level below Level.
    bool BeyondSubheadingLimit(qint32 Level);

    bool Active() const;
    // The pane's own action for a key; true when it consumed the key.
    bool KeyDownMap(int KeyCode, int Shift);
    // Ctrl+Alt moves tell the host nothing until the keys are let go.
    void QuietMove(void (GalleyPane::*Move)());
    // The in-place editor's key map while editing; true when it consumed the key.
    bool EditKeyDown(int KeyCode, int Shift);
    void PositionInPlaceEditor();
    void PlaceCloseButton();
    // Tab inside the locator or cross-reference box: the next item, or the next box.
    void TabInItemBox(TarnTextbox::TarnTextbox& Box, QChar Separator, gleActiveControl Next);
    // Raises the Exit event of the box that holds Which and writes back a changed text.
    void LeaveEditBox(gleActiveControl Which);
    void FocusEditBox(gleActiveControl Which, bool SelectAll);
    // Opens the in-place editor for a clipboard command when nothing is edited; true when it
    // opened it here.
    bool OpenForCommand();

    GalleyEngine m_engine;
    GalleyState& m_s;
    std::unique_ptr<GalleyHost> m_listener;
    LineMeasure m_quiet;

    PaneSurface* m_preview = nullptr;
    QWidget* m_labels = nullptr;
    QScrollBar* m_scroll = nullptr;
    QPushButton* m_close = nullptr;
    GalleyEditStrip* m_strip = nullptr;
    InPlaceEditor* m_ipe = nullptr;
    bool m_clearing = false;
    // Set when the commit moved the in-place editor on to the next placeholder.
    bool m_placeholderHop = false;
    std::unique_ptr<PaneKeys> m_keys;
    std::unique_ptr<platform::BackingImage> m_image;
    std::unique_ptr<platform::BackingImage> m_labelImage;

    quint32 m_backgroundColor = 0;
    quint32 m_lostFocusColor = 0;
    quint32 m_textColor = 0;
    bool m_editInPlace = false;
    bool m_ignoreMouse = false;
    bool m_absPositioning = true;
    bool m_reactToMouseWheel = true;
    bool m_useIgnoreList = true;
    bool m_showLabels = true;
    bool m_pasteTextOnly = false;
    bool m_multiSelect = false;
    qint32 m_topLevel = 0;
    int m_editorHeight = 0;

    bool m_drawing = false;
    bool m_rebuilding = false;
    bool m_painting = false;
    bool m_linesPending = false;
    bool m_rebuildPending = false;
    quint64 m_fillsAtDefer = 0;
    bool m_deferPainted = false;
    bool m_scrollbarUpdating = false;
    bool m_scrollBusy = false;
    int m_lastScrollValue = 0;
    int m_wheelDelta = 0;
    int m_lastShift = 0;
    bool m_ctrlAltCommand = false;
    bool m_quietMoves = false;
};

} // namespace Galley
