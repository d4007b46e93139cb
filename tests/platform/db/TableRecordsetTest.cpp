#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace platform::db;
using tests::ErrorOf;

namespace {

// A two-column index over (Heading, Number): rows ("a",1) ("a",3) ("b",2) ("b",4) ("c",5).
class TableRecordsetTest : public tests::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE [Aid] (ID counter CONSTRAINT [IDKey] PRIMARY KEY, "
                                   "Heading text(50), [Number] integer)"));
        db->Execute(QStringLiteral("CREATE INDEX [Key] ON [Aid] (Heading, [Number])"));
        const std::pair<const char*, int> rows[] = {
            {"b", 4}, {"A", 3}, {"c", 5}, {"a", 1}, {"B", 2}};
        auto add = db->OpenRecordset(QStringLiteral("Aid"), dbOpenTable);
        for (const auto& [heading, number] : rows) {
            add->AddNew();
            add->Fields(QStringLiteral("Heading")).SetValue(QString::fromUtf8(heading));
            add->Fields(QStringLiteral("Number")).SetValue(number);
            add->Update();
        }
        rs = db->OpenRecordset(QStringLiteral("Aid"), dbOpenTable);
        rs->SetIndex(QStringLiteral("Key"));
    }
    int Number() { return rs->Fields(QStringLiteral("Number")).Value().toInt(); }
    std::vector<int> Walk() {
        std::vector<int> numbers;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            numbers.push_back(Number());
        return numbers;
    }
    std::shared_ptr<Recordset> rs;
};

TEST_F(TableRecordsetTest, RowsComeInIndexOrder) {
    EXPECT_EQ(rs->Index(), QStringLiteral("Key"));
    EXPECT_EQ(Walk(), (std::vector<int>{1, 3, 2, 4, 5}));
    rs->SetIndex(QStringLiteral("IDKey"));
    EXPECT_EQ(Walk(), (std::vector<int>{4, 3, 5, 1, 2}));
    EXPECT_EQ(ErrorOf([&] { rs->SetIndex(QStringLiteral("Nothing")); }), dbErrNotAnIndex);
}

TEST_F(TableRecordsetTest, IsLiveForChangesMadeElsewhere) {
    rs->MoveFirst();
    rs->MoveNext(); // ("a",3)
    db->Execute(QStringLiteral("INSERT INTO Aid (Heading, [Number]) VALUES ('a', 2)"));
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_EQ(Number(), 3);
    rs->MovePrevious();
    EXPECT_EQ(Number(), 2) << "the new row sits in index order";
    // The current row deleted elsewhere: the next move goes on from where it stood.
    rs->MoveNext();
    db->Execute(QStringLiteral("DELETE * FROM Aid WHERE [Number] = 3"));
    rs->MoveNext();
    EXPECT_EQ(Number(), 2);
    rs->MovePrevious();
    EXPECT_EQ(rs->Fields(QStringLiteral("Heading")).Value().toString(), QStringLiteral("a"));
}

TEST_F(TableRecordsetTest, SeekFindsByEveryComparisonAndPartialKeys) {
    struct Case {
        const char* op;
        QVariantList keys;
        int expected; // 0: no match
    };
    const Case cases[] = {
        {"=", {"b", 4}, 4},  {"=", {"B", 4}, 4}, {"=", {"b"}, 2},     {"=", {"b", 3}, 0},
        {">=", {"b", 3}, 4}, {">=", {"b"}, 2},   {">", {"b", 2}, 4},  {">", {"b"}, 5},
        {">", {"c"}, 0},     {"<", {"b", 4}, 2}, {"<", {"b"}, 3},     {"<=", {"b", 3}, 2},
        {"<=", {"a"}, 3},    {"<", {"a"}, 0},    {"<=", {"z", 1}, 5}, {">=", {"", 0}, 1},
    };
    for (const Case& c : cases) {
        rs->Seek(QString::fromUtf8(c.op), c.keys);
        EXPECT_EQ(rs->NoMatch(), c.expected == 0) << c.op << " " << c.keys.size();
        if (c.expected) {
            EXPECT_EQ(Number(), c.expected) << c.op;
        }
    }
    // Moves go on from the row found.
    rs->Seek(QStringLiteral("="), {QStringLiteral("b")});
    rs->MoveNext();
    EXPECT_EQ(Number(), 4);
    EXPECT_EQ(rs->AbsolutePosition(), 3);
}

TEST_F(TableRecordsetTest, SeekErrors) {
    EXPECT_EQ(ErrorOf([&] { rs->Seek(QStringLiteral("<>"), {1}); }), dbErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->Seek(QStringLiteral("="), {"a", 1, 2}); }), dbErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->Seek(QStringLiteral("="), {"a", "x"}); }), dbErrConversion);
    auto plain = db->OpenRecordset(QStringLiteral("Aid"));
    EXPECT_EQ(ErrorOf([&] { plain->Seek(QStringLiteral("="), {1}); }), dbErrNoCurrentIndex);
    EXPECT_EQ(ErrorOf([&] { plain->FindFirst(QStringLiteral("ID = 1")); }), dbErrNotSupported);
}

TEST_F(TableRecordsetTest, SeekOnTheCounterKeyAndEditsThroughIt) {
    rs->SetIndex(QStringLiteral("IDKey"));
    rs->Seek(QStringLiteral("="), {4});
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(Number(), 1);
    rs->Edit();
    rs->Fields(QStringLiteral("Number")).SetValue(10);
    rs->Update();
    rs->SetIndex(QStringLiteral("Key"));
    EXPECT_EQ(Walk(), (std::vector<int>{3, 10, 2, 4, 5}));
    rs->Seek(QStringLiteral("="), {"a", 10});
    rs->Delete();
    rs->MoveNext();
    EXPECT_EQ(Number(), 2);
    EXPECT_EQ(rs->RecordCount(), 4);
}

TEST_F(TableRecordsetTest, ABookmarkOfARowDeletedElsewhereIsRefused) {
    rs->MoveLast();
    const QByteArray mark = rs->Bookmark();
    rs->MoveFirst();
    rs->SetBookmark(mark);
    EXPECT_EQ(Number(), 5);
    db->Execute(QStringLiteral("DELETE * FROM Aid WHERE [Number] = 5"));
    EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(mark); }), dbErrNotValidBookmark);
}

// A record saved through the set and made current again by its bookmark is current where it
// now stands, in either index, and a walk goes on from there; once it is deleted elsewhere, its
// bookmark is refused.
TEST_F(TableRecordsetTest, ARecordSavedAndMadeCurrentAgainStandsInItsPlace) {
    struct Case {
        const char* index;
        int from, to; // the number changed
        qint64 place; // where the record then stands
        int next;     // the number after it
    };
    const Case cases[] = {{"IDKey", 3, 30, 1, 5}, {"Key", 1, 40, 1, 2}, {"Key", 4, 0, 2, 2}};
    for (const Case& c : cases) {
        rs->SetIndex(QString::fromUtf8(c.index));
        rs->MoveFirst();
        while (Number() != c.from)
            rs->MoveNext();
        rs->Edit();
        rs->Fields(QStringLiteral("Number")).SetValue(c.to);
        rs->Update();
        rs->SetBookmark(rs->LastModified());
        EXPECT_EQ(Number(), c.to) << c.index << ' ' << c.from;
        EXPECT_EQ(rs->AbsolutePosition(), c.place) << c.index << ' ' << c.from;
        rs->MoveNext();
        EXPECT_EQ(Number(), c.next) << c.index << ' ' << c.from;
    }
    rs->MoveFirst();
    rs->Edit();
    rs->Fields(QStringLiteral("Number")).SetValue(7);
    rs->Update();
    db->Execute(QStringLiteral("DELETE * FROM Aid WHERE [Number] = 7"));
    EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(rs->LastModified()); }), dbErrNotValidBookmark);
}

// A save writes only the fields whose stored value it changes: a field set to what the row holds
// already is left alone (no page of the table or its index is rewritten), while a change of case
// (equal under the text collation), Null against empty text, and a change of storage class are
// all written. A save that changes nothing still leaves the record as its last modified one.
TEST_F(TableRecordsetTest, ASaveWritesOnlyTheFieldsItChanges) {
    db->Link().Exec(QStringLiteral("CREATE TABLE Writes (ID integer, Columns text)"));
    db->Link().Exec(QStringLiteral(
        "CREATE TRIGGER Heading AFTER UPDATE OF Heading ON Aid BEGIN "
        "INSERT INTO Writes VALUES (NEW.ID, 'Heading'); END"));
    db->Link().Exec(QStringLiteral(
        "CREATE TRIGGER Number AFTER UPDATE OF [Number] ON Aid BEGIN "
        "INSERT INTO Writes VALUES (NEW.ID, 'Number'); END"));
    struct Case {
        std::optional<QVariant> heading, number; // what the save sets, if anything
        const char* written;                     // the columns written, in name order
    };
    const Case cases[] = {
        {QStringLiteral("a"), 1, ""},
        {QStringLiteral("A"), 1, "Heading"},
        {QStringLiteral("A"), 2, "Number"},
        {QVariant(), 2, "Heading"}, // Null, not an empty text
        {QStringLiteral(""), 2, "Heading"},
        {QStringLiteral(""), std::nullopt, ""},
        {QStringLiteral("2"), QStringLiteral("2"), "Heading"}, // a number as text, then read back
        {QStringLiteral("a"), 1, "Heading,Number"},
    };
    rs->SetIndex(QStringLiteral("IDKey"));
    rs->MoveFirst();
    rs->MoveNext();
    rs->MoveNext();
    rs->MoveNext(); // ("a",1)
    const qint64 id = rs->Fields(QStringLiteral("ID")).Value().toLongLong();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        db->Link().Exec(QStringLiteral("DELETE FROM Writes"));
        rs->Edit();
        if (c.heading) rs->Fields(QStringLiteral("Heading")).SetValue(*c.heading);
        if (c.number) rs->Fields(QStringLiteral("Number")).SetValue(*c.number);
        rs->Update();
        QStringList written;
        auto read =
            db->Link().Prepare(QStringLiteral("SELECT ID, Columns FROM Writes ORDER BY Columns"));
        while (read.Step()) {
            EXPECT_EQ(read.Int64(0), id);
            written << read.Column(1).toString();
        }
        EXPECT_EQ(written.join(u','), QString::fromUtf8(c.written));
        EXPECT_EQ(rs->LastModified(), rs->Bookmark());
    }
}

// Rows added or re-keyed through the set take their place in index order, as a set opened
// afresh has them, and the current record stays current.
TEST_F(TableRecordsetTest, RowsAddedOrReKeyedThroughItTakeTheirPlace) {
    struct Case {
        QVariant heading; // invalid: Null, which comes first
        int number;
    };
    // The first lands just before the current record; later ones pass the Null keys.
    const Case cases[] = {
        {QStringLiteral("b"), 1}, {QStringLiteral("z"), 9}, {QVariant(), 7},
        {QStringLiteral("A"), 0}, {QStringLiteral("b"), 3}, {QVariant(), 2},
        {QStringLiteral("c"), 5},
    };
    const auto freshOrder = [&] {
        auto fresh = db->OpenRecordset(QStringLiteral("Aid"), dbOpenTable);
        fresh->SetIndex(QStringLiteral("Key"));
        std::vector<int> ids;
        for (fresh->MoveFirst(); !fresh->EOF_(); fresh->MoveNext())
            ids.push_back(fresh->Fields(QStringLiteral("ID")).Value().toInt());
        return ids;
    };
    const auto order = [&] {
        std::vector<int> ids;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            ids.push_back(rs->Fields(QStringLiteral("ID")).Value().toInt());
        return ids;
    };
    int step = 0;
    for (const Case& c : cases) {
        rs->SetAbsolutePosition(2);
        const int current = Number();
        rs->AddNew();
        rs->Fields(QStringLiteral("Heading")).SetValue(c.heading);
        rs->Fields(QStringLiteral("Number")).SetValue(c.number);
        rs->Update();
        EXPECT_EQ(Number(), current) << step;
        const std::vector<int> expected = freshOrder();
        const int position = int(rs->AbsolutePosition());
        EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().toInt(), expected[size_t(position)])
            << step;
        EXPECT_EQ(order(), expected) << step;
        ++step;
    }
    // Re-keying the first row moves it to the end; it stays the current record.
    rs->MoveFirst();
    const int id = rs->Fields(QStringLiteral("ID")).Value().toInt();
    rs->Edit();
    rs->Fields(QStringLiteral("Heading")).SetValue(QStringLiteral("zz"));
    rs->Update();
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().toInt(), id);
    EXPECT_EQ(rs->AbsolutePosition(), rs->RecordCount() - 1);
    EXPECT_EQ(order(), freshOrder());
}

// In a table large enough for positions to be indexed, seeks report the position a fresh walk
// gives, after adds, re-keys and deletes through the set.
TEST_F(TableRecordsetTest, PositionsAfterSeeksStayRightInALargeTable) {
    {
        Transaction fill;
        for (int n = 10; n < 210; n += 2) {
            rs->AddNew();
            rs->Fields(QStringLiteral("Heading")).SetValue(QStringLiteral("h%1").arg(n, 3));
            rs->Fields(QStringLiteral("Number")).SetValue(n);
            rs->Update();
        }
        fill.Commit();
    }
    // The rows next to each change, and some far from them.
    const auto expectPositions = [&](const char* when) {
        QStringList headings;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            headings << rs->Fields(QStringLiteral("Heading")).Value().toString();
        for (const char* heading : {"h 10", "h 11", "h 12", "h 51", "h 52", "h100", "h208"}) {
            rs->Seek(QStringLiteral("="), {QString::fromUtf8(heading)});
            EXPECT_EQ(rs->NoMatch(), !headings.contains(QString::fromUtf8(heading)));
            if (rs->NoMatch()) continue;
            EXPECT_EQ(rs->AbsolutePosition(), headings.indexOf(QString::fromUtf8(heading)))
                << when << " " << heading;
        }
    };
    expectPositions("filled");
    rs->Seek(QStringLiteral("="), {QStringLiteral("h100")});
    rs->AddNew();
    rs->Fields(QStringLiteral("Heading")).SetValue(QStringLiteral("h 51"));
    rs->Fields(QStringLiteral("Number")).SetValue(51);
    rs->Update();
    EXPECT_EQ(Number(), 100);
    expectPositions("added");
    rs->Seek(QStringLiteral("="), {QStringLiteral("h208")});
    rs->Edit();
    rs->Fields(QStringLiteral("Heading")).SetValue(QStringLiteral("h 11"));
    rs->Update();
    expectPositions("re-keyed");
    rs->Seek(QStringLiteral("="), {QStringLiteral("h 10")});
    rs->Delete();
    expectPositions("deleted");
}

// Rows added, re-keyed and deleted through another record set are followed one change at a time
// (and a statement's change by reading the keys again): after each change the set walks as a set
// opened afresh does, and stands on the same row, or before the row that followed a deleted one.
TEST_F(TableRecordsetTest, FollowsChangesMadeThroughAnotherSet) {
    Transaction round;
    QRandomGenerator random(11);
    auto other = db->OpenRecordset(QStringLiteral("SELECT * FROM [Aid]"));
    const auto ids = [](Recordset& set) {
        std::vector<int> order;
        for (set.MoveFirst(); !set.EOF_(); set.MoveNext())
            order.push_back(set.Fields(QStringLiteral("ID")).Value().toInt());
        return order;
    };
    const auto heading = [&] {
        return QStringLiteral("%1%2").arg(QChar(u'a' + random.bounded(4))).arg(random.bounded(30));
    };
    for (int step = 0; step < 400; ++step) {
        std::vector<int> expected;
        {
            auto fresh = db->OpenRecordset(QStringLiteral("Aid"), dbOpenTable);
            fresh->SetIndex(QStringLiteral("Key"));
            expected = ids(*fresh);
        }
        if (expected.empty()) break;
        // Stand on a row of the set, then change the table through the other set.
        const qint64 position = random.bounded(qint64(expected.size()));
        rs->SetAbsolutePosition(position);
        const int current = rs->Fields(QStringLiteral("ID")).Value().toInt();
        if (other->RecordCount() == 0) break;
        other->MoveFirst();
        other->Move(random.bounded(other->RecordCount()));
        const int changed = other->Fields(QStringLiteral("ID")).Value().toInt();
        const int kind = random.bounded(10);
        if (kind < 4) {
            other->AddNew();
            other->Fields(QStringLiteral("Heading")).SetValue(heading());
            other->Fields(QStringLiteral("Number")).SetValue(random.bounded(5));
            other->Update();
        } else if (kind < 7) {
            other->Edit();
            other->Fields(QStringLiteral("Heading")).SetValue(heading());
            other->Update();
        } else if (kind < 9) {
            other->Delete();
        } else {
            db->Execute(QStringLiteral("UPDATE [Aid] SET [Number] = [Number] + 1 WHERE [ID] = %1")
                            .arg(changed));
        }
        {
            auto fresh = db->OpenRecordset(QStringLiteral("Aid"), dbOpenTable);
            fresh->SetIndex(QStringLiteral("Key"));
            expected = ids(*fresh);
        }
        const auto at = std::find(expected.begin(), expected.end(), current);
        if (kind >= 7 && kind < 9 && changed == current) {
            // Deleted: no current row, and the next move lands on the row that followed it.
            EXPECT_EQ(rs->AbsolutePosition(), -1) << "step " << step;
            if (position < qint64(expected.size())) {
                rs->MoveNext();
                EXPECT_EQ(rs->AbsolutePosition(), position) << "step " << step;
            }
        } else {
            ASSERT_NE(at, expected.end());
            EXPECT_EQ(rs->AbsolutePosition(), at - expected.begin()) << "step " << step;
            EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().toInt(), current);
        }
        ASSERT_EQ(ids(*rs), expected) << "step " << step;
        if (step % 50 == 0) other->Requery();
    }
}

} // namespace
