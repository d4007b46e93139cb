#include "app/config/iSearchData.h"
#include "app/data/DataViewHost.h"
#include "app/data/Undo.h"
#include "app/search/FindReplace.h"
#include "controls/findreplace/model/SearchEnums.h"
#include "core/text/iStyle.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/app/commands/UndoCheck.h"
#include "tests/app/data/IndexFixture.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using namespace TarnIndex;
using namespace TarnFindReplace;

// The main window as the find engine sees it: its pane mode and current records, an Esc key
// that can be pressed after a number of records, and what the engine reported.
class FindHost : public DataViewHost {
public:
    qint32 PaneMode() const override { return paneMode; }
    qint32 PaneCurBookmark() const override { return paneRecord; }
    qint32 GridRowBookmark() const override { return gridRecord; }
    void UpdateProgress(qint32) override { ++steps; }
    void GotoRecordInViews(qint32 RecordNumber, qint32, qint32&, bool) override {
        paneRecord = gridRecord = RecordNumber;
    }
    bool EscapePressed() const override { return escapeAfter >= 0 && steps >= escapeAfter; }
    void UpdateFindButtonStates(qint32 State) override { buttonStates.push_back(State); }
    void ClearStatus() override { ++cleared; }
    void GridSetRowBookmark(qint32 RecordNumber) override {
        gridRecord = RecordNumber;
        gridColumn = -1;
    }
    void GridFirstCell() override { gridColumn = 0; }
    void GridNextCell() override { ++gridColumn; }
    void PaneGotoRecord(qint32 RecordNumber, qint32 HeadingLevel) override {
        paneRecord = RecordNumber;
        paneLevel = HeadingLevel;
    }
    qint32 FindDialogMode() const override { return dialogMode; }
    void FocusFindCriteria() override { calls.push_back("focus criteria"); }
    void HideFindDialog() override { calls.push_back("hide dialog"); }
    void LayoutPanes() override { calls.push_back("layout"); }
    void SetFocusToActiveView() override { calls.push_back("focus view"); }
    void ClearFoundText() override {
        foundText.clear();
        replaceText.clear();
    }
    void SetFoundText(const QString& Text) override { foundText = Text; }
    void SetFoundReplaceText(const QString& Text) override { replaceText = Text; }

    qint32 paneMode = vmSlave;
    qint32 paneLevel = 0;
    int gridColumn = -1;
    qint32 dialogMode = 1;
    QString foundText;
    QString replaceText;
    std::vector<std::string> calls;
    qint32 paneRecord = 0;
    qint32 gridRecord = 0;
    int escapeAfter = -1;
    int steps = 0;
    int cleared = 0;
    std::vector<qint32> buttonStates;
};

struct FindEngineLine {
    const char* text;
    fFieldChoice field = ffcAny;
    fLogicOptions join = foNotSpecified;
};

using Hit = std::tuple<qint32, qint32, int>; // record, field index, begin

class FindEngineTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        host = std::make_shared<FindHost>();
        App::SetViewHost(host);
        App::DB() = db;
        CreateAndOpen();
        records = Add({{"apples|red", "12"},
                       {"pears|apples", "3"},
                       {"plums", "apples 7"},
                       {"apples|a|b|c|d|e|f|apples", "9"},
                       {"quinces|green", "40"}});
        db->PreviewRS()->Requery();
    }
    void TearDown() override {
        IndexFixture::TearDown();
        App::DB().reset();
        App::SetViewHost(nullptr);
    }

    void Define(std::initializer_list<FindEngineLine> lines, bool negate = false,
                bool group = false) {
        search.SetFindDataCount(qint16(lines.size()));
        int n = 0;
        for (const FindEngineLine& line : lines) {
            auto data = search.FindData(++n);
            data->SetFindWhat(QString::fromUtf8(line.text));
            data->SetField(line.field);
            data->SetOptions(line.join);
        }
        search.SetNot_(negate);
        search.SetGroupResults(group);
        search.SetDirection(0);
    }

    // Every hit of a search over all records, from the dialog, in the order found.
    std::vector<Hit> AllHits() {
        std::vector<Hit> hits;
        prompts.ExpectMessage(); // the end of the index
        for (bool more = engine.Find(search, false, false); more && hits.size() < 50;
             more = engine.Find(search, true, false))
            hits.emplace_back(engine.LastFoundRecNo(), engine.LastHitField(),
                              engine.LastHitBegin());
        return hits;
    }

    static std::vector<Hit> Sorted(std::vector<Hit> hits) {
        std::sort(hits.begin(), hits.end());
        return hits;
    }

    qint32 R(int n) const { return records.at(size_t(n - 1)); }

    std::shared_ptr<FindHost> host;
    std::vector<qint32> records;
    iSearchData search;
    FindReplace engine;
};

// Hits in every field, each with its own field index: the page is 7 and subheading 7 is 8, so
// a hit in a deep subheading is never taken for the page. The edit view prints a shared main
// heading once, so the second record under "apples" gives no hit there.
TEST_F(FindEngineTest, FindsEveryHitWithItsFieldInBothViews) {
    Define({{"apples"}});
    const std::vector<Hit> entry = {
        {R(1), 0, 1}, {R(2), 1, 1}, {R(3), 7, 1}, {R(4), 0, 1}, {R(4), 8, 1}};
    host->paneMode = vmSlave;
    EXPECT_EQ(Sorted(AllHits()), Sorted(entry));
    host->paneMode = vmMaster;
    EXPECT_EQ(AllHits(),
              (std::vector<Hit>{{R(4), 0, 1}, {R(4), 8, 1}, {R(2), 1, 1}, {R(3), 7, 1}}));
}

// The edit view is walked in the "Preview" order without writing to the index.
TEST_F(FindEngineTest, EditViewSearchFollowsThePaneOrderAndChangesNothing) {
    host->paneMode = vmMaster;
    Define({{"e"}});
    std::vector<qint32> preview;
    auto pane = db->PreviewRS();
    for (pane->MoveFirst(); !pane->EOF_(); pane->MoveNext())
        preview.push_back(pane->Record());
    const quint64 before = db->Database()->Link().ChangeCounter();
    std::vector<qint32> visited;
    for (const Hit& hit : AllHits()) {
        if (visited.empty() || visited.back() != std::get<0>(hit))
            visited.push_back(std::get<0>(hit));
    }
    EXPECT_EQ(db->Database()->Link().ChangeCounter(), before);
    EXPECT_EQ(visited, preview);
}

// A record deleted after the order was taken is passed over, forward and backward.
TEST_F(FindEngineTest, EditViewPassesOverARecordDeletedDuringTheSearch) {
    host->paneMode = vmMaster;
    Define({{"apples"}});
    ASSERT_TRUE(engine.Find(search, false, false));
    ASSERT_TRUE(Grid().GotoBookmark(R(2)));
    Grid().DeleteCurrentRecord();
    std::vector<qint32> forward{engine.LastFoundRecNo()};
    prompts.ExpectMessage();
    while (engine.Find(search, true, false) && forward.size() < 10)
        forward.push_back(engine.LastFoundRecNo());
    EXPECT_EQ(forward, (std::vector<qint32>{R(4), R(4), R(3)}));

    host->paneRecord = R(5);
    prompts.ExpectMessage();
    std::vector<qint32> backward;
    for (bool more = engine.Find(search, false, true, 2); more && backward.size() < 10;
         more = engine.Find(search, true, true, 2))
        backward.push_back(engine.LastFoundRecNo());
    EXPECT_EQ(backward, (std::vector<qint32>{R(3), R(1), R(4)}));
}

TEST_F(FindEngineTest, LinesCombineByPlusThenAndThenOr) {
    struct Case {
        const char* name;
        std::vector<FindEngineLine> lines;
        std::vector<qint32> records;
    };
    const std::vector<Case> cases = {
        {"plus joins adjacent parts", {{"app", ffcAny, foPlus}, {"les"}}, {1, 2, 3, 4}},
        {"plus needs the next part right after", {{"app", ffcAny, foPlus}, {"red"}}, {}},
        {"plus follows in the first part's field", {{"pea", ffcAny, foPlus}, {"rs", ffcPage}}, {2}},
        {"or binds after and", {{"quinces", ffcAny, foOr}, {"pears", ffcAny, foAnd}, {"zzz"}}, {5}},
        {"and of two fields", {{"apples", ffcMain, foAnd}, {"red", ffcSub1}}, {1}},
        {"one field only", {{"apples", ffcSub1}}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        search.SetFindDataCount(qint16(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            auto data = search.FindData(int(i) + 1);
            data->SetFindWhat(QString::fromUtf8(c.lines[i].text));
            data->SetField(c.lines[i].field);
            data->SetOptions(c.lines[i].join);
        }
        std::vector<qint32> found;
        for (const Hit& hit : AllHits()) {
            if (found.empty() || found.back() != std::get<0>(hit))
                found.push_back(std::get<0>(hit));
        }
        std::vector<qint32> expected;
        for (qint32 n : c.records)
            expected.push_back(R(n));
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
}

// A negated hit is the whole record: the next search moves on, even where a Plus chain is
// pending and the record would otherwise be examined again with the same outcome.
TEST_F(FindEngineTest, NegatedHitIsTheWholeRecordAndTheSearchMovesOn) {
    for (bool chained : {false, true}) {
        SCOPED_TRACE(chained);
        if (chained)
            Define({{"app", ffcAny, foPlus}, {"les"}}, true);
        else
            Define({{"apples"}}, true);
        const std::vector<Hit> hits = AllHits();
        EXPECT_EQ(Sorted(hits), Sorted({{R(5), -1, 0}}));
        EXPECT_TRUE(engine.HitIsWholeRecord() || hits.empty());
    }
}

// A grouping search groups the views on exactly the matching records in one undo step; an
// empty result or Escape leaves the user's marks and the grouping as they were.
TEST_F(FindEngineTest, GroupingSelectsExactlyTheMatchingRecords) {
    ASSERT_TRUE(Grid().GotoBookmark(R(5)));
    Grid().SetSelected(true); // the user's mark
    const QString marked = tests::DumpRecordTable(*db);
    Define({{"zzz"}}, false, true);
    prompts.ExpectMessage();
    EXPECT_FALSE(engine.Find(search, false, false));
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("There were no records that matched your search criteria."));
    Define({{"apples"}}, false, true);
    host->escapeAfter = 2;
    EXPECT_FALSE(engine.Find(search, false, false));
    EXPECT_EQ(tests::DumpRecordTable(*db), marked);
    EXPECT_FALSE(db->Grouped());

    host->escapeAfter = -1;
    host->calls.clear();
    EXPECT_TRUE(engine.Find(search, false, false));
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"hide dialog", "layout", "focus view"}));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Group Find Results"));
    std::vector<qint32> selected;
    for (Grid().MoveFirst(); !Grid().EOF_(); Grid().MoveNext()) {
        EXPECT_TRUE(Grid().Selected());
        selected.push_back(Grid().Record());
    }
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<qint32>{R(1), R(2), R(3), R(4)}));
    App::UndoObject().Undo_();
    EXPECT_FALSE(db->Grouped());
}

// The found-text panel shows the fields of the matched lines in record order, three spaces
// apart, with each hit coloured except a negated line's; a miss empties it and hands the focus
// back to the find criteria.
TEST_F(FindEngineTest, TheFoundTextPanelShowsEachMatchedFieldWithItsHit) {
    Define({{"red", ffcSub1, foAnd}, {"pple", ffcMain}});
    ASSERT_TRUE(engine.Find(search, false, false));
    EXPECT_EQ(host->foundText, QStringLiteral("a/y4pple/y0s   /y4red/y0"));
    EXPECT_TRUE(host->replaceText.isEmpty());

    Define({{"apples", ffcMain, foAnd}, {"zzz", ffcSub1}});
    search.FindData(2)->SetNot_(true);
    ASSERT_TRUE(engine.Find(search, false, false));
    EXPECT_EQ(host->foundText, QStringLiteral("/y4apples/y0   red"));

    Define({{"zzz"}});
    prompts.ExpectMessage();
    host->calls.clear();
    EXPECT_FALSE(engine.Find(search, false, false));
    EXPECT_TRUE(host->foundText.isEmpty());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"focus criteria"}));
    prompts.ExpectMessage();
    host->calls.clear();
    EXPECT_FALSE(engine.Find(search, false, true));
    EXPECT_TRUE(host->calls.empty()); // from the menu the focus stays where it is
}

// A hit over any field can take the TAB between two fields: the panel colours the part in the
// field of the hit, whether the hit begins on the TAB or runs past the field's end.
TEST_F(FindEngineTest, AHitOverATabIsColouredWithinItsField) {
    struct Case {
        const char* pattern;
        const char* shown;
    };
    const Case cases[] = {{"?apples 7", "/y4apples 7/y0"}, {"ums?app", "pl/y4ums/y0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Define({{c.pattern}});
        search.SetUsePatterns(true);
        ASSERT_TRUE(engine.Find(search, false, false));
        EXPECT_EQ(engine.LastFoundRecNo(), R(3));
        EXPECT_EQ(host->foundText, QString::fromUtf8(c.shown));
    }
}

// The grid's current cell after a hit: the main heading, the subheading columns the index
// shows (two here) and then the page; the pane goes to the hit's heading level, or to no
// particular one for the page.
TEST_F(FindEngineTest, AHitIsShownInItsGridColumnOrAtItsPaneLevel) {
    db->SetSubheadingLevels(2);
    struct Case {
        FindEngineLine line;
        qint32 field; // the hit's field index
        int column;   // in the grid
        qint32 level; // in the pane
    };
    const Case cases[] = {
        {{"apples", ffcMain}, 0, 0, 0}, {{"b", ffcSub2}, 2, 2, 2},
        {{"c", ffcSub3}, 3, 2, 3},      {{"9", ffcPage}, 7, 3, hlUnknownLevel},
        {{"apples", ffcAny}, 8, 2, 7},
    };
    for (const Case& c : cases) {
        for (const qint32 mode : {vmSlave, vmMaster}) {
            SCOPED_TRACE(QStringLiteral("%1 in field %2, mode %3")
                             .arg(QString::fromUtf8(c.line.text))
                             .arg(c.field)
                             .arg(mode)
                             .toStdString());
            host->paneMode = mode;
            Define({c.line});
            ASSERT_TRUE(engine.Find(search, false, false));
            while (!(engine.LastFoundRecNo() == R(4) && engine.LastHitField() == c.field))
                ASSERT_TRUE(engine.Find(search, true, false));
            if (mode == vmSlave) {
                EXPECT_EQ(host->gridRecord, R(4));
                EXPECT_EQ(host->gridColumn, c.column);
            } else {
                EXPECT_EQ(host->paneRecord, R(4));
                EXPECT_EQ(host->paneLevel, c.level);
            }
        }
    }
}

// In replace mode the panel shows the coming replacement too, coloured.
TEST_F(FindEngineTest, ReplaceModeShowsTheReplacement) {
    host->dialogMode = 2;
    Define({{"quinces"}});
    search.SetSearchType(1);
    search.SetReplaceDataCount(1);
    search.ReplaceData(1)->SetReplaceWith(QStringLiteral("figs"));
    ASSERT_TRUE(engine.Find(search, false, false));
    EXPECT_EQ(host->foundText, QStringLiteral("/y4quinces/y0"));
    EXPECT_EQ(host->replaceText, QStringLiteral("/y4figs/y0"));
}

TEST_F(FindEngineTest, EscapeStopsTheSearchWithoutAHit) {
    Define({{"quinces"}});
    host->escapeAfter = 1;
    EXPECT_FALSE(engine.Find(search, false, false));
    EXPECT_TRUE(engine.Cancelled());
    EXPECT_EQ(host->buttonStates, (std::vector<qint32>{0}));
    EXPECT_EQ(host->cleared, 1);
}

TEST_F(FindEngineTest, FindNextStartsAtTheCurrentRecordAndKeepsItsDirection) {
    Define({{"apples"}});
    host->gridRecord = R(2);
    ASSERT_TRUE(engine.Find(search, true, true, 1, R(2)));
    EXPECT_EQ(engine.LastFoundRecNo(), R(2));
    EXPECT_EQ(search.Direction(), 1);
    EXPECT_TRUE(engine.SearchDefined());
}

// Replacing: the search's replace lines over the hit found last.
class ReplaceEngineTest : public FindEngineTest {
protected:
    void Replacing(const char* with) {
        search.SetSearchType(1);
        search.SetReplaceDataCount(1);
        search.ReplaceData(1)->SetReplaceWith(QString::fromUtf8(with));
    }
    QString Field(qint32 record, qint16 fieldNo) {
        EXPECT_TRUE(Grid().GotoBookmark(record));
        return Grid().Fields(fieldNo).toString();
    }
};

// A hit in subheading 7 is written into subheading 7; the page keeps its text.
TEST_F(ReplaceEngineTest, ReplaceInSubheadingSevenLeavesThePage) {
    Define({{"apples"}});
    Replacing("figs");
    ASSERT_TRUE(engine.Find(search, false, false));
    while (!(engine.LastFoundRecNo() == R(4) && engine.LastHitField() == 8))
        ASSERT_TRUE(engine.Find(search, true, false));
    tests::CheckUndo(*db, QStringLiteral("Replace"), [&] { EXPECT_TRUE(engine.Replace()); });
    EXPECT_EQ(Field(R(4), 9), QStringLiteral("figs"));
    EXPECT_EQ(Field(R(4), 2), QStringLiteral("apples"));
    EXPECT_EQ(Field(R(4), 12), QStringLiteral("9"));
}

// Replace All is one undo step and ends even when the replacement holds the found text.
TEST_F(ReplaceEngineTest, ReplaceAllIsOneStepAndEnds) {
    Define({{"apples"}});
    Replacing("apples and apples");
    ASSERT_TRUE(engine.Find(search, false, false));
    prompts.ExpectMessage();
    tests::CheckUndo(*db, QStringLiteral("Replace All"), [&] { engine.ReplaceAll(); });
    EXPECT_EQ(engine.ReplaceCount(), 5);
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("5 replacements were made."));
    EXPECT_EQ(Field(R(3), 12), QStringLiteral("apples and apples 7"));
    EXPECT_EQ(Field(R(5), 2), QStringLiteral("quinces"));
}

// A Not search's hit is a whole record: Replace and Replace All refuse it and change nothing.
TEST_F(ReplaceEngineTest, NegatedHitIsNotReplaced) {
    Define({{"apples"}}, true);
    Replacing("figs");
    ASSERT_TRUE(engine.Find(search, false, false));
    prompts.ExpectMessage();
    prompts.ExpectMessage();
    tests::CheckUndo(
        *db, QStringLiteral("refused"),
        [&] {
            EXPECT_FALSE(engine.Replace());
            engine.ReplaceAll();
        },
        false);
    EXPECT_EQ(Field(R(5), 2), QStringLiteral("quinces"));
}

// The record of the hit no longer holds the found text: nothing is written over it.
TEST_F(ReplaceEngineTest, ReplaceRefusesAHitThatChanged) {
    Define({{"quinces"}});
    Replacing("figs");
    ASSERT_TRUE(engine.Find(search, false, false));
    ASSERT_TRUE(Grid().GotoBookmark(R(5)));
    Grid().SetMain(QStringLiteral("medlars"));
    prompts.ExpectMessage();
    EXPECT_FALSE(engine.Replace());
    EXPECT_EQ(Field(R(5), 2), QStringLiteral("medlars"));
}

// In the edit view a main heading is replaced in every record under it.
TEST_F(ReplaceEngineTest, EditViewReplacesTheSharedHeading) {
    host->paneMode = vmMaster;
    Define({{"apples", ffcMain}});
    Replacing("figs");
    ASSERT_TRUE(engine.Find(search, false, false));
    tests::CheckUndo(*db, QStringLiteral("Replace"), [&] { EXPECT_TRUE(engine.Replace()); });
    EXPECT_EQ(Field(R(1), 2), QStringLiteral("figs"));
    EXPECT_EQ(Field(R(4), 2), QStringLiteral("figs"));
    EXPECT_EQ(engine.ReplaceCount(), 2);
}

// Styled insertion: in the found style where the replace line keeps style, font and special
// kind, else in the line's own; the codes come back in normal form.
TEST_F(ReplaceEngineTest, StuffedTextTakesTheStyleTheReplaceLineGives) {
    TarnTextbox::iStyle bold;
    bold.SetBold(true);
    EXPECT_EQ(engine.StuffFormattedTextWithStyleData(QStringLiteral("/b1red/b0 apples"), 5, 6,
                                                     QStringLiteral("pears"), bold),
              QStringLiteral("/b1red/b0 /b1pears/b0"));
    struct Case {
        const char* name;
        std::function<void(iReplaceData&)> set;
        const char* result;
    };
    const Case cases[] = {
        {"keeps everything", [](iReplaceData&) {}, "red pears"},
        {"italic", [](iReplaceData& l) { l.SetItalic(true); }, "red /i1pears/i0"},
        {"ignored text", [](iReplaceData& l) { l.SetSpecial(rsaIgnored); }, "red /y1pears/y0"},
        {"second font", [](iReplaceData& l) { l.SetFontChoice(rfcAltFont2); }, "red /f2pears/f0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iReplaceData line;
        c.set(line);
        EXPECT_EQ(engine.StuffFormattedText(QStringLiteral("red apples"), 5, 6,
                                            QStringLiteral("pears"), line),
                  QString::fromUtf8(c.result));
    }
}

} // namespace
