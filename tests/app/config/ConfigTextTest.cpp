#include "app/config/ConfigValues.h"
#include "app/config/ProgramConfigV7.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"

#include "tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

const QString kText = QStringLiteral("[Index]\r\nConfig=abc\r\n[Grid]\r\nRowHeight=20\r\n");

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A container opened on a file holding `text`.
class FileConfigTest : public ::testing::Test {
protected:
    void open(const QByteArray& text) {
        writeAll(path, text);
        qint16 code = -1;
        ASSERT_TRUE(config.OpenCfg(path, code));
        ASSERT_EQ(code, 0);
    }
    QVariant get(const QString& section, const QString& key, const QVariant& def = {}) {
        QVariant value;
        qint16 code = -1;
        EXPECT_TRUE(config.GetEntry(section, key, value, def, code));
        EXPECT_EQ(code, 0);
        return value;
    }

    QTemporaryDir dir;
    QString path = dir.filePath("test.cfg");
    ProgramConfigV7 config;
};

TEST_F(FileConfigTest, LooksUpSectionsAndKeysWithoutRegardToCase) {
    open(kText.toUtf8());
    EXPECT_EQ(get("index", "CONFIG"), "abc");
    EXPECT_EQ(get("GRID", "rowheight"), "20");
    EXPECT_FALSE(config.IsChanged());
}

TEST_F(FileConfigTest, AddsAMissingKeyAtTheEndOfItsSectionOnly) {
    open(kText.toUtf8());
    EXPECT_EQ(get("Index", "RowHeight", 7), 7);
    EXPECT_EQ(config.Lines(),
              QStringList({"[Index]", "Config=abc", "RowHeight=7", "[Grid]", "RowHeight=20"}));
    EXPECT_TRUE(config.IsChanged());
    // Stored as text: the next read gives the text form back.
    EXPECT_EQ(get("Index", "RowHeight", 0), "7");
}

TEST_F(FileConfigTest, KeysKeepTheirBlanksAndOnlyExactTrueAndFalseAreYesNo) {
    open("[S]\r\nKey = 1\r\na=true\r\nb=True\r\nc=False\r\nd=x=y\r\n");
    EXPECT_EQ(get("S", "Key", "none"), "none");
    EXPECT_EQ(get("S", "Key ", "none"), " 1");
    EXPECT_EQ(get("S", "a").typeId(), QMetaType::QString);
    EXPECT_EQ(get("S", "b"), QVariant(true));
    EXPECT_EQ(get("S", "c"), QVariant(false));
    EXPECT_EQ(get("S", "d"), "x=y");
}

TEST_F(FileConfigTest, PutEntryPlacesNewKeysAndSections) {
    open("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    qint16 code = 0;
    EXPECT_TRUE(config.PutEntry("A", "New", true, code));
    EXPECT_TRUE(config.PutEntry("B", "y", 2.5, code));
    EXPECT_TRUE(config.PutEntry("C", "z", qint32(-3), code));
    EXPECT_EQ(config.Lines(),
              QStringList({"[A]", "x=1", "New=True", "", "[B]", "y=2.5", "", "[C]", "z=-3"}));
}

TEST_F(FileConfigTest, OnlyTheFirstOfTwoEqualSectionsIsSeenOrChanged) {
    open("[A]\r\nx=1\r\n[a]\r\nx=2\r\ny=3\r\n");
    EXPECT_EQ(get("A", "x"), "1");
    EXPECT_EQ(get("A", "y", "d"), "d");
    EXPECT_EQ(config.Lines(), QStringList({"[A]", "x=1", "y=d", "[a]", "x=2", "y=3"}));
}

TEST_F(FileConfigTest, DeleteEntryRemovesTheLineWithoutMarkingAChange) {
    open(kText.toUtf8());
    qint16 code = -1;
    config.DeleteEntry("Grid", "RowHeight", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(config.Lines(), QStringList({"[Index]", "Config=abc", "[Grid]"}));
    EXPECT_FALSE(config.IsChanged());
}

TEST_F(FileConfigTest, EnumSectionsListsHeadersInTextOrder) {
    open("x\r\n[One]\r\n[Two\r\n[Three]\r\n");
    QStringList names{"kept"};
    config.EnumSections(names);
    EXPECT_EQ(names, QStringList({"One", "Three"}));
}

TEST_F(FileConfigTest, ClosingWritesAChangedTextWithCrLfAndOnlyThen) {
    open("[A]\nx=1\n");
    config.CloseCfg();
    EXPECT_EQ(readAll(path), "[A]\nx=1\n") << "an unchanged text is not rewritten";
    open("[A]\nx=1\n");
    qint16 code = 0;
    config.PutEntry("A", "y", "\u00e9", code);
    config.CloseCfg();
    EXPECT_FALSE(config.IsOpen());
    EXPECT_EQ(readAll(path), "[A]\r\nx=1\r\ny=\xc3\xa9\r\n");
}

// A value holding line breaks stays on its line in the file and reads back whole; the keys after
// it are still found and no stray key appears.
TEST_F(FileConfigTest, ValuesWithLineBreaksReadBackWholeFromTheFile) {
    const QString values[] = {"a\nb=1", "a\r\n[B]\r\nc=2", "\r", "100%\n%0A", QString(u'\uFDEF')};
    for (const QString& value : values) {
        open("[A]\r\n");
        qint16 code = 0;
        config.PutEntry("A", "x", value, code);
        config.PutEntry("A", "y", "after", code);
        config.CloseCfg();
        const QByteArray bytes = readAll(path);
        EXPECT_EQ(bytes.count('\n'), 3) << bytes.toStdString();
        open(bytes);
        EXPECT_EQ(get("A", "x"), value) << bytes.toStdString();
        EXPECT_EQ(get("A", "y"), "after");
        QStringList sections;
        config.EnumSections(sections);
        EXPECT_EQ(sections, QStringList({"A"}));
        config.CloseCfg();
    }
}

TEST_F(FileConfigTest, AFailedWriteReachesTheCallerAndKeepsTheTextOpen) {
    QDir(dir.path()).mkdir("sub");
    path = dir.filePath("sub/test.cfg");
    open("[A]\r\n");
    qint16 code = 0;
    config.PutEntry("A", "x", "1", code);
    QDir(dir.filePath("sub")).removeRecursively();
    EXPECT_THROW(config.CloseCfg(), platform::Error);
    EXPECT_TRUE(config.IsOpen());
}

TEST_F(FileConfigTest, OpeningTwiceOrAMissingFileFails) {
    open("[A]\r\n");
    qint16 code = 0;
    EXPECT_FALSE(config.OpenCfg(path, code));
    EXPECT_EQ(code, 8);
    EXPECT_EQ(config.Lines(), QStringList({"[A]"}));

    ProgramConfigV7 other;
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    EXPECT_FALSE(other.OpenCfg(dir.filePath("missing.cfg"), code));
    EXPECT_EQ(code, 6);
    EXPECT_FALSE(other.IsOpen());
    EXPECT_FALSE(prompts.Messages().at(0).prompt.isEmpty());
}

TEST(ConfigTextTest, ReadingAClosedContainerGivesCode1) {
    ProgramConfigV7 config;
    QVariant value;
    qint16 code = 0;
    EXPECT_FALSE(config.GetEntry("A", "x", value, 1, code));
    EXPECT_EQ(code, 1);
    config.DeleteEntry("A", "x", code);
    EXPECT_EQ(code, 1);
}

TEST(ConfigTextTest, LoadDefDataSplitsAtCrLfOnly) {
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one\ntwo"}},
        {"one\r\n\r\ntwo", {"one", "", "two"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        ProgramConfigV7 config;
        config.LoadDefData(c.text);
        EXPECT_EQ(config.Lines(), c.lines) << c.text.toStdString();
    }
}

TEST(ConfigEscapeTest, OnlyTextsHoldingReservedCharactersAreEscaped) {
    struct Case {
        QString text;
        QString reserved;
        QString stored;
    };
    const QString mark(u'\uFDEF');
    const Case cases[] = {
        {"plain 100% <text>", "\r\n", "plain 100% <text>"},
        {"", "\r\n", ""},
        {"a\r\nb", "\r\n", mark + "a%0D%0Ab"},
        {"50%\n", "\r\n", mark + "50%25%0A"},
        {"x,y", ",", mark + "x%2Cy"},
        {"a|b\tc", "|\t", mark + "a%7Cb%09c"},
        {mark + "x", "\r\n", mark + mark + "x"},
        {"%0A", "", "%0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeConfigText(c.text, c.reserved), c.stored) << c.text.toStdString();
        EXPECT_EQ(UnescapeConfigText(c.stored), c.text) << c.text.toStdString();
    }
    // Texts written before the escape existed read unchanged.
    for (const QString old : {"%0D%0A", "~013~010", "a%2", "%"})
        EXPECT_EQ(UnescapeConfigText(old), old);
}

TEST(ConfigEscapeTest, ListItemsHoldingTheirSeparatorReadBackInPlace) {
    struct Case {
        QStringList items;
        QString separator;
    };
    const Case cases[] = {
        {{"a", "b,c", "", " d "}, ","},
        {{"find <RecentSearches> this", "x<RecentSearches", "<RecentSearches>"},
         "<RecentSearches>"},
        {{"1<RecentReplaces>", "2"}, "<RecentReplaces>"},
    };
    for (const Case& c : cases) {
        const QString stored = JoinEscaped(c.items, c.separator);
        EXPECT_EQ(stored.count(c.separator), c.items.size() - 1) << stored.toStdString();
        EXPECT_EQ(SplitEscaped(stored, c.separator), c.items) << stored.toStdString();
    }
    // An item without its separator is stored as it stands.
    EXPECT_EQ(JoinEscaped({"<SD>1", "<SD>2"}, "<RecentSearches>"), "<SD>1<RecentSearches><SD>2");
    EXPECT_EQ(JoinWordList({"of", "smith, jones"}), "of," + QString(u'\uFDEF') + "smith%2C jones");
    EXPECT_EQ(SplitWordList(""), QStringList({""}));
}

TEST(ConfigEscapeTest, MacroListStringKeepsTabsAndSeparatorsInItsFields) {
    QList<MacroRecord> macros(kMacroCount);
    macros[0] = {"%{F11}", "Refresh Grid"};
    macros[1] = {"a\tb", "hint <:\t:> with separator"};
    macros[25] = {"{TAB}\t", ""};
    // The end of a macro and the start of its hint would form a separator with the TAB between.
    macros[2] = {"a<:", ":>b"};
    macros[3] = {"<:", ":>"};
    const QString stored = JoinMacroList(macros);
    EXPECT_EQ(stored.count(QStringLiteral("<:\t:>")), kMacroCount - 1);
    EXPECT_TRUE(stored.startsWith("%{F11}\tRefresh Grid<:\t:>"));
    EXPECT_EQ(SplitMacroList(stored), macros);

    // The reading rules of the unescaped form.
    const QList<MacroRecord> read = SplitMacroList("m1\th1\tignored<:\t:>m2");
    ASSERT_EQ(read.size(), kMacroCount);
    EXPECT_EQ(read[0], (MacroRecord{"m1", "h1"}));
    EXPECT_EQ(read[1], (MacroRecord{"m2", ""}));
    EXPECT_EQ(read[2], MacroRecord{});
    EXPECT_EQ(SplitMacroList(""), QList<MacroRecord>(kMacroCount));
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << QString::number(i) + "\t";
    EXPECT_EQ(SplitMacroList(many.join("<:\t:>")).last().Macro, "25");
}

// The database form on an index database.
class DatabaseConfigTest : public ::testing::Test {
protected:
    QString data() {
        auto rs = db->OpenRecordset("Index_Configuration", platform::db::dbOpenTable);
        rs->MoveFirst();
        return rs->Fields("Data").Value().toString();
    }

    QTemporaryDir dir;
    std::shared_ptr<platform::db::Database> db =
        platform::db::DBEngine::CreateDatabase(dir.filePath("index.tr7"));
    ProgramConfigV7 config;
};

TEST_F(DatabaseConfigTest, AFreshDatabaseGetsTheTableAndARowHoldingABlank) {
    qint16 code = -1;
    ASSERT_TRUE(config.OpenFromDatabase(*db, "Index_Configuration", "Data", code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(config.Lines(), QStringList({" "}));
    QVariant value;
    config.GetEntry("Grid", "RowHeight", value, qint16(1), code);
    config.CloseFromDatabase();
    EXPECT_EQ(data(), " \r\n\r\n[Grid]\r\nRowHeight=1\r\n");
}

TEST_F(DatabaseConfigTest, ReopeningReloadsWithoutWritingAndAnUnchangedTextStays) {
    qint16 code = -1;
    ASSERT_TRUE(config.OpenFromDatabase(*db, "Index_Configuration", "Data", code));
    config.PutEntry("A", "x", "1", code);
    ASSERT_TRUE(config.OpenFromDatabase(*db, "Index_Configuration", "Data", code));
    EXPECT_EQ(config.Lines(), QStringList({" "}));
    config.CloseFromDatabase();
    EXPECT_EQ(data(), " ");
}

TEST_F(DatabaseConfigTest, CopyToDatabaseCopiesTheTableOnce) {
    qint16 code = -1;
    ASSERT_TRUE(config.OpenFromDatabase(*db, "Index_Configuration", "Data", code));
    config.PutEntry("A", "x", "1", code);
    config.CloseFromDatabase();
    auto target = platform::db::DBEngine::CreateDatabase(dir.filePath("copy.tr7"));
    config.CopyToDatabase(*db, *target, "Index_Configuration", "Data", code);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(config.OpenFromDatabase(*target, "Index_Configuration", "Data", code));
    EXPECT_EQ(config.Lines(), QStringList({" ", "", "[A]", "x=1"}));
    config.CloseFromDatabase();
    config.CopyToDatabase(*db, *target, "Index_Configuration", "Data", code);
    EXPECT_EQ(code, 9) << "the table exists in the target";
    config.CopyToDatabase(*db, *target, "Missing", "Data", code);
    EXPECT_EQ(code, 11);
}

} // namespace
