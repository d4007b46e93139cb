// Readers that meet stored databases: the SQL the layers write (with user text inside it), Jet
// files of the earlier versions, and the tab-delimited list files the aid managers import.
#include "tests/fuzz/FuzzTargets.h"

#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "platform/db/DBEngine.h"
#include "platform/db/JetSql.h"
#include "platform/jet/JetDatabase.h"
#include "platform/jet/JetRecordset.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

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

namespace {

// Opens the file and reads every field of every row of every table.
void readJetFile(const QString& path) {
    try {
        const auto db = platform::OpenJetDatabase(path);
        for (const QString& table : db->TableNames())
            for (auto rs = db->OpenTable(table); !rs->AtEnd(); rs->MoveNext())
                for (int i = 0; i < rs->Columns().size(); ++i)
                    (void)rs->Field(i);
    } catch (const platform::Error&) {
    }
}

} // namespace

void JetFile(const std::uint8_t* data, std::size_t size) {
    const QString path = scratchFolder() + QStringLiteral("/input.mdb");
    writeFile(path, data, size);
    readJetFile(path);
}

void JetPages(const std::uint8_t* data, std::size_t size) {
    // Whole-file mutations rarely reach the bytes the reader trusts (page headers, table
    // definitions, usage maps), so this target damages a real file page by page: the first
    // byte picks the file, each following four bytes name a page, an offset in it and a value.
    static const QStringList names = {QStringLiteral("testV1997.mdb"),
                                      QStringLiteral("test2V2000.mdb"),
                                      QStringLiteral("testUnicodeCompV2003.mdb")};
    static std::vector<QByteArray> files;
    if (files.empty()) {
        for (const QString& name : names) {
            QFile file(QStringLiteral(TARN_TEST_DATA "/jet/") + name);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            files.push_back(file.readAll());
        }
    }
    if (size == 0) return;
    const int which = data[0] % int(files.size());
    QByteArray bytes = files[which];
    const qsizetype page = which == 0 ? 2048 : 4096; // Jet 3 pages, Jet 4 pages
    const qsizetype pages = bytes.size() / page;
    for (std::size_t i = 1; i + 4 <= size; i += 4) {
        const qsizetype at = (data[i] % pages) * page + ((data[i + 1] << 8 | data[i + 2]) % page);
        bytes[at] = char(data[i + 3]);
    }
    const QString path = scratchFolder() + QStringLiteral("/pages.mdb");
    writeFile(path, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
              std::size_t(bytes.size()));
    readJetFile(path);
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
