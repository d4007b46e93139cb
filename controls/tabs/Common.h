#pragma once

#include <QPoint>
#include <QtGlobal>
#include <functional>

namespace platform {
class DrawSurface;
struct FontSpec;
} // namespace platform

namespace TarnTabCtrl {

// The visual styles of the tab strip and its tabs.
enum TabStyleEnums : qint32 {
    tsFlat = 0,
    tsMac = 1,
    tsBeveled = 2,
    tsIE7 = 3,
    tsWinXP = 4,
};

// The paint states whose colours the strip hands out.
enum TabModes : qint32 {
    tmUp = 0,
    tmDown = 1,
    tmHover = 2,
};

// The five shades a tab or a strip end is painted with, derived from one base colour.
struct PaintColorSet {
    quint32 TopLightColor = 0;
    quint32 TopDarkColor = 0;
    quint32 BottomLightColor = 0;
    quint32 BottomDarkColor = 0;
    quint32 FaceColor = 0;
};

// A paint state's colours: its resolved base colour and its derived set.
struct PaintColors {
    quint32 FlatColor = 0;
    PaintColorSet set;
};

// The default base colours of the up, down and hover states and of the outline.
inline constexpr quint32 DefaultUpColor = 15263976;    // (232, 232, 232)
inline constexpr quint32 DefaultDownColor = 16750442;  // (106, 151, 255)
inline constexpr quint32 DefaultHoverColor = 14211288; // (216, 216, 216)

// A colour value as it is drawn: a system colour is replaced by its current value.
quint32 ResolveColor(quint32 color);
// Each channel moved from base toward target by the fraction (clamped to 0..1, NaN as 0),
// rounded halves to even.
quint32 BlendColor(quint32 base, quint32 target, float fraction);

// Fill the set from the resolved base colour by style; tsWinXP and unknown styles leave it as
// it is.
void DeriveUpColors(TabStyleEnums style, quint32 base, PaintColorSet& set);
void DeriveDownColors(TabStyleEnums style, quint32 base, PaintColorSet& set);
void DeriveHoverColors(TabStyleEnums style, quint32 base, PaintColorSet& set);

// Hands out a paint state's colours: its base colour resolved, then its set.
void ColorsOfState(const PaintColorSet& set, quint32 base, quint32& FlatColor,
                   quint32& TopLightColor, quint32& TopDarkColor, quint32& BottomLightColor,
                   quint32& BottomDarkColor, quint32& FaceColor);

// Captions are measured and drawn in the font given, never bold.
void SetCaptionFont(platform::DrawSurface& surface, const platform::FontSpec& font);

// The screen's twips per pixel, whole twips.
int TwipsPerPixelX();
int TwipsPerPixelY();
// Whole pixels and whole twips, rounded halves to even.
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);

// The colour of pixel row `row` of a tab or strip end `rows` pixels high, in a gradient, bevel
// or rounded rendering (`style`). False for a row the rendering leaves alone. A height at which
// the gradient has no room gets the face colour on every fill row.
bool GradientRowColor(TabStyleEnums style, int row, int rows, const PaintColors& colors,
                      quint32& color);

// The mouse cursor's position in screen pixels, as hover polling reads it. The program reads
// the real cursor; a test puts its own position in.
QPoint CursorPos();
void SetCursorPosFunction(std::function<QPoint()> function);

} // namespace TarnTabCtrl
