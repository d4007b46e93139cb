#include "app/frame/Addins.h"

#include "app/config/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <unistd.h>

namespace TarnIndex {

namespace {

const QString kAddinsSubfolder = QStringLiteral("Addins/");

// The owners an add-in file may have: root and the user running the program.
bool trustedOwner(const QFileInfo& info) {
    return info.ownerId() == 0 || info.ownerId() == uint(::geteuid());
}

// The descriptor of a program: its name with "txt" in place of its extension.
QString descriptorName(const QString& app) {
    const QFileInfo info(app);
    const QString stem =
        info.suffix().isEmpty() ? app : app.left(app.size() - info.suffix().size() - 1);
    return stem + QStringLiteral(".txt");
}

bool isDataFile(const QString& name) {
    return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive);
}

} // namespace

QString Addins::AddinsFolder() {
    return Application::GetCommonDataFolder() + kAddinsSubfolder;
}

bool Addins::IsTrusted(const QString& path, const QString& folder, QString* why) {
    const auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return refuse(QStringLiteral("%1 does not exist").arg(path));
    if (!folder.isEmpty()) {
        // A link may point anywhere: only a file lying in the folder itself counts.
        const QString real = info.canonicalFilePath();
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || QFileInfo(real).path() != realFolder || info.isSymLink())
            return refuse(QStringLiteral("%1 leads out of the add-ins folder").arg(path));
    } else if (info.isSymLink()) {
        return refuse(QStringLiteral("%1 is a symbolic link").arg(path));
    }
    if (!trustedOwner(info)) return refuse(QStringLiteral("%1 belongs to another user").arg(path));
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return refuse(QStringLiteral("%1 may be changed by other users").arg(path));
    return true;
}

void Addins::ParseAddins(const QString& folder) {
    m_entries.clear();
    m_folder = folder.isEmpty() ? AddinsFolder() : folder;
    if (!m_folder.endsWith(QLatin1Char('/'))) m_folder += QLatin1Char('/');
    const QString base = m_folder.chopped(1);
    if (!QFileInfo(base).isDir() || !IsTrusted(base, {})) return;

    const QDir dir(base);
    for (const QFileInfo& program :
         dir.entryInfoList(QDir::Files | QDir::Executable | QDir::System, QDir::Name)) {
        if (isDataFile(program.fileName())) continue;
        Entry entry;
        entry.App = program.fileName();
        const QString descriptor = m_folder + descriptorName(entry.App);
        QFile file(descriptor);
        if (IsTrusted(program.filePath(), base) && IsTrusted(descriptor, base) &&
            file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                const auto value = [&line](const QString& key, QString& field) {
                    if (!line.startsWith(key, Qt::CaseInsensitive)) return false;
                    field = line.mid(key.size());
                    return true;
                };
                value(QStringLiteral("name="), entry.Caption) ||
                    value(QStringLiteral("menu="), entry.Menu) ||
                    value(QStringLiteral("shortcut="), entry.Shortcut) ||
                    value(QStringLiteral("description="), entry.Description);
            }
        }
        m_entries.push_back(entry);
    }
}

const Addins::Entry* Addins::entry(int Index) const {
    if (Index < 1 || Index > int(m_entries.size())) return nullptr;
    return &m_entries[size_t(Index - 1)];
}

QString Addins::App(int Index) const {
    return entry(Index) ? entry(Index)->App : QString();
}

QString Addins::Caption(int Index) const {
    return entry(Index) ? entry(Index)->Caption : QString();
}

QString Addins::Menu(int Index) const {
    return entry(Index) ? entry(Index)->Menu : QString();
}

QString Addins::Shortcut(int Index) const {
    return entry(Index) ? entry(Index)->Shortcut : QString();
}

QString Addins::Description(int Index) const {
    return entry(Index) ? entry(Index)->Description : QString();
}

QString Addins::Name(int Index) const {
    QString name = Caption(Index);
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
    return name;
}

void Addins::AddShortcut(const QString& ToolName, const QString& Shortcut) {
    m_shortcuts.emplace_back(ToolName, Shortcut);
}

QString Addins::ShortcutGivenName(const QString& ToolName) const {
    for (const auto& [tool, shortcut] : m_shortcuts)
        if (tool == ToolName) return shortcut;
    return {};
}

bool Addins::Start(const QString& App, QString* why) const {
    const QString base = m_folder.chopped(1);
    const QString program = m_folder + App;
    if (App.isEmpty() || App.contains(QLatin1Char('/')) || !IsTrusted(base, {}, why) ||
        !IsTrusted(program, base, why))
        return false;
    if (!QProcess::startDetached(program, {}, base)) {
        if (why) *why = QStringLiteral("%1 could not be started").arg(program);
        return false;
    }
    return true;
}

Addins& TheAddins() {
    static Addins addins;
    return addins;
}

} // namespace TarnIndex
