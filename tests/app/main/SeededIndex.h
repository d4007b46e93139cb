#pragma once

// A home and an index file as the end-to-end tests start the program on them.
#include "app/config/IndexV7Config.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramConfigV7.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/SectionGroups.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"

#include <functional>
#include <memory>

namespace tests {

// Preferences under which the main window starts without dialogs.
inline void SeedPreferences() {
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                         QStringLiteral("ABC"));
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                         QStringLiteral("A. B. Cole"));
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
    // Browsing starts without its tip, as after the indexer switched it off; the test of the tip
    // switches it on.
    TarnIndex::WriteText(QStringLiteral("Tips"), QStringLiteral("Browse Instructions"),
                         QStringLiteral("-1"));
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                            QStringLiteral("AutoLoad Last Index"), false);
}

// Opens the index file as the program does and hands `write` its "Grid" view; the error number
// when it does not open.
inline qint32 WriteIndexFile(const QString& path,
                             const std::function<void(TarnIndex::TNP7Recordset&)>& write) {
    auto sorting = std::make_shared<Galley::Sorting>();
    Galley::SectionGroups groups;
    groups.CreateDefaultSections();
    sorting->UpdateSectionGroups(groups);
    auto locators = std::make_shared<Galley::cLocators>();
    locators->SetSorting(sorting);
    TarnIndex::TNP7DB db;
    db.SetSortingObj(sorting, locators);
    db.SetUserInitials(QStringLiteral("ABC"));
    qint32 error = 0;
    if (!db.OpenDB(path, nullptr, error)) return error ? error : -1;
    write(*db.GridRS());
    db.CloseDB();
    return 0;
}

// Stores this program's revision in the index's configuration, as every index the program has
// closed holds it, so that the program opens the index without asking for a resort.
inline bool StoreProgramRevision(const QString& path) {
    const auto database = platform::db::DBEngine::OpenDatabase(path);
    TarnIndex::ProgramConfigV7 config;
    qint16 code = 0;
    const bool stored = config.OpenFromDatabase(*database, QStringLiteral("Index_Configuration"),
                                                QStringLiteral("Data"), code) &&
                        config.PutEntry(QStringLiteral("Index"), QStringLiteral("Service Pack"),
                                        TarnIndex::IndexV7Config::ProgramRevision, code);
    config.CloseFromDatabase();
    database->Close();
    return stored;
}

} // namespace tests
