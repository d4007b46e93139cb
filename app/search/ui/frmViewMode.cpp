#include "app/search/ui/frmViewMode.h"

#include "app/search/ui/ViewsAndGrouping.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {
// The entries in list order with their view modes; Cancel switches nothing.
const std::pair<const char*, qint32> kModes[] = {{"As Entered", vmAsEntered},
                                                 {"Grouped", vmGrouped},
                                                 {"Page Ordered", vmPageOrdered},
                                                 {"Sorted", vmSorted},
                                                 {"Cancel", -1}};
} // namespace

frmViewMode::frmViewMode(QWidget* parent) : QDialog(parent), m_lstModes(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmViewMode"));
    setWindowTitle(QStringLiteral("ViewMode"));
    m_lstModes->setObjectName(QStringLiteral("lstModes"));
    for (const auto& [caption, mode] : kModes) {
        auto* item = new QListWidgetItem(QLatin1String(caption), m_lstModes);
        item->setData(Qt::UserRole, mode);
    }
    m_lstModes->setCurrentRow(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lstModes);
    connect(m_lstModes, &QListWidget::itemClicked, this, &frmViewMode::lstModes_Click);
}

void frmViewMode::lstModes_Click(QListWidgetItem* item) {
    const qint32 mode = item ? item->data(Qt::UserRole).toInt() : -1;
    if (mode >= 0) TheViewsAndGrouping().SetViewMode(mode, QString(), false);
    accept();
}

void frmViewMode::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        lstModes_Click(m_lstModes->currentItem());
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
