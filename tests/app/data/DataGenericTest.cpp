#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/data/Undo.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefCollection.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Numbers.h"
#include "tests/support/RawSql.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using TarnIndex::Data_Generic;
using TarnIndex::kComponentErrorBase;
using TarnIndex::PendingError;

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using tests::RawSql;

// A database file with an acronym table (counter, unique key, expansion) opened as a dynaset.
class DataGenericTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = home.File(QStringLiteral("Aids.tr7"));
        qint32 status = -1;
        ASSERT_TRUE(wrapper.Create_Database(path, status));
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(wrapper.Open_DB(path));
        wrapper.xCreateTable(
            QStringLiteral("Acronyms"),
            {QStringLiteral("ID"), QStringLiteral("Acronym"), QStringLiteral("Expansion")},
            {4, 10, 10}, {0, 10, 255});
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
        wrapper.AddIndex(QStringLiteral("Acronyms"), QStringLiteral("Key"),
                         QStringLiteral("Acronym"), true, false);
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
        wrapper.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"));
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    }
    void TearDown() override {
        wrapper.Close_DB();
        while (platform::db::DBEngine::TransactionLevel() > 0)
            platform::db::DBEngine::Rollback();
        platform::SetUserLocale(QLocale::system());
        TarnIndex::ClearPendingError();
    }

    void AddAcronym(const QString& acronym, const QVariant& expansion) {
        wrapper.AppendBlank();
        ASSERT_EQ(PendingError().Number, 0);
        wrapper.SetFields(QStringLiteral("Acronym"), acronym);
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
        wrapper.SetFields(QStringLiteral("Expansion"), expansion);
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    }

    // Every row's acronym and expansion as "acronym=expansion", in the order the table has them.
    QStringList Rows() {
        QStringList rows;
        auto rs = wrapper.DatabaseObj()->OpenRecordset(
            QStringLiteral("SELECT * FROM [Acronyms] ORDER BY [ID]"));
        while (!rs->EOF_()) {
            const QVariant expansion = rs->Fields(QStringLiteral("Expansion")).Value();
            rows << rs->Fields(QStringLiteral("Acronym")).Value().toString() + u'=' +
                        (expansion.isNull() ? QStringLiteral("<null>") : expansion.toString());
            rs->MoveNext();
        }
        return rows;
    }

    tests::TempHome home;
    QString path;
    Data_Generic wrapper;
};

// Table and field names reach the engine's SQL in brackets with any "]" doubled, so a name with
// a "]" in it stays one name.
TEST_F(DataGenericTest, NamesWithAClosingBracketStayWhole) {
    const QString table = QStringLiteral("Odd]Table"), field = QStringLiteral("Key]Name");
    wrapper.xCreateTable(table, {QStringLiteral("ID"), field}, {4, 10}, {0, 10});
    ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    wrapper.OpenRecordsetAsDynaset(table, field);
    ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    for (const char* key : {"b", "a"}) {
        wrapper.AppendBlank();
        wrapper.SetFields(field, S(key));
    }
    wrapper.OpenRecordsetAsDynaset(table, field);
    ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    wrapper.MoveFirst();
    EXPECT_EQ(wrapper.Fields(field).toString(), S("a"));
    wrapper.Clear();
    EXPECT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    EXPECT_EQ(wrapper.RecordCount(), 0);
    wrapper.Close_DB();
    ASSERT_TRUE(wrapper.Open_DB(path));
    wrapper.DeleteTable(table);
    QStringList names;
    for (const auto& definition : wrapper.DatabaseObj()->TableDefs())
        names << definition.Name();
    EXPECT_FALSE(names.contains(table));
}

// ---------------------------------------------------------------------------------------------
// The wrapper's error codes.

struct CodeCase {
    const char* name;
    std::function<void(Data_Generic&)> action;
    qint32 code;
    const char* source;
};

class WrapperCodes : public DataGenericTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(WrapperCodes, ReportsNumberSourceAndText) {
    const CodeCase& c = GetParam();
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    c.action(wrapper);
    EXPECT_EQ(PendingError().Number, kComponentErrorBase + c.code);
    EXPECT_EQ(PendingError().Source, QString::fromLatin1(c.source));
    EXPECT_EQ(PendingError().Description, Data_Generic::ErrorMessage(c.code));
    EXPECT_FALSE(PendingError().Description.isEmpty());
}

const CodeCase kCodeCases[] = {
    {"ArrayBounds",
     [](Data_Generic& w) {
         w.xCreateTable(QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("B")}, {10},
                        {10, 10});
     },
     2000, "CreateTable"},
    {"FieldTheEngineRefuses",
     [](Data_Generic& w) {
         w.xCreateTable(QStringLiteral("T"), {QStringLiteral("A")}, {10}, {300});
     },
     2001, "CreateTable"},
    {"TableExists",
     [](Data_Generic& w) {
         w.xCreateTable(QStringLiteral("Acronyms"), {QStringLiteral("A")}, {10}, {10});
     },
     2002, "CreateTable"},
    {"IndexOnMissingTable",
     [](Data_Generic& w) {
         w.AddIndex(QStringLiteral("Missing"), QStringLiteral("I"), QStringLiteral("A"), false,
                    false);
     },
     2003, "AddIndex"},
    {"IndexWithoutDatabase",
     [](Data_Generic& w) {
         w.Close_DB();
         w.AddIndex(QStringLiteral("Acronyms"), QStringLiteral("I"), QStringLiteral("Acronym"),
                    false, false);
     },
     2004, "AddIndex"},
    {"UnknownBookmark", [](Data_Generic& w) { w.SetBookmark(QStringLiteral("xyz")); }, 2006,
     "Bookmark"},
    {"FieldCountWithoutRecordset",
     [](Data_Generic& w) {
         w.OpenRecordsetAsTable(QStringLiteral("Missing"));
         w.FieldCount();
     },
     2008, "FieldCount"},
    {"AppendWithoutRecordset",
     [](Data_Generic& w) {
         w.OpenRecordsetAsTable(QStringLiteral("Missing"));
         w.AppendBlank();
     },
     2009, "AppendBlank"},
    {"FieldNameOutOfRange", [](Data_Generic& w) { w.FieldName(3); }, 2010, "FieldName"},
    {"FieldTypeOutOfRange", [](Data_Generic& w) { w.FieldType(3); }, 2011, "FieldType"},
    {"ReadUnknownField", [](Data_Generic& w) { w.Fields(QStringLiteral("Nothing")); }, 2012,
     "Fields"},
    {"WriteTooLong",
     [](Data_Generic& w) { w.SetFields(QStringLiteral("Acronym"), QString(11, u'x')); }, 2013,
     "Fields"},
    {"WriteDuplicate",
     [](Data_Generic& w) {
         w.AppendBlank();
         w.SetFields(QStringLiteral("Acronym"), QStringLiteral("ABC"));
     },
     2014, "Fields"},
    {"NothingModified",
     [](Data_Generic& w) {
         w.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"));
         w.LastModified();
     },
     2015, "LastModified"},
    {"TableRecordsetOfMissingTable",
     [](Data_Generic& w) { w.OpenRecordsetAsTable(QStringLiteral("Missing")); }, 2016,
     "Open_Recordset"},
    {"TableRecordsetWithMissingIndex",
     [](Data_Generic& w) {
         w.OpenRecordsetAsTable(QStringLiteral("Acronyms"), QStringLiteral("Missing"));
     },
     2016, "Open_Recordset"},
    {"DynasetOfMissingTable",
     [](Data_Generic& w) { w.OpenRecordsetAsDynaset(QStringLiteral("Missing")); }, 2016,
     "Open_Recordset"},
    {"OrderByMissingField", [](Data_Generic& w) { w.OrderByFields(QStringLiteral("Missing")); },
     2016, "Open_Recordset"},
    {"FieldSizeOutOfRange", [](Data_Generic& w) { w.FieldSize(3); }, 2017, "FieldSize"},
};

INSTANTIATE_TEST_SUITE_P(Data, WrapperCodes, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataGenericErrorMessage, NumbersOutsideTheCodesHaveNoText) {
    EXPECT_EQ(Data_Generic::ErrorMessage(1999), QString());
    EXPECT_EQ(Data_Generic::ErrorMessage(2018), QString());
    EXPECT_EQ(Data_Generic::ErrorMessage(2005),
              QStringLiteral("Could not add specified index to the current table"));
    EXPECT_EQ(Data_Generic::ErrorMessage(2007),
              QStringLiteral("Specified Database could not be opened"));
}

TEST_F(DataGenericTest, GuardedMemberClearsAnEarlierFailure) {
    wrapper.FieldName(9);
    ASSERT_NE(PendingError().Number, 0);
    wrapper.FieldCount();
    EXPECT_EQ(PendingError().Number, 0);
}

// ---------------------------------------------------------------------------------------------
// Databases and record sources.

TEST_F(DataGenericTest, OpenFailureAnswersNoAndHoldsNoDatabase) {
    EXPECT_EQ(wrapper.NameOnly(), QStringLiteral("Aids.tr7"));
    EXPECT_FALSE(wrapper.Open_DB(home.File(QStringLiteral("None.tr7"))));
    EXPECT_EQ(wrapper.DatabaseObj(), nullptr);
    EXPECT_EQ(wrapper.RecordsetObj(), nullptr);
    EXPECT_NE(PendingError().Number, 0);
}

TEST_F(DataGenericTest, CreateDatabaseReplacesAFileAndReportsFailure) {
    const QString other = home.File(QStringLiteral("Other.tr7"));
    WriteBytes(other, "not a database");
    qint32 status = -1;
    EXPECT_TRUE(wrapper.Create_Database(other, status));
    EXPECT_EQ(status, 0);
    Data_Generic second;
    EXPECT_TRUE(second.Open_DB(other));
    EXPECT_EQ(second.DatabaseObj()->TableDefs().Count(), 0);

    EXPECT_FALSE(wrapper.Create_Database(home.File(QStringLiteral("no/such/dir/X.tr7")), status));
    EXPECT_NE(status, 0);
    EXPECT_EQ(status, PendingError().Number);

    // An index that another opener works in (it holds the index's lock) is not replaced.
    second.DatabaseObj()->Execute(QStringLiteral("CREATE TABLE [Kept] (Name text(10))"));
    const TarnIndex::Undo::IndexLock held = TarnIndex::Undo::LockIndex(other);
    ASSERT_TRUE(held.file);
    EXPECT_FALSE(wrapper.Create_Database(other, status));
    EXPECT_NE(status, 0);
    second.Close_DB();
    ASSERT_TRUE(second.Open_DB(other));
    EXPECT_EQ(second.DatabaseObj()->TableDefs().Count(), 1);
}

struct SourceCase {
    const char* name;
    std::function<void(Data_Generic&)> open;
    const char* source;
    int type;
    const char* order; // acronyms in the order the record set gives them
};

class RecordSources : public DataGenericTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(RecordSources, NameTheRowsInTheirOrder) {
    const SourceCase& c = GetParam();
    AddAcronym(QStringLiteral("B"), QStringLiteral("Zulu"));
    AddAcronym(QStringLiteral("C"), QStringLiteral("Alpha"));
    AddAcronym(QStringLiteral("A"), QStringLiteral("Alpha"));
    c.open(wrapper);
    ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    EXPECT_EQ(wrapper.RecordSource(), QString::fromLatin1(c.source));
    EXPECT_EQ(wrapper.RecordsetObj()->Type(), c.type);
    QString order;
    for (wrapper.MoveFirst(); !wrapper.TailOFile(); wrapper.MoveNext())
        order += wrapper.Fields(QStringLiteral("Acronym")).toString();
    EXPECT_EQ(order, QString::fromLatin1(c.order));
}

const SourceCase kSourceCases[] = {
    {"DynasetUnordered",
     [](Data_Generic& w) { w.OpenRecordsetAsDynaset(QStringLiteral("Acronyms")); },
     "SELECT * FROM [Acronyms]", platform::db::dbOpenDynaset, "BCA"},
    {"DynasetByTwoFields",
     [](Data_Generic& w) {
         w.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"), QStringLiteral("Expansion;Acronym"));
     },
     "SELECT * FROM [Acronyms] ORDER BY [Expansion], [Acronym]", platform::db::dbOpenDynaset,
     "ACB"},
    {"TableOnIndex",
     [](Data_Generic& w) {
         w.OpenRecordsetAsTable(QStringLiteral("Acronyms"), QStringLiteral("Key"));
     },
     "Acronyms", platform::db::dbOpenTable, "ABC"},
    {"TableThenEmptyOrder",
     [](Data_Generic& w) {
         w.OpenRecordsetAsTable(QStringLiteral("Acronyms"), QStringLiteral("Key"));
         w.OrderByFields({});
     },
     "SELECT * FROM [Acronyms]", platform::db::dbOpenDynaset, "BCA"},
    {"OrderChangedLater",
     [](Data_Generic& w) {
         w.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"));
         w.OrderByFields(QStringLiteral("Acronym"));
     },
     "SELECT * FROM [Acronyms] ORDER BY [Acronym]", platform::db::dbOpenDynaset, "ABC"},
};

INSTANTIATE_TEST_SUITE_P(Data, RecordSources, ::testing::ValuesIn(kSourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataGenericTest, TableIndexCanBeReadAndChanged) {
    wrapper.OpenRecordsetAsTable(QStringLiteral("Acronyms"));
    EXPECT_EQ(wrapper.Index(), QString());
    wrapper.SetIndex(QStringLiteral("Key"));
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.Index(), QStringLiteral("Key"));
}

// ---------------------------------------------------------------------------------------------
// Tables and indexes.

TEST_F(DataGenericTest, CreateTableMakesCounterAndLeavesOutUnknownTypes) {
    wrapper.xCreateTable(QStringLiteral("Log"),
                         {QStringLiteral("Record"), QStringLiteral("Ratio"), QStringLiteral("Note"),
                          QStringLiteral("When"), QStringLiteral("Done"), QStringLiteral("Small")},
                         {4, 7, 12, 8, 1, 3}, {0, 0, 0, 0, 0, 0});
    ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    const auto table = wrapper.DatabaseObj()->TableDefs().Item(QStringLiteral("Log"));
    ASSERT_EQ(table.Fields().size(), 5u); // the type-7 field is left out
    EXPECT_EQ(table.FindField(QStringLiteral("Ratio")), nullptr);
    EXPECT_TRUE(table.Fields()[0].Attributes & platform::db::dbAutoIncrField);
    EXPECT_EQ(table.FindField(QStringLiteral("Note"))->Type, platform::db::dbMemo);

    wrapper.OpenRecordsetAsDynaset(QStringLiteral("Log"));
    wrapper.AppendBlank();
    wrapper.AppendBlank();
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Record")), QStringLiteral("2"));
    EXPECT_TRUE(wrapper.FindRecord(1));
    EXPECT_EQ(wrapper.Fields(0).toInt(), 1);
    EXPECT_FALSE(wrapper.FindRecord(7));
}

TEST_F(DataGenericTest, CreateTableCountsOnlyAFirstIdOrRecordField) {
    wrapper.xCreateTable(QStringLiteral("T"), {QStringLiteral("Text"), QStringLiteral("ID")},
                         {10, 4}, {20, 0});
    ASSERT_EQ(PendingError().Number, 0);
    const auto table = wrapper.DatabaseObj()->TableDefs().Item(QStringLiteral("T"));
    EXPECT_FALSE(table.Fields()[1].Attributes & platform::db::dbAutoIncrField);
}

TEST_F(DataGenericTest, CreateTableFailuresLeaveTablesAsTheyWere) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    wrapper.xCreateTable(QStringLiteral("T"), {QStringLiteral("A")}, {10, 10}, {10, 10});
    EXPECT_EQ(PendingError().Number, kComponentErrorBase + 2000);
    wrapper.xCreateTable(QStringLiteral("Acronyms"), {QStringLiteral("Other")}, {10}, {5});
    EXPECT_EQ(PendingError().Number, kComponentErrorBase + 2002);

    const auto tables = wrapper.DatabaseObj()->TableDefs();
    EXPECT_EQ(tables.Count(), 1);
    EXPECT_EQ(tables.Item(0).Fields().size(), 3u);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("ABC=Alphabet")});
}

TEST_F(DataGenericTest, AddIndexListsFieldsAndMakesPrimaryIndexesUnique) {
    wrapper.xCreateTable(QStringLiteral("AutoEntry"),
                         {QStringLiteral("Heading"), QStringLiteral("Action")}, {10, 10}, {50, 50});
    wrapper.AddIndex(QStringLiteral("AutoEntry"), QStringLiteral("Both"),
                     QStringLiteral("Heading;Action"), false, true);
    ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    const auto table = wrapper.DatabaseObj()->TableDefs().Item(QStringLiteral("AutoEntry"));
    ASSERT_EQ(table.Indexes().size(), 1u);
    EXPECT_EQ(table.Indexes()[0].Fields,
              QStringList({QStringLiteral("Heading"), QStringLiteral("Action")}));
    EXPECT_TRUE(table.Indexes()[0].Unique);
}

TEST_F(DataGenericTest, DeleteTableDropsItAndRaisesWhenMissing) {
    wrapper.xCreateTable(QStringLiteral("T"), {QStringLiteral("A")}, {10}, {10});
    wrapper.DeleteTable(QStringLiteral("T"));
    EXPECT_EQ(wrapper.DatabaseObj()->TableDefs().Count(), 1);
    EXPECT_THROW(wrapper.DeleteTable(QStringLiteral("T")), platform::Error);
}

// ---------------------------------------------------------------------------------------------
// Fields.

TEST_F(DataGenericTest, FieldsByNameGiveTextFormsAndByPositionStoredValues) {
    AddAcronym(QStringLiteral("ABC"), QVariant());
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Expansion")), QVariant(QString()));
    EXPECT_FALSE(wrapper.Fields(2).isValid());
    EXPECT_EQ(wrapper.Fields(1), QVariant(QStringLiteral("ABC")));
    EXPECT_EQ(wrapper.Fields(QStringLiteral("ID")), QVariant(QStringLiteral("1")));
    EXPECT_EQ(wrapper.Fields(0).typeId(), QMetaType::Int);
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.FieldCount(), 3);
    EXPECT_EQ(wrapper.FieldName(2), QStringLiteral("Expansion"));
    EXPECT_EQ(wrapper.FieldType(1), platform::db::dbText);
    EXPECT_EQ(wrapper.FieldSize(1), 10);
}

TEST_F(DataGenericTest, FieldTextFormsOfEachType) {
    platform::SetUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 7));
    EXPECT_EQ(TarnIndex::FieldText(QVariant()), QString());
    EXPECT_EQ(TarnIndex::FieldText(true), QStringLiteral("True"));
    EXPECT_EQ(TarnIndex::FieldText(false), QStringLiteral("False"));
    EXPECT_EQ(TarnIndex::FieldText(qint16(-12)), QStringLiteral("-12"));
    EXPECT_EQ(TarnIndex::FieldText(2.5), QStringLiteral("2.5"));
    EXPECT_TRUE(TarnIndex::FieldText(when).startsWith(QStringLiteral("3/9/2024 2:05:07")));
}

TEST_F(DataGenericTest, FailedFieldWritesLeaveNoEditOpen) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    AddAcronym(QStringLiteral("XYZ"), QStringLiteral("End"));
    wrapper.SetFields(QStringLiteral("Acronym"), QStringLiteral("ABC"));
    EXPECT_EQ(PendingError().Number, kComponentErrorBase + 2014);
    EXPECT_EQ(wrapper.RecordsetObj()->EditMode(), platform::db::dbEditNone);
    wrapper.SetFields(QStringLiteral("Acronym"), QString(11, u'x'));
    EXPECT_EQ(PendingError().Number, kComponentErrorBase + 2013);
    EXPECT_EQ(wrapper.RecordsetObj()->EditMode(), platform::db::dbEditNone);

    // The row keeps its values, and the record set goes on working.
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("XYZ"));
    wrapper.MovePrevious();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("ABC"));
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("ABC=Alphabet"), QStringLiteral("XYZ=End")}));
}

TEST_F(DataGenericTest, FieldMembersDoNothingWithoutADatabasePath) {
    Data_Generic idle;
    idle.SetFields(QStringLiteral("A"), 1);
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(idle.FieldCount(), 0);
    EXPECT_EQ(idle.FieldName(0), QString());
    idle.MoveFirst();
    EXPECT_EQ(PendingError().Number, platform::errObjectNotSet);
    EXPECT_TRUE(idle.TailOFile());
    EXPECT_FALSE(idle.HeadOFile());
    EXPECT_EQ(PendingError().Number, 0);
}

// ---------------------------------------------------------------------------------------------
// Rows, positions and bookmarks.

TEST_F(DataGenericTest, AppendBlankMakesTheNewRowCurrent) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    wrapper.MoveFirst();
    wrapper.AppendBlank();
    EXPECT_EQ(wrapper.Bookmark(), wrapper.LastModified());
    EXPECT_EQ(wrapper.AbsolutePosition(), 1);
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QString());
}

TEST_F(DataGenericTest, BookmarkTextReturnsToItsRow) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    AddAcronym(QStringLiteral("DEF"), QStringLiteral("Defence"));
    wrapper.MoveFirst();
    const QString mark = wrapper.Bookmark();
    ASSERT_FALSE(mark.isEmpty());
    wrapper.MoveLast();
    wrapper.SetBookmark(mark);
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("ABC"));
    wrapper.SetAbsolutePosition(1);
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("DEF"));
}

TEST_F(DataGenericTest, DeleteOnLastRowLeavesTheNewLastRowCurrent) {
    AddAcronym(QStringLiteral("A"), QStringLiteral("1"));
    AddAcronym(QStringLiteral("B"), QStringLiteral("2"));
    AddAcronym(QStringLiteral("C"), QStringLiteral("3"));
    wrapper.MoveLast();
    wrapper.Delete();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("B"));
    wrapper.MoveFirst();
    wrapper.Delete();
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("B"));
}

TEST_F(DataGenericTest, DeleteOnOnlyRowLeavesAnEmptyRecordsetAndNoFailure) {
    AddAcronym(QStringLiteral("A"), QStringLiteral("1"));
    wrapper.Delete();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_TRUE(wrapper.HeadOFile());
    EXPECT_TRUE(wrapper.TailOFile());
    EXPECT_EQ(wrapper.RecordCount(), 0);
}

TEST_F(DataGenericTest, DeleteAllRemovesTheRowsWithoutAFailure) {
    for (const char* key : {"A", "B", "C", "D"})
        AddAcronym(S(key), S(key));
    wrapper.DeleteAll();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.RecordCount(), 0);
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(DataGenericTest, DeleteAllEndsWhenRowsCannotBeDeleted) {
    AddAcronym(QStringLiteral("A"), QStringLiteral("1"));
    AddAcronym(QStringLiteral("B"), QStringLiteral("2"));
    RawSql(path, "CREATE TRIGGER Keep BEFORE DELETE ON Acronyms BEGIN "
                 "SELECT RAISE(ABORT, 'kept'); END");
    wrapper.DeleteAll();
    EXPECT_NE(PendingError().Number, 0);
    EXPECT_EQ(Rows().size(), 2);
}

TEST_F(DataGenericTest, RecordCountIsExactAndClearsThePendingError) {
    EXPECT_EQ(wrapper.RecordCount(), 0);
    AddAcronym(QStringLiteral("A"), QStringLiteral("1"));
    AddAcronym(QStringLiteral("B"), QStringLiteral("2"));
    AddAcronym(QStringLiteral("C"), QStringLiteral("3"));
    wrapper.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"));
    wrapper.FieldName(10);
    ASSERT_NE(PendingError().Number, 0);
    EXPECT_EQ(wrapper.RecordCount(), 3); // no move to the last row first
    EXPECT_EQ(PendingError().Number, 0);
    wrapper.DeleteAll();
    wrapper.FieldName(10);
    EXPECT_EQ(wrapper.RecordCount(), 0);
    EXPECT_EQ(PendingError().Number, 0);
}

TEST_F(DataGenericTest, ClearEmptiesTheTableAndTheRecordsetShowsIt) {
    AddAcronym(QStringLiteral("A"), QStringLiteral("1"));
    AddAcronym(QStringLiteral("B"), QStringLiteral("2"));
    wrapper.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"), QStringLiteral("Acronym"));
    wrapper.Clear();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(wrapper.RecordCount(), 0);
    EXPECT_TRUE(wrapper.TailOFile());
    wrapper.MoveFirst();
    EXPECT_EQ(PendingError().Number, platform::db::dbErrNoCurrentRecord);
    AddAcronym(QStringLiteral("A"), QStringLiteral("again"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("A=again")});
}

TEST_F(DataGenericTest, TransactionsCommitThroughTheWorkspace) {
    wrapper.StartTransaction();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 1);
    AddAcronym(QStringLiteral("A"), QStringLiteral("1"));
    wrapper.EndTransaction();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("A=1")});
    EXPECT_THROW(wrapper.EndTransaction(), platform::Error);
}

// ---------------------------------------------------------------------------------------------
// Dates as text.

class DateTexts : public ::testing::TestWithParam<QLocale> {
protected:
    void TearDown() override { platform::SetUserLocale(QLocale::system()); }
};

TEST_P(DateTexts, ReadBackWholeWithFourDigitYears) {
    platform::SetUserLocale(GetParam());
    for (const QDateTime& when : {QDateTime(QDate(1950, 1, 2), QTime(0, 0, 0)),
                                  QDateTime(QDate(2049, 12, 31), QTime(23, 59, 58)),
                                  QDateTime(QDate(2024, 7, 4), QTime(9, 3, 1))}) {
        const QString text = TarnIndex::DateTimeText(when);
        EXPECT_TRUE(text.contains(QString::number(when.date().year()))) << text.toStdString();
        const auto back = TarnIndex::DateTimeFromText(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_EQ(*back, when) << text.toStdString();
    }
    EXPECT_FALSE(TarnIndex::DateTimeFromText(QStringLiteral("soon")).has_value());
}

INSTANTIATE_TEST_SUITE_P(Data, DateTexts,
                         ::testing::Values(QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::German, QLocale::Germany),
                                           QLocale(QLocale::English, QLocale::UnitedKingdom)));

// ---------------------------------------------------------------------------------------------
// List files.

// A translation table with text, yes/no, number and date fields, exported and imported.
class ListFileTest : public DataGenericTest {
protected:
    void SetUp() override {
        DataGenericTest::SetUp();
        wrapper.xCreateTable(QStringLiteral("Translations"),
                             {QStringLiteral("ID"), QStringLiteral("Text"),
                              QStringLiteral("Translation"), QStringLiteral("In Page Field"),
                              QStringLiteral("Uses"), QStringLiteral("Last Use")},
                             {4, 10, 12, 1, 4, 8}, {0, 20, 0, 0, 0, 0});
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
        file = home.File(QStringLiteral("list.trn"));
    }

    const QString kFields = QStringLiteral("Text;Translation;In Page Field;Uses;Last Use");
    QString file;
};

TEST_F(ListFileTest, ExportThenImportGivesTheSameRows) {
    platform::SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    wrapper.OpenRecordsetAsDynaset(QStringLiteral("Translations"));
    const QDateTime when(QDate(2023, 11, 30), QTime(8, 15, 42));
    struct Row {
        QString text;
        QVariant translation, inPage, uses, lastUse;
    };
    const std::vector<Row> rows = {
        {S("caf\xc3\xa9"), S("Kaffee \xe2\x98\x95"), true, 12, when},
        {S("\xce\xb1\xce\xb2"), QVariant(), false, QVariant(), QVariant()},
        {S("zebra"), S("Zebra"), false, -3, when.addDays(-400)},
    };
    for (const Row& row : rows) {
        wrapper.AppendBlank();
        wrapper.SetFields(QStringLiteral("Text"), row.text);
        wrapper.SetFields(QStringLiteral("Translation"), row.translation);
        wrapper.SetFields(QStringLiteral("In Page Field"), row.inPage);
        wrapper.SetFields(QStringLiteral("Uses"), row.uses);
        wrapper.SetFields(QStringLiteral("Last Use"), row.lastUse);
        ASSERT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    }
    ASSERT_TRUE(wrapper.ExportToTabDelimitedTextFile(file, kFields));
    const QByteArray bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.startsWith("caf\xc3\xa9\tKaffee \xe2\x98\x95\tTrue\t12\t"));
    EXPECT_EQ(bytes.count("\r\n"), 3);
    EXPECT_EQ(bytes.count('\n'), 3);
    EXPECT_TRUE(bytes.contains(S("\xce\xb1\xce\xb2\t\tFalse\t\t\r\n").toUtf8()));

    EXPECT_EQ(wrapper.ImportFromTabDelimitedTextFile(file, kFields), 3);
    EXPECT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    wrapper.OpenRecordsetAsDynaset(QStringLiteral("Translations"), QStringLiteral("ID"));
    EXPECT_EQ(wrapper.RecordCount(), 3);
    wrapper.MoveFirst();
    for (const Row& row : rows) {
        auto& rs = *wrapper.RecordsetObj();
        EXPECT_EQ(rs.Fields(QStringLiteral("Text")).Value(), row.text);
        EXPECT_EQ(rs.Fields(QStringLiteral("Translation")).Value().toString(),
                  row.translation.toString());
        EXPECT_EQ(rs.Fields(QStringLiteral("In Page Field")).Value().toBool(), row.inPage.toBool());
        EXPECT_EQ(rs.Fields(QStringLiteral("Uses")).Value().isNull(), row.uses.isNull());
        EXPECT_EQ(rs.Fields(QStringLiteral("Uses")).Value().toInt(), row.uses.toInt());
        EXPECT_EQ(rs.Fields(QStringLiteral("Last Use")).Value().toDateTime(),
                  row.lastUse.toDateTime());
        wrapper.MoveNext();
    }
}

struct ImportCase {
    const char* name;
    QByteArray bytes;
    QStringList rows; // acronym=expansion, <null> for an absent expansion
};

class ImportedFiles : public DataGenericTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportedFiles, GiveOneRowALine) {
    const ImportCase& c = GetParam();
    AddAcronym(QStringLiteral("OLD"), QStringLiteral("replaced"));
    const QString file = home.File(QStringLiteral("in.acr"));
    WriteBytes(file, c.bytes);
    EXPECT_EQ(wrapper.ImportFromTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")),
              c.rows.size());
    EXPECT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    EXPECT_EQ(Rows(), c.rows);
}

const ImportCase kImportCases[] = {
    {"Utf8CrLf",
     "caf\xc3\xa9\tcoffee\r\nNB\tnota bene\r\n",
     {S("caf\xc3\xa9=coffee"), S("NB=nota bene")}},
    {"Windows1252",
     "caf\xe9\tcoffee \x80\r\nNB\tnota bene",
     {S("caf\xc3\xa9=coffee \xe2\x82\xac"), S("NB=nota bene")}},
    {"Utf8WithMark", "\xef\xbb\xbf\xce\xb1\tAlpha\n", {S("\xce\xb1=Alpha")}},
    {"LineFeeds", "A\tone\nB\ttwo\nC\tthree\n", {S("A=one"), S("B=two"), S("C=three")}},
    {"MixedEnds",
     "A\tone\r\nB\ttwo\nC\tthree\rD\tfour",
     {S("A=one"), S("B=two"), S("C=three"), S("D=four")}},
    {"FewerAndMorePieces", "A\r\nB\tb\tEXTRA\tMORE\r\n", {S("A="), S("B=b")}},
    {"EmptyLine", "A\ta\r\n\r\nB\tb\r\n", {S("A=a"), S("="), S("B=b")}},
    {"EmptyFile", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Data, ImportedFiles, ::testing::ValuesIn(kImportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataGenericTest, ImportOfAMissingFileLeavesTheRows) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    const qint32 result = wrapper.ImportFromTabDelimitedTextFile(
        home.File(QStringLiteral("missing.acr")), QStringLiteral("Acronym;Expansion"));
    EXPECT_EQ(result, -platform::errFileNotFound);
    EXPECT_EQ(PendingError().Number, platform::errFileNotFound);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("ABC=Alphabet")});
    EXPECT_LT(wrapper.ImportFromTabDelimitedTextFile(home.Path(), QStringLiteral("Acronym")), 0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("ABC=Alphabet")});
}

TEST_F(DataGenericTest, ImportThatCannotAddARowLeavesTheTableAsItWas) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    RawSql(path, "CREATE TRIGGER NoSecond BEFORE INSERT ON Acronyms "
                 "WHEN (SELECT count(*) FROM Acronyms) >= 1 BEGIN "
                 "SELECT RAISE(ABORT, 'full'); END");
    const QString file = home.File(QStringLiteral("in.acr"));
    WriteBytes(file, "X\tx\r\nY\ty\r\n");
    EXPECT_LT(wrapper.ImportFromTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")), 0);
    EXPECT_NE(PendingError().Number, 0);
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("ABC=Alphabet")});
    EXPECT_EQ(wrapper.RecordCount(), 1);
    wrapper.MoveFirst();
    EXPECT_EQ(wrapper.Fields(QStringLiteral("Acronym")), QStringLiteral("ABC"));
}

TEST_F(DataGenericTest, ImportReportsAFieldThatFailedBeforeTheLastLine) {
    const QString file = home.File(QStringLiteral("in.acr"));
    WriteBytes(file, "TOOLONGFORIT\tfirst\r\nOK\tsecond\r\n");
    EXPECT_EQ(wrapper.ImportFromTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")),
              -platform::db::dbErrFieldTooSmall);
    // The rows stay, with the value that did not fit left out.
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("=first"), QStringLiteral("OK=second")}));
}

TEST_F(DataGenericTest, ImportNamesAMissingFieldAsAFailure) {
    const QString file = home.File(QStringLiteral("in.acr"));
    WriteBytes(file, "A\ta\r\n");
    EXPECT_LT(wrapper.ImportFromTabDelimitedTextFile(file, QStringLiteral("Acronym;Nothing")), 0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("A=<null>")});
}

TEST_F(DataGenericTest, ExportWritesSeparatorsInValuesAsSpaces) {
    AddAcronym(QStringLiteral("A\tB"), QStringLiteral("one\r\ntwo\tthree\nfour"));
    AddAcronym(QStringLiteral("C"), QVariant());
    const QString file = home.File(QStringLiteral("out.acr"));
    ASSERT_TRUE(wrapper.ExportToTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")));
    EXPECT_EQ(ReadBytes(file), QByteArray("A B\tone  two three four\r\nC\t\r\n"));
    EXPECT_TRUE(wrapper.TailOFile());

    EXPECT_EQ(wrapper.ImportFromTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")), 2);
    EXPECT_EQ(Rows(),
              QStringList({QStringLiteral("A B=one  two three four"), QStringLiteral("C=")}));
}

TEST_F(DataGenericTest, ExportOfAnEmptyTableWritesNoFile) {
    const QString file = home.File(QStringLiteral("out.acr"));
    EXPECT_FALSE(wrapper.ExportToTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DataGenericTest, ExportReportsAFileThatCannotBeWritten) {
    AddAcronym(QStringLiteral("A"), QStringLiteral("a"));
    EXPECT_FALSE(wrapper.ExportToTabDelimitedTextFile(home.File(QStringLiteral("no/dir/out.acr")),
                                                      QStringLiteral("Acronym")));
    EXPECT_NE(PendingError().Number, 0);
    // A folder in the file's place is not replaced.
    const QString folder = home.File(QStringLiteral("taken.acr"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(wrapper.ExportToTabDelimitedTextFile(folder, QStringLiteral("Acronym")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(DataGenericTest, ExportReplacesAnEarlierFile) {
    AddAcronym(QStringLiteral("A"), QStringLiteral("a"));
    const QString file = home.File(QStringLiteral("out.acr"));
    WriteBytes(file, "old contents that are longer than the new ones\r\n");
    ASSERT_TRUE(wrapper.ExportToTabDelimitedTextFile(file, QStringLiteral("Acronym;Expansion")));
    EXPECT_EQ(ReadBytes(file), QByteArray("A\ta\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Merge.

class MergeTest : public DataGenericTest {
protected:
    void SetUp() override {
        DataGenericTest::SetUp();
        // Keys that differ in letter case only are different keys here.
        wrapper.DatabaseObj()->Execute(QStringLiteral("DROP INDEX [Key] ON [Acronyms]"));
        wrapper.OpenRecordsetAsDynaset(QStringLiteral("Acronyms"));
        TarnIndex::App::SetTemplatesFolder(home.Path() + u'/');
        file = home.File(QStringLiteral("merge.acr"));
    }
    qint32 MergeFile(const QByteArray& bytes,
                     const QString& fields = QStringLiteral("Acronym;Expansion"),
                     const QString& key = QStringLiteral("Acronym")) {
        WriteBytes(file, bytes);
        prompts.ExpectOpenFile(file);
        return wrapper.Merge(QStringLiteral("Merge Acronyms"), QStringLiteral("acr"),
                             QStringLiteral("Acronyms:*.acr"), fields, key);
    }

    tests::ScriptedPrompts prompts;
    QString file;
};

TEST_F(MergeTest, CancelledDialogChangesNothing) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    prompts.ExpectOpenFile(std::nullopt);
    EXPECT_EQ(wrapper.Merge(QStringLiteral("Merge Acronyms"), QStringLiteral("acr"),
                            QStringLiteral("Acronyms:*.acr\tAll Files:*.*"),
                            QStringLiteral("Acronym;Expansion"), QStringLiteral("Acronym")),
              0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("ABC=Alphabet")});

    ASSERT_EQ(prompts.FileRequests().size(), 1u);
    const platform::FileRequest& request = prompts.FileRequests()[0];
    EXPECT_EQ(request.title, QStringLiteral("Merge Acronyms"));
    EXPECT_EQ(request.flags, 0x101C);
    EXPECT_EQ(request.defaultExtension, QStringLiteral("acr"));
    EXPECT_EQ(request.startFolder, TarnIndex::App::TemplatesFolder());
    EXPECT_EQ(request.filters, QStringLiteral("Acronyms:*.acr\tAll Files:*.*"));
    EXPECT_EQ(request.selectedFilter, 1);
    EXPECT_EQ(request.buttonCaption, QStringLiteral("OK"));
}

TEST_F(MergeTest, AppendsOnlyKeysNotYetPresentComparingExactly) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    EXPECT_EQ(MergeFile("ABC\tother\r\nabc\tlower\r\nNEW\tfirst\r\nNEW\tsecond\r\nXY\r\n"), 3);
    EXPECT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("ABC=Alphabet"), QStringLiteral("abc=lower"),
                                   QStringLiteral("NEW=first"), QStringLiteral("XY=")}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MergeTest, EmptyLineIsAppendedOnceUnlessAnEmptyKeyExists) {
    EXPECT_EQ(MergeFile("\r\nA\ta\r\n\r\n"), 2);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("="), QStringLiteral("A=a")}));
}

TEST_F(MergeTest, AbsentKeyCountsAsEmpty) {
    wrapper.AppendBlank();
    EXPECT_EQ(MergeFile("\r\nB\tb\r\n"), 1);
    EXPECT_EQ(Rows().last(), QStringLiteral("B=b"));
}

TEST_F(MergeTest, KeyFieldOutsideTheListAppendsNothing) {
    EXPECT_EQ(MergeFile("A\ta\r\n", QStringLiteral("Acronym;Expansion"), QStringLiteral("acronym")),
              0);
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(MergeTest, KeyMayBeAnyListedField) {
    AddAcronym(QStringLiteral("ABC"), QStringLiteral("Alphabet"));
    EXPECT_EQ(MergeFile("Alphabet\tXYZ\r\nNothing\tDEF\r\n", QStringLiteral("Expansion;Acronym"),
                        QStringLiteral("Expansion")),
              1);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("ABC=Alphabet"), QStringLiteral("DEF=Nothing")}));
}

TEST_F(MergeTest, ManyLinesAgainstManyRows) {
    // Keys are looked up, not searched for row by row: every line of a large file against a
    // large table.
    QByteArray table, merge;
    for (int i = 0; i < 3000; ++i)
        table += QByteArray::number(i) + "\tx\r\n";
    const QString first = home.File(QStringLiteral("first.acr"));
    WriteBytes(first, table);
    ASSERT_EQ(wrapper.ImportFromTabDelimitedTextFile(first, QStringLiteral("Acronym;Expansion")),
              3000);
    for (int i = 2000; i < 5000; ++i)
        merge += QByteArray::number(i) + "\ty\r\n";
    EXPECT_EQ(MergeFile(merge), 2000);
    EXPECT_EQ(wrapper.RecordCount(), 5000);
}

} // namespace
