#include "app/aids/Acronyms.h"
#include "app/aids/AidMigration.h"
#include "app/config/V6Settings.h"
#include "platform/jet/FakeJetDatabase.h"
#include "tests/app/aids/AidFixture.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

using platform::JetColumn;
using platform::JetType;
using platform::JetValue;

JetValue Text(const char* text) {
    return JetValue::OfText(QString::fromUtf8(text));
}

class MigrationTest : public tests::AidFixture {
protected:
    void SetUp() override {
        AidFixture::SetUp();
        v6.AddTable(QStringLiteral("AutoComplete_60"),
                    {{QStringLiteral("Text"), JetType::Text, 255},
                     {QStringLiteral("Frequency"), JetType::Long, 4},
                     {QStringLiteral("Last Use"), JetType::DateTime, 8}});
        v6.AddTable(QStringLiteral("Translations_60"),
                    {{QStringLiteral("Text"), JetType::Text, 255},
                     {QStringLiteral("Translation"), JetType::Text, 255}});
        v6.AddTable(QStringLiteral("AutoEntry_60"),
                    {{QStringLiteral("Heading"), JetType::Text, 255},
                     {QStringLiteral("Action"), JetType::Integer, 2},
                     {QStringLiteral("PromoteChar"), JetType::Text, 5}});
        targets = TarnIndex::AidMigrationTargets();
        // The automatic-entry rows as the conversion hands them on.
        targets.AutoEntry = [this](const QString&) {
            return [this](const QString& heading, qint16 action, const QString& promote) {
                autoEntries.push_back(
                    QStringLiteral("%1|%2|%3").arg(heading).arg(action).arg(promote));
            };
        };
    }
    void Migrate() { TarnIndex::MigrateV6AidTables(v6, path, settings, targets); }

    platform::FakeJetDatabase v6;
    TarnIndex::V6Settings settings;
    TarnIndex::V6AidTargets targets;
    QStringList autoEntries;
};

TEST_F(MigrationTest, RowsReachTheVersion7TablesInOrder) {
    v6.AddRow(QStringLiteral("AutoComplete_60"),
              {Text("Smith"), JetValue::OfInteger(3), JetValue::OfDate(45000.5)});
    v6.AddRow(QStringLiteral("AutoComplete_60"),
              {Text("No count"), JetValue::Null(), JetValue::OfDate(45000)});
    v6.AddRow(QStringLiteral("AutoComplete_60"),
              {Text("No date"), JetValue::OfInteger(1), JetValue::Null()});
    v6.AddRow(QStringLiteral("AutoComplete_60"),
              {JetValue::Null(), JetValue::OfInteger(1), JetValue::OfDate(1)});
    v6.AddRow(QStringLiteral("AutoComplete_60"), {Text("Abbot"), Text("x"), JetValue::OfDate(1)});
    v6.AddRow(QStringLiteral("AutoComplete_60"),
              {Text("Abbot"), JetValue::OfInteger(2), JetValue::OfDate(45001)});
    v6.AddRow(QStringLiteral("Translations_60"), {Text("~e"), Text("\\'e9")});
    v6.AddRow(QStringLiteral("Translations_60"), {Text("[x]"), JetValue::Null()});
    v6.AddRow(QStringLiteral("AutoEntry_60"), {Text("Birds"), JetValue::OfInteger(1), Text(", ")});
    settings.General.TranslateForRTF = true;
    settings.Translation.From = {QString(), QStringLiteral("pp"), QString(), QString(),
                                 QStringLiteral("ff")};
    settings.Translation.To = {QStringLiteral("lost"), QStringLiteral("pages"),
                               QStringLiteral("lost"), QString(), QString()};
    // What the target holds already stays, and an acronym it holds is added again.
    {
        TarnIndex::Acronyms acronyms;
        ASSERT_TRUE(acronyms.Initialize(path));
        acronyms.AddNew(QStringLiteral("abc"), QStringLiteral("kept"));
        acronyms.CloseDataSource();
    }
    v6.AddTable(QStringLiteral("Acronyms_60"), {{QStringLiteral("Acronym"), JetType::Text, 6},
                                                {QStringLiteral("Expansion"), JetType::Text, 255}});
    v6.AddRow(QStringLiteral("Acronyms_60"), {Text("ABC"), Text("again")});
    v6.AddRow(QStringLiteral("Acronyms_60"), {JetValue::Null(), Text("no acronym")});

    Migrate();
    EXPECT_EQ(PendingNumber(), 0);
    EXPECT_EQ(Dump(QStringLiteral(
                  "SELECT Text, Frequency, \"Last Use\", SearchKey FROM AutoComplete ORDER BY ID")),
              "Smith|3|45000.5|smith\nAbbot|2|45001|abbot\n");
    EXPECT_EQ(Dump(QStringLiteral(
                  "SELECT Text, Translation, [In Entry Fields], [In Page Field], [Allow RTF] "
                  "FROM Translations ORDER BY ID")),
              "~e|\\'e9|-1|0|-1\npp|pages|0|-1|0\nff||0|-1|0\n");
    EXPECT_EQ(Dump(QStringLiteral("SELECT Acronym, Expansion FROM Acronyms ORDER BY ID")),
              "abc|kept\nABC|again\n");
    EXPECT_EQ(autoEntries, QStringList{QStringLiteral("Birds|1|, ")});
}

TEST_F(MigrationTest, AMissingTableSkipsOnlyItself) {
    v6.AddRow(QStringLiteral("AutoEntry_60"), {Text("Birds"), JetValue::OfInteger(0), Text("")});
    settings.Translation.From[0] = QStringLiteral("pp");
    settings.Translation.To[0] = QStringLiteral("pages");
    Migrate(); // no "Acronyms_60"
    EXPECT_EQ(Dump(QStringLiteral("SELECT Text FROM Translations")), "pp\n");
    EXPECT_EQ(Dump(QStringLiteral("SELECT Acronym FROM Acronyms")), "");
    EXPECT_EQ(autoEntries, QStringList{QStringLiteral("Birds|0|")});
}

// A version-6 table whose walk fails after its first rows.
class BrokenWalk : public platform::JetDatabase {
public:
    QString Name() const override { return QStringLiteral("broken.mdb"); }
    QStringList TableNames() const override { return {QStringLiteral("Acronyms_60")}; }
    std::unique_ptr<platform::JetRecordset> OpenTable(const QString& table) const override {
        if (table.compare(QLatin1String("Acronyms_60"), Qt::CaseInsensitive) != 0)
            RaiseTableNotFound(table);
        return std::make_unique<Walk>();
    }

private:
    class Walk : public platform::JetRecordset {
    public:
        Walk()
            : JetRecordset(QStringLiteral("Acronyms_60"),
                           {{QStringLiteral("Acronym"), JetType::Text, 6},
                            {QStringLiteral("Expansion"), JetType::Text, 255}}) {}

    protected:
        bool FetchRow(QList<JetValue>& values) override {
            if (++m_rows > 2)
                platform::Raise(3049, QStringLiteral("Jet"), QStringLiteral("damaged"));
            values = {JetValue::OfText(QStringLiteral("a%1").arg(m_rows)),
                      JetValue::OfText(QStringLiteral("x"))};
            return true;
        }

    private:
        int m_rows = 0;
    };
};

TEST_F(MigrationTest, AFailingWalkEndsItsTableAndKeepsItsRows) {
    BrokenWalk broken;
    TarnIndex::MigrateV6AidTables(broken, path, settings, targets);
    EXPECT_EQ(Dump(QStringLiteral("SELECT Acronym FROM Acronyms ORDER BY ID")), "a1\na2\n");
}

// The program's own target writes the automatic-entry rules into the index's table.
TEST_F(MigrationTest, AutomaticEntryRulesReachTheIndexFile) {
    v6.AddRow(QStringLiteral("AutoEntry_60"), {Text("Birds"), JetValue::OfInteger(1), Text(", ")});
    v6.AddRow(QStringLiteral("AutoEntry_60"), {Text("Cats"), JetValue::OfInteger(0), Text("")});
    v6.AddRow(QStringLiteral("AutoEntry_60"), {Text("No action"), JetValue::Null(), Text("")});
    targets.AutoEntry = TarnIndex::AidMigrationTargets().AutoEntry;
    Migrate();
    EXPECT_EQ(Dump(QStringLiteral("SELECT Heading, Action, PromoteChar FROM AutoEntry "
                                  "ORDER BY rowid")),
              "Birds|1|, \nCats|0|\n");
}

TEST_F(MigrationTest, ATargetThatCannotBeOpenedSkipsEveryTable) {
    v6.AddRow(QStringLiteral("AutoComplete_60"),
              {Text("Smith"), JetValue::OfInteger(3), JetValue::OfDate(45000.5)});
    const QString missing = home.File(QStringLiteral("missing.tr7"));
    TarnIndex::MigrateV6AidTables(v6, missing, settings, targets);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(PendingNumber(), 0);
}

TEST_F(MigrationTest, AJetFileIsOnlyRead) {
    const QString copy = home.File(QStringLiteral("old.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARN_TEST_DATA "/jet/testV1997.mdb"), copy));
    const auto digest = [&] {
        QFile file(copy);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    auto jet = platform::OpenJetDatabase(copy);
    TarnIndex::MigrateV6AidTables(*jet, path, settings, targets);
    jet.reset();
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(Dump(QStringLiteral("SELECT Text FROM AutoComplete")), "");
}

} // namespace
