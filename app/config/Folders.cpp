#include "app/config/Folders.h"

#include "platform/system/SpecialFolders.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

namespace TarnIndex::Application {

QString MyDocumentsFolder;
QString CommonDataFolder;
QString UserDataFolder;
QStringList ScreenFontList;
int ScreenFontCount = 0;

namespace {

QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString GetSpecialFolder(int Csidl) {
    switch (Csidl) {
    case CSIDL_PERSONAL:
        return platform::SpecialFolder(platform::Folder::Documents);
    case CSIDL_LOCAL_APPDATA:
        return platform::SpecialFolder(platform::Folder::UserData);
    case CSIDL_COMMON_APPDATA:
        return platform::SpecialFolder(platform::Folder::SharedData);
    default:
        return {};
    }
}

QString GetMyDocumentsFolder() {
    return WithSeparator(GetSpecialFolder(CSIDL_PERSONAL));
}

QString GetCommonDataFolder() {
    return WithSeparator(GetSpecialFolder(CSIDL_COMMON_APPDATA));
}

QString GetUserDataFolder() {
    return WithSeparator(platform::TarnUserDataFolder());
}

QString GetLocalAppDataFolder() {
    const QString folder = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
    if (!folder.isEmpty()) return WithSeparator(folder);
    return WithSeparator(QCoreApplication::applicationDirPath());
}

void LoadScreenFonts() {
    ScreenFontList.clear();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        ScreenFontList = QFontDatabase::families();
    ScreenFontCount = int(ScreenFontList.size());
}

} // namespace TarnIndex::Application
