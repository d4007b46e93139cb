#pragma once

#include "app/data/RecordColumns.h"
#include "app/files/ImportExchange.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/app/files/RecordingRun.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <ostream>

// Texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tests {

// A heading path and locator as the tests write them: levels joined by "|", then " @ " and the
// locator.
inline QString Shown(const QString& Entry, const QString& Page) {
    QString entry = Entry;
    if (entry.endsWith(u'\t')) entry.chop(1);
    return entry.replace(u'\t', u'|') + QStringLiteral(" @ ") + Page;
}

// A context whose records are kept in memory, in the order they were added, with a locator
// object of its own.
struct MemoryContext {
    MemoryContext() {
        locators->SetSorting(std::make_shared<Galley::Sorting>());
        context.Locators = locators;
        context.AddRecord = [this](const QString& Entry, const QString& Page) {
            records << Shown(Entry, Page);
            return qint32(records.size());
        };
    }
    std::shared_ptr<Galley::cLocators> locators = std::make_shared<Galley::cLocators>();
    TarnIndex::ExchangeContext context;
    QStringList records;
};

// What a reader made of a file's bytes, read into a memory context.
template <class Reader> struct ReaderOutcome {
    QStringList records;
    QStringList errors;
    Reader reader;
};
template <class Reader>
ReaderOutcome<Reader> ReadBytes(const QByteArray& bytes, int subheadingLevels = 3,
                                int cancelAt = 0) {
    MemoryContext memory;
    memory.context.SubheadingLevels = subheadingLevels;
    RecordingRun run;
    run.cancelFromPoll = cancelAt;
    ReaderOutcome<Reader> read;
    read.reader.ImportBytes(run, memory.context, bytes);
    read.records = memory.records;
    read.errors = run.ErrorLines();
    return read;
}

// A file of tests/data read into a memory context: its records, and the field of each error
// line with its line number ("000007 [LOCATOR TOO LONG]").
template <class Reader> ReaderOutcome<Reader> ReadFixture(const QString& name) {
    MemoryContext memory;
    memory.context.SubheadingLevels = 3;
    RecordingRun run;
    ReaderOutcome<Reader> read;
    read.reader.Import(run, memory.context, QStringLiteral(TARN_TEST_DATA "/") + name);
    read.records = memory.records;
    for (const QString& error : run.ErrorLines())
        read.errors << error.section(u']', 0, 0).mid(6) + u']';
    return read;
}

// A scratch index whose "Grid" view the writers walk and the readers add to.
class ExchangeIndex : public IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        context.Records = &Grid();
        context.Locators = locators;
        context.SubheadingLevels = 3;
        context.AddRecord = [this](const QString& Entry, const QString& Page) {
            return Grid().AddEntry(Entry, Page);
        };
        context.AddStampedRecord = [this](const QString& Entry, const QString& Page,
                                          const TarnIndex::RecordStamps& Stamps) {
            return Grid().AddEntryInRun(Entry, Page, &Stamps).value(TarnIndex::colRecord).toInt();
        };
    }
    // Every record of the index, sorted, as Shown gives it.
    QStringList Stored() {
        QStringList rows;
        TarnIndex::TNP7Recordset& view = Grid();
        view.Requery();
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
            rows << Shown(view.Entry(), view.Page());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QByteArray Written(const QString& name) { return FileBytes(home.File(name)); }

    using Writer = bool (*)(TarnIndex::ExchangeContext&, const QString&, QString&);

    // Writes the view into a file and reads it back into the same index: every record then
    // stands twice, unchanged.
    template <class Reader> void ExpectRoundTrip(Writer write, const QString& name) {
        const QStringList before = Stored();
        QString error;
        const QString path = home.File(name);
        ASSERT_TRUE(write(context, path, error)) << error.toStdString();
        RecordingRun run;
        Reader reader;
        reader.Import(run, context, path);
        EXPECT_TRUE(run.errors.empty()) << run.ErrorLines().join(u'\n').toStdString();
        EXPECT_FALSE(reader.ImportFailed());
        QStringList expected;
        for (const QString& row : before)
            expected << row << row;
        expected.sort();
        EXPECT_EQ(Stored(), expected);
    }

    // An empty view: the notice, and an empty file in place of the old one.
    void ExpectEmptyExport(Writer write, const QString& name) {
        const QString path = home.File(name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        prompts.ExpectMessage();
        QString error;
        EXPECT_TRUE(write(context, path, error));
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].prompt,
                  QStringLiteral("There is nothing in the database to export."));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(FileBytes(path), QByteArray());
    }

    TarnIndex::ExchangeContext context;
};

} // namespace tests
