#include "app/reports/ui/frmShowErrors.h"

#include "app/controls/HelpButton.h"
#include "app/controls/Thin3DBorder.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/files/Files.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/PrintRoutines.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/reports/ErrorScan.h"
#include "app/reports/ui/frmErrorScan.h"
#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SystemColors.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

QPointer<frmShowErrors>& currentWindow() {
    static QPointer<frmShowErrors> window;
    return window;
}

qint32 showErrorsTwips(int pixels) {
    return qint32(pixels * platform::ScreenTwipsPerPixel);
}

const QString kCollapse = QStringLiteral(", , ");

} // namespace

// The explanation of the selected problem, drawn as coded text inside a grey frame.
class frmShowErrors::DetailsBox : public QWidget {
public:
    DetailsBox(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
        setObjectName(QStringLiteral("txtDetails"));
        setMinimumHeight(105);
        m_renderer.SetWordWrap(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), platform::ToQColor(platform::vbWindowBackground));
        platform::PainterTarget frame(painter);
        DrawGrey3DFrame(frame, CoordinateUnit::Pixels, false,
                        platform::ResolveColor(platform::vbButtonFace));
        platform::PainterSurface surface(&painter);
        m_renderer.SetCanvas(&surface);
        try {
            m_renderer.SetDefaultFont(QStringLiteral("Arial"));
            m_renderer.SetDefaultFontSize(8);
            m_renderer.WriteParagraph(m_text, showErrorsTwips(6), showErrorsTwips(6), showErrorsTwips(height() - 12),
                                      showErrorsTwips(width() - 12), 0, 0);
        } catch (...) {
            // A box too small for the text shows less.
        }
        m_renderer.SetCanvas(nullptr);
    }

private:
    const QString& m_text;
    TarnTextbox::TarnText m_renderer;
};

frmShowErrors::frmShowErrors(ErrorScan& Scan, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_scan(Scan), m_lstErrors(new QListWidget(this)),
      m_cmdMerge(new QPushButton(QStringLiteral("&Merge"), this)),
      m_cmdDelete(new QPushButton(QStringLiteral("&Delete"), this)),
      m_cmdPrint(new QPushButton(QStringLiteral("&Print"), this)),
      m_cmdClose(new QPushButton(QStringLiteral("Close"), this)),
      m_cmdScanAgain(new QPushButton(QStringLiteral("&Scan Again"), this)),
      m_txtDetails(new DetailsBox(m_detailsText, this)) {
    setObjectName(QStringLiteral("frmShowErrors"));
    setWindowTitle(QStringLiteral("Error Scan Results"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 8));
    m_lstErrors->setObjectName(QStringLiteral("lstErrors"));
    m_cmdMerge->setObjectName(QStringLiteral("cmdMerge"));
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdScanAgain->setObjectName(QStringLiteral("cmdScanAgain"));
    auto* lblErrors = new QLabel(QStringLiteral("Problems:"), this);
    lblErrors->setObjectName(QStringLiteral("lblErrors"));
    auto* lblDetails = new QLabel(QStringLiteral("Details:"), this);
    lblDetails->setObjectName(QStringLiteral("lblDetails_"));
    auto* help = Help::MakeHelpButton(this);

    // The list and the details box stretch; the buttons keep to the right edge.
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_cmdMerge, m_cmdDelete, m_cmdPrint, m_cmdScanAgain}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addSpacing(8);
    buttons->addWidget(m_cmdClose);
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblErrors, 0, 0);
    layout->addWidget(help, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_lstErrors, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(lblDetails, 2, 0, 1, 2);
    layout->addWidget(m_txtDetails, 3, 0, 1, 2);
    layout->setRowStretch(1, 1);
    resize(443, 380);
    setMinimumSize(size());

    // Runs of empty levels in a display text shrink to one separator, in the scan's results too.
    App::SetErrorScanResultsOpen(true);
    for (qint32 n = 1; n <= m_scan.ErrorCount(); ++n) {
        QString text = m_scan.ErrorEntry(n);
        if (!text.contains(kCollapse)) continue;
        while (text.contains(kCollapse))
            text.replace(kCollapse, QStringLiteral(", "));
        m_scan.SetErrorEntry(n, text);
    }
    for (qint32 n = 1; n <= m_scan.ErrorCount(); ++n) {
        auto* item = new QListWidgetItem(m_scan.ErrorEntry(n), m_lstErrors);
        item->setData(Qt::UserRole, n);
    }

    connect(m_lstErrors, &QListWidget::currentRowChanged, this, [this] { lstErrors_Click(); });
    connect(m_cmdMerge, &QPushButton::clicked, this, [this] { cmdMerge_Click(); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(m_cmdScanAgain, &QPushButton::clicked, this, [this] { cmdScanAgain_Click(); });
}

frmShowErrors::~frmShowErrors() {
    App::SetErrorScanResultsOpen(false);
}

frmShowErrors* frmShowErrors::Current() {
    return currentWindow().data();
}

void frmShowErrors::Show() {
    if (frmShowErrors* open = Current()) {
        open->close();
        delete open;
    }
    QWidget* owner = Application::Views().Window;
    auto* window = new frmShowErrors(ErrorScanObj(), owner);
    currentWindow() = window;
    // The top edge lines up with the main window's record views, the right edge stands 20
    // pixels from the screen's.
    if (owner) {
        QWidget* container = owner->findChild<QWidget*>(QStringLiteral("pnlGridPreviewContainer"));
        const int top = container ? container->mapToGlobal(QPoint(0, 0)).y() : owner->y();
        const QRect screen = owner->screen() ? owner->screen()->availableGeometry() : QRect();
        window->move(screen.right() - (window->width() + 20), top);
    }
    window->show();
}

void frmShowErrors::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_activated) return;
    m_activated = true;
    m_loading = false;
    lstErrors_Click();
}

void frmShowErrors::closeEvent(QCloseEvent* event) {
    App::SetErrorScanResultsOpen(false);
    QDialog::closeEvent(event);
}

void frmShowErrors::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

qint32 frmShowErrors::SelectedResult() const {
    const QListWidgetItem* item = m_lstErrors->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void frmShowErrors::lstErrors_Click() {
    if (m_loading || m_lstErrors->count() == 0) return;
    if (!m_lstErrors->currentItem()) {
        m_lstErrors->setCurrentRow(0);
        return; // the selection's own event shows it
    }
    const qint16 message = m_scan.ErrorMessageNumber(SelectedResult());
    m_detailsText =
        m_scan.Message(message) + QStringLiteral("\r\n\r\n") + m_scan.MessageDetails(message);
    m_cmdMerge->setEnabled(message == 10);
    m_txtDetails->update();
    GotoProblem();
}

void frmShowErrors::GotoProblem() {
    if (m_gotoBusy) return;
    m_gotoBusy = true;
    try {
        Application::CommitPendingEdits();
        const qint32 n = SelectedResult();
        qint32 level = 0;
        m_scan.Database().RefreshViews(m_scan.ErrorRecord(n), m_scan.ErrorColumn(n), level);
    } catch (const platform::Error&) {
        // A record that is gone leaves the views where they are.
    }
    m_gotoBusy = false;
}

void frmShowErrors::cmdDelete_Click() {
    const int row = m_lstErrors->currentRow();
    if (row < 0) return;
    delete m_lstErrors->takeItem(row);
    if (row < m_lstErrors->count()) {
        m_lstErrors->setCurrentRow(row);
        return;
    }
    // After the last item nothing is selected, and the details stay as they were.
    const QSignalBlocker quiet(m_lstErrors);
    m_lstErrors->setCurrentItem(nullptr);
}

void frmShowErrors::cmdMerge_Click() {
    const qint32 n = SelectedResult();
    if (n == 0) return;
    qint32 merged = 0;
    try {
        Application::CommitPendingEdits();
        merged = m_scan.MergeOrphan(n);
    } catch (const platform::Error& error) {
        platform::MsgBox(QStringLiteral("%1: %2").arg(error.Number()).arg(error.Description()),
                         platform::vbExclamation, QStringLiteral("Notice"));
        return;
    }
    if (merged == 0) {
        platform::MsgBox(QStringLiteral("This subheading is no longer in the index as it was "
                                        "scanned, so it was not merged. Use Scan Again to check "
                                        "the index anew."),
                         platform::vbOKOnly, QStringLiteral("Notice"));
        return;
    }
    lstErrors_Click();
}

void frmShowErrors::cmdPrint_Click() {
    DataViewHost& host = App::ViewHost();
    const int count = m_lstErrors->count();
    host.ReportProgress(QStringLiteral("Printing..."), 0, 0, count);
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        host.UpdateProgress(i);
        const QListWidgetItem* item = m_lstErrors->item(i - 1);
        lines << item->text() + QStringLiteral(": ") +
                     m_scan.Message(m_scan.ErrorMessageNumber(item->data(Qt::UserRole).toInt()));
    }
    const QString title = QStringLiteral("Errors found in: ") +
                          Files().AbbreviatePath(m_scan.Database().FullPath(), 30, QString());
    try {
        RunPrintJob([&](PrintRoutines& printer) { printer.PrintErrorList(lines, title); });
    } catch (const platform::Error& error) {
        host.ClearStatus();
        platform::Beep();
        platform::MsgBox(QStringLiteral("%1: %2").arg(error.Number()).arg(error.Description()),
                         platform::vbOKOnly, QStringLiteral("Notice"));
        return;
    }
    host.ClearStatus();
}

void frmShowErrors::cmdScanAgain_Click() {
    close();
    frmErrorScan::Show();
}

} // namespace TarnIndex
