#pragma once

#include "platform/runtime/RegularFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Quill10 {

// The eight exchange files of the command interface, in the order in which they are deleted.
enum class ExchangeFile {
    ConnectRequest,     // client: the protocol version on its first line
    DisconnectRequest,  // client: empty
    Response,           // server: the reply, one value a line
    Command,            // client: the command word, then one argument a line
    ResponseReady,      // server, once "Response.Quill" is complete: empty
    CommandReady,       // client, once "Command.Quill" is complete: empty
    ConnectionAccepted, // server: empty
    TimeOutQuery,       // client: empty; the server deletes it to say that it is alive
};
inline constexpr int kExchangeFileCount = 8;

// "ConnectRequest.Quill" and so on.
QString ExchangeFileName(ExchangeFile File);

// The one bound on what is read from an exchange file. A "LoadIndexRows" reply or an
// "UpdateRecords" request of 100,000 rows of about 1,300 bytes each fits; anything larger is
// refused unread, so a stray or hostile file cannot exhaust memory.
inline constexpr qint64 kMaxExchangeFileBytes = qint64(128) * 1024 * 1024;
// The bound on one line of an exchange file: far above any heading path and locator.
inline constexpr qint64 kMaxExchangeLineBytes = qint64(1024) * 1024;

// Whether a folder can carry the exchange: only a real folder of the user's own that no one
// else may write to, since any other program that can write there could drive the index.
enum class FolderState {
    Usable,
    Missing,      // not there (and could not be made)
    Link,         // a symbolic link
    NotAFolder,   // something else than a folder
    NotOwned,     // another user's folder
    OpenToOthers, // group- or world-writable
};
struct FolderCheck {
    FolderState State = FolderState::Missing;
    QString Folder;
    // Why the interface is off, in the system's words; empty when usable.
    QString Reason;
    bool Usable() const { return State == FolderState::Usable; }
};

// Checks the folder without following a link at its last component.
FolderCheck CheckExchangeFolder(const QString& Folder);
// Makes the per-user data folder when it is missing (0700, through the one folder function)
// and checks it.
FolderCheck PrepareExchangeFolder();

// A read of an exchange file: the program's one bounded, non-blocking reading of regular files.
using ReadStatus = platform::FileReadStatus;
using ReadResult = platform::FileReadResult;

// The exchange files of one folder. Reading follows no link and takes only the user's own regular
// files within the bounds; writing goes to a temporary name in the folder
// and is renamed over the file, so a reader never sees half a file and a link planted at the
// name is replaced, not followed. Deleting removes the name itself (a link, not its target).
class ExchangeFolder {
public:
    ExchangeFolder() = default;
    explicit ExchangeFolder(const QString& Folder);

    const QString& Folder() const { return m_folder; }
    QString Path(ExchangeFile File) const;

    // Whether a directory entry of that name is there (a link or a FIFO counts).
    bool Exists(ExchangeFile File) const;
    // Removes the entry, trying again a few times while it is still there; true once it is gone.
    bool Remove(ExchangeFile File) const;
    // Replaces the file with the bytes; false when it could not be written (nothing is left
    // behind under a temporary name).
    bool Write(ExchangeFile File, const QByteArray& Bytes) const;
    // Each line followed by CR LF, in UTF-8.
    bool WriteLines(ExchangeFile File, const QStringList& Lines) const;
    ReadResult Read(ExchangeFile File) const;

private:
    QString m_folder;
};

// The text of an exchange file: UTF-8 when valid, otherwise Windows-1252, as files of the
// Windows version are.
QString DecodeExchangeText(const QByteArray& Bytes);
// Lines split at CR LF, LF or CR; a final line ending adds no empty line.
QStringList SplitExchangeLines(const QString& Text);
// The lines of a command file from its first non-empty line on, empty ones kept in between.
QStringList CommandLines(const QString& Text);

} // namespace Quill10
