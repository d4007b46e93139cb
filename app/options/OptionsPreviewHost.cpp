#include "app/options/OptionsPreviewHost.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

namespace {

const QString kCursorName = QStringLiteral("Options Preview");

} // namespace

OptionsPreviewHost::OptionsPreviewHost(std::shared_ptr<TNP7Recordset> Cursor)
    : MainPaneHost(PaneRole::BrowsePane), m_cursor(std::move(Cursor)) {}

OptionsPreviewHost::~OptionsPreviewHost() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!m_cursor || !db) return;
    try {
        db->CloseRecordset(m_cursor);
    } catch (const platform::Error&) {
    }
}

std::shared_ptr<TNP7Recordset> OptionsPreviewHost::OpenCursor() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return {};
    return db->OpenTNP7Recordset(kCursorName, rtSortedView);
}

void OptionsPreviewHost::NewRecordCount(Galley::gleNewRecordCountReasons& Reason) {
    Q_UNUSED(Reason);
    if (m_cursor) m_cursor->Requery();
}

} // namespace TarnIndex
