#include "app/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace TarnIndex {

namespace {

// What Linux allows: a whole path of up to 4,095 bytes, a name of up to 255, no NUL.
constexpr qsizetype kMaxPathBytes = 4095;
constexpr qsizetype kMaxNameBytes = 255;
constexpr QChar kNul = QChar(u'\0');

qsizetype Bytes(const QString& text) {
    return QFile::encodeName(text).size();
}

bool NameRefused(const QString& name) {
    return name.contains(kNul) || Bytes(name) > kMaxNameBytes;
}

// The path with links, "." and ".." resolved; for a file that does not exist, its folder's.
QString CanonicalPath(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty()) return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

} // namespace

QString Files::FileNameWithExtension() const {
    return m_hasPoint ? m_filename + u'.' + m_extension : m_filename;
}

void Files::SetFilePath(const QString& path) {
    *this = Files();
    if (path.isEmpty()) {
        m_status = fsBadDrive;
        return;
    }
    QStringList pieces = path.split(u'/');
    const QString name = pieces.takeLast();
    // A relative path is taken from the current folder.
    if (!path.startsWith(u'/')) pieces = QDir::currentPath().split(u'/') + pieces;
    QStringList folders;
    for (const QString& piece : pieces)
        if (!piece.isEmpty() && piece != u'.') folders << piece;

    m_drive = QStringLiteral("/");
    for (const QString& folder : folders)
        m_path += folder + u'/';
    const qsizetype point = name.lastIndexOf(u'.');
    m_hasPoint = point >= 0;
    m_filename = m_hasPoint ? name.left(point) : name;
    m_extension = m_hasPoint ? name.mid(point + 1) : QString();

    const QString full = m_drive + m_path + name;
    if (Bytes(full) > kMaxPathBytes)
        m_status = fsTooLong;
    else if (m_extension.contains(kNul))
        m_status = fsBadExtension;
    else if (NameRefused(name))
        m_status = fsBadFilename;
    else if (std::any_of(folders.cbegin(), folders.cend(), NameRefused))
        m_status = fsBadPath;
    if (m_status != fsValid) return;

    m_fullPath = full;
    struct stat st {};
    if (::stat(QFile::encodeName(full).constData(), &st) == 0)
        m_fileExists = S_ISREG(st.st_mode);
    else if (errno != ENOENT && errno != ENOTDIR)
        m_status = fsBadPath;
}

QString Files::AbbreviatePath(const QString& path, int MaxLength, const QString& BaseFolder) {
    SetFilePath(path);
    if (m_status != fsValid) return QStringLiteral("<Invalid Path>");
    const QString nameExt = FileNameWithExtension();
    if (m_fullPath.size() <= MaxLength) return m_fullPath;
    const QString ellipsis = QStringLiteral("...");
    QString base = BaseFolder;
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    if ((m_drive + m_path).compare(base, Qt::CaseInsensitive) == 0)
        return nameExt.size() <= MaxLength ? nameExt : ellipsis + nameExt.right(MaxLength);
    const qsizetype excess = m_fullPath.size() + ellipsis.size() - MaxLength;
    if (m_path.isEmpty() || excess >= m_path.size())
        return m_drive + ellipsis + nameExt.mid(excess - m_path.size());
    return m_drive + ellipsis + m_path.mid(excess) + nameExt;
}

bool Files::SameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return CanonicalPath(a) == CanonicalPath(b);
}

} // namespace TarnIndex
