#include "app/search/ui/frmPages.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/SearchMenu.h"
#include "controls/grid/Ledger.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace TarnIndex {

frmPages::frmPages(const PagesForEntry& Pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_lstPages(new QListWidget(this)),
      m_tag(Pages.Current) {
    setObjectName(QStringLiteral("frmPages"));
    m_lstPages->setObjectName(QStringLiteral("lstPages"));
    for (qsizetype i = 0; i < Pages.Items.size(); ++i) {
        auto* item = new QListWidgetItem(Pages.Items.at(i), m_lstPages);
        item->setData(Qt::UserRole, Pages.Records.value(i));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lstPages);
    resize(160, 200);
    m_lstPages->installEventFilter(this);
    connect(m_lstPages, &QListWidget::itemDoubleClicked, this, &frmPages::lstPages_DblClick);
    // Form_Load: centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmPages::showEvent(QShowEvent* event) {
    // Form_Activate: the grid's page is selected, not chosen.
    m_lstPages->setCurrentRow(-1);
    for (int i = 1; i < m_lstPages->count(); ++i) {
        if (m_lstPages->item(i)->text() == m_tag) {
            m_lstPages->setCurrentRow(i);
            break;
        }
    }
    QDialog::showEvent(event);
}

void frmPages::lstPages_DblClick() {
    // No further click reaches the list while the grid moves.
    m_lstPages->setEnabled(false);
    const int index = m_lstPages->currentRow();
    if (index > 0) {
        const qint32 record = m_lstPages->item(index)->data(Qt::UserRole).toInt();
        const std::shared_ptr<TNP7DB> db = App::OpenDB();
        Ledger::Ledger* grid = Application::Views().Grid;
        if (db && db->GridRS() && grid && db->GridRS()->FindRecord(record)) {
            grid->SetRowBookmark(db->GridRS()->Record());
            grid->LastCell();
        }
    }
    accept();
}

bool frmPages::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lstPages && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstPages_DblClick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace TarnIndex
