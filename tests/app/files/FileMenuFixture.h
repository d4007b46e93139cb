#pragma once

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Macros.h"
#include "app/aids/SavedSearches.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexViewHost.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/RecentFiles.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/MainBands.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/support/TextPrinting.h"

#include <QProcess>
#include <QStringList>
#include <functional>

namespace tests {

// The values of one column of a table of an index file, in the given order, read through a
// connection of their own.
inline QStringList Column(const QString& file, const QString& sql) {
    QStringList values;
    auto database = platform::db::DBEngine::OpenDatabaseReadOnly(file);
    auto rows = database->OpenRecordset(sql, platform::db::dbOpenDynaset);
    if (!(rows->BOF() && rows->EOF_()))
        for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
            values << rows->Fields(0).Value().toString();
    rows->Close();
    database->Close();
    return values;
}

// The main window as opening, closing and backup drive it: every call is recorded by name, and
// the pane's mode follows the start view and the toggle.
class RecordingWindow : public TarnIndex::IndexWindowHost {
public:
    TarnIndex::IndexSettings& Settings() override { return settings; }
    TarnIndex::IndexViewHost& SectionGroups() override { return groups; }
    qint32 PaneMode() const override { return mode; }
    void ToggleEditView() override {
        calls << QStringLiteral("ToggleEditView");
        mode = 1 - mode;
    }
    void ShowStartView(bool DataEntryView) override {
        calls << QStringLiteral("ShowStartView(%1)").arg(DataEntryView);
        mode = DataEntryView ? 1 : 0;
    }
    void PrepareViews() override { calls << QStringLiteral("PrepareViews"); }
    void BuildIndexToolbars() override { calls << QStringLiteral("BuildIndexToolbars"); }
    void ShowLabelSelector() override { calls << QStringLiteral("ShowLabelSelector"); }
    void HideLabelSelector() override { calls << QStringLiteral("HideLabelSelector"); }
    void SetDataReady(bool Ready) override {
        calls << QStringLiteral("SetDataReady(%1)").arg(Ready);
    }
    void CommitPendingEdits() override {
        calls << QStringLiteral("CommitPendingEdits");
        if (failCommit) platform::Raise(3022, QStringLiteral("DAO"), QStringLiteral("Disk full"));
    }
    void SaveGridLayout() override { calls << QStringLiteral("SaveGridLayout"); }
    void ClearViews() override { calls << QStringLiteral("ClearViews"); }
    void ResetStatusBar() override { calls << QStringLiteral("ResetStatusBar"); }

    TarnIndex::IndexSettings settings;
    TarnIndex::IndexViewHost groups;
    qint32 mode = 0;
    bool failCommit = false;
    QStringList calls;
};

// A temporary home with the program's menu bands, a database object registered as the program's
// and a File menu over a recording window.
class FileMenuFixture : public IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        TarnIndex::Application::Views().Settings = &window.settings;
        TarnIndex::MainBands::Build(bars);
        TarnIndex::Application::SetToolbars(&bars);
        TarnIndex::ProgramPreferences() = {};
        TarnIndex::Preferences::OpenIndexList().clear();
        TarnIndex::TheRecentFileList() = TarnIndex::RecentFileList();
        TarnIndex::WriteText(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"), {});
        menu = std::make_unique<TarnIndex::FileMenu>(window, db);
    }
    void TearDown() override {
        if (db->IsOpen()) {
            try {
                window.failCommit = false;
                menu->CloseFile();
            } catch (const platform::Error&) {
            }
        }
        menu.reset();
        TarnIndex::Application::Views().Settings = nullptr;
        TarnIndex::App::DB().reset();
        TarnIndex::Application::UnsetToolbars(&bars);
        IndexFixture::TearDown();
    }

    // An index file with the given records and its configuration, as the program writes it
    // (opened and closed once), made while no index is open.
    QString MakeIndex(const QString& name, const QStringList& headings) {
        const QString file = home.File(name);
        EXPECT_FALSE(db->IsOpen());
        qint32 error = -1;
        EXPECT_TRUE(db->CreateIndexDatabase(file, error)) << error;
        EXPECT_TRUE(db->OpenDB(file, nullptr, error)) << error;
        db->CloseDB();
        menu->OpenFile(file, true);
        EXPECT_TRUE(db->IsOpen());
        for (const QString& heading : headings)
            db->GridRS()->AddEntry(heading, QStringLiteral("1"));
        menu->CloseFile();
        TarnIndex::WriteText(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"), {});
        window.calls.clear();
        return file;
    }
    QStringList Headings() {
        QStringList headings;
        auto& grid = *db->GridRS();
        if (grid.RecordCount() == 0) return headings;
        grid.MoveFirst();
        while (!grid.EOF_()) {
            headings << grid.Entry().section(u'\t', 0, 0);
            grid.MoveNext();
        }
        return headings;
    }
    QString OpenList() {
        TarnIndex::PreferenceReader reader;
        return reader.Text(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"), {});
    }

    RecordingWindow window;
    platform::CommandBars bars;
    std::unique_ptr<TarnIndex::FileMenu> menu;
};

// A second copy of the program working in an index: it holds the index open until ended.
class HoldingCopy {
public:
    explicit HoldingCopy(const QString& index) {
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start(QStringLiteral(HOLDING_CHILD), {index, QStringLiteral("hold")});
        m_started = m_child.waitForStarted() && m_child.waitForReadyRead(60000);
    }
    ~HoldingCopy() {
        m_child.closeWriteChannel();
        m_child.waitForFinished(60000);
    }
    bool Started() const { return m_started; }

private:
    QProcess m_child;
    bool m_started = false;
};

} // namespace tests
