#include "controls/galley/GalleyColors.h"

#include "platform/draw/BackingImage.h"
#include "platform/draw/ColorBlend.h"
#include "platform/system/SystemColors.h"

#include <utility>

namespace Galley {

quint32 GetColor(qint32 Color) {
    return Color < 0 ? platform::GetSysColor(Color & 31) : quint32(Color);
}

quint32 ScaleColor(quint32 StartColor, quint32 EndColor, float& Factor) {
    return platform::BlendColor(StartColor, EndColor, Factor);
}

void InitUpColorValues(TabStyleEnums Style, qint32 UpColor, quint32& UpTopLight, quint32& UpTopDark,
                       quint32& UpBottomLight, quint32& UpBottomDark, quint32& UpFace) {
    std::array<quint32, 5> shades{};
    if (Style == tsWinXP || !platform::RaisedShades(Style, GetColor(UpColor), shades)) return;
    UpTopLight = shades[0];
    UpTopDark = shades[1];
    UpBottomLight = shades[2];
    UpBottomDark = shades[3];
    UpFace = shades[4];
}

RaisedColors::RaisedColors() {
    InitUpColorValues(tsMac, m_flat, m_up[0], m_up[1], m_up[2], m_up[3], m_up[4]);
}

void RaisedColors::GetColorsForPaint(quint32& FlatColor, quint32& TopLightColor,
                                     quint32& TopDarkColor, quint32& BottomLightColor,
                                     quint32& BottomDarkColor, quint32& FaceColor) const {
    FlatColor = GetColor(m_flat);
    TopLightColor = m_up[0];
    TopDarkColor = m_up[1];
    BottomLightColor = m_up[2];
    BottomDarkColor = m_up[3];
    FaceColor = m_up[4];
}

void DrawGradient(platform::BackingImage& P, qint32 y0, qint32 x0, qint32 x1, qint32 y1, qint32 A,
                  qint32 B) {
    const quint32 a = GetColor(A);
    const quint32 b = GetColor(B);
    for (qint32 y = y0; y <= y1; ++y) {
        // A single row's fraction is 0 / 0, which blends as 0.
        float f = y1 == y0 ? 0.0f : float(y - y0) / float(y1 - y0);
        P.Line(x0, y, x1, y, ScaleColor(a, b, f));
    }
}

void DrawRoundedBox(platform::BackingImage& P, qint32 Top, qint32 Left, qint32 Right, qint32 Bottom,
                    quint32 LineColor, quint32 CornerColor) {
    P.Box(Left, Top, Right, Bottom, LineColor);
    for (const auto& [x, y] : {std::pair{Left, Top}, {Right, Top}, {Left, Bottom}, {Right, Bottom}})
        P.Line(x, y, x, y, CornerColor);
}

void DrawRoundedFrame(platform::BackingImage& P, bool Raised, quint32 Back, qint32 Inset,
                      quint32 Light, quint32 Dark) {
    const quint32 first = Raised ? Light : Dark;
    const quint32 second = Raised ? Dark : Light;
    // The picture's scale is pixels: corners of one and two pixels.
    constexpr qint32 c1 = 1;
    const qint32 l = Inset;
    const qint32 t = Inset;
    const qint32 r = P.Width() - 1 - Inset;
    const qint32 b = P.Height() - 1 - Inset;
    const auto point = [&P](qint32 x, qint32 y, quint32 color) { P.Line(x, y, x, y, color); };
    P.Line(l + c1, t, r - c1 + 1, t, first);
    P.Line(l, t + c1, l, b - c1 + 1, first);
    P.Line(l + c1, b, r - c1 + 1, b, second);
    P.Line(r, t + c1, r, b - c1 + 1, second);
    // Rounded corners: the outer point in the background, the one inside it in the frame.
    for (const auto& [x, y] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}})
        point(x, y, Back);
    point(l + c1, t + c1, first);
    point(r - c1, b - c1, second);
    point(r - c1, t + c1, second);
    point(l + c1, b - c1, first);
}

} // namespace Galley
