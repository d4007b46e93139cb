#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The program's path object: a full path written into `SetFilePath` is split into drive, folder
// path, file name and extension, checked against what Linux refuses, rebuilt and looked up; the
// parts stay until the next path. Linux rules: "/" separates, "\" is a file-name character, the
// drive is always "/", and a relative path is taken from the process's current folder.
class Files {
public:
    // Outcome of the last parse (2 is not used).
    enum PathStatus : qint32 {
        fsValid = 0,
        fsTooLong = 1, // the whole path is over the system's limit (4,095 bytes)
        fsBadExtension = 3,
        fsBadFilename = 4, // NUL in the name, or the name is over 255 bytes
        fsBadPath = 5,     // NUL in a folder, a folder name over 255 bytes, or the look-up failed
        fsBadDrive = 6,    // nothing given
    };

    const QString& Drive() const { return m_drive; }
    const QString& Extension() const { return m_extension; }
    // A regular file (or a link to one) is at FullPath.
    bool FileExists() const { return m_fileExists; }
    const QString& Filename() const { return m_filename; }
    // Filename with "." and Extension when the name has a point; a name without one stays bare,
    // since "Readme." is another file than "Readme".
    QString FileNameWithExtension() const;
    // Parses and checks `path`; never fails: every problem ends in a Status.
    void SetFilePath(const QString& path);
    // `path` shortened to MaxLength characters for display with "...": whole when short enough,
    // a file of BaseFolder (compared without regard to case) as its name, any other as the
    // drive, "..." and as much of its end as fits. Parses `path` into this object first; a path
    // whose Status is not 0 gives "<Invalid Path>".
    QString AbbreviatePath(const QString& path, int MaxLength, const QString& BaseFolder);
    // Drive, Path and the name as given; empty unless the checks passed.
    const QString& FullPath() const { return m_fullPath; }
    // Always false: a Linux path has no network form of its own.
    bool IsNetworkPath() const { return false; }
    // The folders between drive and name, each followed by "/".
    const QString& Path() const { return m_path; }
    qint32 Status() const { return m_status; }

    // Whether two paths name one file: the same device and inode when both exist, else equal
    // canonical paths (links and "." and ".." resolved), with letter case counting.
    static bool SameFile(const QString& a, const QString& b);

private:
    QString m_drive;
    QString m_path;
    QString m_filename;
    QString m_extension;
    QString m_fullPath;
    bool m_hasPoint = false;
    bool m_fileExists = false;
    qint32 m_status = fsValid;
};

} // namespace TarnIndex
