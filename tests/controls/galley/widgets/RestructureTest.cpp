// The heading restructuring commands: for each, what is refused, what is committed first, the
// event the host hears with its arguments and what is shown afterwards.
#include "tests/controls/galley/widgets/PaneFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/textbox/TarnTextbox.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Galley;

namespace {

// Logs the notifications and additions that the in-memory host leaves out.
class RestructureHost : public MemoryIndexHost {
public:
    QStringList log;
    void NewRecordCount(gleNewRecordCountReasons& Reason) override {
        log << QStringLiteral("NewRecordCount %1").arg(int(Reason));
    }
    void CMDAddNew(qint32 CurRecNo, qint32& NewRecNo, gleAddNewAction& Action,
                   gleHeadingLevel Level, const QString&, const QString&) override {
        log << QStringLiteral("CMDAddNew %1 %2 %3").arg(CurRecNo).arg(int(Action)).arg(int(Level));
        NewRecNo = CurRecNo;
    }
};

using Command = std::function<void(GalleyPane&, gleHeadingLevel&)>;

struct RestructureCase {
    const char* name;
    Command run;
    int line;     // 0: "Cats" (with a subheading), 1: "Cats / feeding", 2: "Dogs"
    bool edited;  // the heading box holds "Felines", not committed
    bool inPlace; // editing in place with the editor closed: no box is being edited
    // The host's record events, then the notifications it logs; "%1" is the line's record.
    QStringList events;
    int beeps;
    QString message;
};

class Restructure : public testing::TestWithParam<RestructureCase> {};

TEST_P(Restructure, RefusesCommitsSendsAndShows) {
    const RestructureCase& c = GetParam();
    RestructureHost host;
    const qint32 recs[] = {host.Add("Cats", "3, 4"), host.Add("Cats\tfeeding", "12"),
                           host.Add("Dogs", "5")};
    host.Add("Cats", "see Pets");
    tests::PaneSettings settings;
    GalleyPane pane;
    tests::ShowPane(pane, host, settings, vmMaster);
    pane.SetEditInPlace(c.inPlace);
    const qint32 rec = recs[c.line];
    gleHeadingLevel level = gleHeadingLevel(c.line == 1 ? 1 : 0);
    pane.SetCurrentRecord(rec, level, false);
    if (c.edited) pane.EditStrip()->txtHeading().SetTextTarn("Felines");
    host.ClearEvents();
    tests::ScriptedPrompts prompts;
    if (!c.message.isEmpty()) prompts.ExpectMessage();
    c.run(pane, level);
    QStringList heard = host.Events();
    heard << host.log;
    QStringList expected;
    for (const QString& e : c.events)
        expected << QString(e).replace("%1", QString::number(rec));
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(prompts.Beeps(), c.beeps);
    if (!c.message.isEmpty()) {
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].prompt, c.message);
    }
}

void Swap(GalleyPane& p, gleHeadingLevel& l) {
    bool d = false, g = true;
    p.Swap(l, d, g);
}

const RestructureCase kCases[] = {
    {"SwapMainWithSubheadings",
     Swap,
     0,
     false,
     false,
     {"CMDDoEdit 0 %1 0 0 0 |0|1", "DBRequeryRecordset"},
     0,
     ""},
    {"SwapMainWithoutSubheadingsBeeps", Swap, 2, false, false, {}, 1, ""},
    {"SwapSubheadingWithoutChildren",
     Swap,
     1,
     false,
     false,
     {"CMDDoEdit 0 %1 1 0 0 |0|1", "DBRequeryRecordset"},
     0,
     ""},
    // A changed heading is committed first.
    {"SwapCommitsTheHeading",
     Swap,
     0,
     true,
     false,
     {"CMDDoEdit 10 %1 0 0 0 Felines|0|0", "DBRequeryRecordset", "CMDDoEdit 0 %1 0 0 0 |0|1",
      "DBRequeryRecordset"},
     0,
     ""},
    {"CombineRefusesAChangedHeading",
     [](GalleyPane& p, gleHeadingLevel& l) {
         bool d = false, g = false;
         p.Combine(l, d, g);
     },
     1,
     true,
     false,
     {},
     0,
     "You have modified this entry, you must commit the change before you can Promote or "
     "Demote"},
    {"ShiftLeftAtMainBeeps",
     [](GalleyPane& p, gleHeadingLevel& l) {
         bool d = false, g = false;
         p.ShiftLeft(l, d, g);
     },
     0,
     false,
     false,
     {},
     1,
     ""},
    // The heading box is being edited with the heading selected whole.
    {"PromoteSendsTheSelection",
     [](GalleyPane& p, gleHeadingLevel& l) {
         bool d = true, g = false;
         p.Promote(l, d, g);
     },
     1,
     false,
     false,
     {"CMDDoEdit 1 %1 1 0 7 feeding|1|0", "DBRequeryRecordset"},
     0,
     ""},
    {"PromoteTheWholeHeadingRefused",
     [](GalleyPane& p, gleHeadingLevel& l) {
         p.EditStrip()->txtHeading().SetSelLength(0);
         bool d = false, g = false;
         p.Promote(l, d, g);
     },
     1,
     false,
     false,
     {},
     0,
     "You cannot promote the entire heading."},
    {"PromoteWithoutABoxSendsTheLine",
     [](GalleyPane& p, gleHeadingLevel& l) {
         bool d = false, g = false;
         p.Promote(l, d, g);
     },
     1,
     false,
     true,
     {"CMDDoEdit 1 %1 1 -1 0 feeding|0|0", "DBRequeryRecordset"},
     0,
     ""},
    {"DuplicateCountsAndShowsWithoutRequery",
     [](GalleyPane& p, gleHeadingLevel& l) {
         bool g = true;
         p.DuplicateHeading(l, g);
     },
     0,
     false,
     false,
     {"CMDDoEdit 8 %1 0 0 0 |0|1", "NewRecordCount 0"},
     0,
     ""},
    {"CutCountsDeleted",
     [](GalleyPane& p, gleHeadingLevel& l) { p.CutHeading(l); },
     0,
     false,
     false,
     {"CMDDoEdit 15 %1 0 0 0 |0|0", "NewRecordCount 1"},
     0,
     ""},
    {"DeleteTakesTheLinesLevel",
     [](GalleyPane& p, gleHeadingLevel&) { p.DeleteHeading(); },
     1,
     false,
     false,
     {"CMDDoEdit 18 %1 1 0 0 |0|0", "NewRecordCount 1"},
     0,
     ""},
    // One child per page locator, cross-references left out.
    {"NewChildPerLocator",
     [](GalleyPane& p, gleHeadingLevel& l) { p.NewChildTakeParentLocator(l); },
     0,
     false,
     false,
     {"CMDDoEdit 13 %1 0 0 0 3|0|0", "CMDDoEdit 13 %1 0 0 0  4|0|0", "DBRequeryRecordset"},
     0,
     ""},
    {"NewChildBeyondTheLimit",
     [](GalleyPane& p, gleHeadingLevel& l) {
         l = hlSub2Level;
         p.NewChildTakeParentLocator(l);
     },
     1,
     false,
     false,
     {},
     0,
     "Adding a new subentry would exceed the index's currently configured limit."},
    {"NewHeadingAtTheSameLevel",
     [](GalleyPane& p, gleHeadingLevel&) {
         bool sub = false;
         p.NewHeading(sub);
     },
     1,
     false,
     false,
     {"DBRequeryRecordset", "CMDAddNew %1 1 1"},
     0,
     ""},
    {"NewSubentryBelowTheLine",
     [](GalleyPane& p, gleHeadingLevel&) {
         bool sub = true;
         p.NewHeading(sub);
     },
     0,
     false,
     false,
     {"DBRequeryRecordset", "CMDAddNew %1 2 0"},
     0,
     ""},
    // Demote commits nothing: the box's text goes with the command as typed.
    {"DemoteSendsTheBoxUncommitted",
     [](GalleyPane& p, gleHeadingLevel& l) {
         bool d = false, g = false;
         p.Demote(l, d, g);
     },
     0,
     true,
     false,
     {"CMDDoEdit 2 %1 0 0 0 Felines|0|0", "DBRequeryRecordset"},
     0,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Commands, Restructure, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Editing in place, the commands that create or move to a heading to be named open the editor
// on the heading they show, whether or not it was open before; the others leave it closed, as
// does every command outside in-place editing.
TEST(RestructureInPlace, OpensTheEditorWhereAHeadingIsToBeNamed) {
    struct Case {
        const char* name;
        Command run;
        int line;            // 0: "Cats", 1: "Cats / feeding", 2: "Cats / <Edit Me>"
        const char* opensOn; // the heading box's text; nullptr: the editor stays closed
    };
    const auto demote = [](GalleyPane& p, gleHeadingLevel& l) {
        bool d = false, g = false;
        p.Demote(l, d, g);
    };
    const Case cases[] = {
        {"ShiftRight",
         [](GalleyPane& p, gleHeadingLevel& l) {
             bool d = false, g = false;
             p.ShiftRight(l, d, g);
         },
         1, "feeding"},
        {"NewChild", [](GalleyPane& p, gleHeadingLevel& l) { p.NewChildTakeParentLocator(l); }, 0,
         "<New Sub 1>"},
        {"NewHeading",
         [](GalleyPane& p, gleHeadingLevel&) {
             bool sub = false;
             p.NewHeading(sub);
         },
         1, "feeding"},
        {"DemoteOnEditMe", demote, 2, "<Edit Me>"},
        {"DemoteElsewhere", demote, 1, nullptr},
        {"ShiftLeft",
         [](GalleyPane& p, gleHeadingLevel& l) {
             bool d = false, g = false;
             p.ShiftLeft(l, d, g);
         },
         1, nullptr},
    };
    // The host makes the first new child of a heading its "<New Sub 1>" record.
    class ChildHost : public RestructureHost {
    public:
        qint32 Child = 0;
        void CMDDoEdit(gleEditCommands Action, qint32 CurRecNo, gleHeadingLevel& Level,
                       qint32& NewRecNo, qint16 SelStart, qint16 SelLength, const QString& EditText,
                       bool& Duplicate, bool& Group) override {
            RestructureHost::CMDDoEdit(Action, CurRecNo, Level, NewRecNo, SelStart, SelLength,
                                       EditText, Duplicate, Group);
            if (Action == gecNewChildTakeLocator) NewRecNo = Child;
        }
    };
    for (const Case& c : cases) {
        for (const auto& [inPlace, openFirst] :
             {std::pair{true, false}, std::pair{true, true}, std::pair{false, false}}) {
            SCOPED_TRACE(testing::Message() << c.name << (inPlace ? " in place" : " fixed boxes")
                                            << (openFirst ? ", editor open" : ""));
            ChildHost host;
            const qint32 recs[] = {host.Add("Cats", "3"), host.Add("Cats\tfeeding", "12"),
                                   host.Add("Cats\t<Edit Me>", "")};
            host.Child = host.Add("Cats\t<New Sub 1>", "3");
            tests::PaneSettings settings;
            GalleyPane pane;
            tests::ShowPane(pane, host, settings, vmMaster);
            pane.SetEditInPlace(inPlace);
            gleHeadingLevel level = gleHeadingLevel(c.line == 0 ? 0 : 1);
            pane.SetCurrentRecord(recs[c.line], level, false);
            if (openFirst) pane.ShowInplaceEditor();
            c.run(pane, level);
            const bool opens = inPlace && c.opensOn;
            EXPECT_EQ(pane.IPE()->isVisible(), opens);
            if (opens) {
                EXPECT_EQ(pane.IPE()->HeadingEditor().TextTarn(), QString::fromUtf8(c.opensOn));
                EXPECT_EQ(pane.ActiveEditBox(), acIPHeading);
            }
        }
    }
}
