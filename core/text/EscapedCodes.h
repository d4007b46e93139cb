#pragma once

#include <QString>
#include <QStringView>

namespace TarnTextbox {

// The text with every escaped code ("~/b1") written as the code's own characters, its "~" dropped
// and `slash` in place of its "/": as a generated index prints it.
QString EscapedCodesAsText(const QString& text, QStringView slash = u"/");

// The text with every escaped code ("~/b1") written as its "~" alone: a locator's page key reads
// an escaped code as that mark, so that the code's digit never counts as a page number.
QString EscapedCodesAsMarks(const QString& text);

} // namespace TarnTextbox
