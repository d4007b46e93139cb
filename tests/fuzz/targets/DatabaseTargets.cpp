// Readers that meet stored databases: the SQL the layers write (with user text inside it), Jet
// files of the earlier versions, and the tab-delimited list files the aid managers import.
#include "tests/fuzz/FuzzTargets.h"

#include "app/data/Data_Generic.h"
#include "app/frame/AppGlobals.h"
#include "platform/db/DBEngine.h"
#include "platform/db/JetSql.h"
#include "platform/jet/JetDatabase.h"
#include "platform/jet/JetRecordset.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

namespace {

QString scratchFolder() {
    static QTemporaryDir dir;
    return dir.path();
}

void writeFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

void JetSql(const std::uint8_t* data, std::size_t size) {
    const QString sql = InputText(data, size);
    using namespace platform::db;
    try {
        (void)IsSelect(sql);
        (void)TranslateStatement(sql);
    } catch (const platform::Error&) {
    }
    try {
        (void)TranslateSelect(sql);
    } catch (const platform::Error&) {
    }
    try {
        (void)TranslateCriteria(sql);
    } catch (const platform::Error&) {
    }
    double serial = 0;
    (void)ParseDateLiteral(sql, serial);
}

void JetFile(const std::uint8_t* data, std::size_t size) {
    const QString path = scratchFolder() + QStringLiteral("/input.mdb");
    writeFile(path, data, size);
    try {
        const auto db = platform::OpenJetDatabase(path);
        for (const QString& table : db->TableNames())
            for (auto rs = db->OpenTable(table); !rs->AtEnd(); rs->MoveNext())
                for (int i = 0; i < rs->Columns().size(); ++i)
                    (void)rs->Field(i);
    } catch (const platform::Error&) {
    }
}

void ListImport(const std::uint8_t* data, std::size_t size) {
    // One aid table, made once and kept open to the end of the process; every import replaces
    // its rows.
    static TarnIndex::Data_Generic* wrapper = nullptr;
    if (!wrapper) {
        wrapper = new TarnIndex::Data_Generic;
        const QString db = scratchFolder() + QStringLiteral("/Aids.tr7");
        qint32 status = 0;
        if (!wrapper->Create_Database(db, status) || !wrapper->Open_DB(db)) qFatal("no database");
        wrapper->xCreateTable(QStringLiteral("Translations"),
                              {QStringLiteral("ID"), QStringLiteral("Text"),
                               QStringLiteral("Translation"), QStringLiteral("In Page Field"),
                               QStringLiteral("Uses"), QStringLiteral("Last Use")},
                              {4, 10, 10, 1, 4, 8}, {0, 50, 255, 0, 0, 0});
        wrapper->OpenRecordsetAsDynaset(QStringLiteral("Translations"));
        if (TarnIndex::PendingError().Number != 0) qFatal("no aid table");
    }
    const QString file = scratchFolder() + QStringLiteral("/input.trn");
    writeFile(file, data, size);
    (void)wrapper->ImportFromTabDelimitedTextFile(
        file, QStringLiteral("Text;Translation;In Page Field;Uses;Last Use"));
    TarnIndex::ClearPendingError();
    if (platform::db::DBEngine::TransactionLevel() != 0)
        qFatal("an import left a transaction open");
}

} // namespace fuzz
