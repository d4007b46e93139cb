#include "app/config/PreferenceStore.h"

#include "app/config/Folders.h"
#include "core/format/SettingsRecord.h"
#include "core/text/TarnIndexColors.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/settings/Settings.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <utility>
#include <variant>
#include <vector>

namespace TarnIndex {

namespace {

// Stands for a missing key: no stored text holds a non-character.
const QString kMissing = QStringLiteral("\uFFFF");

const QString kPreferenceStoreCrLf = QStringLiteral("\r\n");
const QString kEditingOptions = QStringLiteral("Editing Options");
const QString kColorListSeparator = QStringLiteral(", ");
const QString kNameListSeparator = QStringLiteral("\t");
constexpr int kLabelCount = 9;

// The main dictionary of the spell checker unless the user chose another.
const QString kMainDictionary = QStringLiteral("/usr/share/hunspell/en_US.dic");

using Member =
    std::variant<bool ProgramSettings::*, qint16 ProgramSettings::*, qint32 ProgramSettings::*,
                 float ProgramSettings::*, QString ProgramSettings::*>;

struct PreferenceKey {
    QString section;
    QString key;
    Member member;
};

// The keys that fill program settings, in the order of loading.
const std::vector<PreferenceKey>& PreferenceKeys() {
    using S = ProgramSettings;
    static const std::vector<PreferenceKey> keys = [] {
        std::vector<PreferenceKey> k;
        QString section;
        const auto add = [&](const char* key, Member member) {
            k.push_back({section, QString::fromLatin1(key), member});
        };
        section = QStringLiteral("Window State");
        add("State", &S::WindowState);
        add("Top", &S::WindowTop);
        add("Left", &S::WindowLeft);
        add("Width", &S::WindowWidth);
        add("Height", &S::WindowHeight);
        section = QStringLiteral("Toolbars");
        add("Show Toolbar", &S::ShowToolbar);
        add("Show Edit Toolbar", &S::ShowEditToolbar);
        add("Show Acronymns", &S::ShowAcronyms);
        add("Show Macros", &S::ShowMacros);
        add("Show Sortbar", &S::ShowSortbar);
        add("Show Label Selector", &S::ShowLabelSelector);
        add("Show Searches", &S::ShowSearches);
        add("Preview Size", &S::PreviewSize);
        add("Preview Size 2", &S::PreviewSize2);
        add("Preview on Left", &S::PreviewOnLeft);
        section = QStringLiteral("Export Options");
        add("ExportFormat", &S::ExportFormat);
        add("Delimiter", &S::ExportDelimiter);
        add("Quotes", &S::ExportQuotes);
        add("Include Field Names", &S::ExportIncludeFieldNames);
        add("Include Formatting", &S::ExportIncludeFormatting);
        section = QStringLiteral("Import Options");
        add("Delimiter", &S::ImportDelimiter);
        add("Quotes", &S::ImportQuotes);
        add("Includes Field Names", &S::ImportIncludesFieldNames);
        add("Show Field Names", &S::ImportShowFieldNames);
        section = kEditingOptions;
        add("Seek Current", &S::SeekCurrent);
        add("AutoLoad Last Index", &S::AutoLoadLastIndex);
        add("Absolute Positioning", &S::AbsolutePositioning);
        add("Embed Sort Info", &S::EmbedSortInfo);
        add("Use Metric Measurements", &S::UseMetricMeasurements);
        add("Commas Inside Quotes", &S::CommasInsideQuotes);
        add("Alternate Mouse Wheel Code", &S::AlternateMouseWheelCode);
        add("Find/Replace Options", &S::FindReplaceOptions);
        add("PDF Help", &S::PDFHelp);
        add("PDF Help Zoom", &S::PDFHelpZoom);
        add("PDF Help Show Bookmarks", &S::PDFHelpShowBookmarks);
        add("Verify Cross-Refs", &S::VerifyCrossRefs);
        add("Next Page Reminder", &S::NextPageReminder);
        add("Format Replaces Page", &S::FormatReplacesPage);
        add("Maiden Names", &S::MaidenNames);
        add("SmartQuotes", &S::SmartQuotes);
        add("RemoveDoubleSpaces", &S::RemoveDoubleSpaces);
        add("Promote Separator", &S::PromoteSeparator);
        add("Demote Separator", &S::DemoteSeparator);
        add("Split Separator", &S::SplitSeparator);
        add("Split Count", &S::SplitCount);
        add("Modify All Same", &S::ModifyAllSame);
        add("Assign Ctrl+P to Dup&Swap", &S::AssignCtrlPToDupSwap);
        add("Must Press F2", &S::MustPressF2);
        add("Assign Ctrl+A to Add New", &S::AssignCtrlAToAddNew);
        add("Macros", &S::Macros);
        add("SavedSearches", &S::SavedSearches);
        add("Generate strikethru as small caps", &S::GenerateStrikethruAsSmallCaps);
        add("Start in Data Entry View", &S::StartInDataEntryView);
        add("Paste Text Only", &S::PasteTextOnly);
        add("UseProgramFont", &S::UseProgramFont);
        section = QStringLiteral("Word Processor");
        add("OpenString", &S::WordProcessorOpenString);
        add("PrintString", &S::WordProcessorPrintString);
        add("Name", &S::WordProcessorName);
        section = QStringLiteral("File Locations");
        add("Indexes", &S::IndexFolder);
        add("Backups", &S::BackupFolder);
        add("Templates", &S::TemplateFolder);
        add("UserDictionary", &S::UserDictionary);
        add("MainDictionary", &S::MainDictionary);
        section = QStringLiteral("History");
        add("Recent Directories", &S::RecentDirectories);
        add("RTF Proofing Report", &S::RTFProofingReport);
        section = QStringLiteral("IndexerInfo");
        add("Initials", &S::Initials);
        add("Name", &S::IndexerName);
        section = kEditingOptions;
        add("SaveGotoLocOptions", &S::SaveGotoLocOptions);
        add("GotoLocOption", &S::GotoLocOption);
        add("ColorPrinting", &S::ColorPrinting);
        section = QStringLiteral("Backup");
        add("Name", &S::BackupName);
        section = QStringLiteral("Statistics");
        add("Elapsed Time", &S::StatElapsedTime);
        add("Entries Per Page", &S::StatEntriesPerPage);
        add("Entry Lengths", &S::StatEntryLengths);
        add("Pages Indexed", &S::StatPagesIndexed);
        add("Index Entries", &S::StatIndexEntries);
        add("Unique Headings", &S::StatUniqueHeadings);
        add("No. Cross-Refs", &S::StatNoCrossRefs);
        add("Page References", &S::StatPageReferences);
        add("Font", &S::StatFont);
        add("Width Option", &S::StatWidthOption);
        add("Indent Option", &S::StatIndentOption);
        add("Column Width", &S::StatColumnWidth);
        add("Indent", &S::StatIndent);
        add("Turnover Indent", &S::StatTurnoverIndent);
        add("Wrap Lines to column", &S::StatWrapLinesToColumn);
        add("Include Skipped Pages", &S::StatIncludeSkippedPages);
        add("Include Front Matter", &S::StatIncludeFrontMatter);
        section = QStringLiteral("Error Scan");
        add("Entry Form", &S::ScanEntryForm);
        add("Xref Format", &S::ScanXrefFormat);
        add("Xref Existence", &S::ScanXrefExistence);
        add("Xref Circular", &S::ScanXrefCircular);
        add("Orphans", &S::ScanOrphans);
        add("Questionable", &S::ScanQuestionable);
        add("Undifferentiated", &S::ScanUndifferentiated);
        add("ErrScanMaxLocs", &S::ErrScanMaxLocs);
        section = QStringLiteral("Tips");
        add("Last Tip", &S::LastTip);
        add("Show Tips", &S::ShowTips);
        section = kEditingOptions;
        add("Last View Mode", &S::LastViewMode);
        section = QStringLiteral("Print Setup");
        add("Printer", &S::PrinterName);
        add("Print File", &S::PrintFile);
        return k;
    }();
    return keys;
}

QString PreferencesText(const QString& section, const QString& key) {
    return platform::GetSetting(kPreferencesAppName, section, key, kMissing);
}

// The value of a list item, or error 9 when the list is too short.
const QString& ListItem(const QStringList& items, int index) {
    if (index >= items.size()) platform::Raise(platform::errSubscriptOutOfRange);
    return items.at(index);
}

// A program setting's key read or written in the form of the setting's type.
bool Read(PreferenceReader& reader, const PreferenceKey& entry, bool Default) {
    return reader.Boolean(entry.section, entry.key, Default);
}
qint16 Read(PreferenceReader& reader, const PreferenceKey& entry, qint16 Default) {
    return reader.Integer(entry.section, entry.key, Default);
}
qint32 Read(PreferenceReader& reader, const PreferenceKey& entry, qint32 Default) {
    return reader.Long(entry.section, entry.key, Default);
}
float Read(PreferenceReader& reader, const PreferenceKey& entry, float Default) {
    return reader.Single(entry.section, entry.key, Default);
}
QString Read(PreferenceReader& reader, const PreferenceKey& entry, const QString& Default) {
    return reader.Text(entry.section, entry.key, Default);
}

// The stored forms of the preference types.
QString storedText(bool value) {
    return Galley::BoolText(value);
}
QString storedText(qint16 value) {
    return QString::number(value);
}
QString storedText(qint32 value) {
    return QString::number(value);
}
QString storedText(float value) {
    return platform::SingleToText(value);
}
QString storedText(const QString& value) {
    return value;
}

// Whether the last save failed and was shown: a store that cannot be written is reported once,
// not at every save, until a save succeeds again.
bool& saveFailureShown() {
    static bool shown = false;
    return shown;
}

// Tells that a settings file with unreadable lines was kept aside before it was rewritten.
void reportKeptCopy(const QString& copy) {
    if (copy.isEmpty()) return;
    platform::MsgBox(
        QStringLiteral("The program's configuration file held lines that could not be read. A "
                       "copy of it was kept as:") +
            kPreferenceStoreCrLf + kPreferenceStoreCrLf + copy + kPreferenceStoreCrLf + kPreferenceStoreCrLf +
            QStringLiteral("The preferences are saved without those lines."),
        platform::vbOKOnly, QStringLiteral("Warning"));
}

QString baselineKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
}

// What this instance last read from or wrote to the store, key by key. Several instances share
// one store, so a save writes only the keys whose values this instance changed: another
// instance's new macros or saved searches are not overwritten by this one's old ones. Kept per
// settings folder, since TARN_HOME may move the store.
QHash<QString, QString>& baseline() {
    static QString folder;
    static QHash<QString, QString> values;
    if (folder != platform::TarnSettingsFolder()) {
        folder = platform::TarnSettingsFolder();
        values.clear();
    }
    return values;
}

void remember(const QString& section, const QString& key, const QString& value) {
    baseline().insert(baselineKey(section, key), value);
}

// The values that differ from what this instance knows the store holds, and those the store
// lacks (a store removed or emptied since).
QList<platform::SettingValue> changedValues(const QList<platform::SettingValue>& values) {
    QHash<QString, QSet<QString>> stored;
    QList<platform::SettingValue> changed;
    for (const platform::SettingValue& value : values) {
        const QString section = value.Section.toCaseFolded();
        if (!stored.contains(section)) {
            QSet<QString>& keys = stored[section];
            for (const auto& [key, text] :
                 platform::GetAllSettings(kPreferencesAppName, value.Section))
                keys.insert(key.toCaseFolded());
        }
        const auto known = baseline().constFind(baselineKey(value.Section, value.Key));
        if (known == baseline().cend() || *known != value.Value ||
            !stored[section].contains(value.Key.toCaseFolded()))
            changed.append(value);
    }
    return changed;
}

// Writes the values in one pass; the error reaches the caller.
void writeValues(const QList<platform::SettingValue>& values) {
    reportKeptCopy(platform::SaveSettings(kPreferencesAppName, values));
    for (const platform::SettingValue& value : values)
        remember(value.Section, value.Key, value.Value);
}

// A preference save: one pass over the store, with the values this instance changed; a failure
// is shown once and the program goes on.
void savePreferences(const QList<platform::SettingValue>& values) {
    try {
        writeValues(changedValues(values));
        saveFailureShown() = false;
    } catch (const platform::Error& failure) {
        if (std::exchange(saveFailureShown(), true)) return;
        platform::MsgBox(
            QStringLiteral("The following error occured during saving the program's "
                           "configuration:") +
                kPreferenceStoreCrLf + kPreferenceStoreCrLf + QStringLiteral("(") + QString::number(failure.Number()) +
                QStringLiteral(") ") + failure.Description() + kPreferenceStoreCrLf +
                QStringLiteral("Changes to the preferences will be lost when the program ends."),
            platform::vbOKOnly, QStringLiteral("Warning"));
    }
}

} // namespace

template <typename T, typename Convert>
T PreferenceReader::Read(const QString& section, const QString& key, T Default, Convert convert) {
    const QString text = PreferencesText(section, key);
    T value = Default;
    bool unreadable = false;
    if (text != kMissing) {
        try {
            value = convert(text);
        } catch (const platform::Error& failure) {
            m_failure = failure;
            unreadable = true;
        }
    }
    // What the store holds as this instance sees it: a save leaves the key alone unless the
    // value changes, and replaces an unreadable one.
    remember(section, key, unreadable ? text : storedText(value));
    return value;
}

bool PreferenceReader::Boolean(const QString& section, const QString& key, bool Default) {
    return Read(section, key, Default, [](const QString& t) { return Galley::TextToBoolean(t); });
}

qint16 PreferenceReader::Integer(const QString& section, const QString& key, qint16 Default) {
    return Read(section, key, Default, [](const QString& t) { return Galley::TextToInt16(t); });
}

qint32 PreferenceReader::Long(const QString& section, const QString& key, qint32 Default) {
    return Read(section, key, Default, [](const QString& t) { return Galley::TextToInt32(t); });
}

float PreferenceReader::Single(const QString& section, const QString& key, float Default) {
    return Read(section, key, Default, [](const QString& t) { return Galley::TextToSingle(t); });
}

QString PreferenceReader::Text(const QString& section, const QString& key, const QString& Default) {
    return Read(section, key, Default, [](const QString& t) { return t; });
}

bool PreferenceReader::ShowLoadWarning() {
    if (!m_failure) return true;
    platform::MsgBox(
        QStringLiteral("The following error occured during loading the program's configuration:") +
            kPreferenceStoreCrLf + kPreferenceStoreCrLf + QStringLiteral("(") + QString::number(m_failure->Number()) +
            QStringLiteral(") ") + m_failure->Description() + kPreferenceStoreCrLf +
            QStringLiteral("Program operation may not be as expected."),
        platform::vbOKOnly, QStringLiteral("Warning"));
    m_failure.reset();
    return false;
}

void WriteBoolean(const QString& section, const QString& key, bool value) {
    WriteText(section, key, storedText(value));
}

void WriteInteger(const QString& section, const QString& key, qint16 value) {
    WriteText(section, key, storedText(value));
}

void WriteLong(const QString& section, const QString& key, qint32 value) {
    WriteText(section, key, storedText(value));
}

void WriteSingle(const QString& section, const QString& key, float value) {
    WriteText(section, key, storedText(value));
}

void WriteText(const QString& section, const QString& key, const QString& value) {
    writeValues({{section, key, value}});
}

PreferenceEnvironment CurrentPreferenceEnvironment() {
    PreferenceEnvironment environment;
    // Without a screen the window opens as on a 1024 by 768 one.
    QSize pixels(1024, 768);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            pixels = screen->geometry().size();
    environment.ScreenWidth = pixels.width() * environment.TwipsPerPixelX;
    environment.ScreenHeight = pixels.height() * environment.TwipsPerPixelY;
    environment.MyDocumentsFolder = Application::MyDocumentsFolder.isEmpty()
                                        ? Application::GetMyDocumentsFolder()
                                        : Application::MyDocumentsFolder;
    return environment;
}

QList<QRect> ScreenAreas(const PreferenceEnvironment& environment) {
    QList<QRect> areas;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect pixels = screen->availableGeometry();
            areas << QRect(pixels.x() * environment.TwipsPerPixelX,
                           pixels.y() * environment.TwipsPerPixelY,
                           pixels.width() * environment.TwipsPerPixelX,
                           pixels.height() * environment.TwipsPerPixelY);
        }
    if (areas.isEmpty()) areas << QRect(0, 0, environment.ScreenWidth, environment.ScreenHeight);
    return areas;
}

void KeepWindowOnScreen(ProgramSettings& settings, const QList<QRect>& screens,
                        const PreferenceEnvironment& environment) {
    if (screens.isEmpty()) return;
    // The strip the window is moved by: its caption, 30 pixels high and at least 60 wide on a
    // screen, so that the user can reach it.
    const QRect caption(settings.WindowLeft, settings.WindowTop, settings.WindowWidth,
                        30 * environment.TwipsPerPixelY);
    const QRect* home = nullptr;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(caption);
        if (!shown.isEmpty() && shown.width() >= 60 * environment.TwipsPerPixelX &&
            screen.contains(QPoint(shown.x(), settings.WindowTop))) {
            home = &screen;
            break;
        }
    }
    if (!home) {
        home = &screens.first();
        settings.WindowTop = home->y() + 15 * environment.TwipsPerPixelY;
        settings.WindowLeft = home->x() + 15 * environment.TwipsPerPixelX;
    }
    if (settings.WindowWidth > home->width() || settings.WindowHeight > home->height()) {
        settings.WindowWidth = platform::CLng(home->width() * 0.8);
        settings.WindowHeight = platform::CLng(home->height() * 0.8);
    }
}

FileLocations DefaultFileLocations(const QString& myDocumentsFolder) {
    FileLocations locations;
    locations.Indexes = myDocumentsFolder + QStringLiteral("Tarn Index/");
    locations.Backups = locations.Indexes + QStringLiteral("Backups/");
    locations.Templates = locations.Indexes + QStringLiteral("Templates/");
    locations.UserDictionary = locations.Templates + QStringLiteral("UserDictionary.dic");
    return locations;
}

ProgramSettings DefaultProgramSettings(const PreferenceEnvironment& environment) {
    ProgramSettings s;
    s.WindowState = 0;
    s.WindowTop = 15 * environment.TwipsPerPixelY;
    s.WindowLeft = 15 * environment.TwipsPerPixelX;
    s.WindowWidth = platform::CLng(environment.ScreenWidth * 0.8);
    s.WindowHeight = platform::CLng(environment.ScreenHeight * 0.8);

    s.ShowToolbar = s.ShowEditToolbar = s.ShowAcronyms = s.ShowMacros = s.ShowSortbar = true;
    s.ShowLabelSelector = s.ShowSearches = false;
    s.PreviewSize = 66;
    s.PreviewSize2 = 25;
    s.PreviewOnLeft = true;

    s.ExportFormat = 3;
    s.ExportDelimiter = QStringLiteral("\t");
    s.ExportQuotes = false;
    s.ExportIncludeFieldNames = s.ExportIncludeFormatting = true;
    s.ImportDelimiter = QStringLiteral("\t");
    s.ImportQuotes = false;
    s.ImportIncludesFieldNames = s.ImportShowFieldNames = true;

    s.SeekCurrent = s.AutoLoadLastIndex = s.AbsolutePositioning = true;
    s.EmbedSortInfo = s.UseMetricMeasurements = false;
    s.CommasInsideQuotes = s.AlternateMouseWheelCode = true;
    s.FindReplaceOptions = 2;
    s.PDFHelp = false;
    s.PDFHelpZoom = 100;
    s.PDFHelpShowBookmarks = QStringLiteral("Bookmarks");
    s.VerifyCrossRefs = s.NextPageReminder = s.FormatReplacesPage = s.MaidenNames = false;
    s.SmartQuotes = false;
    s.RemoveDoubleSpaces = true;
    s.PromoteSeparator = s.DemoteSeparator = s.SplitSeparator = QStringLiteral(", ");
    s.SplitCount = 1;
    s.ModifyAllSame = s.AssignCtrlPToDupSwap = false;
    s.MustPressF2 = true;
    s.AssignCtrlAToAddNew = false;
    s.GenerateStrikethruAsSmallCaps = false;
    s.StartInDataEntryView = true;
    s.PasteTextOnly = false;
    s.UseProgramFont = true;
    s.SaveGotoLocOptions = false;
    s.GotoLocOption = 0;
    s.ColorPrinting = false;
    s.LastViewMode = 1;

    const FileLocations locations = DefaultFileLocations(environment.MyDocumentsFolder);
    s.IndexFolder = locations.Indexes;
    s.BackupFolder = locations.Backups;
    s.TemplateFolder = locations.Templates;
    s.UserDictionary = locations.UserDictionary;
    s.MainDictionary = kMainDictionary;

    s.RTFProofingReport = true;

    s.StatElapsedTime = s.StatEntriesPerPage = s.StatEntryLengths = s.StatPagesIndexed = true;
    s.StatIndexEntries = s.StatUniqueHeadings = s.StatNoCrossRefs = s.StatPageReferences = true;
    s.StatFont = s.StatWidthOption = s.StatIndentOption = 0;
    s.StatColumnWidth = 40;
    s.StatIndent = 1;
    s.StatTurnoverIndent = 2;
    s.StatWrapLinesToColumn = s.StatIncludeSkippedPages = s.StatIncludeFrontMatter = true;

    s.ScanEntryForm = s.ScanXrefFormat = s.ScanXrefExistence = s.ScanXrefCircular = true;
    s.ScanOrphans = s.ScanQuestionable = s.ScanUndifferentiated = true;
    s.ErrScanMaxLocs = 5;

    s.LastTip = 0;
    s.ShowTips = true;
    return s;
}

void LoadProgramSettings(ProgramSettings& settings, PreferenceReader& reader,
                         const PreferenceEnvironment& environment) {
    const ProgramSettings defaults = DefaultProgramSettings(environment);
    for (const PreferenceKey& entry : PreferenceKeys())
        std::visit([&](auto member) { settings.*member = Read(reader, entry, defaults.*member); },
                   entry.member);
}

void SaveProgramSettings(const ProgramSettings& settings) {
    QList<platform::SettingValue> values;
    values.reserve(qsizetype(PreferenceKeys().size()));
    for (const PreferenceKey& entry : PreferenceKeys())
        std::visit(
            [&](auto member) {
                values.append({entry.section, entry.key, storedText(settings.*member)});
            },
            entry.member);
    savePreferences(values);
}

void SavePreferenceValues(const QList<platform::SettingValue>& values) {
    savePreferences(values);
}

QString LabelColorList(const TarnTextbox::TarnIndexColors& colors) {
    QStringList list;
    for (int i = 1; i <= kLabelCount; ++i)
        list << QString::number(qint32(colors.LabelColor(i)));
    return list.join(kColorListSeparator);
}

QString LabelNameList(const TarnTextbox::TarnIndexColors& colors) {
    QStringList list;
    for (int i = 1; i <= kLabelCount; ++i)
        list << colors.LabelName(i);
    return list.join(kNameListSeparator);
}

void LoadColorPreferences(TarnTextbox::TarnIndexColors& colors, PreferenceReader& reader) {
    colors.SetHiddenColor(
        quint32(reader.Long(kEditingOptions, QStringLiteral("Hidden Text Color"), 16711680)));
    colors.SetIgnoredColor(
        quint32(reader.Long(kEditingOptions, QStringLiteral("Ignored Text Color"), 49152)));
    colors.SetNoteColor(quint32(reader.Long(kEditingOptions, QStringLiteral("Note Color"), 49344)));

    // Each label is a step of its own, so one bad item costs only its label. The colours are
    // stored as read, like the label record: checking each against the others while the
    // list is half read would refuse two labels that swapped colours.
    const QStringList labelColors = platform::Split(
        reader.Text(kEditingOptions, QStringLiteral("Label Colors"), LabelColorList(colors)),
        kColorListSeparator);
    for (int i = 1; i <= kLabelCount; ++i) {
        try {
            colors.Labels()->StoreColor(i,
                                        quint32(Galley::TextToInt32(ListItem(labelColors, i - 1))));
        } catch (const platform::Error& failure) {
            reader.Remember(failure);
        }
    }
    const QStringList labelNames = platform::Split(
        reader.Text(kEditingOptions, QStringLiteral("Label Names"), LabelNameList(colors)),
        kNameListSeparator);
    for (int i = 1; i <= kLabelCount; ++i) {
        try {
            colors.SetLabelName(i, ListItem(labelNames, i - 1));
        } catch (const platform::Error& failure) {
            reader.Remember(failure);
        }
    }
    colors.SetActiveLabelIndex(reader.Integer(kEditingOptions, QStringLiteral("Active Label"), 1));
}

void SaveColorPreferences(const TarnTextbox::TarnIndexColors& colors) {
    savePreferences({
        {kEditingOptions, QStringLiteral("Hidden Text Color"),
         storedText(qint32(colors.HiddenColor()))},
        {kEditingOptions, QStringLiteral("Ignored Text Color"),
         storedText(qint32(colors.IgnoredColor()))},
        {kEditingOptions, QStringLiteral("Note Color"), storedText(qint32(colors.NoteColor()))},
        {kEditingOptions, QStringLiteral("Label Colors"), LabelColorList(colors)},
        {kEditingOptions, QStringLiteral("Label Names"), LabelNameList(colors)},
        {kEditingOptions, QStringLiteral("Active Label"),
         storedText(qint16(colors.ActiveLabelIndex()))},
    });
}

ProgramSettings& ProgramPreferences() {
    static ProgramSettings settings;
    return settings;
}

} // namespace TarnIndex
