#pragma once

#include "controls/textbox/TarnTextboxHost.h"
#include "controls/textbox/TarnTextboxTypes.h"

#include <QString>
#include <QWidget>
#include <array>
#include <exception>
#include <functional>
#include <memory>

class QMimeData;

namespace platform {
class PropertyBag;
class RichTextBox;
} // namespace platform

namespace TarnTextbox {

class RTFParser;
class TarnIndexColors;
class TarnIndexFonts;
class frmTextEditor;
class LargeEditorSession;

// The styled text box: edits one text in the inline code set the way it will look. The host
// reads and writes it as coded text (TextTarn), plain text or RTF, and formats the selection.
// Two inner boxes, single-line and multi-line, one visible; while the large editor window is
// open every content, selection and formatting member acts on the window's box instead.
class TarnTextbox : public QWidget {
    Q_OBJECT
public:
    explicit TarnTextbox(QWidget* parent = nullptr);
    ~TarnTextbox() override;

    // The host that answers the events with arguments; null for none. Not owned.
    void SetHost(TarnTextboxHost* host) { m_host = host; }
    // False while the control sits in a form designer: TextRTF then reads "" and sets nothing.
    void SetUserMode(bool value) { m_userMode = value; }

    // Content and conversions.
    TarnIndexColors& Colors();
    void SetColors(std::shared_ptr<TarnIndexColors> value);
    TarnIndexFonts& Fonts();
    void SetFonts(std::shared_ptr<TarnIndexFonts> value);
    static quint32 ConvertSystemColor(quint32 SysColor);
    bool ConvertNLToSpace() const;
    void SetConvertNLToSpace(bool value);
    bool ConvertTabsToSpace() const;
    void SetConvertTabsToSpace(bool value);
    bool RecognizeCRLF() const;
    void SetRecognizeCRLF(bool value);
    bool RecognizeTabs() const;
    void SetRecognizeTabs(bool value);
    platform::RichTextBox& CurrentRichTextBox() const;
    RTFParser& Parser() const { return *m_parser; }
    QString FontName() const;
    void SetFontName(const QString& value);
    float FontSize() const;
    void SetFontSize(float value);
    static QString HexToChar(const QString& HexValue);
    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 value);
    quint32 HideColor();
    void SetHideColor(quint32 value);
    quint32 IgnoreColor();
    void SetIgnoreColor(quint32 value);
    quint32 NoteColor();
    void SetNoteColor(quint32 value);
    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    void SetFontsAndColors(const TarnIndexFonts& TNFonts, const TarnIndexColors& TNColors);
    QString TarnToRTF(const QString& Text);
    QString TarnToRTFWithoutTables(const QString& Text) const;
    QString RTFToTarn(const QString& TextRTF);
    // Sets the font of the control's own surface only, for measuring.
    void SetTestFont(const QString& value);
    QString Text() const;
    void SetText(const QString& value);
    QString TextTarn();
    void SetTextTarn(const QString& value);
    QString TextRTF();
    void SetTextRTF(const QString& value);
    int GetFontIndexGivenFontName(const QString& FontName);
    QString GetFontNameGivenFontIndex(int FontIndex);
    quint32 GetColorGivenColorIndex(int ColorIndex);
    int GetColorIndexGivenColor(quint32 Color);

    // Selection and formatting.
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    void SetSelText(const QString& value);
    QString SelRTF();
    void SetSelRTF(const QString& value);
    int SelStartTarn();
    int SelLengthTarn() const { return SelLength(); }
    QString SelTextTarn();
    void SetSelTextTarn(const QString& value);
    bool SelBold() const;
    void SetSelBold(bool value);
    bool SelItalic() const;
    void SetSelItalic(bool value);
    bool SelUnderline() const;
    void SetSelUnderline(bool value);
    bool SelStrikeOut() const;
    void SetSelStrikeOut(bool value);
    bool SelSuperscript() const;
    void SetSelSuperscript(bool value);
    bool SelSubscript() const;
    void SetSelSubscript(bool value);
    int SelCharOffset() const;
    void SetSelCharOffset(int value);
    bool SelIgnore();
    void SetSelIgnore(bool value);
    bool SelHide();
    void SetSelHide(bool value);
    bool SelNote();
    void SetSelNote(bool value);
    quint32 SelColor() const;
    void SetSelColor(quint32 value);
    QString SelFontName() const;
    void SetSelFontName(const QString& value);
    int SelAlignment() const { return m_selAlignment; }
    void SetSelAlignment(int value);
    void SelPlain();
    bool RevealCodes() const { return m_revealCodes; }
    void SetRevealCodes(bool value);
    static bool IsStartCode(const QString& Code);
    static bool IsStopCode(const QString& Code);
    // Error 5 for an Offset below 1 or a range beyond the end of Exp1.
    static QString Stuff(const QString& Exp1, int Offset, int DelCnt, const QString& Exp2);

    // Keyboard, paste and the host-facing properties.
    bool SmartQuotes() const { return m_smartQuotes; }
    void SetSmartQuotes(bool value);
    bool ActOnStyles() const { return m_actOnStyles; }
    void SetActOnStyles(bool value);
    bool ActOnFonts() const { return m_actOnFonts; }
    void SetActOnFonts(bool value);
    bool ActOnColors() const { return m_actOnColors; }
    void SetActOnColors(bool value);
    bool ActOnPlain() const { return m_actOnPlain; }
    void SetActOnPlain(bool value);
    bool ShowEditorOnShiftF2() const { return m_showEditorOnShiftF2; }
    void SetShowEditorOnShiftF2(bool value);
    bool PasteTextOnly() const { return m_pasteTextOnly; }
    void SetPasteTextOnly(bool value);
    rtbAllowEdits AllowEdits() const { return m_allowEdits; }
    void SetAllowEdits(rtbAllowEdits value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool value);
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool value);
    ::TarnTextbox::ScrollBars ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(::TarnTextbox::ScrollBars value);
    rtbBorderStyles BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(rtbBorderStyles value);
    ::TarnTextbox::XPTheme XPTheme() const { return m_xpTheme; }
    void SetXPTheme(::TarnTextbox::XPTheme value);
    rtbDragModes OLEDragMode() const;
    void SetOLEDragMode(rtbDragModes value);
    rtbDropModes OLEDropMode() const;
    void SetOLEDropMode(rtbDropModes value);
    void OLEDrag();
    void SetHeight(float value);
    void SetWidth(float value);
    void Size(float Width, float Height);
    void Refresh();
    void SetFocus();
    void Clear();
    void InsertCRLF();
    void SendKeyStroke(int KeyAscii);
    void PasteClipboardContents();
    // The paste algorithm with the given data in place of the clipboard's.
    void PasteData(const QMimeData& data);
    // A drag over and a drop on the visible box at (X, Y): the host hears OLEDragOver or
    // OLEDragDrop first; the result is the effect (1 copy, 0 none). A drop with the copy effect
    // inserts RTF by the paste algorithm and text in place of the selection.
    int DragOver(const QMimeData& Data, int Effect, int Button, int Shift, float X, float Y,
                 int State);
    int DragDrop(const QMimeData& Data, int Effect, int Button, int Shift, float X, float Y);
    // The smart-quote rule for a character typed into `box` (null: typed at the start).
    int ApplySmartQuotes(int KeyAscii, const platform::RichTextBox* box) const;

    // Lifecycle and appearance.
    QString XPThemeColor() const;
    quint32 BorderColor() const { return m_borderColor; }
    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag);

    // The large editor window.
    void InvokeLargeEditor();
    bool LargeEditorVisible() const { return m_largeEditorVisible; }

    // The inner boxes, for the host's layout and for tests.
    platform::RichTextBox& Box(int index) const { return *m_rtb[std::size_t(index)]; }

signals:
    void Change();
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void OLEStartDrag(const QMimeData* Data, int AllowedEffects);
    void OLECompleteDrag(int Effect);
    // A persisted property was assigned.
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class LargeEditorSession;
    class EditorOwner;

    platform::RichTextBox& ActiveBox() const;
    // Raises Change for a content change of a box unless changes are suppressed.
    void BoxChanged();
    // Runs a formatting change on the active box and raises Change once after it.
    void Format(const std::function<void(platform::RichTextBox&)>& change);
    // Runs `action` with the boxes' change notifications held back.
    void Suppressed(const std::function<void()>& action);
    // Key handling of an inner box; true when the key is consumed.
    bool BoxKeyDown(QKeyEvent& event);
    bool BoxKeyPress(platform::RichTextBox& box, QKeyEvent& event);
    bool HandleShortcut(int KeyCode, int Shift);
    bool HandleDrop(QEvent* event);
    void TypeCharacter(platform::RichTextBox& box, int KeyAscii);
    QString CodedTextOf(platform::RichTextBox& box);
    void SetCodedText(platform::RichTextBox& box, const QString& text);
    void ApplyBackColor();
    void UpdateBorderColor();
    void Layout();
    void ApplyDefaultFont();
    void Notify(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

    std::array<platform::RichTextBox*, 2> m_rtb{};
    std::unique_ptr<RTFParser> m_parser;
    mutable std::shared_ptr<TarnIndexColors> m_colors;
    mutable std::shared_ptr<TarnIndexFonts> m_fonts;
    TarnTextboxHost* m_host = nullptr;
    frmTextEditor* m_te = nullptr;
    std::unique_ptr<EditorOwner> m_editorOwner;
    QString m_testFont;

    bool m_userMode = true;
    bool m_smartQuotes = false;
    bool m_actOnStyles = true;
    bool m_actOnFonts = true;
    bool m_actOnColors = true;
    bool m_actOnPlain = true;
    rtbAllowEdits m_allowEdits = EditsAllowed;
    quint32 m_backColor = 0x80000005u;
    quint32 m_foreColor = 0x80000008u;
    quint32 m_borderColor = 0x00FF0000u;
    rtbBorderStyles m_borderStyle = BorderSingle;
    bool m_enabled = true;
    bool m_tabStop = true;
    bool m_multiline = false;
    bool m_revealCodes = false;
    ::TarnTextbox::ScrollBars m_scrollBars = ::TarnTextbox::ScrollBars::None;
    int m_selAlignment = 0;
    ::TarnTextbox::XPTheme m_xpTheme = ::TarnTextbox::XPTheme::Auto;
    bool m_showEditorOnShiftF2 = false;
    bool m_pasteTextOnly = false;
    int m_current = 0;
    bool m_suppressChange = false;
    bool m_largeEditorVisible = false;
    rtbDragModes m_dragMode = rtbDragManual;
    rtbDropModes m_dropMode = rtbDropManual;
};

} // namespace TarnTextbox
