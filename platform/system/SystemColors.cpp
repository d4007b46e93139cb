#include "platform/system/SystemColors.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace platform {

namespace {

constexpr quint32 Rgb(int red, int green, int blue) {
    return quint32(red) | (quint32(green) << 8) | (quint32(blue) << 16);
}

constexpr int SystemColorCount = 31;

// The classic Windows scheme, used when no GUI application (and so no palette) exists. Index 25
// is unused by the system and stays black.
constexpr std::array<quint32, SystemColorCount> FixedColors = {
    Rgb(200, 200, 200), // 0 scroll bar
    Rgb(0, 0, 0),       // 1 desktop
    Rgb(153, 180, 209), // 2 active caption
    Rgb(191, 205, 219), // 3 inactive caption
    Rgb(240, 240, 240), // 4 menu
    Rgb(255, 255, 255), // 5 window
    Rgb(100, 100, 100), // 6 window frame
    Rgb(0, 0, 0),       // 7 menu text
    Rgb(0, 0, 0),       // 8 window text
    Rgb(0, 0, 0),       // 9 caption text
    Rgb(180, 180, 180), // 10 active border
    Rgb(244, 247, 252), // 11 inactive border
    Rgb(171, 171, 171), // 12 application workspace
    Rgb(0, 120, 215),   // 13 highlight
    Rgb(255, 255, 255), // 14 highlight text
    Rgb(240, 240, 240), // 15 button face
    Rgb(160, 160, 160), // 16 button shadow
    Rgb(109, 109, 109), // 17 grey text
    Rgb(0, 0, 0),       // 18 button text
    Rgb(0, 0, 0),       // 19 inactive caption text
    Rgb(255, 255, 255), // 20 button highlight
    Rgb(105, 105, 105), // 21 3-D dark shadow
    Rgb(227, 227, 227), // 22 3-D light
    Rgb(0, 0, 0),       // 23 tooltip text
    Rgb(255, 255, 225), // 24 tooltip background
    Rgb(0, 0, 0),       // 25 unused
    Rgb(0, 102, 204),   // 26 hot-tracked item
    Rgb(185, 209, 234), // 27 active caption gradient
    Rgb(215, 228, 242), // 28 inactive caption gradient
    Rgb(0, 120, 215),   // 29 menu highlight
    Rgb(240, 240, 240), // 30 menu bar
};

quint32 FromQt(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

// The palette role that plays the part of each system colour; none for the few the palette has
// no counterpart of (the fixed table answers those).
std::optional<QColor> PaletteColor(const QPalette& palette, int index) {
    using R = QPalette::ColorRole;
    const auto active = [&](R role) { return palette.color(QPalette::Active, role); };
    const auto inactive = [&](R role) { return palette.color(QPalette::Inactive, role); };
    switch (index) {
    case 0:
        return active(R::Mid);
    case 2:
        return active(R::Highlight);
    case 3:
        return inactive(R::Highlight);
    case 4:
        return active(R::Window);
    case 5:
        return active(R::Base);
    case 6:
        return active(R::Shadow);
    case 7:
        return active(R::WindowText);
    case 8:
        return active(R::Text);
    case 9:
        return active(R::HighlightedText);
    case 10:
        return active(R::Mid);
    case 11:
        return inactive(R::Midlight);
    case 12:
        return active(R::Dark);
    case 13:
        return active(R::Highlight);
    case 14:
        return active(R::HighlightedText);
    case 15:
        return active(R::Button);
    case 16:
        return active(R::Dark);
    case 17:
        return palette.color(QPalette::Disabled, R::Text);
    case 18:
        return active(R::ButtonText);
    case 19:
        return inactive(R::HighlightedText);
    case 20:
        return active(R::Light);
    case 21:
        return active(R::Shadow);
    case 22:
        return active(R::Midlight);
    case 23:
        return active(R::ToolTipText);
    case 24:
        return active(R::ToolTipBase);
    case 26:
        return active(R::Link);
    case 29:
        return active(R::Highlight);
    case 30:
        return active(R::Window);
    default:
        return std::nullopt;
    }
}

} // namespace

quint32 GetSysColor(int index) {
    if (index < 0 || index >= SystemColorCount) return 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const auto color = PaletteColor(QGuiApplication::palette(), index))
            return FromQt(*color);
    }
    return FixedColors[std::size_t(index)];
}

quint32 ConvertSystemColor(quint32 value) {
    const quint32 index = value - 0x80000000u;
    return index < quint32(SystemColorCount) ? GetSysColor(int(index)) : 0;
}

quint32 ResolveColor(quint32 value) {
    return IsSystemColor(value) ? ConvertSystemColor(value) : value;
}

} // namespace platform
