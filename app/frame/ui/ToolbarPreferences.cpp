#include "app/frame/ui/ToolbarPreferences.h"

#include "app/frame/Addins.h"
#include "core/format/SettingsRecord.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QStringList>

namespace TarnIndex::Preferences {

namespace {

const QString kToolbarPreferencesTab = QStringLiteral("\t");
const QString kShortcutSeparator = QStringLiteral("::");
const QString kLayoutPattern = QStringLiteral("*.tb2");

// Runs a step of the layout files; a failure is remembered and the next step runs.
template <typename Step> void tryStep(Step step, int& number, QString* failure) {
    try {
        step();
    } catch (const platform::Error& e) {
        number = e.Number();
        if (failure) *failure = e.Description();
    }
}

} // namespace

QString GetBandSettings(platform::CommandBars& toolbars, const QString& bandName) {
    const platform::Band& band = toolbars.BandByName(bandName);
    const QStringList fields{
        QString::number(qint16(band.Value(1))), Galley::BoolText(band.Visible()),
        QString::number(band.Value(3)),         QString::number(band.DockingState()),
        QString::number(band.Value(5)),         QString::number(band.Value(6)),
        QString::number(band.Value(7)),         QString::number(band.Value(8)),
    };
    return fields.join(kToolbarPreferencesTab);
}

void ParseBandSettings(const QString& text, BandSettings& settings) {
    const QStringList fields = text.split(kToolbarPreferencesTab);
    if (fields.size() < 8)
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("ParseBandSettings"));
    BandSettings parsed;
    parsed.Value1 = Galley::TextToInt16(fields[0]);
    parsed.Visible = Galley::TextToBoolean(fields[1]);
    parsed.Value3 = Galley::TextToInt32(fields[2]);
    parsed.DockingState = Galley::TextToInt16(fields[3]);
    parsed.Value5 = Galley::TextToInt32(fields[4]);
    parsed.Value6 = Galley::TextToInt32(fields[5]);
    parsed.Value7 = Galley::TextToInt32(fields[6]);
    parsed.Value8 = Galley::TextToInt32(fields[7]);
    settings = parsed;
}

void ApplyBandSettings(platform::CommandBars& toolbars, const QString& text,
                       const QString& bandName) {
    if (text.isEmpty()) return;
    BandSettings settings;
    ParseBandSettings(text, settings);
    platform::Band& band = toolbars.BandByName(bandName);
    band.SetDockingState(settings.DockingState);
    band.SetValue(1, settings.Value1);
    band.SetValue(3, settings.Value3);
    band.SetValue(7, settings.Value7);
    band.SetValue(8, settings.Value8);
    band.SetVisible(settings.Visible);
    // A floating band also takes its place and size.
    if (band.DockingState() == platform::dockFloating) {
        band.SetValue(5, settings.Value5);
        band.SetValue(6, settings.Value6);
        band.SetValue(7, settings.Value7);
        band.SetValue(8, settings.Value8);
    }
}

QString KeyboardShortcutList(platform::CommandBars& toolbars) {
    QStringList entries;
    for (int i = 0; i < toolbars.ToolCount(); ++i) {
        const platform::Tool& tool = toolbars.ToolAt(i);
        QString entry = tool.Name();
        for (const QString& shortcut : tool.Shortcuts())
            entry += kShortcutSeparator + shortcut;
        entries << entry;
    }
    return entries.join(kToolbarPreferencesTab);
}

void ApplyKeyboardShortcuts(platform::CommandBars& toolbars, const QString& list, Addins& addins) {
    if (list.isEmpty()) return;
    for (int i = 0; i < toolbars.ToolCount(); ++i)
        toolbars.ToolAt(i).SetShortcuts({});
    for (const QString& entry : list.split(kToolbarPreferencesTab)) {
        const QStringList parts = entry.split(kShortcutSeparator);
        const QString& name = parts.first();
        if (name.startsWith(QStringLiteral("addin_"))) {
            if (parts.size() > 1) addins.AddShortcut(name, parts[1]);
            continue;
        }
        platform::Tool* tool = toolbars.FindTool(name);
        if (!tool || parts.size() < 2) continue;
        QStringList shortcuts = parts.mid(1);
        for (QString& shortcut : shortcuts)
            shortcut.replace(QStringLiteral("Ctrl"), QStringLiteral("Control"));
        try {
            tool->SetShortcuts(shortcuts);
        } catch (const platform::Error&) {
            // A shortcut the control refuses leaves the tool with none.
        }
    }
}

int SaveLayoutFiles(platform::CommandBars& toolbars, const QString& folder, QString* failure) {
    int number = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kLayoutPattern}, QDir::Files))
        tryStep(
            [&] {
                if (!QFile::remove(dir.filePath(name)))
                    platform::Raise(platform::errPermissionDenied,
                                    QStringLiteral("SavePreferences"));
            },
            number, failure);
    for (int i = 0; i < toolbars.BandCount(); ++i) {
        const platform::Band& band = toolbars.BandAt(i);
        if (band.Kind() != 0 || !(band.Flags() & platform::kBandFlagCustomizable)) continue;
        tryStep(
            [&] {
                toolbars.SaveLayout(band.Name(), dir.filePath(band.Name() + QStringLiteral(".tb2")),
                                    1);
            },
            number, failure);
    }
    return number;
}

int LoadLayoutFiles(platform::CommandBars& toolbars, const QString& folder, QString* failure) {
    int number = 0;
    const QDir dir(folder);
    const QStringList files = dir.entryList({kLayoutPattern}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return 0;
    for (const QString& name : files)
        tryStep([&] { toolbars.LoadLayout(name.chopped(4), dir.filePath(name), 1); }, number,
                failure);
    toolbars.RecalcLayout();
    return number;
}

} // namespace TarnIndex::Preferences
