#include "app/options/UserIndexStyles.h"

#include "app/config/PreferenceStore.h"
#include "core/format/SettingsRecord.h"
#include "core/format/iIndexInfo.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/settings/Settings.h"

#include <QHash>
#include <array>
#include <functional>
#include <vector>

namespace TarnIndex::UserIndexStyles {

namespace {

const QString kInfoSection = QStringLiteral("UserFormatInfo");
const QString kCountKey = QStringLiteral("Count");
const QString kNameKey = QStringLiteral("Name");

// The heading levels a style holds, 0 to 6, by the word that starts their keys.
constexpr std::array<const char*, 7> kLevelWords = {"Main", "Sub1", "Sub2", "Sub3",
                                                    "Sub4", "Sub5", "Sub6"};

QString SlotSection(int Slot) {
    return QStringLiteral("UserFormat") + QString::number(Slot);
}

// One stored setting of a style: its key, its text form and how it is read back, with the
// text a missing or unreadable key reads as.
struct StyleKey {
    QString Key;
    std::function<QString(const Galley::iIndexInfo&)> Write;
    std::function<void(Galley::iIndexInfo&, const QString&)> Read;
    QString Default;
};

Galley::iHeadingStyleInfo& Level(const Galley::iIndexInfo& Style, int level) {
    return *Style.HeadingStyle(level);
}

// The keys after "Name", in the order in which they are written and read.
const std::vector<StyleKey>& StyleKeys() {
    static const std::vector<StyleKey> keys = [] {
        using Galley::iIndexInfo;
        std::vector<StyleKey> k;
        const auto int16 = [](const QString& text) { return Galley::TextToInt16(text); };
        const auto number = [&k, int16](const char* key, qint16 (iIndexInfo::*get)() const,
                                        void (iIndexInfo::*set)(qint16), const char* Default) {
            k.push_back({QLatin1String(key),
                         [get](const iIndexInfo& s) { return QString::number((s.*get)()); },
                         [set, int16](iIndexInfo& s, const QString& t) { (s.*set)(int16(t)); },
                         QLatin1String(Default)});
        };
        const auto flag = [&k](const char* key, bool (iIndexInfo::*get)() const,
                               void (iIndexInfo::*set)(bool), const char* Default) {
            k.push_back(
                {QLatin1String(key),
                 [get](const iIndexInfo& s) { return Galley::BoolText((s.*get)()); },
                 [set](iIndexInfo& s, const QString& t) { (s.*set)(Galley::TextToBoolean(t)); },
                 QLatin1String(Default)});
        };
        number("Index Style", &iIndexInfo::IndexStyle, &iIndexInfo::SetIndexStyle, "");
        // "Index Style" is written for the record and never read.
        k.back().Read = nullptr;
        number("Subheading Levels", &iIndexInfo::SubheadingLevels, &iIndexInfo::SetSubheadingLevels,
               "1");
        flag("Include Sections", &iIndexInfo::IncludeSectionBreaks,
             &iIndexInfo::SetIncludeSectionBreaks, "True");
        number("Lines before section break", &iIndexInfo::LinesBeforeSecBreak,
               &iIndexInfo::SetLinesBeforeSecBreak, "0");
        number("Lines after section break", &iIndexInfo::LinesAfterSecBreak,
               &iIndexInfo::SetLinesAfterSecBreak, "0");
        number("Cross-ref Placement", &iIndexInfo::IndexStyleVariant,
               &iIndexInfo::SetIndexStyleVariant, "0");
        flag("Double Spaced", &iIndexInfo::DoubleSpaced, &iIndexInfo::SetDoubleSpaced, "False");
        // The rules, rule by rule across the levels; conditions are kept as stored, listed or
        // not.
        for (int r = 1; r <= Galley::iHeadingStyleInfo::PrefixCount; ++r)
            for (int level = 0; level < int(kLevelWords.size()); ++level) {
                const QString word = QLatin1String(kLevelWords[size_t(level)]);
                const QString n = QString::number(r);
                k.push_back(
                    {word + QStringLiteral("Prefix") + n,
                     [=](const iIndexInfo& s) { return Level(s, level).Prefix(r); },
                     [=](iIndexInfo& s, const QString& t) { Level(s, level).SetPrefix(r, t); },
                     QStringLiteral("\\nl")});
                k.push_back({word + QStringLiteral("PrefixCond") + n,
                             [=](const iIndexInfo& s) {
                                 return QString::number(Level(s, level).PrefixCondition(r));
                             },
                             [=](iIndexInfo& s, const QString& t) {
                                 Level(s, level).SetPrefixCondition(
                                     r, Galley::sPrefixConditions(int16(t)));
                             },
                             QStringLiteral("1")});
                k.push_back({word + QStringLiteral("PrefixLocator") + n,
                             [=](const iIndexInfo& s) {
                                 return QString::number(Level(s, level).PrefixLocator(r));
                             },
                             [=](iIndexInfo& s, const QString& t) {
                                 Level(s, level).SetPrefixLocator(
                                     r, Galley::sLocatorConditions(int16(t)));
                             },
                             QStringLiteral("0")});
            }
        for (int r = 1; r <= Galley::iHeadingStyleInfo::SuffixCount; ++r)
            for (int level = 0; level < int(kLevelWords.size()); ++level) {
                const QString word = QLatin1String(kLevelWords[size_t(level)]);
                const QString n = QString::number(r);
                k.push_back(
                    {word + QStringLiteral("Suffix") + n,
                     [=](const iIndexInfo& s) { return Level(s, level).Suffix(r); },
                     [=](iIndexInfo& s, const QString& t) { Level(s, level).SetSuffix(r, t); },
                     QString()});
                k.push_back({word + QStringLiteral("SuffixCond") + n,
                             [=](const iIndexInfo& s) {
                                 return QString::number(Level(s, level).SuffixCondition(r));
                             },
                             [=](iIndexInfo& s, const QString& t) {
                                 Level(s, level).SetSuffixCondition(
                                     r, Galley::sSuffixConditions(int16(t)));
                             },
                             QStringLiteral("0")});
            }
        return k;
    }();
    return keys;
}

// The names of slots 1 to Count, missing ones empty, in one read of the store.
QStringList SlotNames() {
    const qint32 count = platform::ValLong(platform::GetSettings(
        kPreferencesAppName, {{kInfoSection, kCountKey}}, QStringLiteral("0"))[0]);
    QList<platform::SettingKey> keys;
    for (int slot = 1; slot <= count; ++slot)
        keys.append({SlotSection(slot), kNameKey});
    return platform::GetSettings(kPreferencesAppName, keys);
}

// The first slot (from 1) named Name without regard to case; 0 when none is.
int FindSlot(const QStringList& slotNames, const QString& Name) {
    for (qsizetype i = 0; i < slotNames.size(); ++i)
        if (platform::TextEquals(slotNames.at(i), Name)) return int(i) + 1;
    return 0;
}

} // namespace

QStringList Names() {
    QStringList names = SlotNames();
    names.removeIf([](const QString& name) { return name.isEmpty() || name == kDeletedName; });
    return names;
}

bool Save(const QString& Name, const Galley::iIndexInfo& Style, bool Overwrite, bool& Exists) {
    const QStringList slotNames = SlotNames();
    int count = int(slotNames.size());
    int target = count + 1;
    if (const int found = FindSlot(slotNames, Name)) {
        Exists = true;
        if (!Overwrite) return false;
        target = found;
    } else if (const qsizetype free = slotNames.indexOf(kDeletedName); free >= 0) {
        target = int(free) + 1;
    }
    count = std::max(count, target);

    const QString section = SlotSection(target);
    QList<platform::SettingValue> values = {
        {kInfoSection, kCountKey, QString::number(count)},
        {section, kNameKey, Name},
    };
    for (const StyleKey& key : StyleKeys())
        values.append({section, key.Key, key.Write(Style)});
    platform::SaveSettings(kPreferencesAppName, values);
    return true;
}

bool Load(const QString& Name, Galley::iIndexInfo& Style) {
    const int slot = FindSlot(SlotNames(), Name);
    if (!slot) return false;
    QHash<QString, QString> stored;
    for (const auto& [key, value] :
         platform::GetAllSettings(kPreferencesAppName, SlotSection(slot)))
        stored.insert(platform::UCase(key), value);
    Style.SetUserDefinedName(Name);
    for (const StyleKey& key : StyleKeys()) {
        if (!key.Read) continue;
        const auto found = stored.constFind(platform::UCase(key.Key));
        if (found != stored.constEnd()) {
            try {
                key.Read(Style, *found);
                continue;
            } catch (const platform::Error&) {
                // A value that does not read as its type reads as the default.
            }
        }
        key.Read(Style, key.Default);
    }
    return true;
}

bool MarkDeleted(const QString& Name) {
    const int slot = FindSlot(SlotNames(), Name);
    if (!slot) return false;
    platform::SaveSetting(kPreferencesAppName, SlotSection(slot), kNameKey, kDeletedName);
    return true;
}

} // namespace TarnIndex::UserIndexStyles
