#include "app/files/ui/JetIndexConversion.h"
#include "app/data/Undo.h"
#include "app/files/ui/MergeCommand.h"
#include "platform/db/DBEngine.h"
#include "platform/jet/FakeJetDatabase.h"
#include "platform/runtime/DateSerial.h"
#include "platform/system/SpecialFolders.h"
#include "tests/app/files/FileMenuFixture.h"

#include <QDir>

using namespace TarnIndex;
using platform::FakeJetDatabase;
using platform::JetColumn;
using platform::JetType;
using platform::JetValue;

namespace {

const QString kJetFixtures = QStringLiteral(TARN_TEST_DATA "/jet");

struct JetRecord {
    qint32 record;
    const char* entry; // levels joined by "|"
    const char* page;
    bool selected;
    qint16 label;
    const char* creator;
    qint32 id;
};

JetValue Text(const char* text) {
    return JetValue::OfText(QString::fromUtf8(text));
}

JetValue Day(int year, int month, int day) {
    return JetValue::OfDate(platform::ToDateSerial(QDateTime(QDate(year, month, day), {})));
}

// An index in the older Jet format as its Jet file holds it: the records, the configuration and
// the four aid tables, the completion list in its older layout without search keys.
std::shared_ptr<FakeJetDatabase> MakeJetIndex(const QString& path,
                                              const std::vector<JetRecord>& records) {
    auto jet = std::make_shared<FakeJetDatabase>(path);
    jet->AddTable(QStringLiteral("Index_70"), {{QStringLiteral("Record"), JetType::Long, 4},
                                               {QStringLiteral("Entry"), JetType::Memo, 0},
                                               {QStringLiteral("Page"), JetType::Text, 255},
                                               {QStringLiteral("Sort Key"), JetType::Text, 255},
                                               {QStringLiteral("Page Key"), JetType::Text, 255},
                                               {QStringLiteral("Selected"), JetType::Boolean, 1},
                                               {QStringLiteral("Label"), JetType::Integer, 2},
                                               {QStringLiteral("Created"), JetType::DateTime, 8},
                                               {QStringLiteral("Edited"), JetType::DateTime, 8},
                                               {QStringLiteral("Creator"), JetType::Text, 3},
                                               {QStringLiteral("Editor"), JetType::Text, 3},
                                               {QStringLiteral("ID"), JetType::Long, 4},
                                               {QStringLiteral("Find ID"), JetType::Long, 4}});
    for (const JetRecord& r : records)
        jet->AddRow(QStringLiteral("Index_70"),
                    {JetValue::OfInteger(r.record),
                     JetValue::OfText(QString::fromUtf8(r.entry).replace(u'|', u'\t')),
                     Text(r.page), Text("key"), Text("pkey"), JetValue::OfBoolean(r.selected),
                     JetValue::OfInteger(r.label), Day(2003, 1, 2), Day(2004, 5, 6),
                     Text(r.creator), Text("ED"), JetValue::OfInteger(r.id), JetValue::Null()});
    jet->AddTable(QStringLiteral("Index_Configuration"), {{QStringLiteral("Data"), JetType::Memo}});
    jet->AddRow(QStringLiteral("Index_Configuration"),
                {Text("[Index]\r\nConfig=Owls<Index:Rec>\r\n")});
    jet->AddTable(QStringLiteral("AutoComplete"),
                  {{QStringLiteral("ID"), JetType::Long, 4},
                   {QStringLiteral("Text")},
                   {QStringLiteral("Frequency"), JetType::Long},
                   {QStringLiteral("Last Use"), JetType::DateTime}});
    jet->AddRow(QStringLiteral("AutoComplete"), {JetValue::OfInteger(7), Text("/b1Barn/b0 Owls"),
                                                 JetValue::OfInteger(3), Day(2005, 7, 8)});
    jet->AddTable(QStringLiteral("Acronyms"), {{QStringLiteral("ID"), JetType::Long, 4},
                                               {QStringLiteral("Acronym")},
                                               {QStringLiteral("Expansion")}});
    jet->AddRow(QStringLiteral("Acronyms"), {JetValue::OfInteger(1), Text("RSPB"),
                                             Text("Royal Society for the Protection of Birds")});
    // The translations apply in the order of their IDs, which the table's own order need not
    // follow.
    jet->AddTable(QStringLiteral("Translations"),
                  {{QStringLiteral("ID"), JetType::Long, 4},
                   {QStringLiteral("Text")},
                   {QStringLiteral("Translation"), JetType::Memo},
                   {QStringLiteral("In Entry Fields"), JetType::Boolean},
                   {QStringLiteral("In Page Field"), JetType::Boolean},
                   {QStringLiteral("Allow RTF"), JetType::Boolean}});
    jet->AddRow(QStringLiteral("Translations"),
                {JetValue::OfInteger(9), Text("ff"), Text("following"), JetValue::OfBoolean(false),
                 JetValue::OfBoolean(true), JetValue::OfBoolean(false)});
    jet->AddRow(QStringLiteral("Translations"),
                {JetValue::OfInteger(2), Text("(c)"), Text("\\'a9"), JetValue::OfBoolean(true),
                 JetValue::OfBoolean(false), JetValue::OfBoolean(true)});
    jet->AddTable(QStringLiteral("AutoEntry"), {{QStringLiteral("Heading")},
                                                {QStringLiteral("Action"), JetType::Long},
                                                {QStringLiteral("PromoteChar"), JetType::Text, 2}});
    jet->AddRow(QStringLiteral("AutoEntry"),
                {Text("Owls"), JetValue::OfInteger(1), JetValue::OfText(QStringLiteral(", "))});
    return jet;
}

// The rows of a query on an index file, each row's values joined by " ", TABs shown as "|".
QStringList Rows(const QString& file, const QString& select) {
    auto source = platform::db::DBEngine::OpenDatabaseReadOnly(file);
    auto rs = source->OpenRecordset(select);
    QStringList rows;
    for (; !rs->EOF_(); rs->MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QVariant value = rs->FieldValue(i);
            if (value.isNull())
                values << QStringLiteral("-");
            else if (value.typeId() == QMetaType::QDateTime)
                values << value.toDate().toString(Qt::ISODate);
            else
                values << value.toString().replace(u'\t', u'|');
        }
        rows << values.join(u' ');
    }
    source->Close();
    return rows;
}

const std::vector<JetRecord> kRecords = {
    {1, "Owls|barn", "12", true, 3, "AB", 5},
    {4, "Wrens", "7-9", false, 0, "CD", 2},
};

// A Jet file whose record table cannot be read past its first row, as a damaged page reads.
class DamagedJet : public platform::JetDatabase {
public:
    explicit DamagedJet(std::shared_ptr<FakeJetDatabase> whole) : m_whole(std::move(whole)) {}
    QString Name() const override { return m_whole->Name(); }
    QStringList TableNames() const override { return m_whole->TableNames(); }
    std::unique_ptr<platform::JetRecordset> OpenTable(const QString& table) const override {
        return std::make_unique<Walk>(m_whole->OpenTable(table));
    }

private:
    class Walk : public platform::JetRecordset {
    public:
        explicit Walk(std::unique_ptr<platform::JetRecordset> rows)
            : JetRecordset(rows->TableName(), rows->Columns()), m_rows(std::move(rows)) {}

    protected:
        bool FetchRow(QList<JetValue>& values) override {
            if (m_rows->AtEnd()) return false;
            if (m_read++ == 1 && TableName() == QLatin1String("Index_70"))
                platform::Raise(3049, QStringLiteral("Jet"),
                                QStringLiteral("The database is damaged."));
            values.clear();
            for (int i = 0; i < Columns().size(); ++i)
                values << m_rows->Field(i);
            m_rows->MoveNext();
            return true;
        }

    private:
        std::unique_ptr<platform::JetRecordset> m_rows;
        int m_read = 0;
    };
    std::shared_ptr<FakeJetDatabase> m_whole;
};

class WindowsIndexConversion : public tests::FileMenuFixture {
protected:
    // An index in the older Jet format: a real Jet file under the name, whose tables the fake
    // reader gives.
    QString MakeSource(const QString& name, std::shared_ptr<platform::JetDatabase> jet) {
        const QString file = home.File(name);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(kJetFixtures + QStringLiteral("/testV1997.mdb"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        source = std::move(jet);
        return file;
    }
    JetOpener Opener() {
        return [this](const QString&) {
            if (!source) platform::Raise(3343, QStringLiteral("Jet"), QStringLiteral("Not Jet"));
            return source;
        };
    }
    QStringList Files() const { return QDir(home.Path()).entryList(QDir::Files | QDir::Hidden); }

    std::shared_ptr<platform::JetDatabase> source;
};

// Every field of every record comes over as the older Jet format stored it, with the
// configuration text and the four aid tables (the completion list given its search keys); the
// source stays as it was.
TEST_F(WindowsIndexConversion, EveryRecordFieldTheConfigurationAndTheAidTablesComeOver) {
    const QString book = MakeSource(QStringLiteral("Book.tr7"), nullptr);
    const QByteArray bytes = tests::FileBytes(book);
    const QString target = ConvertedIndexName(book);
    EXPECT_EQ(target, home.File(QStringLiteral("Book (converted).tr7")));
    QString error;
    ASSERT_TRUE(ConvertJetIndex(book, target, error, [&](const QString& path) {
        EXPECT_EQ(path, book);
        return MakeJetIndex(path, kRecords);
    })) << error.toStdString();

    EXPECT_EQ(Rows(target, QStringLiteral("SELECT Record, Entry, Page, [Sort Key], [Page Key], "
                                          "Selected, Label, Created, Edited, Creator, Editor, ID, "
                                          "[Find ID] FROM [Index_70] ORDER BY ID")),
              (QStringList{"4 Wrens 7-9 key pkey false 0 2003-01-02 2004-05-06 CD ED 2 -",
                           "1 Owls|barn 12 key pkey true 3 2003-01-02 2004-05-06 AB ED 5 -"}));
    EXPECT_EQ(Rows(target, QStringLiteral("SELECT Data FROM [Index_Configuration]")),
              QStringList{"[Index]\r\nConfig=Owls<Index:Rec>\r\n"});
    EXPECT_EQ(Rows(target, QStringLiteral("SELECT [Text], Frequency, [Last Use], SearchKey FROM "
                                          "[AutoComplete]")),
              QStringList{"/b1Barn/b0 Owls 3 2005-07-08 barn owls"});
    EXPECT_EQ(Rows(target, QStringLiteral("SELECT Acronym, Expansion FROM [Acronyms]")),
              QStringList{"RSPB Royal Society for the Protection of Birds"});
    EXPECT_EQ(Rows(target, QStringLiteral("SELECT ID, [Text], Translation, [In Entry Fields], "
                                          "[In Page Field], [Allow RTF] FROM [Translations] "
                                          "ORDER BY ID")),
              (QStringList{"2 (c) \\'a9 true false true", "9 ff following false true false"}));
    EXPECT_EQ(Rows(target, QStringLiteral("SELECT Heading, Action, PromoteChar FROM [AutoEntry]")),
              QStringList{"Owls 1 , "});
    EXPECT_EQ(tests::FileBytes(book), bytes);
    EXPECT_EQ(Files(), (QStringList{"Book (converted).tr7", "Book.tr7"}));
}

// A conversion that cannot be made whole says why in the program's words and leaves nothing
// new behind; a file already at the target stays byte for byte.
TEST_F(WindowsIndexConversion, AFailedConversionLeavesNothingAndKeepsTheTarget) {
    const QString target = home.File(QStringLiteral("Book (converted).tr7"));
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier conversion");
    }
    const auto without = [](const char* table) {
        auto jet = MakeJetIndex(QStringLiteral("Book.tr7"), kRecords);
        auto copy = std::make_shared<FakeJetDatabase>(QStringLiteral("Book.tr7"));
        for (const QString& name : jet->TableNames()) {
            if (name == QLatin1String(table)) continue;
            copy->AddTable(name, jet->Columns(name));
            for (auto rows = jet->OpenTable(name); !rows->AtEnd(); rows->MoveNext()) {
                QList<JetValue> values;
                for (int i = 0; i < rows->Columns().size(); ++i)
                    values << rows->Field(i);
                copy->AddRow(name, values);
            }
        }
        return copy;
    };
    // Initials longer than the record table's three characters cannot be written.
    auto tooLong = MakeJetIndex(QStringLiteral("Book.tr7"),
                                {kRecords[0], {9, "Bees", "3", false, 0, "ABCD", 9}});
    platform::SpecialFolder(platform::Folder::Temp); // made when missing
    const struct {
        const char* name;
        std::shared_ptr<platform::JetDatabase> jet;
        QString target;
        const char* error;
    } cases[] = {
        {"unreadable", nullptr, target, "The file '%1' could not be read: Not Jet"},
        {"a record table damaged after its first row",
         std::make_shared<DamagedJet>(MakeJetIndex(QStringLiteral("Book.tr7"), kRecords)), target,
         "The index '%1' could not be converted: The database is damaged."},
        {"no record table", without("Index_70"), target,
         "The file '%1' is not an index in the older Jet format."},
        {"a record that cannot be written", tooLong, target,
         "The index '%1' could not be converted: "},
        {"the source itself",
         MakeJetIndex(QStringLiteral("Book.tr7"), kRecords),
         {},
         "The converted index cannot take the place of the index it is made from."},
        {"the source by another path", MakeJetIndex(QStringLiteral("Book.tr7"), kRecords),
         home.File(QStringLiteral("tmp/../Book.tr7")),
         "The converted index cannot take the place of the index it is made from."},
        {"no such folder", MakeJetIndex(QStringLiteral("Book.tr7"), kRecords),
         home.File(QStringLiteral("gone/Book (converted).tr7")),
         "The index '%1' could not be converted: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString book = MakeSource(QStringLiteral("Book.tr7"), c.jet);
        const QByteArray bytes = tests::FileBytes(book);
        QString error;
        EXPECT_FALSE(ConvertJetIndex(book, c.target.isEmpty() ? book : c.target, error, Opener()));
        EXPECT_TRUE(
            error.startsWith(QString::fromUtf8(c.error).replace(QStringLiteral("%1"), book)))
            << error.toStdString();
        EXPECT_EQ(tests::FileBytes(book), bytes);
        EXPECT_EQ(tests::FileBytes(target), QByteArray("an earlier conversion"));
        EXPECT_EQ(Files(), (QStringList{"Book (converted).tr7", "Book.tr7"}));
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// Opening an older Jet-format index asks first, converts it into "<name> (converted).tr7" beside it
// and opens that: a notice names it, then the first sort. The source stays as it was.
TEST_F(WindowsIndexConversion, OpeningConvertsBesideTheIndexAndOpensTheConversion) {
    const QString book =
        MakeSource(QStringLiteral("Book.tr7"), MakeJetIndex(QStringLiteral("Book.tr7"), kRecords));
    const QByteArray bytes = tests::FileBytes(book);
    const QString converted = home.File(QStringLiteral("Book (converted).tr7"));
    menu->OpenJet = Opener();

    prompts.ExpectMessage(platform::vbNo);
    menu->OpenFile(book);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(QFileInfo::exists(converted));

    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();               // the notice naming the new index
    prompts.ExpectMessage();               // the first sort
    prompts.ExpectMessage(platform::vbNo); // no AutoComplete update
    menu->OpenFile(book);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), converted);
    EXPECT_EQ(OpenList(), converted);
    const auto& shown = prompts.Messages();
    ASSERT_EQ(shown.size(), 5u);
    for (const size_t question : {0, 1}) {
        EXPECT_EQ(shown[question].prompt,
                  QStringLiteral("The index you are trying to open is in the older Jet format. "
                                 "Would you like Tarn Index to convert it so that you can open "
                                 "it?\r\n\r\nThe original index will remain "
                                 "unaltered. A new index, 'Book (converted).tr7', will be created "
                                 "beside it and the original index's entries, settings and lists "
                                 "will be copied into it.\r\n\r\nDo you wish to convert the "
                                 "index?"));
        EXPECT_EQ(shown[question].buttons, platform::vbYesNo + platform::vbQuestion);
        EXPECT_EQ(shown[question].title, QStringLiteral("Convert Index?"));
    }
    EXPECT_EQ(shown[2].prompt, QStringLiteral("The converted index has been saved as '") +
                                   converted +
                                   QStringLiteral("'. The original index was left unaltered."));
    EXPECT_EQ(shown[3].prompt, QStringLiteral("Tarn Index will now sort this index for the first "
                                              "time. Click OK to continue."));
    db->ViewAsEntered(false);
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wrens"}));
    EXPECT_EQ(tests::FileBytes(book), bytes);
}

// An earlier "(converted)" file is replaced only when the user agrees, and then only by a whole
// conversion: a failed one is reported, opens nothing and keeps the earlier file.
TEST_F(WindowsIndexConversion, AnEarlierConversionIsReplacedOnlyWhenTheUserAgrees) {
    const QString earlier = MakeIndex(QStringLiteral("Book (converted).tr7"), {"Earlier"});
    const QByteArray earlierBytes = tests::FileBytes(earlier);
    const QString book =
        MakeSource(QStringLiteral("Book.tr7"), MakeJetIndex(QStringLiteral("Book.tr7"), kRecords));
    menu->OpenJet = Opener();
    const QStringList files = Files();

    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage(platform::vbNo);
    menu->OpenFile(book);
    EXPECT_FALSE(db->IsOpen());
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[1].prompt,
              QStringLiteral("The file '") + earlier +
                  QStringLiteral("' already exists. Do you want to replace it with a new "
                                 "conversion of the index?"));
    EXPECT_EQ(prompts.Messages()[1].buttons,
              platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(prompts.Messages()[1].title, QStringLiteral("Please Confirm"));
    EXPECT_EQ(tests::FileBytes(earlier), earlierBytes);

    {
        // Another copy of the program working in the earlier conversion keeps it.
        tests::HoldingCopy holder(earlier);
        ASSERT_TRUE(holder.Started());
        prompts.ExpectMessage(platform::vbYes);
        prompts.ExpectMessage();
        menu->OpenFile(book);
        EXPECT_FALSE(db->IsOpen());
        ASSERT_EQ(prompts.Messages().size(), 4u);
        EXPECT_EQ(prompts.Messages()[3].prompt,
                  QStringLiteral("The index '") + earlier +
                      QStringLiteral("' is open in another copy of Tarn Index, so it cannot be "
                                     "replaced."));
    }
    EXPECT_EQ(tests::FileBytes(earlier), earlierBytes);

    source = MakeJetIndex(QStringLiteral("Book.tr7"),
                          {kRecords[0], {9, "Bees", "3", false, 0, "ABCD", 9}});
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();
    menu->OpenFile(book);
    EXPECT_FALSE(db->IsOpen());
    ASSERT_EQ(prompts.Messages().size(), 7u);
    const platform::MessageRequest& failed = prompts.Messages()[6];
    EXPECT_TRUE(failed.prompt.startsWith(QStringLiteral("The index '") + book +
                                         QStringLiteral("' could not be converted: ")))
        << failed.prompt.toStdString();
    EXPECT_TRUE(failed.prompt.endsWith(QStringLiteral(" No new index was written.")));
    EXPECT_EQ(failed.title, QStringLiteral("Error"));
    EXPECT_EQ(tests::FileBytes(earlier), earlierBytes);
    EXPECT_EQ(Files(), files);

    source = MakeJetIndex(QStringLiteral("Book.tr7"), kRecords);
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();
    prompts.ExpectMessage();
    prompts.ExpectMessage(platform::vbNo);
    menu->OpenFile(book);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), earlier);
    db->ViewAsEntered(false);
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wrens"}));
}

// An older Jet-format index merges straight from its file: converted into a temporary file that is
// merged as one undo step and removed again; the source is never written. A conversion that
// fails is reported and adds nothing.
TEST_F(WindowsIndexConversion, AWindowsIndexMergesStraightFromItsFile) {
    MakeIndex(QStringLiteral("Birds.tr7"), {"Owls"});
    const QString book =
        MakeSource(QStringLiteral("Book.tr7"), MakeJetIndex(QStringLiteral("Book.tr7"), kRecords));
    const QByteArray bytes = tests::FileBytes(book);
    menu->OpenFile(path, true);
    const QString chosen = QStringLiteral("1\t") + home.Path() + QStringLiteral("\tBook.tr7");
    const QDir temporary(platform::SpecialFolder(platform::Folder::Temp));
    const QStringList leftBefore = temporary.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    prompts.ExpectOpenFile(chosen);
    MergeIndexFiles(window, Opener());
    EXPECT_EQ(prompts.Messages().size(), 0u);
    db->ViewAsEntered(false);
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Owls", "Wrens"}));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Merge 'Book.tr7'"));
    App::UndoObject().Undo_();
    EXPECT_EQ(Headings(), QStringList{"Owls"});

    source = MakeJetIndex(QStringLiteral("Book.tr7"),
                          {kRecords[0], {9, "Bees", "3", false, 0, "ABCD", 9}});
    prompts.ExpectOpenFile(chosen);
    prompts.ExpectMessage();
    MergeIndexFiles(window, Opener());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("The records of 'Book.tr7' could not be merged; none of them were added. "
                       "The index '") +
        book + QStringLiteral("' could not be converted: ")))
        << prompts.Messages()[0].prompt.toStdString();
    EXPECT_EQ(Headings(), QStringList{"Owls"});
    EXPECT_EQ(tests::FileBytes(book), bytes);
    EXPECT_EQ(temporary.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), leftBefore);
}

// The real Jet fixtures hold no index in the older Jet format (tests/data/jet/README.md). Each of
// them, and damaged copies (cut short, bytes overwritten), is refused by the conversion with a
// message and skipped by the merge, never crashing; nothing is left behind and the file stays
// byte for byte as it was.
TEST_F(WindowsIndexConversion, TheJetFixturesAndDamagedCopiesAreRefusedAndNeverWritten) {
    MakeIndex(QStringLiteral("Birds.tr7"), {"Owls"});
    menu->OpenFile(path, true);
    ASSERT_TRUE(db->IsOpen());
    const QString copy = home.File(QStringLiteral("Copy.tr7"));
    const struct {
        const char* name;
        std::function<void(QByteArray&)> damage;
    } variants[] = {
        {"whole", [](QByteArray&) {}},
        {"header only", [](QByteArray& b) { b.truncate(100); }},
        {"first page only", [](QByteArray& b) { b.truncate(b.size() > 4096 ? 4096 : 2048); }},
        {"cut in half", [](QByteArray& b) { b.truncate(b.size() / 2); }},
        {"last page missing", [](QByteArray& b) { b.chop(4096); }},
        {"second page overwritten",
         [](QByteArray& b) { b.replace(2048, 2048, QByteArray(2048, '\xFF')); }},
        {"catalog pages overwritten",
         [](QByteArray& b) { b.replace(4096, 3 * 4096, QByteArray(3 * 4096, '\xA5')); }},
        {"middle overwritten",
         [](QByteArray& b) { b.replace(b.size() / 2, 8192, QByteArray(8192, '\0')); }},
    };
    // Every fixture in every variant, written to the copy in turn.
    const auto eachCopy = [&](const std::function<void(const QByteArray&)>& check) {
        for (const QString& fixture :
             QDir(kJetFixtures).entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            for (const auto& variant : variants) {
                SCOPED_TRACE((fixture + u' ' + QString::fromLatin1(variant.name)).toStdString());
                QByteArray bytes = tests::FileBytes(kJetFixtures + u'/' + fixture);
                variant.damage(bytes);
                QFile file(copy);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(bytes);
                file.close();
                const QStringList files = Files();
                check(bytes);
                EXPECT_EQ(tests::FileBytes(copy), bytes);
                EXPECT_EQ(Files(), files);
            }
        }
    };
    eachCopy([&](const QByteArray&) {
        QString error;
        EXPECT_FALSE(ConvertJetIndex(copy, ConvertedIndexName(copy), error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("The file '") + copy + u'\''))
            << error.toStdString();
        EXPECT_NE(ProbeIndexFile(copy).Kind, IndexFileKind::JetIndex);
        EXPECT_EQ(MergeAnyIndexFile(*db, *db->GridRS(), copy, {}), MergeOutcome::NotAnIndex);
    });
    EXPECT_EQ(db->GridRS()->RecordCount(), 1);
    EXPECT_TRUE(prompts.Messages().empty());

    // Opened, a file the Jet reader cannot read, or one without a known record table, is
    // reported as no index.
    menu->CloseFile();
    eachCopy([&](const QByteArray&) {
        const size_t shown = prompts.Messages().size();
        prompts.ExpectMessage();
        menu->OpenFile(copy);
        EXPECT_FALSE(db->IsOpen());
        ASSERT_EQ(prompts.Messages().size(), shown + 1);
        EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
            QStringLiteral("The file: '") + copy + QStringLiteral("' could not be opened.")));
    });
}

} // namespace
