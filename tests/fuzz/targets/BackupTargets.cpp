// Readers of CINDEX and MACREX backups, each line a record: they never fail on their input, so
// the targets check what every record and error line must be.
#include "tests/fuzz/FuzzTargets.h"

#include "app/files/ImportExchange.h"
#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/runtime/Error.h"

#include <memory>

namespace fuzz {

namespace {

// A run that is never cancelled and checks that every error line names a line of the input.
class CheckingRun : public TarnIndex::ImportRun {
public:
    explicit CheckingRun(qint64 lines) : m_lines(lines) {}
    bool Canceled() override { return false; }
    void WriteError(qint32 LineNumber, const QString& Field, const QString&) override {
        if (LineNumber < 1 || LineNumber > m_lines || Field.isEmpty())
            qFatal("an error line names no line of the file");
    }
    void SetProgressMax(qint64 Max) override {
        if (Max != m_lines) qFatal("the progress maximum is not the number of lines");
    }
    void SetProgressValue(qint64 Value) override {
        if (Value < 0 || Value > m_lines) qFatal("the progress runs past the last line");
    }

private:
    qint64 m_lines;
};

// A context that checks each record as the index would take it: a heading path closed by one
// TAB and a locator of at most 255 characters.
TarnIndex::ExchangeContext CheckingContext() {
    static const auto locators = [] {
        auto made = std::make_shared<Galley::cLocators>();
        made->SetSorting(std::make_shared<Galley::Sorting>());
        return made;
    }();
    TarnIndex::ExchangeContext context;
    context.Locators = locators;
    context.SubheadingLevels = 3;
    context.AddRecord = [](const QString& Entry, const QString& Page) {
        if (!Entry.endsWith(QLatin1Char('\t')) || Entry.endsWith(QLatin1String("\t\t")) ||
            Page.size() > 255)
            qFatal("a record the index cannot hold");
        return qint32(1);
    };
    return context;
}

template <class Reader> void ReadBackup(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckingRun run(qint64(TarnIndex::SplitExchangeLines(bytes).size()));
    TarnIndex::ExchangeContext context = CheckingContext();
    Reader reader;
    try {
        reader.ImportBytes(run, context, bytes);
    } catch (const platform::Error&) {
        qFatal("a backup reader raised an error on its input");
    }
    if (reader.ImportFailed()) qFatal("reading bytes failed");
}

} // namespace

void CindexBackup(const std::uint8_t* data, std::size_t size) {
    ReadBackup<TarnIndex::ImportExport_Cindex>(data, size);
}

void MacrexBackup(const std::uint8_t* data, std::size_t size) {
    ReadBackup<TarnIndex::ImportExport_Macrex>(data, size);
}

} // namespace fuzz
