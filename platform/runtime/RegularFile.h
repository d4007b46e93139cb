#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// Reading a file that names itself by a path that others may have prepared: only a regular file
// is opened, never a FIFO (whose open or read would block for ever), a device (whose reading has
// no end) or a folder. The open never blocks, and no more is read than the size the open file
// reports.
enum class FileReadStatus {
    Ok,
    Missing,
    NotRegular, // a FIFO, device, socket or folder, or a link where none is followed
    NotOwned,   // another user's file where only the user's own are taken
    TooLarge,   // over the caller's bound
    Failed,     // the system refused the open or the read (`Error` says why)
};

struct FileReadResult {
    FileReadStatus Status = FileReadStatus::Missing;
    QByteArray Bytes;
    // The system's error number when the status is `Failed`.
    int Error = 0;
    // Whether the file was opened before reading failed.
    bool Opened = false;
    bool Ok() const { return Status == FileReadStatus::Ok; }
};

struct RegularFileRules {
    // Whether a symbolic link at the path is followed (to a regular file only).
    bool FollowLink = true;
    // Whether only the user's own files are taken.
    bool OwnOnly = false;
    // The largest file taken; negative for no bound.
    qint64 MaxBytes = -1;
};

// An open descriptor on a regular file and its size when opened; `Fd` is -1 unless the status
// is `Ok`. The caller closes it.
struct OpenedRegularFile {
    FileReadStatus Status = FileReadStatus::Missing;
    int Fd = -1;
    qint64 Size = 0;
    int Error = 0;
};

OpenedRegularFile OpenRegularFile(const QString& Path, const RegularFileRules& Rules = {});

// Reads at most `Size` bytes from the descriptor's position: what a file grown since it was
// opened holds beyond that is left unread.
FileReadStatus ReadOpenedFile(int Fd, qint64 Size, QByteArray& Bytes, int& Error);

// The whole file under the rules; `Bytes` is empty unless the status is `Ok`.
FileReadResult ReadRegularFile(const QString& Path, const RegularFileRules& Rules = {});

// The system's text for an error of reading, in the user's language.
QString FileReadErrorText(const FileReadResult& Result);

} // namespace platform
