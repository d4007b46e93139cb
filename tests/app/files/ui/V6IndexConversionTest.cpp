#include "app/files/ui/V6IndexConversion.h"
#include "platform/jet/FakeJetDatabase.h"
#include "platform/runtime/DateSerial.h"
#include "tests/app/files/FileMenuFixture.h"

#include <QDir>

using namespace TarnIndex;
using platform::FakeJetDatabase;
using platform::JetColumn;
using platform::JetType;
using platform::JetValue;

namespace {

struct V6Record {
    const char* entry;
    const char* page;
    const char* owner;
    bool deleted;
    bool marked;
};

class V6IndexConversion : public tests::FileMenuFixture {
protected:
    // A version-6 index holding the records in its record table (and, when asked, the same
    // records in "Tarn Index v60d" with " (d)" after each heading).
    std::shared_ptr<FakeJetDatabase> MakeV6(const QString& path, const QString& table,
                                            const std::vector<V6Record>& records) {
        auto jet = std::make_shared<FakeJetDatabase>(path);
        jet->AddTable(QStringLiteral("Index_Configuration"),
                      {JetColumn{QStringLiteral("Data"), JetType::Memo, 0}});
        jet->AddRow(QStringLiteral("Index_Configuration"), {JetValue::OfText(QString())});
        if (table.isEmpty()) return jet;
        jet->AddTable(table, {{QStringLiteral("Page")},
                              {QStringLiteral("Entry"), JetType::Memo, 0},
                              {QStringLiteral("DateCreated"), JetType::DateTime, 8},
                              {QStringLiteral("DateEdited"), JetType::DateTime, 8},
                              {QStringLiteral("Owner")},
                              {QStringLiteral("Editor")},
                              {QStringLiteral("Deleted"), JetType::Boolean, 1},
                              {QStringLiteral("Marked"), JetType::Boolean, 1}});
        for (const V6Record& r : records)
            jet->AddRow(table,
                        {JetValue::OfText(QString::fromUtf8(r.page)),
                         JetValue::OfText(QString::fromUtf8(r.entry).replace(u'|', u'\t')),
                         JetValue::OfDate(platform::ToDateSerial(QDateTime(QDate(2001, 2, 3), {}))),
                         JetValue::OfDate(platform::ToDateSerial(QDateTime(QDate(2002, 4, 5), {}))),
                         JetValue::OfText(QString::fromUtf8(r.owner)),
                         JetValue::OfText(QStringLiteral("ED")), JetValue::OfBoolean(r.deleted),
                         r.marked ? JetValue::OfBoolean(true) : JetValue::Null()});
        return jet;
    }
    bool Convert(QString& file, const std::shared_ptr<FakeJetDatabase>& jet, bool keep,
                 bool v60d = false) {
        opened.clear();
        const JetOpener opener = [&](const QString& path) {
            opened << path;
            if (!jet) platform::Raise(3343, QStringLiteral("Jet"), QStringLiteral("Not Jet"));
            return std::static_pointer_cast<platform::JetDatabase>(jet);
        };
        return ConvertV6Index(window, *db, opener, file, v60d, [keep] { return keep; });
    }
    // Heading path, locator, label, initials and dates of the converted index's records.
    QStringList ConvertedRecords(const QString& file) {
        auto source = platform::db::DBEngine::OpenDatabaseReadOnly(file);
        auto rs = source->OpenRecordset(QStringLiteral(
            "SELECT Entry, Page, Label, Creator, Editor, Created, Edited FROM [Index_70] "
            "ORDER BY [Record]"));
        QStringList rows;
        for (; !rs->EOF_(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(rs->FieldValue(0).toString().replace(u'\t', u'|'),
                             rs->FieldValue(1).toString(), rs->FieldValue(2).toString(),
                             rs->FieldValue(3).toString(), rs->FieldValue(4).toString(),
                             rs->FieldValue(5).toDate().toString(Qt::ISODate),
                             rs->FieldValue(6).toDate().toString(Qt::ISODate));
        source->Close();
        return rows;
    }
    QStringList Files() { return QDir(home.Path()).entryList(QDir::Files); }

    QStringList opened;
};

// Every record comes over with its dates and initials, codes converted; Deleted gives label 1
// (kept or removed as answered), Marked label 2, which a deleted record keeps.
TEST_F(V6IndexConversion, RecordsComeOverWithTheirLabelsAsAnswered) {
    const std::vector<V6Record> records = {
        {"Owls|/z1hidden/z0 text", "4", "AB", false, false},
        {"Gone", "5", "CD", true, false},
        {"Kept", "6", "EF", true, true},
        {"Capital /Z1 stays", "7", "GH", false, true},
    };
    const struct {
        bool keep;
        QStringList rows;
    } cases[] = {
        {false,
         {"Owls|/y2hidden/y0 text| 4 0 AB ED 2001-02-03 2002-04-05",
          "Kept| 6 2 EF ED 2001-02-03 2002-04-05",
          "Capital /Z1 stays| 7 2 GH ED 2001-02-03 2002-04-05"}},
        {true,
         {"Owls|/y2hidden/y0 text| 4 0 AB ED 2001-02-03 2002-04-05",
          "Gone| 5 1 CD ED 2001-02-03 2002-04-05", "Kept| 6 2 EF ED 2001-02-03 2002-04-05",
          "Capital /Z1 stays| 7 2 GH ED 2001-02-03 2002-04-05"}},
    };
    for (const auto& c : cases) {
        QFile::remove(home.File(QStringLiteral("Book.tr7")));
        QString file = home.File(QStringLiteral("Book.trx"));
        ASSERT_TRUE(Convert(file, MakeV6(file, QStringLiteral("Tarn Index v60"), records), c.keep));
        EXPECT_EQ(file, home.File(QStringLiteral("Book.tr7")));
        EXPECT_FALSE(db->IsOpen());
        EXPECT_EQ(ConvertedRecords(file), c.rows);
        EXPECT_EQ(Files(), QStringList{QStringLiteral("Book.tr7")});
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The ".trx" beside a chosen file is found whatever the case of its extension, and the
// "Tarn Index v60d" table is read when asked.
TEST_F(V6IndexConversion, ReadsTheSiblingTrxAndTheV60dTable) {
    QFile trx(home.File(QStringLiteral("Book.TRX")));
    ASSERT_TRUE(trx.open(QIODevice::WriteOnly));
    trx.close();
    QString file = home.File(QStringLiteral("Book.mdb"));
    auto jet = MakeV6(trx.fileName(), QStringLiteral("Tarn Index v60d"),
                      {{"Wrens", "1", "AB", false, false}});
    ASSERT_TRUE(Convert(file, jet, false, true));
    EXPECT_EQ(opened, QStringList{trx.fileName()});
    EXPECT_EQ(ConvertedRecords(file),
              QStringList{QStringLiteral("Wrens| 1 0 AB ED 2001-02-03 2002-04-05")});
}

// A conversion that fails says so and leaves no new file, so a second try is not refused; an
// existing ".tr7" is never replaced.
TEST_F(V6IndexConversion, AFailedConversionLeavesNoFile) {
    const QString book = home.File(QStringLiteral("Book.trx"));
    const struct {
        const char* name;
        std::shared_ptr<FakeJetDatabase> jet;
        const char* message;
    } cases[] = {
        {"unreadable", nullptr,
         "The index could not be created because the v6 index could not be opened."},
        {"no record table", MakeV6(book, {}, {}), "The index could not be converted: "},
        {"a record that cannot be written",
         MakeV6(book, QStringLiteral("Tarn Index v60"),
                {{"Owls", "1", "AB", false, false}, {"Wrens", "2", "ABCD", false, false}}),
         "The index could not be converted: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tests::ScriptedPrompts answers;
        answers.ExpectMessage();
        QString file = book;
        EXPECT_FALSE(Convert(file, c.jet, false));
        ASSERT_EQ(answers.Messages().size(), 1u);
        EXPECT_TRUE(answers.Messages()[0].prompt.startsWith(QString::fromUtf8(c.message)))
            << answers.Messages()[0].prompt.toStdString();
        EXPECT_TRUE(Files().isEmpty()) << Files().join(u' ').toStdString();
        EXPECT_FALSE(db->IsOpen());
    }

    QFile existing(home.File(QStringLiteral("Book.tr7")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    prompts.ExpectMessage();
    QString file = book;
    EXPECT_FALSE(Convert(file, MakeV6(book, QStringLiteral("Tarn Index v60"), {}), false));
    EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
        QStringLiteral("A version 7.0 file with the same name already exists.")));
    EXPECT_EQ(tests::FileBytes(existing.fileName()), QByteArray("mine"));
}

} // namespace

namespace {

// A version-6 template becomes "<name>.tp7" beside it with its settings, replacing an older one;
// a template that cannot be read raises and leaves the older one as it was.
TEST_F(V6IndexConversion, ATemplateConvertsBesideItAndReplacesOnlyWhenWhole) {
    const QString tpl = home.File(QStringLiteral("Setup.tpl"));
    const QString tp7 = home.File(QStringLiteral("Setup.tp7"));
    QFile older(tp7);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();

    const JetOpener unreadable = [](const QString&) -> std::shared_ptr<platform::JetDatabase> {
        platform::Raise(3343, QStringLiteral("Jet"), QStringLiteral("Not Jet"));
    };
    EXPECT_THROW(ConvertV6Template(tpl, unreadable), platform::Error);
    EXPECT_EQ(tests::FileBytes(tp7), QByteArray("older"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Setup.tp7")});

    const auto jet = MakeV6(tpl, {}, {});
    for (int run = 0; run < 2; ++run) {
        ConvertV6Template(tpl, [&](const QString&) { return jet; });
        EXPECT_EQ(Files(), QStringList{QStringLiteral("Setup.tp7")});
        auto converted = platform::db::DBEngine::OpenDatabaseReadOnly(tp7);
        EXPECT_TRUE(converted->Link().ResolveTable(QStringLiteral("Index_Configuration")));
        converted->Close();
    }
}

} // namespace
