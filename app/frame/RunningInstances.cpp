#include "app/frame/RunningInstances.h"

#include "app/config/Folders.h"
#include "platform/system/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <memory>

namespace TarnIndex::Application {

namespace {

QString instancesFolder(const QString& folder) {
    return folder.isEmpty() ? GetUserDataFolder() + QStringLiteral("Instances") : folder;
}

QString ownName() {
    return QStringLiteral("%1.lock").arg(QCoreApplication::applicationPid());
}

std::unique_ptr<QLockFile>& ownLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

} // namespace

void RegisterInstance(const QString& folder) {
    if (ownLock()) return;
    const QString path = instancesFolder(folder);
    // The per-user data folder is made by its own function, for the user alone.
    if (folder.isEmpty()) platform::MakeTarnUserDataFolder();
    QDir().mkpath(path);
    auto lock = std::make_unique<QLockFile>(QDir(path).filePath(ownName()));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) ownLock() = std::move(lock);
}

bool OtherInstanceRunning(const QString& folder) {
    const QDir dir(instancesFolder(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (name == ownName()) continue;
        // A lock whose process has ended is stale: taking it removes the file.
        QLockFile other(dir.filePath(name));
        other.setStaleLockTime(0);
        if (!other.tryLock(0)) return true;
        other.unlock();
    }
    return false;
}

} // namespace TarnIndex::Application
