// The grid's settings in the host form's property bag.
#include "controls/grid/Ledger.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"

#include <QScrollBar>

namespace Ledger {

namespace {

// Reads one key, failing with error 13 when the stored value is not of the key's type.
class BagReader {
public:
    explicit BagReader(const platform::PropertyBag& bag) : m_bag(bag) {}

    bool Bool(const char* key, bool def) const {
        const QVariant value = Read(key, def);
        if (value.typeId() == QMetaType::Bool) return value.toBool();
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            if (text.compare(u"True", Qt::CaseInsensitive) == 0) return true;
            if (text.compare(u"False", Qt::CaseInsensitive) == 0) return false;
        }
        return Number(key, value) != 0;
    }
    qint32 Int(const char* key, qint32 def) const { return qint32(Number(key, Read(key, def))); }
    quint32 Color(const char* key, quint32 def) const {
        return quint32(qint64(Number(key, Read(key, def))));
    }
    float Single(const char* key, float def) const { return float(Number(key, Read(key, def))); }
    QString Text(const char* key, const QString& def) const { return Read(key, def).toString(); }

private:
    QVariant Read(const char* key, const QVariant& def) const {
        return m_bag.ReadProperty(QString::fromLatin1(key), def);
    }
    static double Number(const char* key, const QVariant& value) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            platform::Raise(platform::errTypeMismatch, QString::fromLatin1(key),
                            platform::Error::StandardDescription(platform::errTypeMismatch));
        return number;
    }

    const platform::PropertyBag& m_bag;
};

} // namespace

void Ledger::InitProperties() {
    ++m_lookStamp;
    m_enabled = true;
    m_borderStyle = bs3D;
    m_indentStyle = sIndented;
    m_allowAppend = true;
    m_allowColSelect = m_allowRowSelect = m_allowMultiSelect = false;
    m_allowRowSizing = m_allowColSizing = m_allowEdit = m_allowDragCell = false;
    m_keepEqualColWidth = m_showVCR = false;
    m_showGridLines = true;
    m_actOnFontKeys = m_actOnColorKeys = m_actOnStyleKeys = false;
    m_reactToScrollWheel = true;
    m_pasteTextOnly = m_ignoreMouse = m_revealCodes = false;
    m_absPositioning = true;
    m_boldColumnHeads = false;
    m_clipboardLabel.clear();
    m_caption.clear();
    m_handleCopyRec = m_handleCutRec = m_handleDelRec = m_handlePasteRec = true;
    m_handleCopy = m_handleCut = m_handleDel = m_handlePaste = true;
    m_linesPerRowSetting = 1;
    m_fontSize = m_fonts->FontSize();
    SetDefaultColors();
    AfterPropertiesRead();
}

void Ledger::ReadProperties(const platform::PropertyBag& bag) {
    ++m_lookStamp;
    SetDefaultColors();
    const BagReader read(bag);
    m_fonts->SetDefaultFont(read.Text("FontName", QStringLiteral("Arial")));
    m_fontSize = read.Single("FontSize", 8);
    m_fonts->SetFontSize(m_fontSize);
    m_enabled = read.Bool("Enabled", true);
    m_borderStyle = eBorderStyle(read.Int("BorderStyle", bs3D));
    m_indentStyle = e3DStyle(read.Int("IndentStyle", sIndented));
    m_allowAppend = read.Bool("AllowAppend", true);
    m_allowColSelect = read.Bool("AllowColSelect", false);
    m_allowRowSelect = read.Bool("AllowRowSelect", false);
    m_allowMultiSelect = read.Bool("AllowMultiSelect", false);
    m_allowRowSizing = read.Bool("AllowRowSizing", false);
    m_allowColSizing = read.Bool("AllowColSizing", false);
    m_allowEdit = read.Bool("AllowEdit", false);
    m_allowDragCell = read.Bool("AllowDragDrop", false);
    m_keepEqualColWidth = read.Bool("KeepEqualColWidth", false);
    m_showVCR = read.Bool("ShowVCR", false);
    m_showGridLines = read.Bool("ShowGridLines", true);
    m_actOnFontKeys = read.Bool("ActOnFontKeys", false);
    m_actOnColorKeys = read.Bool("ActOnColorKeys", false);
    m_actOnStyleKeys = read.Bool("ActOnStyleKeys", false);
    m_gridLineColor = read.Color("GridLineColor", 0xC0C0C0);
    m_captionFaceColor = read.Color("CaptionFaceColor", platform::vbButtonFace);
    m_captionTextColor = read.Color("CaptionTextColor", platform::vbButtonText);
    m_captionHiLiteColor = read.Color("CaptionHiLiteColor", platform::vb3DHighlight);
    m_captionShadowColor = read.Color("CaptionShadowColor", platform::vbButtonShadow);
    m_cellBackColor = read.Color("CellBackColor", platform::vbWindowBackground);
    m_cellTextColor = read.Color("CellTextColor", platform::vbWindowText);
    m_cellHiliteColor = read.Color("CellHiliteColor", platform::vbHighlight);
    m_cellHiLiteTextColor = read.Color("CellHiLiteTextColor", platform::vbHighlightText);
    m_lostFocusColor = read.Color("LostFocusColor", 0xC0C0C0);
    m_colors->SetIgnoredColor(read.Color("IgnoreColor", m_colors->IgnoredColor()));
    m_colors->SetHiddenColor(read.Color("HideColor", m_colors->HiddenColor()));
    m_colors->SetNoteColor(read.Color("NoteColor", m_colors->NoteColor()));
    m_reactToScrollWheel = read.Bool("ReactToScrollWheel", true);
    m_pasteTextOnly = read.Bool("PasteTextOnly", false);
    m_revealCodes = read.Bool("RevealCodes", false);
    m_absPositioning = read.Bool("AbsPositioning", true);
    m_boldColumnHeads = read.Bool("BoldColumnHeads", false);
    m_clipboardLabel = read.Text("ClipboardLabel", QString());
    m_handleCopyRec = read.Bool("HandleCopyRec", true);
    m_handleCutRec = read.Bool("HandleCutRec", true);
    m_handleDelRec = read.Bool("HandleDelRec", true);
    m_handlePasteRec = read.Bool("HandlePasteRec", true);
    m_handleCopy = read.Bool("HandleCopy", true);
    m_handleCut = read.Bool("HandleCut", true);
    m_handleDel = read.Bool("HandleDel", true);
    m_handlePaste = read.Bool("HandlePaste", true);
    m_caption = read.Text("Caption", QString());
    m_linesPerRowSetting = read.Int("LinesPerRow", 1);
    SetCaptionFaceColor(m_captionFaceColor);
    QWidget::setEnabled(m_enabled);
    AfterPropertiesRead();
}

// The work after the properties are in: metrics from the font, the tables handed to painting,
// the placeholder columns and the layout.
void Ledger::AfterPropertiesRead() {
    // The row selectors are as wide as the vertical scroll bar.
    m_headWidth = ScrollBarExtent;
    m_measure->SetFontName(m_fonts->DefaultFont());
    m_measure->SetFontSize(m_fontSize);
    m_headHeight = m_rowHeight = LineHeight();
    m_richTextBox->resize(m_richTextBox->width(), std::max(m_rowHeight - 1, 1));
    m_colors->SetColor(0, m_cellTextColor);
    SetFontsAndColors(*m_fonts, m_fontSize, *m_colors);
    SetDefaultFields();
    m_scrHorz->setRange(1, std::max(m_gridCols, 1));
    ConfigureVerticalScrollBar();
    SurfaceLayout();
}

void Ledger::WriteProperties(platform::PropertyBag& bag) {
    const auto write = [&bag](const char* key, const QVariant& value, const QVariant& def) {
        bag.WriteProperty(QString::fromLatin1(key), value, def);
    };
    // Written whatever their value.
    const QVariant always;
    write("FontName", m_fonts->DefaultFont(), QStringLiteral("Arial"));
    write("FontSize", m_fontSize, always);
    write("Enabled", m_enabled, true);
    write("Cols", m_fieldCount, 0);
    write("BorderStyle", int(m_borderStyle), int(bs3D));
    write("IndentStyle", int(m_indentStyle), int(sIndented));
    write("AllowAppend", m_allowAppend, true);
    write("AllowColSelect", m_allowColSelect, false);
    write("AllowRowSelect", m_allowRowSelect, false);
    write("AllowMultiSelect", m_allowMultiSelect, false);
    write("AllowRowSizing", m_allowRowSizing, false);
    write("AllowColSizing", m_allowColSizing, false);
    write("AllowEdit", m_allowEdit, false);
    write("AllowDragDrop", m_allowDragCell, false);
    write("KeepEqualColWidth", m_keepEqualColWidth, false);
    write("ShowVCR", m_showVCR, false);
    write("ShowGridLines", m_showGridLines, true);
    write("ActOnFontKeys", m_actOnFontKeys, false);
    write("ActOnColorKeys", m_actOnColorKeys, false);
    write("ActOnStyleKeys", m_actOnStyleKeys, false);
    write("GridLineColor", m_gridLineColor, 0xC0C0C0u);
    write("CaptionFaceColor", m_captionFaceColor, quint32(platform::vbButtonFace));
    write("CaptionTextColor", m_captionTextColor, quint32(platform::vbButtonText));
    write("CaptionHiLiteColor", m_captionHiLiteColor, quint32(platform::vb3DHighlight));
    write("CaptionShadowColor", m_captionShadowColor, quint32(platform::vbButtonShadow));
    write("CellBackColor", m_cellBackColor, quint32(platform::vbWindowBackground));
    write("CellTextColor", m_cellTextColor, quint32(platform::vbWindowText));
    write("CellHiliteColor", m_cellHiliteColor, quint32(platform::vbHighlight));
    write("CellHiLiteTextColor", m_cellHiLiteTextColor, quint32(platform::vbHighlightText));
    write("LostFocusColor", m_lostFocusColor, 0xC0C0C0u);
    write("IgnoreColor", m_colors->IgnoredColor(), 0xC000u);
    write("HideColor", m_colors->HiddenColor(), 0xFF0000u);
    write("NoteColor", m_colors->NoteColor(), 0xC0C0u);
    write("ReactToScrollWheel", m_reactToScrollWheel, true);
    write("PasteTextOnly", m_pasteTextOnly, false);
    write("RevealCodes", m_revealCodes, false);
    write("AbsPositioning", m_absPositioning, always);
    write("BoldColumnHeads", m_boldColumnHeads, always);
    write("ClipboardLabel", m_clipboardLabel, always);
    write("HandleCopyRec", m_handleCopyRec, true);
    write("HandleCutRec", m_handleCutRec, true);
    write("HandleDelRec", m_handleDelRec, true);
    write("HandlePasteRec", m_handlePasteRec, true);
    write("HandleCopy", m_handleCopy, true);
    write("HandleCut", m_handleCut, true);
    write("HandleDel", m_handleDel, true);
    write("HandlePaste", m_handlePaste, true);
    write("Caption", m_caption, QString());
    write("LinesPerRow", m_linesPerRowSetting, 1);
}

} // namespace Ledger
