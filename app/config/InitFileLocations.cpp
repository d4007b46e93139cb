#include "app/config/InitFileLocations.h"

#include "app/config/PreferenceStore.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TarnIndex::Initializers {

namespace {

const QString kFileLocations = QStringLiteral("File Locations");

// Runs one step of the set-up; a step that fails leaves the rest to run.
template <typename Step> void TryStep(Step&& step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

void CreateFolders(const ProgramSettings& settings) {
    for (const QString* folder :
         {&settings.IndexFolder, &settings.BackupFolder, &settings.TemplateFolder}) {
        if (!folder->isEmpty()) QDir().mkpath(*folder);
    }
}

} // namespace

void InitFileLocations(bool CreateFoldersOnly) {
    ProgramSettings& settings = ProgramPreferences();
    if (CreateFoldersOnly) {
        CreateFolders(settings);
        return;
    }

    // A stored value that is no Boolean counts as done, so the user's folders are never reset.
    PreferenceReader reader;
    if (reader.Boolean(kFileLocations, QStringLiteral("Initialized"), false) || reader.Failure())
        return;

    const FileLocations locations =
        DefaultFileLocations(CurrentPreferenceEnvironment().MyDocumentsFolder);
    settings.IndexFolder = locations.Indexes;
    settings.BackupFolder = locations.Backups;
    settings.TemplateFolder = locations.Templates;
    settings.UserDictionary = locations.UserDictionary;
    TryStep([&] { WriteText(kFileLocations, QStringLiteral("Indexes"), settings.IndexFolder); });
    TryStep([&] { WriteText(kFileLocations, QStringLiteral("Backups"), settings.BackupFolder); });
    TryStep(
        [&] { WriteText(kFileLocations, QStringLiteral("Templates"), settings.TemplateFolder); });
    TryStep([&] {
        WriteText(kFileLocations, QStringLiteral("UserDictionary"), settings.UserDictionary);
    });
    CreateFolders(settings);
    if (!QFileInfo::exists(settings.UserDictionary)) {
        QFile dictionary(settings.UserDictionary);
        if (dictionary.open(QIODevice::WriteOnly)) dictionary.close();
    }
    TryStep([&] { WriteBoolean(kFileLocations, QStringLiteral("Initialized"), true); });
}

} // namespace TarnIndex::Initializers
