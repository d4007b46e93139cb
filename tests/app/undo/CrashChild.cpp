// Opens the index named on the command line and replaces the locators of all its records as one
// undoable action, reporting every hundred records done on standard output, until it is killed.
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/data/AppGlobals.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"

#include <cstdio>

using namespace TarnIndex;

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    auto sorting = std::make_shared<Galley::Sorting>();
    auto locators = std::make_shared<Galley::cLocators>();
    locators->SetSorting(sorting);
    auto db = std::make_shared<TNP7DB>();
    db->SetSortingObj(sorting, locators);
    App::DB() = db;
    qint32 error = 0;
    if (!db->OpenDB(QString::fromLocal8Bit(argv[1]), nullptr, error)) return 3;
    auto& view = *db->UndoRS();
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
    std::printf("done\n");
    std::fflush(stdout);
    db->CloseDB();
    return 0;
}
