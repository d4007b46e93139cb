#pragma once

#include "platform/draw/Fonts.h"
#include "platform/system/SystemColors.h"

#include <QString>
#include <QStringView>

namespace platform {

// A surface that text is drawn on: a window, an image or the printer. Positions and extents are
// twips, Y growing downwards; (CurrentX, CurrentY) is the top left of the next text printed.
// Font and colour settings stay until set again.
class DrawSurface {
public:
    DrawSurface();
    virtual ~DrawSurface();
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    double CurrentX() const { return m_currentX; }
    void SetCurrentX(double value) { m_currentX = value; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentY(double value) { m_currentY = value; }

    // The name as it was set, whatever font the system draws it with.
    const QString& FontName() const { return m_font.name; }
    void SetFontName(const QString& value) { m_font.name = value; }
    double FontSize() const { return m_font.size; } // points
    void SetFontSize(double value);
    bool FontBold() const { return m_font.bold; }
    void SetFontBold(bool value) { m_font.bold = value; }
    bool FontItalic() const { return m_font.italic; }
    void SetFontItalic(bool value) { m_font.italic = value; }
    bool FontUnderline() const { return m_font.underline; }
    void SetFontUnderline(bool value) { m_font.underline = value; }
    bool FontStrikethru() const { return m_font.strikethru; }
    void SetFontStrikethru(bool value) { m_font.strikethru = value; }
    const FontSpec& Font() const { return m_font; }

    // The colour as it was set; a system colour is resolved only when text is drawn.
    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 value) { m_foreColor = value; }

    // Width of the text's longest line in the current font.
    virtual double TextWidth(QStringView text) = 0;
    // Height of the text's lines in the current font; an empty text is one line high.
    virtual double TextHeight(QStringView text) = 0;
    // Draws the text at the current position in the current font and colour, starts no new
    // line and advances CurrentX by the text's width.
    void Print(QStringView text);

protected:
    // Draws the text with its top left at (x, y).
    virtual void DrawText(double x, double y, QStringView text) = 0;
    // The number of lines a text spans (line breaks are CR LF, LF or CR).
    static int LineCount(QStringView text);

private:
    double m_currentX = 0;
    double m_currentY = 0;
    FontSpec m_font;
    quint32 m_foreColor = vbWindowText;
};

} // namespace platform
