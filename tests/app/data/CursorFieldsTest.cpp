#include "IndexFixture.h"

#include "app/data/CursorErrors.h"
#include "platform/db/Recordset.h"
#include "tests/support/ErrorNumberOf.h"

#include <QSignalSpy>

using namespace TarnIndex;

namespace {

const QString Tab = QStringLiteral("\t");

} // namespace

class CursorFields : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        sorting->SetSubheadingLevels(2);
    }
    // A record whose stamps are in the past, so that a write's stamp shows.
    qint32 OldRecord(const char* entry, const char* page) {
        const QDateTime now = clock;
        clock = QDateTime(QDate(2000, 1, 1), QTime(8, 0));
        db->SetUserInitials(QStringLiteral("OLD"));
        const qint32 record = Add({{entry, page}}).front();
        db->SetUserInitials(QStringLiteral("ABC"));
        clock = now;
        return record;
    }
    QString Key(const QString& entry, const QString& page) {
        return sorting->MakeSortKey(entry, page, *locators);
    }
    QString PageKeyOf(const QString& page) {
        bool seek = false;
        return sorting->MakePageKey(page, *locators, seek);
    }
};

TEST_F(CursorFields, AddEntryStoresTheNormalisedRecordWithKeysAndStamps) {
    const qint32 record = Add({{"Apples|red||", "  12"}}).front();
    auto& g = Grid();
    EXPECT_EQ(g.Entry(), QStringLiteral("Apples\tred\t"));
    EXPECT_EQ(g.Page(), QStringLiteral("12"));
    EXPECT_EQ(g.SortKey(), Key(QStringLiteral("Apples\tred\t"), QStringLiteral("12")));
    EXPECT_EQ(g.PageKey(), PageKeyOf(QStringLiteral("12")));
    EXPECT_FALSE(g.Selected());
    EXPECT_EQ(g.LabelID(), 0);
    EXPECT_EQ(g.Created(), clock);
    EXPECT_EQ(g.Edited(), clock);
    EXPECT_EQ(g.Creator(), QStringLiteral("ABC"));
    EXPECT_EQ(g.Editor(), QStringLiteral("ABC"));
    EXPECT_EQ(g.Record(), record);
    EXPECT_EQ(g.ID(), record);

    const auto more = Add({{"", ""}, {" Pear  tree ", ""}});
    EXPECT_GT(more[0], record);
    EXPECT_GT(more[1], more[0]);
    EXPECT_EQ(g.Entry(), QStringLiteral("Pear tree\t"));
    g.MoveLast();
    g.MovePrevious();
    EXPECT_EQ(g.Entry(), Tab);

    App::SetRemoveDoubleSpaces(false);
    Add({{" Pear  tree ", ""}});
    EXPECT_EQ(g.Entry(), QStringLiteral("Pear  tree\t"));
}

TEST_F(CursorFields, HeadingWritesBuildThePathRecomputeTheSortKeyAndStamp) {
    OldRecord("x", "5");
    auto& g = Grid();
    g.AppendBlank();
    EXPECT_EQ(g.Entry(), QString());
    EXPECT_EQ(g.MaxLevel(), -1);
    EXPECT_EQ(g.Record(), g.ID());

    QSignalSpy changed(db.get(), &TNP7DB::IndexChanged);
    g.SetMain(QStringLiteral(" apple "));
    EXPECT_EQ(g.Entry(), QStringLiteral("apple\t"));
    g.SetSub1(QStringLiteral("core"));
    EXPECT_EQ(g.Entry(), QStringLiteral("apple\tcore\t"));
    // Two levels below the deepest: reached through an empty level, not dropped.
    g.SetSub3(QStringLiteral("seed"));
    EXPECT_EQ(g.Entry(), QStringLiteral("apple\tcore\t\tseed\t"));
    EXPECT_EQ(g.Sub3(), QStringLiteral("seed"));
    EXPECT_EQ(g.Sub2(), QString());
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(g.SortKey(), Key(QStringLiteral("apple\tcore\t\tseed\t"), QString()));

    g.SetSub1(QString());
    EXPECT_EQ(g.Entry(), QStringLiteral("apple\t\t\tseed\t"));
    EXPECT_EQ(g.MaxLevel(), 3);
    EXPECT_EQ(g.EntryAsArray(smDropTrailingEmpty),
              QStringList({QStringLiteral("apple"), {}, {}, QStringLiteral("seed")}));
    g.SetSub3(QString());
    EXPECT_EQ(g.Entry(), QStringLiteral("apple\t"));

    // Every level of a whole path is kept; only the sort key follows the index's levels.
    g.SetEntry(QStringLiteral("a\t b \tc\td"));
    EXPECT_EQ(g.Entry(), QStringLiteral("a\tb\tc\td\t"));
    EXPECT_EQ(g.SortKey(), Key(QStringLiteral("a\tb\tc\t"), QString()));
    g.SetEntry(QString());
    EXPECT_EQ(g.Entry(), Tab);
    EXPECT_EQ(g.MaxLevel(), 0);
    EXPECT_EQ(g.Stuff(QStringLiteral("abcdef"), 3, 2, QStringLiteral("XY")),
              QStringLiteral("abXYef"));
}

TEST_F(CursorFields, StampingWritesSetEditorAndEditedRawWritesDoNot) {
    OldRecord("apple", "5");
    auto& g = Grid();
    const QDateTime old = g.Edited();
    const QString pageKey = g.PageKey();

    g.SetCreator(QStringLiteral("XY"));
    g.SetSelected(true);
    g.SetSortKey(QStringLiteral("raw"));
    EXPECT_EQ(g.Editor(), QStringLiteral("OLD"));
    EXPECT_EQ(g.Edited(), old);
    EXPECT_EQ(g.SortKey(), QStringLiteral("raw"));
    EXPECT_TRUE(g.Selected());

    g.SetPage(QStringLiteral(" 7 "));
    EXPECT_EQ(g.Page(), QStringLiteral("7"));
    EXPECT_NE(g.PageKey(), pageKey);
    EXPECT_EQ(g.PageKey(), PageKeyOf(QStringLiteral("7")));
    EXPECT_EQ(g.SortKey(), QStringLiteral("raw"));
    EXPECT_EQ(g.Editor(), QStringLiteral("ABC"));
    EXPECT_EQ(g.Edited(), clock);

    // UpdateCurrentRecSortKeys rebuilds both keys and stamps nothing.
    clock = clock.addDays(1);
    g.UpdateCurrentRecSortKeys();
    EXPECT_EQ(g.SortKey(), Key(QStringLiteral("apple\t"), QStringLiteral("7")));
    EXPECT_EQ(g.Edited(), clock.addDays(-1));

    g.SetUserInitials(QStringLiteral("LONG"));
    g.TouchCurrentRecord();
    EXPECT_EQ(g.Editor(), QStringLiteral("LON"));
    EXPECT_EQ(g.Edited(), clock);
}

TEST_F(CursorFields, LabelIdTakesZeroToNineOnly) {
    Add({{"apple", "1"}});
    auto& g = Grid();
    QSignalSpy changed(db.get(), &TNP7DB::IndexChanged);
    for (qint16 refused : {10, -1}) {
        g.SetLabelID(refused);
        EXPECT_EQ(g.LabelID(), 0);
    }
    EXPECT_EQ(changed.count(), 0);
    g.SetLabelID(9);
    EXPECT_EQ(g.LabelID(), 9);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CursorFields, AValueTooLongForItsColumnIsReportedAndNothingIsSaved) {
    OldRecord("apple", "5");
    auto& g = Grid();
    struct Case {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"Page", [&] { g.SetPage(QString(300, u'9')); }},
        {"Creator", [&] { g.SetCreator(QStringLiteral("ABCD")); }},
        {"SortKey", [&] { g.SetSortKey(QString(256, u'k')); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tests::ErrorNumberOf(c.write), 3163) << c.name;
        EXPECT_EQ(g.Page(), QStringLiteral("5")) << c.name;
        EXPECT_EQ(g.Creator(), QStringLiteral("OLD")) << c.name;
        EXPECT_EQ(g.Editor(), QStringLiteral("OLD")) << c.name;
    }
    // The record can still be edited afterwards.
    g.SetPage(QStringLiteral("6"));
    EXPECT_EQ(g.Page(), QStringLiteral("6"));
}

TEST_F(CursorFields, WithoutACurrentRecordEachAccessorReportsItsOwnWay) {
    auto& g = Grid();
    ASSERT_TRUE(g.EOF_());
    EXPECT_EQ(g.Entry(), QString());
    EXPECT_EQ(PendingError().Number, 3021);
    EXPECT_EQ(PendingError().Source, QStringLiteral("IndexData"));

    QSignalSpy changed(db.get(), &TNP7DB::IndexChanged);
    g.SetMain(QStringLiteral("apple"));
    EXPECT_EQ(PendingError().Number, 3021);
    EXPECT_EQ(changed.count(), 1);

    ClearPendingError();
    EXPECT_EQ(g.Record(), 0);
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(g.LabelID(), 0);
    g.SetLabelID(3);
    EXPECT_EQ(tests::ErrorNumberOf([&] { g.SortKey(); }), 3021);
    EXPECT_EQ(tests::ErrorNumberOf([&] { g.TouchCurrentRecord(); }), 3021);
    EXPECT_EQ(tests::ErrorNumberOf([&] { g.UpdateCurrentRecSortKeys(); }), 0);

    Add({{"apple", "1"}});
    g.Created();
    EXPECT_EQ(PendingError().Number, 0);
    db->Database()->Execute(QStringLiteral("UPDATE [Index_70] SET [Created] = Null"));
    g.Requery();
    g.MoveFirst();
    g.Created();
    EXPECT_EQ(PendingError().Number, platform::errInvalidUseOfNull);
}

TEST_F(CursorFields, KeySettingsFollowTheSortingObject) {
    auto& g = Grid();
    sorting->SetSubheadingLevels(6);
    sorting->SetSortByPage(true);
    sorting->SetSortByPageLevel(Galley::PageSortLevel(3));
    EXPECT_EQ(g.HalfMaxKeySize(), 17);
    EXPECT_TRUE(g.SortByPage());
    EXPECT_EQ(g.SortByPageLevel(), 3);
    EXPECT_EQ(g.MaxKeySize(), 0);
    g.SetMaxKeySize(34);
    EXPECT_EQ(g.MaxKeySize(), 34);
    EXPECT_EQ(db->PreviewRS()->MaxKeySize(), 0);

    TNP7Recordset loose;
    EXPECT_EQ(loose.HalfMaxKeySize(), 10);
    EXPECT_FALSE(loose.SortByPage());
    EXPECT_EQ(loose.SortByPageLevel(), 1);
    EXPECT_EQ(loose.SubheadingLevels(), 1);
}

TEST_F(CursorFields, CursorErrorsCarryTheirNumberSourceAndMessage) {
    struct Case {
        qint16 code;
        const char* message;
    } cases[] = {
        {101, "Could not create the specified table."},
        {102, "This error has no message."},
        {103, "Attempt to add a new index record failed."},
        {104, "Attempt to edit failed."},
        {105, "Attempt to delete table failed."},
        {106, "Unable to retrieve field value."},
        {107, "Unable to store field value."},
        {108, "The specified bookmark does not exist."},
        {109, "This error has no message."},
    };
    for (const auto& c : cases) {
        try {
            RaiseCursorError(c.code, QStringLiteral("Proc"), 13);
            ADD_FAILURE();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), qint32(0x80040000) + c.code);
            EXPECT_EQ(e.Source(), QStringLiteral("Subroutine: Proc"));
            EXPECT_EQ(e.Description(), QStringLiteral("Error: 13 ") + QString::fromUtf8(c.message));
        }
    }
    EXPECT_EQ(Grid().GetLastErrNo(), 0);
    EXPECT_EQ(Grid().GetLastErrModule(), QString());
}

TEST_F(CursorFields, AFailingAddEntryIsCursorError103AndStoresNothing) {
    auto& g = Grid();
    const qint64 before = g.RecordCount();
    db->SetSortingObj(nullptr, nullptr);
    try {
        g.AddEntry(QStringLiteral("apple"), QStringLiteral("1"));
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), vbObjectError + 103);
        EXPECT_EQ(e.Source(), QStringLiteral("Subroutine: AddEntry"));
        EXPECT_EQ(e.Description(),
                  QStringLiteral("Error: 91 Attempt to add a new index record failed."));
    }
    g.Requery();
    EXPECT_EQ(g.RecordCount(), before);

    // A record number already taken: the insert is undone with its number, nothing is left.
    db->SetSortingObj(sorting, locators);
    const qint32 first = Add({{"apple", "1"}}).front();
    g.SetRecord(first + 1);
    EXPECT_EQ(tests::ErrorNumberOf([&] { Add({{"pear", "2"}}); }), vbObjectError + 103);
    auto table =
        db->Database()->OpenRecordset(QStringLiteral("Index_70"), platform::db::dbOpenTable);
    EXPECT_EQ(table->RecordCount(), 1);
    table->Close();
}

// The locator fields of the whole view read in one pass are each record's as it answers them
// alone, in the view's order: texts stored as they are, non-ASCII ones, Null, a blob and a
// number where text is kept, a label out of range, and a row deleted elsewhere left out.
TEST_F(CursorFields, AllLocatorFieldsAreEachRecordsInTheViewsOrder) {
    const auto r = Add({{"Wren|nests", "12"},
                        {"\u00e9t\u00e9|caf\u00e9", "iv\u2013vi"},
                        {"Apes", "3"},
                        {"Owls", "7"},
                        {"Moths", "8"},
                        {"Kites", "9"}});
    auto& link = db->Database()->Link();
    link.Exec(QStringLiteral("UPDATE Index_70 SET Entry = NULL, Label = 70000 WHERE Record = %1")
                  .arg(r[2]));
    link.Exec(
        QStringLiteral("UPDATE Index_70 SET Page = NULL, Label = 'x' WHERE Record = %1").arg(r[3]));
    link.Exec(QStringLiteral("UPDATE Index_70 SET Entry = X'41', Page = 14.5 WHERE Record = %1")
                  .arg(r[4]));
    Grid().Requery();
    link.Exec(QStringLiteral("DELETE FROM Index_70 WHERE Record = %1").arg(r[5]));
    const auto show = [](const QString& entry, const QString& page, qint16 label, qint32 recNo) {
        return QStringLiteral("%1%2|%3%4|%5|%6")
            .arg(entry.isNull() ? QStringLiteral("null:") : QString(), entry,
                 page.isNull() ? QStringLiteral("null:") : QString(), page)
            .arg(label)
            .arg(recNo);
    };
    QStringList alone;
    for (Grid().MoveFirst(); !Grid().EOF_(); Grid().MoveNext()) {
        QString entry, page;
        qint16 label = -1;
        qint32 recNo = -1;
        if (Grid().ReadLocatorFields(entry, page, label, recNo))
            alone << show(entry, page, label, recNo);
    }
    std::vector<TNP7Recordset::LocatorFields> rows;
    ASSERT_TRUE(Grid().ReadAllLocatorFields(rows));
    QStringList together;
    for (const auto& row : rows)
        together << show(row.Entry, row.Page, row.LabelID, row.RecNo);
    EXPECT_EQ(together, alone);
    EXPECT_EQ(together.size(), 5);
}
