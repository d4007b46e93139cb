#include "app/files/OwnFileTypes.h"

#include "app/data/Undo.h"
#include "app/files/Files.h"
#include "platform/db/DBEngine.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sys/stat.h>

namespace TarnIndex {

namespace {

// The index, its undo journal, backups and templates, the earlier versions it opens, its own
// exchange files and the data-entry aid files.
bool OwnFileType(const QString& Suffix) {
    static const QStringList own = {
        QStringLiteral("tr7"),      QStringLiteral("tr7backup"), QStringLiteral("undo"),
        QStringLiteral("ibk"),      QStringLiteral("tp7"),       QStringLiteral("tpl"),
        QStringLiteral("trx"),      QStringLiteral("mdb"),       QStringLiteral("ldb"),
        QStringLiteral("txttarn7"), QStringLiteral("ixml"),      QStringLiteral("acl"),
        QStringLiteral("ae"),       QStringLiteral("acr"),       QStringLiteral("trn"),
        QStringLiteral("mac"),      QStringLiteral("dic"),       QStringLiteral("tb2")};
    return own.contains(Suffix, Qt::CaseInsensitive);
}

// Whether writing at Path would write a file whose name is of the program's own types: Path's
// own name, or the name a link there leads to (followed as far as the system would, a link to
// nothing included, since writing through it makes that file). Final receives the file the
// writing would reach.
bool NamesOwnFile(const QString& Path, QFileInfo& Final) {
    Final = QFileInfo(Path);
    for (int hops = 0; hops < 40; ++hops) {
        if (OwnFileType(Final.suffix())) return true;
        if (!Final.isSymLink()) return false;
        Final = QFileInfo(Final.symLinkTarget());
    }
    return true;
}

// Whether the file at Final (reached through any links) is one of the program's own files of
// the settings folder (the preferences) or the per-user data folder ("Output Formats.ini", the
// exchange files, the import error file, the running copies' lock files): one of those folders
// lies above it, by whatever path it is reached (each folder above it is compared with them by
// identity), or, a hard link, it is one of the files directly in them by identity.
bool IsProgramDataFile(const QFileInfo& Final) {
    QStringList folders;
    for (const QString& folder : {platform::TarnSettingsFolder(), platform::TarnUserDataFolder()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) folders << folder;
    if (folders.isEmpty()) return false;
    // The nearest folder above the file that exists, with its links and ".." resolved, so
    // that walking up its path walks up the folders that hold the file.
    QString above = Final.absolutePath();
    while (!QFileInfo(above).isDir()) {
        const QString parent = QFileInfo(above).absolutePath();
        if (parent == above) return false;
        above = parent;
    }
    for (above = QFileInfo(above).canonicalFilePath(); !above.isEmpty();) {
        for (const QString& own : folders)
            if (Files::SameFile(above, own)) return true;
        const QString parent = QFileInfo(above).absolutePath();
        if (parent == above) break;
        above = parent;
    }
    // Another name of a file there: only a file with more than one name can be one.
    struct stat names {};
    if (::stat(QFile::encodeName(Final.absoluteFilePath()).constData(), &names) != 0 ||
        names.st_nlink < 2)
        return false;
    for (const QString& own : folders)
        for (const QFileInfo& file :
             QDir(own).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (Files::SameFile(Final.absoluteFilePath(), file.absoluteFilePath())) return true;
    return false;
}

// Why Writer, named in the sentence that Start opens, may not write at Path: the open index at
// IndexPath or its undo journal, or one of the program's own files; empty when it may.
QString OwnFileRefusal(const QString& Path, const QString& IndexPath, const QString& Start,
                       const QString& Writer) {
    // By identity first: the open index is never opened a second time, since closing that
    // descriptor would drop the database's locks on it.
    if (!IndexPath.isEmpty()) {
        if (Files::SameFile(Path, IndexPath))
            return Start + QStringLiteral("that file is the open index.");
        const QString journal = Undo::JournalPathFor(IndexPath);
        if (!journal.isEmpty() && Files::SameFile(Path, journal))
            return Start + QStringLiteral("that file is the undo journal of the open index.");
    }
    const QFileInfo target(Path);
    QFileInfo final;
    if (NamesOwnFile(Path, final) || IsProgramDataFile(final) ||
        (target.isFile() && platform::db::DBEngine::MadeByThisEngine(target.absoluteFilePath())))
        return Start +
               QStringLiteral("that is a Tarn Index file, which %1 would destroy.").arg(Writer);
    return {};
}

} // namespace

bool OutputExtensionRefused(const QString& Extension) {
    return Extension.contains(u'/') || Extension.contains(u'\\') || Extension.contains(u'.') ||
           OwnFileType(Extension);
}

QString OutputFileRefusal(const QString& Path, const QString& Extension, const QString& IndexPath) {
    const QString shown = QDir::toNativeSeparators(Path);
    const QString start = QStringLiteral("The index cannot be generated into \"%1\": ").arg(shown);
    if (!OwnFileType(Extension) && OutputExtensionRefused(Extension))
        return start + QStringLiteral("its filename extension \"%1\" may not hold \"/\", \"\\\" "
                                      "or \".\".")
                           .arg(Extension);
    return OwnFileRefusal(Path, IndexPath, start, QStringLiteral("the generated index"));
}

QString PrintFileRefusal(const QString& Path, const QString& IndexPath) {
    const QString shown = QDir::toNativeSeparators(Path);
    return OwnFileRefusal(Path, IndexPath,
                          QStringLiteral("The printout cannot be written into \"%1\": ").arg(shown),
                          QStringLiteral("the printout"));
}

} // namespace TarnIndex
