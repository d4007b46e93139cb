// The main window's record source for its formatted-index panes, over a real index file, and the
// subheadings-or-locators query of a heading.
#include "app/main/PaneSource.h"

#include "app/config/SortCharacterClasses.h"

#include "tests/app/data/IndexFixture.h"
#include "tests/controls/galley/widgets/PaneFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QFile>
#include <gtest/gtest.h>

using TarnIndex::MainPaneHost;
using TarnIndex::PaneRole;

namespace {

class PaneSource : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        db->SetSubheadingLevels(3);
    }
    void TearDown() override {
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
    }

    // Adds records ("level|level", page) and requeries the views, as a finished edit does.
    std::vector<qint32>
    Records(std::initializer_list<std::pair<const char*, const char*>> records) {
        const auto numbers = Add(records);
        Requery();
        return numbers;
    }
    void Requery() {
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
    }
    TarnIndex::TNP7Recordset& View() { return *db->PreviewRS(); }
    qint32 Current(MainPaneHost& host) {
        qint32 record = 0;
        host.DBQueryRecord(record);
        return record;
    }
    bool HasTable(const QString& name) {
        try {
            db->Database()->TableDefs().Item(name);
            return true;
        } catch (const platform::Error&) {
            return false;
        }
    }

    MainPaneHost preview{PaneRole::Preview};
    MainPaneHost browse{PaneRole::BrowsePane};
};

TEST_F(PaneSource, MovesReportBeginAndEndOfTheSharedView) {
    const auto r = Records({{"Cats", "12"}, {"Apes", "3"}, {"Birds", "7"}});
    for (MainPaneHost* host : {&preview, &browse}) {
        SCOPED_TRACE(int(host->Role()));
        bool bof = true, eof = true;
        host->DBMoveFirst(bof);
        EXPECT_FALSE(bof);
        EXPECT_EQ(Current(*host), r[1]); // Apes, in sort order
        host->DBMoveNext(eof);
        EXPECT_FALSE(eof);
        EXPECT_EQ(Current(*host), r[2]);
        host->DBMoveLast(eof);
        EXPECT_FALSE(eof);
        EXPECT_EQ(Current(*host), r[0]);
        host->DBMoveNext(eof);
        EXPECT_TRUE(eof);
        bool isEof = false;
        host->DBQueryEOF(isEof);
        EXPECT_TRUE(isEof);
        host->DBMoveFirst(bof);
        host->DBMovePrevious(bof);
        EXPECT_TRUE(bof);
        bool isBof = false;
        host->DBQueryBOF(isBof);
        EXPECT_TRUE(isBof);
    }
    // Both panes move the one view.
    bool flag = false;
    preview.DBMoveLast(flag);
    EXPECT_EQ(Current(browse), r[0]);
}

TEST_F(PaneSource, AnEmptyViewIsAtBothEnds) {
    bool bof = false, eof = false;
    preview.DBMoveFirst(bof);
    preview.DBQueryEOF(eof);
    EXPECT_TRUE(bof);
    EXPECT_TRUE(eof);
    qint32 count = -1;
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, 0);
}

TEST_F(PaneSource, FindsRecordsByNumberAndStaysPutOnAMiss) {
    const auto r = Records({{"Apes", "3"}, {"Birds", "7"}, {"Cats", "12"}});
    for (MainPaneHost* host : {&preview, &browse}) {
        bool found = false;
        qint32 wanted = r[2];
        host->DBFindRecord(wanted, found);
        EXPECT_TRUE(found);
        EXPECT_EQ(Current(*host), r[2]);
        qint32 missing = r[2] + 100;
        host->DBFindRecord(missing, found);
        EXPECT_FALSE(found);
        EXPECT_EQ(Current(*host), r[2]);
    }
}

TEST_F(PaneSource, FindsTheEntryOfAHeading) {
    const auto r = Records({{"Apes", "3"}, {"Cats|Siamese", "7"}, {"Cats", "12"}});
    const struct {
        const char* entry;
        bool found;
        qint32 record;
    } cases[] = {{"Cats", true, r[2]}, {"Cats\tSiamese", true, r[1]}, {"Dogs", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QString entry = QString::fromUtf8(c.entry);
        bool found = !c.found;
        preview.DBFindClosestEntry(entry, found);
        EXPECT_EQ(found, c.found);
        if (c.found) {
            EXPECT_EQ(Current(preview), c.record);
        }
    }
}

TEST_F(PaneSource, MarksEmptyLevelsAboveFilledOnes) {
    const struct {
        const char* entry;
        const char* shown;
    } cases[] = {
        {"Smith\t\tletters", "Smith\t<\?\?\?>\tletters"},
        {"Smith\tletters\t\tdated", "Smith\tletters\t<\?\?\?>\tdated"},
        {"\tletters", "<\?\?\?>\tletters"},
        {"Smith\t\t", "Smith\t\t"},
        {"\t\tSmith\t", "<\?\?\?>\t<\?\?\?>\tSmith\t"},
        {"Smith\tletters\t", "Smith\tletters\t"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TarnIndex::MarkEmptyLevels(QString::fromUtf8(c.entry)),
                  QString::fromUtf8(c.shown))
            << c.entry;

    // The pane is answered from the stored heading path, which ends in one TAB.
    const auto r = Records({{"Smith||letters", "4"}});
    bool found = false;
    qint32 record = r[0];
    preview.DBFindRecord(record, found);
    QString entry;
    preview.DBQueryEntry(entry);
    EXPECT_EQ(entry, QStringLiteral("Smith\t<\?\?\?>\tletters\t"));
}

TEST_F(PaneSource, AnswersFieldsOneAboveThePanesNumbers) {
    const auto r = Records({{"|Sub1", "3"},                // empty main heading
                            {"Main|Sub1||Sub3", "4"},      // empty Sub2 above Sub3
                            {"Main|||Sub3|Sub4", "5"},     // empty Sub1 and Sub2
                            {"Other|||||Sub4deep", "6"}}); // only Sub4 below the empties
    const struct {
        qint32 record;
        qint16 fieldNo;
        QVariant answer;
    } cases[] = {
        {r[0], 0, QVariant(r[0])},
        {r[0], 1, QStringLiteral("<\?\?\?>")},
        {r[0], 2, QStringLiteral("Sub1")},
        {r[0], 11, QStringLiteral("3")},
        {r[1], 3, QStringLiteral("<\?\?\?>")},
        {r[1], 4, QStringLiteral("Sub3")},
        {r[2], 2, QStringLiteral("<\?\?\?>")},
        {r[2], 5, QStringLiteral("Sub4")},
        // Sub3 never gets the marker, nor a level whose only filled deeper level is below Sub3.
        {r[3], 4, QString()},
        {r[3], 3, QString()},
        {r[3], 2, QString()},
        {r[3], 1, QStringLiteral("Other")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.record << " field " << c.fieldNo);
        bool found = false;
        qint32 record = c.record;
        preview.DBFindRecord(record, found);
        ASSERT_TRUE(found);
        QVariant value;
        preview.DBQueryField(c.fieldNo, value);
        if (c.fieldNo == 0)
            EXPECT_EQ(value.toInt(), c.answer.toInt());
        else
            EXPECT_EQ(value.toString(), c.answer.toString());
    }
}

// A run over the whole index reads the view once and answers from what it read: every answer
// of a script of moves, finds and reads (at both ends, on a missing record, on empty levels)
// is the view's own, and the view stands where the run left it.
TEST_F(PaneSource, AWholeRunAnswersAsTheView) {
    const auto r = Records({{"|Sub1", "3"},
                            {"Main|Sub1||Sub3", "4"},
                            {"Main|||Sub3|Sub4", "5"},
                            {"Other|||||Sub4deep", "see Main"},
                            {"Apes", "7"}});
    View().FindRecord(r[2]);
    View().SetLabelID(3);
    const auto script = [&](MainPaneHost& host) {
        QStringList answers;
        const auto read = [&] {
            bool bof = false, eof = false;
            qint32 record = -1, count = -1, position = -2;
            qint16 label = -1;
            QString entry = QStringLiteral("unset");
            host.DBQueryBOF(bof);
            host.DBQueryEOF(eof);
            host.DBQueryRecord(record);
            host.DBQueryEntry(entry);
            host.DBQueryLabel(label);
            host.DBQueryRecordCount(count);
            host.DBQueryAbsolutePosition(position);
            QStringList fields;
            for (qint16 field = 0; field <= 11; ++field) {
                QVariant value;
                host.DBQueryField(field, value);
                fields << value.toString();
            }
            Galley::LocatorRecord whole;
            host.DBQueryLocatorRecord(whole);
            answers << QStringLiteral("%1 %2 %3 [%4] %5 %6 %7 {%8} %9|%10|%11|%12")
                           .arg(bof)
                           .arg(eof)
                           .arg(record)
                           .arg(entry)
                           .arg(label)
                           .arg(count)
                           .arg(position)
                           .arg(fields.join(u','))
                           .arg(whole.Entry, whole.Locator)
                           .arg(whole.LabelID)
                           .arg(whole.RecNo);
        };
        bool flag = false;
        read();
        host.DBMoveFirst(flag);
        read();
        for (int i = 0; i < 6; ++i) {
            host.DBMoveNext(flag);
            answers << QString::number(flag);
            read();
        }
        host.DBMovePrevious(flag);
        read();
        for (const qint32 record : {r[3], r[0] + 1000, r[1]}) {
            qint32 asked = record;
            host.DBFindRecord(asked, flag);
            answers << QString::number(flag);
            read();
        }
        host.DBMoveLast(flag);
        read();
        for (int i = 0; i < 6; ++i) {
            host.DBMovePrevious(flag);
            answers << QString::number(flag);
            read();
        }
        return answers;
    };
    View().MoveFirst();
    const qint32 first = View().Record();
    const QStringList live = script(preview);
    ASSERT_TRUE(View().BOF());
    View().MoveFirst();
    preview.DBWholeRun(true);
    const QStringList run = script(preview);
    ASSERT_EQ(run.size(), live.size());
    for (qsizetype i = 0; i < run.size(); ++i)
        EXPECT_EQ(run[i], live[i]) << "answer " << i;
    // Until the end the view itself has not moved; then it stands where the run stands.
    EXPECT_EQ(View().Record(), first);
    preview.DBWholeRun(false);
    EXPECT_TRUE(View().BOF());
    // A run that ends on a record leaves the view on it.
    preview.DBWholeRun(true);
    qint32 asked = r[1];
    bool found = false;
    preview.DBFindRecord(asked, found);
    preview.DBWholeRun(false);
    EXPECT_EQ(View().Record(), r[1]);
}

TEST_F(PaneSource, CountsPositionsLabelsAndHighestRecord) {
    const auto r = Records({{"Apes", "3"}, {"Birds", "7"}, {"Cats", "12"}});
    db->SetMaxRecNo(r[2]); // kept by the file commands
    View().FindRecord(r[1]);
    View().SetLabelID(4);
    for (MainPaneHost* host : {&preview, &browse}) {
        qint32 count = 0, position = -1, highest = 0;
        qint16 label = 0;
        host->DBQueryRecordCount(count);
        EXPECT_EQ(count, 3);
        bool found = false;
        qint32 record = r[1];
        host->DBFindRecord(record, found);
        host->DBQueryAbsolutePosition(position);
        EXPECT_EQ(position, 1);
        host->DBQueryLabel(label);
        EXPECT_EQ(label, 4);
        host->DBQueryMaxRecord(highest);
        EXPECT_EQ(highest, r[2]);
    }
}

TEST_F(PaneSource, CollectsTheLocatorsOfAHeading) {
    const auto r = Records({{"Cats", "12"}, {"Cats", "14"}, {"Cats|Siamese", "20"}, {"Dogs", "3"}});
    qint32 record = r[0];
    Galley::gleHeadingLevel level = Galley::hlMainLevel;
    QString pages, numbers;
    browse.DBQueryAllPages(record, level, pages, numbers);
    EXPECT_EQ(pages, QStringLiteral("12\t14"));
    EXPECT_EQ(numbers, QStringLiteral("%1\t%2").arg(r[0]).arg(r[1]));
}

TEST_F(PaneSource, ScrollBarMovesThePanesViewOnly) {
    Records({{"Apes", "3"}, {"Birds|Owls||Barn", "7"}, {"Cats", "12"}});
    qint32 position = 1;
    QString entry;
    preview.DBScrollBarChange(position, entry);
    EXPECT_EQ(entry, QStringLiteral("Birds\tOwls\t\tBarn\t")); // no marker
    qint32 at = -1;
    preview.DBQueryAbsolutePosition(at);
    EXPECT_EQ(at, 1);

    // The browse pane leaves scrolling, the lowest level and requeries unanswered.
    position = 2;
    entry = QStringLiteral("unchanged");
    browse.DBScrollBarChange(position, entry);
    EXPECT_EQ(entry, QStringLiteral("unchanged"));
    browse.DBQueryAbsolutePosition(at);
    EXPECT_EQ(at, 1);
    Galley::gleHeadingLevel lowest = Galley::hlUnknownLevel;
    browse.DBQueryLowestLevel(lowest);
    EXPECT_EQ(lowest, Galley::hlUnknownLevel);
}

// Positions and counts past 32,767 reach the pane whole.
TEST_F(PaneSource, PositionsPastSixteenBits) {
    constexpr int kRecords = 40000;
    db->Database()->Link().Exec(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO [Index_70] (Record, Entry, Page, [Sort Key], [Page Key], "
            "Selected, Label) SELECT i, printf('Heading %05d', i) || char(9), i, "
            "printf('heading %05d', i), printf('%05d', i), 0, 0 FROM n")
            .arg(kRecords));
    // Written past the record sets, which are told of it as the program's own raw writes do.
    db->Database()->Link().Touch(QStringLiteral("Index_70"));
    Requery();
    qint32 count = 0;
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, kRecords);
    qint32 position = 35000;
    QString entry;
    preview.DBScrollBarChange(position, entry);
    EXPECT_EQ(entry, QStringLiteral("Heading 35001\t"));
    qint32 at = 0;
    preview.DBQueryAbsolutePosition(at);
    EXPECT_EQ(at, 35000);
    bool found = false;
    qint32 record = 39999;
    preview.DBFindRecord(record, found);
    preview.DBQueryAbsolutePosition(at);
    EXPECT_EQ(at, 39998);
}

TEST_F(PaneSource, LowestLevelWalksTheWholeView) {
    Galley::gleHeadingLevel lowest = Galley::hlUnknownLevel;
    preview.DBQueryLowestLevel(lowest);
    EXPECT_EQ(lowest, Galley::hlMainLevel);

    Records({{"Apes", "3"}, {"Birds|Owls||Barn", "7"}, {"Cats|Siamese", "12"}});
    preview.DBQueryLowestLevel(lowest);
    EXPECT_EQ(lowest, Galley::hlSub3Level);
    bool eof = false;
    preview.DBQueryEOF(eof);
    EXPECT_TRUE(eof);
}

TEST_F(PaneSource, RequeryShowsRecordsAddedElsewhere) {
    Records({{"Apes", "3"}});
    Add({{"Cats", "12"}});
    qint32 count = 0;
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, 1);

    browse.DBRequeryRecordset();
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, 1);

    preview.DBRequeryRecordset();
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, 2);
}

TEST_F(PaneSource, CombineTableJoinsTheLocatorsOfEachHeading) {
    Records({{"Apes", "3"}, {"Cats", "14"}, {"Cats", "12"}, {"Cats", "see Felines"}});
    // The browse pane builds no combine table.
    browse.DBCreateCombineTable();
    EXPECT_FALSE(HasTable(QStringLiteral("CombineTable")));

    // The fill takes every record, wherever the pane stands.
    bool eof = false;
    preview.DBMoveLast(eof);
    preview.DBCreateCombineTable();
    preview.DBPopulateCombineTable();
    preview.DBCombinePages();
    preview.DBUseCombineTable();
    QStringList rows;
    bool bof = false;
    preview.DBMoveFirst(bof);
    for (preview.DBQueryEOF(eof); !eof; preview.DBMoveNext(eof)) {
        QVariant main, page;
        preview.DBQueryField(1, main);
        preview.DBQueryField(11, page);
        rows << main.toString() + u'|' + page.toString();
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Apes|3"), QStringLiteral("Cats|12\t14"),
                                 QStringLiteral("Cats|see Felines")}));

    preview.DBUseIndexTable();
    qint32 count = 0;
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, 4);
    preview.DBDeleteCombineTable();
    EXPECT_FALSE(HasTable(QStringLiteral("CombineTable")));
}

TEST_F(PaneSource, GeneratedIndexJoinsLocatorsThroughTheCombineTable) {
    Records({{"Cats", "14"}, {"Apes", "3"}, {"Cats", "12"}});
    // The pane beside the grid, noting that the output was read from the combine table.
    struct Host : MainPaneHost {
        Host() : MainPaneHost(PaneRole::Preview) {}
        void DBUseCombineTable() override {
            MainPaneHost::DBUseCombineTable();
            combined = true;
        }
        bool combined = false;
    } host;
    Galley::GalleyEngine engine{&host};
    Galley::iIndexInfo index;
    Galley::iSortingInfo sorting;
    Galley::iLocatorInfo locators;
    Galley::iDocumentInfo document;
    sorting.SetCombineLocators(true);
    tests::ApplySettings(engine, index, sorting, locators, document, Galley::PresetText);
    const QString file = home.File(QStringLiteral("Birds.txt"));
    engine.SetFilename(file);
    QString status;
    engine.GenerateForPrint(status);
    EXPECT_EQ(status, QString());
    QFile output(file);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(output.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Apes, 3"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Cats, 12, 14"))) << text;
    EXPECT_TRUE(host.combined);
    // The pane reads the index table again.
    qint32 count = 0;
    preview.DBQueryRecordCount(count);
    EXPECT_EQ(count, 3);
}

// The in-memory host orders the records of a heading by their page keys, as the index's views do,
// so the finished index it gives is the one the program gives from the index file.
TEST_F(PaneSource, FinishedIndexIsTheInMemoryHostsForTheSameRecords) {
    Galley::MemoryIndexHost memory;
    Galley::GalleyEngine fromMemory{&memory};
    Galley::GalleyEngine fromFile{&preview};
    Galley::iIndexInfo index;
    index.SetSubheadingLevels(2);
    Galley::iSortingInfo sorting;
    TarnIndex::ChangeSortMethodSettings(sorting, Galley::smWordByWord_CMS, {}, {}, {}, {});
    Galley::iLocatorInfo locators;
    Galley::iDocumentInfo document;
    tests::ApplySettings(fromFile, index, sorting, locators, document, Galley::PresetText);
    // The index keys its records with the pane's sorter, as the program's do.
    db->SetSortingObj(fromFile.State().mSorting, fromFile.State().mLocators);
    const std::pair<const char*, const char*> records[] = {
        {"Cats", "14"},
        {"Apes", "xii"},
        {"Cats", "3-5"},
        {"Cats|Siamese", "40"},
        {"Apes", "2"},
        {"Cats", "see also Felines"},
        {"Cats|Siamese", "9"},
        {"Birds", "100"},
        {"Apes", "ii"},
        {"Cats", "12"},
        {"Birds", "see Fowl"},
        {"Birds", "/b120/b0"},
        {"Cats|Siamese|kittens", "7"},
        {"Cats|Siamese|kittens", "5"},
        {"Cats", "2:8"},
    };
    for (const auto& [entry, page] : records) {
        Add({{entry, page}});
        memory.Add(QString::fromUtf8(entry).replace(u'|', u'\t'), QString::fromUtf8(page));
    }
    Requery();
    const auto generate = [this](Galley::GalleyEngine& engine, const QString& name) {
        const QString file = home.File(name);
        engine.SetFilename(file);
        QString status;
        engine.GenerateForPrint(status);
        EXPECT_EQ(status, QString());
        QFile output(file);
        return output.open(QIODevice::ReadOnly) ? QString::fromUtf8(output.readAll()) : QString();
    };
    for (const bool combine : {false, true}) {
        SCOPED_TRACE(combine ? "combined" : "one record at a time");
        sorting.SetCombineLocators(combine);
        tests::ApplySettings(fromFile, index, sorting, locators, document, Galley::PresetText);
        tests::ApplySettings(fromMemory, memory, index, sorting, locators, document,
                             Galley::PresetText);
        const QString expected = generate(fromFile, QStringLiteral("File.txt"));
        EXPECT_TRUE(expected.contains(QStringLiteral("Cats, 2:8, 3"))) << expected;
        EXPECT_EQ(generate(fromMemory, QStringLiteral("Memory.txt")), expected);
    }
}

TEST_F(PaneSource, AnswersNothingWithoutAnIndex) {
    db->CloseDB();
    ASSERT_FALSE(TarnIndex::App::PreviewRS());
    for (MainPaneHost* host : {&preview, &browse}) {
        bool flag = false;
        host->DBMoveFirst(flag);
        EXPECT_FALSE(flag);
        host->DBQueryEOF(flag);
        EXPECT_FALSE(flag);
        qint32 number = -7;
        host->DBQueryRecord(number);
        host->DBQueryRecordCount(number);
        host->DBQueryMaxRecord(number);
        EXPECT_EQ(number, -7);
        QString entry = QStringLiteral("as passed");
        host->DBQueryEntry(entry);
        EXPECT_EQ(entry, QStringLiteral("as passed"));
        QVariant field;
        host->DBQueryField(1, field);
        EXPECT_FALSE(field.isValid());
        host->DBRequeryRecordset();
        host->DBCreateCombineTable();
    }
}

// ---- The subheadings-or-locators query

TEST_F(PaneSource, HeadingHasSubheadingsOrLocators) {
    Records({{"Apes", "see Primates"},
             {"Apes", "see also Monkeys"},
             {"Birds", "see Fowl"},
             {"Birds", "7"},
             {"Cats", "see Felines"},
             {"Cats|Siamese", ""},
             {"Dogs|Hounds", "see Canines"},
             {"Dogs|Hounds|Beagles", ""}});
    const struct {
        const char* entry;
        qint32 level;
        bool answer;
    } cases[] = {
        {"Apes", 0, false},        // only cross-references
        {"Birds", 0, true},        // one page number
        {"Cats", 0, true},         // a subheading
        {"Dogs\tHounds", 1, true}, // a subheading of the subheading
        {"Dogs", 0, true},         // a subheading with only cross-references
        {"Foxes", 0, false},       // not in the index
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        TarnIndex::ClearPendingError();
        EXPECT_EQ(TarnIndex::CurrentEntryHasSubheadingsOrLocators(QString::fromUtf8(c.entry), {},
                                                                  c.level),
                  c.answer);
        EXPECT_EQ(TarnIndex::PendingError().Number, 0);
    }
}

// The last heading of the view: the walk ends there without reading past the last record.
TEST_F(PaneSource, QueryEndsAtTheEndOfTheView) {
    Records({{"Apes", "3"}, {"Zebras", "see Equines"}, {"Zebras", "see also Horses"}});
    TarnIndex::ClearPendingError();
    EXPECT_FALSE(TarnIndex::CurrentEntryHasSubheadingsOrLocators(QStringLiteral("Zebras"), {}, 0));
    EXPECT_EQ(TarnIndex::PendingError().Number, 0);
    EXPECT_TRUE(View().EOF_());
}

// ---- The pane over the host

// The texts of the lines the pane shows.
QStringList PaneLines(Galley::GalleyPane& pane) {
    const Galley::GalleyState& state = pane.Engine().State();
    QStringList lines;
    for (qint32 i = 1; i <= state.mLineCount && i < qint32(state.mPreview.size()); ++i)
        lines << state.mPreview.at(size_t(i)).Text;
    return lines;
}

TEST_F(PaneSource, PaneShowsARecordAddedThroughTheDataLayer) {
    Records({{"Apes", "3"}});
    Galley::GalleyPane pane;
    tests::PaneSettings settings;
    settings.locators.SetLeader(QStringLiteral(" ")); // a space between heading and locators
    tests::ShowPane(pane, preview, settings, Galley::vmSlave);
    EXPECT_EQ(PaneLines(pane), QStringList{QStringLiteral("Apes 3")});

    const qint32 cats = Add({{"Cats", "12"}}).front();
    pane.RedisplayRecord(cats, Galley::hlMainLevel);
    EXPECT_EQ(PaneLines(pane), (QStringList{QStringLiteral("Apes 3"), QStringLiteral("Cats 12")}));
}

} // namespace
