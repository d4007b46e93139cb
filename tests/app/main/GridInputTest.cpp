// The main window's answers to the grid's keys, mouse, record count, batch edits and cell drags,
// and the seek for the next locator of the same heading, over a real index file.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/ui/frmCharMap.h"
#include "app/config/IndexSettings.h"
#include "app/data/Undo.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/SeekSameLocator.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/BatchUndo.h"
#include "app/main/GridSource.h"
#include "app/main/MainBands.h"
#include "app/main/MainServices.h"
#include "app/main/PaneSource.h"
#include "app/main/PaneWindow.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/LedgerTypes.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/VirtualKeys.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/controls/galley/widgets/PaneFixture.h"

#include <QMainWindow>
#include <QTest>
#include <memory>

namespace {

using Ledger::Bookmark;
using TarnIndex::MainGridHost;

inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}

constexpr int kCtrl = platform::vbCtrlMask;
constexpr int kShift = platform::vbShiftMask;
constexpr int kCtrlAlt = platform::vbCtrlMask | platform::vbAltMask;

// An open index with its undo journal, the grid with the main window's host over the "Grid"
// view and the formatted-index pane beside it over the "Preview" view, in data-entry view.
class GridInput : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        db->SetSubheadingLevels(2);
        ASSERT_TRUE(Undo().CreateUndoDatabase(path));
        TarnIndex::MainBands::Build(bars);
        TarnIndex::Application::SetToolbars(&bars);
        // The status panels that a refresh of the grid brings up to date read the settings.
        TarnIndex::StatusBar::Sources sources;
        sources.Settings = &settings;
        TarnIndex::StatusBar::SetSources(sources);
        grid = std::make_unique<Ledger::Ledger>();
        host = std::make_unique<MainGridHost>(*grid, settings);
        grid->SetHost(host.get());
        pane = std::make_unique<Galley::GalleyPane>();
        hooks.Pane = pane.get();
        hooks.Settings = &settings;
        hooks.MenuIsOpen = [this] { return menuOpen; };
        hooks.SetMenuIsOpen = [this](bool open) { menuOpen = open; };
        hooks.HideBrowsePane = [this] { ++browseHidden; };
        hooks.FollowCrossReference = [this](const QString& locator) { followed << locator; };
        host->SetInputWindow(hooks);
    }
    void TearDown() override {
        TarnIndex::Application::Browse() = {};
        TarnIndex::FollowFlags().GridQuickMove = false;
        TarnIndex::App::AutoCompleteObj().CloseDataSource();
        host.reset();
        grid.reset();
        pane.reset();
        Undo().CloseUndoDatabase();
        TarnIndex::StatusBar::SetSources({});
        TarnIndex::Application::UnsetToolbars(&bars);
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
    }

    static TarnIndex::Undo& Undo() { return TarnIndex::App::UndoObject(); }

    // Adds records ("Main|Sub1", page), requeries the views and shows the grid and the pane over
    // them.
    std::vector<qint32> Show(std::initializer_list<std::pair<const char*, const char*>> list) {
        std::vector<qint32> numbers = Add(list);
        Requery();
        grid->SetAllowEdit(true);
        grid->resize(800, 300);
        grid->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        grid->InitFromUserDB();
        tests::ShowPane(*pane, paneHost, paneSettings, Galley::vmSlave);
        return numbers;
    }
    void Requery() {
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
    }
    // The record's heading path (levels joined by "|") and locator.
    QString Record(qint32 number) {
        if (!Grid().FindRecord(number)) return Q("<none>");
        QString entry = Grid().Entry().replace(u'\t', u'|');
        while (entry.endsWith(u'|'))
            entry.chop(1);
        return entry + Q(" / ") + Grid().Page();
    }
    qint64 Steps() { return Undo().StepCursor()->RecordCount(); }

    // The main window's menus and status bar, which the answers bring up to date.
    QMainWindow window;
    platform::CommandBars bars{&window};
    TarnIndex::IndexSettings settings;
    std::unique_ptr<Ledger::Ledger> grid;
    std::unique_ptr<MainGridHost> host;
    std::unique_ptr<Galley::GalleyPane> pane;
    TarnIndex::MainPaneHost paneHost{TarnIndex::PaneRole::Preview};
    tests::PaneSettings paneSettings;
    MainGridHost::InputWindow hooks;
    bool menuOpen = false;
    int browseHidden = 0;
    QStringList followed;
};

// ---- Keys

// Ctrl+Alt keys in the grid move the formatted-index pane and are consumed; other keys, and every
// key while the browse pane is open or in edit view, reach the grid.
TEST_F(GridInput, CtrlAltKeysMoveThePaneOnlyInDataEntryViewWithoutTheBrowsePane) {
    const auto r = Show({{"Apes", "1"}, {"Birds", "2"}, {"Cats", "3"}});
    const struct {
        const char* name;
        int key;
        int shift;
        bool browse;
        Galley::gleViewModes mode;
        bool consumed;
    } cases[] = {
        {"Ctrl+Alt+Down", platform::vbKeyDown, kCtrlAlt, false, Galley::vmSlave, true},
        {"Ctrl+Alt+End", platform::vbKeyEnd, kCtrlAlt, false, Galley::vmSlave, true},
        {"Ctrl+Alt+Shift+Down", platform::vbKeyDown, kCtrlAlt | kShift, false, Galley::vmSlave,
         true},
        {"Ctrl+Alt+Left", platform::vbKeyLeft, kCtrlAlt, false, Galley::vmSlave, false},
        {"Ctrl+Down", platform::vbKeyDown, kCtrl, false, Galley::vmSlave, false},
        {"browse pane open", platform::vbKeyDown, kCtrlAlt, true, Galley::vmSlave, false},
        {"edit view", platform::vbKeyDown, kCtrlAlt, false, Galley::vmMaster, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pane->SetMode(c.mode);
        pane->UpdateNow(r[0], 0);
        TarnIndex::Application::Browse().ShowBrowsePane = c.browse;
        TarnIndex::FollowFlags().GridQuickMove = false;
        int key = c.key, shift = c.shift;
        host->KeyDown(key, shift);
        EXPECT_EQ(key == 0, c.consumed);
        if (c.shift == kCtrlAlt) {
            EXPECT_EQ(TarnIndex::FollowFlags().GridQuickMove, c.consumed);
        }
        if (!c.consumed) {
            EXPECT_EQ(pane->CurBookmark(), r[0]);
        }
    }
    TarnIndex::Application::Browse() = {};
    pane->SetMode(Galley::vmSlave);
    pane->UpdateNow(r[0], 0);
    int key = platform::vbKeyDown, shift = kCtrlAlt;
    host->KeyDown(key, shift);
    EXPECT_EQ(pane->CurBookmark(), r[1]);
    key = platform::vbKeyEnd;
    host->KeyDown(key, shift);
    EXPECT_EQ(pane->CurBookmark(), r[2]);
}

// Ctrl+Alt+Down in a cell being edited saves the cell first; the grid's row stays where it was.
TEST_F(GridInput, CtrlAltDownCommitsTheCellBeingEdited) {
    const auto r = Show({{"Apes", "1"}, {"Birds", "2"}});
    grid->SetRowBookmark(r[0]);
    grid->FirstCell();
    bool cancel = false;
    grid->OpenEditBox(cancel, -1, 2);
    ASSERT_TRUE(grid->Editing());
    grid->EditBox()->SetTextTarn(Q("Antelopes"));
    int key = platform::vbKeyDown, shift = kCtrlAlt;
    host->KeyDown(key, shift);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(Record(r[0]), Q("Antelopes / 1"));
    EXPECT_EQ(grid->RowBookmark(), r[0]);
}

// Typing in a heading or Page cell is completed from the auto-complete list when the index
// completes that level (cross-reference targets in the Page field), in data-entry view only.
TEST_F(GridInput, TypingInACellIsCompletedInDataEntryViewOnly) {
    const auto r = Show({{"Apes", "1"}});
    TarnIndex::AutoComplete& list = TarnIndex::App::AutoCompleteObj();
    bool rebuild = false;
    ASSERT_TRUE(list.Initialize(path, rebuild));
    list.Add(Q("Cats"));
    const struct {
        const char* name;
        int field;
        bool completes;
        bool xrefs;
        Galley::gleViewModes mode;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Main, completion on", 2, true, false, Galley::vmSlave, "C", "Cats"},
        {"Main, completion off", 2, false, false, Galley::vmSlave, "C", "C"},
        {"Main in edit view", 2, true, false, Galley::vmMaster, "C", "C"},
        {"Page, cross-references on", 12, false, true, Galley::vmSlave, "see C", "see Cats"},
        {"Page, cross-references off", 12, true, false, Galley::vmSlave, "see C", "see C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.AutoCompleteEnable.fill(c.completes);
        settings.AutoCompleteXrefs = c.xrefs;
        pane->SetMode(c.mode);
        grid->SetRowBookmark(r[0]);
        ASSERT_TRUE(grid->MoveMarqueeToField(c.field));
        bool cancel = false;
        grid->OpenEditBox(cancel, -1, c.field);
        ASSERT_TRUE(grid->Editing());
        TarnTextbox::TarnTextbox& box = *grid->EditBox();
        list.Enable();
        box.SetText(Q(c.typed));
        box.SetSelStart(int(strlen(c.typed)));
        int key = Q(c.typed).back().toUpper().unicode(), shift = 0,
            ascii = int(Q(c.typed).back().unicode());
        host->KeyDown(key, shift);
        host->KeyPress(ascii);
        host->KeyUp(key, shift);
        EXPECT_EQ(box.Text(), Q(c.shown));
        grid->CloseEditBox(cancel);
    }
}

// ---- Mouse

TEST_F(GridInput, AMousePressThatClosesAMenuIsRememberedAndClosesTheBrowsePane) {
    Show({{"Apes", "1"}});
    float x = 1, y = 1;
    int button = 1, shift = 0;
    menuOpen = true;
    host->MouseDown(button, shift, x, y);
    EXPECT_FALSE(menuOpen);
    EXPECT_TRUE(host->ClickClosedMenu());
    EXPECT_EQ(browseHidden, 0);
    TarnIndex::Application::Browse().ShowCrossReferenceTarget = true;
    host->MouseDown(button, shift, x, y);
    EXPECT_FALSE(host->ClickClosedMenu());
    EXPECT_EQ(browseHidden, 1);
}

// Ctrl+click in a Page cell follows its cross-reference; Ctrl+Shift+click and a click in
// another column do not.
TEST_F(GridInput, CtrlClickInAPageCellFollowsItsCrossReference) {
    const auto r = Show({{"Apes", "see Monkeys"}});
    grid->SetRowBookmark(r[0]);
    const struct {
        int field;
        int shift;
        bool follows;
    } cases[] = {{12, kCtrl, true}, {12, kCtrl | kShift, false}, {2, kCtrl, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field * 10 + c.shift);
        followed.clear();
        ASSERT_TRUE(grid->MoveMarqueeToField(c.field));
        int button = 1, shift = c.shift;
        float x = 1, y = 1;
        host->MouseUp(button, shift, x, y);
        EXPECT_EQ(followed, c.follows ? QStringList{Q("see Monkeys")} : QStringList{});
    }
}

// ---- Record count and batch edits

// A new row committed by hand is one undo step "Append New Record" that Undo takes away; rows
// added by a paste record none. Every new count marks the index changed.
TEST_F(GridInput, AppendingABlankRowIsOneUndoStepUnlessPasting) {
    Show({{"Apes", "1"}});
    bool cancel = false;
    qint64 count = 1;
    host->BeforePasteRecords(cancel, count);
    Grid().AppendBlank();
    host->Grid_NewRecordCount(Ledger::rcrCommitNew);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(settings.IndexHasChanged);
    QList<Ledger::Bookmark> pasted;
    host->AfterPasteRecords(pasted);
    const qint32 added = Grid().AddEntry(Q(""), Q(""));
    Requery();
    host->Grid_NewRecordCount(Ledger::rcrAppendBlank);
    EXPECT_EQ(Steps(), 0) << "the record is kept once its row is saved";
    host->Grid_NewRecordCount(Ledger::rcrCommitNew);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Undo().NextUndoActionDescription(), Q("Undo Append New Record"));
    Undo().Undo_();
    EXPECT_EQ(Record(added), Q("<none>"));
}

// The nine batch types each open one undo step named after the batch; any other type opens
// none, and the batch's per-record and end events then leave the undo history alone.
TEST_F(GridInput, BatchEditsOpenTheirUndoStepAndOtherTypesRecordNothing) {
    const auto r = Show({{"Apes", "1"}});
    const char* descriptions[] = {
        "Format Column (Bold)",        "Format Column (Italic)",      "Format Column (Underline)",
        "Format Column (Strike thru)", "Format Column (Superscript)", "Format Column (Subscript)",
        "Format Column (Color)",       "Format Column (Font)",        "Delete Column Contents",
    };
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE(type);
        const qint64 before = Steps();
        bool cancel = false;
        int batch = type;
        host->StartBatchEdit(batch, cancel);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(TarnIndex::BatchUndo::IsOpen(), type < 9);
        TarnIndex::BatchUndo::AddRecord(r[0], 0);
        TarnIndex::BatchUndo::End();
        EXPECT_FALSE(Undo().Undoing());
        if (type < 9) {
            EXPECT_EQ(Steps(), before + 1);
            EXPECT_EQ(Undo().NextUndoActionDescription(), Q("Undo ") + Q(descriptions[type]));
        } else {
            EXPECT_EQ(Steps(), before);
            EXPECT_EQ(Undo().ItemCursor()->RecordCount(), 9);
        }
    }
}

// ---- Cell drags

// A drop swaps or copies by its keys and whether it stays in one record, as one undoable step
// "Swap Fields" that Undo reverses.
TEST_F(GridInput, DraggingACellSwapsOrCopiesAsOneUndoableStep) {
    const struct {
        const char* name;
        int from;
        int fromField;
        int to;
        int toField;
        int shift;
        const char* first;
        const char* second;
    } cases[] = {
        {"Sub1 onto Main, same row", 0, 3, 0, 2, 0, "Wings|Birds / 2", "Cats / 7"},
        {"Page onto another row's Page", 0, 12, 1, 12, 0, "Birds|Wings / 2", "Cats / 2"},
        {"Page onto another row's Page with Shift", 0, 12, 1, 12, kShift, "Birds|Wings / 7",
         "Cats / 2"},
        {"Main onto Main of the same row with Ctrl", 0, 2, 0, 3, kCtrl, "Birds|Birds / 2",
         "Cats / 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Show({{"Birds|Wings", "2"}, {"Cats", "7"}});
        const qint32 from = r[size_t(c.from)], to = r[size_t(c.to)];
        ASSERT_TRUE(Grid().FindRecord(from));
        Bookmark begin = from, end = to;
        int beginField = c.fromField, endField = c.toField, shift = c.shift;
        QVariant text = Grid().Fields(qint16(beginField));
        host->HandleGridDragDrop(begin, beginField, text, end, endField, shift);
        EXPECT_EQ(Record(r[0]), Q(c.first));
        EXPECT_EQ(Record(r[1]), Q(c.second));
        EXPECT_EQ(Undo().NextUndoActionDescription(), Q("Undo Swap Fields"));
        Undo().Undo_();
        EXPECT_EQ(Record(r[0]), Q("Birds|Wings / 2"));
        EXPECT_EQ(Record(r[1]), Q("Cats / 7"));
        for (qint32 n : r) {
            ASSERT_TRUE(Grid().FindRecord(n));
            Grid().DeleteCurrentRecord();
        }
    }
}

TEST_F(GridInput, DraggingOntoTheNewRowMakesARecordWithTheValue) {
    const auto r = Show({{"Birds", "2"}});
    Bookmark begin = r[0], end = -1;
    int beginField = 2, endField = 2, shift = 0;
    QVariant text = Q("Birds");
    host->HandleGridDragDrop(begin, beginField, text, end, endField, shift);
    EXPECT_EQ(Grid().RecordCount(), 2);
    EXPECT_EQ(Record(r[0] + 1), Q("Birds / "));
    EXPECT_FALSE(Undo().Undoing());
}

// Drags that change nothing: a hidden field above Page, a drag begun by the click that closed a
// menu, the record-number field as a target, and a swap with a record that is not there (which
// must not blank the other record's field).
TEST_F(GridInput, DragsThatChangeNothing) {
    const auto r = Show({{"Birds", "2"}, {"Cats", "7"}});
    const struct {
        const char* name;
        Bookmark to;
        int fromField;
        int toField;
        int shift;
        bool closedMenu;
    } cases[] = {
        {"to a hidden field", r[1], 2, 13, 0, false},
        {"from a hidden field", r[1], 14, 2, 0, false},
        {"after a click that closed a menu", r[1], 2, 2, 0, true},
        {"onto the record number", r[1], 2, 1, 0, false},
        {"swap with a missing record", 999, 2, 2, kShift, false},
        {"swap with the new row", -1, 2, 2, kShift, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menuOpen = c.closedMenu;
        int button = 1, noKeys = 0;
        float x = 1, y = 1;
        host->MouseDown(button, noKeys, x, y);
        Bookmark begin = r[0], end = c.to;
        int beginField = c.fromField, endField = c.toField, shift = c.shift;
        QVariant text = Q("Birds");
        host->HandleGridDragDrop(begin, beginField, text, end, endField, shift);
        EXPECT_EQ(Record(r[0]), Q("Birds / 2"));
        EXPECT_EQ(Record(r[1]), Q("Cats / 7"));
        EXPECT_EQ(Grid().RecordCount(), 2);
        EXPECT_FALSE(Undo().Undoing());
    }
}

// ---- Character Map, mouse wheel and change tracking

// The Character Map's text goes into the grid's cell, opening the cell editor when the grid is
// not editing, in the chosen alternate font, and typing goes on in the default font after it.
TEST_F(GridInput, CharacterMapTextIsInsertedInTheChosenFontIntoTheCell) {
    const auto r = Show({{"Apes", "1"}});
    grid->SetRowBookmark(r[0]);
    ASSERT_TRUE(grid->MoveMarqueeToField(2));
    ASSERT_FALSE(grid->Editing());
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetDefaultFont(Q("Liberation Serif"));
    fonts.SetFont(2, Q("Liberation Mono"));
    grid->SetFontsAndColors(fonts, 10, TarnTextbox::TarnIndexColors());
    TarnIndex::MainServices::InsertCharMapText({grid.get(), pane.get(), nullptr}, fonts,
                                               Q("\u00e9"), 2);
    ASSERT_TRUE(grid->Editing());
    TarnTextbox::TarnTextbox& box = *grid->EditBox();
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(box.SelFontName(), Q("Liberation Serif"));
    box.SetSelStart(0);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelText(), Q("\u00e9"));
    EXPECT_EQ(box.SelFontName(), Q("Liberation Mono"));
}

// The character map's Insert puts the marked character into the grid's edit box in the font
// chosen in the map.
TEST_F(GridInput, TheCharacterMapInsertsIntoTheGridsEditBox) {
    const auto r = Show({{"Apes", "1"}});
    grid->SetRowBookmark(r[0]);
    ASSERT_TRUE(grid->MoveMarqueeToField(2));
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetDefaultFont(Q("Liberation Serif"));
    fonts.SetFont(1, Q("Liberation Sans"));
    fonts.SetFont(2, Q("Liberation Mono"));
    fonts.SetFont(3, Q("Liberation Serif"));
    grid->SetFontsAndColors(fonts, 10, TarnTextbox::TarnIndexColors());
    TarnIndex::frmCharMap map({fonts.DefaultFont(), fonts.Font(1), fonts.Font(2), fonts.Font(3)},
                              [&](const QString& Text, int FontIndex) {
                                  TarnIndex::MainServices::InsertCharMapText(
                                      {grid.get(), pane.get(), nullptr}, fonts, Text, FontIndex);
                              });
    QTest::mouseClick(map.picChars(), Qt::LeftButton, {}, QPoint(9 * 22 + 5, 12 * 22 + 5));
    map.cmdInsert_Click();
    ASSERT_TRUE(grid->Editing());
    TarnTextbox::TarnTextbox& box = *grid->EditBox();
    box.SetSelStart(0);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelText(), Q("\u00e9"));
    EXPECT_EQ(box.SelFontName(), Q("Liberation Mono"));
}

// In edit view the text goes into the pane's edit box, the editor opening when it is closed.
TEST_F(GridInput, CharacterMapTextGoesIntoThePaneInEditView) {
    const auto r = Show({{"Apes", "1"}});
    pane->SetMode(Galley::vmMaster);
    pane->UpdateNow(r[0], 0);
    TarnTextbox::TarnIndexFonts fonts;
    TarnIndex::MainServices::InsertCharMapText({grid.get(), pane.get(), nullptr}, fonts,
                                               Q("\u00a7"), 0);
    ASSERT_TRUE(pane->Editing());
    ASSERT_NE(pane->ActiveEditBoxObj(), nullptr);
    EXPECT_TRUE(pane->ActiveEditBoxObj()->TextTarn().contains(Q("\u00a7")));
    EXPECT_FALSE(grid->Editing());
}

// Focus reaching the grid makes it the active grid.
TEST_F(GridInput, TheGridTakingTheFocusBecomesTheActiveGrid) {
    Show({{"Apes", "1"}});
    TarnIndex::Application::ActiveGrid() = 3;
    grid->activateWindow();
    grid->setFocus();
    QCoreApplication::processEvents();
    if (!grid->hasFocus() && !grid->isAncestorOf(QApplication::focusWidget()))
        GTEST_SKIP() << "the platform gives no focus";
    EXPECT_EQ(TarnIndex::Application::ActiveGrid(), 0);
}

// One notch over the pane in data-entry view scrolls the pane and leaves the grid; over the grid
// it scrolls the grid by three rows. Two notches at once, or an empty view, scroll nothing.
TEST_F(GridInput, TheWheelScrollsTheViewUnderThePointerByOneNotchOnly) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < 60; ++i)
        texts.emplace_back(QString::asprintf("Heading %02d", i).toStdString(),
                           std::to_string(i + 1));
    for (const auto& [entry, page] : texts)
        Grid().AddEntry(QString::fromStdString(entry), QString::fromStdString(page));
    Show({});
    pane->move(900, 0);
    const TarnIndex::MainServices::Views views{grid.get(), pane.get(), nullptr};
    const QPoint overPane = pane->mapToGlobal(pane->rect().center());
    const QPoint overGrid = grid->mapToGlobal(grid->rect().center());
    const Bookmark gridTop = grid->TopRowBookmark();
    const qint32 paneTop = pane->TopRecNo();

    TarnIndex::MainServices::MouseWheelCtrl_MouseWheel(views, -240, overPane);
    TarnIndex::MainServices::MouseWheelCtrl_MouseWheel(views, -240, overGrid);
    EXPECT_EQ(pane->TopRecNo(), paneTop);
    EXPECT_EQ(grid->TopRowBookmark(), gridTop);

    TarnIndex::MainServices::MouseWheelCtrl_MouseWheel(views, -120, overPane);
    EXPECT_NE(pane->TopRecNo(), paneTop);
    EXPECT_EQ(grid->TopRowBookmark(), gridTop);

    TarnIndex::MainServices::MouseWheelCtrl_MouseWheel(views, -120, overGrid);
    EXPECT_NE(grid->TopRowBookmark(), gridTop);
    TarnIndex::MainServices::MouseWheelCtrl_MouseWheel(views, 120, overGrid);
    EXPECT_EQ(grid->TopRowBookmark(), gridTop);
}

TEST_F(GridInput, TheWheelDoesNothingOverAnEmptyView) {
    Show({});
    const qint32 paneTop = pane->TopRecNo();
    TarnIndex::MainServices::MouseWheelCtrl_MouseWheel({grid.get(), pane.get(), nullptr}, -120,
                                                       pane->mapToGlobal(pane->rect().center()));
    EXPECT_EQ(pane->TopRecNo(), paneTop);
}

// Every record written marks the index changed.
TEST_F(GridInput, AWrittenRecordMarksTheIndexChanged) {
    {
        QObject owner;
        TarnIndex::MainServices::TrackIndexChanges(*db, settings, owner);
        EXPECT_FALSE(settings.IndexHasChanged);
        Add({{"Apes", "1"}});
        EXPECT_TRUE(settings.IndexHasChanged);
    }
    settings.IndexHasChanged = false;
    Add({{"Birds", "2"}});
    EXPECT_FALSE(settings.IndexHasChanged); // the owner is gone
}

// ---- Seeking the next locator of the same heading

class SeekSameLocatorTest : public GridInput {
protected:
    // Seeks from the record; the record the grid stands on afterwards.
    Bookmark Seek(qint32 from, bool backward) {
        grid->SetRowBookmark(from);
        TarnIndex::Application::SeekSameLocator(*grid, backward);
        return grid->RowBookmark();
    }
    void ExpectNotice() { prompts.ExpectMessage(); }
    void CheckNotice() {
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().back().prompt, Q("No locator found."));
        EXPECT_EQ(prompts.Messages().back().title, Q("Notice"));
    }
};

// In sort order: Apes 1, Apes 5, Apes|Fur 3 and its deeper twin, apes 4, Zebras 9.
TEST_F(SeekSameLocatorTest, FindsTheNextRecordOfTheSameHeadingWrappingAtTheEnds) {
    db->SetSubheadingLevels(1);
    const auto r = Show({{"Apes", "1"},
                         {"Apes|Fur", "3"},
                         {"apes", "4"},
                         {"Apes", "5"},
                         {"Apes|Fur|Brown", "8"},
                         {"Zebras", "9"}});
    const qint32 apes1 = r[0], fur = r[1], apes5 = r[3], furBrown = r[4];
    EXPECT_EQ(Seek(apes1, false), apes5);
    EXPECT_EQ(Seek(apes5, false), apes1); // wraps at the end
    EXPECT_EQ(Seek(apes1, true), apes5);  // wraps at the start
    // Levels deeper than the index's subheading levels are not compared.
    EXPECT_EQ(Seek(fur, false), furBrown);
    EXPECT_EQ(Seek(furBrown, false), fur);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(SeekSameLocatorTest, AHeadingWithOneLocatorOrAnEmptyViewReportsNoLocator) {
    const auto r = Show({{"Apes", "1"}, {"apes", "2"}, {"Zebras", "9"}});
    // A heading differing only in letter case is another heading.
    ExpectNotice();
    EXPECT_EQ(Seek(r[0], false), r[0]);
    CheckNotice();
    ExpectNotice();
    EXPECT_EQ(Seek(r[2], true), r[2]);
    CheckNotice();
    for (qint32 n : r) {
        ASSERT_TRUE(Grid().FindRecord(n));
        Grid().DeleteCurrentRecord();
    }
    Requery();
    ExpectNotice();
    TarnIndex::Application::SeekSameLocator(*grid, false);
    CheckNotice();
}

// A start record the walk never meets again (the view stands past its end and the grid's row is
// not in the view) ends the walk after one pass instead of circling for ever.
TEST_F(SeekSameLocatorTest, TheWalkIsBoundedWhenItNeverMeetsItsStartAgain) {
    Show({{"Apes", "1"}, {"Birds", "2"}, {"Cats", "3"}});
    TarnIndex::TNP7Recordset& view = *db->PreviewRS();
    view.MoveLast();
    view.MoveNext();
    ASSERT_TRUE(view.EOF_());
    grid->SetRowBookmarkOnly(999);
    ExpectNotice();
    TarnIndex::Application::SeekSameLocator(*grid, false);
    CheckNotice();
}

} // namespace
