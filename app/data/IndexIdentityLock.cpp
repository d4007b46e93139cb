#include "app/data/IndexIdentityLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TarnIndex {

namespace {

// Tries at most this often when the lock file is removed by its holder between our open and our
// lock.
constexpr int kTries = 8;

bool SameFile(const struct stat& A, const struct stat& B) {
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

} // namespace

IndexIdentityLock::~IndexIdentityLock() {
    // Removed while still locked, so that nobody takes the name that is going (a taker checks
    // that the file it locked still has the name).
    ::unlink(m_path.constData());
    ::close(m_fd);
}

QString IndexIdentityLock::LockPathFor(const QString& IndexPath) {
    struct stat index {};
    if (IndexPath.isEmpty() || ::stat(QFile::encodeName(IndexPath).constData(), &index) != 0)
        return {};
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("tarn-index-%1-%2.lock")
                      .arg(quint64(index.st_dev), 0, 16)
                      .arg(quint64(index.st_ino)));
}

std::unique_ptr<IndexIdentityLock> IndexIdentityLock::Take(const QString& IndexPath,
                                                           Outcome& Result) {
    Result = Outcome::Unknown;
    const QString lockPath = LockPathFor(IndexPath);
    if (lockPath.isEmpty()) return nullptr;
    const QByteArray path = QFile::encodeName(lockPath);
    for (int i = 0; i < kTries; ++i) {
        // Another user's lock file is opened for reading only (a lock needs no more); one of our
        // own is made exclusively, so nothing planted at the name is followed.
        int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
            if (fd >= 0) ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
        }
        if (fd < 0) {
            if (errno == EEXIST || errno == ENOENT) continue;
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) Result = Outcome::Held;
            return nullptr;
        }
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            SameFile(opened, named)) {
            Result = Outcome::Taken;
            return std::unique_ptr<IndexIdentityLock>(new IndexIdentityLock(fd, path));
        }
        // Its holder removed it meanwhile: the name is free for a new one.
        ::close(fd);
    }
    return nullptr;
}

} // namespace TarnIndex
