#pragma once

#include "controls/grid/Field.h"
#include "controls/grid/LedgerHost.h"
#include "controls/grid/LedgerTypes.h"
#include "controls/textbox/TarnTextboxHost.h"

#include <QRect>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <memory>

class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMimeData;
class QListWidget;
class QScrollBar;
class QTimer;

namespace platform {
class BackingImage;
class PainterSurface;
class PropertyBag;
} // namespace platform

namespace TarnTextbox {
class TarnIndexColors;
class TarnIndexFonts;
class TarnText;
class TarnTextbox;
} // namespace TarnTextbox

namespace Ledger {

class Fields;
class GridSurface;
class NavigationStrip;
class SelectedRecords;

// The record grid: shows the records of its host's view as rows of columns and reads every
// record, field and move through its host (LedgerHost). It keeps only the current record's
// values and a few bookmarks that anchor the view; every paint walks the host's records again.
// It draws immediately into a picture of itself, which its surface's paint event copies.
class Ledger : public QWidget {
    Q_OBJECT
public:
    explicit Ledger(QWidget* parent = nullptr);
    ~Ledger() override;

    // The host that answers the grid's questions; null answers nothing. Not owned.
    void SetHost(LedgerHost* host) { m_host = host; }
    LedgerHost* Host() const { return m_host; }

    // Record source.
    void InitFromUserDB();
    bool Initialized() const { return m_initialized; }
    QString RTFToTarn(const QString& Text);

    // Row buffer, bookmarks and vertical scrolling.
    Bookmark RowBookmark() const { return m_rowBookmark; }
    // Moves the current row to the record, bringing it into view.
    void SetRowBookmark(Bookmark NewBookmark);
    // Only stores the current record's bookmark: no move, drawing or event.
    void SetRowBookmarkOnly(Bookmark Value) { m_rowBookmark = Value; }
    Bookmark TopRowBookmark() const { return m_topRowBookmark; }
    void SetTopRowBookmark(Bookmark Value);
    Bookmark FirstRowBookmark() const { return m_firstRowBookmark; }
    void SetFirstRowBookmark(Bookmark Value);
    Bookmark LastRowBookmark() const { return m_lastRowBookmark; }
    void SetLastRowBookmark(Bookmark Value);
    int BottomRow() const { return m_bottomRow; }
    int GridRow() const { return m_gridRow; }
    int GridRows() const { return m_gridRows; }
    int RowCount() const { return m_gridRows; }
    void InitRowBuffer(Bookmark Bookmark);
    void InitFirstTopLast(Bookmark Top, Bookmark Current);
    Bookmark RowBookmarkGivenRowNumber(int GridRow);
    void ScrollDown(int Count);
    void ScrollUp(int Count);
    void RedrawAfterRecordsetChange(Bookmark NewCurrentRec);
    void Refresh(bool Resize);
    bool AbsPositioning() const { return m_absPositioning; }
    void SetAbsPositioning(bool value);
    int ScrollMin() const;
    int ScrollMax() const;
    int ScrollValue() const;
    void SetScrollValue(int value);
    void RowResized(float Y, int Rows);

    // Columns.
    void InitGrid();
    Fields& GetFields();
    int FieldCount() const { return m_fieldCount; }
    void SetFieldCount(int value);
    int GridCols() const { return m_gridCols; }
    int GridCol() const { return m_gridCol; }
    int LeftCol() const { return m_leftCol; }
    void SetLeftCol(int value);
    int RightCol() const { return m_rightCol; }
    int ColOrder(int FieldNo) const;
    void SetColOrder(int FieldNo, int value);
    int FieldGivenColumn(int Column) const;
    int ColumnGivenFieldNo(int FieldNo) const;
    int ColumnGivenIndexHeadingLevel(int HeadingLevel) const;
    int ColumnGivenX(qint32 X) const;
    void SetCurrentColumn(int NewGridCol);
    int SelectedField() const;
    int CellField() const { return FieldGivenColumn(m_gridCol); }
    void HideColumn(int FieldNo);
    void ShowColumn(int FieldNo, eShowPosition Position, int ColPos = 0);
    // Each list holds one entry per field, joined by ";"; a list of the wrong length, or with
    // an entry the grid cannot take, raises grid error 5014 and changes nothing.
    void SetColumnOrder(const QString& SemiColonList);
    void SetVisibleColumns(const QString& NewVisible);
    void SetColumnWidths(const QString& NewWidths);
    QString GetColumnOrder() const;
    QString GetVisibleColumns() const;
    QString GetColumnWidths() const;
    void EqualizeColumns();
    int ColumnsAreEqualInWidth() const;
    void ScrollLeft(int Count);
    void ScrollRight(int Count);
    void GridCell(float X, float Y, int& GridRow, int& GridCol) const;
    void ShowCurrentCell();

    // Current cell and navigation. Every move leaves the cell (ExitCell), commits the row when
    // the record changes (BeforeRowChange, saves, RowUpdated), loads the new row, repaints and
    // tells the host (AfterRowChange, EnterCell); a Cancel at any of these stops the move.
    void FirstCell();
    void LastCell();
    void NextCell(bool SameRow);
    void PreviousCell(bool SameRow);
    // Count comes back as the number of rows the move counted.
    void NextRow(int& Count);
    void PreviousRow(int& Count);
    void FirstRow(bool IgnoreShiftKey);
    void LastRow();
    void MoveToGridBottom();
    void MoveToGridTop();
    void NewCurrentRow(Bookmark NewBookmark, Bookmark TopBookmark, int NewGridRow, int NewGridCol);
    void SelectCell(int Row, int Col, int Button);
    void RedrawCurrentRow(bool SetFocus);
    void BringCurrentRowIntoView();
    bool MoveMarqueeToField(int FieldNo);
    void SetGridCol(int NewCol);
    int FieldNo() const { return CellField(); }
    void SetFieldNo(int value);
    void SetFocus();
    void SetFocusToGrid();
    // Starts a marking on the current record (keyboard or mouse).
    void SelectCurrent(srSelectTypes SelectType, srDirection Direction);
    // Marks from the marking's anchor to the record Target in that direction; Target becomes
    // current.
    void SelectToGivenRow(Bookmark Target, srDirection Direction);
    // One step of the scrolling while a drag marking is beyond the rows.
    void AutoScrollStep();
    // Ends row and column marking; without Force nothing changes while Shift is down.
    void UnSelectAll(bool Force);
    // Marks every record of the source, in its order.
    void SelectAll();
    // The marked-record set as the host sees it. Bookmark is Empty outside 1..count;
    // SetUpperBound trims from the end or pads with 0 to exactly max(UpperBound, 0) entries.
    void SelectedRecs_Add(Bookmark Bookmark);
    void SelectedRecs_Clear();
    void ResetMarkedRecs();
    void SelectedRecs_SetUpperBound(qint32 UpperBound);
    qint32 SelectedRecs_Count() const;
    QVariant SelectedRecs_Bookmark(qint32 Index) const;
    srDirection SelectedRecs_Direction() const;
    void SetSelectedRecs_Direction(srDirection value);
    srSelectTypes SelectedRecs_SelectType() const;
    void SetSelectedRecs_SelectType(srSelectTypes value);
    int SelectedGridRow() const;
    void SetSelectedGridRow(int value);
    int SelectedOffset() const;
    void SetSelectedOffset(int value);
    // Shift+Tab's Shift marks nothing: it is not down for the moves that key makes.
    bool ShiftIsDown() const { return (m_lastShift & 1) != 0 && !m_backTabbing; }
    bool CtrlIsDown() const { return (m_lastShift & 2) != 0; }

    // In-cell editing and row commit. Edits live in the fields' buffers until the row is
    // committed; a new row becomes a record when its first editor opens or the host commits it.
    void OpenEditBox(bool& Cancel, int ViewRow, int FieldNo);
    void CloseEditBox(bool& Cancel);
    void ToggleTextEditMode();
    TarnTextbox::TarnTextbox* EditBox() const { return m_richTextBox; }
    QVariant CellValue() const;
    void SetCellValue(const QVariant& value);
    qint32 CellType() const;
    QVariant ColValue(int FieldNo) const;
    void SetColValue(int FieldNo, const QVariant& value);
    bool RowModified() const { return m_initialized && m_rowModified; }
    void SetRowModified(bool value) {
        if (m_initialized) m_rowModified = value;
    }
    void CommitAll();
    // Commits the row as CommitAll does, and the rows or the column that were marked stay marked
    // (CommitAll alone ends the marking), so that a command given to them acts on all of them.
    // False when a field of the row is left unsaved (the host refused the new row).
    bool CommitAllKeepingMarks();
    void CommitNewRow(bool& Cancel);
    // The new record's bookmark; 0 when the host refused or failed to add one.
    Bookmark AppendBlank();
    bool Append(int FieldNo);
    void SaveListChoice();
    QListWidget* List() const { return m_list; }

    // Whole records through the record clipboard: a file in the temporary folder, named by the
    // grid's ClipboardLabel, whose marker line goes on the system clipboard. Marked records that
    // can no longer be found are skipped and reported; lines the host refuses to add are
    // dropped. Copy returns whether the records were copied. A paste raises BeforePasteRecords
    // before it makes the first record and AfterPasteRecords after the last, also when making
    // one fails.
    bool CopySelectedRecords();
    void CutSelectedRecords();
    void PasteRecords();
    // Deletes the marked records, or the current record alone when CurrentRow.
    void DeleteSelectedRecords(bool& CurrentRow);
    void DeleteSelectedColumnContents();
    bool ClipTextContainsGridRecords(const QString& ClipText) const;
    // The current cell's text, or the open editor's selection, through the system clipboard.
    void CopyCellText();
    void CutCellText();
    void PasteIntoCell();
    QString ClipboardFileName() const;
    QString ClipboardMarkerLine() const;

    // Formatting of the current cell's coded text: Attribute is "Bold", "Italic", "Underline",
    // "StrikeThru", "Superscript", "Subscript", "Color" or "Font" (Index the table entry). An
    // empty Text formats the current cell (marked modified); otherwise Result takes the text.
    void ApplyCellFormat(const QString& Attribute, int Index, const QString& Text, eSelStates State,
                         QString& Result);
    void SetSelBold(eSelStates State);
    void SetSelItalic(eSelStates State);
    void SetSelUnderline(eSelStates State);
    void SetSelStrikeOut(eSelStates State);
    void SetSelSuperscript(eSelStates State);
    void SetSelSubscript(eSelStates State);
    void SetSelColor(int Index);
    void SetSelFont(int Index);
    // The formatting state of the editor's selection, or of the current cell's first run:
    // ssOff (0 for the colour and font entries) while anything is marked or the cell holds no
    // coded text.
    eSelStates SelBold() const;
    eSelStates SelItalic() const;
    eSelStates SelUnderline() const;
    eSelStates SelStrikeOut() const;
    eSelStates SelSuperscript() const;
    eSelStates SelSubscript() const;
    int SelColor() const;
    int SelFont() const;
    // Case changes of the editor's selection, the current cell, the text columns in view of
    // the marked rows, or the marked column in every record.
    void SelFirstToLower() { ConvertCellCase(eFirstToLower); }
    void SelFirstToUpper() { ConvertCellCase(eFirstToUpper); }
    void SelSwapCase() { ConvertCellCase(eSwapCase); }
    void SelUppercase() { ConvertCellCase(eUpper); }
    void SelLowercase() { ConvertCellCase(eLower); }
    void SelTitleCase() { ConvertCellCase(eTitle); }
    // The in-cell editor's selection: the start whether or not the editor is open; the length
    // and text only while it is (0 and empty otherwise). Setting the text leaves it selected.
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    void SetSelText(const QString& value);
    // The editor's caret as a position in its coded text.
    int SelStartTarn() const;
    // Removes every format from the editor's selection, or from the current cell.
    void SelPlain();

    // Keys passed in by the host, handled as keys of the drawing surface.
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    bool GridIsBusy() const { return m_gridIsBusy; }
    // Busy (and, before the grid is set up, any value): the scroll bars and the navigation bar
    // are disabled, input is ignored and the hourglass shows.
    void SetGridIsBusy(bool value);
    // The mouse's drag state: its kind (a host that ends a marking sets it back to eDragNone),
    // whether a drag started here is running, and the view row of the last left-button press.
    eDragTypes DragType() const { return m_dragType; }
    void SetDragType(eDragTypes value) { m_dragType = value; }
    eDragModes DragMode() const { return m_dragMode; }
    int DragStartRow() const { return m_dragStartRow; }
    bool IgnoreMouse() const { return m_ignoreMouse; }
    void SetIgnoreMouse(bool value) { m_ignoreMouse = value; }

    // Appearance.
    void SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float Size,
                           const TarnTextbox::TarnIndexColors& Colors);
    QString FontName() const;
    void SetFontName(const QString& value);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float value);
    quint32 GridLineColor() const { return m_gridLineColor; }
    void SetGridLineColor(quint32 value);
    quint32 CaptionFaceColor() const { return m_captionFaceColor; }
    void SetCaptionFaceColor(quint32 value);
    quint32 CaptionHiLiteColor() const { return m_captionHiLiteColor; }
    void SetCaptionHiLiteColor(quint32 value);
    quint32 CaptionShadowColor() const { return m_captionShadowColor; }
    void SetCaptionShadowColor(quint32 value);
    quint32 CaptionTextColor() const { return m_captionTextColor; }
    void SetCaptionTextColor(quint32 value);
    quint32 CellBackColor() const { return m_cellBackColor; }
    void SetCellBackColor(quint32 value);
    quint32 CellTextColor() const { return m_cellTextColor; }
    void SetCellTextColor(quint32 value);
    quint32 ForeColor() const { return m_cellTextColor; }
    void SetForeColor(quint32 value) { SetCellTextColor(value); }
    quint32 CellHiliteColor() const { return m_cellHiliteColor; }
    void SetCellHiliteColor(quint32 value);
    quint32 CellHiLiteTextColor() const { return m_cellHiLiteTextColor; }
    void SetCellHiLiteTextColor(quint32 value);
    quint32 LostFocusColor() const { return m_lostFocusColor; }
    void SetLostFocusColor(quint32 value);
    quint32 IgnoreColor() const;
    void SetIgnoreColor(quint32 value);
    quint32 HideColor() const;
    void SetHideColor(quint32 value);
    quint32 NoteColor() const;
    void SetNoteColor(quint32 value);
    quint32 AltColor(int Index) const;
    void SetAltColor(int Index, quint32 value);
    quint32 LabelColor(int Index) const;
    void SetLabelColor(int Index, quint32 value);
    QString AltFont(int Index) const;
    void SetAltFont(int Index, const QString& value);
    eBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(eBorderStyle value);
    e3DStyle IndentStyle() const { return m_indentStyle; }
    void SetIndentStyle(e3DStyle value);
    bool ShowGridLines() const { return m_showGridLines; }
    void SetShowGridLines(bool value);
    bool BoldColumnHeads() const { return m_boldColumnHeads; }
    void SetBoldColumnHeads(bool value);
    int LinesPerRow() const { return m_linesPerRowSetting; }
    void SetLinesPerRow(int value);
    qint32 RowHeight() const { return m_rowHeight; }
    void SetRowHeight(qint32 value);
    int HeadHeight() const { return m_headHeight; }
    int HeadWidth() const { return m_headWidth; }
    qint32 GridWidth() const { return m_gridWidth; }
    qint32 GridHeight() const { return m_gridHeight; }
    qint32 TextHeight(const QString& Text);
    qint32 TextWidth(const QString& Text);
    // The width a column needs to show a heading whole, its insets included.
    qint32 HeadingWidth(const QString& Caption);
    // Widens each column that would cut its heading to the heading's width; a column wide enough
    // keeps its width. The grids of dialogs call it once their columns are set up.
    void FitHeadings();
    bool ShowVCR() const { return m_showVCR; }
    void SetShowVCR(bool value);
    // The width of the four navigation buttons.
    qint32 NavigationBarWidth() const { return 4 * m_headWidth; }
    bool RevealCodes() const { return m_revealCodes; }
    // Also the drawing's setting; a set-up grid is refreshed.
    void SetRevealCodes(bool value);

    // Options kept and persisted here; the commands that read them come with editing, marking
    // and the clipboard.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool AllowAppend() const { return m_allowAppend; }
    void SetAllowAppend(bool value) { SetOption(m_allowAppend, value, "AllowAppend"); }
    bool AllowColSelect() const { return m_allowColSelect; }
    void SetAllowColSelect(bool value) { SetOption(m_allowColSelect, value, "AllowColSelect"); }
    bool AllowRowSelect() const { return m_allowRowSelect; }
    void SetAllowRowSelect(bool value) { SetOption(m_allowRowSelect, value, "AllowRowSelect"); }
    bool AllowMultiSelect() const { return m_allowMultiSelect; }
    void SetAllowMultiSelect(bool value) {
        SetOption(m_allowMultiSelect, value, "AllowMultiSelect");
    }
    bool AllowRowSizing() const { return m_allowRowSizing; }
    void SetAllowRowSizing(bool value) { SetOption(m_allowRowSizing, value, "AllowRowSizing"); }
    bool AllowColSizing() const { return m_allowColSizing; }
    void SetAllowColSizing(bool value) { SetOption(m_allowColSizing, value, "AllowColSizing"); }
    bool AllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool value) { SetOption(m_allowEdit, value, "AllowEdit"); }
    bool AllowDragCell() const { return m_allowDragCell; }
    void SetAllowDragCell(bool value) { SetOption(m_allowDragCell, value, "AllowDragDrop"); }
    bool KeepEqualColWidth() const { return m_keepEqualColWidth; }
    void SetKeepEqualColWidth(bool value) {
        SetOption(m_keepEqualColWidth, value, "KeepEqualColWidth");
    }
    bool ActOnFontKeys() const { return m_actOnFontKeys; }
    void SetActOnFontKeys(bool value) { SetOption(m_actOnFontKeys, value, "ActOnFontKeys"); }
    bool ActOnColorKeys() const { return m_actOnColorKeys; }
    void SetActOnColorKeys(bool value) { SetOption(m_actOnColorKeys, value, "ActOnColorKeys"); }
    bool ActOnStyleKeys() const { return m_actOnStyleKeys; }
    void SetActOnStyleKeys(bool value) { SetOption(m_actOnStyleKeys, value, "ActOnStyleKeys"); }
    bool ReactToScrollWheel() const { return m_reactToScrollWheel; }
    void SetReactToScrollWheel(bool value) {
        SetOption(m_reactToScrollWheel, value, "ReactToScrollWheel");
    }
    bool PasteTextOnly() const { return m_pasteTextOnly; }
    // Also the cell editor's and the converter's setting.
    void SetPasteTextOnly(bool value);
    bool HandleCopyRec() const { return m_handleCopyRec; }
    void SetHandleCopyRec(bool value) { SetOption(m_handleCopyRec, value, "HandleCopyRec"); }
    bool HandleCutRec() const { return m_handleCutRec; }
    void SetHandleCutRec(bool value) { SetOption(m_handleCutRec, value, "HandleCutRec"); }
    bool HandleDelRec() const { return m_handleDelRec; }
    void SetHandleDelRec(bool value) { SetOption(m_handleDelRec, value, "HandleDelRec"); }
    bool HandlePasteRec() const { return m_handlePasteRec; }
    void SetHandlePasteRec(bool value) { SetOption(m_handlePasteRec, value, "HandlePasteRec"); }
    bool HandleCopy() const { return m_handleCopy; }
    void SetHandleCopy(bool value) { SetOption(m_handleCopy, value, "HandleCopy"); }
    bool HandleCut() const { return m_handleCut; }
    void SetHandleCut(bool value) { SetOption(m_handleCut, value, "HandleCut"); }
    bool HandleDel() const { return m_handleDel; }
    void SetHandleDel(bool value) { SetOption(m_handleDel, value, "HandleDel"); }
    bool HandlePaste() const { return m_handlePaste; }
    void SetHandlePaste(bool value) { SetOption(m_handlePaste, value, "HandlePaste"); }
    const QString& ClipboardLabel() const { return m_clipboardLabel; }
    void SetClipboardLabel(const QString& value);
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    bool Appending() const { return m_appending; }
    bool Editing() const { return m_editing; }

    // Settings of the inner text boxes and the text model, passed through.
    bool SmartQuotes() const;
    void SetSmartQuotes(bool value);
    bool RecognizeCRLF() const;
    void SetRecognizeCRLF(bool value);
    void SetIgnoredWordsList(const QString& value);
    // Coded text as a complete RTF document in the grid's fonts and colours, or as control
    // words without the document's header and tables.
    QString TarnToRTF(const QString& Text);
    QString TarnToRTFWithoutTables(const QString& Text) const;
    WId hWnd() const { return winId(); }
    // Whether the pointer is over the drawing surface, its right and bottom edges included.
    bool MouseIsOverGrid() const;
    // While set, changes of the vertical scroll bar move nothing.
    void IgnoreScroll(bool Ignore) { m_scrollUpdating = Ignore; }

    // Property persistence in the host form's property bag.
    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag);

    SelectedRecords& GetSelectedRecords();
    // The picture of the drawing surface as drawn so far.
    QImage SurfaceImage() const;
    // The surface the grid draws on, the scroll bars and the strip of the navigation bar.
    QWidget* picGrid() const;
    QScrollBar* scrVert() const { return m_scrVert; }
    QScrollBar* scrHorz() const { return m_scrHorz; }
    QWidget* picHorz() const;

signals:
    void CMDStartProgress(const QString& Caption);
    void CMDUpdateProgress(int Percentage);
    void CMDStopProgress();
    void AfterAppend();
    void AfterColumnResize();
    void AfterCopyRecords();
    void AfterCutRecords();
    void AfterDeleteRecords();
    void AfterRowResize();
    void AfterSelectRow();
    void EndBatchEdit();
    void CellChange(int FieldNo);
    void Click();
    void DblClick();
    void Resize();
    void ShowContextMenu(int GridCol, int GridRow);
    void SelectEntry();
    void Setup();
    void NewRecordCount(int Reason);
    // A persisted property was set.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The lookup list's keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Record source: one operation per request, each asking the host (presets when the host
    // leaves the answer alone).
    void SourceMoveFirst();
    void SourceMoveLast();
    void SourceMoveNext();
    void SourceMovePrevious();
    bool SourceGotoBookmark(Bookmark Bookmark);
    void SourceGotoAbsolutePosition(qint64 Index);
    qint64 SourceAbsolutePosition();
    bool SourceBOF();
    bool SourceEOF();
    Bookmark SourceBookmark();
    QString SourceField(int FieldNo);
    int SourceFieldCount();
    QString SourceFieldName(int FieldNo);
    qint32 SourceFieldSize(int FieldNo);
    qint32 SourceFieldType(int FieldNo);
    bool SourceAllowEdit(int FieldNo);
    bool SourceAllowZeroLength(int FieldNo);
    bool SourceAutoIncrement(int FieldNo);
    qint64 SourceRecordCount();
    void SourceSaveField(int FieldNo, const QVariant& Value);
    // The host's answers for fields 1 to FieldCount as they stand (a null value stays null).
    QVector<QVariant> SourceReadRecord();
    // Saves the fields marked modified, handing the host the values themselves.
    void SourceSaveRecord(QVector<QVariant>& Values, const QVector<bool>& Modified);
    int SourceCompareBookmarks(Bookmark Bookmark1, Bookmark Bookmark2);
    int SourceLabel();

    // Rows and scrolling.
    void LoadRowAtBookmark(Bookmark Bookmark);
    void ResetForEmptySource();
    void RedrawGrid();
    void CancelAppendRow(bool& Cancel);
    void ReloadCurrentCell();
    void UpdateVerticalScrollBar();
    void ConfigureVerticalScrollBar();
    void ApplyVerticalScroll();
    void ScrollToFirstRecord();
    void ScrollToLastRecord();
    void SetRowHeight(qint32 Height, int Lines);
    void CountViewRows();
    int LineHeight();
    void MovedTop(Bookmark NewTop);

    // Columns.
    // Navigation.
    void ExitCurrentCell(bool& Cancel);
    void MoveToEdgeColumn(bool Last);
    bool ShiftMoveRefused(int Count) const;
    bool StartKeyboardMarking(srDirection Direction);
    void ExtendKeyboardMarking(srDirection Direction);
    void SelectToCurrent(srDirection Direction);
    void RowMoveStart(int& OldRow, Bookmark& Top, Bookmark& Current);
    bool EditRowIsVisible();
    void PaintCurrentCell();
    void EnterCurrentCell();
    void PaintCellPlain(int Row, int Col);

    // Editing.
    void ShowCellEditor();
    void HideCellEditor();
    // Hides the open editor while the view scrolls or is laid out, keeping what it holds;
    // ShowCurrentCell shows it again when its row is in view.
    void ConcealEditor();
    void EditorTextChanged();
    void SetEditorText(const QString& Text);
    bool ValidateEditText(const QString& Value);
    void SetCheckCell(int State);
    void ClearCurrentCell();
    void CommitCurrentRow(bool& Cancel);
    void LoadNewRowDefaults();
    void SaveNewRowFields();
    void ShowLookupList();
    // Hides a lookup cell's list; the keys it had go back to the grid.
    void HideLookupList();
    Field& CurrentField() const;
    void ApplySelectionFormat(const QString& Attribute, int Index, eSelStates State);
    void BatchFormatColumn(const QString& Attribute, int Index, eSelStates State);
    void ConvertCellCase(eFormatting Kind);
    bool FormattingStateReadable() const;
    eSelStates SelectionState(const char* Name) const;
    int SelectionEntry(bool Color) const;
    void FormattingKeys(int& KeyCode, int Shift);
    void RecordKey(int& KeyCode);
    // The nearest record after From (before it at the end) that is not in Doomed; 0 for none.
    Bookmark Survivor(Bookmark From, const QSet<Bookmark>& Doomed);

    // The paste of the clipboard's or of dropped data into the current cell.
    void PasteCellData(const QMimeData& Data);
    // Drag and drop on the drawing surface.
    void StartDrag(float X, float Y);
    // Runs the drag of Data, which it takes over, until the drop.
    virtual void ExecDrag(QMimeData* Data);
    Qt::DropAction DropEffect(const QDropEvent& Event, int& Row, int& Col);
    void SurfaceDragOver(QDragMoveEvent& Event, bool Enter);
    void SurfaceDrop(QDropEvent& Event);

    // Keys, mouse and timers.
    void SurfaceKey(QKeyEvent& event, bool Press);
    void SurfaceDoubleClick(float X);
    void SurfacePress(int Button, float X, float Y);
    void SurfaceMove(float X, float Y);
    void SurfaceRelease(float X, float Y);
    void PressColumnHead(int Col);
    void ToggleRowMark(int Row, bool WithCtrl);
    void SelectShiftedRow(int Row);
    int AnchorRow() const;
    void DragMarking(float Y);
    void ListKeyDown(int& KeyCode, int& Shift);
    void EditorKeyDown(int& KeyCode, int& Shift);
    void EditorKeyPress(int& KeyAscii);
    void TypeIntoClosedCell(int& KeyAscii);
    void NavigationTick();
    // The command timer's tick: carries out the command the fields left.
    void ExecutePendingCommand();
    void StripMouse(bool Press, float X);

    void SetupField(int i);
    void SetDefaultFields();
    void ApplyHorizontalScroll();
    void ComputeRightColumn();
    void LayOutColumns();
    void BringColumnIntoView(int Col);
    void EndColumnResize(qint32 X, int Col);
    int NextFocusableColumn(int C) const;
    int PreviousFocusableColumn(int C) const;
    int FirstFocusableColumn() const;
    bool IsOnColumnBorder(float X, int Col) const;
    bool IsOnRowBorder(float Y, int& Row) const;
    int ViewRowOfY(float Y, bool& BeyondEdge) const;
    int AvailableWidth() const;
    Field& FieldOfColumn(int Col) const;

    // Painting.
    void DrawGrid(Bookmark Bookmark);
    void DrawRow(int Row, Bookmark Bookmark, bool NormalSelector);
    void DrawCell(int Row, int Col, int& Highlight, bool IsCurrent);
    void DrawColumnHeads();
    void DrawRowHead(int Row, eHeadingStyles Style);
    void DrawAppendRow();
    void ClearBelowRows(int LastRow);
    void PaintCellBackground(qint32 Top, qint32 Left, qint32 Bottom, qint32 Right, int Highlight,
                             int LabelIndex);
    void DrawCheckBox(int Row, int Col, bool Value);
    void DrawLookupButton(int Row, int Col);
    void DrawCaptionFrame(const QRect& Box, int Pressed);
    // Kept row pictures (see m_rowPictures).
    QString RowPictureLook() const;
    struct DrawnRow {
        int label = 0;
        QStringList texts;
    };
    QString RowPictureKey(const QString& Look, const DrawnRow& Row) const;
    QString RowPictureKey(const QString& Look);
    void MoveKeptRows(Bookmark Top);
    void ForgetRowPicture(int Row);
    void ForgetRowPictures();
    bool ColumnInView(int Col) const;
    void RecordMouseButtons(int Button);
    bool IsRecordMarked(Bookmark Bookmark);
    int RowTop(int Row) const;
    void WriteText(const QString& Text, qint32 Top, qint32 Left, qint32 Bottom, qint32 Right);
    void DrawNavButton(eVCRButton Button, int Pressed);
    void DrawFrameOn(platform::BackingImage& Surface, const QRect& Box, int Pressed);
    // The paint handling of the strip: the four buttons released while they are shown.
    void PaintStrip();
    // The paint handling of the drawing surface: heads, rows, the current cell, the scroll bar.
    void PaintSurface();
    void SurfaceLayout();
    void Repaint();

    // Reports a failure that reached an event handler, so that no exception leaves it.
    static void ReportFailure(const std::exception& e);

    // Off: every redraw of the view draws every row.
    bool m_reuseRowPictures = true;

private:
    friend class GridSurface;
    friend class NavigationStrip;
    class EditorEvents;

    void SetOption(bool& member, bool value, const char* name);
    void Notify(const char* name) {
        ++m_lookStamp; // a property may change how rows look
        emit PropertyChanged(QString::fromLatin1(name));
    }
    void SetDefaultColors();
    void AfterPropertiesRead();
    // Adds a wheel's angle delta and scrolls once per whole step of 120.
    void WheelScroll(int delta);
    void SurfaceMouse(int kind, int button, int shift, float x, float y);
    void SurfaceResized();

    LedgerHost* m_host = nullptr;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<SelectedRecords> m_selected;
    std::unique_ptr<TarnTextbox::TarnIndexFonts> m_fonts;
    std::unique_ptr<TarnTextbox::TarnIndexColors> m_colors;
    std::unique_ptr<TarnTextbox::TarnText> m_renderer;
    std::unique_ptr<platform::BackingImage> m_image;
    std::unique_ptr<platform::PainterSurface> m_measure;
    std::unique_ptr<QImage> m_measureImage;
    PendingCommand m_pending;

    GridSurface* m_picGrid = nullptr;
    QScrollBar* m_scrVert = nullptr;
    NavigationStrip* m_picHorz = nullptr;
    QScrollBar* m_scrHorz = nullptr;
    QTimer* m_timCommand = nullptr;
    QTimer* m_timNavigate = nullptr;
    QListWidget* m_list = nullptr;
    std::unique_ptr<EditorEvents> m_editorEvents;
    TarnTextbox::TarnTextbox* m_richTextBox = nullptr;
    TarnTextbox::TarnTextbox* m_converter = nullptr;

    bool m_initialized = false;
    bool m_editing = false;
    bool m_appending = false;
    int m_fieldCount = 0;
    QVector<int> m_colOrder;
    int m_gridCols = 0;
    int m_gridCol = 1;
    int m_gridRow = 1;
    int m_gridRows = 0;
    int m_leftCol = 1;
    int m_rightCol = 1;
    bool m_partialRow = false;
    QVector<int> m_viewRows;
    int m_headWidth = 16;
    int m_headHeight = 0;
    qint32 m_rowHeight = 0;
    // The lines of the row geometry, and the persisted setting that reaches it once the grid
    // is set up.
    int m_linesPerRow = 1;
    int m_linesPerRowSetting = 1;
    qint32 m_gridWidth = 300;
    qint32 m_gridHeight = 0;
    Bookmark m_rowBookmark = 0;
    Bookmark m_topRowBookmark = 0;
    Bookmark m_firstRowBookmark = 0;
    Bookmark m_lastRowBookmark = 0;
    int m_bottomRow = 1;
    bool m_absPositioning = true;
    int m_lastScrollValue = 4;
    bool m_scrollUpdating = false;
    bool m_applyingScroll = false;
    eScrollModes m_autoScrollMode = eAutoScrollNone;
    bool m_paintLock = false;
    int m_paintSuspend = 0;
    // The pictures of view rows (from 1) that a redraw of the view while appending may keep,
    // moved up with the view: for each, what its plain picture was drawn from (RowPictureKey)
    // and its record, or an empty key when not known or drawn over since.
    QVector<QString> m_rowPictures;
    QVector<Bookmark> m_rowPictureMarks;
    quint64 m_lookStamp = 0;           // grows with every other change of how rows look
    DrawnRow* m_drawCapture = nullptr; // notes what the row being drawn is drawn from
    bool m_keepRowPictures = false;    // while such a redraw runs
    QRect m_lookupButton;
    int m_sizingRow = 1;
    bool m_leftButtonDown = false;
    bool m_rightButtonDown = false;
    int m_lastShift = 0;
    bool m_backTabbing = false;
    bool m_rowModified = false;
    bool m_changed = false;
    bool m_loading = false;
    bool m_openGuard = false;
    bool m_inLayout = false;
    bool m_commandBusy = false;
    bool m_gridIsBusy = false;
    Bookmark m_editRowBookmark = 0;
    float m_downX = 0;
    float m_downY = 0;
    int m_navButton = 0;
    eDragTypes m_dragType = eDragNone;
    eDragModes m_dragMode = eDragNot;
    // The edge under the hovering pointer: 1 a column's, 2 a row's, 0 none.
    int m_sizingEdge = 0;
    int m_sizingCol = 1;
    // The data cell pressed while rows were marked: the release decides what it does.
    int m_pressedCol = 0;
    int m_pressedRow = 0;
    // The inverted line shown while an edge is dragged; -1 for none.
    int m_sizingLineX = -1;
    int m_sizingLineY = -1;
    int m_wheelDelta = 0;
    // The row under the last left-button press, and the dragged cell's value.
    int m_dragStartRow = 0;
    QVariant m_draggedCellValue;

    float m_fontSize = 8;
    quint32 m_gridLineColor = 0;
    quint32 m_captionFaceColor = 0;
    quint32 m_captionHiLiteColor = 0;
    quint32 m_captionShadowColor = 0;
    quint32 m_captionTextColor = 0;
    quint32 m_cellBackColor = 0;
    quint32 m_cellTextColor = 0;
    quint32 m_cellHiliteColor = 0;
    quint32 m_cellHiLiteTextColor = 0;
    quint32 m_lostFocusColor = 0;
    eBorderStyle m_borderStyle = bs3D;
    e3DStyle m_indentStyle = sIndented;
    bool m_showGridLines = true;
    bool m_boldColumnHeads = false;
    bool m_showVCR = false;
    bool m_revealCodes = false;

    bool m_enabled = true;
    bool m_allowAppend = true;
    bool m_allowColSelect = false;
    bool m_allowRowSelect = false;
    bool m_allowMultiSelect = false;
    bool m_allowRowSizing = false;
    bool m_allowColSizing = false;
    bool m_allowEdit = false;
    bool m_allowDragCell = false;
    bool m_keepEqualColWidth = false;
    bool m_actOnFontKeys = false;
    bool m_actOnColorKeys = false;
    bool m_actOnStyleKeys = false;
    bool m_reactToScrollWheel = true;
    bool m_pasteTextOnly = false;
    bool m_ignoreMouse = false;
    bool m_handleCopyRec = true;
    bool m_handleCutRec = true;
    bool m_handleDelRec = true;
    bool m_handlePasteRec = true;
    bool m_handleCopy = true;
    bool m_handleCut = true;
    bool m_handleDel = true;
    bool m_handlePaste = true;
    QString m_clipboardLabel;
    QString m_caption;
};

// The cell editor's key events, handled by the grid before the editor acts on them.
class Ledger::EditorEvents : public TarnTextbox::TarnTextboxHost {
public:
    explicit EditorEvents(Ledger& grid) : m_grid(grid) {}
    void KeyDown(int& KeyCode, int& Shift) override { m_grid.EditorKeyDown(KeyCode, Shift); }
    void KeyPress(int& KeyAscii) override { m_grid.EditorKeyPress(KeyAscii); }
    void KeyUp(int& KeyCode, int& Shift) override;

private:
    Ledger& m_grid;
};

// Text without any code of the code set (an escaped code keeps its "~").
QString RemoveCodes(const QString& Text);

// Whether pasted or dropped data offer plain text or RTF.
bool OffersText(const QMimeData& Data);

} // namespace Ledger
