#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnTextbox {

// The colour scheme of the active visual theme: "Blue", "Green", "Silver", "Unknown" or "".
// There is no theme service here, so it reports the service missing ("Blue").
QString ThemeColorScheme();

// The border colour of a themed control: `theme` is an XPTheme value (Auto asks the theme
// service); a disabled control has the disabled colour under every theme; an unknown theme
// value keeps `current`.
quint32 ThemeBorderColor(int theme, bool enabled, quint32 current);

} // namespace TarnTextbox
