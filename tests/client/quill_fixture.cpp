// The program side of the client library's end-to-end test, kept out of the test process so that
// it links the client library alone: "make INDEX" seeds the preferences of TARN_HOME (no tips, no
// dialogs at start) and writes a small index.
#include "app/config/PreferenceStore.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/SectionGroups.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int Make(const QString& path) {
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                         QStringLiteral("ABC"));
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                         QStringLiteral("A. B. Cole"));
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
    TarnIndex::WriteText(QStringLiteral("Tips"), QStringLiteral("Browse Instructions"),
                         QStringLiteral("-1"));
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                            QStringLiteral("AutoLoad Last Index"), false);
    qint32 error = 0;
    {
        TarnIndex::TNP7DB maker;
        if (!maker.CreateIndexDatabase(path, error)) return 2;
    }
    auto sorting = std::make_shared<Galley::Sorting>();
    Galley::SectionGroups groups;
    groups.CreateDefaultSections();
    sorting->UpdateSectionGroups(groups);
    auto locators = std::make_shared<Galley::cLocators>();
    locators->SetSorting(sorting);
    TarnIndex::TNP7DB db;
    db.SetSortingObj(sorting, locators);
    db.SetUserInitials(QStringLiteral("ABC"));
    if (!db.OpenDB(path, nullptr, error)) return 3;
    for (const auto& [entry, page] : {std::pair{"Cats\twild", "12"},
                                      {"Apes", "3"},
                                      {"Bobcats", "7"},
                                      {"Dogs", "9"},
                                      {"Cattle", "20"}})
        db.GridRS()->AddEntry(QString::fromUtf8(entry), QString::fromUtf8(page));
    db.CloseDB();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"make") return Make(args[2]);
    std::fputs("usage: quill_fixture make INDEX\n", stderr);
    return 1;
}
