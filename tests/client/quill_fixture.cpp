// The program side of the client library's end-to-end test, kept out of the test process so that
// it links the client library alone: "make INDEX" seeds the preferences of TARN_HOME (no tips, no
// dialogs at start) and writes a small index, stored with this program's revision as every index
// the program has closed is (so opening it asks for no resort); "make INDEX RECORDS" fills it up
// to that many records with numbered headings ("Heading 0006" ...); "check INDEX" runs the engine's
// full integrity check of an index file (its indexes use the program's collation, which only the
// engine has).
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "tests/app/main/SeededIndex.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int Make(const QString& path, int records) {
    tests::SeedPreferences();
    qint32 error = 0;
    {
        TarnIndex::TNP7DB maker;
        if (!maker.CreateIndexDatabase(path, error)) return 2;
    }
    const qint32 written = tests::WriteIndexFile(path, [records](TarnIndex::TNP7Recordset& grid) {
        for (const auto& [entry, page] : {std::pair{"Cats\twild", "12"},
                                          {"Apes", "3"},
                                          {"Bobcats", "7"},
                                          {"Dogs", "9"},
                                          {"Cattle", "20"}})
            grid.AddEntry(QString::fromUtf8(entry), QString::fromUtf8(page));
        for (int n = 6; n <= records; ++n)
            grid.AddEntry(QStringLiteral("Heading %1").arg(n, 4, 10, QLatin1Char('0')),
                          QString::number(n));
    });
    return written == 0 && tests::StoreProgramRevision(path) ? 0 : 3;
}

int Check(const QString& path) {
    try {
        const auto database = platform::db::DBEngine::OpenDatabaseReadOnly(path);
        QString result;
        {
            auto check = database->Link().Prepare(QStringLiteral("PRAGMA main.integrity_check"));
            while (check.Step())
                result += check.Column(0).toString();
        }
        database->Close();
        std::fputs(qPrintable(result + u'\n'), stdout);
        return result == QLatin1String("ok") ? 0 : 4;
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        return 5;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"make") return Make(args[2], 5);
    if (args.size() == 4 && args[1] == u"make") return Make(args[2], args[3].toInt());
    if (args.size() == 3 && args[1] == u"check") return Check(args[2]);
    std::fputs("usage: quill_fixture make INDEX [RECORDS] | check INDEX\n", stderr);
    return 1;
}
