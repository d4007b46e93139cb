// The five aid managers opened from the Options menu of the real main window over an index file
// and filled in as an indexer does: a click on the blank row, the fields typed with Tab between
// them, OK; the rows are in their tables when the index is opened again, and each aid acts.
#include "app/aids/ui/AidManager.h"
#include "app/config/IndexSettings.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/draw/Conversions.h"
#include "platform/system/KeyStrokes.h"
#include "tests/app/main/ProgramWindowFixture.h"
#include "tests/app/main/TipCloser.h"
#include "tests/controls/grid/GridTyping.h"
#include "tests/support/ScriptedDialogs.h"

#include <QImage>
#include <QMenu>

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

class AidManagersWindow : public ProgramWindowFixture {
protected:
    // The window over a new empty index file of that name.
    void Begin(const char* name) {
        window.reset();
        path = home.File(Q(name) + QStringLiteral(".tr7"));
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(path, error)) << error;
        WriteIndex([](TarnIndex::TNP7Recordset&) {});
        StartProgram({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
    }

    // Closes the index's window and opens the index again.
    void Reopen() {
        window.reset();
        StartProgram({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
    }

    // The menu item of a tool, as the user clicks i
    QAction* Item(const char* band, const char* tool) {
        platform::Band& b = window->Toolbars()->BandByName(Q(band));
        const int index = b.IndexOf(Q(tool));
        if (index < 0 || !b.Widget() || index >= b.Widget()->actions().size()) return nullptr;
        return b.Widget()->actions().at(index);
    }

    // Chooses an item of the Options menu; Script works the manager it opens.
    void Manage(const char* tool, const std::function<void(TarnIndex::AidManager&)>& Script) {
        QAction* item = Item("OptionsBand", tool);
        ASSERT_NE(item, nullptr) << tool;
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << tool;
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto* manager = qobject_cast<TarnIndex::AidManager*>(&shown);
            ASSERT_NE(manager, nullptr) << tool;
            manager->activateWindow();
            QApplication::processEvents();
            Script(*manager);
        });
        item->trigger();
        QApplication::processEvents();
    }

    std::string Dump(const char* select) { return tests::SqliteDump(path, Q(select)); }
    TarnIndex::IndexSettings& Settings() { return *TarnIndex::Application::Views().Settings; }
    void MainGridReady();
    // Lets the keys a macro sends reach their controls.
    static void DeliverKeys() {
        for (int i = 0; i < 200 && platform::KeyStrokesPending(); ++i)
            QApplication::processEvents();
        QApplication::processEvents();
    }
    // Whether the formatted-index pane comes to show a text, on its timer.
    bool PaneShows(const QString& text) {
        for (int i = 0; i < 100; ++i) {
            if (PaneLines().join(u'|').contains(text)) return true;
            QTest::qWait(20);
        }
        return false;
    }

    tests::TipCloser tips;
};

// The main grid laid out with Main, Sub 1 and Page side by side, at rest on the new row with
// the focus, as the indexer finds it after a manager closed.
void AidManagersWindow::MainGridReady() {
    Ledger::Ledger* grid = window->Grid();
    grid->SetColumnOrder(
        QStringLiteral("2;3;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid->SetVisibleColumns(QStringLiteral("0;-1;-1;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    window->activateWindow();
    grid->SetFocus();
    QApplication::processEvents();
    tests::PressKey(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(grid->Appending());
    grid->FirstCell();
}

// One manager of the table: the row typed into its blank row (from a field, Tab between the
// fields), its table's rows afterwards, and what the aid then does in the main window.
struct ManagerCase {
    const char* name;
    const char* tool;
    int row;                    // the view row clicked: the blank row, or a row of the table
    int field;                  // the field clicked
    std::vector<QString> typed; // the fields' texts
    const char* select;         // the table's rows as the sqlite3 program reads them
    std::string stored;
    std::function<void()> acts;
    bool resorts = false; // closing asks for a resort, whose notice shows
    // After the texts, Tab to the next cell and its list's second entry: Alt+Down, Down, Return.
    bool secondListEntry = false;
};

TEST_F(AidManagersWindow, ARowTypedInEachManagerIsStoredAndActs) {
    const ManagerCase cases[] = {
        {"Acronyms",
         "miAcronyms",
         1,
         2,
         {Q("NY"), Q("New York")},
         "SELECT Acronym, Expansion FROM Acronyms",
         "ny|New York\n",
         [this] {
             MainGridReady();
             tests::TypeKeys(Q("ny "));
             EXPECT_EQ(window->Grid()->EditBox()->Text(), Q("New York "));
         }},
        {"AutoComplete",
         "miAutoComplete",
         1,
         2,
         {Q("Pelicans")},
         "SELECT Text, SearchKey FROM AutoComplete",
         "Pelicans|pelicans\n",
         [this] {
             Settings().AutoCompleteEnable.fill(true);
             MainGridReady();
             tests::TypeKeys(Q("Pel"));
             EXPECT_EQ(window->Grid()->EditBox()->Text(), Q("Pelicans"));
         }},
        {"AutoEntry",
         "miAutoEntry",
         1,
         1,
         {Q("Nelson")},
         "SELECT Heading, Action, PromoteChar FROM AutoEntry",
         "Nelson|1|, \n",
         [this] {
             Settings().AutoEntryTopic = true;
             MainGridReady();
             tests::TypeFields({Q("Nelson"), Q("Victory"), Q("30")});
             tests::PressKey(Qt::Key_Down);
             EXPECT_EQ(StoredRecords(), "1|Nelson/Victory/|30\n2|Victory, Nelson/|30\n");
         },
         false,
         true},
        {"Translations",
         "miTranslations",
         1,
         2,
         {Q("~h"), Q("Herons")},
         "SELECT Text, Translation, [In Entry Fields], [In Page Field], [Allow RTF] "
         "FROM Translations",
         "~h|Herons|-1|-1|0\n",
         [this] {
             MainGridReady();
             tests::TypeFields({Q("~h"), QString(), Q("12")});
             tests::PressKey(Qt::Key_Down);
             EXPECT_TRUE(PaneShows(Q("Herons")));
         },
         true},
        {"Macros",
         "miMacros",
         2,
         3,
         {Q("Herons{TAB}{TAB}12{DOWN}"), Q("Herons")},
         "SELECT FuncKey, Macro, Hint FROM Macros WHERE length(Macro) > 0",
         "Alt+Shift+B|Herons{TAB}{TAB}12{DOWN}|Herons\n",
         [this] {
             MainGridReady();
             QAction* button = Item("tbMacros", "stMacro2");
             ASSERT_NE(button, nullptr);
             EXPECT_EQ(button->text(), Q("B=Herons"));
             button->trigger();
             DeliverKeys();
             EXPECT_EQ(StoredRecords(), "1|Herons/|12\n");
             QWidget* focus = QApplication::focusWidget();
             ASSERT_NE(focus, nullptr);
             QTest::keyPress(focus, Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_B,
                               Qt::AltModifier | Qt::ShiftModifier);
             DeliverKeys();
             EXPECT_EQ(StoredRecords(), "1|Herons/|12\n2|Herons/|12\n");
         }},
    };
    for (const ManagerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.name);
        if (c.resorts) prompts.ExpectMessage();
        Manage(c.tool, [&](TarnIndex::AidManager& manager) {
            tests::ClickGridCell(manager.Grid(), c.field, c.row);
            tests::TypeFields(c.typed);
            if (c.secondListEntry) {
                tests::PressKey(Qt::Key_Tab);
                tests::PressKey(Qt::Key_Down, Qt::AltModifier);
                tests::PressKey(Qt::Key_Down);
                tests::PressKey(Qt::Key_Return);
            }
            tests::PressKey(Qt::Key_Tab);
            manager.cmdOK->click();
        });
        Reopen();
        EXPECT_EQ(Dump(c.select), c.stored);
        c.acts();
    }
}

// Rows already in a table are changed and deleted by keys: F2 on a cell of the second row, more
// text, Enter; Ctrl+S on the first row's first cell, then Delete. In the Macro manager the
// Shortcut column takes no cursor: a click there lands on the Macro, whose hint is proposed.
TEST_F(AidManagersWindow, RowsAreEditedAndDeletedByKeys) {
    struct Case {
        const char* name;
        const char* tool;
        QStringList seed;   // statements that put two rows in the table
        int keyField;       // the first shown field, where Ctrl+S marks the row
        int field;          // the field edited on the second row
        const char* select; // the table's rows afterwards
        std::string stored;
    };
    const Case cases[] = {
        {"Acronyms",
         "miAcronyms",
         {Q("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('ny', 'New York'), "
            "('la', 'Los Angeles')")},
         2,
         3,
         "SELECT Acronym, Expansion FROM Acronyms",
         "ny|New York City\n"},
        {"AutoComplete",
         "miAutoComplete",
         {Q("INSERT INTO AutoComplete (Text, Frequency, SearchKey) VALUES ('Herons', 1, "
            "'herons'), ('Pelicans', 1, 'pelicans')")},
         2,
         2,
         "SELECT Text, SearchKey FROM AutoComplete",
         "Pelicans City|pelicans city\n"},
        {"AutoEntry",
         "miAutoEntry",
         {Q("INSERT INTO AutoEntry (Heading, Action, PromoteChar) VALUES ('Drake', 0, ', '), "
            "('Nelson', 1, ' ')")},
         1,
         1,
         "SELECT Heading, Action, PromoteChar FROM AutoEntry",
         "Nelson City|1| \n"},
        {"Translations",
         "miTranslations",
         {Q("INSERT INTO Translations (Text, Translation, [In Entry Fields], [In Page Field], "
            "[Allow RTF]) VALUES ('~a', 'Apes', -1, -1, 0), ('~h', 'Herons', -1, 0, 0)")},
         2,
         3,
         "SELECT Text, Translation, [In Entry Fields], [In Page Field] FROM Translations",
         "~h|Herons City|-1|0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.name);
        window.reset();
        auto file = platform::db::DBEngine::OpenDatabase(path);
        for (const QString& sql : c.seed)
            file->Execute(sql);
        file->Close();
        StartProgram({path});
        if (std::string(c.name) == "Translations") prompts.ExpectMessage(); // the resort
        Manage(c.tool, [&](TarnIndex::AidManager& manager) {
            Ledger::Ledger& grid = manager.Grid();
            tests::ClickGridCell(grid, c.field, 2);
            tests::PressKey(Qt::Key_F2);
            tests::PressKey(Qt::Key_End);
            tests::TypeKeys(Q(" City"));
            tests::PressKey(Qt::Key_Return);
            tests::ClickGridCell(grid, c.keyField, 1);
            tests::PressKey(Qt::Key_S, Qt::ControlModifier);
            tests::PressKey(Qt::Key_Delete);
            manager.cmdOK->click();
        });
        Reopen();
        EXPECT_EQ(Dump(c.select), c.stored);
    }

    Begin("Macros");
    const std::string shortcuts = Dump("SELECT group_concat(FuncKey) FROM Macros");
    Manage("miMacros", [&](TarnIndex::AidManager& manager) {
        // A click on the first row's shortcut lands on its Macro.
        tests::ClickGridCell(manager.Grid(), 2, 1);
        EXPECT_EQ(manager.Grid().CellField(), 3);
        tests::TypeKeys(Q("{F3}"));
        tests::PressKey(Qt::Key_Return);
        manager.cmdOK->click();
    });
    EXPECT_EQ(Dump("SELECT group_concat(FuncKey) FROM Macros"), shortcuts);
    EXPECT_EQ(Dump("SELECT FuncKey, Macro, Hint FROM Macros WHERE length(Macro) > 0"),
              "Alt+Shift+A|{F3}|Macro Alt+Shift+A\n");
}

// Each manager's column headings show whole: the heading's ink reaches as far right as its
// text is wide, in every shown column ("Acrony" stood for "Acronym", "PromoteCha" for
// "PromoteChar").
TEST_F(AidManagersWindow, EveryManagerShowsItsColumnHeadingsWhole) {
    Begin("Headings");
    for (const char* tool :
         {"miAcronyms", "miAutoComplete", "miAutoEntry", "miTranslations", "miMacros"}) {
        SCOPED_TRACE(tool);
        Manage(tool, [&](TarnIndex::AidManager& manager) {
            Ledger::Ledger& grid = manager.Grid();
            const QImage image = grid.picGrid()->grab().toImage();
            const QColor face = platform::ToQColor(grid.CaptionFaceColor());
            const qreal ratio = image.devicePixelRatio();
            for (int no = 1; no <= grid.FieldCount(); ++no) {
                const Ledger::Field& field = *grid.GetFields().Item(no);
                if (!field.Visible() || field.Width() <= 0) continue;
                int ink = -1;
                for (int y = 2; y < grid.HeadHeight() - 2; ++y)
                    for (int x = field.Left() + 2; x < field.Left() + field.Width() - 2; ++x)
                        if (image.pixelColor(int(x * ratio), int(y * ratio)) != face)
                            ink = std::max(ink, x);
                const int needed = field.Left() + 3 + grid.TextWidth(field.Name()) - 2;
                EXPECT_GE(ink, needed)
                    << field.Name().toStdString() << " in " << field.Width() << " px";
            }
            manager.cmdCancel->click();
        });
    }
}

} // namespace
