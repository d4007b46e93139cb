#pragma once

#include "core/text/TarnText.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

namespace platform {
class DrawSurface;
}

namespace Galley {

// Measures paragraphs of coded text without drawing them: the styled text model lays the text
// out on a surface that only measures, at the screen's 15 twips per pixel. Results are kept by
// text, font, indents and width, so a line measured again costs a lookup.
class LineMeasure {
public:
    struct Result {
        qint32 Lines = 1;
        // The height of one line in the font, in twips.
        double LineHeight = 0;
    };

    LineMeasure();
    ~LineMeasure();
    LineMeasure(const LineMeasure&) = delete;
    LineMeasure& operator=(const LineMeasure&) = delete;

    // The alternate fonts and colours the text's codes select.
    void SetFonts(const TarnTextbox::TarnIndexFonts& Fonts);
    // The rows the paragraph takes between Left and Right (twips), its first row indented by
    // FirstIndent and the others by Turnover; however long it is, it is measured whole.
    Result Measure(const QString& Text, const QString& FontName, float FontSize, qint32 Left,
                   qint32 Right, qint32 FirstIndent, qint32 Turnover);
    // The width of a text in a font, in twips.
    double TextWidth(const QString& Text, const QString& FontName, float FontSize);
    void ClearCache() { m_cache.clear(); }

private:
    QImage m_image;
    std::unique_ptr<platform::DrawSurface> m_surface;
    TarnTextbox::TarnText m_text;
    QHash<QString, Result> m_cache;
};

} // namespace Galley
