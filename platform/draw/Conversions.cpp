#include "platform/draw/Conversions.h"

#include "platform/system/SystemColors.h"

namespace platform {

QColor ToQColor(quint32 color) {
    const quint32 rgb = ResolveColor(color);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

quint32 FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace platform
