#include "controls/grid/frmLookup.h"
#include "controls/grid/NamedChild.h"

#include <QListWidget>

namespace Ledger {

frmLookup::frmLookup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLookup"));
    lstLookup = NamedChild<QListWidget>(this, "lstLookup");
}

void frmLookup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    lstLookup->setGeometry(rect());
}

} // namespace Ledger
