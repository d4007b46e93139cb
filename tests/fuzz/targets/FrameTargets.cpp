// Readers of the frame's outside files: the add-in descriptors of the shared add-ins folder.
#include "tests/fuzz/FuzzTargets.h"

#include "app/frame/Addins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

void AddinDescriptor(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    static const bool made = [] {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QFile program(folder.filePath(QStringLiteral("tool")));
        if (!program.open(QIODevice::WriteOnly)) return false;
        program.close();
        return QFile::setPermissions(program.fileName(), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner);
    }();
    if (!made) qFatal("the add-ins folder of the fuzz target cannot be made");
    QFile descriptor(folder.filePath(QStringLiteral("tool.txt")));
    if (!descriptor.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    descriptor.write(reinterpret_cast<const char*>(data), qint64(size));
    descriptor.close();
    QFile::setPermissions(descriptor.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    TarnIndex::Addins addins;
    addins.ParseAddins(folder.path());
    if (addins.Count() != 1) qFatal("the add-in beside its descriptor was not listed");
    // The tool name never holds the characters the descriptor's caption loses.
    const QString name = addins.Name(1);
    if (name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char('&')))
        qFatal("an add-in name keeps a space or an ampersand");
}

} // namespace fuzz
