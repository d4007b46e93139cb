#pragma once

#include <QtGlobal>

#include <array>

namespace platform {
class BackingImage;
}

namespace Galley {

// The looks of a raised face.
enum TabStyleEnums : qint32 {
    tsFlat = 0,
    tsMac = 1,
    tsBeveled = 2,
    tsIE7 = 3,
    tsWinXP = 4,
};

// Colours are 32-bit values, red in the low byte; a negative value is a system colour.

// The colour itself, or for a system colour the system's current value of colour number
// (Color AND 31).
quint32 GetColor(qint32 Color);
// A linear blend from StartColor towards EndColor; Factor is held to 0..1 (not a number as 0)
// and written back.
quint32 ScaleColor(quint32 StartColor, quint32 EndColor, float& Factor);
// The five shades of a raised face in one look, from UpColor; tsWinXP and any other value
// write nothing.
void InitUpColorValues(TabStyleEnums Style, qint32 UpColor, quint32& UpTopLight, quint32& UpTopDark,
                       quint32& UpBottomLight, quint32& UpBottomDark, quint32& UpFace);

// The pane's raised-face colours: a black flat colour and the shades of the rounded look.
class RaisedColors {
public:
    RaisedColors();
    void GetColorsForPaint(quint32& FlatColor, quint32& TopLightColor, quint32& TopDarkColor,
                           quint32& BottomLightColor, quint32& BottomDarkColor,
                           quint32& FaceColor) const;

private:
    qint32 m_flat = 0;
    std::array<quint32, 5> m_up{};
};

// Rows y0 to y1 from column x0 to x1 shaded from A (row y0) to B (row y1), one line a row; a
// single row is drawn in A, and none when y1 lies above y0.
void DrawGradient(platform::BackingImage& P, qint32 y0, qint32 x0, qint32 x1, qint32 y1, qint32 A,
                  qint32 B);

// The outline of a box in LineColor with its four corner points in CornerColor, so that the
// corners look cut off.
void DrawRoundedBox(platform::BackingImage& P, qint32 Top, qint32 Left, qint32 Right, qint32 Bottom,
                    quint32 LineColor, quint32 CornerColor);

// A frame Inset pixels inside the picture: top and left edges in Light and bottom and right in
// Dark when Raised, the other way round when sunken; each edge stops short of the corners,
// which are rounded with single points in the frame colours and in Back.
void DrawRoundedFrame(platform::BackingImage& P, bool Raised, quint32 Back, qint32 Inset,
                      quint32 Light, quint32 Dark);

} // namespace Galley
