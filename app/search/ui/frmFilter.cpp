#include "app/search/ui/frmFilter.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/frmFiltering.h"
#include "platform/system/ModalDialogs.h"

namespace TarnIndex {

bool ShowFilterDialog(QWidget* owner) {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return false;
    frmFiltering dialog(db->Filter().All(), Application::Views().Colors.get(), owner);
    dialog.PutFilterSettings(db->Filter().All());
    const bool confirmed = platform::ShowModal(dialog) == QDialog::Accepted;
    if (confirmed) db->Filter().SetAll(dialog.GetFilterSettings());
    return confirmed;
}

} // namespace TarnIndex
