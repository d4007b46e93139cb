#pragma once

#include <QList>
#include <QPair>
#include <QString>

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

// Writes the value, creating the file, section and key as needed. Error 75 when the settings
// file cannot be written, or holds lines that cannot be read and so would be lost.
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// Removes the whole section, or one key of it. Removing what does not exist does nothing.
void DeleteSetting(const QString& appName, const QString& section);
void DeleteSetting(const QString& appName, const QString& section, const QString& key);

// Every key of the section with its value; an empty list when the section does not exist.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

} // namespace platform
