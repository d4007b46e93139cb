#pragma once

#include "app/config/ProgramSettings.h"
#include "platform/runtime/Error.h"
#include "platform/settings/Settings.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace TarnTextbox {
class TarnIndexColors;
}

namespace TarnIndex {

// The application name of the program preferences in the per-user settings store.
inline const QString kPreferencesAppName = QStringLiteral("Tarn Index Pro v7.0");

// Reads preference values in their stored forms: Booleans as "True"/"False" in any letter case
// or a number; Integer and Long as whole numbers (fractions rounded halves to even), failing
// outside their range; Single as a number; texts unchanged. A missing key gives the default.
// A value that does not convert gives the default as well, and the failure is remembered.
class PreferenceReader {
public:
    bool Boolean(const QString& section, const QString& key, bool Default);
    qint16 Integer(const QString& section, const QString& key, qint16 Default);
    qint32 Long(const QString& section, const QString& key, qint32 Default);
    float Single(const QString& section, const QString& key, float Default);
    QString Text(const QString& section, const QString& key, const QString& Default);

    // Remembers a failure of a step that reads more than one value from a key.
    void Remember(const platform::Error& failure) { m_failure = failure; }
    // The most recent failure, if any.
    const std::optional<platform::Error>& Failure() const { return m_failure; }
    // When a failure is remembered, shows it in the "Warning" box and forgets it. False when
    // there was one.
    bool ShowLoadWarning();

private:
    template <typename T, typename Convert>
    T Read(const QString& section, const QString& key, T Default, Convert convert);

    std::optional<platform::Error> m_failure;
};

// Writes in the stored forms: "True"/"False", decimal numbers, texts unchanged. Error 75 when
// the store cannot be written. A settings file with lines the store cannot read is kept aside
// whole before it is rewritten, and a "Warning" box says where.
void WriteBoolean(const QString& section, const QString& key, bool value);
void WriteInteger(const QString& section, const QString& key, qint16 value);
void WriteLong(const QString& section, const QString& key, qint32 value);
void WriteSingle(const QString& section, const QString& key, float value);
void WriteText(const QString& section, const QString& key, const QString& value);

// What the defaults of the preferences depend on: the screen and the documents folder.
struct PreferenceEnvironment {
    qint32 ScreenWidth = 0;  // twips
    qint32 ScreenHeight = 0; // twips
    qint32 TwipsPerPixelX = 15;
    qint32 TwipsPerPixelY = 15;
    QString MyDocumentsFolder; // ends with a separator
};
// The primary screen, and Application::MyDocumentsFolder (or the documents folder when that is
// not set yet).
PreferenceEnvironment CurrentPreferenceEnvironment();

// The default index, backup and template folders and user dictionary under a documents folder.
struct FileLocations {
    QString Indexes;
    QString Backups;
    QString Templates;
    QString UserDictionary;
};
FileLocations DefaultFileLocations(const QString& myDocumentsFolder);

// Brings a saved main-window placement (twips) back onto the screens (their available areas,
// in twips): a window whose title strip is not on any screen, as after a monitor was removed,
// goes to the default place on the first screen, and one larger than its screen takes the
// default size. A placement on a screen stays as it is.
void KeepWindowOnScreen(ProgramSettings& settings, const QList<QRect>& screens,
                        const PreferenceEnvironment& environment);
// The available areas of the screens in twips; without a screen, one of the environment's size.
QList<QRect> ScreenAreas(const PreferenceEnvironment& environment);

// Every program setting at the default that a missing key gives.
ProgramSettings DefaultProgramSettings(const PreferenceEnvironment& environment);

// Reads every key that fills a program setting, section by section in the order of loading.
// A value that does not convert leaves its setting at the default and is remembered.
void LoadProgramSettings(ProgramSettings& settings, PreferenceReader& reader,
                         const PreferenceEnvironment& environment);
// Writes every key that LoadProgramSettings reads, in one pass over the store. A store that
// cannot be written is reported in a "Warning" box once, not again at every later save until a
// save succeeds; the call itself never fails.
void SaveProgramSettings(const ProgramSettings& settings);

// Saves other preference values as SaveProgramSettings saves (keys this instance changed or the
// store lacks; a failure reported once).
void SavePreferenceValues(const QList<platform::SettingValue>& values);

// The label colours 1 to 9 as decimal numbers joined by ", ", and the label names 1 to 9
// joined by TAB.
QString LabelColorList(const TarnTextbox::TarnIndexColors& colors);
QString LabelNameList(const TarnTextbox::TarnIndexColors& colors);

// The colour table's keys of "Editing Options": the hidden, ignored and note colours, the
// label colours and names (each label on its own: a missing or bad one keeps its colour or
// name and is remembered) and the active label.
void LoadColorPreferences(TarnTextbox::TarnIndexColors& colors, PreferenceReader& reader);
// Saved as SaveProgramSettings saves.
void SaveColorPreferences(const TarnTextbox::TarnIndexColors& colors);

// The program's settings, read and changed directly by every subsystem.
ProgramSettings& ProgramPreferences();

} // namespace TarnIndex
