// Every exchange writer run over the golden index, compared byte for byte with its golden file in
// tests/data/golden (see the README there).
#include "tests/app/files/GoldenIndex.h"

#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "app/files/ImportExport_TN7.h"

namespace {

struct Writer {
    const char* name;
    bool (*write)(TarnIndex::ExchangeContext&, const QString&, QString&);
    const char* golden;
};

class GoldenFiles : public tests::GoldenIndex {};

TEST_F(GoldenFiles, EachWriterMatchesItsReviewedOutput) {
    const Writer writers[] = {
        {"own delimited text", TarnIndex::ExportAsTN7Text, "index.txttarn7"},
        {"CINDEX backup", TarnIndex::ExportAsCindex, "index-cindex.txt"},
        {"MACREX backup", TarnIndex::ExportAsMacrex, "index-macrex.txt"},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        TarnIndex::ExchangeContext context = Context();
        const QString out = home.File(QString::fromLatin1(w.golden));
        QString error;
        ASSERT_TRUE(w.write(context, out, error)) << error.toStdString();
        tests::CompareGoldenFile(QStringLiteral(TARN_TEST_DATA "/golden/") +
                                     QLatin1String(w.golden),
                                 tests::FileBytes(out));
    }
}

} // namespace
