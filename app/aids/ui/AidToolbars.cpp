#include "app/aids/ui/AidToolbars.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/Macros.h"
#include "app/aids/SavedSearches.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ToolbarBands.h"
#include "app/frame/ui/Toolbars.h"
#include "platform/commandbars/CommandBars.h"

#include <QSet>

namespace TarnIndex {

namespace {

constexpr int kAcronymBase = 1000;
constexpr int kMaxAcronymButtons = 41;
constexpr int kMacros = 26;
constexpr int kSavedSearches = 20;

// A caption as the bar shows it: "&" would mark the next letter as the button's access key.
QString literalCaption(const QString& text) {
    QString caption = text;
    return caption.replace(u'&', QStringLiteral("&&"));
}

// The band's tool in the control-wide collection, made with the identifier when it is new (a
// tool of an earlier build is reused).
platform::Tool& controlTool(platform::CommandBars& toolbars, qint32 id, const QString& name) {
    if (platform::Tool* tool = toolbars.FindTool(name)) return *tool;
    return toolbars.AddTool(id, name);
}

// Adds a text button at the end of the band.
void addButton(platform::CommandBars& toolbars, platform::Band& band, qint32 id,
               const QString& name, const QString& caption, const QString& tip) {
    platform::Tool& master = controlTool(toolbars, id, name);
    master.SetCaption(caption);
    master.SetTipText(tip);
    master.SetEnabled(true);
    master.SetVisible(true);
    platform::Tool& copy = band.Add(name);
    copy.SetCaption(caption);
    copy.SetEnabled(true);
    copy.SetVisible(true);
}

void setTool(platform::Tool& tool, const QString& caption, const QString& tip, bool shown) {
    tool.SetCaption(caption);
    tool.SetTipText(tip);
    tool.SetVisible(shown);
    tool.SetEnabled(shown);
}

// Shows or hides the band as its preference says and checks its item to match.
void showAsPreferred(platform::Band& band) {
    const ToolbarVisibility& row = *ToolbarVisibilityOfBand(band.Name());
    const bool shown = ProgramPreferences().*row.Preference;
    band.SetVisible(shown);
    SetToolbarShownState(row, shown);
}

} // namespace

void Initializers::FillAcronymToolbar(const std::vector<std::pair<QString, QString>>& Acronyms) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Band& band = toolbars.BandByName(QStringLiteral("tbAcronyms"));
    band.RemoveAll();
    addButton(toolbars, band, kAcronymBase, QStringLiteral("stAcronym"),
              QStringLiteral("<Add/Edit Acronym>"), QStringLiteral("Define a new Acronym"));
    QSet<QString> made;
    int n = 0;
    for (const auto& [acronym, expansion] : Acronyms) {
        if (n == kMaxAcronymButtons) break;
        const QString name = QStringLiteral("acronym_") + acronym;
        // Tool names are unique: a repeated acronym would share the earlier one's button.
        if (made.contains(name)) continue;
        made.insert(name);
        ++n;
        addButton(toolbars, band, kAcronymBase + n, name, literalCaption(acronym), expansion);
    }
    toolbars.RecalcLayout();
    showAsPreferred(band);
}

void Initializers::BuildAcronymToolbar() {
    Data_Generic& table = App::AcronymsObj().DataSrc();
    std::vector<std::pair<QString, QString>> acronyms;
    table.MoveFirst();
    const qint64 rows = table.RecordCount();
    for (qint64 n = 0; n < rows && !table.TailOFile(); ++n) {
        acronyms.emplace_back(table.Fields(QStringLiteral("Acronym")).toString(),
                              table.Fields(QStringLiteral("Expansion")).toString());
        table.MoveNext();
    }
    FillAcronymToolbar(acronyms);
}

void Initializers::FillMacroToolbar(const QStringList& Macros, const QStringList& Hints) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Band& band = toolbars.BandByName(QStringLiteral("tbMacros"));
    platform::Tool& add = *band.FindTool(QStringLiteral("stNewMacro"));
    add.SetCaption(QStringLiteral("<Add/Edit Macro>"));
    add.SetTipText(QStringLiteral("Define a new Macro"));
    add.SetEnabled(true);
    for (int n = 1; n <= kMacros; ++n) {
        platform::Tool& tool = *band.FindTool(QStringLiteral("stMacro") + QString::number(n));
        // Macro n plays from Alt+Shift and the n-th letter.
        const QStringList shortcut{QStringLiteral("Alt+Shift+") + QChar(u'@' + n)};
        if (tool.Shortcuts() != shortcut) tool.SetShortcuts(shortcut);
        const QString keys = Macros.value(n - 1);
        if (!keys.isEmpty())
            setTool(tool, QChar(u'@' + n) + u'=' + literalCaption(Hints.value(n - 1)), keys, true);
        else
            setTool(tool, QStringLiteral("Macro ") + QString::number(n), tool.TipText(), false);
    }
    toolbars.RecalcLayout();
    showAsPreferred(band);
}

void Initializers::BuildMacroToolbar() {
    Macros& macros = App::MacrosObj();
    QStringList keys, hints;
    for (qint16 n = 1; n <= kMacros; ++n) {
        keys << macros.LookupMacro(n);
        hints << macros.LookupHint(n);
    }
    FillMacroToolbar(keys, hints);
}

void Initializers::FillSavedSearchToolbar(const std::vector<std::optional<QString>>& Names) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Band& band = toolbars.BandByName(QStringLiteral("tbSavedSearches"));
    band.FindTool(QStringLiteral("stNewSearch"))->SetEnabled(true);
    for (int n = 1; n <= kSavedSearches && n <= int(Names.size()); ++n) {
        if (!Names[size_t(n - 1)]) continue;
        const QString& name = *Names[size_t(n - 1)];
        platform::Tool& tool = *band.FindTool(QStringLiteral("stSearch") + QString::number(n));
        if (name.isEmpty()) {
            tool.SetEnabled(false);
            tool.SetVisible(false);
        } else {
            setTool(tool, QString::number(n) + QStringLiteral(". ") + literalCaption(name), name,
                    true);
        }
    }
    showAsPreferred(band);
    toolbars.RecalcLayout();
}

void Initializers::BuildSavedSearchToolbar() {
    std::vector<std::optional<QString>> names;
    if (Application::IndexIsOpen()) {
        SavedSearches& searches = SavedSearchesObject();
        for (qint16 n = 1; n <= kSavedSearches; ++n)
            names.push_back(searches.LocateByIndex(n) ? std::optional(searches.Name())
                                                      : std::nullopt);
    }
    FillSavedSearchToolbar(names);
}

void Application::ResetToolbarBand(const QString& BandName) {
    platform::CommandBars& toolbars = GetToolbars();
    platform::Band& band = toolbars.BandByName(BandName);
    const bool keepTools =
        BandName == QLatin1String("tbSavedSearches") || BandName == QLatin1String("tbMacros");
    for (int position = band.Count() - 1; position >= 1; --position) {
        if (keepTools) {
            band.ToolAt(position).SetVisible(false);
            band.ToolAt(position).SetEnabled(false);
        } else {
            band.Remove(position);
        }
    }
    if (band.Count() > 0) band.ToolAt(0).SetEnabled(false);
    toolbars.RecalcLayout();
}

} // namespace TarnIndex
