#include "IndexFixture.h"

#include "app/data/CursorErrors.h"
#include "platform/db/Recordset.h"
#include "tests/support/ErrorNumberOf.h"

#include <functional>

using namespace TarnIndex;

class CursorNavigation : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
    }
};

TEST_F(CursorNavigation, AnEmptyViewAnswersWithoutFailing) {
    for (const auto& view : db->Views()) {
        SCOPED_TRACE(view->Name().toStdString());
        EXPECT_TRUE(view->BOF());
        EXPECT_TRUE(view->EOF_());
        EXPECT_EQ(view->RecordCount(), 0);
        EXPECT_EQ(view->Bookmark(), QVariant(qint16(0)));
        EXPECT_EQ(tests::ErrorNumberOf([&] {
                      view->MoveFirst();
                      view->MoveLast();
                      view->MoveNext();
                      view->MovePrevious();
                  }),
                  0);
        EXPECT_FALSE(view->FindRecord(1));
    }
}

TEST_F(CursorNavigation, MovesCountsAndPositions) {
    std::vector<qint32> numbers;
    for (int i = 0; i < 25; ++i)
        numbers.push_back(
            Grid().AddEntry(QStringLiteral("entry %1").arg(i, 2, 10, QChar(u'0')), {}));
    auto& g = Grid();
    g.MoveFirst();
    for (int i = 0; i < 9; ++i)
        g.MoveNext();
    EXPECT_EQ(g.RecordCount(), 25);
    EXPECT_EQ(g.Record(), numbers[9]);
    EXPECT_EQ(g.AbsolutePosition(), 9);

    g.MoveLast();
    g.MoveNext();
    EXPECT_TRUE(g.EOF_());
    g.MoveNext();
    EXPECT_NE(PendingError().Number, 0);
    EXPECT_TRUE(g.EOF_());
    EXPECT_EQ(g.RecordCount(), 25);

    g.SetAbsolutePosition(3);
    EXPECT_EQ(g.Record(), numbers[3]);
    EXPECT_EQ(g.MaxRec(), 0);

    g.CloseRS();
    EXPECT_TRUE(g.EOF_());
    EXPECT_FALSE(g.BOF());
    EXPECT_TRUE(g.IsOpen());
}

TEST_F(CursorNavigation, BookmarksAreRecordNumbers) {
    const auto numbers = Add({{"apple", "1"}, {"pear", "2"}, {"plum", "3"}});
    auto& g = Grid();
    g.MoveFirst();
    g.MoveNext();
    const QVariant mark = g.Bookmark();
    EXPECT_EQ(mark, QVariant(numbers[1]));
    g.MoveFirst();
    g.SetBookmark(mark);
    EXPECT_EQ(g.Main(), QStringLiteral("pear"));
    g.SetBookmark(QString::number(numbers[2]));
    EXPECT_EQ(g.Main(), QStringLiteral("plum"));
    EXPECT_EQ(PendingError().Number, 0);

    // Halves go to the even neighbour: x.5 names x when x is even.
    struct Case {
        double bookmark;
        qint32 record;
    } halves[] = {{numbers[1] + 0.5, numbers[1] + (numbers[1] % 2 == 0 ? 0 : 1)},
                  {numbers[0] + 0.4, numbers[0]}};
    for (const auto& c : halves) {
        g.SetBookmark(QString::number(c.bookmark));
        EXPECT_EQ(g.Record(), c.record) << c.bookmark;
    }

    // A record the view does not hold: error 108 pending, no failure.
    EXPECT_EQ(tests::ErrorNumberOf([&] { g.SetBookmark(999999); }), 0);
    EXPECT_EQ(PendingError().Number, vbObjectError + 108);
    EXPECT_EQ(PendingError().Description,
              QStringLiteral("Error: 0 The specified bookmark does not exist."));
    g.SetBookmark(QStringLiteral("99999999999"));
    EXPECT_EQ(PendingError().Number, vbObjectError + 108);
    EXPECT_EQ(PendingError().Description,
              QStringLiteral("Error: 6 The specified bookmark does not exist."));

    EXPECT_FALSE(g.GotoBookmark(999999));
    EXPECT_FALSE(g.GotoBookmark(QVariant()));
    g.MoveFirst();
    g.SetPage(QStringLiteral("10"));
    const QString last = g.LastModified();
    g.MoveLast();
    EXPECT_TRUE(g.GotoBookmark(last));
    EXPECT_EQ(g.Main(), QStringLiteral("apple"));
    g.MoveLast();
    g.SetBookmark(last);
    EXPECT_EQ(g.Main(), QStringLiteral("apple"));
    EXPECT_FALSE(g.GotoBookmark(QByteArray("nonsense")));
    EXPECT_EQ(PendingError().Number, 0);
}

TEST_F(CursorNavigation, FindsAndSeeksByRecordNumber) {
    const auto numbers = Add({{"apple", "1"}, {"pear", "2"}, {"plum", "3"}});
    auto& g = Grid();
    EXPECT_TRUE(g.FindRecord(numbers[2]));
    EXPECT_EQ(g.Main(), QStringLiteral("plum"));
    EXPECT_TRUE(g.FindByRecord(QStringLiteral("="), numbers[0]));
    EXPECT_TRUE(g.FindFirstRec(numbers[1]));
    EXPECT_EQ(g.Main(), QStringLiteral("pear"));
    EXPECT_TRUE(g.FindFirst(QStringLiteral("[Page]"), QStringLiteral("3")));
    EXPECT_EQ(g.Main(), QStringLiteral("plum"));
    // A value is always one literal, whatever it holds.
    EXPECT_FALSE(g.FindFirst(QStringLiteral("[Page]"), QStringLiteral("x' OR '1'='1")));

    // The "Undo" view seeks every record, whatever hides it from the others.
    db->Filter().SetFilterOnCreator(true);
    db->Filter().SetCreatorInitials(QStringLiteral("NOB"));
    g.RecreateRecordset();
    EXPECT_EQ(g.RecordCount(), 0);
    auto& undo = *db->UndoRS();
    EXPECT_TRUE(undo.SeekRecord(numbers[1]));
    EXPECT_EQ(undo.Main(), QStringLiteral("pear"));
    EXPECT_FALSE(undo.SeekRecord(424242));
    EXPECT_FALSE(g.SeekRecord(numbers[1]));
}

// A find of the record a view stands on keeps it there, and never finds a record that another
// view renumbered or deleted since.
TEST_F(CursorNavigation, FindingTheRecordAViewStandsOn) {
    const qint32 plum = Add({{"plum", "3"}})[0];
    auto& view = *db->PreviewRS();
    auto& other = Grid();
    qint32 unused = 4242;
    const struct {
        const char* name;
        std::function<bool(qint32)> find;
    } finds[] = {
        {"FindRecord", [&](qint32 n) { return view.FindRecord(n); }},
        {"FindByRecord", [&](qint32 n) { return view.FindByRecord(QStringLiteral("="), n); }},
    };
    const struct {
        const char* name;
        std::function<void()> change; // through the other view
        bool found;
    } changes[] = {
        {"unchanged", [] {}, true},
        {"renumbered", [&] { other.SetRecord(++unused); }, false},
        {"deleted", [&] { other.DeleteCurrentRecord(); }, false},
    };
    for (const auto& find : finds) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(find.name) + " " + change.name);
            const qint32 pear = Add({{"pear", "2"}})[0];
            view.Requery();
            ASSERT_TRUE(find.find(pear));
            ASSERT_TRUE(other.FindRecord(pear));
            change.change();
            EXPECT_EQ(find.find(pear), change.found);
            if (change.found) EXPECT_EQ(view.Main(), QStringLiteral("pear"));
            EXPECT_TRUE(find.find(plum));
            EXPECT_EQ(view.Main(), QStringLiteral("plum"));
        }
    }
}

TEST_F(CursorNavigation, DeleteMovesOnAndEmptiesTheViewWithoutFailing) {
    const auto numbers = Add({{"apple", "1"}, {"pear", "2"}, {"plum", "3"}});
    auto& g = Grid();
    g.MoveLast();
    g.DeleteCurrentRecord();
    EXPECT_EQ(g.Record(), numbers[1]);
    g.MoveFirst();
    g.DeleteCurrentRecord();
    EXPECT_EQ(g.Record(), numbers[1]);
    EXPECT_EQ(tests::ErrorNumberOf([&] { g.DeleteCurrentRecord(); }), 0);
    EXPECT_TRUE(g.BOF() || g.EOF_());
    EXPECT_EQ(g.RecordCount(), 0);
    EXPECT_EQ(tests::ErrorNumberOf([&] { g.DeleteCurrentRecord(); }), 0);
    EXPECT_NE(PendingError().Number, 0);
}

TEST_F(CursorNavigation, ATransactionLeftOpenIsCommittedWhenTheIndexCloses) {
    auto& g = Grid();
    g.StartTransaction();
    Add({{"apple", "1"}, {"pear", "2"}});
    db->CloseDB();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);

    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(Grid().RecordCount(), 2);

    Grid().StartTransaction();
    Add({{"plum", "3"}});
    Grid().EndTransaction();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_EQ(tests::ErrorNumberOf([&] { Grid().EndTransaction(); }), 3034);
}
