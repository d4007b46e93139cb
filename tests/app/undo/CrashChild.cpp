// Works in the index named on the command line, as the process tests ask by the second argument,
// writing a line to standard output as it goes:
//   batch  replaces the locators of all records as one undoable action, a line every hundred
//          records, then "done" (until it is killed);
//   open   opens and closes the index over and over;
//   edit   replaces one record's locator per undoable action, over and over;
//   undo   records one action over 200 records, then undoes and redoes it over and over;
//   hold   opens the index and keeps it open until its standard input ends;
//   exit   opens the index and ends the program with it still open;
//   import reads the own-text file named by the third argument into the index as one import,
//          a line every five hundred lines read, then "done" (until it is killed).
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/ImportExport_TN7.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/format/iLocatorInfo.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

using namespace TarnIndex;

namespace {

void Say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

bool Open(TNP7DB& db, const QString& path) {
    qint32 error = 0;
    return db.OpenDB(path, nullptr, error) && error == 0;
}

void Batch(TNP7Recordset& view) {
    UndoScope step(App::UndoObject(), uaRecordsEdited, QStringLiteral("Replace All"));
    int done = 0;
    for (view.MoveFirst(); !view.EOF_(); view.MoveNext()) {
        App::UndoObject().AddUndoRecord(view.Record(), hlPageLevel, false);
        view.SetPage(QStringLiteral("replaced %1").arg(done));
        if (++done % 100 == 0) {
            std::printf("%d\n", done);
            std::fflush(stdout);
        }
    }
    step.End();
}

void EditOneByOne(TNP7Recordset& view) {
    for (int round = 0;; ++round) {
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext()) {
            UndoScope step(App::UndoObject(), uaRecordsEdited, QStringLiteral("Edit Record"));
            App::UndoObject().AddUndoRecord(view.Record(), hlPageLevel, false);
            view.SetPage(QStringLiteral("%1").arg(round));
            step.End();
            Say("edited");
        }
    }
}

void UndoAndRedo(TNP7Recordset& view) {
    UndoScope step(App::UndoObject(), uaRecordsEdited, QStringLiteral("Replace All"));
    view.MoveFirst();
    for (int i = 0; i < 200 && !view.EOF_(); ++i, view.MoveNext()) {
        App::UndoObject().AddUndoRecord(view.Record(), hlPageLevel, false);
        view.SetPage(QStringLiteral("replaced"));
    }
    step.End();
    for (;;) {
        App::UndoObject().Undo_();
        Say("undone");
        App::UndoObject().Redo();
        Say("redone");
    }
}

// The run of an import without its window: progress is told on standard output.
class TellingRun : public ImportRun {
public:
    bool Canceled() override { return false; }
    void WriteError(qint32, const QString&, const QString&) override {}
    void SetProgressMax(qint64) override {}
    void SetProgressValue(qint64 Value) override {
        if (Value > 0 && Value % 500 == 0) {
            std::printf("%lld\n", static_cast<long long>(Value));
            std::fflush(stdout);
        }
    }
};

int ImportFile(TNP7DB& db, const QString& file) {
    QByteArray bytes;
    QString failure;
    if (!ReadExchangeFile(file, bytes, failure)) return 4;
    Galley::iLocatorInfo settings;
    ExchangeContext context =
        MakeExchangeContext(*db.GridRS(), App::UndoObject(), db.SubheadingLevels(), settings);
    TellingRun run;
    const ImportStepOutcome outcome = RunImportStep(
        App::UndoObject(),
        [&] {
            ImportExport_TN7().ImportBytes(run, context, bytes);
            return true;
        },
        failure);
    return outcome == ImportStepOutcome::Kept ? 0 : 5;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::string mode = argc > 2 ? argv[2] : "batch";
    auto sorting = std::make_shared<Galley::Sorting>();
    auto locators = std::make_shared<Galley::cLocators>();
    locators->SetSorting(sorting);
    auto db = std::make_shared<TNP7DB>();
    db->SetSortingObj(sorting, locators);
    App::DB() = db;

    if (mode == "open") {
        for (;;) {
            if (!Open(*db, path)) return 3;
            Say("opened");
            db->CloseDB();
        }
    }
    if (!Open(*db, path)) return 3;
    auto& view = *db->UndoRS();
    if (mode == "batch") {
        Batch(view);
        Say("done");
    } else if (mode == "edit") {
        EditOneByOne(view);
    } else if (mode == "undo") {
        UndoAndRedo(view);
    } else if (mode == "hold") {
        Say("open");
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    } else if (mode == "import") {
        if (argc < 4 || ImportFile(*db, QString::fromLocal8Bit(argv[3])) != 0) return 4;
        Say("done");
    } else if (mode == "exit") {
        // The index stays open: the program's end closes it.
        Say("open");
        return 0;
    } else {
        return 2;
    }
    db->CloseDB();
    return 0;
}
