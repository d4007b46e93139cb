#include "app/aids/AidMigration.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Translations.h"

#include <memory>

namespace TarnIndex {

V6AidTargets::Opener<const QString&, qint16, const QString&> AutoEntryMigrationTarget() {
    return [](const QString& path) -> std::function<void(const QString&, qint16, const QString&)> {
        auto rules = std::make_shared<AutoEntry>();
        if (!rules->Initialize(path)) return {};
        return [rules](const QString& heading, qint16 action, const QString& promoteChar) {
            rules->AddNew(heading, action, promoteChar);
        };
    };
}

V6AidTargets AidMigrationTargets() {
    V6AidTargets targets;
    targets.AutoComplete =
        [](const QString& path) -> std::function<void(const QString&, qint32, double)> {
        auto list = std::make_shared<AutoComplete>();
        bool rebuild = false; // the conversion never reads it
        if (!list->Initialize(path, rebuild)) return {};
        return [list](const QString& text, qint32 frequency, double lastUse) {
            list->AddWithoutCheck(text, frequency, lastUse);
        };
    };
    targets.Translations = [](const QString& path)
        -> std::function<void(const QString&, const QString&, bool, bool, bool)> {
        auto table = std::make_shared<Translations>();
        if (!table->Initialize(path)) return {};
        return [table](const QString& text, const QString& translation, bool entries, bool pages,
                       bool rtf) { table->AddNew(text, translation, entries, pages, rtf); };
    };
    targets.Acronyms =
        [](const QString& path) -> std::function<void(const QString&, const QString&, bool)> {
        auto table = std::make_shared<Acronyms>();
        if (!table->Initialize(path)) return {};
        return [table](const QString& acronym, const QString& expansion, bool skipCheck) {
            table->AddNew(acronym, expansion, skipCheck);
        };
    };
    targets.AutoEntry = AutoEntryMigrationTarget();
    return targets;
}

} // namespace TarnIndex
