// Writes a generated index file: make_index PATH [RECORDS] (100,000 records by default).
#include "IndexGenerator.h"

#include "app/data/TNP7DB.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: make_index PATH [RECORDS]\n");
        return 2;
    }
    const int records = args.size() > 2 ? args[2].toInt() : 100000;
    try {
        const auto objects = bench::MakeSortingObjects();
        TarnIndex::TNP7DB db;
        db.SetSortingObj(objects.sorting, objects.locators);
        db.SetUserInitials(QStringLiteral("GEN"));
        bench::CreateIndex(db, QFileInfo(args[1]).absoluteFilePath(), records);
        db.CloseDB();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_index: %s\n", e.what());
        return 1;
    }
    return 0;
}
