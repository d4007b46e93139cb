#include "app/config/V6AidMigration.h"

#include "app/config/V6Settings.h"
#include "app/data/AppGlobals.h"
#include "platform/db/Transaction.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/Error.h"

#include <memory>

namespace TarnIndex {

namespace {

// A text field whose missing value counts as empty text.
QString TextOrEmpty(const platform::JetRecordset& rs, const char* field) {
    const platform::JetValue& value = rs.Field(QString::fromLatin1(field));
    return value.IsNull() ? QString() : value.ToText();
}

// Walks one version-6 table into the target's add operation inside one transaction: `addRow`
// converts the current row's fields and adds them; a row that fails is skipped, a failing end
// test or move ends the walk, and what was added stays.
template <typename Add, typename AddRow>
void MigrateTable(const platform::JetDatabase& v6, const char* table, const Add& add,
                  const AddRow& addRow) {
    std::unique_ptr<platform::JetRecordset> rs;
    try {
        rs = v6.OpenTable(QLatin1String(table));
    } catch (const platform::Error&) {
        return;
    }
    try {
        platform::db::Transaction transaction;
        try {
            for (; !rs->AtEnd(); rs->MoveNext()) {
                try {
                    addRow(*rs, add);
                } catch (const platform::Error&) {
                }
            }
        } catch (const platform::Error&) {
        }
        transaction.Commit();
    } catch (const platform::Error&) {
    }
}

// Opens the target's table through the opener; an empty function when it cannot.
template <typename Opener> auto V6AidMigrationOpen(const Opener& opener, const QString& path) {
    decltype(opener(path)) add;
    if (!opener) return add;
    try {
        add = opener(path);
    } catch (const platform::Error&) {
    }
    return add;
}

} // namespace

void MigrateV6AidTables(const platform::JetDatabase& V6Database, const QString& TargetPath,
                        const V6Settings& Settings, const V6AidTargets& Targets) {
    if (auto add = V6AidMigrationOpen(Targets.AutoComplete, TargetPath))
        MigrateTable(V6Database, "AutoComplete_60", add, [](const auto& rs, const auto& to) {
            const QString text = TextOrEmpty(rs, "Text");
            const qint32 frequency = rs.Field(QString::fromLatin1("Frequency")).ToLong();
            const double lastUse = rs.Field(QString::fromLatin1("Last Use")).ToDate();
            to(text, frequency, lastUse);
        });

    if (auto add = V6AidMigrationOpen(Targets.Translations, TargetPath)) {
        const bool rtf = Settings.General.TranslateForRTF;
        MigrateTable(V6Database, "Translations_60", add, [rtf](const auto& rs, const auto& to) {
            const QString text = TextOrEmpty(rs, "Text");
            const QString translation = rs.Field(QString::fromLatin1("Translation")).ToText();
            to(text, translation, true, false, rtf);
        });
        for (size_t i = 0; i < Settings.Translation.From.size(); ++i) {
            if (Settings.Translation.From[i].isEmpty()) continue;
            try {
                add(Settings.Translation.From[i], Settings.Translation.To[i], false, true, false);
            } catch (const platform::Error&) {
            }
        }
    }

    if (auto add = V6AidMigrationOpen(Targets.Acronyms, TargetPath))
        MigrateTable(V6Database, "Acronyms_60", add, [](const auto& rs, const auto& to) {
            const QString acronym = TextOrEmpty(rs, "Acronym");
            const QString expansion = rs.Field(QString::fromLatin1("Expansion")).ToText();
            to(acronym, expansion, true);
        });

    if (auto add = V6AidMigrationOpen(Targets.AutoEntry, TargetPath))
        MigrateTable(V6Database, "AutoEntry_60", add, [](const auto& rs, const auto& to) {
            const QString heading = TextOrEmpty(rs, "Heading");
            const qint16 action = rs.Field(QString::fromLatin1("Action")).ToInteger();
            const QString promote = rs.Field(QString::fromLatin1("PromoteChar")).ToText();
            to(heading, action, promote);
        });
    // The add operations' own failures end here.
    ClearPendingError();
}

} // namespace TarnIndex
