#include "platform/system/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QString tarnHome() {
    return qEnvironmentVariable("TARN_HOME");
}

QString firstOr(QStandardPaths::StandardLocation location, const QString& fallback) {
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? fallback : path;
}

QString sharedDataBesideProgram() {
    if (QCoreApplication::instance()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
        if (QFileInfo(beside).isDir()) return beside;
    }
#ifdef TARN_SOURCE_RESOURCES
    return QStringLiteral(TARN_SOURCE_RESOURCES);
#else
    return QCoreApplication::instance()
               ? QCoreApplication::applicationDirPath() + QStringLiteral("/resources")
               : QStringLiteral("resources");
#endif
}

} // namespace

QString SpecialFolder(Folder folder) {
    const QString home = tarnHome();
    QString path;
    if (!home.isEmpty()) {
        const QString root = QDir::cleanPath(home);
        switch (folder) {
        case Folder::Documents:
            path = root + QStringLiteral("/Documents");
            break;
        case Folder::UserData:
            path = root + QStringLiteral("/data");
            break;
        case Folder::Settings:
            path = root + QStringLiteral("/config");
            break;
        case Folder::SharedData:
            // A home without shared data of its own reads the data installed with the program.
            path = root + QStringLiteral("/shared");
            if (!QFileInfo(path).isDir()) path = sharedDataBesideProgram();
            break;
        case Folder::Temp:
            path = root + QStringLiteral("/tmp");
            break;
        }
    } else {
        const QString userHome = QDir::homePath();
        switch (folder) {
        case Folder::Documents:
            path =
                firstOr(QStandardPaths::DocumentsLocation, userHome + QStringLiteral("/Documents"));
            break;
        case Folder::UserData:
            path = firstOr(QStandardPaths::GenericDataLocation,
                           userHome + QStringLiteral("/.local/share"));
            break;
        case Folder::Settings:
            path = firstOr(QStandardPaths::GenericConfigLocation,
                           userHome + QStringLiteral("/.config"));
            break;
        case Folder::SharedData:
            path = sharedDataBesideProgram();
            break;
        case Folder::Temp:
            path = QDir::tempPath();
            break;
        }
    }
    path = QDir::cleanPath(path);
    if (folder == Folder::Temp) QDir().mkpath(path);
    return path;
}

QString TarnUserDataFolder() {
    return SpecialFolder(Folder::UserData) + QStringLiteral("/Tarn Software/Tarn Index 7.0");
}

QString MakeTarnUserDataFolder() {
    const QString folder = TarnUserDataFolder();
    const QString vendor = QFileInfo(folder).path();
    const auto make = [](const QString& path) {
        if (QFileInfo::exists(path)) return true;
        // Made owner-only from the start, so the folder is never open to others meanwhile.
        return QDir().mkpath(QFileInfo(path).path()) &&
               QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    return make(vendor) && make(folder) ? folder : QString();
}

QString TarnSettingsFolder() {
    return SpecialFolder(Folder::Settings) + QStringLiteral("/Tarn Software");
}

} // namespace platform
