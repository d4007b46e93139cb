#include "app/config/IndexV7Config.h"

#include "app/config/ConfigValues.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexViewHost.h"
#include "app/config/ProgramConfigV7.h"
#include "app/config/iSearchData.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/format/iStartStopCodes.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace TarnIndex {

namespace {

const QString kIndexV7ConfigTable = QStringLiteral("Index_Configuration");
const QString kIndexV7ConfigField = QStringLiteral("Data");
const QString kWarning = QStringLiteral("Warning");
const QString kIndexV7ConfigCrLf = QStringLiteral("\r\n");
const QString kSearchSeparator = QStringLiteral("<RecentSearches>");
const QString kReplaceSeparator = QStringLiteral("<RecentReplaces>");
// The separators of the section-group text, escaped in a group's section and members.
constexpr QStringView kGroupReserved = u"|\t";
const QString kVerify =
    QStringLiteral("Please verify your index's configuration before generating an index.");

struct Entry {
    QString section;
    QString key;
    QVariant value;
};

QString joinRecent(IndexSettings::RecentList& recent, qint16 count, const QString& separator) {
    QStringList records;
    for (int i = 0; i < count; ++i) {
        if (!recent[i]) recent[i] = std::make_shared<iSearchData>();
        records << recent[i]->All();
    }
    return JoinEscaped(records, separator);
}

// Splits a stored recent-search list into the recent; more records than recent are not loaded
// and reported as an access beyond the last slot.
void splitRecent(const QString& text, IndexSettings::RecentList& recent, qint16& count,
                 const QString& separator) {
    count = 0;
    const QStringList pieces = SplitEscaped(text, separator);
    const int loaded = std::min<int>(pieces.size(), IndexSettings::RecentSlots);
    for (int i = 0; i < loaded; ++i) {
        if (!recent[i]) recent[i] = std::make_shared<iSearchData>();
        try {
            recent[i]->SetAll(pieces[i]);
        } catch (const platform::Error&) {
            recent[i]->Clear();
        }
        count = static_cast<qint16>(i + 1);
    }
    if (pieces.size() > IndexSettings::RecentSlots)
        platform::Raise(platform::errSubscriptOutOfRange);
}

QString valueText(const QVariant& value) {
    return ConfigValueText(value);
}

template <typename T, typename Convert>
void convertInto(const QVariant& value, T& destination, Convert convert) {
    T converted = destination;
    if (!convert(valueText(value), converted)) platform::Raise(platform::errTypeMismatch);
    destination = converted;
}

// Reads the configuration's entries group by group: a failing step is abandoned and
// remembered, and a check point reports the group's most recent failure in its own box.
class Loader {
public:
    explicit Loader(ProgramConfigV7& config) : m_config(config) {}

    template <typename F> void step(F&& work) {
        try {
            work();
        } catch (const platform::Error& error) {
            m_failure = error;
        } catch (const std::exception& error) {
            m_failure = platform::Error(platform::errInvalidProcedureCall, {},
                                        QString::fromLocal8Bit(error.what()));
        }
    }

    QVariant read(const QString& section, const QString& key, const QVariant& defaultValue) {
        QVariant value;
        qint16 code = 0;
        if (!m_config.GetEntry(section, key, value, defaultValue, code))
            platform::Raise(
                platform::errInvalidProcedureCall, QStringLiteral("IndexV7Config"),
                QStringLiteral("The entry %1 of [%2] could not be added.").arg(key, section));
        return value;
    }
    QString readText(const QString& section, const QString& key, const QVariant& defaultValue) {
        return valueText(read(section, key, defaultValue));
    }
    void readFlag(const QString& section, const QString& key, bool defaultValue, bool& into) {
        convertInto(read(section, key, defaultValue), into, ConfigTextToFlag);
    }
    void readWhole16(const QString& section, const QString& key, qint16 defaultValue,
                     qint16& into) {
        convertInto(read(section, key, defaultValue), into, ConfigTextToWhole16);
    }
    void readWhole32(const QString& section, const QString& key, qint32 defaultValue,
                     qint32& into) {
        convertInto(read(section, key, defaultValue), into, ConfigTextToWhole32);
    }

    // Shows the group's box when one of its steps failed since the last check point.
    bool checkPoint(const QString& group, const QString& lastLine = kVerify) {
        if (!m_failure) return true;
        const platform::Error failure = *m_failure;
        m_failure.reset();
        platform::MsgBox(group + kIndexV7ConfigCrLf + kIndexV7ConfigCrLf + QStringLiteral("(%1) ").arg(failure.Number()) +
                             failure.Description() + kIndexV7ConfigCrLf + lastLine,
                         platform::vbOKOnly, kWarning);
        return false;
    }
    bool failing() const { return m_failure.has_value(); }

private:
    ProgramConfigV7& m_config;
    std::optional<platform::Error> m_failure;
};

QString loadingOf(const QString& what) {
    return QStringLiteral("An error occured during loading of the index's previously saved ") +
           what + QStringLiteral(" settings:");
}

void convertXrefPlacements(Galley::iLocatorInfo& locators) {
    auto& main = *locators.MainSeeXrefInfo();
    if (main.Placement() >= Galley::Xrefs_AfterHeading) return;
    main.SetPlacement(main.Placement() <= Galley::Xrefs_Last ? Galley::Xrefs_AfterHeading
                                                             : Galley::Xrefs_AsSubheading);
    auto& sub1 = *locators.Sub1SeeXRefInfo();
    sub1.SetPlacement(sub1.Placement() <= Galley::Xrefs_Last ? Galley::Xrefs_AfterHeading
                                                             : Galley::Xrefs_AsSubheading);
}

} // namespace

IndexV7Config::IndexV7Config(IndexViewHost& host, TNP7DB* indexDatabase)
    : m_host(host), m_indexDatabase(indexDatabase) {}

TNP7Filter& IndexV7Config::filter() {
    return m_indexDatabase ? m_indexDatabase->Filter() : m_ownFilter;
}

QString IndexV7Config::GetField(const QString& Text, int Index, const QString& Separator) {
    if (Text.isEmpty() || Index < 0) return {};
    const QStringList fields = Text.split(Separator);
    return Index < fields.size() ? fields[Index] : QString();
}

QString IndexV7Config::JoinBooleans(const bool* List, int Count, const QString& Separator) {
    QStringList texts;
    for (int i = 0; i < Count; ++i)
        texts << ConfigValueText(List[i]);
    return texts.join(Separator);
}

void IndexV7Config::SplitToBooleans(const QString& Text, bool* List, int Count,
                                    const QString& Separator) {
    for (int i = 0; i < Count; ++i) {
        bool flag = false;
        if (!ConfigTextToFlag(GetField(Text, i, Separator), flag))
            platform::Raise(platform::errTypeMismatch);
        List[i] = flag;
    }
}

QString IndexV7Config::GetSectionGroupsText() const {
    QStringList entries;
    for (int i = 1; i <= m_host.SecGroupCount(); ++i) {
        const Galley::SectionGroup group = m_host.SecGroupGet(i);
        entries << QStringList{EscapeConfigText(group.Section, kGroupReserved),
                               EscapeConfigText(group.Members, kGroupReserved),
                               ConfigValueText(group.Suppress), ConfigValueText(group.Protected)}
                       .join(u'|');
    }
    return entries.join(u'\t');
}

void IndexV7Config::SetSectionGroupsFromText(const QString& Text) {
    m_host.SecGroupsClear();
    for (int i = 0;; ++i) {
        const QString entry = GetField(Text, i, QStringLiteral("\t"));
        if (entry.isEmpty()) return;
        const QString bar = QStringLiteral("|");
        bool suppress = false;
        bool isProtected = false;
        if (!ConfigTextToFlag(GetField(entry, 2, bar), suppress) ||
            !ConfigTextToFlag(GetField(entry, 3, bar), isProtected))
            platform::Raise(platform::errTypeMismatch);
        m_host.SecGroupAdd(UnescapeConfigText(GetField(entry, 0, bar)),
                           UnescapeConfigText(GetField(entry, 1, bar)), suppress, isProtected);
    }
}

void IndexV7Config::SaveIndexConfiguration(platform::db::Database& database,
                                           IndexSettings& settings) {
    constexpr int levels = IndexSettings::LevelCount;
    qint32 sortMode = settings.SortMode;
    if (m_indexDatabase) {
        const auto grid = m_indexDatabase->GridRS();
        sortMode = grid ? grid->SortMethod() : -1;
    }
    std::vector<Entry> entries = {
        {"Index", "Service Pack", ProgramRevision},
        {"Document", "Config", settings.DocumentInfo().All()},
        {"Index", "User Codes", settings.UserCodes},
        {"Index", "Config", settings.IndexInfo().All()},
        {"Sorting", "Config", settings.SortingInfo().All()},
        {"Locators", "Config", settings.LocatorInfo().All()},
        {"Section Groups", "Config", GetSectionGroupsText()},
        {"Filtering", "Config", filter().All()},
        {"Filtering", "Sort Mode", sortMode},
        {"Grid", "ColOrder70", settings.ColOrder70},
        {"Grid", "ColVisible70", settings.ColVisible70},
        {"Grid", "ColWidth70", settings.ColWidth70},
        {"Grid", "RowHeight", settings.RowHeight},
        {"Grid", "KeepEqualWidthCols", settings.KeepEqualWidthCols},
        {"Grid", "Preview Mode", settings.PreviewMode},
        {"TimeKeeping", "Current Page", settings.CurrentPage},
        {"TimeKeeping", "Entries Per Page", settings.EntriesPerPage},
        {"TimeKeeping", "Average Page Count", settings.AveragePageCount},
        {"TimeKeeping", "Entries This Page", settings.EntriesThisPage},
        {"TimeKeeping", "Hours", settings.ElapsedHours},
        {"TimeKeeping", "Minutes", settings.ElapsedMinutes},
        {"TimeKeeping", "Seconds", settings.ElapsedSeconds},
        {"Style", "Index Has Changed", settings.IndexHasChanged},
        {"Style", "Template", settings.StyleTemplate},
        {"AutoCaps", "Enable", JoinBooleans(settings.AutoCapsEnable.data(), levels, ",")},
        {"AutoCaps", "FirstWordOnly",
         JoinBooleans(settings.AutoCapsFirstWordOnly.data(), levels, ",")},
        {"AutoCaps", "Adjust Caps", settings.AutoCapsAdjustCaps},
        {"AutoComplete", "Enable", JoinBooleans(settings.AutoCompleteEnable.data(), levels, ",")},
        {"AutoComplete", "Controlled Vocabulary", settings.AutoCompleteControlledVocabulary},
        {"AutoComplete", "Ignore Case", settings.AutoCompleteIgnoreCase},
        {"AutoComplete", "Save And Restore", settings.AutoCompleteSaveAndRestore},
        {"AutoComplete", "Update Edited Entries", settings.AutoCompleteUpdateEditedEntries},
        {"AutoComplete", "AutoComplete Xrefs", settings.AutoCompleteXrefs},
        {"AutoComplete", "Remove Trailing Parens", settings.AutoCompleteRemoveTrailingParens},
        {"AutoEntry", "Topic", settings.AutoEntryTopic},
        {"AutoEntry", "Sub1", settings.AutoEntrySub1},
        {"AutoEntry", "Sub2", settings.AutoEntrySub2},
        {"Repeat Fields", "Enable", JoinBooleans(settings.RepeatFieldsEnable.data(), levels, ",")},
        {"Repeat Fields", "Enable Page", settings.RepeatFieldsEnablePage},
        {"Ignore Words", "List", JoinWordList(settings.IgnoreWordsList)},
        {"Ignore Words", "use", settings.IgnoreWordsUse},
        {"Ignore Words", "Not In Main", settings.IgnoreWordsNotInMain},
        {"SmartSwap", "List", JoinWordList(settings.SmartSwapList)},
        {"SmartSwap", "Use", settings.SmartSwapUse},
    };
    settings.RecentSearchCount =
        std::clamp<qint16>(settings.RecentSearchCount, 0, IndexSettings::RecentSlots);
    settings.RecentReplaceCount =
        std::clamp<qint16>(settings.RecentReplaceCount, 0, IndexSettings::RecentSlots);
    if (settings.RecentSearchCount > 0)
        entries.push_back(
            {"Find/Replace", "Recent Searches",
             joinRecent(settings.RecentSearches, settings.RecentSearchCount, kSearchSeparator)});
    if (settings.RecentReplaceCount > 0)
        entries.push_back(
            {"Find/Replace", "Recent Replaces",
             joinRecent(settings.RecentReplaces, settings.RecentReplaceCount, kReplaceSeparator)});
    platform::db::Transaction transaction;
    ProgramConfigV7 config;
    qint16 code = 0;
    if (config.OpenFromDatabase(database, kIndexV7ConfigTable, kIndexV7ConfigField, code)) {
        for (const Entry& entry : entries)
            if (!config.PutEntry(entry.section, entry.key, entry.value, code))
                platform::Raise(platform::errInvalidProcedureCall);
        config.CloseFromDatabase();
    }
    transaction.Commit();
}

bool IndexV7Config::GetIndexConfiguration(platform::db::Database& database,
                                          IndexSettings& settings) {
    return GetIndexConfiguration(database, settings, false);
}

bool IndexV7Config::GetIndexConfiguration(platform::db::Database& database, IndexSettings& settings,
                                          bool NewIndex) {
    ProgramConfigV7 config;
    qint16 code = 0;
    bool opened = false;
    std::optional<platform::Error> openFailure;
    try {
        opened = config.OpenFromDatabase(database, kIndexV7ConfigTable, kIndexV7ConfigField, code);
    } catch (const platform::Error& error) {
        openFailure = error;
        opened = config.IsOpen();
    }
    if (!opened) {
        ReportConfigurationNotCreated();
        return false;
    }
    if (openFailure)
        platform::MsgBox(
            QStringLiteral("An error occured prior when trying to retrieve previously saved "
                           "settings:") +
                kIndexV7ConfigCrLf + kIndexV7ConfigCrLf + QStringLiteral("(%1)").arg(openFailure->Number()) +
                openFailure->Description(),
            platform::vbOKOnly, kWarning);

    Loader load(config);
    constexpr int levels = IndexSettings::LevelCount;

    load.step([&] {
        qint16 revision = 0;
        load.readWhole16("Index", "Service Pack", NewIndex ? ProgramRevision : qint16(0), revision);
        if (!NewIndex && revision < 4) settings.ResortRequired = true;
    });
    load.step([&] {
        auto& document = settings.DocumentInfo();
        document.Initialize();
        document.SetAll(load.readText("Document", "Config", document.All()));
    });
    load.checkPoint(loadingOf("document"));

    load.step([&] {
        settings.UserCodes =
            load.readText("Index", "User Codes", settings.DocumentInfo().StartStopCodes()->All());
    });
    load.step([&] {
        auto& index = settings.IndexInfo();
        index.Initialize();
        index.SetAll(load.readText("Index", "Config", index.All()));
    });
    if (load.checkPoint(loadingOf("configuration")))
        load.step([&] {
            for (int i = 1; i <= 9; ++i)
                settings.Fonts().SetFont(i, settings.IndexInfo().Fonts()->Font(i));
        });

    load.step([&] {
        auto& sorting = settings.SortingInfo();
        sorting.Initialize();
        sorting.SetAll(load.readText("Sorting", "Config", sorting.All()));
    });
    load.checkPoint(loadingOf("sort"));

    load.step([&] {
        auto& locators = settings.LocatorInfo();
        locators.Initialize();
        locators.SetAll(load.readText("Locators", "Config", locators.All()));
    });
    load.checkPoint(loadingOf("locator"));
    load.step([&] { m_host.SecGroupCreateDefaultSections(); });

    load.step([&] {
        settings.SectionGroupsText =
            load.readText("Section Groups", "Config", GetSectionGroupsText());
        SetSectionGroupsFromText(settings.SectionGroupsText);
    });
    load.checkPoint(loadingOf("section group"));

    load.step([&] {
        TNP7Filter& indexFilter = filter();
        indexFilter.Initialize();
        indexFilter.SetAll(load.readText("Filtering", "Config", indexFilter.All()));
    });
    load.step([&] { load.readWhole32("Filtering", "Sort Mode", 0, settings.SortMode); });
    load.checkPoint(loadingOf("filter"));

    const QString comma = QStringLiteral(",");
    load.step([&] {
        SplitToBooleans(load.readText("AutoCaps", "Enable", "0,0,0,0,0,0,0,0,0,0"),
                        settings.AutoCapsEnable.data(), levels, comma);
    });
    load.step([&] {
        SplitToBooleans(load.readText("AutoCaps", "FirstWordOnly", "0,0,0,0,0,0,0,0,0,0"),
                        settings.AutoCapsFirstWordOnly.data(), levels, comma);
    });
    load.step(
        [&] { load.readFlag("AutoCaps", "Adjust Caps", false, settings.AutoCapsAdjustCaps); });
    load.checkPoint(loadingOf("AutoCaps"));

    load.step([&] {
        SplitToBooleans(load.readText("AutoComplete", "Enable", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"),
                        settings.AutoCompleteEnable.data(), levels, comma);
    });
    const std::pair<const char*, std::pair<bool, bool*>> autoComplete[] = {
        {"Controlled Vocabulary", {false, &settings.AutoCompleteControlledVocabulary}},
        {"Ignore Case", {false, &settings.AutoCompleteIgnoreCase}},
        {"Save And Restore", {true, &settings.AutoCompleteSaveAndRestore}},
        {"Update Edited Entries", {false, &settings.AutoCompleteUpdateEditedEntries}},
        {"AutoComplete Xrefs", {true, &settings.AutoCompleteXrefs}},
        {"Remove Trailing Parens", {false, &settings.AutoCompleteRemoveTrailingParens}},
    };
    for (const auto& [key, flag] : autoComplete)
        load.step([&, &key = key, &flag = flag] {
            load.readFlag("AutoComplete", key, flag.first, *flag.second);
        });
    load.checkPoint(loadingOf("AutoComplete"));

    load.step([&] { load.readFlag("AutoEntry", "Topic", false, settings.AutoEntryTopic); });
    load.step([&] { load.readFlag("AutoEntry", "Sub1", false, settings.AutoEntrySub1); });
    load.step([&] { load.readFlag("AutoEntry", "Sub2", true, settings.AutoEntrySub2); });
    load.checkPoint(loadingOf("AutoEntry"));

    std::optional<QString> repeatEnable;
    load.step([&] { repeatEnable = load.readText("Repeat Fields", "Enable", "-1,0,0,0,0,0,0"); });
    load.step([&] {
        convertInto(load.read("Repeat Fields", "Enable Page", QStringLiteral("-1")),
                    settings.RepeatFieldsEnablePage, ConfigTextToFlag);
    });
    if (repeatEnable)
        load.step([&] {
            SplitToBooleans(*repeatEnable, settings.RepeatFieldsEnable.data(), levels, comma);
        });
    load.checkPoint(loadingOf("AutoRepeat"));

    load.step([&] { load.readFlag("Ignore Words", "Use", true, settings.IgnoreWordsUse); });
    load.step(
        [&] { load.readFlag("Ignore Words", "Not In Main", true, settings.IgnoreWordsNotInMain); });
    load.step([&] {
        settings.IgnoreWordsList = SplitWordList(load.readText(
            "Ignore Words", "List",
            "a,against,an,and,as,at,before,between,by,during,for,from,in,into,of,on,or,the,to,"
            "under,versus,vs,with,within"));
    });
    load.checkPoint(loadingOf("Ignored Words"));

    load.step([&] { load.readFlag("SmartSwap", "Use", true, settings.SmartSwapUse); });
    load.step([&] {
        settings.SmartSwapList = SplitWordList(load.readText(
            "SmartSwap", "List",
            "a,against,[and],[an],as,at,before,between,by,during,for,from,in,into,of,on,the,to,"
            "under,[versus],[vs.],with,within"));
    });
    load.checkPoint(loadingOf("SmartSwap"));

    load.step([&] { load.readFlag("Style", "Index Has Changed", true, settings.IndexHasChanged); });
    load.step([&] { settings.StyleTemplate = load.readText("Style", "Template", QString()); });
    load.step([&] {
        settings.ColOrder70 = load.readText(
            "Grid", "ColOrder70", "2;3;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1");
    });
    load.step([&] {
        settings.ColVisible70 =
            load.readText("Grid", "ColVisible70", "0;-1;-1;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0");
    });
    load.step([&] {
        settings.ColWidth70 =
            load.readText("Grid", "ColWidth70",
                          "49;247;247;247;247;98;98;98;98;98;98;98;98;35;35;35;72;72;50;42");
    });
    load.step([&] { load.readWhole16("Grid", "RowHeight", 1, settings.RowHeight); });
    load.step(
        [&] { load.readFlag("Grid", "KeepEqualWidthCols", true, settings.KeepEqualWidthCols); });
    load.step([&] { load.readWhole32("Grid", "Preview Mode", 1, settings.PreviewMode); });
    load.step([&] { settings.CurrentPage = load.readText("TimeKeeping", "Current Page", "0"); });
    load.step([&] {
        convertInto(load.read("TimeKeeping", "Entries Per Page", 20), settings.EntriesPerPage,
                    ConfigTextToNumber);
    });
    load.step([&] {
        load.readWhole32("TimeKeeping", "Average Page Count", 1, settings.AveragePageCount);
    });
    load.step(
        [&] { load.readWhole32("TimeKeeping", "Entries This Page", 0, settings.EntriesThisPage); });
    const std::tuple<const char*, qint16, qint16*> counters[] = {
        {"Hours", 0, &settings.ElapsedHours},
        {"Minutes", 0, &settings.ElapsedMinutes},
        {"Seconds", 0, &settings.ElapsedSeconds},
    };
    for (const auto& [key, defaultValue, into] : counters)
        load.step([&, &key = key, &defaultValue = defaultValue, &into = into] {
            load.readWhole16("TimeKeeping", key, defaultValue, *into);
        });
    load.checkPoint(loadingOf("elapsed time"));

    load.step([&] {
        settings.RecentSearchCount = 0;
        splitRecent(load.readText("Find/Replace", "Recent Searches", QString()),
                    settings.RecentSearches, settings.RecentSearchCount, kSearchSeparator);
    });
    load.checkPoint(loadingOf("'recent searches'"));
    load.step([&] {
        settings.RecentReplaceCount = 0;
        splitRecent(load.readText("Find/Replace", "Recent Replaces", QString()),
                    settings.RecentReplaces, settings.RecentReplaceCount, kReplaceSeparator);
    });
    load.checkPoint(loadingOf("'recent replaces'"));

    load.step([&] { config.CloseFromDatabase(); });
    load.checkPoint(
        QStringLiteral("The following error occured during loading of the index's configuration:"),
        QStringLiteral("Program operation may not be as expected."));

    convertXrefPlacements(settings.LocatorInfo());
    return true;
}

} // namespace TarnIndex
