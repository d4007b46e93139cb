#pragma once

#include "tests/app/commands/UndoCheck.h"
#include "tests/app/data/IndexFixture.h"

#include "app/data/DataViewHost.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <sqlite3.h>

namespace tests {

// The status bar and message loop as the reports see them: progress noted, and a hook that
// runs while the report lets window events through.
class ReportViewHost : public TarnIndex::DataViewHost {
public:
    void ReportProgress(const QString& Text, qint32 Mode, qint32, qint32) override {
        if (Mode == 0) progress << Text;
    }
    void YieldToEvents() override {
        ++yields;
        if (onYield) onYield();
    }
    QStringList progress;
    int yields = 0;
    std::function<void()> onYield;
};

// An open index, installed as the program's, with records written as "level|level", page.
class ReportFixture : public IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        host = std::make_shared<ReportViewHost>();
        TarnIndex::App::SetViewHost(host);
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        db->SetSubheadingLevels(6);
    }
    void TearDown() override {
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
        TarnIndex::App::SetViewHost(nullptr);
    }

    // The record table and the changes the shared connection has made, to show that a report
    // leaves the index alone.
    QString Snapshot() {
        return DumpRecordTable(*db) + QStringLiteral("\nchanges: ") +
               QString::number(sqlite3_total_changes(db->Database()->Link().Handle()));
    }

    std::shared_ptr<ReportViewHost> host;
};

} // namespace tests
