#include "platform/settings/Settings.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

namespace platform {

namespace {

const QString kSource = QStringLiteral("Settings");
const QString kSuffix = QStringLiteral(".ini");

// QSettings reads "/" and "\" in a name as group separators; they, and the "%" that starts
// our escapes, are written as %XX so that a name stays one name. In a file name control
// characters are escaped as well.
QString escapeName(const QString& name, bool forFileName = false) {
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%' || c == u'/' || c == u'\\' || (forFileName && c.unicode() < 0x20))
            result +=
                u'%' + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    return result;
}

QString unescapeName(const QString& name) {
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        bool ok = false;
        const int code = name[i] == u'%' ? name.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok && i + 2 < name.size()) {
            result += QChar(code);
            i += 2;
        } else {
            result += name[i];
        }
    }
    return result;
}

void requireName(const QString& name, const char* what) {
    if (name.isEmpty())
        Raise(errInvalidProcedureCall, kSource,
              QStringLiteral("The settings %1 name is empty.").arg(QLatin1String(what)));
}

// The name among `names` that equals `wanted` without regard to case; empty when none does.
QString matching(const QStringList& names, const QString& wanted) {
    for (const QString& name : names)
        if (TextEquals(name, wanted)) return name;
    return {};
}

// The application's settings file. A file whose name differs only in case is the same
// application's file.
QString settingsFile(const QString& appName) {
    const QString folder = TarnSettingsFolder();
    const QString fileName = escapeName(appName, true) + kSuffix;
    const QString exact = folder + u'/' + fileName;
    if (QFileInfo::exists(exact)) return exact;
    const QString found = matching(
        QDir(folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden),
        fileName);
    return folder + u'/' + (found.isEmpty() ? fileName : found);
}

QString textOf(const QVariant& value) {
    // A hand-edited line with unquoted commas reads as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    return value.toString();
}

// Opens the file for reading; null when it does not exist.
std::unique_ptr<QSettings> openForReading(const QString& appName) {
    const QString path = settingsFile(appName);
    if (!QFileInfo::exists(path)) return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Whether QSettings reads every line of the file. Rewriting a file it cannot read would drop
// those lines. QSettings shares one parse of a file among all its instances and reports a
// format error only to the instance that parsed it, so a fresh copy is parsed.
bool readsWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true; // a missing file has nothing to lose
    QTemporaryFile copy(SpecialFolder(Folder::Temp) + QStringLiteral("/settings-XXXXXX.ini"));
    if (!copy.open() || copy.write(file.readAll()) < 0 || !copy.flush()) return true;
    QSettings probe(copy.fileName(), QSettings::IniFormat);
    (void)probe.childGroups(); // the file is parsed on first use
    return probe.status() != QSettings::FormatError;
}

std::unique_ptr<QSettings> openForWriting(const QString& appName) {
    const QString path = settingsFile(appName);
    QDir().mkpath(QFileInfo(path).path());
    if (!readsWhole(path))
        Raise(
            errPathFileAccess, kSource,
            QStringLiteral("The settings file '%1' is damaged; it was left unchanged.").arg(path));
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void commit(QSettings& settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Raise(errPathFileAccess, kSource,
              QStringLiteral("The settings file '%1' cannot be written.").arg(settings.fileName()));
}

// Removes the section, or only the key when one is given.
void removeSetting(const QString& appName, const QString& section, const QString* key) {
    requireName(appName, "application");
    requireName(section, "section");
    if (!openForReading(appName)) return;
    const auto settings = openForWriting(appName);
    const QString group = matching(settings->childGroups(), escapeName(section));
    if (group.isEmpty()) return;
    if (key) {
        settings->beginGroup(group);
        const QString name = matching(settings->childKeys(), escapeName(*key));
        if (name.isEmpty()) return;
        settings->remove(name);
        settings->endGroup();
    } else {
        settings->remove(group);
    }
    commit(*settings);
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    requireName(appName, "application");
    requireName(section, "section");
    requireName(key, "key");
    const auto settings = openForReading(appName);
    if (!settings) return defaultValue;
    const QString group = matching(settings->childGroups(), escapeName(section));
    if (group.isEmpty()) return defaultValue;
    settings->beginGroup(group);
    const QString name = matching(settings->childKeys(), escapeName(key));
    return name.isEmpty() ? defaultValue : textOf(settings->value(name));
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    requireName(appName, "application");
    requireName(section, "section");
    requireName(key, "key");
    const auto settings = openForWriting(appName);
    const QString group = matching(settings->childGroups(), escapeName(section));
    settings->beginGroup(group.isEmpty() ? escapeName(section) : group);
    const QString name = matching(settings->childKeys(), escapeName(key));
    settings->setValue(name.isEmpty() ? escapeName(key) : name, value);
    settings->endGroup();
    commit(*settings);
}

void DeleteSetting(const QString& appName, const QString& section) {
    removeSetting(appName, section, nullptr);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    requireName(key, "key");
    removeSetting(appName, section, &key);
}

QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section) {
    requireName(appName, "application");
    requireName(section, "section");
    QList<QPair<QString, QString>> result;
    const auto settings = openForReading(appName);
    if (!settings) return result;
    const QString group = matching(settings->childGroups(), escapeName(section));
    if (group.isEmpty()) return result;
    settings->beginGroup(group);
    for (const QString& name : settings->childKeys())
        result.append({unescapeName(name), textOf(settings->value(name))});
    return result;
}

} // namespace platform
