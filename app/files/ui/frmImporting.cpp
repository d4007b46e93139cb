#include "app/files/ui/frmImporting.h"

#include "app/aids/AidObjects.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/CodedTextBox.h"
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "app/files/ImportExport_TN7.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/XMLReader.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/DocumentApplications.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace TarnIndex {

namespace {

const QString kOK = QStringLiteral("&OK");

} // namespace

frmImporting::frmImporting(IndexWindowHost& Host, QWidget* parent)
    : QDialog(parent), m_host(Host), m_picNotice(new CodedTextBox(this)),
      m_image1(new QLabel(this)), m_progress(new GaugeControl(this)),
      m_cmdShowErrors(new QPushButton(QStringLiteral("Show Errors"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmImporting"));
    setWindowTitle(QStringLiteral("Importing"));
    m_picNotice->setObjectName(QStringLiteral("picNotice"));
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_cmdShowErrors->setObjectName(QStringLiteral("cmdShowErrors"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    setFixedSize(430, 200);
    m_image1->setGeometry(12, 12, 48, 48);
    m_image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    m_picNotice->setGeometry(72, 12, 346, 110);
    m_picNotice->SetColor(7, 0xFF7F00);
    m_picNotice->SetColor(8, 0x606060);
    m_progress->setGeometry(12, 132, 406, 18);
    m_cmdCancel->resize(90, 28);
    // Cancel sits 16 pixels from the right edge.
    m_cmdCancel->move(width() - 16 - m_cmdCancel->width(), 160);
    m_cmdShowErrors->resize(100, 28);
    m_cmdShowErrors->hide();
    m_cmdCancel->setAutoDefault(false);
    m_cmdShowErrors->setAutoDefault(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmImporting::cmdCancel_Click);
    connect(m_cmdShowErrors, &QPushButton::clicked, this, &frmImporting::cmdShowErrors_Click);

    m_notice = QStringLiteral("Tarn Index is importing your index...");
    PaintNotice();

    // The error file is created empty for this run; without it nothing is imported.
    const QString folder = platform::MakeTarnUserDataFolder();
    m_errorFile.setFileName(ErrorFilePath());
    if (folder.isEmpty() || !m_errorFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::MsgBox(QStringLiteral("Could not create import error log file. Import failed."),
                         platform::vbCritical | platform::vbOKOnly,
                         QStringLiteral("Import Failed"));
        m_failed = true;
    }
}

frmImporting::~frmImporting() = default;

void frmImporting::SetFieldListIndex(qint32 Index, qint32 value) {
    if (Index < 0 || Index >= qint32(m_settings.FieldListIndex.size()))
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("frmImporting"));
    m_settings.FieldListIndex[size_t(Index)] = value;
}

QString frmImporting::ErrorFilePath() {
    return QDir(platform::TarnUserDataFolder()).filePath(QStringLiteral("ImportError.txt"));
}

QString frmImporting::ErrorLine(qint32 LineNumber, const QString& Field, const QString& Message) {
    return QStringLiteral("Line: %1 [%2] %3")
        .arg(LineNumber, 6, 10, QLatin1Char('0'))
        .arg(Field, Message);
}

bool frmImporting::Canceled() {
    QCoreApplication::processEvents();
    return m_canceled;
}

void frmImporting::WriteError(qint32 LineNumber, const QString& Field, const QString& Message) {
    if (m_errorFile.isOpen())
        m_errorFile.write(
            (ErrorLine(LineNumber, Field, Message) + QStringLiteral("\r\n")).toUtf8());
    m_errors = true;
}

void frmImporting::SetProgressMax(qint64 Max) {
    m_progress->SetMaxValue(float(Max));
}

void frmImporting::SetProgressValue(qint64 Value) {
    m_progress->SetValue(float(Value));
}

void frmImporting::SetCaption(const QString& Caption) {
    setWindowTitle(Caption);
}

void frmImporting::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_started) QTimer::singleShot(0, this, &frmImporting::Form_Activate);
}

void frmImporting::Form_Activate() {
    if (m_started) return;
    m_started = true;
    if (m_failed) {
        hide();
        return;
    }
    InitImport();
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    TNP7Recordset* grid = App::GridRS().get();
    if (!db || !grid) {
        m_failed = true;
        WriteError(0, QStringLiteral("READ ERROR"), QStringLiteral("No index is open."));
    } else {
        Undo& undo = App::UndoObject();
        ExchangeContext context = MakeExchangeContext(*grid, undo, db->SubheadingLevels(),
                                                      m_host.Settings().LocatorInfo());
        QString failure;
        const ImportStepOutcome outcome = RunImportStep(
            undo,
            [&] {
                RunReader(context);
                return !m_failed;
            },
            failure);
        if (outcome == ImportStepOutcome::Raised) {
            m_failed = true;
            WriteError(0, QStringLiteral("READ ERROR"), failure);
            platform::MsgBox(QStringLiteral("Import Error\r\n\r\n") + failure +
                                 QStringLiteral("\r\nProcessing cannot continue."),
                             platform::vbOKOnly, QStringLiteral("Error"));
        }
    }
    TerminateImport();
    // The import command requeries the views and redraws both panes after the window.
    if (m_xmlReader) ShowXMLResults(*m_xmlReader);
}

void frmImporting::ShowXMLResults(const XMLReader& Reader) {
    if (Reader.TooManyLevels())
        platform::MsgBox(QStringLiteral("The xml file you imported contained more than 6 "
                                        "subheading levels. Any subheadings beyond the 6th level "
                                        "were ignored during import."),
                         platform::vbCritical | platform::vbOKOnly,
                         QStringLiteral("Too Many Subheadings"));
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (db && Reader.HighestLevel() > db->SubheadingLevels())
        TheIndexMenu().SubheadingLevels(qint16(std::min(Reader.HighestLevel(), 6)));
    if (!Reader.ProblemsLogged()) return;
    platform::MsgBox(QStringLiteral("Errors or irregularities were encountered during import. A "
                                    "list of problems will be displayed after this message is "
                                    "closed."),
                     platform::vbExclamation | platform::vbOKOnly,
                     QStringLiteral("Problems Encountered"));
    const QString openString = ProgramPreferences().WordProcessorOpenString;
    // A program that cannot be started is passed over.
    if (!openString.isEmpty())
        StartDocumentCommand(IndexMenu::WordProcessorCommand(openString), XMLReader::LogPath());
}

void frmImporting::RunReader(ExchangeContext& Context) {
    const QString& path = m_settings.Path;
    bool errors = false;
    if (m_importFilter == QLatin1String("0")) {
        ImportExport_Cindex reader;
        reader.Import(*this, Context, path);
        errors = reader.ErrorsOccurred();
        m_failed = reader.ImportFailed();
        m_tooManySubheadings = reader.MaxSubsExceeded();
    } else if (m_importFilter == QLatin1String("1")) {
        ImportExport_Macrex reader;
        reader.Import(*this, Context, path);
        errors = reader.ErrorsOccurred();
        m_failed = reader.ImportFailed();
    } else if (m_importFilter == QLatin1String("2")) {
        ImportExport_TN7 reader;
        reader.Import(*this, Context, path);
        errors = reader.ErrorsOccurred();
        m_failed = reader.ImportFailed();
    } else if (m_importFilter == QLatin1String("3")) {
        ImportExport_Text reader;
        reader.Import(*this, Context, m_settings, m_subheadingLevels);
        errors = reader.ErrorsOccurred();
        m_failed = reader.ImportFailed();
    } else if (m_importFilter == QLatin1String("4")) {
        m_progress->hide();
        QCoreApplication::processEvents();
        // The file's fonts go to the index's font table; characters above 255 become
        // translations of the index.
        m_xmlReader = std::make_unique<XMLReader>(&m_host.Settings().Fonts());
        m_xmlReader->ConvertUnicodeCharToTranslation = [](QString& Text, int Position) {
            App::TranslationsObj().ConvertUnicodeCharToTranslation(Text, Position);
        };
        m_xmlReader->ImportAsXML(*this, Context, path);
        m_failed = m_xmlReader->ImportFailed();
    } else {
        m_failed = true;
        WriteError(0, QStringLiteral("READ ERROR"),
                   QStringLiteral("Files of this kind cannot be imported."));
    }
    // Lines written through WriteError count as errors whatever the reader answers.
    m_errors = m_errors || errors;
}

void frmImporting::InitImport() {
    m_host.SetPreviewEnabled(false);
    m_failed = false;
    m_tooManySubheadings = false;
}

void frmImporting::TerminateImport() {
    m_errorFile.close();
    m_host.SetPreviewEnabled(true);
    m_finished = true;
    m_cmdCancel->setText(kOK);
    m_cmdCancel->setDefault(true);
    ShowResultNotice();
}

QString frmImporting::ResultNotice(bool Canceled, bool Failed, bool Errors, bool TooManySubheadings,
                                   bool* ShowErrors) {
    const struct {
        bool holds;
        const char* notice;
        bool showErrors;
    } rows[] = {
        {Canceled,
         "Import was canceled by the user. Only a portion of the index was imported. You can "
         "remove those records, if desired, by using Undo.",
         false},
        {Failed, "Import Failed. Click on Show Errors for details.", true},
        {Errors, "Import succeeded, but with errors. Click on Show Errors for details.", true},
        {TooManySubheadings,
         "The imported file contained some entries that had more than six subheading levels. "
         "Subheadings exceeding level six were lost.",
         false},
        {true, "Importing has completed.", false},
    };
    for (const auto& row : rows) {
        if (!row.holds) continue;
        if (ShowErrors) *ShowErrors = row.showErrors;
        return QString::fromUtf8(row.notice);
    }
    return {};
}

void frmImporting::ShowResultNotice() {
    m_progress->hide();
    bool showErrors = false;
    m_notice = ResultNotice(m_canceled, m_failed, m_errors, m_tooManySubheadings, &showErrors);
    if (showErrors) PlaceShowErrors();
    PaintNotice();
}

void frmImporting::PlaceShowErrors() {
    m_cmdShowErrors->move(m_cmdCancel->x() - 12 - m_cmdShowErrors->width(), m_cmdCancel->y());
    m_cmdShowErrors->show();
}

void frmImporting::PaintNotice() {
    m_picNotice->SetParagraphs({
        {QStringLiteral("/y7/b1Status.../b0/y0"), QStringLiteral("Arial"), 10, 12, 60},
        {m_notice, QStringLiteral("Arial"), 8, 35, 60},
    });
}

void frmImporting::cmdCancel_Click() {
    m_canceled = true;
    if (m_finished) QDialog::accept();
}

void frmImporting::reject() {
    // Escape and the close box act as the Cancel button: a running import is never left.
    cmdCancel_Click();
}

void frmImporting::cmdShowErrors_Click() {
    const QString openString = ProgramPreferences().WordProcessorOpenString;
    if (!openString.isEmpty()) {
        // A program that cannot be started is passed over.
        StartDocumentCommand(IndexMenu::WordProcessorCommand(openString), ErrorFilePath());
        return;
    }
    platform::Beep();
    platform::MsgBox(QStringLiteral("The error log cannot be automatically opened for you "
                                    "because no word processor has been specified. ") +
                         WordProcessorSettingPlace() +
                         QStringLiteral(". The error log file is '%1'. You can open it "
                                        "yourself from there.")
                             .arg(QDir::toNativeSeparators(ErrorFilePath())),
                     platform::vbOKOnly, QStringLiteral("Notice"));
}

} // namespace TarnIndex
