#include "controls/tabs/Common.h"

#include "platform/draw/ColorBlend.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <QCursor>
#include <array>
#include <cmath>

namespace TarnTabCtrl {

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Black = 0;

// What the three derive operations share: the raised shades by style. The bevel's down set has
// lighter top shades than its up and hover sets.
void Derive(TabStyleEnums style, quint32 base, bool down, PaintColorSet& set) {
    const quint32 c = ResolveColor(base);
    if (down && style == tsBeveled) {
        set = {BlendColor(c, White, 0.85f), BlendColor(c, White, 0.65f),
               BlendColor(c, Black, 0.15f), BlendColor(c, Black, 0.1f), c};
        return;
    }
    std::array<quint32, 5> shades{};
    if (platform::RaisedShades(style, c, shades))
        set = {shades[0], shades[1], shades[2], shades[3], shades[4]};
}

std::function<QPoint()>& CursorFunction() {
    static std::function<QPoint()> function = [] { return QCursor::pos(); };
    return function;
}

// A two-part gradient: rows 1 to split - 1 from top light to top dark, rows split to last from
// bottom dark to bottom light.
bool SplitGradient(int row, int last, int split, const PaintColorSet& s, quint32& color) {
    if (row < 1 || row > last) return false;
    if (split - 2 == 0 || last - split == 0) {
        color = s.FaceColor;
        return true;
    }
    if (row < split)
        color = BlendColor(s.TopLightColor, s.TopDarkColor, float(double(row - 1) / (split - 2)));
    else
        color = BlendColor(s.BottomDarkColor, s.BottomLightColor,
                           float(double(row - split) / (last - split)));
    return true;
}

} // namespace

quint32 ResolveColor(quint32 color) {
    return platform::ResolveColor(color);
}

quint32 BlendColor(quint32 base, quint32 target, float fraction) {
    return platform::BlendColor(base, target, fraction);
}

void DeriveUpColors(TabStyleEnums style, quint32 base, PaintColorSet& set) {
    Derive(style, base, false, set);
}

void DeriveDownColors(TabStyleEnums style, quint32 base, PaintColorSet& set) {
    Derive(style, base, true, set);
}

void DeriveHoverColors(TabStyleEnums style, quint32 base, PaintColorSet& set) {
    Derive(style, base, false, set);
}

void ColorsOfState(const PaintColorSet& set, quint32 base, quint32& FlatColor,
                   quint32& TopLightColor, quint32& TopDarkColor, quint32& BottomLightColor,
                   quint32& BottomDarkColor, quint32& FaceColor) {
    FlatColor = ResolveColor(base);
    TopLightColor = set.TopLightColor;
    TopDarkColor = set.TopDarkColor;
    BottomLightColor = set.BottomLightColor;
    BottomDarkColor = set.BottomDarkColor;
    FaceColor = set.FaceColor;
}

void SetCaptionFont(platform::DrawSurface& surface, const platform::FontSpec& font) {
    surface.SetFontName(font.name);
    surface.SetFontSize(font.size);
    surface.SetFontBold(false);
    surface.SetFontItalic(font.italic);
    surface.SetFontUnderline(font.underline);
    surface.SetFontStrikethru(font.strikethru);
}

int TwipsPerPixelX() {
    return int(platform::RoundHalfEven(platform::ScreenTwipsPerPixel));
}

int TwipsPerPixelY() {
    return TwipsPerPixelX();
}

int PixelsToTwipsX(int pixels) {
    return int(platform::RoundHalfEven(double(pixels) * platform::ScreenTwipsPerPixel));
}

int PixelsToTwipsY(int pixels) {
    return PixelsToTwipsX(pixels);
}

int TwipsToPixelsX(int twips) {
    return int(platform::RoundHalfEven(double(twips) / platform::ScreenTwipsPerPixel));
}

int TwipsToPixelsY(int twips) {
    return TwipsToPixelsX(twips);
}

bool GradientRowColor(TabStyleEnums style, int row, int rows, const PaintColors& colors,
                      quint32& color) {
    const PaintColorSet& s = colors.set;
    const int last = rows - 1;
    switch (style) {
    case tsFlat:
        if (row < 1 || row > rows - 2) return false;
        color = colors.FlatColor;
        return true;
    case tsMac:
        return SplitGradient(row, last, int(platform::RoundHalfEven(last / 2.0)), s, color);
    case tsBeveled:
        if (row >= rows - 6 && row <= last && row >= 1) {
            color =
                BlendColor(s.BottomDarkColor, s.BottomLightColor, float((row - (rows - 6)) / 5.0));
        } else if (row >= 1 && row <= 5) {
            color = BlendColor(s.TopLightColor, s.TopDarkColor, float((row - 1) / 4.0));
        } else if (row >= 6 && row <= rows - 7) {
            color = s.FaceColor;
        } else {
            return false;
        }
        return true;
    case tsIE7:
    case tsWinXP:
        return SplitGradient(row, last, int(platform::RoundHalfEven(2.0 * last / 7.0)), s, color);
    default:
        return false;
    }
}

QPoint CursorPos() {
    return CursorFunction()();
}

void SetCursorPosFunction(std::function<QPoint()> function) {
    CursorFunction() = function ? std::move(function) : [] { return QCursor::pos(); };
}

} // namespace TarnTabCtrl
