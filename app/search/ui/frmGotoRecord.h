#pragma once

#include "app/commands/ui/ToolDialog.h"

#include <optional>

class QLineEdit;

namespace TarnIndex {

// "Goto Record": moves the grid to a record by its number, when the current view holds it.
class frmGotoRecord : public ToolDialog {
    Q_OBJECT
public:
    explicit frmGotoRecord(QWidget* parent = nullptr);

    QLineEdit* txtRecord() const { return m_txtRecord; }

    // The record number the text names: digits only and within a record number's range.
    static std::optional<qint32> RecordNumber(const QString& Text);

    void cmdOK_Click();

private:
    QLineEdit* m_txtRecord;
};

} // namespace TarnIndex
