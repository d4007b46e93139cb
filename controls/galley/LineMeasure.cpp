#include "controls/galley/LineMeasure.h"

#include "platform/draw/PainterSurface.h"

#include <limits>

namespace Galley {

namespace {

// A surface that lays text out and measures it but never paints.
class MeasureSurface : public platform::PainterSurface {
public:
    using PainterSurface::PainterSurface;

protected:
    void DrawText(double, double, QStringView) override {}
};

} // namespace

LineMeasure::LineMeasure() : m_image(1, 1, QImage::Format_ARGB32_Premultiplied) {
    // 96 dots per inch: a pixel is 15 twips.
    m_image.setDotsPerMeterX(3780);
    m_image.setDotsPerMeterY(3780);
    m_surface = std::make_unique<MeasureSurface>(&m_image);
    m_text.SetCanvas(m_surface.get());
    m_text.SetWordWrap(true);
}

LineMeasure::~LineMeasure() {
    m_text.SetCanvas(nullptr);
}

void LineMeasure::SetFonts(const TarnTextbox::TarnIndexFonts& Fonts) {
    // Every fill of the pane hands the fonts over again: the measures stay unless they changed.
    TarnTextbox::TarnIndexFonts& own = *m_text.Fonts();
    bool same = own.FontSize() == Fonts.FontSize();
    for (int i = 0; same && i < 10; ++i)
        same = own.Font(i) == Fonts.Font(i);
    if (same) return;
    own.CopyFrom(Fonts);
    m_cache.clear();
}

LineMeasure::Result LineMeasure::Measure(const QString& Text, const QString& FontName,
                                         float FontSize, qint32 Left, qint32 Right,
                                         qint32 FirstIndent, qint32 Turnover) {
    const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6\x1f")
                            .arg(FontName)
                            .arg(double(FontSize))
                            .arg(Left)
                            .arg(Right)
                            .arg(FirstIndent)
                            .arg(Turnover) +
                        Text;
    const auto found = m_cache.constFind(key);
    if (found != m_cache.constEnd()) return *found;
    m_text.SetDefaultFont(FontName);
    m_text.SetDefaultFontSize(FontSize);
    m_text.WriteParagraph(Text, 0, Left, std::numeric_limits<qint32>::max(), Right, FirstIndent,
                          Turnover);
    Result r;
    r.Lines = m_text.LinesPrinted();
    r.LineHeight = m_surface->TextHeight(u"");
    // The measures outlive a fill of the pane; a long session does not keep every one.
    if (m_cache.size() >= 20000) m_cache.clear();
    m_cache.insert(key, r);
    return r;
}

double LineMeasure::TextWidth(const QString& Text, const QString& FontName, float FontSize) {
    m_surface->SetFontName(FontName);
    m_surface->SetFontSize(FontSize);
    m_surface->SetFontBold(false);
    m_surface->SetFontItalic(false);
    return m_surface->TextWidth(Text);
}

} // namespace Galley
