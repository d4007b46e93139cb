#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace TarnIndex {

// A lock on an index file's identity, its device and inode, which every name of the file
// reaches: a hard link and a symbolic link lead to the same lock as the file's own name. It is a
// file of the temporary folder named after the identity, locked as long as the holder runs (the
// system releases it when the holder ends, however it ends). The index file itself is never
// opened for it: closing a descriptor on the index would drop the database engine's own locks.
class IndexIdentityLock {
public:
    enum class Outcome {
        Taken,
        Held,    // another opener, in this or another process, holds it
        Unknown, // the file is missing or the lock cannot be made: nothing is known of others
    };

    ~IndexIdentityLock();
    IndexIdentityLock(const IndexIdentityLock&) = delete;
    IndexIdentityLock& operator=(const IndexIdentityLock&) = delete;

    // The lock of the file that IndexPath names (following links), when it is free.
    static std::unique_ptr<IndexIdentityLock> Take(const QString& IndexPath, Outcome& Result);
    // Where the lock of the file that IndexPath names is kept; "" when the file is missing.
    static QString LockPathFor(const QString& IndexPath);

private:
    IndexIdentityLock(int Fd, QByteArray Path) : m_fd(Fd), m_path(std::move(Path)) {}

    int m_fd = -1;
    QByteArray m_path;
};

} // namespace TarnIndex
