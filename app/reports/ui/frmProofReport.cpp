#include "app/reports/ui/frmProofReport.h"

#include "app/commands/LocatorRun.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/CodedTextBox.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/reports/ProofingReport.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

namespace TarnIndex {

frmProofReport::frmProofReport(QWidget* parent)
    : ToolDialog(QStringLiteral("frmProofReport"), QStringLiteral("Proofing Report"), parent),
      m_picNotice(new CodedTextBox(this)),
      m_chkColorPrinting(new QCheckBox(QStringLiteral("Enhanced Color Printing"), this)),
      m_chkPrintNumbers(new QCheckBox(QStringLiteral("Print Record &Numbers"), this)) {
    m_picNotice->setObjectName(QStringLiteral("picNotice"));
    m_chkColorPrinting->setObjectName(QStringLiteral("chkColorPrinting"));
    m_chkPrintNumbers->setObjectName(QStringLiteral("chkPrintNumbers"));
    m_picNotice->SetColor(7, 0xFF7F00);
    m_picNotice->SetColor(8, 0x606060);
    m_picNotice->SetParagraphs({
        {QStringLiteral("/y7/b1Helpful tips for generating proofing reports.../b0/y0"),
         QStringLiteral("Arial"), 10, 12, 60},
        {QStringLiteral("\u2022 To restrict the proofing report to a range of pages or to any "
                        "other subset of the index, create a group of the index before "
                        "generating the Proofing Report.\r\n\r\n\u2022 To generate the proofing "
                        "report in page order or sorted order, choose /y8View>Page Ordered/y0 or "
                        "/y8View>Sorted/y0 prior to generating the Proofing Report."),
         QStringLiteral("Arial"), 8, 45, 60},
    });
    m_picNotice->setMinimumSize(380, 150);

    QGridLayout& fields = Fields();
    fields.addWidget(m_picNotice, 0, 0);
    fields.addWidget(m_chkColorPrinting, 1, 0);
    fields.addWidget(m_chkPrintNumbers, 2, 0);
    FinishLayout();

    Application::ClearEscapePressed();
    m_chkColorPrinting->setChecked(ProgramPreferences().ColorPrinting);
    connect(cmdOK(), &QPushButton::clicked, this, &frmProofReport::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &frmProofReport::cmdCancel_Click);
}

QString frmProofReport::ReportPath() {
    return QDir(ProgramPreferences().IndexFolder).filePath(QStringLiteral("Proofing Report.RTF"));
}

void frmProofReport::cmdOK_Click() {
    if (m_running) return;
    m_running = true;
    cmdOK()->setEnabled(false);
    ProgramPreferences().ColorPrinting = m_chkColorPrinting->isChecked();
    DataViewHost& host = App::ViewHost();
    try {
        host.ReportProgress(QStringLiteral("Printing..."), 1, 0, 100);
        const std::shared_ptr<TNP7Recordset>& grid = App::GridRS();
        // A view of its own over the grid's records, so the grid's cursor never moves.
        LocatorRun view(QStringLiteral("ProofingReport"),
                        grid ? grid->SortMethod() : qint32(smAsEntered));
        if (view.IsOpen()) {
            Application::MainViews& views = Application::Views();
            const TarnTextbox::TarnIndexColors defaultColors;
            const TarnTextbox::TarnIndexFonts defaultFonts;
            ProofingReport report;
            report.ColorPrinting = m_chkColorPrinting->isChecked();
            report.PrintNumbers = m_chkPrintNumbers->isChecked();
            const QString path = ReportPath();
            if (report.Generate(path, *view.View(), views.Colors ? *views.Colors : defaultColors,
                                views.Fonts ? *views.Fonts : defaultFonts))
                ViewProofingReport(path);
        }
    } catch (const platform::Error& error) {
        Errors::ShowUnexpectedError(error, objectName(), QStringLiteral("cmdOK_Click"));
    }
    host.ClearStatus();
    m_running = false;
    accept();
}

void frmProofReport::cmdCancel_Click() {
    Application::SetEscapePressed();
    // OK's walk is still using the dialog: it stops at the flag and closes the dialog itself.
    if (!m_running) QDialog::reject();
}

void frmProofReport::reject() {
    cmdCancel_Click();
}

void frmProofReport::ViewProofingReport(const QString& Path) {
    const QString openString = ProgramPreferences().WordProcessorOpenString;
    const auto notice = [](const QString& text) {
        platform::Beep();
        platform::MsgBox(text, platform::vbOKOnly, QStringLiteral("Notice"));
    };
    if (openString.isEmpty()) {
        notice(NoWordProcessorNotice());
    } else if (!QFileInfo::exists(Path)) {
        notice(QStringLiteral("Your proofing report could not be located and therefore cannot be "
                              "opened in your word processor. "));
    } else {
        IndexMenu::StartWordProcessor(openString, Path);
    }
}

void frmProofReport::Show() {
    Application::CommitPendingEdits();
    frmProofReport dialog;
    platform::ShowModal(dialog);
}

} // namespace TarnIndex
