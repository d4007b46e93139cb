#include "platform/settings/Settings.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>

namespace platform {

namespace {

const QString kSettingsSource = QStringLiteral("Settings");
const QString kSuffix = QStringLiteral(".ini");

// QSettings reads "/" and "\" in a name as group separators; they, and the "%" that starts
// our escapes, are written as %XX so that a name stays one name. In a file name control
// characters are escaped as well.
QString escapeName(const QString& name, bool forFileName = false) {
    return PercentEscape(name, [&](QChar c) {
        return c == u'/' || c == u'\\' || (forFileName && c.unicode() < 0x20);
    });
}

void requireName(const QString& name, const char* what) {
    if (name.isEmpty())
        Raise(errInvalidProcedureCall, kSettingsSource,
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

// Copies a file that the store cannot read whole beside itself; the copy's path.
QString setAside(const QString& path) {
    QString copy = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged%1").arg(n);
    if (!QFile::copy(path, copy))
        Raise(errPathFileAccess, kSettingsSource,
              QStringLiteral("The settings file '%1' is damaged and no copy of it could be kept; "
                             "it was left unchanged.")
                  .arg(path));
    return copy;
}

std::unique_ptr<QSettings> openForWriting(const QString& appName) {
    const QString path = settingsFile(appName);
    QDir().mkpath(QFileInfo(path).path());
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Writes the changes; the copy of a damaged file is kept first, and its path returned. A file
// that held unreadable lines leaves the settings object in a format-error state for good, so
// only a failed write counts.
QString commit(QSettings& settings) {
    const QString keptCopy =
        readsWhole(settings.fileName()) ? QString() : setAside(settings.fileName());
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        Raise(errPathFileAccess, kSettingsSource,
              QStringLiteral("The settings file '%1' cannot be written.").arg(settings.fileName()));
    return keptCopy;
}

// Removes the section, or only the key when one is given.
QString removeSetting(const QString& appName, const QString& section, const QString* key) {
    requireName(appName, "application");
    requireName(section, "section");
    if (!openForReading(appName)) return {};
    const auto settings = openForWriting(appName);
    const QString group = matching(settings->childGroups(), escapeName(section));
    if (group.isEmpty()) return {};
    if (key) {
        settings->beginGroup(group);
        const QString name = matching(settings->childKeys(), escapeName(*key));
        if (name.isEmpty()) return {};
        settings->remove(name);
        settings->endGroup();
    } else {
        settings->remove(group);
    }
    return commit(*settings);
}

// The names of a file's sections or of one section's keys, found by their letters without
// regard to case; a name not yet there is added as first written.
class NameTable {
public:
    NameTable() = default;
    explicit NameTable(const QStringList& names) {
        for (const QString& name : names) {
            const QString folded = UCase(name);
            if (!m_names.contains(folded)) m_names.insert(folded, name);
        }
    }
    QString Name(const QString& wanted) {
        const QString folded = UCase(wanted);
        const auto found = m_names.constFind(folded);
        if (found != m_names.constEnd()) return *found;
        m_names.insert(folded, wanted);
        return wanted;
    }

private:
    QHash<QString, QString> m_names;
};

// The paths of keys in a file, their sections and keys found without regard to case: a name
// not yet there keeps the spelling it is first asked with. A name spelt as stored is found
// directly; the file's names are listed only for one that is not.
class KeyPaths {
public:
    explicit KeyPaths(QSettings& settings) : m_settings(settings) {}
    QString Path(const QString& section, const QString& key) {
        const QString exact = escapeName(section) + u'/' + escapeName(key);
        if (m_settings.contains(exact)) return exact;
        if (!m_groups) m_groups.emplace(m_settings.childGroups());
        const QString group = m_groups->Name(escapeName(section));
        auto keys = m_keysOfGroup.find(group);
        if (keys == m_keysOfGroup.end()) {
            m_settings.beginGroup(group);
            keys = m_keysOfGroup.insert(group, NameTable(m_settings.childKeys()));
            m_settings.endGroup();
        }
        return group + u'/' + keys->Name(escapeName(key));
    }

private:
    QSettings& m_settings;
    std::optional<NameTable> m_groups;
    QHash<QString, NameTable> m_keysOfGroup;
};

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

QStringList GetSettings(const QString& appName, const QList<SettingKey>& keys,
                        const QString& defaultValue) {
    requireName(appName, "application");
    for (const SettingKey& key : keys) {
        requireName(key.Section, "section");
        requireName(key.Key, "key");
    }
    const auto settings = openForReading(appName);
    if (!settings) return QStringList(keys.size(), defaultValue);
    QStringList values;
    values.reserve(keys.size());
    KeyPaths paths(*settings);
    for (const SettingKey& key : keys) {
        const QVariant value = settings->value(paths.Path(key.Section, key.Key));
        values.append(value.isValid() ? textOf(value) : defaultValue);
    }
    return values;
}

QString SaveSettings(const QString& appName, const QList<SettingValue>& values) {
    requireName(appName, "application");
    for (const SettingValue& value : values) {
        requireName(value.Section, "section");
        requireName(value.Key, "key");
    }
    const auto settings = openForWriting(appName);
    KeyPaths paths(*settings);
    bool changed = false;
    for (const SettingValue& value : values) {
        const QString path = paths.Path(value.Section, value.Key);
        if (settings->contains(path) && textOf(settings->value(path)) == value.Value) continue;
        settings->setValue(path, value.Value);
        changed = true;
    }
    return changed ? commit(*settings) : QString();
}

QString SaveSetting(const QString& appName, const QString& section, const QString& key,
                    const QString& value) {
    return SaveSettings(appName, {{section, key, value}});
}

QString DeleteSetting(const QString& appName, const QString& section) {
    return removeSetting(appName, section, nullptr);
}

QString DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    requireName(key, "key");
    return removeSetting(appName, section, &key);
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
        result.append({PercentUnescape(name), textOf(settings->value(name))});
    return result;
}

} // namespace platform
