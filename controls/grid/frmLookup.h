#pragma once

#include <QDialog>

class QListWidget;

namespace Ledger {

// A window that is one list box, the list of a LookupHandler.
class frmLookup : public QDialog {
    Q_OBJECT
public:
    explicit frmLookup(QWidget* parent = nullptr);

    QListWidget* lstLookup = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Ledger
