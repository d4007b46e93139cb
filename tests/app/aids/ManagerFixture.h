#pragma once

#include "app/aids/Acronyms.h"
#include "app/aids/ui/AidManager.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/IndexAidTables.h"
#include "app/aids/Macros.h"
#include "app/aids/SavedSearches.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/MainBands.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/data/IndexFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace tests {

// An open index whose aid tables are open as the program opens them, the main window's views
// holding its settings, and helpers to show a manager and read its table back.
class ManagerFixture : public IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        TarnIndex::App::DB() = db;
        TarnIndex::Application::Views().Settings = &settings;
        TarnIndex::App::SetTemplatesFolder(home.File(QStringLiteral("Templates")) + u'/');
        bool upgraded = false;
        ASSERT_TRUE(TarnIndex::Initializers::InitIndexTables(upgraded));
        TarnIndex::Application::ActiveGrid() = 0;
        TarnIndex::MainBands::Build(bars);
        TarnIndex::Application::SetToolbars(&bars);
    }
    void TearDown() override {
        TarnIndex::App::AcronymsObj().CloseDataSource();
        TarnIndex::App::TranslationsObj().CloseDataSource();
        TarnIndex::App::AutoCompleteObj().CloseDataSource();
        TarnIndex::App::AutoEntryObj().CloseDataSource();
        TarnIndex::App::MacrosObj().CloseDataSource();
        TarnIndex::SavedSearchesObject().CloseDataSource();
        TarnIndex::Application::Views().Settings = nullptr;
        TarnIndex::App::DB().reset();
        TarnIndex::AidManager::SetPrintFile({});
        TarnIndex::Application::UnsetToolbars(&bars);
        IndexFixture::TearDown();
    }

    // Runs statements on the index file through a connection of the test's own.
    void Execute(const QStringList& statements) {
        auto file = platform::db::DBEngine::OpenDatabase(path);
        for (const QString& sql : statements)
            file->Execute(sql);
        file->Close();
    }
    std::string Dump(const QString& select) { return SqliteDump(path, select); }

    // Shows the dialog, which loads it.
    static void Show(TarnIndex::AidManager& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
    }

    // Types a value over the current row's field in its edit box and stores it.
    static void Type(TarnIndex::AidManager& dialog, int field, const QString& value) {
        Ledger::Ledger& grid = dialog.Grid();
        grid.MoveMarqueeToField(field);
        bool cancel = false;
        grid.OpenEditBox(cancel, -1, -1);
        grid.SetSelStart(0);
        grid.SetSelLength(grid.CellValue().toString().size());
        QTest::keyClicks(&grid.EditBox()->CurrentRichTextBox(), value);
        grid.CommitAll();
    }

    // A text file with the given bytes.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString file = home.File(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return file;
    }
    static QByteArray ReadFile(const QString& file) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }

    TarnIndex::IndexSettings settings;
    platform::CommandBars bars;
};

} // namespace tests
