#pragma once

#include <QString>
#include <QStringView>

namespace TarnTextbox {

// The text with every escaped code ("~/b1") written as the code's own characters, its "~" dropped
// and `slash` in place of its "/": as a generated index prints it.
QString EscapedCodesAsText(const QString& text, QStringView slash = u"/");

} // namespace TarnTextbox
