#include "app/reports/ui/frmStatistics.h"

#include "app/commands/LocatorRun.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/reports/ui/NumberBox.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iPageSetupInfo.h"
#include "platform/db/Database.h"
#include "platform/db/TableDefCollection.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PainterSurface.h"
#include "platform/draw/PrinterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace TarnIndex {

namespace {

constexpr double kPixel = platform::ScreenTwipsPerPixel;
const QString kValueColumnLabel = QStringLiteral("  Number of records:");

} // namespace

// ---- The report panel

StatisticsPanel::StatisticsPanel(QWidget* parent) : QWidget(parent) {
    setFont(QFont(QStringLiteral("Arial"), 8));
}

void StatisticsPanel::SetReport(std::vector<RecordedReport::Step> steps) {
    m_steps = std::move(steps);
    update();
}

int StatisticsPanel::ReportHeight() {
    QImage image(1, 1, QImage::Format_RGB32);
    platform::PainterSurface surface(&image);
    surface.SetFontName(font().family());
    surface.SetFontSize(font().pointSizeF());
    const double bottom = Replay(surface, m_steps, 4 * kPixel, true) + 4 * kPixel;
    return std::max(7, int(std::ceil(bottom / kPixel)));
}

double StatisticsPanel::Replay(platform::DrawSurface& Surface,
                               const std::vector<RecordedReport::Step>& Steps, double Y,
                               bool OnScreen, double PageTop, double PageBottom,
                               const std::function<void()>& NewPage) {
    const double step = 4 * kPixel;
    double x = 0;
    double y = Y;
    Surface.SetFontBold(false);
    const double column = Surface.TextWidth(kValueColumnLabel) + 5 * kPixel;
    for (const RecordedReport::Step& piece : Steps) {
        if (piece.kind == RecordedReport::Step::Gap) {
            if (OnScreen) y += 5 * kPixel;
            continue;
        }
        Surface.SetFontBold(piece.Bold);
        const double lineHeight = Surface.TextHeight(u"Ag");
        if (!OnScreen && x == 0 && NewPage && y + lineHeight > PageBottom) {
            NewPage();
            y = PageTop;
        }
        x = (OnScreen && piece.kind == RecordedReport::Step::ColumnValue) ? column : x + step;
        Surface.SetCurrentX(x);
        Surface.SetCurrentY(y);
        Surface.Print(piece.Text);
        x = Surface.CurrentX();
        if (piece.EndLine) {
            x = 0;
            y += lineHeight;
        }
    }
    Surface.SetFontBold(false);
    return y;
}

void StatisticsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    platform::PainterSurface surface(&painter);
    surface.SetFontName(font().family());
    surface.SetFontSize(font().pointSizeF());
    try {
        Replay(surface, m_steps, 4 * kPixel, true);
    } catch (const platform::Error&) {
        // A report that cannot be drawn leaves the frame.
    }
}

// ---- The dialog

frmStatistics::frmStatistics(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()),
      m_chkPagesIndexed(new QCheckBox(QStringLiteral("&Pages Indexed"))),
      m_chkIncludeFrontMatter(new QCheckBox(QStringLiteral("Incl&ude Front Matter"))),
      m_chkCountSkippedPages(new QCheckBox(QStringLiteral("Count S&kipped Pages"))),
      m_chkNumIndexEntries(new QCheckBox(QStringLiteral("&Line Count"))), m_cboFont(new QComboBox),
      m_txtColumnWidth(new QLineEdit), m_cboWidthOptions(new QComboBox), m_txtIndent(new QLineEdit),
      m_cboIndentOptions(new QComboBox), m_txtTurnoverIndent(new QLineEdit),
      m_chkWrappedLines(new QCheckBox(QStringLiteral("W&rap lines at column width"))),
      m_chkElapsedTime(new QCheckBox(QStringLiteral("Elapsed &Time"))),
      m_chkEntriesPerPage(new QCheckBox(QStringLiteral("E&ntries Per Page"))),
      m_chkNumCrossRefs(new QCheckBox(QStringLiteral("Number of &Cross-References"))),
      m_chkPageReferences(new QCheckBox(QStringLiteral("Pa&ge References"))),
      m_chkEntryLengths(new QCheckBox(QStringLiteral("Average &Entry Lengths"))),
      m_cmdOK(new QPushButton(QStringLiteral("OK"))),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"))),
      m_cmdPrint(new QPushButton(QStringLiteral("&Print"))), m_picText(new StatisticsPanel),
      m_options(new QWidget) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(QStringLiteral("Statistics"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    const std::pair<QWidget*, const char*> names[] = {
        {m_chkPagesIndexed, "chkPagesIndexed"},
        {m_chkIncludeFrontMatter, "chkIncludeFrontMatter"},
        {m_chkCountSkippedPages, "chkCountSkippedPages"},
        {m_chkNumIndexEntries, "chkNumIndexEntries"},
        {m_cboFont, "cboFont"},
        {m_txtColumnWidth, "txtColumnWidth"},
        {m_cboWidthOptions, "cboWidthOptions"},
        {m_txtIndent, "txtIndent"},
        {m_cboIndentOptions, "cboIndentOptions"},
        {m_txtTurnoverIndent, "txtTurnoverIndent"},
        {m_chkWrappedLines, "chkWrappedLines"},
        {m_chkElapsedTime, "chkElapsedTime"},
        {m_chkEntriesPerPage, "chkEntriesPerPage"},
        {m_chkNumCrossRefs, "chkNumCrossRefs"},
        {m_chkPageReferences, "chkPageReferences"},
        {m_chkEntryLengths, "chkEntryLengths"},
        {m_cmdOK, "cmdOK"},
        {m_cmdCancel, "cmdCancel"},
        {m_cmdPrint, "cmdPrint"},
        {m_picText, "picText"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    auto* pages = new QGroupBox;
    pages->setObjectName(QStringLiteral("fraPagesIndexed"));
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->addWidget(m_chkPagesIndexed);
    pagesLayout->addWidget(m_chkIncludeFrontMatter);
    pagesLayout->addWidget(m_chkCountSkippedPages);
    auto* lines = new QGroupBox;
    lines->setObjectName(QStringLiteral("fraSpaceRequirements"));
    auto* linesLayout = new QGridLayout(lines);
    linesLayout->addWidget(m_chkNumIndexEntries, 0, 0, 1, 3);
    const auto row = [&](int r, const char* caption, QWidget* box, QWidget* list) {
        auto* label = new QLabel(QLatin1String(caption));
        label->setBuddy(box);
        linesLayout->addWidget(label, r, 0);
        linesLayout->addWidget(box, r, 1);
        if (list) linesLayout->addWidget(list, r, 2);
    };
    row(1, "&Font:", m_cboFont, nullptr);
    row(2, "Column &Width:", m_txtColumnWidth, m_cboWidthOptions);
    row(3, "&Indent:", m_txtIndent, m_cboIndentOptions);
    row(4, "&Turnover indent:", m_txtTurnoverIndent, nullptr);
    linesLayout->addWidget(m_chkWrappedLines, 5, 0, 1, 3);
    auto* other = new QGroupBox(QStringLiteral("Other"));
    other->setObjectName(QStringLiteral("fraOther"));
    auto* otherLayout = new QVBoxLayout(other);
    for (QWidget* box :
         {static_cast<QWidget*>(m_chkElapsedTime), static_cast<QWidget*>(m_chkEntriesPerPage),
          static_cast<QWidget*>(m_chkNumCrossRefs), static_cast<QWidget*>(m_chkPageReferences),
          static_cast<QWidget*>(m_chkEntryLengths)})
        otherLayout->addWidget(box);
    auto* optionsLayout = new QVBoxLayout(m_options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(pages);
    optionsLayout->addWidget(lines);
    optionsLayout->addWidget(other);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdPrint);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_options);
    layout->addWidget(m_picText, 1);
    layout->addLayout(buttons);
    m_cmdPrint->hide();
    m_picText->hide();
    m_picText->setMinimumWidth(6000 / int(kPixel));
    m_cmdOK->setDefault(true);

    // The stored options.
    m_loading = true;
    const ProgramSettings& prefs = ProgramPreferences();
    m_cboFont->addItems({QStringLiteral("Index Setting"), QStringLiteral("Mono-spaced font")});
    m_cboWidthOptions->addItems({QStringLiteral("Index Setting"), QStringLiteral("Characters")});
    m_cboIndentOptions->addItems(
        {QStringLiteral("Index Setting"), QStringLiteral("Spaces"), QStringLiteral("Tabs")});
    m_cboFont->setCurrentIndex(std::clamp(prefs.StatFont, 0, 1));
    cboFont_Click();
    m_cboWidthOptions->setCurrentIndex(std::clamp(prefs.StatWidthOption, 0, 1));
    m_cboIndentOptions->setCurrentIndex(std::clamp(prefs.StatIndentOption, 0, 2));
    m_chkPagesIndexed->setChecked(prefs.StatPagesIndexed);
    m_chkIncludeFrontMatter->setChecked(prefs.StatIncludeFrontMatter);
    m_chkCountSkippedPages->setChecked(prefs.StatIncludeSkippedPages);
    m_chkNumIndexEntries->setChecked(prefs.StatIndexEntries);
    m_chkWrappedLines->setChecked(prefs.StatWrapLinesToColumn);
    m_chkElapsedTime->setChecked(prefs.StatElapsedTime);
    m_chkEntriesPerPage->setChecked(prefs.StatEntriesPerPage);
    m_chkEntryLengths->setChecked(prefs.StatEntryLengths);
    m_chkNumCrossRefs->setChecked(prefs.StatNoCrossRefs);
    m_chkPageReferences->setChecked(prefs.StatPageReferences);
    m_txtColumnWidth->setText(QString::number(prefs.StatColumnWidth));
    m_txtIndent->setText(QString::number(prefs.StatIndent));
    m_txtTurnoverIndent->setText(QString::number(prefs.StatTurnoverIndent));
    m_loading = false;

    connect(m_cboFont, &QComboBox::activated, this, &frmStatistics::cboFont_Click);
    connect(m_cboWidthOptions, &QComboBox::activated, this, &frmStatistics::cboWidthOptions_Click);
    connect(m_cboIndentOptions, &QComboBox::activated, this,
            &frmStatistics::cboIndentOptions_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmStatistics::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

void frmStatistics::cboFont_Click() {
    const bool mono = m_cboFont->currentIndex() == 1;
    for (QWidget* w :
         {static_cast<QWidget*>(m_cboWidthOptions), static_cast<QWidget*>(m_cboIndentOptions),
          static_cast<QWidget*>(m_txtColumnWidth), static_cast<QWidget*>(m_txtIndent),
          static_cast<QWidget*>(m_txtTurnoverIndent)})
        w->setEnabled(mono);
    m_cboWidthOptions->setCurrentIndex(mono ? 1 : 0);
    m_cboIndentOptions->setCurrentIndex(mono ? 1 : 0);
}

namespace {

// "Index Setting" chosen in a list while the font is mono-spaced: confirmed, it sets the font
// back to the index setting; refused, the list goes back to its stored option.
void ConfirmIndexSetting(QComboBox& list, QComboBox& font, int stored, const char* others,
                         const std::function<void()>& fontClick) {
    if (list.currentIndex() != 0 || font.currentIndex() != 1) return;
    const int answer = platform::MsgBox(
        QStringLiteral("Changing this setting to 'Index Setting' will also change the %1 to "
                       "'Index Setting'. Click OK to continue or Cancel to leave this setting "
                       "unchanged.")
            .arg(QLatin1String(others)),
        platform::vbOKCancel + platform::vbInformation, QStringLiteral("Please confirm"));
    if (answer == platform::vbOK) {
        font.setCurrentIndex(0);
        fontClick();
    } else {
        list.setCurrentIndex(stored);
    }
}

} // namespace

void frmStatistics::cboWidthOptions_Click() {
    ConfirmIndexSetting(*m_cboWidthOptions, *m_cboFont, ProgramPreferences().StatWidthOption,
                        "Font and Indent Options", [this] { cboFont_Click(); });
}

void frmStatistics::cboIndentOptions_Click() {
    ConfirmIndexSetting(*m_cboIndentOptions, *m_cboFont, ProgramPreferences().StatIndentOption,
                        "Font and Column Width Options", [this] { cboFont_Click(); });
}

void frmStatistics::ComputeLineCounts() {
    Galley::GalleyPane* pane = Application::Views().Preview;
    IndexSettings* settings = Application::Views().Settings;
    if (!pane) return;
    const bool mono = m_cboFont->currentIndex() == 1;
    qint32 width = m_txtColumnWidth->text().toInt();
    if (!mono && settings) {
        const auto& document = settings->DocumentInfo();
        const auto& page = *document.PageSetup();
        const float spacing = (document.OutputFormat() == Galley::PresetRTF && page.Columns() >= 2)
                                  ? page.ColumnSpacing()
                                  : 0;
        const int columns = std::max<int>(1, page.Columns());
        width = qint32(
            std::lround((page.PageWidth() - (page.RightMargin() + page.LeftMargin() + spacing)) /
                        columns * 1440));
    }
    qint32 unwrapped = 0;
    float pages = 0;
    const qint32 wrapped = pane->Engine().GetLineCount(
        mono, width, m_cboIndentOptions->currentIndex() == 2, qint16(m_txtIndent->text().toInt()),
        qint16(m_txtTurnoverIndent->text().toInt()), m_chkWrappedLines->isChecked(), unwrapped,
        pages);
    m_figures.SetLineCounts(wrapped, unwrapped, pages);
}

void frmStatistics::WriteSections(StatisticsOutput& Out) {
    const std::shared_ptr<TNP7DB>& db = App::DB();
    StatisticsFigures::WriteHeading(Out, db ? db->NameOnly() : QString());
    if (m_chkPagesIndexed->isChecked())
        m_figures.WritePagesIndexed(Out, m_chkIncludeFrontMatter->isChecked());
    if (m_chkElapsedTime->isChecked()) {
        const WorkingTime& session = Application::ElapsedTime();
        IndexSettings* settings = Application::Views().Settings;
        StatisticsFigures::WriteElapsedTime(Out, {session.Hours, session.Minutes, session.Seconds},
                                            settings ? std::array<int, 3>{settings->ElapsedHours,
                                                                          settings->ElapsedMinutes,
                                                                          settings->ElapsedSeconds}
                                                     : std::array<int, 3>{});
    }
    if (m_chkEntriesPerPage->isChecked()) m_figures.WriteEntriesPerPage(Out);
    if (m_chkEntryLengths->isChecked()) m_figures.WriteFieldLengths(Out);
    if (m_chkNumIndexEntries->isChecked())
        m_figures.WriteLineCounts(Out, m_chkWrappedLines->isChecked());
    if (m_chkNumCrossRefs->isChecked()) m_figures.WriteCrossReferences(Out);
    if (m_chkPageReferences->isChecked()) m_figures.WriteDistribution(Out);
    // Database information: errors leave a value out.
    QDateTime created, modified;
    qint64 count = 0;
    try {
        Application::CommitPendingEdits();
        if (db && db->Database())
            created = db->Database()->TableDefs().Item(QStringLiteral("Index_70")).DateCreated();
        if (db) modified = QFileInfo(db->FullPath()).lastModified();
        if (const auto& grid = App::GridRS()) count = grid->RecordCount();
    } catch (const platform::Error&) {
    }
    StatisticsFigures::WriteDatabaseInformation(Out, created, modified, count);
}

void frmStatistics::cmdOK_Click() {
    // Every number box holds a whole 16-bit number, or the options stay for correcting it.
    std::array<qint16, 3> numbers{};
    QLineEdit* boxes[] = {m_txtColumnWidth, m_txtIndent, m_txtTurnoverIndent};
    for (size_t i = 0; i < 3; ++i)
        if (!ReadWhole16(*boxes[i],
                         QStringLiteral("Please enter a whole number from -32768 to 32767."),
                         numbers[i]))
            return;
    m_cmdOK->hide();
    m_cmdCancel->hide();
    m_options->hide();
    platform::WaitCursor wait;
    ProgramSettings& prefs = ProgramPreferences();
    prefs.StatPagesIndexed = m_chkPagesIndexed->isChecked();
    prefs.StatIncludeFrontMatter = m_chkIncludeFrontMatter->isChecked();
    prefs.StatIncludeSkippedPages = m_chkCountSkippedPages->isChecked();
    prefs.StatIndexEntries = m_chkNumIndexEntries->isChecked();
    prefs.StatWrapLinesToColumn = m_chkWrappedLines->isChecked();
    prefs.StatElapsedTime = m_chkElapsedTime->isChecked();
    prefs.StatEntriesPerPage = m_chkEntriesPerPage->isChecked();
    prefs.StatEntryLengths = m_chkEntryLengths->isChecked();
    prefs.StatNoCrossRefs = m_chkNumCrossRefs->isChecked();
    prefs.StatPageReferences = m_chkPageReferences->isChecked();
    prefs.StatFont = m_cboFont->currentIndex();
    prefs.StatWidthOption = m_cboWidthOptions->currentIndex();
    prefs.StatIndentOption = m_cboIndentOptions->currentIndex();
    prefs.StatColumnWidth = numbers[0];
    prefs.StatIndent = numbers[1];
    prefs.StatTurnoverIndent = numbers[2];

    const std::shared_ptr<TNP7DB>& db = App::DB();
    if (!db || !db->Database() || !m_figures.LoadPageOrdered(*db->Database())) {
        platform::MsgBox(QStringLiteral("Unable to open page ordered recordset. Could not "
                                        "complete statistics report."),
                         platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    try {
        if (m_chkPagesIndexed->isChecked()) {
            setWindowTitle(QStringLiteral("Calculating Pages Indexed..."));
            m_figures.ComputePagesIndexed(IndexLocators(), m_chkIncludeFrontMatter->isChecked(),
                                          m_chkCountSkippedPages->isChecked());
        }
        if (m_chkEntriesPerPage->isChecked()) m_figures.ComputeEntriesPerPage();
        if (m_chkEntryLengths->isChecked()) m_figures.ComputeFieldLengths();
        if (m_chkNumIndexEntries->isChecked()) {
            setWindowTitle(QStringLiteral("Calculating Lines..."));
            ComputeLineCounts();
        }
        if (m_chkNumCrossRefs->isChecked()) m_figures.ComputeCrossReferences();
        if (m_chkPageReferences->isChecked()) m_figures.ComputeDistribution(IndexLocators());
    } catch (const platform::Error& e) {
        platform::MsgBox(e.Description(), platform::vbInformation, QStringLiteral("Notice"));
    }
    m_figures.Records.clear();
    m_report = RecordedReport();
    WriteSections(m_report);
    m_picText->SetReport(m_report.Steps());
    m_picText->setFixedHeight(m_picText->ReportHeight());
    m_picText->show();
    m_cmdCancel->setText(QStringLiteral("Close"));
    m_cmdCancel->show();
    m_cmdPrint->show();
    setWindowTitle(QStringLiteral("Results"));
    adjustSize();
}

void frmStatistics::cmdPrint_Click() {
    try {
        RunPrintJob([this](platform::PrinterSurface& surface) {
            surface.SetFontName(QStringLiteral("Arial"));
            surface.SetFontSize(12);
            // The heading, the elapsed time and the database information are taken afresh.
            RecordedReport printed;
            WriteSections(printed);
            const double top = 720;
            StatisticsPanel::Replay(surface, printed.Steps(), top, false, top,
                                    surface.PrintableHeight() - top, [&] { surface.NewPage(); });
            surface.EndDoc();
        });
    } catch (const platform::Error& e) {
        platform::MsgBox(e.Description(), platform::vbInformation, QStringLiteral("Notice"));
    }
}

void frmStatistics::Show() {
    Application::CommitPendingEdits();
    frmStatistics dialog;
    platform::ShowModal(dialog);
    Application::SaveOpenIndexConfiguration();
}

} // namespace TarnIndex
