#pragma once

#include "tests/app/commands/UndoCheck.h"
#include "tests/app/undo/UndoFixture.h"

#include "app/commands/CommandServices.h"
#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGL.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/UndoScope.h"

#include <QStringList>
#include <vector>

namespace tests {

// The main window as the record commands see it: it also notes where the views were sent.
class CommandViewHost : public FakeViewHost {
public:
    qint32 PaneCurBookmark() const override { return paneRecord; }
    void GotoRecordInViews(qint32 RecordNumber, qint32, qint32&, bool) override {
        shown.push_back(RecordNumber);
    }
    qint32 paneRecord = 0;
    std::vector<qint32> shown;
};

// An open index with its journal, three subheading levels, the default separators and SmartSwap
// list, and records written as "level / level | page".
class CommandFixture : public IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        host = std::make_shared<CommandViewHost>();
        TarnIndex::App::SetViewHost(host);
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        db->SetSubheadingLevels(3);
        auto& prefs = TarnIndex::ProgramPreferences();
        savedPrefs = prefs;
        prefs.PromoteSeparator = prefs.DemoteSeparator = prefs.SplitSeparator =
            QStringLiteral(", ");
        prefs.SplitCount = 1;
        auto& options = TarnIndex::CommandOptions();
        savedOptions = options;
        options.SmartSwapWords =
            QStringLiteral("a,against,[and],[an],as,at,before,between,by,during,for,from,in,"
                           "into,of,on,the,to,under,[versus],[vs.],with,within")
                .split(u',');
        options.UseSmartSwap = true;
        options.AdjustCaps = true;
        TarnIndex::Services() = {};
        TarnIndex::App::SelectedRecords().clear();
    }
    void TearDown() override {
        TarnIndex::ProgramPreferences() = savedPrefs;
        TarnIndex::CommandOptions() = savedOptions;
        TarnIndex::Services() = {};
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
        TarnIndex::App::SetViewHost(nullptr);
    }

    // Adds records written as "cats / Siamese | 12"; their numbers.
    std::vector<qint32> Records(const QStringList& records) {
        std::vector<qint32> numbers;
        for (const QString& record : records) {
            const QStringList parts = record.split(QStringLiteral(" | "));
            QString entry = parts.at(0);
            entry.replace(QStringLiteral(" / "), QStringLiteral("\t"));
            numbers.push_back(Grid().AddEntry(entry, parts.value(1)));
        }
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        return numbers;
    }

    // A record as "cats / Siamese | 12"; "" when it is gone.
    QString Text(qint32 record) {
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        auto& rs = *db->PreviewRS();
        return rs.FindRecord(record) ? Format(rs) : QString();
    }

    // The current record of a view as Text writes it.
    static QString Format(TarnIndex::TNP7Recordset& rs) {
        QString entry = rs.Entry();
        entry.chop(1);
        entry.replace(u'\t', QStringLiteral(" / "));
        const QString page = rs.Page();
        return page.isEmpty() ? entry : entry + QStringLiteral(" | ") + page;
    }

    // Every record of the sorted view, as Text writes them.
    QStringList All() {
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        auto& rs = *db->PreviewRS();
        QStringList all;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            all << Format(rs);
        return all;
    }

    // Runs a per-record operation inside one step with a snapshot of each record it changes, as
    // the grid's dispatcher does.
    void InStep(const std::vector<qint32>& records, const std::function<void()>& operation) {
        TarnIndex::UndoScope step(TarnIndex::App::UndoObject(), TarnIndex::uaRecordsEdited,
                                  QStringLiteral("Edit"));
        for (qint32 record : records)
            TarnIndex::App::UndoObject().AddUndoRecord(record, 0, false);
        operation();
        step.End();
    }

    // Runs a command inside one undo group, as the menu commands do.
    void InGroup(const std::function<void()>& command) {
        TarnIndex::UndoScope group(TarnIndex::App::UndoObject(), QStringLiteral("Command"));
        command();
        group.End();
    }

    // The notice that a command would need more subheading levels than the index has.
    static QString LevelsMessage(int needed, int available) {
        return QStringLiteral("The requested action would require %1 subheading levels and only "
                              "%2 are available.\r\n\r\nPlease increase the number of "
                              "subheading levels and try again.")
            .arg(needed)
            .arg(available);
    }

    TarnIndex::EditFunctions& functions() { return TarnIndex::App::EditFunctionsObj(); }
    TarnIndex::EditFunctions_Grid& gridFunctions() {
        return TarnIndex::App::EditFunctionsGridObj();
    }
    TarnIndex::EditFunctions_GL& pane() { return TarnIndex::App::EditFunctionsGLObj(); }

    std::shared_ptr<CommandViewHost> host;
    TarnIndex::ProgramSettings savedPrefs;
    TarnIndex::CommandSettings savedOptions;
};

} // namespace tests
