#pragma once

#include <QString>

namespace platform {

enum class Folder {
    Documents,  // the user's documents: indexes, backups and templates by default
    UserData,   // per-user application data (XDG data home)
    Settings,   // per-user settings (XDG config home)
    SharedData, // data shipped with the program: presets, tips, add-ins
    Temp,       // temporary files
};

// The folder's path, without a trailing separator. When TARN_HOME is set every folder lies
// under it (Documents, data, config, shared, tmp), so tests and trials never touch a user's
// files. The temporary folder is created when missing.
QString SpecialFolder(Folder folder);

// "<per-user data>/Tarn Software/Tarn Index 7.0": per-user data of the program and the
// command interface's exchange folder; the same for the program and the client library.
QString TarnUserDataFolder();
// Makes the per-user data folder when it is missing, its last two levels ("Tarn Software" and
// "Tarn Index 7.0") readable by the user alone (0700), since the command interface exchanges
// its files there; the folder's path, empty when it could not be made. Every caller that
// creates the folder goes through here.
QString MakeTarnUserDataFolder();

// "<settings>/Tarn Software": where the per-user settings file lies.
QString TarnSettingsFolder();

} // namespace platform
