#include "app/data/AppGlobals.h"

#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"

namespace TarnIndex {

namespace {

struct ProgramSlots {
    std::shared_ptr<TNP7DB> db;
    std::shared_ptr<TNP7Recordset> grid;
    std::shared_ptr<TNP7Recordset> preview;
    std::shared_ptr<TNP7Recordset> undo;
    std::unique_ptr<Undo> undoObject;
    std::shared_ptr<DataViewHost> viewHost;
    QString templatesFolder;
    bool removeDoubleSpaces = true;
    PendingErrorInfo pending;
};

ProgramSlots& Global() {
    static ProgramSlots programSlots;
    return programSlots;
}

} // namespace

namespace App {

std::shared_ptr<TNP7DB>& DB() {
    return Global().db;
}
std::shared_ptr<TNP7DB> OpenDB() {
    const std::shared_ptr<TNP7DB>& db = DB();
    return db && db->IsOpen() ? db : nullptr;
}
std::shared_ptr<TNP7Recordset>& GridRS() {
    return Global().grid;
}
std::shared_ptr<TNP7Recordset>& PreviewRS() {
    return Global().preview;
}
std::shared_ptr<TNP7Recordset>& UndoRS() {
    return Global().undo;
}

std::shared_ptr<TNP7Recordset>* CursorSlot(const QString& name) {
    if (name == QLatin1String("Grid")) return &GridRS();
    if (name == QLatin1String("Preview")) return &PreviewRS();
    if (name == QLatin1String("Undo")) return &UndoRS();
    return nullptr;
}

Undo& UndoObject() {
    auto& object = Global().undoObject;
    if (!object) object = std::make_unique<Undo>();
    return *object;
}

DataViewHost& ViewHost() {
    auto& host = Global().viewHost;
    if (!host) host = std::make_shared<DataViewHost>();
    return *host;
}
void SetViewHost(std::shared_ptr<DataViewHost> host) {
    Global().viewHost = std::move(host);
}

const QString& TemplatesFolder() {
    return Global().templatesFolder;
}
void SetTemplatesFolder(const QString& path) {
    Global().templatesFolder = path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

bool RemoveDoubleSpaces() {
    return Global().removeDoubleSpaces;
}
void SetRemoveDoubleSpaces(bool value) {
    Global().removeDoubleSpaces = value;
}

// ---- Error scan
namespace {
bool errorScanResultsOpen = false;
}
bool ErrorScanResultsOpen() {
    return errorScanResultsOpen;
}
void SetErrorScanResultsOpen(bool value) {
    errorScanResultsOpen = value;
}

} // namespace App

const PendingErrorInfo& PendingError() {
    return Global().pending;
}
void ClearPendingError() {
    Global().pending = {};
}
void SetPendingError(int number, const QString& source, const QString& description) {
    Global().pending = {number, source, description};
}

} // namespace TarnIndex
