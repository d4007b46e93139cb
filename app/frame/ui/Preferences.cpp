#include "app/frame/ui/Preferences.h"

#include "app/config/PreferenceStore.h"
#include "app/frame/Addins.h"
#include "app/frame/RecentFiles.h"
#include "app/frame/RunningInstances.h"
#include "app/frame/ui/ToolbarPreferences.h"
#include "app/frame/ui/frmGetUsername.h"
#include "core/format/SettingsRecord.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/commandbars/CommandBars.h"

#include <utility>

namespace TarnIndex::Preferences {

namespace {

const QString kToolbars = QStringLiteral("Toolbars");
const QString kEditingOptions = QStringLiteral("Editing Options");
const QString kRecentFiles = QStringLiteral("Last Opened Files");
const QString kOpenIndexes = QStringLiteral("Open Indexes");
const QString kPreferencesTab = QStringLiteral("\t");

// The bands whose settings are kept: key and band; the first two are written and never read.
const std::pair<const char*, const char*> kBandKeys[] = {
    {"Standard TB Settings", "tbStandard"},    {"Edit TB Settings", "tbEdit"},
    {"Search TB Settings", "tbSavedSearches"}, {"Acronym TB Settings", "tbAcronyms"},
    {"Macro TB Settings", "tbMacros"},         {"Quick Access TB Settings", "tbQuickAccess"},
};

// Runs one step of loading; a failure is remembered for the report at the end.
template <typename Step> void step(PreferenceReader& reader, Step body) {
    try {
        body();
    } catch (const platform::Error& failure) {
        reader.Remember(failure);
    }
}

void loadToolbars(platform::CommandBars& toolbars, const Targets& targets,
                  PreferenceReader& reader) {
    toolbars.SetMenuAnimationStyle(reader.Long(kToolbars, QStringLiteral("Menu Animation"), 1));
    toolbars.SetLargeIcons(reader.Boolean(kToolbars, QStringLiteral("Large Icons"), false));
    const QString shortcuts = reader.Text(kToolbars, QStringLiteral("Keyboard Shortcuts"), {});
    if (!shortcuts.isEmpty() && targets.AddinsObject)
        ApplyKeyboardShortcuts(toolbars, shortcuts, *targets.AddinsObject);
    for (const auto& [key, band] : kBandKeys) {
        if (QLatin1String(band) == QLatin1String("tbStandard") ||
            QLatin1String(band) == QLatin1String("tbEdit"))
            continue;
        const QString text = reader.Text(kToolbars, QString::fromLatin1(key), {});
        step(reader, [&] { ApplyBandSettings(toolbars, text, QString::fromLatin1(band)); });
    }
    QString description;
    if (const int number = LoadLayoutFiles(toolbars, targets.UserDataFolder, &description))
        reader.Remember(platform::Error(number, QStringLiteral("LoadPreferences"), description));
}

void loadFonts(TarnTextbox::TarnIndexFonts& fonts, PreferenceReader& reader) {
    const QString record = reader.Text(kEditingOptions, QStringLiteral("Fonts"), fonts.All());
    step(reader, [&] { fonts.SetAll(record); });
    // The default font of earlier versions moves into the font table once.
    const qint16 size = reader.Integer(kEditingOptions, QStringLiteral("FontSize"), 10);
    const QString name =
        reader.Text(kEditingOptions, QStringLiteral("FontName"), QStringLiteral("Arial"));
    if (name != QLatin1String("Arial")) {
        fonts.SetDefaultFont(name);
        step(reader, [] {
            WriteText(kEditingOptions, QStringLiteral("FontName"), QStringLiteral("Arial"));
        });
    }
    if (size != 10) {
        fonts.SetFontSize(size);
        step(reader,
             [] { WriteText(kEditingOptions, QStringLiteral("FontSize"), QStringLiteral("10")); });
    }
}

void loadOpenIndexes(PreferenceReader& reader) {
    QString text = reader.Text(kOpenIndexes, QStringLiteral("OpenIndexes"), {});
    if (!Application::OtherInstanceRunning()) {
        step(reader, [] { WriteText(kOpenIndexes, QStringLiteral("OpenIndexes"), {}); });
        text.clear();
    }
    Application::RegisterInstance();
    OpenIndexList() = text.isEmpty() ? QStringList() : text.split(kPreferencesTab);
}

} // namespace

QStringList& OpenIndexList() {
    static QStringList list;
    return list;
}

bool LoadPreferences(const Targets& targets) {
    PreferenceReader reader;
    ProgramSettings& settings = ProgramPreferences();
    const PreferenceEnvironment environment = CurrentPreferenceEnvironment();
    LoadProgramSettings(settings, reader, environment);
    KeepWindowOnScreen(settings, ScreenAreas(environment), environment);

    if (targets.Toolbars) loadToolbars(*targets.Toolbars, targets, reader);
    if (targets.Colors) LoadColorPreferences(*targets.Colors, reader);
    if (targets.Fonts) loadFonts(*targets.Fonts, reader);

    if (settings.Initials.isEmpty() || settings.IndexerName.isEmpty()) {
        if (targets.AskUserName)
            targets.AskUserName();
        else
            ShowUserInformation(settings);
    }
    for (int i = 1; i <= RecentFileList::kSlots; ++i)
        TheRecentFileList().SetRecentFile(i, reader.Text(kRecentFiles, QString::number(i), {}));
    loadOpenIndexes(reader);

    if (!reader.ShowLoadWarning()) return false;
    if (targets.SetSmartQuotes) targets.SetSmartQuotes(settings.SmartQuotes);
    return true;
}

void SavePreferences(const Targets& targets) {
    QList<platform::SettingValue> values;
    if (platform::CommandBars* toolbars = targets.Toolbars) {
        SaveLayoutFiles(*toolbars, targets.UserDataFolder, nullptr);
        values << platform::SettingValue{kToolbars, QStringLiteral("Menu Animation"),
                                         QString::number(toolbars->MenuAnimationStyle())}
               << platform::SettingValue{kToolbars, QStringLiteral("Large Icons"),
                                         Galley::BoolText(toolbars->LargeIcons())}
               << platform::SettingValue{kToolbars, QStringLiteral("Keyboard Shortcuts"),
                                         KeyboardShortcutList(*toolbars)};
        for (const auto& [key, band] : kBandKeys) {
            // A band that does not exist leaves its key as it was.
            if (!toolbars->FindBand(QString::fromLatin1(band))) continue;
            values << platform::SettingValue{kToolbars, QString::fromLatin1(key),
                                             GetBandSettings(*toolbars, QString::fromLatin1(band))};
        }
    }
    if (targets.Fonts)
        values << platform::SettingValue{kEditingOptions, QStringLiteral("Fonts"),
                                         targets.Fonts->All()};
    for (int i = 1; i <= RecentFileList::kSlots; ++i)
        values << platform::SettingValue{kRecentFiles, QString::number(i),
                                         TheRecentFileList().RecentFile(i)};
    SavePreferenceValues(values);
    if (targets.Colors) SaveColorPreferences(*targets.Colors);
    SaveProgramSettings(ProgramPreferences());
}

} // namespace TarnIndex::Preferences
