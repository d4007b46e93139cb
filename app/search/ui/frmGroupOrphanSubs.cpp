#include "app/search/ui/frmGroupOrphanSubs.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/LongLoop.h"
#include "app/search/OrphanScan.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace TarnIndex {

namespace {

const QString kTipTitle = QStringLiteral("About orphan subheadings...");
const QString kTipText = QStringLiteral(
    "Tarn Index allows you to automatically merge orphan subheadings during index generation "
    "through an index configuration setting. This is the default setting. However, there may be "
    "times when you want to merge an orphan by combining the subheading with the parent heading "
    "instead of promoting it. The Group Orphan Subheadings command allows you to view all orphan "
    "subheadings in your index and to combine any that you don't want to be promoted.");

// The explanation: the title in bold blue Times, the text in Arial, inside a grey frame.
class OrphanSubsTipPanel : public QWidget {
public:
    explicit OrphanSubsTipPanel(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("lblTip"));
        setMinimumSize(420, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        const int left = 4, right = width() - 1, bottom = height() - 1;
        QFont title(QStringLiteral("Times New Roman"));
        title.setPointSize(14);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(QColor(0, 127, 255));
        painter.drawText(QRect(left, 1, right - left, bottom - 1), Qt::TextWordWrap, kTipTitle);
        QFont body(QStringLiteral("Arial"));
        body.setPointSize(10);
        painter.setFont(body);
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, 4 + QFontMetrics(title).height(), right - left, bottom),
                         Qt::TextWordWrap, kTipText);
    }
};

} // namespace

frmGroupOrphanSubs::frmGroupOrphanSubs(QWidget* parent)
    : QDialog(parent), m_lblTip(new OrphanSubsTipPanel(this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmGroupOrphanSubs"));
    setWindowTitle(QStringLiteral("Group Orphan Subheadings"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdOK->setDefault(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblTip, 0, 0, 1, 3);
    layout->addWidget(m_cmdOK, 1, 1);
    layout->addWidget(m_cmdCancel, 1, 2);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmGroupOrphanSubs::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGroupOrphanSubs::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

void frmGroupOrphanSubs::cmdOK_Click() {
    hide();
    accept();
    ScanForOrphans();
}

void frmGroupOrphanSubs::ScanForOrphans() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return;
    TheGroupMenu().Journalled(QStringLiteral("Group on Orphan Subheadings"), [&] {
        const std::shared_ptr<TNP7Recordset> cursor =
            db->OpenTNP7Recordset(QStringLiteral("GroupOrphans"), 1);
        if (!cursor) return;
        DataViewHost& host = App::ViewHost();
        db->ClearSelectedRecords(false);
        std::vector<OrphanRecord> records;
        std::vector<qint32> numbers;
        bool stopped = false;
        {
            LongLoop loop;
            const auto rs = cursor->RecordsetObject();
            const qint64 count = cursor->RecordCount();
            records.reserve(size_t(count));
            numbers.reserve(size_t(count));
            host.ReportProgress(QStringLiteral("Grouping orphaned subheadings..."), 0, 0,
                                qint32(qMin<qint64>(count, INT_MAX)));
            for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
                records.push_back({rs->FieldValue(colEntry).toString(),
                                   !rs->FieldValue(colPage).toString().isEmpty()});
                numbers.push_back(rs->FieldValue(colRecord).toInt());
                if ((records.size() & 1023) == 0) host.UpdateProgress(qint32(records.size()));
                if (loop.Stopped()) {
                    stopped = true;
                    break;
                }
            }
        }
        const std::vector<bool> orphans = FindOrphans(records);
        // Stopped, the last record read has no follower seen yet, so it is not judged.
        const size_t judged = stopped && !records.empty() ? records.size() - 1 : records.size();
        {
            platform::db::Transaction transaction;
            for (size_t i = 0; i < judged; ++i)
                if (orphans[i] && cursor->FindRecord(numbers[i])) cursor->SetSelected(true);
            transaction.Commit();
        }
        host.ClearStatus();
        db->CloseRecordset(cursor);
        qint32 errNo = 0;
        db->GroupOnSelectedRecords(errNo);
    });
}

} // namespace TarnIndex
