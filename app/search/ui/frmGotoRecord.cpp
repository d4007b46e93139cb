#include "app/search/ui/frmGotoRecord.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "platform/system/Prompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace TarnIndex {

frmGotoRecord::frmGotoRecord(QWidget* parent)
    : ToolDialog(QStringLiteral("frmGotoRecord"), QStringLiteral("Goto Record"), parent),
      m_txtRecord(AddTextField(QStringLiteral("txtRecord"), QString())) {
    AddCaptionedField(QStringLiteral("lblRecord"), QStringLiteral("&Record:"), m_txtRecord, 0);
    FinishLayout();
    connect(cmdOK(), &QPushButton::clicked, this, &frmGotoRecord::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &QDialog::reject);
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
}

std::optional<qint32> frmGotoRecord::RecordNumber(const QString& Text) {
    if (!Galley::Sorting::IsInteger(Text)) return std::nullopt;
    bool ok = false;
    const qint64 number = Text.toLongLong(&ok);
    if (!ok || number > std::numeric_limits<qint32>::max()) return std::nullopt;
    return qint32(number);
}

void frmGotoRecord::cmdOK_Click() {
    const QString text = m_txtRecord->text();
    // A number past the largest record number is refused like any other non-number, rather
    // than cut to 32 bits and taken for another record.
    const std::optional<qint32> number = RecordNumber(text);
    if (!number) {
        platform::MsgBox(text + QStringLiteral(" is not a valid record number."),
                         platform::vbExclamation, QStringLiteral("Notice"));
        return;
    }
    HideForWork();
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (db && db->GridRS() && db->GridRS()->FindRecord(*number)) {
        if (Ledger::Ledger* grid = Application::Views().Grid) grid->SetRowBookmark(*number);
    } else {
        platform::MsgBox(QStringLiteral("The requested record does not exist in the currently "
                                        "displayed recordset. Please choose As Entered, Sorted, "
                                        "or Page Ordered View and then try again."),
                         platform::vbOKOnly, QStringLiteral("Notice"));
    }
    accept();
}

} // namespace TarnIndex
