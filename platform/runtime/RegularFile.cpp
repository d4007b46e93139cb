#include "platform/runtime/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileReadStatus StatusOfFile(const struct stat& Info, const RegularFileRules& Rules) {
    if (!S_ISREG(Info.st_mode)) return FileReadStatus::NotRegular;
    if (Rules.OwnOnly && Info.st_uid != ::geteuid()) return FileReadStatus::NotOwned;
    if (Rules.MaxBytes >= 0 && Info.st_size > Rules.MaxBytes) return FileReadStatus::TooLarge;
    return FileReadStatus::Ok;
}

} // namespace

OpenedRegularFile OpenRegularFile(const QString& Path, const RegularFileRules& Rules) {
    OpenedRegularFile opened;
    const QByteArray native = QFile::encodeName(Path);
    if (Path.isEmpty()) return opened;
    // Told from its entry first, so that nothing but a regular file is ever opened (opening a
    // device can itself do something); checked again on the open descriptor, since the entry may
    // be replaced in between.
    struct stat info {};
    const int found =
        Rules.FollowLink ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
    if (found != 0) {
        opened.Error = errno;
        opened.Status = errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed;
        return opened;
    }
    if ((opened.Status = StatusOfFile(info, Rules)) != FileReadStatus::Ok) return opened;
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (Rules.FollowLink ? 0 : O_NOFOLLOW);
    int fd = -1;
    do {
        fd = ::open(native.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        opened.Error = errno;
        opened.Status = errno == ENOENT  ? FileReadStatus::Missing
                        : errno == ELOOP ? FileReadStatus::NotRegular
                                         : FileReadStatus::Failed;
        return opened;
    }
    if (::fstat(fd, &info) != 0) {
        opened.Error = errno;
        opened.Status = FileReadStatus::Failed;
    } else {
        opened.Status = StatusOfFile(info, Rules);
    }
    if (opened.Status != FileReadStatus::Ok) {
        ::close(fd);
        return opened;
    }
    opened.Fd = fd;
    opened.Size = info.st_size;
    return opened;
}

FileReadStatus ReadOpenedFile(int Fd, qint64 Size, QByteArray& Bytes, int& Error) {
    Bytes.clear();
    Bytes.resize(Size);
    qint64 done = 0;
    while (done < Size) {
        const ssize_t got = ::read(Fd, Bytes.data() + done, size_t(Size - done));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            Error = errno;
            Bytes.clear();
            return FileReadStatus::Failed;
        }
        done += got;
    }
    // A file cut short since it was opened gives what it still holds.
    Bytes.truncate(done);
    return FileReadStatus::Ok;
}

FileReadResult ReadRegularFile(const QString& Path, const RegularFileRules& Rules) {
    FileReadResult result;
    const OpenedRegularFile opened = OpenRegularFile(Path, Rules);
    result.Status = opened.Status;
    result.Error = opened.Error;
    if (opened.Status != FileReadStatus::Ok) return result;
    result.Opened = true;
    result.Status = ReadOpenedFile(opened.Fd, opened.Size, result.Bytes, result.Error);
    ::close(opened.Fd);
    return result;
}

QString FileReadErrorText(const FileReadResult& Result) {
    switch (Result.Status) {
    case FileReadStatus::Ok:
        return {};
    case FileReadStatus::Missing:
        return QStringLiteral("The file does not exist.");
    case FileReadStatus::NotRegular:
        return QStringLiteral("It is not a file that can be read: a folder, device or pipe is "
                              "never read.");
    case FileReadStatus::NotOwned:
        return QStringLiteral("The file belongs to another user.");
    case FileReadStatus::TooLarge:
        return QStringLiteral("The file is too large to be read.");
    case FileReadStatus::Failed:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(Result.Error));
}

} // namespace platform
