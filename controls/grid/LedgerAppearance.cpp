// The grid's look: its font and colour tables, the colours of heads, lines and cells, the border
// and the text metrics.
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/NavigationStrip.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <cmath>

namespace Ledger {

void Ledger::SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float Size,
                               const TarnTextbox::TarnIndexColors& Colors) {
    ++m_lookStamp;
    try {
        m_fonts->CopyFrom(Fonts);
        m_colors->CopyFrom(Colors);
        m_measure->SetFontName(m_fonts->DefaultFont());
        m_measure->SetFontSize(m_fonts->FontSize());
        m_renderer->SetFontAndColors(*m_fonts, *m_colors);
        m_converter->SetFontsAndColors(*m_fonts, *m_colors);
        m_richTextBox->SetFontsAndColors(*m_fonts, *m_colors);
        m_fontSize = Size;
        m_renderer->SetDefaultFontSize(Size);
        m_renderer->SetFontSize(Size);
        SetRowHeight(TextHeight(QString()), m_linesPerRow);
    } catch (const platform::Error& e) {
        RaiseError(gerrSetFont, e.Number(), QStringLiteral("SetFont"));
    }
}

QString Ledger::FontName() const {
    return m_fonts->DefaultFont();
}

void Ledger::SetFontName(const QString& value) {
    m_fonts->SetDefaultFont(value);
    SetFontsAndColors(*m_fonts, m_fontSize, *m_colors);
    Notify("FontName");
}

void Ledger::SetFontSize(float value) {
    const float before = m_fonts->FontSize();
    m_fonts->SetFontSize(value);
    try {
        SetFontsAndColors(*m_fonts, value, *m_colors);
    } catch (const platform::Error&) {
        m_fonts->SetFontSize(before);
        throw;
    }
    Notify("FontSize");
}

qint32 Ledger::TextHeight(const QString& Text) {
    return qint32(
        platform::RoundHalfEven(m_measure->TextHeight(Text) / platform::ScreenTwipsPerPixel));
}

qint32 Ledger::TextWidth(const QString& Text) {
    return qint32(
        platform::RoundHalfEven(m_measure->TextWidth(Text) / platform::ScreenTwipsPerPixel));
}

qint32 Ledger::HeadingWidth(const QString& Caption) {
    const bool bold = m_measure->FontBold();
    m_measure->SetFontBold(m_boldColumnHeads);
    // Whole pixels up: a heading a fraction wider than its room loses its last letter.
    const qint32 width =
        qint32(std::ceil(m_measure->TextWidth(Caption) / platform::ScreenTwipsPerPixel));
    m_measure->SetFontBold(bold);
    return width + 2 * HeadingInset;
}

void Ledger::FitHeadings() {
    for (int no = 1; no <= m_fields->Count(); ++no) {
        Field& field = *m_fields->Item(no);
        const qint32 needed = HeadingWidth(field.Name());
        if (field.Width() < needed) field.SetWidth(needed);
    }
}

void Ledger::SetDefaultColors() {
    ++m_lookStamp;
    m_gridLineColor = 0xC0C0C0;
    m_captionFaceColor = platform::vbButtonFace;
    m_captionHiLiteColor = platform::vb3DHighlight;
    m_captionShadowColor = platform::vbButtonShadow;
    m_captionTextColor = platform::vbButtonText;
    m_cellBackColor = platform::vbWindowBackground;
    m_cellTextColor = platform::vbWindowText;
    m_cellHiliteColor = platform::vbHighlight;
    m_cellHiLiteTextColor = platform::vbHighlightText;
    m_lostFocusColor = 0xC0C0C0;
    m_richTextBox->Colors().CopyFrom(*m_colors);
    m_renderer->SetForeColor(m_cellTextColor);
}

void Ledger::SetGridLineColor(quint32 value) {
    m_gridLineColor = value;
    Notify("GridLineColor");
}

void Ledger::SetCaptionFaceColor(quint32 value) {
    m_captionFaceColor = value;
    m_picHorz->Clear();
    PaintStrip();
    Notify("CaptionFaceColor");
}

void Ledger::SetCaptionHiLiteColor(quint32 value) {
    m_captionHiLiteColor = value;
    Notify("CaptionHiLiteColor");
}

void Ledger::SetCaptionShadowColor(quint32 value) {
    m_captionShadowColor = value;
    Notify("CaptionShadowColor");
}

void Ledger::SetCaptionTextColor(quint32 value) {
    m_captionTextColor = value;
    Notify("CaptionTextColor");
}

void Ledger::SetCellBackColor(quint32 value) {
    m_cellBackColor = value;
    Notify("CellBackColor");
}

void Ledger::SetCellTextColor(quint32 value) {
    m_cellTextColor = value;
    m_renderer->SetForeColor(value);
    m_colors->SetColor(0, value);
    Notify("ForeColor");
    Notify("CellTextColor");
}

void Ledger::SetCellHiliteColor(quint32 value) {
    m_cellHiliteColor = value;
    ShowCurrentCell();
    Notify("CellHiliteColor");
}

void Ledger::SetCellHiLiteTextColor(quint32 value) {
    m_cellHiLiteTextColor = value;
    Notify("CellHiLiteTextColor");
}

void Ledger::SetLostFocusColor(quint32 value) {
    m_lostFocusColor = value;
    Notify("LostFocusColor");
}

quint32 Ledger::IgnoreColor() const {
    return m_colors->IgnoredColor();
}

void Ledger::SetIgnoreColor(quint32 value) {
    m_colors->SetIgnoredColor(value);
    m_richTextBox->Colors().SetIgnoredColor(value);
    Notify("IgnoreColor");
}

quint32 Ledger::HideColor() const {
    return m_colors->HiddenColor();
}

void Ledger::SetHideColor(quint32 value) {
    m_colors->SetHiddenColor(value);
    m_richTextBox->Colors().SetHiddenColor(value);
    Notify("HideColor");
}

quint32 Ledger::NoteColor() const {
    return m_colors->NoteColor();
}

void Ledger::SetNoteColor(quint32 value) {
    m_colors->SetNoteColor(value);
    m_richTextBox->Colors().SetNoteColor(value);
    Notify("NoteColor");
}

quint32 Ledger::AltColor(int Index) const {
    return m_colors->Color(Index);
}

void Ledger::SetAltColor(int Index, quint32 value) {
    if (!m_initialized || Index <= 0 || Index >= 10) return;
    ++m_lookStamp;
    m_colors->SetColor(Index, value);
    m_renderer->Colors()->SetColor(Index, value);
    m_richTextBox->Colors().SetColor(Index, value);
}

quint32 Ledger::LabelColor(int Index) const {
    return m_colors->LabelColor(Index);
}

void Ledger::SetLabelColor(int Index, quint32 value) {
    if (!m_initialized) return;
    ++m_lookStamp;
    m_colors->SetLabelColor(Index, value);
}

QString Ledger::AltFont(int Index) const {
    if (Index == 0) return m_fonts->DefaultFont();
    if (Index >= 1 && Index <= 9) return m_fonts->Font(Index);
    return {};
}

void Ledger::SetAltFont(int Index, const QString& value) {
    if (Index < 0 || Index > 9) return;
    m_fonts->SetFont(Index, value);
    SetFontsAndColors(*m_fonts, m_fontSize, *m_colors);
    Notify(Index == 0 ? "FontName" : "AltFont");
}

void Ledger::SetBorderStyle(eBorderStyle value) {
    m_borderStyle = value;
    SurfaceLayout();
    update();
    Notify("BorderStyle");
}

void Ledger::SetIndentStyle(e3DStyle value) {
    m_indentStyle = value;
    update();
    Notify("IndentStyle");
}

void Ledger::SetShowGridLines(bool value) {
    m_showGridLines = value;
    PaintSurface();
    Notify("ShowGridLines");
}

void Ledger::SetBoldColumnHeads(bool value) {
    m_boldColumnHeads = value;
    Notify("BoldColumnHeads");
}

void Ledger::SetShowVCR(bool value) {
    m_showVCR = value;
    PaintSurface();
    m_picHorz->Clear();
    PaintStrip();
    Notify("ShowVCR");
}

} // namespace Ledger
