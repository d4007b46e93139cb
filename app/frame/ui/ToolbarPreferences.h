#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class CommandBars;
}

namespace TarnIndex {

class Addins;

namespace Preferences {

// The eight values of a band kept in the preferences, in their stored order.
struct BandSettings {
    qint16 Value1 = 0;
    bool Visible = false;
    qint32 Value3 = 0;
    qint16 DockingState = 0;
    qint32 Value5 = 0;
    qint32 Value6 = 0;
    qint32 Value7 = 0;
    qint32 Value8 = 0;
};

// The band's eight values joined by TAB. Error 5 for a band the control lacks.
QString GetBandSettings(platform::CommandBars& toolbars, const QString& bandName);
// Fills the record; error 9 with fewer than eight fields, 13 or 6 for a field that does not
// convert. Fields after the eighth are ignored.
void ParseBandSettings(const QString& text, BandSettings& settings);
// Applies a settings text to the band; an empty text does nothing. A text that does not parse
// changes nothing and fails.
void ApplyBandSettings(platform::CommandBars& toolbars, const QString& text,
                       const QString& bandName);

// Every tool of the control in its order, each as its name followed by "::" and each shortcut,
// joined by TAB.
QString KeyboardShortcutList(platform::CommandBars& toolbars);
// Gives the tools the shortcuts of a list (an empty list changes nothing; otherwise a tool the
// list does not name ends with none). Entries of add-in tools go to the add-ins, whose tools
// come later. A bad entry affects that entry only; nothing fails.
void ApplyKeyboardShortcuts(platform::CommandBars& toolbars, const QString& list, Addins& addins);

// The saved band layouts: one file per customisable band, its name followed by ".tb2", in the
// per-user data folder. Saving deletes the old files first; loading loads every file and then
// brings the window in step (nothing when there is none). A file or band that fails is skipped;
// the last failure is returned to the caller's report (number 0 when none).
int SaveLayoutFiles(platform::CommandBars& toolbars, const QString& folder, QString* failure);
int LoadLayoutFiles(platform::CommandBars& toolbars, const QString& folder, QString* failure);

} // namespace Preferences
} // namespace TarnIndex
