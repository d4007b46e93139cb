// The XML records reader: its tokenizer, tag handling and record building over arbitrary bytes,
// and the UTF-8 line reader over the same bytes as a file.
#include "tests/fuzz/FuzzTargets.h"

#include "app/files/ImportExchange.h"
#include "app/files/UTF8_IO.h"
#include "app/files/XMLReader.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>

namespace fuzz {

namespace {

class SilentRun : public TarnIndex::ImportRun {
public:
    bool Canceled() override { return false; }
    void WriteError(qint32, const QString&, const QString&) override {}
    void SetProgressMax(qint64) override {}
    void SetProgressValue(qint64) override {}
};

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\v';
}

// The lines ReadLine gives hold the text ReadAll gives for the same bytes, in order, with only
// line ends left out. A line may keep a line end inside it: a CR LF further on is found before an
// earlier LF or CR.
void ReadLines(const QByteArray& bytes) {
    const QString path = QDir::temp().filePath(QStringLiteral("fuzz-utf8.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(bytes);
    file.close();
    TarnIndex::UTF8_IO io;
    if (!io.OpenForReading(path)) return;
    const QString all = io.ReadAll();
    qsizetype at = 0;
    for (qsizetype lines = 0; !io.EOF_(); ++lines) {
        if (lines > bytes.size()) qFatal("ReadLine does not reach the end of the file");
        for (const QChar c : io.ReadLine()) {
            while (at < all.size() && all[at] != c && IsLineEnd(all[at]))
                ++at;
            if (at == all.size() || all[at] != c) qFatal("ReadLine lost or added characters");
            ++at;
        }
    }
    io.Close_();
    for (; at < all.size(); ++at)
        if (!IsLineEnd(all[at])) qFatal("ReadLine lost characters at the end");
}

} // namespace

void XmlRecords(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SilentRun run;
    TarnIndex::ExchangeContext context;
    qint32 added = 0;
    context.AddRecord = [&added](const QString& Entry, const QString& Page) {
        if (Entry.count(u'\t') > 6) qFatal("a record with more than seven heading levels");
        Q_UNUSED(Page);
        return ++added;
    };
    TarnTextbox::TarnIndexFonts fonts;
    TarnIndex::XMLReader reader(&fonts);
    try {
        reader.ImportBytes(run, context, bytes);
    } catch (const platform::Error&) {
        qFatal("the XML reader raised an error on its input");
    }
    if (reader.HighestLevel() < 0 || reader.HighestLevel() > 6 || reader.RecordsImported() != added)
        qFatal("the reader's results disagree with the records it added");
    ReadLines(bytes);
}

} // namespace fuzz
