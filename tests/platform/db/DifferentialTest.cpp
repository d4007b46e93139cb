#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace platform::db;
using tests::ErrorOf;

namespace {

// The dynaset against a plain model of what it promises: a list of records in the order of
// opening, added rows at the end, deleted rows gone, a position, and a record count.
struct Model {
    std::vector<int> rows; // record numbers in the set's order
    enum { Bof, Eof, Row, Deleted } at = Bof;
    qint64 pos = -1;
};

// Small sets, and sets larger than a fetched block and the size at which positions are indexed.
class DynasetDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(DynasetDifferentialTest, RandomOperationsAgreeWithTheModel) {
    const int fillRows = GetParam();
    QTemporaryDir dir;
    auto db = DBEngine::CreateDatabase(dir.filePath(QStringLiteral("d.tr7")));
    db->Execute(tests::kRecordTable);
    db->Execute(tests::kRecordIndex);
    for (int seed = 1; seed <= 20; ++seed) {
        // Each round runs in a transaction that is rolled back: no file syncs, a clean table.
        Transaction round;
        QRandomGenerator random{quint32(seed)};
        int next = 1;
        {
            auto fill = db->OpenRecordset(QStringLiteral("Index_70"));
            for (int i = 0; i < fillRows; ++i) {
                fill->AddNew();
                fill->Fields(QStringLiteral("Record")).SetValue(next);
                fill->Fields(QStringLiteral("Sort Key"))
                    .SetValue(QString::number(random.bounded(1000)));
                fill->Update();
                ++next;
            }
        }
        auto rs = db->OpenRecordset(
            QStringLiteral("SELECT * FROM Index_70 WHERE Record Mod 3 <> 0 ORDER BY [Sort Key]"));
        Model model;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            model.rows.push_back(rs->Fields(QStringLiteral("Record")).Value().toInt());
        rs->MoveFirst();
        model.at = model.rows.empty() ? Model::Eof : Model::Row;
        model.pos = 0;
        const auto size = [&] { return qint64(model.rows.size()); };
        const auto go = [&](qint64 p) {
            if (p < 0)
                model.at = Model::Bof, model.pos = -1;
            else if (p >= size())
                model.at = Model::Eof, model.pos = size();
            else
                model.at = Model::Row, model.pos = p;
        };
        for (int step = 0; step < 300; ++step) {
            const int op = int(random.bounded(9));
            const std::string where = "seed " + std::to_string(seed) + " step " +
                                      std::to_string(step) + " op " + std::to_string(op);
            int expectedError = 0;
            switch (op) {
            case 0: // MoveNext
                expectedError =
                    (model.at == Model::Eof || model.rows.empty()) ? dbErrNoCurrentRecord : 0;
                EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), expectedError) << where;
                if (!expectedError)
                    go(model.at == Model::Bof       ? 0
                       : model.at == Model::Deleted ? model.pos
                                                    : model.pos + 1);
                break;
            case 1: // MovePrevious
                expectedError =
                    (model.at == Model::Bof || model.rows.empty()) ? dbErrNoCurrentRecord : 0;
                EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), expectedError) << where;
                if (!expectedError) go(model.at == Model::Eof ? size() - 1 : model.pos - 1);
                break;
            case 2: // MoveFirst / MoveLast
                expectedError = model.rows.empty() ? dbErrNoCurrentRecord : 0;
                if (random.bounded(2)) {
                    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), expectedError) << where;
                    if (!expectedError) go(0);
                } else {
                    EXPECT_EQ(ErrorOf([&] { rs->MoveLast(); }), expectedError) << where;
                    if (!expectedError) go(size() - 1);
                }
                break;
            case 3: { // AddNew at the end
                rs->AddNew();
                rs->Fields(QStringLiteral("Record")).SetValue(next);
                rs->Fields(QStringLiteral("Sort Key"))
                    .SetValue(QString::number(random.bounded(1000)));
                rs->Update();
                model.rows.push_back(next++);
                if (model.at == Model::Eof) model.pos = size();
                break;
            }
            case 4: // Delete
                expectedError = model.at == Model::Row       ? 0
                                : model.at == Model::Deleted ? dbErrRecordDeleted
                                                             : dbErrNoCurrentRecord;
                EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), expectedError) << where;
                if (!expectedError) {
                    model.rows.erase(model.rows.begin() + model.pos);
                    model.at = Model::Deleted;
                }
                break;
            case 5: { // AbsolutePosition
                const qint64 target = random.bounded(int(size()) + 2) - 1;
                expectedError = target < 0 || target >= size() ? dbErrInvalidArgument : 0;
                EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(target); }), expectedError)
                    << where;
                if (!expectedError) go(target);
                break;
            }
            case 6: { // FindFirst / FindNext / FindPrevious by record number
                if (model.rows.empty()) break;
                const int record = model.rows[size_t(random.bounded(int(size())))];
                const qint64 at =
                    std::find(model.rows.begin(), model.rows.end(), record) - model.rows.begin();
                const QString criteria = QStringLiteral("[Record] = %1").arg(record);
                bool found = true;
                switch (random.bounded(3)) {
                case 0:
                    rs->FindFirst(criteria);
                    break;
                case 1: // searches from the row after the current one
                    found = at >= (model.at == Model::Row       ? model.pos + 1
                                   : model.at == Model::Deleted ? model.pos
                                   : model.at == Model::Bof     ? 0
                                                                : size());
                    rs->FindNext(criteria);
                    break;
                default: // searches from the row before the current one
                    found =
                        at <= (model.at == Model::Row || model.at == Model::Deleted ? model.pos - 1
                               : model.at == Model::Eof                             ? size() - 1
                                                                                    : -1);
                    rs->FindPrevious(criteria);
                    break;
                }
                EXPECT_EQ(rs->NoMatch(), !found) << where;
                if (found) go(at);
                break;
            }
            case 7: { // Bookmark round trip
                if (model.at != Model::Row) break;
                const QByteArray mark = rs->Bookmark();
                rs->MoveFirst();
                rs->SetBookmark(mark);
                break;
            }
            default: // Edit a key: the order of the set stays
                if (model.at != Model::Row) break;
                rs->Edit();
                rs->Fields(QStringLiteral("Sort Key"))
                    .SetValue(QString::number(random.bounded(1000)));
                rs->Update();
                break;
            }
            ASSERT_EQ(rs->RecordCount(), size()) << where;
            const bool empty = model.rows.empty();
            ASSERT_EQ(rs->BOF(), model.at == Model::Bof || empty) << where;
            ASSERT_EQ(rs->EOF_(), model.at == Model::Eof || empty) << where;
            if (model.at == Model::Row) {
                ASSERT_EQ(rs->AbsolutePosition(), model.pos) << where;
                ASSERT_EQ(rs->Fields(QStringLiteral("Record")).Value().toInt(),
                          model.rows[size_t(model.pos)])
                    << where;
            } else {
                ASSERT_EQ(rs->AbsolutePosition(), -1) << where;
            }
        }
        rs->Close();
    }
}

INSTANTIATE_TEST_SUITE_P(SetSizes, DynasetDifferentialTest, ::testing::Values(30, 400));

} // namespace

// A requery after changes made through the set, through another set and by statements gives
// exactly what a set opened afresh gives: the same rows in the same order (sorted, page order,
// descending, filtered and grouped sets alike, and one whose condition reads other rows), the
// same values, and positions and bookmarks that agree.
class RequeryDifferentialTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RequeryDifferentialTest, RequeryAgreesWithASetOpenedAfresh) {
    const QString query = QString::fromUtf8(GetParam());
    QTemporaryDir dir;
    auto db = DBEngine::CreateDatabase(dir.filePath(QStringLiteral("r.tr7")));
    db->Execute(tests::kRecordTable);
    db->Execute(tests::kRecordIndex);
    Transaction round; // no file syncs
    QRandomGenerator random{7};
    int next = 1;
    const auto fill = [&](Recordset& into) {
        into.Fields(QStringLiteral("Sort Key")).SetValue(QString::number(random.bounded(60)));
        into.Fields(QStringLiteral("Page Key")).SetValue(QString::number(random.bounded(60)));
        into.Fields(QStringLiteral("Label")).SetValue(int(random.bounded(4)));
        into.Fields(QStringLiteral("Selected")).SetValue(random.bounded(2) == 1);
    };
    // Another record set of the program, live over the whole table.
    auto other = db->OpenRecordset(QStringLiteral("Index_70"), dbOpenTable);
    for (int i = 0; i < 300; ++i) {
        other->AddNew();
        other->Fields(QStringLiteral("Record")).SetValue(next++);
        fill(*other);
        other->Update();
    }
    // Each row in the set's order: its bookmark and the values that place it.
    const auto rows = [](Recordset& set) {
        std::vector<QStringList> out;
        if (set.RecordCount() == 0) return out;
        for (set.MoveFirst(); !set.EOF_(); set.MoveNext()) {
            QStringList row{QString::fromLatin1(set.Bookmark().toHex())};
            for (const char* field : {"Record", "Sort Key", "Page Key", "Label", "Selected"})
                row << set.Fields(QString::fromLatin1(field)).Value().toString();
            out.push_back(row);
        }
        return out;
    };
    auto rs = db->OpenRecordset(query);
    for (int step = 0; step < 400; ++step) {
        const std::string where = "step " + std::to_string(step);
        const qint64 count = other->RecordCount();
        switch (random.bounded(10)) {
        case 0: // added through the set, shown at its end until the requery
            rs->AddNew();
            rs->Fields(QStringLiteral("Record")).SetValue(next++);
            fill(*rs);
            rs->Update();
            break;
        case 1:
            other->AddNew();
            other->Fields(QStringLiteral("Record")).SetValue(next++);
            fill(*other);
            other->Update();
            break;
        case 2: // edited through the set: the row moves in the order, or leaves or joins it
        case 3:
            if (rs->RecordCount() == 0) break;
            rs->SetAbsolutePosition(random.bounded(int(rs->RecordCount())));
            // The set still shows a row deleted elsewhere until the requery.
            if (const int error = ErrorOf([&] { rs->Edit(); })) {
                ASSERT_EQ(error, dbErrRecordDeleted) << where;
                break;
            }
            fill(*rs);
            rs->Update();
            break;
        case 4:
        case 5:
            if (count == 0) break;
            other->SetAbsolutePosition(random.bounded(int(count)));
            other->Edit();
            fill(*other);
            other->Update();
            break;
        case 6:
            if (rs->RecordCount() == 0) break;
            rs->SetAbsolutePosition(random.bounded(int(rs->RecordCount())));
            rs->Delete();
            break;
        case 7:
            if (count == 0) break;
            other->SetAbsolutePosition(random.bounded(int(count)));
            other->Delete();
            break;
        case 8: // a statement: which rows it changed is not known
            if (random.bounded(4) == 0)
                db->Execute(QStringLiteral("UPDATE Index_70 SET Label = 3 WHERE Record Mod 17 = %1")
                                .arg(random.bounded(17)));
            break;
        default: { // the requery, checked against a fresh set
            rs->Requery();
            auto fresh = db->OpenRecordset(query);
            const auto expected = rows(*fresh);
            ASSERT_EQ(rows(*rs), expected) << where;
            if (expected.empty()) break;
            const int at = int(random.bounded(int(expected.size())));
            fresh->SetAbsolutePosition(at);
            rs->SetBookmark(fresh->Bookmark());
            ASSERT_EQ(rs->AbsolutePosition(), at) << where;
            const QString key = fresh->Fields(QStringLiteral("Record")).Value().toString();
            rs->FindFirst(QStringLiteral("[Record] = ") + key);
            ASSERT_EQ(rs->AbsolutePosition(), at) << where;
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, RequeryDifferentialTest,
    ::testing::Values("SELECT * FROM Index_70 ORDER BY [Sort Key], [Page Key]",
                      "SELECT * FROM Index_70 ORDER BY [Page Key], [Record]",
                      "SELECT * FROM Index_70 ORDER BY [Sort Key] DESC, Label",
                      "SELECT * FROM Index_70",
                      "SELECT * FROM Index_70 WHERE (Label = 1 OR Label = 2) OR ([ID] > 320) "
                      "ORDER BY [Record]",
                      "SELECT * FROM Index_70 WHERE [Selected] = -1 OR ([ID] > 300) ORDER BY "
                      "[Sort Key], [Page Key]",
                      "SELECT * FROM Index_70 WHERE Record IN (SELECT Record FROM Index_70 "
                      "WHERE Label = 0) ORDER BY [Sort Key]"));
