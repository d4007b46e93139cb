#pragma once

#include <QPalette>
#include <QtGlobal>

class QWidget;

namespace platform {

// Sets one colour of a widget's palette to a colour value (system colours resolved).
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, quint32 color);

} // namespace platform
