#pragma once

// The real main window made as the program's start makes it, over an index file in a temporary
// home: the option commands registered and the File menu connected before the window shows and
// opens the index of its command line.
#include "app/main/CommandDispatch.h"
#include "app/options/OptionsMenu.h"
#include "tests/app/main/MainWindowFixture.h"

class ProgramWindowFixture : public MainWindowFixture {
protected:
    // The fixture's index carries this program's revision, as an index the program closed does,
    // so that it opens without asking for a resort.
    void StartProgram(const QStringList& arguments) {
        ASSERT_TRUE(tests::StoreProgramRevision(path));
        TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
        window = std::make_unique<TarnIndex::frmMain>(arguments);
        SetAsideFoundWordProcessor();
        window->ConnectFileMenu();
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }
};
