#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tests {

// Makes a file or a folder unwritable for this process, root included, for the object's
// lifetime: the immutable attribute where the file system keeps one (root may set it), else the
// write permissions taken away (which stop any other user). A test that could make neither stick
// fails rather than passing without its check.
class Unwritable {
public:
    explicit Unwritable(QString path) : m_path(std::move(path)) {
        m_immutable = SetImmutable(true);
        if (!m_immutable) {
            m_permissions = QFile::permissions(m_path);
            QFile::setPermissions(m_path, m_permissions &
                                              ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                QFileDevice::WriteGroup | QFileDevice::WriteOther));
        }
        EXPECT_NE(::access(QFile::encodeName(m_path).constData(), W_OK), 0)
            << "could not make " << m_path.toStdString() << " unwritable";
    }
    ~Unwritable() {
        if (m_immutable)
            SetImmutable(false);
        else
            QFile::setPermissions(m_path, m_permissions);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

private:
    bool SetImmutable(bool on) {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_immutable = false;
    QFileDevice::Permissions m_permissions;
};

} // namespace tests
