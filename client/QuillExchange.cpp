#include "client/QuillExchange.h"

#include "platform/runtime/CodePage.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quill10 {

namespace {

constexpr int kRemoveTries = 20;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool LineWithinBound(const QByteArray& bytes) {
    qint64 start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        if (end - start > kMaxExchangeLineBytes + 1) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

QString ExchangeFileName(ExchangeFile File) {
    switch (File) {
    case ExchangeFile::ConnectRequest:
        return QStringLiteral("ConnectRequest.Quill");
    case ExchangeFile::DisconnectRequest:
        return QStringLiteral("DisconnectRequest.Quill");
    case ExchangeFile::Response:
        return QStringLiteral("Response.Quill");
    case ExchangeFile::Command:
        return QStringLiteral("Command.Quill");
    case ExchangeFile::ResponseReady:
        return QStringLiteral("ResponseReady.Quill");
    case ExchangeFile::CommandReady:
        return QStringLiteral("CommandReady.Quill");
    case ExchangeFile::ConnectionAccepted:
        return QStringLiteral("ConnectionAccepted.Quill");
    case ExchangeFile::TimeOutQuery:
        return QStringLiteral("TimeOutQuery.Quill");
    }
    return {};
}

FolderCheck CheckExchangeFolder(const QString& Folder) {
    FolderCheck check;
    check.Folder = Folder;
    struct stat info {};
    const QString says = QStringLiteral("The command interface is off: the folder \"%1\" ")
                             .arg(QDir::toNativeSeparators(Folder));
    if (::lstat(Native(Folder).constData(), &info) != 0) {
        check.State = FolderState::Missing;
        check.Reason = says + QStringLiteral("is missing.");
    } else if (S_ISLNK(info.st_mode)) {
        check.State = FolderState::Link;
        check.Reason = says + QStringLiteral("is a symbolic link.");
    } else if (!S_ISDIR(info.st_mode)) {
        check.State = FolderState::NotAFolder;
        check.Reason = says + QStringLiteral("is not a folder.");
    } else if (info.st_uid != ::geteuid()) {
        check.State = FolderState::NotOwned;
        check.Reason = says + QStringLiteral("belongs to another user.");
    } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        check.State = FolderState::OpenToOthers;
        check.Reason = says + QStringLiteral("can be written by other users.");
    } else {
        check.State = FolderState::Usable;
    }
    return check;
}

FolderCheck PrepareExchangeFolder() {
    const QString made = platform::MakeTarnUserDataFolder();
    return CheckExchangeFolder(made.isEmpty() ? platform::TarnUserDataFolder() : made);
}

ExchangeFolder::ExchangeFolder(const QString& Folder) : m_folder(Folder) {}

QString ExchangeFolder::Path(ExchangeFile File) const {
    return QDir(m_folder).filePath(ExchangeFileName(File));
}

bool ExchangeFolder::Exists(ExchangeFile File) const {
    struct stat info {};
    return ::lstat(Native(Path(File)).constData(), &info) == 0;
}

bool ExchangeFolder::Remove(ExchangeFile File) const {
    const QByteArray path = Native(Path(File));
    for (int i = 0; i < kRemoveTries; ++i) {
        if (::unlink(path.constData()) == 0 || errno == ENOENT) return true;
        if (errno != EBUSY && errno != EINTR) break;
    }
    return !Exists(File);
}

bool ExchangeFolder::Write(ExchangeFile File, const QByteArray& Bytes) const {
    const QString target = Path(File);
    // A name of our own beside the target, created exclusively so that nothing planted there is
    // followed or written into.
    QByteArray temporary;
    int fd = -1;
    for (int i = 0; i < 8 && fd < 0; ++i) {
        temporary =
            Native(target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8,
                                                          16, QChar(u'0')));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    }
    if (fd < 0) return false;
    bool written = true;
    for (qsizetype done = 0; done < Bytes.size();) {
        const ssize_t put = ::write(fd, Bytes.constData() + done, size_t(Bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            written = false;
            break;
        }
        done += put;
    }
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), Native(target).constData()) == 0) return true;
    ::unlink(temporary.constData());
    return false;
}

bool ExchangeFolder::WriteLines(ExchangeFile File, const QStringList& Lines) const {
    QByteArray bytes;
    for (const QString& line : Lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return Write(File, bytes);
}

ReadResult ExchangeFolder::Read(ExchangeFile File) const {
    ReadResult result = platform::ReadRegularFile(
        Path(File), {.FollowLink = false, .OwnOnly = true, .MaxBytes = kMaxExchangeFileBytes});
    if (result.Ok() && !LineWithinBound(result.Bytes)) {
        result.Status = ReadStatus::TooLarge;
        result.Bytes.clear();
    }
    return result;
}

QString DecodeExchangeText(const QByteArray& Bytes) {
    return platform::DecodeTextFile(Bytes);
}

QStringList SplitExchangeLines(const QString& Text) {
    return platform::SplitLines(Text);
}

QStringList CommandLines(const QString& Text) {
    QStringList lines = SplitExchangeLines(Text);
    qsizetype first = 0;
    while (first < lines.size() && lines.at(first).isEmpty())
        ++first;
    return lines.mid(first);
}

} // namespace Quill10
