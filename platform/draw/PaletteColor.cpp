#include "platform/draw/PaletteColor.h"

#include "platform/draw/Conversions.h"

#include <QWidget>

namespace platform {

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, quint32 color) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

} // namespace platform
