#include "app/frame/DocumentApplications.h"

#include "app/config/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace TarnIndex {

namespace {

// The document types offered, in order: the word processors' RTF first.
const QStringList& documentTypes() {
    static const QStringList types{QStringLiteral("application/rtf"), QStringLiteral("text/rtf"),
                                   QStringLiteral("text/plain"), QStringLiteral("text/html")};
    return types;
}

struct DesktopEntry {
    QString id; // file name, "writer.desktop"
    QString name;
    QString exec;
    QStringList mimeTypes;
};

// The "[Desktop Entry]" group of a desktop file; a file without Exec gives nothing.
std::optional<DesktopEntry> readEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    DesktopEntry entry;
    entry.id = QFileInfo(path).fileName();
    bool inGroup = false;
    bool hidden = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup) continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Name"))
            entry.name = value;
        else if (key == QLatin1String("Exec"))
            entry.exec = value;
        else if (key == QLatin1String("MimeType"))
            entry.mimeTypes = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (key == QLatin1String("Hidden"))
            hidden = value == QLatin1String("true");
    }
    if (entry.exec.isEmpty() || hidden) return std::nullopt;
    return entry;
}

// The programs a "mimeapps.list" file makes the default for a type.
QStringList defaultsOf(const QString& list, const QString& mimeType) {
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inDefaults = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line == QLatin1String("[Default Applications]");
        } else if (inDefaults && line.section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
            QStringList ids =
                line.section(QLatin1Char('='), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (QString& id : ids)
                id = id.trimmed();
            return ids;
        }
    }
    return {};
}

class DesktopDatabase {
public:
    explicit DesktopDatabase(const DesktopFolders& folders) : m_folders(folders) {
        for (const QString& folder : folders.ApplicationFolders)
            for (const QString& name :
                 QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
                if (!find(name))
                    if (auto entry = readEntry(QDir(folder).filePath(name)))
                        m_entries.push_back(*entry);
    }

    const DesktopEntry* find(const QString& id) const {
        for (const DesktopEntry& entry : m_entries)
            if (entry.id == id) return &entry;
        return nullptr;
    }

    // The programs of a type, the default first.
    std::vector<const DesktopEntry*> handlers(const QString& mimeType) const {
        std::vector<const DesktopEntry*> found;
        const auto add = [&found](const DesktopEntry* entry) {
            if (entry && std::find(found.begin(), found.end(), entry) == found.end())
                found.push_back(entry);
        };
        for (const QString& list : m_folders.MimeAppsLists)
            for (const QString& id : defaultsOf(list, mimeType))
                add(find(id));
        for (const DesktopEntry& entry : m_entries)
            if (entry.mimeTypes.contains(mimeType)) add(&entry);
        return found;
    }

private:
    DesktopFolders m_folders;
    std::vector<DesktopEntry> m_entries;
};

// A program's path as the first word of a command line.
QString quotedProgram(const QString& path) {
    return path.contains(u' ') ? u'"' + path + u'"' : path;
}

// A print command for the programs known to print from their command line.
QString printCommand(const QString& exec) {
    const QStringList arguments = QProcess::splitCommand(exec);
    if (arguments.isEmpty()) return {};
    const QString program = QFileInfo(arguments.first()).fileName();
    static const QStringList printers{QStringLiteral("soffice"), QStringLiteral("libreoffice"),
                                      QStringLiteral("lowriter")};
    if (!printers.contains(program)) return {};
    return quotedProgram(arguments.first()) + QStringLiteral(" -p %f");
}

DocumentApplication applicationOf(const DesktopEntry& entry) {
    return {entry.name, entry.exec, printCommand(entry.exec)};
}

// An office suite installed without a desktop entry, as an entry of its own: the first of its
// programs found in the folders.
std::optional<DesktopEntry> officeSuiteIn(const QStringList& folders) {
    if (folders.isEmpty()) return std::nullopt;
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString program = QStandardPaths::findExecutable(name, folders);
        if (program.isEmpty()) continue;
        return DesktopEntry{name,
                            QStringLiteral("LibreOffice"),
                            quotedProgram(program) + QStringLiteral(" %f"),
                            {}};
    }
    return std::nullopt;
}

QStringList splitPaths(const QByteArray& variable, const QString& fallback) {
    const QString value = QString::fromLocal8Bit(qgetenv(variable.constData()));
    return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace

DesktopFolders DesktopFolders::Current() {
    DesktopFolders folders;
    const QString home = QDir::homePath();
    const QStringList config = splitPaths("XDG_CONFIG_HOME", home + QStringLiteral("/.config")) +
                               splitPaths("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    const QStringList data =
        splitPaths("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) +
        splitPaths("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& folder : config)
        folders.MimeAppsLists << folder + QStringLiteral("/mimeapps.list");
    for (const QString& folder : data) {
        folders.ApplicationFolders << folder + QStringLiteral("/applications");
        folders.MimeAppsLists << folder + QStringLiteral("/applications/mimeapps.list");
    }
    folders.ProgramFolders = splitPaths("PATH", QString());
    return folders;
}

DocumentApplication DefaultApplicationFor(const QString& mimeType, const DesktopFolders& folders) {
    const DesktopDatabase database(folders);
    const auto handlers = database.handlers(mimeType);
    return handlers.empty() ? DocumentApplication{} : applicationOf(*handlers.front());
}

void FindDocumentApplications(QStringList& Names, QStringList& OpenCommands,
                              QStringList& PrintCommands, ProgramSettings& settings,
                              const DesktopFolders& folders) {
    Names = OpenCommands = PrintCommands = QStringList{QString()};
    const DesktopDatabase database(folders);
    std::vector<const DesktopEntry*> listed;
    const DesktopEntry* wordProcessor = nullptr;
    const auto list = [&](const DesktopEntry* entry) {
        listed.push_back(entry);
        const DocumentApplication application = applicationOf(*entry);
        Names << application.Name;
        OpenCommands << application.OpenCommand;
        PrintCommands << application.PrintCommand;
    };
    for (const QString& type : documentTypes())
        for (const DesktopEntry* entry : database.handlers(type)) {
            if (!wordProcessor && type.endsWith(QLatin1String("rtf"))) wordProcessor = entry;
            if (std::find(listed.begin(), listed.end(), entry) == listed.end()) list(entry);
        }
    // No desktop entry opens RTF: an office suite installed without one does.
    const std::optional<DesktopEntry> suite =
        wordProcessor ? std::nullopt : officeSuiteIn(folders.ProgramFolders);
    if (suite) {
        wordProcessor = &*suite;
        list(wordProcessor);
    }
    // The user's own print command stays: only a missing one is filled in.
    if (settings.WordProcessorPrintString.isEmpty())
        for (const QString& command : PrintCommands)
            if (!command.isEmpty()) {
                settings.WordProcessorPrintString = command;
                break;
            }
    if (settings.WordProcessorName.isEmpty() && wordProcessor) {
        settings.WordProcessorName = wordProcessor->name;
        settings.WordProcessorOpenString = wordProcessor->exec;
    }
}

QString WordProcessorSettingPlace() {
    return QStringLiteral("Select 'Preferences' from the 'Options' menu and choose your word "
                          "processor under 'Word Processor:' on the 'File Locations' tab (its "
                          "command goes in 'Open Path:')");
}

QString NoWordProcessorNotice() {
    return QStringLiteral("No word processor has been specified. ") + WordProcessorSettingPlace() +
           u'.';
}

QStringList DocumentCommandArguments(const QString& command, const QString& file) {
    QStringList arguments;
    bool placed = false;
    for (const QString& argument : QProcess::splitCommand(command)) {
        static const QStringList fileCodes{QStringLiteral("%f"), QStringLiteral("%F"),
                                           QStringLiteral("%u"), QStringLiteral("%U")};
        if (fileCodes.contains(argument)) {
            arguments << file;
            placed = true;
        } else if (argument.size() == 2 && argument.startsWith(QLatin1Char('%'))) {
            // Other desktop-entry codes (icon, caption, entry path) give nothing.
        } else {
            arguments << QString(argument).replace(QStringLiteral("%%"), QStringLiteral("%"));
        }
    }
    if (!placed && !arguments.isEmpty()) arguments << file;
    return arguments;
}

bool StartDocumentCommand(const QString& command, const QString& file, const QStringList& options) {
    QStringList arguments = DocumentCommandArguments(command, file);
    if (arguments.isEmpty()) return false;
    const qsizetype at = arguments.lastIndexOf(file);
    for (qsizetype i = 0; i < options.size(); ++i)
        arguments.insert(at + i, options[i]);
    return QProcess::startDetached(arguments.first(), arguments.mid(1));
}

QStringList NamedDestinationOptions(const QString& command, const QString& destination) {
    const QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty() || destination.isEmpty()) return {};
    static const QStringList readers{QStringLiteral("evince"), QStringLiteral("atril"),
                                     QStringLiteral("xreader")};
    if (!readers.contains(QFileInfo(arguments.first()).fileName())) return {};
    return {QStringLiteral("--named-dest=") + destination};
}

} // namespace TarnIndex
