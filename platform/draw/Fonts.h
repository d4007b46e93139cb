#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Makes the fonts that Windows documents name resolve to their metric-compatible Liberation
// fonts ("Arial", "Times New Roman", "Courier New") and "Symbol" to the installed symbol font,
// whatever the platform plugin's own font configuration does. Safe to call more than once.
void InstallFontSubstitutions();

// True while a GUI application runs, without which Qt can neither measure nor draw text.
bool FontsAvailable();

struct FontSpec {
    QString name;
    double size = 8.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// The Qt font of a surface's font settings (substitutions installed first).
QFont MakeFont(const FontSpec& spec);
// The settings of a Qt font (its family as the name), as a stored font property reads back.
FontSpec FontSpecOf(const QFont& font);

} // namespace platform
