// The four record-navigation buttons at the left of the bottom strip.
#include "controls/grid/Ledger.h"
#include "controls/grid/NavigationStrip.h"

#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

namespace Ledger {

namespace {

// The glyphs, laid out for a 17 by 17 button: vertical strokes given by their start and their
// length downwards.
struct Stroke {
    int x;
    int y;
    int length;
};
constexpr Stroke LeftTriangle[] = {{11, 3, 10}, {10, 4, 8}, {9, 5, 6},
                                   {8, 6, 4},   {7, 7, 2},  {6, 8, 0}};
constexpr Stroke RightTriangle[] = {{5, 3, 10}, {6, 4, 8}, {7, 5, 6},
                                    {8, 6, 4},  {9, 7, 2}, {10, 8, 0}};
constexpr Stroke EndTriangle[] = {{4, 3, 10}, {5, 4, 8}, {6, 5, 6},
                                  {7, 6, 4},  {8, 7, 2}, {9, 8, 0}};
constexpr Stroke HomeBar[] = {{4, 3, 10}, {5, 3, 10}};
constexpr Stroke EndBar[] = {{10, 3, 10}, {11, 3, 10}};
constexpr int GlyphSize = 17;

int LedgerNavigationRound(double value) {
    return int(platform::RoundHalfEven(value));
}

} // namespace

void Ledger::DrawFrameOn(platform::BackingImage& Surface, const QRect& Box, int Pressed) {
    const int l = Box.left(), t = Box.top(), r = Box.right(), b = Box.bottom();
    const quint32 light = Pressed == 0 ? platform::vb3DHighlight : platform::vbButtonShadow;
    const quint32 dark = Pressed == 0 ? platform::vbButtonShadow : platform::vb3DHighlight;
    Surface.Line(l, t, l, b, light);
    Surface.Line(l, t, r, t, light);
    Surface.Line(r, t, r, b, dark);
    Surface.Line(r, b, l, b, dark);
}

void Ledger::DrawNavButton(eVCRButton Button, int Pressed) {
    platform::BackingImage& strip = m_picHorz->Image();
    const int inner = m_picHorz->height();
    const int h = inner - 1;
    const int l = int(Button) * m_headWidth;
    const int r = l + m_headWidth - 1;
    strip.FilledBox(l, 0, r, h, m_captionFaceColor);
    DrawFrameOn(strip, QRect(QPoint(l, 0), QPoint(r, h)), Pressed);
    int gx = Pressed == 0 ? l : l + 1;
    int gy = Pressed == 0 ? 0 : 1;
    if (inner != GlyphSize) gy += LedgerNavigationRound((inner - GlyphSize) / 2.0);
    if (m_headWidth != GlyphSize) gx += LedgerNavigationRound((m_headWidth - GlyphSize) / 2.0);
    const auto draw = [&](const auto& strokes) {
        for (const Stroke& s : strokes)
            strip.Line(gx + s.x, gy + s.y, gx + s.x, gy + s.y + s.length, m_captionTextColor);
    };
    switch (Button) {
    case eHome:
        draw(HomeBar);
        draw(LeftTriangle);
        break;
    case ePrevious:
        draw(LeftTriangle);
        break;
    case eNext:
        draw(RightTriangle);
        break;
    case eEnd:
        draw(EndTriangle);
        draw(EndBar);
        break;
    }
    m_picHorz->update();
}

void Ledger::PaintStrip() {
    if (!m_showVCR) return;
    for (const eVCRButton button : {eHome, ePrevious, eNext, eEnd})
        DrawNavButton(button, 0);
}

} // namespace Ledger
