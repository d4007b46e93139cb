#pragma once

#include "platform/draw/PainterSurface.h"

class QPagedPaintDevice;

namespace platform {

// Pen styles of the printer's lines.
enum DrawStyle : int { vbSolid = 0, vbInvisible = 5 };

// The printer as the print routines see it: a drawing surface on a paged device (a printer or a
// PDF file) with its paper and printable sizes, lines, pages and the end of the document.
// Positions are twips from the top left of the printable area.
class PrinterSurface : public PainterSurface {
public:
    // The device is not owned and must outlive the surface.
    explicit PrinterSurface(QPagedPaintDevice* device);

    // The whole sheet and its printable area, in twips.
    double PaperWidth() const;
    double PaperHeight() const;
    double PrintableWidth() const;
    double PrintableHeight() const;

    // Pen width in device pixels and pen style of lines.
    int DrawWidth() const { return m_drawWidth; }
    void SetDrawWidth(int value) { m_drawWidth = value > 0 ? value : 1; }
    int DrawStyle() const { return m_drawStyle; }
    void SetDrawStyle(int value) { m_drawStyle = value; }

    // Prints the text and ends the line: y moves down one line of the current font, x to 0.
    void PrintLine(QStringView text);
    // A line in a colour with the pen width and style; the current position moves to its end.
    void Line(double x1, double y1, double x2, double y2, quint32 color = 0);
    // Starts a new page; the position goes back to the top left.
    void NewPage();
    // Ends the document: the pages are complete.
    void EndDoc();

private:
    QPagedPaintDevice* m_pages;
    int m_drawWidth = 1;
    int m_drawStyle = vbSolid;
};

} // namespace platform
