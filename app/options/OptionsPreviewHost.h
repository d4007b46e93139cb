#pragma once

#include "app/main/PaneSource.h"

#include <memory>

namespace TarnIndex {

class TNP7Recordset;

// The record source of the index options dialog's preview: the answers of the main window's
// panes, read from a cursor of the dialog's own over the index's records in the "Preview"
// order, so the main window's panes keep their place. It never edits.
class OptionsPreviewHost : public MainPaneHost {
public:
    explicit OptionsPreviewHost(std::shared_ptr<TNP7Recordset> Cursor);
    ~OptionsPreviewHost() override;

    // Opens the dialog's cursor on the open index; none without one.
    static std::shared_ptr<TNP7Recordset> OpenCursor();

    void NewRecordCount(Galley::gleNewRecordCountReasons& Reason) override;

protected:
    TNP7Recordset* View() const override { return m_cursor.get(); }

private:
    std::shared_ptr<TNP7Recordset> m_cursor;
};

} // namespace TarnIndex
