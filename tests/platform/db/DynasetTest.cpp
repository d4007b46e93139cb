#include "platform/db/Bookmark.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <map>

using namespace platform::db;
using namespace Qt::Literals::StringLiterals;
using tests::ErrorOf;

namespace {

// Records 1..5 with sort keys in reverse order of their numbers.
class DynasetTest : public tests::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        MakeRecordTable();
        const char* keys[] = {"echo", "delta", "charlie", "bravo", "alpha"};
        for (int i = 0; i < 5; ++i)
            AddRecord(i + 1, QStringLiteral("entry %1").arg(i + 1), keys[i]);
        rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key]"),
                               dbOpenDynaset);
    }
    int Record() { return rs->Fields(QStringLiteral("Record")).Value().toInt(); }
    std::vector<int> Walk() {
        std::vector<int> records;
        if (rs->RecordCount() == 0) return records;
        rs->MoveFirst();
        while (!rs->EOF_()) {
            records.push_back(Record());
            rs->MoveNext();
        }
        return records;
    }
    std::shared_ptr<Recordset> rs;
};

TEST_F(DynasetTest, OpensInQueryOrderOnTheFirstRecord) {
    EXPECT_EQ(rs->Type(), dbOpenDynaset);
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(Record(), 5);
    EXPECT_EQ(Walk(), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(DynasetTest, ShowsRowsAddedThroughItAtItsEnd) {
    rs->MoveFirst();
    rs->AddNew();
    rs->Fields(QStringLiteral("Record")).SetValue(6);
    rs->Fields(QStringLiteral("Sort Key")).SetValue(QStringLiteral("aaa"));
    rs->Update();
    EXPECT_EQ(Record(), 5) << "the record current before AddNew stays current";
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_EQ(Walk(), (std::vector<int>{5, 4, 3, 2, 1, 6}));
    rs->Requery(); // the query's own order again
    EXPECT_EQ(Walk(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

TEST_F(DynasetTest, MovesPassOverRowsDeletedThroughIt) {
    rs->MoveFirst();
    rs->MoveNext(); // record 4
    rs->Delete();
    EXPECT_EQ(ErrorOf([&] { Record(); }), dbErrRecordDeleted);
    EXPECT_FALSE(rs->EOF_());
    rs->MoveNext();
    EXPECT_EQ(Record(), 3);
    EXPECT_EQ(Walk(), (std::vector<int>{5, 3, 2, 1}));
    // Deleting the last record, then the step the record cursor takes: next, then back.
    rs->MoveLast();
    rs->Delete();
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    rs->MovePrevious();
    EXPECT_EQ(Record(), 2);
    EXPECT_EQ(rs->RecordCount(), 3);
}

TEST_F(DynasetTest, RecordCountIsExactAfterMoveLastAndKeepsThePosition) {
    rs->MoveFirst();
    rs->MoveNext();
    EXPECT_EQ(rs->RecordCount(), 5);
    EXPECT_EQ(Record(), 4);
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 5);
    EXPECT_EQ(rs->AbsolutePosition(), 4);
}

TEST_F(DynasetTest, LastModifiedIsTheRowLastAddedOrChanged) {
    EXPECT_EQ(ErrorOf([&] { rs->LastModified(); }), dbErrNoCurrentRecord);
    rs->AddNew();
    rs->Fields(QStringLiteral("Record")).SetValue(9);
    rs->Update();
    rs->SetBookmark(rs->LastModified());
    EXPECT_EQ(Record(), 9);
    rs->MoveFirst();
    rs->Edit();
    rs->Fields(QStringLiteral("Page")).SetValue(QStringLiteral("12"));
    rs->Update();
    rs->MoveLast();
    rs->SetBookmark(rs->LastModified());
    EXPECT_EQ(Record(), 5);
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value().toString(), QStringLiteral("12"));
}

TEST_F(DynasetTest, BookmarksRoundTripThroughText) {
    rs->MoveFirst();
    rs->MoveNext();
    rs->MoveNext();
    const QString text = BookmarkToText(rs->Bookmark());
    rs->MoveFirst();
    rs->SetBookmark(TextToBookmark(text));
    EXPECT_EQ(Record(), 3);
    EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(QByteArray("junk")); }), dbErrNotValidBookmark);
    // A record the set does not hold is not a valid bookmark for it.
    auto filtered = db->OpenRecordset(QStringLiteral("SELECT * FROM Index_70 WHERE Record < 3"));
    EXPECT_EQ(ErrorOf([&] { filtered->SetBookmark(TextToBookmark(text)); }), dbErrNotValidBookmark);
}

TEST_F(DynasetTest, AbsolutePositionReadsAndMoves) {
    rs->SetAbsolutePosition(3);
    EXPECT_EQ(Record(), 2);
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(5); }), dbErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(-1); }), dbErrInvalidArgument);
}

TEST_F(DynasetTest, FindMovesToMatchesInTheSetsOrder) {
    struct Case {
        const char* step; // F first, L last, N next, P previous
        const char* criteria;
        int expected; // 0: no match, the current record stays
    };
    const Case cases[] = {
        {"F", "Record = 3", 3},           {"F", "[Record] > 2", 5},
        {"N", "[Record] > 2", 4},         {"N", "[Record] > 2", 3},
        {"N", "[Record] > 2", 0},         {"L", "[Record] > 2", 3},
        {"P", "[Record] > 2", 4},         {"F", "[Sort Key] >= 'c'", 3},
        {"F", "[Sort Key] >= 'CH'", 3},   {"F", "[Sort Key] > 'charlie'", 2},
        {"F", "[Sort Key] = 'DELTA'", 2}, {"F", "[Sort Key] = 'dog'", 0},
        {"F", "[Sort Key] >= 'zulu'", 0}, {"F", "Entry LIKE '*4' OR Record = 1", 4},
        {"F", "Record = 99", 0},
    };
    int current = Record();
    for (const Case& c : cases) {
        const QString criteria = QString::fromUtf8(c.criteria);
        switch (c.step[0]) {
        case 'F':
            rs->FindFirst(criteria);
            break;
        case 'L':
            rs->FindLast(criteria);
            break;
        case 'N':
            rs->FindNext(criteria);
            break;
        default:
            rs->FindPrevious(criteria);
            break;
        }
        EXPECT_EQ(rs->NoMatch(), c.expected == 0) << c.step << " " << c.criteria;
        if (c.expected) current = c.expected;
        EXPECT_EQ(Record(), current) << c.step << " " << c.criteria;
    }
    EXPECT_EQ(ErrorOf([&] { rs->FindFirst(QStringLiteral("[Record] =")); }), dbErrSyntaxInCriteria);
    EXPECT_EQ(ErrorOf([&] { rs->FindFirst(QStringLiteral("[Nothing] = 1")); }),
              dbErrTooFewParameters);
}

TEST_F(DynasetTest, LeadingKeyFindStaysRightAfterKeysChangeAndRowsAreAdded) {
    // Record 1 moves from the end of the key order to its start; the set keeps its order.
    rs->MoveLast();
    rs->Edit();
    rs->Fields(QStringLiteral("Sort Key")).SetValue(QStringLiteral("a"));
    rs->Update();
    rs->FindFirst(QStringLiteral("[Sort Key] >= 'b'"));
    EXPECT_EQ(Record(), 4);
    rs->FindFirst(QStringLiteral("[Sort Key] >= 'a'"));
    EXPECT_EQ(Record(), 5) << "first in the set's order, not the key's";
    rs->AddNew();
    rs->Fields(QStringLiteral("Record")).SetValue(7);
    rs->Fields(QStringLiteral("Sort Key")).SetValue(QStringLiteral("zz"));
    rs->Update();
    rs->Requery();
    rs->AddNew();
    rs->Fields(QStringLiteral("Record")).SetValue(8);
    rs->Fields(QStringLiteral("Sort Key")).SetValue(QStringLiteral("zzz"));
    rs->Update();
    rs->FindFirst(QStringLiteral("[Sort Key] >= 'zzz'"));
    EXPECT_EQ(Record(), 8);
    rs->FindFirst(QStringLiteral("[Sort Key] > 'z'"));
    EXPECT_EQ(Record(), 7);
}

// A find on the set's leading key lands on the first record of the set's order that holds, among
// records of equal keys too, in a set of every record and in a filtered one.
TEST_F(DynasetTest, LeadingKeyFindLandsOnTheFirstOfEqualKeysInTheSetsOrder) {
    AddRecord(6, QStringLiteral("entry 6"), QStringLiteral("bravo"));
    AddRecord(7, QStringLiteral("entry 7"), QStringLiteral("bravo"));
    AddRecord(8, QStringLiteral("entry 8"), QStringLiteral("delta"));
    const char* sets[] = {
        "SELECT * FROM [Index_70] ORDER BY [Sort Key], [Record] DESC",
        "SELECT * FROM [Index_70] WHERE [Record] <> 7 ORDER BY [Sort Key], [Record] DESC",
    };
    const char* probes[] = {"a", "alpha", "b", "bravo", "bravp", "c", "delta", "e", "echo", "f"};
    for (const char* sql : sets) {
        rs = db->OpenRecordset(QString::fromUtf8(sql), dbOpenDynaset);
        std::vector<std::pair<int, QString>> order;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            order.emplace_back(Record(), rs->Fields(QStringLiteral("Sort Key")).Value().toString());
        for (const char* probe : probes) {
            for (const QString op : {u">="_s, u">"_s, u"="_s}) {
                const QString value = QString::fromUtf8(probe);
                int expected = 0;
                for (const auto& [record, key] : order) {
                    const bool holds = op == u">="  ? key >= value
                                       : op == u">" ? key > value
                                                    : key == value;
                    if (holds) {
                        expected = record;
                        break;
                    }
                }
                rs->MoveFirst();
                rs->FindFirst(u"[Sort Key] "_s + op + u" '"_s + value + u'\'');
                const QString what = QString::fromUtf8(sql) + u' ' + op + u' ' + value;
                EXPECT_EQ(rs->NoMatch(), expected == 0) << qPrintable(what);
                if (expected) EXPECT_EQ(Record(), expected) << qPrintable(what);
            }
        }
    }
}

TEST_F(DynasetTest, RequeryShowsChangesMadeElsewhere) {
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 5"));
    AddRecord(6, QStringLiteral("new"), QStringLiteral("zulu"));
    rs->Requery();
    EXPECT_EQ(Walk(), (std::vector<int>{4, 3, 2, 1, 6}));
}

// A requery follows the rows changed through this program's own record sets; a change another
// program committed to the file is seen too, as it reads every key again.
TEST_F(DynasetTest, RequeryShowsChangesAnotherProgramCommitted) {
    auto labelled = db->OpenRecordset(
        QStringLiteral("SELECT * FROM [Index_70] WHERE [Label] = 7 ORDER BY [Record]"));
    EXPECT_EQ(labelled->RecordCount(), 0);
    rs->Requery(); // follows nothing: no change yet
    CommitFromAnotherProgram(QStringLiteral("index.tr7"),
                             "UPDATE Index_70 SET Label = 7 WHERE Record IN (2, 4)");
    labelled->Requery();
    EXPECT_EQ(labelled->RecordCount(), 2);
    EXPECT_EQ(labelled->Fields(QStringLiteral("Record")).Value().toInt(), 2);
}

// A new key order (a changed sort method) reaches an open set at its requery, though only one
// row changed through the record sets since it read its keys.
TEST_F(DynasetTest, RequeryTakesANewKeyOrder) {
    AddRecord(6, QStringLiteral("new"), QStringLiteral("foxtrot"));
    DBEngine::RegisterCollation(KeyCollationName.toString(), [](QStringView a, QStringView b) {
        return -CompareTextNoCase(a, b);
    });
    rs->Requery();
    const std::vector<int> reversed = Walk();
    DBEngine::RegisterCollation(KeyCollationName.toString(), PlaceholderKeyCompare);
    EXPECT_EQ(reversed, (std::vector<int>{6, 1, 2, 3, 4, 5}));
}

TEST_F(DynasetTest, ARowDeletedElsewhereReportsItself) {
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 5"));
    EXPECT_EQ(ErrorOf([&] { Record(); }), dbErrRecordDeleted);
    rs->MoveNext();
    EXPECT_EQ(Record(), 4);
}

// The whole order in one read: each record's bookmark with a field's value, in the set's order,
// leaving out a row deleted elsewhere; every bookmark leads back to its record.
TEST_F(DynasetTest, BookmarksWithAFieldFollowTheSetsOrder) {
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 3"));
    const auto order = rs->BookmarksWithField(QStringLiteral("record"));
    std::vector<int> records;
    for (const auto& [mark, value] : order) {
        records.push_back(value.toInt());
        rs->SetBookmark(mark);
        EXPECT_EQ(Record(), value.toInt());
    }
    EXPECT_EQ(records, (std::vector<int>{5, 4, 2, 1}));
    EXPECT_EQ(ErrorOf([&] { rs->BookmarksWithField(QStringLiteral("Nothing")); }),
              dbErrItemNotFound);
}

// A read of the whole set answers each record as a walk reading its fields does, in the walk's
// order: over a set with a row added through it (at its end), a row deleted elsewhere (passed
// over), Null and non-ASCII values, in a set ordered and in one filtered.
TEST_F(DynasetTest, ReadAllAnswersAsAWalkReadingEachRecord) {
    rs->AddNew();
    rs->Fields(QStringLiteral("Record")).SetValue(6);
    rs->Fields(QStringLiteral("Entry")).SetValue(u"\u00e9t\u00e9\tsub\u2014"_s);
    rs->Fields(QStringLiteral("Sort Key")).SetValue(QStringLiteral("aaa"));
    rs->Update();
    db->Execute(QStringLiteral("UPDATE Index_70 SET Entry = NULL WHERE Record = 2"));
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 3"));
    const int fields[] = {rs->Fields(QStringLiteral("Entry")).OrdinalPosition(),
                          rs->Fields(QStringLiteral("Record")).OrdinalPosition()};
    const auto filtered = db->OpenRecordset(
        QStringLiteral("SELECT * FROM [Index_70] WHERE Record <> 4 ORDER BY [Entry] DESC"),
        dbOpenDynaset);
    for (const auto& set : {rs, filtered}) {
        SCOPED_TRACE(set->Name().toStdString());
        std::map<qint64, std::vector<QVariant>> byPosition;
        set->ReadAll(fields, [&](qint64 position, QVariant* values) {
            EXPECT_TRUE(
                byPosition.emplace(position, std::vector<QVariant>(values, values + 2)).second);
        });
        std::vector<std::vector<QVariant>> read;
        for (auto& [position, values] : byPosition)
            read.push_back(values);
        std::vector<std::vector<QVariant>> walked;
        for (set->MoveFirst(); !set->EOF_(); set->MoveNext()) {
            std::vector<QVariant> values(std::size(fields));
            try {
                set->FieldValues(fields, values.data());
            } catch (const platform::Error& e) {
                ASSERT_EQ(e.Number(), dbErrRecordDeleted);
                continue;
            }
            walked.push_back(values);
        }
        EXPECT_EQ(read, walked);
        EXPECT_FALSE(read.empty());
    }
    EXPECT_EQ(ErrorOf([&] {
                  rs->Close();
                  rs->ReadAll(fields, [](qint64, QVariant*) {});
              }),
              dbErrObjectInvalid);
}

// A pass reading fields as text and as whole numbers answers what their values give, for every
// field type over every kind of stored value (numbers out of a field's range, texts that are
// numbers or not, reals, Null, a blob, texts that are not well formed), in the walk's order:
// over a set whose row ids lie far apart and over one whose ids lie close together, in a file
// of UTF-16 text and in one of UTF-8. A text it gives in its stored form decodes to the same
// text.
TEST_F(DynasetTest, APassReadsTextsAndNumbersAsTheValuesGiveThem) {
    const char* raw[] = {"7",     "-1",   "70000", "3000000000", "1.5",   "-2.75",
                         "'abc'", "'12'", "''",    "NULL",       "X'41'", "'\u00e9t\u00e9'",
                         // Bytes stored as text: in UTF-8 a lone surrogate, Windows-1252
                         // quotes, an overlong form, a sequence cut off, and U+FFFE; in UTF-16
                         // a lone high surrogate at the end, one before a letter, and a lone
                         // low surrogate.
                         "CAST(X'61EDA080' AS TEXT)", "CAST(X'93616294' AS TEXT)",
                         "CAST(X'C0AF' AS TEXT)", "CAST(X'61E280' AS TEXT)",
                         "CAST(X'EFBFBE' AS TEXT)", "CAST(X'610000D8' AS TEXT)",
                         "CAST(X'00D84100' AS TEXT)", "CAST(X'00DC4100' AS TEXT)"};
    const auto utf8 = Database::Attach(
        Connection::Create(Path(QStringLiteral("utf8.tr7")), QStringLiteral("UTF-8")));
    for (const auto& file : {db, utf8}) {
        SCOPED_TRACE(file->Link().Encoding().toStdString());
        file->Execute(QStringLiteral(
            "CREATE TABLE [Kinds] (B bit, Y byte, S smallint, L integer, F single, D double, "
            "C currency, T datetime, X text(50), M longtext, [Order] integer)"));
        for (size_t n = 0; n < std::size(raw); ++n) {
            // Every other row far from the rest, so that the whole set's ids lie far apart;
            // the others close together, some below zero. The values are stored as SQLite
            // takes them in, each field's affinity applied.
            QString insert = QStringLiteral("INSERT INTO Kinds (rowid, B, Y, S, L, F, D, C, T, "
                                            "X, M, [Order]) VALUES (%1")
                                 .arg(n % 2 ? qint64(n) << 40 : qint64(n) - 6);
            for (int column = 0; column < 10; ++column)
                insert += QStringLiteral(", ") + QString::fromUtf8(raw[n]);
            file->Link().Exec(insert + QStringLiteral(", %1)").arg(std::size(raw) - n));
        }
        const std::vector<int> fields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (const char* sql : {"SELECT * FROM Kinds ORDER BY [Order]",
                                "SELECT * FROM Kinds WHERE rowid < 100 ORDER BY [Order]"}) {
            SCOPED_TRACE(sql);
            const auto set = file->OpenRecordset(QString::fromUtf8(sql), dbOpenDynaset);
            std::map<qint64, std::vector<QVariant>> read;
            auto pass = set->ReadAll(fields);
            while (pass.Next()) {
                std::vector<QVariant>& values = read[pass.Position()];
                for (size_t i = 0; i < fields.size(); ++i) {
                    values.push_back(pass.Value(i));
                    EXPECT_EQ(pass.Text(i), values.back().toString()) << i;
                    EXPECT_EQ(pass.Integer(i), values.back().toLongLong()) << i;
                    if (QByteArrayView stored; pass.StoredText(i, stored)) {
                        EXPECT_EQ(QString::fromUtf8(stored), values.back().toString()) << i;
                    }
                }
            }
            std::map<qint64, std::vector<QVariant>> walked;
            for (set->MoveFirst(); !set->EOF_(); set->MoveNext()) {
                std::vector<QVariant>& values = walked[set->AbsolutePosition()];
                values.resize(fields.size());
                set->FieldValues(fields, values.data());
            }
            EXPECT_EQ(read, walked);
            EXPECT_GT(read.size(), 5u);
        }
    }
    utf8->Close();
}

// An edit reads the fields it has not set from the record and its own values for the rest; a
// record deleted elsewhere cannot be edited.
TEST_F(DynasetTest, AnEditReadsTheRecordAndItsOwnValues) {
    rs->MoveFirst();
    const QVariant sortKey = rs->Fields(QStringLiteral("Sort Key")).Value();
    rs->MoveNext();
    rs->MovePrevious(); // not read since the move: the edit finds the record itself
    rs->Edit();
    rs->Fields(QStringLiteral("Page")).SetValue(QStringLiteral("42"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Sort Key")).Value(), sortKey);
    EXPECT_EQ(Record(), 5);
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value().toString(), QStringLiteral("42"));
    rs->Update();
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value().toString(), QStringLiteral("42"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Sort Key")).Value(), sortKey);

    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 5"));
    EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), dbErrRecordDeleted);
    EXPECT_EQ(rs->EditMode(), dbEditNone);
}

TEST_F(DynasetTest, AChangeElsewhereIsSeenOnTheNextRead) {
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value(), QVariant());
    db->Execute(QStringLiteral("UPDATE Index_70 SET Page = '7' WHERE Record = 5"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value().toString(), QStringLiteral("7"));
}

TEST_F(DynasetTest, EmptySetsAndTheEndsRefuseMoves) {
    auto empty = db->OpenRecordset(QStringLiteral("SELECT * FROM Index_70 WHERE Record > 100"));
    EXPECT_TRUE(empty->BOF());
    EXPECT_TRUE(empty->EOF_());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { empty->MoveFirst(); }), dbErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->MoveLast(); }), dbErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->MoveNext(); }), dbErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->MovePrevious(); }), dbErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->Fields(0).Value(); }), dbErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->Bookmark(); }), dbErrNoCurrentRecord);
    empty->FindFirst(QStringLiteral("Record = 1"));
    EXPECT_TRUE(empty->NoMatch());

    rs->MoveLast();
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), dbErrNoCurrentRecord);
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), dbErrNoCurrentRecord);
    rs->MoveNext();
    EXPECT_EQ(Record(), 5);
    rs->Move(3);
    EXPECT_EQ(Record(), 2);
    rs->Move(-10);
    EXPECT_TRUE(rs->BOF());
}

TEST_F(DynasetTest, EditingNeedsEditOrAddNewAndCancelDiscards) {
    EXPECT_EQ(ErrorOf([&] { rs->Fields(QStringLiteral("Page")).SetValue(1); }),
              dbErrUpdateWithoutEdit);
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), dbErrUpdateWithoutEdit);
    rs->Edit();
    EXPECT_EQ(rs->EditMode(), dbEditInProgress);
    rs->Fields(QStringLiteral("Page")).SetValue(QStringLiteral("99"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value().toString(), QStringLiteral("99"));
    rs->CancelUpdate();
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value(), QVariant());
    rs->Edit();
    rs->Fields(QStringLiteral("Page")).SetValue(QStringLiteral("98"));
    rs->MoveNext(); // moving drops the edit
    rs->MovePrevious();
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value(), QVariant());
    EXPECT_EQ(ErrorOf([&] { rs->Fields(QStringLiteral("ID")).SetValue(1); }),
              dbErrUpdateWithoutEdit);
    rs->Edit();
    EXPECT_EQ(ErrorOf([&] { rs->Fields(QStringLiteral("ID")).SetValue(1); }),
              dbErrFieldNotUpdatable);
    rs->CancelUpdate();
}

TEST_F(DynasetTest, DuplicateInAUniqueIndexIsRefusedAndNothingIsSaved) {
    rs->AddNew();
    rs->Fields(QStringLiteral("Record")).SetValue(3);
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), dbErrDuplicateKey);
    EXPECT_EQ(rs->EditMode(), dbEditAdd) << "the new record can still be corrected";
    rs->Fields(QStringLiteral("Record")).SetValue(30);
    rs->Update();
    EXPECT_EQ(rs->RecordCount(), 6);
}

TEST_F(DynasetTest, FieldsConvertToTheirColumnTypes) {
    struct Case {
        const char* field;
        QVariant value;
        QVariant stored; // invalid: Null
        int error;
    };
    const QDateTime noon(QDate(2004, 1, 31), QTime(12, 0));
    const Case cases[] = {
        {"Label", 12, QVariant::fromValue(qint16(12)), 0},
        {"Label", 2.5, QVariant::fromValue(qint16(2)), 0},
        {"Label", QStringLiteral("7"), QVariant::fromValue(qint16(7)), 0},
        {"Label", 32768, {}, dbErrNumericOverflow},
        {"Label", -32769, {}, dbErrNumericOverflow},
        {"Label", QStringLiteral("seven"), {}, dbErrConversion},
        {"Record", 2147483647, QVariant::fromValue(qint32(2147483647)), 0},
        {"Record", 2147483648.0, {}, dbErrNumericOverflow},
        {"Selected", true, true, 0},
        {"Selected", -1, true, 0},
        {"Selected", 0, false, 0},
        {"Selected", QStringLiteral("False"), false, 0},
        {"Selected", QVariant(), false, 0},
        {"Created", noon, noon, 0},
        {"Created", QStringLiteral("1/31/2004 12:00"), noon, 0},
        {"Created", QStringLiteral("someday"), {}, dbErrConversion},
        {"Creator", QStringLiteral("ABC"), QStringLiteral("ABC"), 0},
        {"Creator", QStringLiteral("ABCD"), {}, dbErrFieldTooSmall},
        {"Creator", QString(""), QString(""), 0},
        {"Creator", QVariant(), QVariant(), 0},
        {"Page", 12.5, QStringLiteral("12.5"), 0},
        {"Entry", QString(300, u'x'), QString(300, u'x'), 0},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromUtf8(c.field);
        rs->MoveFirst();
        rs->Edit();
        EXPECT_EQ(ErrorOf([&] { rs->Fields(field).SetValue(c.value); }), c.error) << c.field;
        rs->Update();
        if (c.error) continue;
        const QVariant stored = rs->Fields(field).Value();
        EXPECT_EQ(stored, c.stored) << c.field << " " << c.value.toString().toStdString();
        EXPECT_EQ(stored.isValid(), c.stored.isValid()) << c.field;
    }
    // Bit columns hold -1 for True, as SQL conditions test.
    auto flagged = db->OpenRecordset(QStringLiteral("SELECT * FROM Index_70 WHERE Selected = -1"));
    EXPECT_EQ(flagged->RecordCount(), 0);
    rs->Edit();
    rs->Fields(QStringLiteral("Selected")).SetValue(true);
    rs->Update();
    flagged->Requery();
    EXPECT_EQ(flagged->RecordCount(), 1);
}

// A set keeps the values it writes for the rows it holds read, while the file would store them
// as written; any other value is read back as the file stores it: SQLite turns a text written to
// a numeric column into a number. Each read matches a set opened afresh.
TEST_F(DynasetTest, WrittenValuesReadBackAsTheFileStoresThem) {
    CommitFromAnotherProgram(u"index.tr7"_s,
                             "CREATE TABLE Kinds (Id INTEGER PRIMARY KEY, Memo memo, Num numeric, "
                             "Flo float, Bare, Chars varchar(10), Day datetime, Money currency)");
    struct Case {
        const char* field;
        QVariant value;
        QVariant stored;
    };
    const QDateTime midnight(QDate(2004, 1, 31), QTime(0, 0));
    const QDateTime noon(QDate(2004, 1, 31), QTime(12, 0));
    const Case cases[] = {
        {"Memo", u"1.50"_s, u"1.5"_s},  {"Memo", u"abc"_s, u"abc"_s},
        {"Num", u"0012"_s, u"12"_s},    {"Flo", u"3"_s, u"3"_s},
        {"Bare", u"0012"_s, u"0012"_s}, {"Chars", u"0012"_s, u"0012"_s},
        {"Chars", QVariant(), QVariant()}, {"Day", midnight, midnight},
        {"Day", noon, noon},            {"Money", 2, 2.0},
        {"Money", 2.25, 2.25},
    };
    auto kinds = db->OpenRecordset(u"Kinds"_s, dbOpenDynaset);
    kinds->AddNew();
    kinds->Update();
    kinds->MoveFirst();
    for (const Case& c : cases) {
        const QString field = QString::fromUtf8(c.field);
        kinds->Fields(field).Value(); // the row is read before the write
        kinds->Edit();
        kinds->Fields(field).SetValue(c.value);
        kinds->Update();
        const QVariant seen = kinds->Fields(field).Value();
        auto fresh = db->OpenRecordset(u"Kinds"_s, dbOpenDynaset);
        const QVariant stored = fresh->Fields(field).Value();
        EXPECT_EQ(stored, c.stored) << c.field << " " << c.value.toString().toStdString();
        EXPECT_EQ(seen, stored) << c.field << " " << c.value.toString().toStdString();
        EXPECT_EQ(seen.typeId(), stored.typeId()) << c.field;
        fresh->Close();
    }
    // A write through another set after this set's own is seen on the next read.
    kinds->Edit();
    kinds->Fields(u"Chars"_s).SetValue(u"mine"_s);
    kinds->Update();
    auto other = db->OpenRecordset(u"Kinds"_s, dbOpenDynaset);
    other->Edit();
    other->Fields(u"Chars"_s).SetValue(u"theirs"_s);
    other->Update();
    EXPECT_EQ(kinds->Fields(u"Chars"_s).Value().toString(), u"theirs"_s);
}

TEST_F(DynasetTest, FieldsByNameOrPositionDescribeThemselves) {
    EXPECT_EQ(rs->FieldCount(), 13);
    const Field page = rs->Fields(2);
    EXPECT_EQ(page.Name(), QStringLiteral("Page"));
    EXPECT_EQ(page.Type(), dbText);
    EXPECT_EQ(page.Size(), 255);
    EXPECT_EQ(rs->Fields(QStringLiteral("sort key")).Name(), QStringLiteral("Sort Key"));
    EXPECT_EQ(ErrorOf([&] { rs->Fields(13); }), dbErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs->Fields(QStringLiteral("Nothing")); }), dbErrItemNotFound);
    auto one = db->OpenRecordset(QStringLiteral("SELECT Record FROM [Index_70] ORDER BY [Record]"));
    EXPECT_EQ(one->FieldCount(), 1);
    EXPECT_EQ(one->Fields(0).Value().toInt(), 1);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset(QStringLiteral("SELECT Nothing FROM Index_70")); }),
              dbErrTooFewParameters);
}

TEST_F(DynasetTest, ClosedSetsAndSetsOfAClosedDatabaseAreNoLongerValid) {
    const Field field = rs->Fields(0);
    rs->Close();
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), dbErrObjectInvalid);
    EXPECT_EQ(ErrorOf([&] { rs->EOF_(); }), dbErrObjectInvalid);
    EXPECT_EQ(ErrorOf([&] { field.Value(); }), dbErrObjectInvalid);
    EXPECT_EQ(ErrorOf([&] { rs->Close(); }), dbErrObjectInvalid);
    auto other = db->OpenRecordset(QStringLiteral("Index_70"));
    db->Close();
    EXPECT_EQ(ErrorOf([&] { other->MoveFirst(); }), dbErrObjectInvalid);
    EXPECT_EQ(ErrorOf([&] { db->Execute(QStringLiteral("DELETE * FROM Index_70")); }),
              dbErrObjectInvalid);
}

TEST_F(DynasetTest, OpeningChecksTheSourceAndTheType) {
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset(QStringLiteral("Nothing")); }), dbErrTableMissing);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM Nothing")); }),
              dbErrTableMissing);
    EXPECT_EQ(
        ErrorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM Index_70"), dbOpenTable); }),
        dbErrInvalidOperation);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("Index_70"))->Type(), dbOpenTable);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT * FROM Index_70"))->Type(), dbOpenDynaset);
    EXPECT_EQ(ErrorOf([&] { rs->Seek(QStringLiteral("="), {1}); }), dbErrNotSupported);
    EXPECT_EQ(ErrorOf([&] { rs->SetIndex(QStringLiteral("As Entered")); }), dbErrNotSupported);
}

// A set several fetched blocks long: records 1..300, in the reverse order by their sort keys,
// each with its own creation stamp.
class LargeDynasetTest : public tests::DbFixture {
protected:
    static constexpr int kRecords = 300;
    void SetUp() override {
        DbFixture::SetUp();
        MakeRecordTable();
        Transaction fill;
        auto table = db->OpenRecordset(QStringLiteral("Index_70"));
        for (int record = 1; record <= kRecords; ++record) {
            table->AddNew();
            table->Fields(QStringLiteral("Record")).SetValue(record);
            table->Fields(QStringLiteral("Entry")).SetValue(EntryOf(record));
            table->Fields(QStringLiteral("Sort Key")).SetValue(QString::number(10000 - record));
            table->Fields(QStringLiteral("Created")).SetValue(CreatedOf(record));
            table->Update();
        }
        fill.Commit();
        rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key]"));
    }
    static QString EntryOf(int record) { return QStringLiteral("entry %1\t").arg(record); }
    static QDateTime CreatedOf(int record) {
        return QDateTime(QDate(2020, 1, 1).addDays(record), QTime(9, record % 60));
    }
    int Record() { return rs->Fields(QStringLiteral("Record")).Value().toInt(); }
    // Checks every field the fixture wrote of the current record.
    void ExpectRecord(int record) {
        ASSERT_EQ(Record(), record);
        EXPECT_EQ(rs->Fields(QStringLiteral("Entry")).Value().toString(), EntryOf(record));
        EXPECT_EQ(rs->Fields(QStringLiteral("Created")).Value().toDateTime(), CreatedOf(record));
        EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value(), QVariant());
    }
    std::shared_ptr<Recordset> rs;
};

TEST_F(LargeDynasetTest, WalksReadEveryRowInBothDirections) {
    int expected = kRecords;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        ExpectRecord(expected--);
    EXPECT_EQ(expected, 0);
    rs->Requery(); // nothing fetched yet
    for (rs->MoveLast(); !rs->BOF(); rs->MovePrevious())
        ExpectRecord(++expected);
    EXPECT_EQ(expected, kRecords);
    // A jump back, then a walk forward over the place the walk began.
    rs->SetAbsolutePosition(200);
    ExpectRecord(100);
    rs->SetAbsolutePosition(190);
    for (int i = 0; i < 20; ++i, rs->MoveNext())
        ExpectRecord(110 - i);
}

TEST_F(LargeDynasetTest, ChangesElsewhereReachRowsAlreadyFetched) {
    ExpectRecord(kRecords); // fetches the rows that follow as well
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 290"));
    db->Execute(QStringLiteral("UPDATE Index_70 SET Page = '7' WHERE Record = 280"));
    rs->SetAbsolutePosition(10);
    EXPECT_EQ(ErrorOf([&] { Record(); }), dbErrRecordDeleted);
    rs->MoveNext();
    ExpectRecord(289);
    rs->SetAbsolutePosition(20);
    EXPECT_EQ(rs->Fields(QStringLiteral("Page")).Value().toString(), QStringLiteral("7"));
}

// Rows re-keyed through another record set: a requery puts each where a set opened afresh has
// it, whether the new key keeps the row's place, moves it, or ties with a neighbour's key.
TEST_F(LargeDynasetTest, RequeryPlacesRowsChangedElsewhereAsAFreshSetOrdersThem) {
    struct Change {
        int record;
        const char* key;
    };
    struct Case {
        const char* what;
        std::vector<Change> changes;
    };
    // Record r has key 10000 - r, so record 150 sits between 151 ("9849") and 149 ("9851").
    const Case cases[] = {
        {"a new key between the same neighbours", {{150, "98500"}}},
        {"the same key written again", {{150, "9850"}}},
        {"to the start", {{150, "0"}}},
        {"to the end", {{150, "z"}}},
        {"a tie with the next row's key", {{150, "9851"}}},
        {"a tie with the previous row's key", {{150, "9849"}}},
        {"two neighbours swap keys", {{150, "9849"}, {151, "9850"}}},
        {"a run of neighbours, one moving far", {{149, "9851a"}, {150, "9850a"}, {151, "1"}}},
        {"the first and last rows", {{300, "zz"}, {1, "00"}}},
        {"a row changed twice", {{150, "5"}, {150, "98505"}}},
    };
    for (const Case& c : cases) {
        rs->Requery();
        rs->MoveLast(); // rows fetched, so stale cached ones would show
        auto other =
            db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key]"));
        for (const Change& change : c.changes) {
            other->FindFirst(QStringLiteral("[Record] = %1").arg(change.record));
            other->Edit();
            other->Fields(QStringLiteral("Sort Key")).SetValue(QString::fromUtf8(change.key));
            other->Update();
        }
        rs->Requery();
        auto fresh =
            db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key]"));
        std::vector<int> expected, got;
        for (fresh->MoveFirst(); !fresh->EOF_(); fresh->MoveNext())
            expected.push_back(fresh->Fields(QStringLiteral("Record")).Value().toInt());
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            got.push_back(Record());
        EXPECT_EQ(got, expected) << c.what;
    }
}

// Numbers in criteria compare as they are written, against number and text columns alike.
TEST_F(LargeDynasetTest, FindComparesNumbersInCriteriaAsWritten) {
    struct Case {
        const char* criteria;
        int expected; // 0: no match
    };
    const Case cases[] = {
        {"[Record] = 250", 250},
        {"[Record] = 250.0", 250},
        {"[Record] = 2.5e2", 250},
        {"[Record] = 0250", 250},
        {"[Record] > 298", 300}, // the set runs from record 300 down
        {"[Record] = -250", 0},
        {"[Record] = 1000000000000000000000", 0},
        {"[Sort Key] = 9750", 250},
        {"[Sort Key] = '9750'", 250},
        {"[Record] IN (7, 250) AND [Record] < 100", 7},
        {"[Record] + 1 = 251", 250},
    };
    for (const Case& c : cases) {
        rs->MoveLast();
        rs->FindFirst(QString::fromUtf8(c.criteria));
        EXPECT_EQ(rs->NoMatch(), c.expected == 0) << c.criteria;
        if (c.expected) {
            EXPECT_EQ(Record(), c.expected) << c.criteria;
        }
    }
}

TEST_F(LargeDynasetTest, PositionsAndBookmarksStayRightAfterDeletesAndAdds) {
    rs->SetAbsolutePosition(150);
    const QByteArray mark150 = rs->Bookmark(); // record 150
    rs->FindFirst(QStringLiteral("[Record] = 250"));
    EXPECT_EQ(rs->AbsolutePosition(), 50);
    const QByteArray mark250 = rs->Bookmark();
    rs->Delete();
    rs->SetAbsolutePosition(0);
    rs->Delete();
    for (int record : {301, 302}) {
        rs->AddNew();
        rs->Fields(QStringLiteral("Record")).SetValue(record);
        rs->Update();
    }
    struct Case {
        int record;
        qint64 position;
    };
    for (const Case c : {Case{150, 148}, Case{299, 0}, Case{1, 297}, Case{302, 299}}) {
        rs->MoveFirst();
        rs->FindFirst(QStringLiteral("[Record] = %1").arg(c.record));
        EXPECT_FALSE(rs->NoMatch()) << c.record;
        EXPECT_EQ(rs->AbsolutePosition(), c.position) << c.record;
        rs->MoveLast();
        rs->FindPrevious(QStringLiteral("[Record] = %1").arg(c.record));
        EXPECT_EQ(rs->AbsolutePosition(), c.position) << c.record;
    }
    rs->SetBookmark(mark150);
    EXPECT_EQ(rs->AbsolutePosition(), 148);
    EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(mark250); }), dbErrNotValidBookmark);
    rs->FindFirst(QStringLiteral("[Record] = 250"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->AbsolutePosition(), 148);
}

// A set's positions and bookmarks hold whatever its rows' ids are: close together, far apart,
// below zero, or close together until a row far past them is added through the set; and after
// rows are added through the set and one is deleted.
class RowIdTest : public tests::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        MakeRecordTable();
    }
    // Every row's bookmark leads back to the row at its position.
    void ExpectPositions(Recordset& rs) {
        std::vector<std::pair<QByteArray, int>> rows;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            rows.emplace_back(rs.Bookmark(), rs.Fields(QStringLiteral("Record")).Value().toInt());
        for (size_t p = rows.size(); p-- > 0;) {
            rs.SetBookmark(rows[p].first);
            EXPECT_EQ(rs.AbsolutePosition(), qint64(p));
            EXPECT_EQ(rs.Fields(QStringLiteral("Record")).Value().toInt(), rows[p].second);
        }
    }
};

TEST_F(RowIdTest, PositionsAndBookmarksHoldWhateverTheRowIdsAre) {
    struct Layout {
        const char* name;
        qint64 first, step;
        qint64 nextId; // the id the rows added through the set follow; 0 for the next one
    };
    const Layout layouts[] = {{"close together", 1, 1, 0},
                              {"far apart", 1, 1000003, 0},
                              {"below zero", -300, 1, 0},
                              {"a row far past them", 1, 1, 2000000000}};
    constexpr int kRows = 200;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        db->Execute(QStringLiteral("DELETE * FROM Index_70"));
        for (int i = 0; i < kRows; ++i)
            db->Execute(QStringLiteral("INSERT INTO Index_70 (ID, Record, [Sort Key]) VALUES "
                                       "(%1, %2, '%3')")
                            .arg(layout.first + i * layout.step)
                            .arg(i + 1)
                            .arg(kRows - i, 4, 10, QLatin1Char('0')));
        if (layout.nextId != 0) {
            // The counter goes on from an id given once, though its row is gone.
            db->Execute(QStringLiteral("INSERT INTO Index_70 (ID, Record) VALUES (%1, 0)")
                            .arg(layout.nextId));
            db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 0"));
        }
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key]"),
                                    dbOpenDynaset);
        ExpectPositions(*rs);
        for (int record : {1001, 1002}) {
            rs->AddNew();
            rs->Fields(QStringLiteral("Record")).SetValue(record);
            rs->Update();
        }
        EXPECT_EQ(rs->RecordCount(), kRows + 2);
        ExpectPositions(*rs);
        rs->SetAbsolutePosition(1);
        const QByteArray gone = rs->Bookmark();
        rs->Delete();
        EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(gone); }), dbErrNotValidBookmark);
        ExpectPositions(*rs);
        rs->MoveLast();
        EXPECT_EQ(rs->Fields(QStringLiteral("Record")).Value().toInt(), 1002);
        if (layout.nextId != 0)
            EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().toLongLong(), layout.nextId + 2);
    }
}

// Rows re-keyed through another record set are placed on a requery where a set opened afresh
// has them, for orders of every kind: texts in the key and text collations (accents, case,
// codes), ties broken by the row's id, Nulls, numbers and texts in one column, several columns,
// and orders that are not plain columns.
class OrderedRequeryTest : public tests::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        MakeRecordTable();
        const QVariant null;
        const QVariant sortKeys[] = {
            u"cats"_s,  u"Cats"_s, u"CATS"_s, u"éclair"_s, u"Eclair"_s, u"ecl"_s, u"cat\u0001s"_s,
            u"cat s"_s, u"Ähre"_s, u"ahre"_s, u"12"_s,     u"9"_s,      null,     u""_s};
        const QVariant pageKeys[] = {u"0001"_s, u"0002"_s, u"0010"_s, null, u"0001a"_s};
        const QVariant entries[] = {u"Cats"_s, u"cats"_s,  u"Dogs"_s,
                                    u"dogs"_s, u"ÉCOLE"_s, u"école"_s};
        const QVariant pages[] = {u"9"_s, u"10"_s, u"010"_s, u"9.0"_s, u"1e1"_s, u"x"_s, null};
        const QVariant labels[] = {0, 1, 2, 10, -1, null};
        Transaction fill;
        auto table = db->OpenRecordset(QStringLiteral("Index_70"));
        for (int record = 1; record <= kRecords; ++record) {
            const auto pick = [&](const auto& pool, int step) {
                return pool[size_t(record * step) % std::size(pool)];
            };
            table->AddNew();
            table->Fields(QStringLiteral("Record")).SetValue(record);
            table->Fields(QStringLiteral("Sort Key")).SetValue(pick(sortKeys, 1));
            table->Fields(QStringLiteral("Page Key")).SetValue(pick(pageKeys, 3));
            table->Fields(QStringLiteral("Entry")).SetValue(pick(entries, 5));
            table->Fields(QStringLiteral("Page")).SetValue(pick(pages, 7));
            table->Fields(QStringLiteral("Label")).SetValue(pick(labels, 1));
            table->Update();
        }
        fill.Commit();
        // A number column holding texts and a fraction, as SQL can write them.
        db->Execute(QStringLiteral("UPDATE Index_70 SET Label = 'x' WHERE Record IN (3, 20)"));
        db->Execute(QStringLiteral("UPDATE Index_70 SET Label = '10a' WHERE Record = 11"));
        db->Execute(QStringLiteral("UPDATE Index_70 SET Label = 2.5 WHERE Record IN (7, 30)"));
    }
    static std::vector<int> Records(Recordset& set) {
        std::vector<int> records;
        for (set.MoveFirst(); !set.EOF_(); set.MoveNext())
            records.push_back(set.Fields(QStringLiteral("Record")).Value().toInt());
        return records;
    }
    static constexpr int kRecords = 60;
};

TEST_F(OrderedRequeryTest, RequeryPlacesChangedRowsAsAFreshSetOrdersThem) {
    struct Change {
        int record;
        const char* field;
        QVariant value;
    };
    struct Case {
        const char* order;
        std::vector<Change> changes;
    };
    const QVariant null;
    const Case cases[] = {
        // The index's own order, key collation.
        {"[Sort Key], [Page Key]", {{5, "Sort Key", u"CATS"_s}}},
        {"[Sort Key], [Page Key]", {{5, "Sort Key", u"Éclair"_s}, {6, "Sort Key", u"eclair"_s}}},
        {"[Sort Key], [Page Key]", {{8, "Sort Key", u"cat\u0001s"_s}}},
        {"[Sort Key], [Page Key]", {{9, "Page Key", null}, {10, "Page Key", u"0001"_s}}},
        {"[Sort Key], [Page Key]", {{9, "Sort Key", null}, {12, "Sort Key", u"ähre"_s}}},
        {"[Sort Key], [Page Key]", {{2, "Sort Key", u""_s}, {60, "Sort Key", u"zzz"_s}}},
        {"[Sort Key], [Page Key]", {{1, "Sort Key", u"12"_s}, {1, "Page Key", u"0002"_s}}},
        // The text collation, ascending written out, ties broken by a second column.
        {"[Entry] ASC, [Record]", {{4, "Entry", u"CATS"_s}, {16, "Entry", u"École"_s}}},
        {"[Entry]", {{4, "Entry", u"dogs"_s}, {17, "Entry", u"ecole"_s}}},
        // Numbers kept as text, and a number column holding texts.
        {"[Page]", {{14, "Page", u"9"_s}, {15, "Page", u"09"_s}, {21, "Page", null}}},
        {"[Label], [Entry]", {{3, "Entry", u"Dogs"_s}, {11, "Entry", u"aaa"_s}}},
        {"[Label], [Entry]", {{30, "Entry", u"cats"_s}, {13, "Label", 2}, {19, "Label", null}}},
        // Orders that are not plain ascending columns.
        {"[Sort Key] DESC, [Page Key]", {{5, "Sort Key", u"ecl"_s}, {22, "Sort Key", null}}},
        {"[Label] + 0, [Record]", {{23, "Label", 10}, {24, "Entry", u"x"_s}}},
    };
    for (const Case& c : cases) {
        const QString sql = QStringLiteral("SELECT * FROM [Index_70] ORDER BY ") + c.order;
        auto rs = db->OpenRecordset(sql, dbOpenDynaset);
        rs->MoveLast(); // rows fetched, so stale cached ones would show
        auto other = db->OpenRecordset(QStringLiteral("Index_70"), dbOpenDynaset);
        for (const Change& change : c.changes) {
            other->FindFirst(QStringLiteral("[Record] = %1").arg(change.record));
            other->Edit();
            other->Fields(QString::fromUtf8(change.field)).SetValue(change.value);
            other->Update();
        }
        rs->Requery();
        auto fresh = db->OpenRecordset(sql, dbOpenDynaset);
        EXPECT_EQ(Records(*rs), Records(*fresh))
            << c.order << ", first change to record " << c.changes.front().record;
    }
}

// Column names with quotes and "%" in them name the same columns in the comparisons.
TEST_F(OrderedRequeryTest, OddColumnNamesKeepTheirOrder) {
    db->Execute(QStringLiteral("CREATE TABLE [Odd %1] ([Key \"2\"] text(20), [B %3] integer)"));
    for (const char* values : {"'b', 0", "'a', 1", "'B', 0", "'c', 1", "'a', 0"})
        db->Execute(QStringLiteral("INSERT INTO [Odd %1] ([Key \"2\"], [B %3]) VALUES (") +
                    QString::fromUtf8(values) + u')');
    const QString sql = QStringLiteral("SELECT * FROM [Odd %1] ORDER BY [Key \"2\"], [B %3]");
    auto rs = db->OpenRecordset(sql, dbOpenDynaset);
    auto other = db->OpenRecordset(QStringLiteral("Odd %1"), dbOpenDynaset);
    other->SetAbsolutePosition(3); // "c" moves among the "a"s, after the one with B 0
    other->Edit();
    other->Fields(QStringLiteral("Key \"2\"")).SetValue(QStringLiteral("A"));
    other->Update();
    rs->Requery();
    auto fresh = db->OpenRecordset(sql, dbOpenDynaset);
    std::vector<QByteArray> got, expected;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        got.push_back(rs->Bookmark());
    for (fresh->MoveFirst(); !fresh->EOF_(); fresh->MoveNext())
        expected.push_back(fresh->Bookmark());
    EXPECT_EQ(got, expected);
}

} // namespace
