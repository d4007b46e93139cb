#include "app/frame/ui/MainMenuHelpers.h"

#include "app/config/IndexV7Config.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/frame/ui/Toolbars.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

namespace {

const QString kProductName = QStringLiteral("Tarn Index Professional");

// Captions the Edit menu's item and enables it unless the caption says it cannot run.
void captionItem(const QString& item, const QString& caption, const QString& cannot) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Tool& tool = *toolbars.BandByName(QStringLiteral("EditBand")).FindTool(item);
    tool.SetCaption(caption);
    toolbars.ToolByName(item).SetEnabled(tool.Caption() != cannot);
}

} // namespace

void Application::ShowGridContextMenu() {
    GetToolbars().BandByName(QStringLiteral("GridContextMenu")).PopupMenu();
}

void Application::UpdateUndoRedoMenu() {
    Undo& undo = App::UndoObject();
    captionItem(QStringLiteral("miUndo"), undo.NextUndoActionDescription(),
                QStringLiteral("Can't Undo"));
    captionItem(QStringLiteral("miRedo"), undo.NextRedoActionDescription(),
                QStringLiteral("Can't Redo"));
}

QString Application::MainWindowCaption() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (db) return db->NameOnly() + QStringLiteral(" - ") + kProductName;
    return kProductName;
}

void Application::SaveIndexConfiguration(IndexViewHost& pane, IndexSettings& settings,
                                         platform::db::Database* Database) {
    std::shared_ptr<platform::db::Database> own;
    if (!Database) {
        if (App::DB()) own = App::DB()->DatabaseObject();
        if (!own) platform::Raise(platform::errObjectNotSet, QStringLiteral("Application"));
        Database = own.get();
    }
    IndexV7Config(pane, App::DB().get()).SaveIndexConfiguration(*Database, settings);
}

} // namespace TarnIndex
