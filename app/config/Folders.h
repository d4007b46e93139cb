#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex::Application {

// Folder numbers GetSpecialFolder knows.
enum SpecialFolderId : int {
    CSIDL_PERSONAL = 5,       // the user's documents
    CSIDL_LOCAL_APPDATA = 28, // per-user application data
    CSIDL_COMMON_APPDATA = 35 // data shared by every user: presets, tips, add-ins
};

// The special folder without a trailing separator; "" for a folder it does not know.
QString GetSpecialFolder(int Csidl);

// Each of these ends with a separator; all lie under TARN_HOME when it is set.
QString GetMyDocumentsFolder();
// The shared data installed beside the program ("Output Formats.ini", "Tips.ini").
QString GetCommonDataFolder();
// The program's per-user data: exchange files of the command interface, toolbar layouts, the
// user's copy of the output-format presets. The client library computes the same folder.
QString GetUserDataFolder();
// The per-user application-data folder, or the program's folder when there is none.
QString GetLocalAppDataFolder();

// Set by the main window at start-up; every folder ends with a separator.
extern QString MyDocumentsFolder;
extern QString CommonDataFolder;
extern QString UserDataFolder;

// The screen fonts as the system lists them (ScreenFontList[i - 1] is font i of the count).
extern QStringList ScreenFontList;
extern int ScreenFontCount;
// Fills ScreenFontList and ScreenFontCount; empty without a graphical session.
void LoadScreenFonts();

} // namespace TarnIndex::Application
