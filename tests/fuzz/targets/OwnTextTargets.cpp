// The reader of the program's own delimited text, over a run that never cancels and a context
// that keeps the records in memory.
#include "tests/fuzz/FuzzTargets.h"

#include "app/files/ImportExport_TN7.h"
#include "platform/runtime/Error.h"

namespace fuzz {

namespace {

class QuietRun : public TarnIndex::ImportRun {
public:
    bool Canceled() override { return false; }
    void WriteError(qint32, const QString&, const QString&) override {}
    void SetProgressMax(qint64 Max) override { max = Max; }
    void SetProgressValue(qint64 Value) override {
        if (Value > max) qFatal("the gauge runs past its maximum");
    }
    qint64 max = 0;
};

} // namespace

void OwnText(const std::uint8_t* data, std::size_t size) {
    QuietRun run;
    TarnIndex::ExchangeContext context;
    qint64 records = 0;
    context.AddRecord = [&records](const QString& Entry, const QString& Page) {
        for (const QString& text : {Entry, Page})
            if (text.contains(u'\r') || text.contains(u'\n')) qFatal("a record holds a line end");
        if (Page.contains(u'\t')) qFatal("a locator holds a TAB");
        return qint32(++records);
    };
    TarnIndex::ImportExport_TN7 reader;
    try {
        reader.ImportBytes(run, context,
                           QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const platform::Error& e) {
        if (!e.Description().startsWith(QStringLiteral("Line ")))
            qFatal("a failure does not name its line");
    }
}

} // namespace fuzz
