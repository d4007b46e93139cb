// The undo step of a batch edit of the grid.
#include "app/main/BatchUndo.h"

#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"

#include <QString>
#include <array>

namespace TarnIndex::BatchUndo {

namespace {

// The undo descriptions of the grid's batch edit types, by type.
const std::array<const char*, 9> kDescriptions = {
    "Format Column (Bold)",        "Format Column (Italic)",      "Format Column (Underline)",
    "Format Column (Strike thru)", "Format Column (Superscript)", "Format Column (Subscript)",
    "Format Column (Color)",       "Format Column (Font)",        "Delete Column Contents",
};

bool s_open = false;

} // namespace

bool Begin(int BatchEditType) {
    if (BatchEditType < 0 || BatchEditType >= int(kDescriptions.size())) return false;
    App::UndoObject().BeginUndo(
        uaRecordsEdited, QString::fromLatin1(kDescriptions[size_t(BatchEditType)]), -1, -3, false);
    s_open = true;
    return true;
}

bool IsOpen() {
    return s_open && App::UndoObject().Undoing();
}

void AddRecord(qint32 RecordNumber, qint32 RestoreLevel) {
    if (IsOpen()) App::UndoObject().AddUndoRecord(RecordNumber, RestoreLevel, false);
}

void End() {
    if (!s_open) return;
    s_open = false;
    if (App::UndoObject().Undoing()) App::UndoObject().EndUndo();
}

} // namespace TarnIndex::BatchUndo
