#include "app/reports/ui/frmErrorScan.h"

#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/frame/BusyState.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/reports/ErrorScan.h"
#include "app/reports/ui/NumberBox.h"
#include "app/reports/ui/frmShowErrors.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

QPointer<frmErrorScan>& currentDialog() {
    static QPointer<frmErrorScan> dialog;
    return dialog;
}

QLabel* ErrorScanNamedLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

ErrorScan& ErrorScanObj() {
    // Made again only when the program's database object is replaced (tests make several).
    static std::shared_ptr<TNP7DB> database;
    static std::unique_ptr<ErrorScan> scan;
    if (!scan || database != App::DB()) {
        database = App::DB();
        if (!database) database = std::make_shared<TNP7DB>();
        scan = std::make_unique<ErrorScan>(*database);
    }
    return *scan;
}

frmErrorScan::frmErrorScan(QWidget* parent)
    : ToolDialog(QStringLiteral("frmErrorScan"), QStringLiteral("Error Scan"), parent),
      m_picOptions(new QWidget(this)), m_picScanning(new QWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_picOptions->setObjectName(QStringLiteral("picOptions"));
    m_picScanning->setObjectName(QStringLiteral("picScanning"));
    auto box = [this](const char* name, const QString& caption) {
        auto* check = new QCheckBox(caption, m_picOptions);
        check->setObjectName(QString::fromLatin1(name));
        return check;
    };
    m_chkXrefForm = box("chkXrefForm", QStringLiteral("Improperly formed cross-references"));
    m_chkXrefExists = box("chkXrefExists", QStringLiteral("Verify that the target exists"));
    m_chkXrefIgnoreTextInParens =
        box("chkXrefIgnoreTextInParens", QStringLiteral("Ignore trailing text in parentheses"));
    m_chkXrefCircular = box("chkXrefCircular", QStringLiteral("Circular cross-references"));
    m_chkQuestionable = box("chkQuestionable", QStringLiteral("Questionable Entries"));
    m_chkUndifferentiatedLocs =
        box("chkUndifferentiatedLocs", QStringLiteral("Undifferentiated Locators"));
    m_chkEntryForm = box("chkEntryForm", QStringLiteral("Improperly formed entries"));
    m_chkOrphans = box("chkOrphans", QStringLiteral("Orphan Subheadings"));
    m_chkSelectAll = box("chkSelectAll", QStringLiteral("Select/Unselect &All"));
    m_txtMaxLocators = AddTextField(QStringLiteral("txtMaxLocators"), QString());
    m_txtMaxLocators->setParent(m_picOptions);

    auto* options = new QGridLayout(m_picOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(ErrorScanNamedLabel(QStringLiteral("lblCheckFor"),
                                  QStringLiteral("Have Error Scan check for:"), m_picOptions),
                       0, 0, 1, 2);
    options->addWidget(
        ErrorScanNamedLabel(QStringLiteral("lblTargets"), QStringLiteral("Cross references"), m_picOptions),
        1, 0);
    options->addWidget(m_chkXrefForm, 2, 0);
    options->addWidget(m_chkXrefExists, 3, 0);
    options->addWidget(m_chkXrefIgnoreTextInParens, 4, 0);
    options->addWidget(m_chkXrefCircular, 5, 0);
    options->addWidget(
        ErrorScanNamedLabel(QStringLiteral("Label1"), QStringLiteral("Questionable Entries"), m_picOptions),
        1, 1);
    options->addWidget(m_chkQuestionable, 2, 1);
    options->addWidget(m_chkUndifferentiatedLocs, 3, 1);
    options->addWidget(ErrorScanNamedLabel(QStringLiteral("Label2"), QStringLiteral("Other"), m_picOptions),
                       4, 1);
    options->addWidget(m_chkEntryForm, 5, 1);
    options->addWidget(m_chkOrphans, 6, 1);
    options->addWidget(m_chkSelectAll, 7, 0);
    auto* maximum = new QHBoxLayout;
    maximum->addWidget(ErrorScanNamedLabel(QStringLiteral("lblMaxLocatorsPerEntry"),
                                  QStringLiteral("Maximum locators per entry:"), m_picOptions));
    maximum->addWidget(m_txtMaxLocators);
    options->addLayout(maximum, 7, 1);

    auto* scanning = new QVBoxLayout(m_picScanning);
    scanning->addWidget(ErrorScanNamedLabel(
        QStringLiteral("lblScanning"),
        QStringLiteral("Tarn Index is scanning your index for errors..."), m_picScanning));
    m_picScanning->hide();
    Fields().addWidget(m_picOptions, 0, 0);
    Fields().addWidget(m_picScanning, 1, 0);

    // The choices as the preferences and the open index hold them.
    const ProgramSettings& prefs = ProgramPreferences();
    const std::pair<QCheckBox*, bool> choices[] = {
        {m_chkEntryForm, prefs.ScanEntryForm},
        {m_chkXrefForm, prefs.ScanXrefFormat},
        {m_chkXrefExists, prefs.ScanXrefExistence},
        {m_chkXrefCircular, prefs.ScanXrefCircular},
        {m_chkOrphans, prefs.ScanOrphans},
        {m_chkQuestionable, prefs.ScanQuestionable},
        {m_chkUndifferentiatedLocs, prefs.ScanUndifferentiated},
    };
    for (const auto& [check, on] : choices)
        check->setChecked(on);
    m_txtMaxLocators->setText(QString::number(prefs.ErrScanMaxLocs));
    if (IndexSettings* settings = Application::Views().Settings)
        m_chkXrefIgnoreTextInParens->setChecked(settings->LocatorInfo().IgnoreTextInParens());
    RefreshSelectAll();

    for (QCheckBox* check : {m_chkEntryForm, m_chkXrefForm, m_chkXrefExists, m_chkQuestionable,
                             m_chkOrphans, m_chkUndifferentiatedLocs})
        connect(check, &QCheckBox::clicked, this, [this] {
            if (!m_busy) RefreshSelectAll();
        });
    connect(m_chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
    connect(cmdOK(), &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel(), &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    FinishLayout();
}

frmErrorScan* frmErrorScan::Current() {
    return currentDialog().data();
}

void frmErrorScan::Show() {
    if (frmErrorScan* open = Current()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new frmErrorScan(Application::Views().Window);
    currentDialog() = dialog;
    dialog->show();
}

void frmErrorScan::RefreshSelectAll() {
    m_busy = true;
    const bool all = m_chkXrefForm->isChecked() && m_chkXrefExists->isChecked() &&
                     m_chkEntryForm->isChecked() && m_chkQuestionable->isChecked() &&
                     m_chkOrphans->isChecked() && m_chkUndifferentiatedLocs->isChecked();
    m_chkSelectAll->setChecked(all);
    m_chkSelectAll->setText(all ? QStringLiteral("Unselect &All") : QStringLiteral("Select &All"));
    m_busy = false;
}

void frmErrorScan::chkSelectAll_Click() {
    if (m_busy) return;
    m_busy = true;
    for (QCheckBox* check : {m_chkXrefForm, m_chkXrefExists, m_chkEntryForm, m_chkQuestionable,
                             m_chkOrphans, m_chkUndifferentiatedLocs, m_chkXrefCircular})
        check->setChecked(m_chkSelectAll->isChecked());
    m_busy = false;
}

bool frmErrorScan::ReadMaxLocators(qint16& value) {
    return ReadWhole16(*m_txtMaxLocators,
                       QStringLiteral("Please enter a whole number from -32768 to 32767 as the "
                                      "maximum locators per entry."),
                       value);
}

void frmErrorScan::cmdOK_Click() {
    if (m_scanning) return;
    qint16 maxLocators = 0;
    if (!ReadMaxLocators(maxLocators)) return;
    Application::ClearEscapePressed();
    cmdOK()->setEnabled(false);
    cmdOK()->setDefault(false);
    cmdCancel()->setDefault(true);
    m_picOptions->hide();
    m_picScanning->show();
    setFixedSize(sizeHint());

    ProgramSettings& prefs = ProgramPreferences();
    prefs.ScanEntryForm = m_chkEntryForm->isChecked();
    prefs.ScanXrefFormat = m_chkXrefForm->isChecked();
    prefs.ScanXrefExistence = m_chkXrefExists->isChecked();
    prefs.ScanXrefCircular = m_chkXrefCircular->isChecked();
    prefs.ScanOrphans = m_chkOrphans->isChecked();
    prefs.ScanQuestionable = m_chkQuestionable->isChecked();
    prefs.ScanUndifferentiated = m_chkUndifferentiatedLocs->isChecked();
    prefs.ErrScanMaxLocs = maxLocators;
    IndexSettings* settings = Application::Views().Settings;
    if (settings)
        settings->LocatorInfo().SetIgnoreTextInParens(m_chkXrefIgnoreTextInParens->isChecked());

    bool completed = false;
    ErrorScan& scan = ErrorScanObj();
    if (settings) {
        // The scan shuts out every other command; only Cancel and Escape reach it.
        m_scanning = true;
        {
            const Application::SearchScope running;
            Application::SetSearchCancelControl(cmdCancel());
            platform::WaitCursor wait;
            scan.Init(*settings);
            scan.SetCheckForm(prefs.ScanEntryForm);
            scan.SetCheckXrefFormat(prefs.ScanXrefFormat);
            scan.SetCheckXrefExistence(prefs.ScanXrefExistence);
            scan.SetCheckForCircularXrefs(prefs.ScanXrefCircular);
            scan.SetCheckForOrphans(prefs.ScanOrphans);
            scan.SetCheckForQuestionable(prefs.ScanQuestionable);
            scan.SetCheckForUndifferentiatedLocators(prefs.ScanUndifferentiated);
            scan.SetMaxLocators(prefs.ErrScanMaxLocs);
            scan.SetIgnoreTextInParens(m_chkXrefIgnoreTextInParens->isChecked());
            try {
                completed = scan.ScanForErrors();
            } catch (const platform::Error& error) {
                platform::MsgBox(
                    QStringLiteral("%1: %2").arg(error.Number()).arg(error.Description()),
                    platform::vbExclamation, QStringLiteral("Notice"));
            }
            Application::SetSearchCancelControl(nullptr);
        }
        m_scanning = false;
    }
    close();
    if (!completed) return;
    if (scan.ErrorCount() < 1)
        platform::MsgBox(QStringLiteral("No errors found."), platform::vbInformation,
                         QStringLiteral("Notice"));
    else
        frmShowErrors::Show();
}

void frmErrorScan::cmdCancel_Click() {
    if (m_scanning)
        Application::SetEscapePressed();
    else
        close();
}

void frmErrorScan::closeEvent(QCloseEvent* event) {
    // While the scan runs the close box asks it to stop; the dialog closes when it has.
    if (m_scanning) {
        Application::SetEscapePressed();
        event->ignore();
        return;
    }
    ToolDialog::closeEvent(event);
}

void FillErrorScanCommands(DispatchTable& Table) {
    Table.SetCommand(
        QStringLiteral("ToolsMenu"), QStringLiteral("ErrorScan"), [](const CommandArguments&) {
            Application::CommitPendingEdits();
            IndexSettings* settings = Application::Views().Settings;
            if (settings && settings->SortingInfo().SortByPage()) {
                platform::MsgBox(
                    QStringLiteral("The Error Scan command cannot be used when the \"Sort this "
                                   "heading by page\" sorting option is in use. If you wish to "
                                   "use the feature, please turn off the sorting by page by "
                                   "choosing \"Options|Index Options\"."),
                    platform::vbOKOnly, QStringLiteral("Notice"));
                return;
            }
            frmErrorScan::Show();
        });
}

} // namespace TarnIndex
