#include "app/main/QuillCommandSupport.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"

#include <QVariant>

namespace TarnIndex::QuillSupport {

namespace {
const QString kQuillCommandSupportSource = QStringLiteral("Quill_10");
}

TNP7DB& OpenIndex() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db || !db->GridRS()) platform::Raise(platform::errObjectNotSet, kQuillCommandSupportSource);
    return *db;
}

Ledger::Ledger& Grid() {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!grid) platform::Raise(platform::errObjectNotSet, kQuillCommandSupportSource);
    return *grid;
}

TNP7Recordset& GridCursor() {
    return *OpenIndex().GridRS();
}

TNP7DB& IndexWithEditsCommitted() {
    TNP7DB& db = OpenIndex();
    Grid();
    Application::CommitPendingEdits();
    return db;
}

void CursorBackToGridRow() {
    const Ledger::Bookmark row = Grid().RowBookmark();
    if (row != 0) GridCursor().GotoBookmark(QVariant(qint32(row)));
}

void CheckedWrite(const std::function<void()>& Write) {
    ClearPendingError();
    Write();
    const PendingErrorInfo error = PendingError();
    if (error.Number == 0) return;
    ClearPendingError();
    platform::Raise(error.Number, error.Source, error.Description);
}

} // namespace TarnIndex::QuillSupport
