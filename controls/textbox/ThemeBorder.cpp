#include "controls/textbox/ThemeBorder.h"

namespace TarnTextbox {

QString ThemeColorScheme() {
    return QStringLiteral("Blue");
}

quint32 ThemeBorderColor(int theme, bool enabled, quint32 current) {
    constexpr quint32 kBlue = 0x00B99D7Fu;
    constexpr quint32 kGreen = 0x0054C190u;
    constexpr quint32 kDisabled = 0x00BAC7C9u;
    if (theme == 0) {
        const QString scheme = ThemeColorScheme();
        theme = scheme == u"Green" ? 2 : scheme == u"Silver" ? 3 : 1;
    }
    if (!enabled) return kDisabled;
    if (theme == 1 || theme == 3) return kBlue;
    if (theme == 2) return kGreen;
    return current;
}

} // namespace TarnTextbox
