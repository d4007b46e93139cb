#pragma once

// The whole program in the test's process: the main window made as the entry routine makes it
// (the File menu connected, the option dialogs' commands in the table), run over index files
// in a temporary home, exited and started again.
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/main/CommandDispatch.h"
#include "app/options/OptionsMenu.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <tuple>

namespace tests {

class ProgramFixture : public MainWindowFixture {
protected:
    // Starts the program with its arguments as the entry routine does.
    void Run(const QStringList& arguments = {}) {
        TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
        window = std::make_unique<TarnIndex::frmMain>(arguments);
        SetAsideFoundWordProcessor();
        ASSERT_FALSE(window->LoadFailed());
        window->ConnectFileMenu();
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }
    // Runs over the fixture's index, which this program's revision has already keyed.
    void RunOnIndex() {
        ASSERT_TRUE(StoreProgramRevision(path));
        Run({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
    }
    // File > Exit: the window closes, saving what it keeps, and the program ends.
    void Exit() {
        Click("miExit");
        window.reset();
    }

    // Runs a tool as its menu item does.
    void Click(const char* tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QLatin1String(tool)));
        QApplication::processEvents();
    }

    // Types a row into the grid's new row, a cell after another (empty cells are passed with
    // Tab), and leaves it with Down.
    void TypeRow(const QStringList& cells) {
        Ledger::Ledger* grid = window->Grid();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QString& cell = cells[i];
            if (!cell.isEmpty()) {
                // The first key opens the cell's editor, which takes the rest.
                QTest::keyClicks(grid->picGrid(), cell.left(1));
                QTest::keyClicks(&grid->EditBox()->CurrentRichTextBox(), cell.mid(1));
            }
            if (i + 1 < cells.size()) {
                QWidget* target =
                    grid->EditBox()->isVisible()
                        ? static_cast<QWidget*>(&grid->EditBox()->CurrentRichTextBox())
                        : grid->picGrid();
                QTest::keyClick(target, Qt::Key_Tab);
            }
        }
        QWidget* target = grid->EditBox()->isVisible()
                              ? static_cast<QWidget*>(&grid->EditBox()->CurrentRichTextBox())
                              : grid->picGrid();
        QTest::keyClick(target, Qt::Key_Down);
        QApplication::processEvents();
    }

    // The formatted index's lines as text, once the pane has followed the last change (its
    // follow timer has run); the codes of the current line's highlight are left out.
    QStringList ShownLines() {
        QApplication::processEvents();
        QTest::qWaitFor([this] { return !window->timUpdatePreview()->isActive(); }, 10000);
        QApplication::processEvents();
        static const QRegularExpression codes(QStringLiteral("/[bicukpstfy][0-9]|/nl"));
        QStringList lines = PaneLines();
        for (QString& line : lines)
            line.remove(codes);
        return lines;
    }

    // The shown toolbars, as the user sees them: row by row from the top, left to right.
    QStringList ToolbarOrder() {
        struct Place {
            int row;
            int left;
            QString name;
        };
        std::vector<Place> places;
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (bar->isVisible() && !bar->isFloating())
                places.push_back(
                    {bar->geometry().top(), bar->geometry().left(), bar->objectName()});
        std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
            return std::tie(a.row, a.left) < std::tie(b.row, b.left);
        });
        QStringList order;
        int row = -1;
        for (const Place& place : places) {
            if (place.row != row && row >= 0) order << QStringLiteral("|");
            row = place.row;
            order << place.name;
        }
        return order;
    }

    TarnIndex::Undo& UndoObj() { return TarnIndex::App::UndoObject(); }
};

} // namespace tests
