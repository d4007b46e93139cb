#pragma once

// The real main window over an index file in a temporary home, for the end-to-end tests.
#include "app/config/PreferenceStore.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/main/MainCommands.h"
#include "app/main/frmMain.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/SectionGroups.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/Prompts.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/main/SeededIndex.h"
#include "tests/controls/grid/GridTyping.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using TarnIndex::frmMain;
using TarnIndex::MainCommands;
using TarnIndex::TheMainCommands;

// A temporary home whose preferences start the window without dialogs, an empty index file in
// it, and the window made over them.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TarnIndex::TheMainCommands() = TarnIndex::MainCommands{};
        tests::SeedPreferences();
        path = home.File(QStringLiteral("Birds.tr7"));
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(path, error)) << error;
    }
    // Adds records ("Main|Sub" and the locator field) to the index file, keyed under the
    // default section groups that a new index's configuration gives the window.
    void AddRecords(std::initializer_list<std::pair<const char*, const char*>> records) {
        AddRecords(std::vector<std::pair<const char*, const char*>>(records));
    }
    void AddRecords(const std::vector<std::pair<const char*, const char*>>& records) {
        WriteIndex([&](TarnIndex::TNP7Recordset& grid) {
            for (const auto& [entry, page] : records)
                grid.AddEntry(QString::fromUtf8(entry).replace(u'|', u'\t'),
                              QString::fromUtf8(page));
        });
    }
    // Cats, dogs and birds: "cat" is in records 1, 3 and 5.
    void AddAnimals() {
        AddRecords({{"Cats|wild", "12"},
                    {"Apes", "3"},
                    {"Bobcats", "7"},
                    {"Dogs", "9"},
                    {"Cattle", "20"}});
    }
    // Opens the index file as the program does and hands `write` its "Grid" view.
    void WriteIndex(const std::function<void(TarnIndex::TNP7Recordset&)>& write) {
        ASSERT_EQ(tests::WriteIndexFile(path, write), 0);
    }

    // The text of the pane's preview lines, first to last.
    QStringList PaneLines() {
        Galley::GalleyState& state = window->Preview()->Engine().State();
        QStringList lines;
        for (qint32 i = 1; i <= state.mLineCount && i < qint32(state.mPreview.size()); ++i)
            lines << state.mPreview.at(size_t(i)).Text;
        return lines;
    }

    // Lays the grid out with Main and Page side by side, as an index without subheadings is.
    void MainAndPageColumns() {
        Ledger::Ledger* grid = window->Grid();
        grid->SetColumnOrder(
            QStringLiteral("2;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
        grid->SetVisibleColumns(QStringLiteral("0;-1;0;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    }
    // Types "Cats", Tab, "12" into the new row of a grid with Main and Page side by side.
    void TypeCats12() {
        Ledger::Ledger* grid = window->Grid();
        ASSERT_TRUE(grid->Appending());
        MainAndPageColumns();
        grid->FirstCell();
        QWidget* editor = &grid->EditBox()->CurrentRichTextBox();
        QTest::keyClicks(grid->picGrid(), QStringLiteral("C"));
        QTest::keyClicks(editor, QStringLiteral("ats"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QTest::keyClicks(grid->picGrid(), QStringLiteral("1"));
        QTest::keyClicks(editor, QStringLiteral("2"));
    }

    // Clicks the menu bar's title `title`, then its item `item` (the tool's name).
    void ChooseMenuItem(const QString& title, const QString& item) {
        QMenuBar* bar = window->menuBar();
        QAction* heading = nullptr;
        for (QAction* action : bar->actions())
            if (action->text() == title) heading = action;
        ASSERT_NE(heading, nullptr) << title.toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(heading).center());
        QMenu* menu = heading->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        QAction* chosen = menu->findChild<QAction*>(item);
        ASSERT_NE(chosen, nullptr) << item.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QApplication::processEvents();
    }

    // The window made active again, its focus where it was, as after a menu or a dialog closes.
    void ActivateWindow() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }
    // The window made active with the focus in its grid, as after a click into it.
    void FocusGrid() {
        ActivateWindow();
        window->Grid()->picGrid()->setFocus();
        QApplication::processEvents();
    }

    // The records of the index file as the sqlite3 program reads them.
    std::string StoredRecords() {
        return tests::SqliteDump(
            path,
            QStringLiteral("SELECT Record, replace(Entry, char(9), '/'), Page FROM Index_70"));
    }

    void TearDown() override {
        window.reset();
        TarnIndex::TheMainCommands() = TarnIndex::MainCommands{};
        TarnIndex::Application::Browse() = {};
        platform::SetProgramTitle(QStringLiteral("Tarn Index"));
    }

    // The test home has no word processor: one the window found on the machine (an office suite
    // on the PATH) is set aside, so that no command starts it.
    static void SetAsideFoundWordProcessor() {
        TarnIndex::ProgramSettings& settings = TarnIndex::ProgramPreferences();
        settings.WordProcessorName.clear();
        settings.WordProcessorOpenString.clear();
        settings.WordProcessorPrintString.clear();
    }

    // Makes and shows the window and lets its first activation run.
    void Start(const QStringList& arguments) {
        window = std::make_unique<TarnIndex::frmMain>(arguments);
        SetAsideFoundWordProcessor();
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }

    tests::TempHome home;
    tests::ScriptedPrompts prompts;
    QString path;
    std::unique_ptr<TarnIndex::frmMain> window;
};
