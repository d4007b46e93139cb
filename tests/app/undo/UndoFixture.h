#pragma once

#include "tests/app/data/IndexFixture.h"

#include "app/data/DataViewHost.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace tests {

// A main window as the undo history sees it: it notes what it is asked to do, and its pending
// cell edit, when a test gives it one, is saved as the real window saves it.
class FakeViewHost : public TarnIndex::DataViewHost {
public:
    qint32 PaneMode() const override { return paneMode; }
    void GridCommitAll() override {
        if (!pendingEdit) return;
        auto edit = std::move(pendingEdit);
        pendingEdit = nullptr;
        edit();
    }
    void GridSelectedRecsClear() override { marked.clear(); }
    void GridSelectedRecsAdd(qint32 RecordNumber) override { marked.push_back(RecordNumber); }
    void GridSelectedRecsSelectType(qint32 SelectType) override { markType = SelectType; }
    void ReportProgress(const QString& Text, qint32 Mode, qint32, qint32 Value) override {
        progress.push_back(QStringLiteral("%1 %2 %3").arg(Text).arg(Mode).arg(Value));
    }
    void UpdateUndoRedoMenu() override { ++menuUpdates; }

    qint32 paneMode = TarnIndex::vmMaster;
    std::function<void()> pendingEdit;
    std::vector<qint32> marked;
    qint32 markType = 0;
    QStringList progress;
    int menuUpdates = 0;
};

// An open index whose database object is the program's, with its undo journal, a fake main
// window, and commands that record their changes as the editing commands do.
class UndoFixture : public IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        host = std::make_shared<FakeViewHost>();
        TarnIndex::App::SetViewHost(host);
        TarnIndex::App::DB() = db;
        CreateAndOpen();
    }
    void TearDown() override {
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
        TarnIndex::App::SetViewHost(nullptr);
    }

    TarnIndex::Undo& undo() { return TarnIndex::App::UndoObject(); }

    // One row per record in record-number order, every stored field but the row ID.
    QStringList State() {
        auto rs = db->Database()->OpenRecordset(
            QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Record]"));
        QStringList rows;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const QString name = rs->FieldInfo(i).Name;
                if (name == QLatin1String("ID") || name == QLatin1String("Find ID")) continue;
                row << rs->FieldValue(i).toString();
            }
            rows << row.join(u'|');
        }
        return rows;
    }

    // The commands: each records one step, as the editing commands do.
    std::vector<qint32> AddRecords(const QStringList& entries) {
        TarnIndex::UndoScope step(undo(), TarnIndex::uaRecordsAdded, QStringLiteral("New Entry"));
        std::vector<qint32> numbers;
        for (const QString& entry : entries) {
            numbers.push_back(
                Grid().AddEntry(QString(entry).replace(u'|', u'\t'), QStringLiteral("12")));
            undo().AddUndoRecord(numbers.back(), TarnIndex::hlUnknownLevel, false);
        }
        step.End();
        return numbers;
    }
    // Sets a heading level (0 to 9) or, with level -2, the Page of each record.
    void EditRecords(const std::vector<qint32>& numbers, int level, const QString& text,
                     const QString& description = QStringLiteral("Edit Record")) {
        TarnIndex::UndoScope step(undo(), TarnIndex::uaRecordsEdited, description);
        for (qint32 number : numbers) {
            undo().AddUndoRecord(number, level, false);
            ASSERT_TRUE(UndoView().SeekRecord(number));
            if (level == TarnIndex::hlPageLevel)
                UndoView().SetPage(text);
            else if (level == 0)
                UndoView().SetMain(text);
            else
                UndoView().SetSub(level, text);
        }
        step.End();
    }
    void DeleteRecords(const std::vector<qint32>& numbers, bool selected = false) {
        TarnIndex::UndoScope step(undo(), TarnIndex::uaRecordsDeleted,
                                  QStringLiteral("Delete Records"), -1, TarnIndex::hlUnknownLevel,
                                  selected);
        for (qint32 number : numbers)
            undo().AddUndoRecord(number, TarnIndex::hlUnknownLevel, false);
        for (qint32 number : numbers) {
            ASSERT_TRUE(UndoView().SeekRecord(number));
            UndoView().DeleteCurrentRecord();
        }
        step.End();
    }
    qint64 Rows(const QString& table) {
        auto rs = undo().JournalDatabase()->OpenRecordset(QStringLiteral("SELECT * FROM [") +
                                                          table + u']');
        return rs->EOF_() ? 0 : rs->RecordCount();
    }

    TarnIndex::TNP7Recordset& UndoView() { return *db->UndoRS(); }

    std::shared_ptr<FakeViewHost> host;
};

} // namespace tests
