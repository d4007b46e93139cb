#include "client/Quill10.h"
#include "client/Quill10Private.h"
#include "client/QuillRows.h"
#include "platform/system/SpecialFolders.h"
#include "tests/client/FakeServer.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quill10;
using tests::FakeServer;

namespace {

QString Line(qint32 record, const QString& main, const QString& page = "3", int label = 0) {
    IndexRowFields row;
    row.Record = record;
    row.Main = main;
    row.Subs[0] = "sub";
    row.Subs[7] = "eighth";
    row.Page = page;
    row.Label = qint16(label);
    row.Created = QDateTime(QDate(2006, 7, 4), QTime(15, 5, 9));
    row.Creator = "AB";
    return IndexRowLine(row);
}

std::unique_ptr<IndexRows> Parsed(const QStringList& lines) {
    auto rows = IndexRowsAccess::Create();
    for (const QString& line : lines)
        IndexRowsAccess::Add(*rows, line);
    return rows;
}

QStringList Fields(const IndexRow& row) {
    return row.DelimitedRecord().split(u'\t');
}

} // namespace

TEST(Quill10Rows, ParserTakesExactRowsInOrderOnce) {
    const QString good = Line(12, "apple");
    auto rows = Parsed(
        {good, good + "\tx", good.section(u'\t', 0, 16), "", Line(12, "again"), Line(3, "banana")});
    ASSERT_EQ(rows->Count(), 2);
    const auto first = rows->Item(1);
    EXPECT_EQ(first->Record(), 12);
    EXPECT_EQ(first->Main(), "apple");
    EXPECT_EQ(first->Sub1(), "sub");
    EXPECT_EQ(first->Page(), "3");
    EXPECT_EQ(first->DateCreated(), "7/4/2006 3:05:09 PM");
    EXPECT_EQ(first->DateEdited(), "");
    EXPECT_EQ(first->Creator(), "AB");
    EXPECT_EQ(rows->Item("3")->Main(), "banana");
    EXPECT_EQ(rows->IndexOf(*rows->Item("3")), 2);
    EXPECT_THROW(rows->Item(0), std::out_of_range);
    EXPECT_THROW(rows->Item(3), std::out_of_range);
    EXPECT_THROW(rows->Item("4"), std::out_of_range);
    int walked = 0;
    for (const auto& row : *rows)
        EXPECT_EQ(rows->IndexOf(row), ++walked);
}

// A fresh row carries no marks; each write marks its field even with the same value; Heading
// beyond the sixth subheading reads "" and writes nothing.
TEST(Quill10Rows, ChangeMarksAndDelimitedRecord) {
    auto rows = Parsed({Line(12, "a")});
    IndexRow& row = *rows->Item(1);
    row.SetSub1({});
    row.SetDeleted(false);
    // Marks start clear: the subheading was written, so only the entry is marked.
    QStringList expected{"12", "a", "",      "",     "",      "",      "",      "",
                         "3",  "0", "False", "True", "False", "False", "False", "False"};
    EXPECT_EQ(Fields(row), expected);
    EXPECT_TRUE(IndexRowsAccess::Changed(row));

    auto untouched = Parsed({Line(12, "a")});
    EXPECT_FALSE(IndexRowsAccess::Changed(*untouched->Item(1)));

    const struct {
        void (*write)(IndexRow&);
        int field;
    } writes[] = {
        {[](IndexRow& r) { r.SetMain(r.Main()); }, 11},
        {[](IndexRow& r) { r.SetHeading(6, "six"); }, 11},
        {[](IndexRow& r) { r.SetPage(r.Page()); }, 12},
        {[](IndexRow& r) { r.SetLabel(0); }, 13},
        {[](IndexRow& r) { r.SetSelected(false); }, 14},
        {[](IndexRow& r) { r.SetDeleted(true); }, 15},
    };
    for (const auto& w : writes) {
        auto one = Parsed({Line(12, "a")});
        IndexRow& r = *one->Item(1);
        w.write(r);
        const QStringList fields = Fields(r);
        for (int f = 11; f <= 15; ++f)
            EXPECT_EQ(fields[f], f == w.field ? "True" : "False") << w.field;
    }

    auto seventh = Parsed({Line(12, "a")});
    IndexRow& r7 = *seventh->Item(1);
    r7.SetHeading(7, "x");
    r7.SetRecord(40);
    EXPECT_EQ(r7.Heading(7), "");
    EXPECT_EQ(r7.Heading(-1), "");
    EXPECT_FALSE(IndexRowsAccess::Changed(r7));
    EXPECT_EQ(Fields(r7)[0], "40");
}

TEST(Quill10Rows, SendableRefusesShiftingTexts) {
    const struct {
        void (*write)(IndexRow&);
        bool sendable;
    } cases[] = {
        {[](IndexRow& r) { r.SetMain("plain"); }, true},
        {[](IndexRow& r) { r.SetMain("a\tb"); }, false},
        {[](IndexRow& r) { r.SetSub6("a\nb"); }, false},
        {[](IndexRow& r) { r.SetPage("1\r2"); }, false},
        {[](IndexRow& r) { r.SetLabel(9); }, true},
        {[](IndexRow& r) { r.SetLabel(10); }, false},
        {[](IndexRow& r) { r.SetLabel(-1); }, false},
    };
    for (const auto& c : cases) {
        auto rows = Parsed({Line(1, "a")});
        c.write(*rows->Item(1));
        EXPECT_EQ(IndexRowsAccess::Sendable(*rows->Item(1)), c.sendable);
    }
}

namespace {

// A connected client over a fake server that keeps a table of records: "LoadIndexRows" lists
// them, "UpdateRecords" applies deletions and main headings and answers as told.
class CommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = platform::MakeTarnUserDataFolder();
        client = std::make_unique<Interface>();
        for (int record = 1; record <= 3; ++record)
            records.insert(record, QStringLiteral("main %1").arg(record));
        server = std::make_unique<FakeServer>(
            folder, FakeServer::Behaviour{},
            [this](const QStringList& lines) { return Answer(lines); });
        ASSERT_TRUE(client->RequestConnection());
    }
    QStringList Answer(const QStringList& lines) {
        std::lock_guard lock(mutex);
        if (lines.value(0) == "LoadIndexRows") {
            QStringList reply;
            for (auto it = records.cbegin(); it != records.cend(); ++it)
                reply.append(Line(it.key(), it.value()));
            return reply;
        }
        if (lines.value(0) == "UpdateRecords") {
            for (const QString& line : lines.mid(2)) {
                const auto change = ParseRowChangeLine(line);
                if (!change) return {"False"};
                if (change->Deleted)
                    records.remove(change->Record);
                else if (change->EntryChanged)
                    records[change->Record] = change->Entry.section(u'\t', 0, 0);
            }
            return {refuse ? "False" : "True"};
        }
        return {};
    }
    QList<QStringList> Updates() const {
        QList<QStringList> updates;
        for (const QStringList& command : server->Commands())
            if (command.value(0) == "UpdateRecords") updates.append(command);
        return updates;
    }

    tests::TempHome home;
    QString folder;
    std::mutex mutex;
    QMap<int, QString> records;
    bool refuse = false;
    std::unique_ptr<Interface> client;
    std::unique_ptr<FakeServer> server;
};

} // namespace

TEST_F(CommitTest, NothingChangedSendsNoUpdateAndReloads) {
    ASSERT_TRUE(client->LoadIndexRows());
    const auto kept = client->IndexRows().Item(1);
    EXPECT_TRUE(client->CommitRowChanges("Nothing"));
    EXPECT_TRUE(Updates().isEmpty());
    EXPECT_EQ(client->IndexRows().Count(), 3);
    // The row kept from before the reload is detached.
    EXPECT_EQ(client->IndexRows().IndexOf(kept), 0);
    EXPECT_EQ(kept->Main(), "main 1");
}

TEST_F(CommitTest, DeletedAndChangedRowsGoAndTheReloadShowsThem) {
    ASSERT_TRUE(client->LoadIndexRows());
    client->IndexRows().Item("2")->SetDeleted(true);
    client->IndexRows().Item("3")->SetMain("changed");
    EXPECT_TRUE(client->CommitRowChanges("Edit rows"));
    const auto updates = Updates();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].mid(0, 2), (QStringList{"UpdateRecords", "Edit rows"}));
    EXPECT_EQ(updates[0].size(), 4);
    IndexRows& rows = client->IndexRows();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_THROW(rows.Item("2"), std::out_of_range);
    EXPECT_EQ(rows.Item("3")->Main(), "changed");
    EXPECT_FALSE(IndexRowsAccess::Changed(*rows.Item("3")));
}

TEST_F(CommitTest, RefusedUpdateReportsFalse) {
    ASSERT_TRUE(client->LoadIndexRows());
    refuse = true;
    client->IndexRows().Item("1")->SetPage("9");
    EXPECT_FALSE(client->CommitRowChanges("Refused"));
    EXPECT_EQ(Updates().size(), 1);
}

// A row that cannot travel stops the whole commit before anything is sent; rows and marks stay.
TEST_F(CommitTest, UnsendableRowSendsNothingAndKeepsTheRows) {
    ASSERT_TRUE(client->LoadIndexRows());
    client->IndexRows().Item("1")->SetMain("fine");
    client->IndexRows().Item("2")->SetMain("tab\there");
    const auto commandsBefore = server->Commands().size();
    EXPECT_FALSE(client->CommitRowChanges("Bad"));
    EXPECT_EQ(server->Commands().size(), commandsBefore);
    EXPECT_EQ(client->IndexRows().Item("1")->Main(), "fine");
    EXPECT_TRUE(IndexRowsAccess::Changed(*client->IndexRows().Item("1")));
}

// Far beyond 16-bit counts: 100,000 rows load, are found by key and position, and a reload
// replaces every one of them.
TEST_F(CommitTest, HundredThousandRows) {
    {
        std::lock_guard lock(mutex);
        records.clear();
        for (int record = 1; record <= 100000; ++record)
            records.insert(record, QStringLiteral("m%1").arg(record));
    }
    ASSERT_TRUE(client->LoadIndexRows());
    IndexRows& rows = client->IndexRows();
    ASSERT_EQ(rows.Count(), 100000);
    EXPECT_EQ(rows.Item(100000)->Main(), "m100000");
    EXPECT_EQ(rows.IndexOf(rows.Item("40000")), 40000);
    {
        std::lock_guard lock(mutex);
        records.clear();
        records.insert(5, "only");
    }
    ASSERT_TRUE(client->LoadIndexRows());
    EXPECT_EQ(rows.Count(), 1);
}
