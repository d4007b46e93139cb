// The commit of the editor strip's boxes: each case edits the boxes of one line and checks the
// events the host heard, in order, and the line shown afterwards.
#include "tests/controls/galley/widgets/PaneFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/textbox/TarnTextbox.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Galley;

namespace {

// The in-memory host answering as the program's host does: an empty heading level above a
// filled one reads "<???>". It logs CheckForErrors and can cancel it.
class CommitHost : public MemoryIndexHost {
public:
    bool Cancel = false;
    void DBQueryEntry(QString& Entry) override {
        MemoryIndexHost::DBQueryEntry(Entry);
        QStringList levels = Entry.split(QLatin1Char('\t'));
        bool deeper = false;
        for (qsizetype i = levels.size() - 1; i >= 0; --i) {
            if (!levels[i].isEmpty())
                deeper = true;
            else if (deeper)
                levels[i] = QStringLiteral("<\?\?\?>");
        }
        Entry = levels.join(QLatin1Char('\t'));
    }
    void CheckForErrors(QString&, QString& Locators, QString&, bool& Cancel_) override {
        checks << Locators;
        Cancel_ = Cancel;
    }
    QStringList checks;
};

struct Record {
    QString entry;
    QString page;
};

// A pane in edit view over the given records, drawn from the first one.
struct CommitPane {
    CommitHost host;
    tests::PaneSettings settings;
    GalleyPane pane;
    std::vector<qint32> recs;

    explicit CommitPane(const std::vector<Record>& records) {
        for (const Record& r : records)
            recs.push_back(host.Add(r.entry, r.page));
        tests::ShowPane(pane, host, settings, vmMaster);
    }
    GalleyEditStrip& Strip() { return *pane.EditStrip(); }
    void Edit(qint32 RecNo, qint32 Level) {
        pane.SetCurrentRecord(RecNo, Level, false);
        host.ClearEvents();
    }
    bool Commit() {
        bool canceled = false;
        pane.CheckForChanges(canceled);
        return canceled;
    }
};

struct CommitCase {
    const char* name;
    std::vector<Record> records;
    int edited; // index into records
    qint32 level;
    std::optional<QString> heading, pages, xrefs;
    QStringList events;   // "%1" stands for the edited record's number
    QString shownHeading; // not checked when empty
};

class Commit : public testing::TestWithParam<CommitCase> {};

TEST_P(Commit, SendsTheEditsToTheHost) {
    const CommitCase& c = GetParam();
    CommitPane x(c.records);
    const qint32 rec = x.recs[size_t(c.edited)];
    x.Edit(rec, c.level);
    ASSERT_EQ(x.Strip().EditRecNo(), rec);
    if (c.heading) x.Strip().txtHeading().SetTextTarn(*c.heading);
    if (c.pages) x.Strip().txtPage().SetTextTarn(*c.pages);
    if (c.xrefs) x.Strip().txtXrefs().SetTextTarn(*c.xrefs);
    EXPECT_FALSE(x.Commit());
    QStringList expected;
    for (const QString& e : c.events)
        expected << QString(e).replace("%1", QString::number(rec));
    EXPECT_EQ(x.host.Events(), expected);
    if (!c.shownHeading.isEmpty()) {
        EXPECT_EQ(x.Strip().txtHeading().TextTarn(), c.shownHeading);
    }
    EXPECT_FALSE(x.Strip().HeadingChanged());
    EXPECT_FALSE(x.Strip().LocatorsChanged());
    EXPECT_FALSE(x.Strip().XrefsChanged());
}

const CommitCase kCommits[] = {
    {"Rename",
     {{"Apples", "3"}, {"Cats", "12"}},
     1,
     0,
     "Felines",
     {},
     {},
     {"CMDDoEdit 10 %1 0 0 0 Felines|0|0", "DBRequeryRecordset"},
     "Felines"},
    {"CollapseDropsLocatorEdits",
     {{"Cats", ""}, {"Cats\tfeeding", "12"}},
     1,
     1,
     "",
     "99",
     {},
     {"CMDDoEdit 12 %1 1 0 0 |0|0", "DBRequeryRecordset"},
     {}},
    {"LocatorPaired",
     {{"Cats", "12"}, {"Cats", "15"}},
     0,
     0,
     {},
     "12, 16",
     {},
     {"BeforeCommitEdits", "DBEditPageField 2|16", "DBRequeryRecordset", "AfterCommitEdits"},
     "Cats"},
    {"LocatorAdded",
     {{"Cats", "12"}},
     0,
     0,
     {},
     "12,, 13",
     {},
     {"BeforeCommitEdits", "DBAddEntry Cats|13", "DBRequeryRecordset", "DBRequeryRecordset",
      "AfterCommitEdits"},
     "Cats"},
    {"TypedAndDeletedAgain",
     {{"Cats", ""}},
     0,
     0,
     {},
     "",
     {},
     {"BeforeCommitEdits", "AfterCommitEdits"},
     "Cats"},
    {"CrossReferencesWithoutCheck",
     {{"Cats", "see Pets"}},
     0,
     0,
     {},
     {},
     "see Pets; see also Dogs",
     {"BeforeCommitEdits", "DBAddEntry Cats|see also Dogs", "DBRequeryRecordset",
      "DBRequeryRecordset", "AfterCommitEdits"},
     "Cats"},
    // The host shows "<???>" for the empty main heading; the records keep it empty.
    {"EmptyLevelMarkerNeverStored",
     {{"\tletters", "4"}},
     0,
     1,
     {},
     "4, 5",
     {},
     {"BeforeCommitEdits", "DBAddEntry \tletters|5", "DBRequeryRecordset", "DBRequeryRecordset",
      "AfterCommitEdits"},
     "letters"},
    // A new name with a locator change is one commit: the host hears of it before the new name.
    {"RenameThenLocators",
     {{"Cats", "12"}},
     0,
     0,
     "Felines",
     "14",
     {},
     {"BeforeCommitEdits", "CMDDoEdit 10 %1 0 0 0 Felines|0|0", "DBEditPageField %1|14",
      "DBRequeryRecordset", "AfterCommitEdits"},
     "Felines"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Commit, testing::ValuesIn(kCommits),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a locator edit is checked by the host; a cancel leaves the boxes and flags as they were.
TEST(CommitChecks, CancelStopsEverything) {
    CommitPane x({Record{"Cats", "12"}});
    x.Edit(x.recs[0], 0);
    x.host.Cancel = true;
    x.Strip().txtXrefs().SetTextTarn("see Pets");
    EXPECT_FALSE(x.Commit());
    EXPECT_TRUE(x.host.checks.isEmpty());

    x.Edit(x.recs[0], 0);
    x.Strip().txtPage().SetTextTarn("13");
    EXPECT_TRUE(x.Commit());
    EXPECT_EQ(x.host.checks, QStringList({"13"}));
    EXPECT_TRUE(x.host.Events().isEmpty());
    EXPECT_TRUE(x.Strip().LocatorsChanged());
    EXPECT_EQ(x.Strip().txtPage().TextTarn(), "13");
}

// Naming a "<New Sub" placeholder moves on to the next placeholder under the same heading, and
// from the last one nowhere else.
TEST(CommitChecks, NamingAPlaceholderMovesToTheNextOne) {
    CommitPane x({{"Cats", ""},
                  {"Cats\t<New Sub 1>", "12"},
                  {"Cats\t<New Sub 2>", "15"},
                  {"Cats\tzoo", "20"}});
    x.Edit(x.recs[1], 1);
    x.Strip().txtHeading().SetTextTarn("feeding");
    x.Commit();
    EXPECT_EQ(x.Strip().EditRecNo(), x.recs[2]);
    EXPECT_EQ(x.Strip().txtHeading().TextTarn(), "<New Sub 2>");

    x.Strip().txtHeading().SetTextTarn("grooming");
    x.Commit();
    EXPECT_EQ(x.Strip().EditRecNo(), x.recs[2]);
    EXPECT_EQ(x.Strip().txtHeading().TextTarn(), "grooming");
}

// An empty index gets its first record from the boxes; "<Edit Me>" left as it is adds nothing.
TEST(CommitChecks, FirstRecordOfAnEmptyIndex) {
    CommitPane x(std::vector<Record>{});
    x.pane.MoveToFirst();
    x.Strip().txtHeading().SetTextTarn("<Edit Me>");
    EXPECT_FALSE(x.Commit());
    EXPECT_TRUE(x.host.Events().isEmpty());

    x.Strip().txtHeading().SetTextTarn("Apples");
    x.Strip().txtPage().SetTextTarn("3, 4");
    EXPECT_FALSE(x.Commit());
    EXPECT_EQ(x.host.Events(), QStringList({"DBAddEntry Apples|3, 4", "DBRequeryRecordset"}));
    EXPECT_EQ(x.Strip().txtHeading().TextTarn(), "Apples");
}

} // namespace

// Editing in place, the commit reads the in-place editor's boxes: closing the editor renames the
// heading typed there.
TEST(CommitInPlace, ClosingTheEditorCommitsItsBoxes) {
    CommitPane x({{"Apples", "3"}, {"Cats", "12"}});
    x.pane.SetEditInPlace(true);
    x.Edit(x.recs[1], 0);
    x.pane.ShowInplaceEditor();
    ASSERT_TRUE(x.pane.IPE()->isVisible());
    ASSERT_EQ(x.pane.IPE()->HeadingEditor().TextTarn(), QStringLiteral("Cats"));
    x.pane.IPE()->HeadingEditor().SetTextTarn(QStringLiteral("Felines"));
    x.host.ClearEvents();
    x.pane.HideInPlaceEditor();
    EXPECT_FALSE(x.pane.IPE()->isVisible());
    ASSERT_FALSE(x.host.Events().isEmpty());
    EXPECT_EQ(x.host.Events().first(),
              QStringLiteral("CMDDoEdit 10 %1 0 0 0 Felines|0|0").arg(x.recs[1]));
}

// The in-place editor is open exactly while editing: a cancelled commit leaves it open with the
// typed text, any other commit closes it.
TEST(CommitInPlace, EditingAcrossACommit) {
    CommitPane x({{"Apples", "3"}, {"Cats", "12"}});
    x.pane.SetEditInPlace(true);
    x.Edit(x.recs[1], 0);
    x.pane.ShowInplaceEditor();
    ASSERT_TRUE(x.pane.Editing());
    x.host.Cancel = true;
    x.pane.IPE()->PageEditor().SetTextTarn(QStringLiteral("13"));
    EXPECT_TRUE(x.Commit());
    EXPECT_TRUE(x.pane.Editing());
    EXPECT_EQ(x.pane.IPE()->PageEditor().TextTarn(), QStringLiteral("13"));
    x.pane.HideInPlaceEditor();
    EXPECT_FALSE(x.pane.Editing()) << "closing hides the editor even when the host cancels";

    x.host.Cancel = false;
    x.pane.ShowInplaceEditor();
    EXPECT_FALSE(x.Commit()) << "nothing typed";
    EXPECT_FALSE(x.pane.Editing());
    x.pane.ShowInplaceEditor();
    x.pane.IPE()->PageEditor().SetTextTarn(QStringLiteral("13"));
    EXPECT_FALSE(x.Commit());
    EXPECT_FALSE(x.pane.Editing());
    EXPECT_TRUE(x.host.Events().contains(QStringLiteral("AfterCommitEdits")));
}

// Naming a placeholder in place reopens the editor on the next placeholder, fully selected, and
// closing it there keeps it open; naming the last one closes it.
TEST(CommitInPlace, NamingPlaceholdersWalksTheEditor) {
    CommitPane x({{"Cats", ""},
                  {"Cats\t<New Sub 1>", "12"},
                  {"Cats\t<New Sub 2>", "15"},
                  {"Cats\tzoo", "20"}});
    x.pane.SetEditInPlace(true);
    x.Edit(x.recs[1], 1);
    x.pane.ShowInplaceEditor();
    TarnTextbox::TarnTextbox& heading = x.pane.IPE()->HeadingEditor();
    heading.SetTextTarn(QStringLiteral("feeding"));
    x.pane.HideInPlaceEditor();
    ASSERT_TRUE(x.pane.Editing());
    EXPECT_EQ(x.pane.CurBookmark(), x.recs[2]);
    EXPECT_EQ(heading.TextTarn(), QStringLiteral("<New Sub 2>"));
    EXPECT_EQ(heading.SelLength(), 11);
    EXPECT_FALSE(x.Strip().HeadingChanged());

    heading.SetTextTarn(QStringLiteral("grooming"));
    x.pane.HideInPlaceEditor();
    EXPECT_FALSE(x.pane.Editing());
    EXPECT_EQ(x.pane.CurrentHeading(), QStringLiteral("grooming"));
}

// Moving the current line by key or click commits the open editor and closes it, also when the
// commit moved it on to the next placeholder; a cancelled commit keeps the line and the editor.
TEST(CommitInPlace, MovingTheLineClosesTheEditor) {
    const std::vector<Record> records = {{"Cats", "1"},
                                         {"Cats\t<New Sub 1>", "12"},
                                         {"Cats\t<New Sub 2>", "15"},
                                         {"Dogs", "20"},
                                         {"Eels", "30"}};
    const std::function<void(CommitPane&)> moves[] = {
        [](CommitPane& x) { QTest::keyClick(x.pane.Preview(), Qt::Key_Down); },
        [](CommitPane& x) { QTest::keyClick(x.pane.Preview(), Qt::Key_Up); },
        [](CommitPane& x) { QTest::keyClick(x.pane.Preview(), Qt::Key_PageDown); },
        [](CommitPane& x) {
            const LineRecord& last = x.pane.Engine().State().mPreview.at(5);
            QTest::mouseClick(x.pane.Preview(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(20, last.TopY + 2));
        },
    };
    for (size_t m = 0; m < std::size(moves); ++m) {
        for (const bool placeholder : {false, true}) {
            SCOPED_TRACE(testing::Message() << "move " << m << " placeholder " << placeholder);
            CommitPane x(records);
            x.pane.SetEditInPlace(true);
            const qint32 rec = placeholder ? x.recs[1] : x.recs[3];
            x.Edit(rec, placeholder ? 1 : 0);
            x.pane.ShowInplaceEditor();
            const QString name = placeholder ? QStringLiteral("aardvark") : QStringLiteral("Dogz");
            x.pane.IPE()->HeadingEditor().SetTextTarn(name);
            x.host.Cancel = true;
            x.pane.IPE()->PageEditor().SetTextTarn(QStringLiteral("99"));
            const qint32 line = x.pane.LineIndex();
            moves[m](x);
            EXPECT_TRUE(x.pane.Editing());
            EXPECT_EQ(x.pane.LineIndex(), line);

            x.host.Cancel = false;
            moves[m](x);
            EXPECT_FALSE(x.pane.Editing());
            EXPECT_TRUE(x.host.Events().contains(QStringLiteral("CMDDoEdit 10 %1 %2 0 0 %3|0|0")
                                                     .arg(rec)
                                                     .arg(placeholder ? 1 : 0)
                                                     .arg(name)));
        }
    }
}
