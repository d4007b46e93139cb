#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace platform {

// The per-user settings store: application, section and key, each holding one text value.
// One INI file per application under TarnSettingsFolder(), named after the application.
// Application, section and key names compare without regard to case; a name keeps the
// spelling it was first written with. Every value is stored as text and read back exactly.
// Empty application, section or key names raise error 5.

// The value, or `defaultValue` when the application, section or key does not exist.
// Reading never creates anything.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});

// One key to read: its section and its key.
struct SettingKey {
    QString Section;
    QString Key;
};

// The values of the keys in their order, read in one pass over the file; a missing one gives
// `defaultValue`. For reads of many keys, where a GetSetting per key would parse the names of a
// large file once per key.
QStringList GetSettings(const QString& appName, const QList<SettingKey>& keys,
                        const QString& defaultValue = {});

// One value to write: its section, its key and its text.
struct SettingValue {
    QString Section;
    QString Key;
    QString Value;
};

// Writes the values in one pass over the file, creating the file, sections and keys as needed;
// a key that already holds its value is left alone, and the file is not rewritten when no
// value changed. Error 75 when the settings file cannot be written.
//
// A file that holds lines the store cannot read (typed by hand) would lose them when it is
// rewritten, so it is first copied whole beside itself, as its name followed by ".damaged"
// (numbered when that exists); the writers return that copy's path, so that the caller can
// say so, and an empty text otherwise. The rewritten file keeps every value that could be
// read, so the copy is made once. Error 75 when the copy cannot be made.
QString SaveSettings(const QString& appName, const QList<SettingValue>& values);
QString SaveSetting(const QString& appName, const QString& section, const QString& key,
                    const QString& value);

// Removes the whole section, or one key of it. Removing what does not exist does nothing.
QString DeleteSetting(const QString& appName, const QString& section);
QString DeleteSetting(const QString& appName, const QString& section, const QString& key);

// Every key of the section with its value; an empty list when the section does not exist.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

} // namespace platform
