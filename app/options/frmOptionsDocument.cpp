// The document options dialog's frame: the working copy of the open index's document settings,
// the main tab strip and its three pages, the page preview, OK, Cancel and Revert, and help.
#include "app/options/frmOptionsDocument.h"

#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/controls/ScaleUnits.h"
#include "app/controls/SpinTextbox.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/TabStripSurround.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/FocusEvents.h"
#include "app/options/HeaderFooterPage.h"
#include "app/options/OptionsDialogFrame.h"
#include "app/options/OutputFormatPage.h"
#include "app/options/PageSetupPage.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iDocumentInfo.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <functional>

namespace TarnIndex {

namespace {

// The places of the design, in pixels: the page area on the left under the strip, the preview
// on the right (a Letter page's proportions), the buttons below.
constexpr int kOptionsDocumentPageAreaLeft = 8;
constexpr int kOptionsDocumentPageAreaTop = 24;
constexpr int kOptionsDocumentPageAreaWidth = 460;
constexpr int kOptionsDocumentPageAreaHeight = 440;
constexpr int kOptionsDocumentPageWidth = 440;
constexpr int kOptionsDocumentPageHeight = 410;
constexpr int kOptionsDocumentPageTop = 20;
constexpr int kOptionsDocumentPreviewLeft = kOptionsDocumentPageAreaLeft + kOptionsDocumentPageAreaWidth + 12;
constexpr int kOptionsDocumentPreviewWidth = 218;
constexpr int kPreviewHeight = 282;

// What each main page sets when it is shown.
struct PageHelp {
    const char* Focus;
    qint32 HelpContext;
    const char* TopicSuffix;
};
constexpr PageHelp kPageHelp[] = {{"cboPageFormat", 140, "_Margins"},
                                  {"txtRightCaption", 153, "_HeadersFooters"},
                                  {"cboUserPresets", 121, "_OutputFormat"}};

// A panel painted by its owner.
class PaintedPanel : public QWidget {
public:
    using Paint = std::function<void(QPainter&, int, int)>;
    PaintedPanel(QWidget* parent, Paint paint) : QWidget(parent), m_paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_paint(painter, width(), height());
    }

private:
    Paint m_paint;
};

} // namespace

frmOptionsDocument::frmOptionsDocument(QWidget* parent)
    : QDialog(parent), m_working(std::make_unique<Galley::iDocumentInfo>()) {
    CreateFrame();
    Form_Load();
}

frmOptionsDocument::~frmOptionsDocument() {
    // The strip's closing events must not reach pages whose working copy is going.
    disconnect(tabOptions, nullptr, this, nullptr);
}

void frmOptionsDocument::CreateFrame() {
    setObjectName(QStringLiteral("frmOptionsDocument"));
    setWindowTitle(QStringLiteral("Document Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty(HelpButton::HelpContextProperty, kPageHelp[0].HelpContext);

    tabOptions = MakeOptionsStrip(this, "tabOptions",
                                  QStringLiteral("Margins and Layout\tHeaders and Footers\t"
                                                 "Output Format / Markup Tags"),
                                  3, 9, 0xD8D8D8);

    picOptions = new FramedPanel(this);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    picOptions->setGeometry(kOptionsDocumentPageAreaLeft, kOptionsDocumentPageAreaTop, kOptionsDocumentPageAreaWidth, kOptionsDocumentPageAreaHeight);
    picOptions->lower();

    lblPreview = new QLabel(QStringLiteral("Preview"), this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->move(kOptionsDocumentPreviewLeft, kOptionsDocumentPageAreaTop - 18);
    picPreview = new PaintedPanel(
        this, [this](QPainter& painter, int w, int h) { picPreview_Paint(painter, w, h); });
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setGeometry(kOptionsDocumentPreviewLeft, kOptionsDocumentPageAreaTop, kOptionsDocumentPreviewWidth, kPreviewHeight);

    picPageSize = new PageSetupPage(*m_working, this);
    picHeaderFooter = new HeaderFooterPage(*m_working, this);
    picHeaderFooter->setObjectName(QStringLiteral("picHeaderFooter"));
    picOutputFormat = new OutputFormatPage(*m_working, this);
    picOutputFormat->setObjectName(QStringLiteral("picOutputFormat"));
    for (int tab = tabPageSize; tab <= tabOutputFormat; ++tab) {
        Page(tab)->resize(kOptionsDocumentPageWidth, kOptionsDocumentPageHeight);
        Page(tab)->hide();
    }
    connect(picPageSize, &PageSetupPage::PreviewChanged, picPreview, qOverload<>(&QWidget::update));
    connect(picHeaderFooter, &HeaderFooterPage::PreviewChanged, picPreview,
            qOverload<>(&QWidget::update));

    const OptionsButtons buttons = MakeOptionsButtons(this);
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    cmdRevert = buttons.Revert;
    HelpButton1 = buttons.Help;
    const int buttonTop = kOptionsDocumentPageAreaTop + kOptionsDocumentPageAreaHeight + 10;
    PlaceOptionsButtons(buttons, kOptionsDocumentPreviewLeft + kOptionsDocumentPreviewWidth, buttonTop);
    setFixedSize(kOptionsDocumentPreviewLeft + kOptionsDocumentPreviewWidth + 8, buttonTop + 23 + 10);
    Application::PlaceTabStrip(*picOptions, *tabOptions, TarnTabCtrl::tsMac);
    tabOptions->raise();

    ConnectOptionsDialog(*this, buttons, *tabOptions,
                         {[this] { cmdOK_Click(); }, [this] { reject(); },
                          [this] { cmdRevert_Click(); },
                          [this](qint16 TabNum) { tabOptions_LoadSettings(TabNum); },
                          [this](qint16 TabNum) { tabOptions_SaveSettings(TabNum); },
                          [this](qint16 TabNum) { tabOptions_TabClick(TabNum); }});
}

QWidget* frmOptionsDocument::Page(int TabNum) const {
    switch (TabNum) {
    case tabPageSize:
        return picPageSize;
    case tabHeaderFooter:
        return picHeaderFooter;
    case tabOutputFormat:
        return picOutputFormat;
    default:
        return nullptr;
    }
}

IndexSettings& frmOptionsDocument::Settings() const {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("frmOptionsDocument"));
    return *settings;
}

void frmOptionsDocument::Form_Load() {
    HelpButton1->SetTopicSuffix(QString::fromLatin1(kPageHelp[0].TopicSuffix));
    Application::PlaceHelpButton(this, HelpButton1);
    m_working->SetAll(Settings().DocumentInfo().All());
    m_currentPage = picPageSize;
    m_currentTab = tabPageSize;
    SetSpinUnits();
    FillLists();
    m_loaded = true;
}

void frmOptionsDocument::FillLists() {
    Galley::SkipFailure([this] { picPageSize->FillLists(); });
    Galley::SkipFailure([this] { picHeaderFooter->FillLists(); });
    Galley::SkipFailure([this] { picOutputFormat->FillLists(); });
}

void frmOptionsDocument::SetSpinUnits() {
    const qint32 unit = ProgramPreferences().UseMetricMeasurements ? suMillimetre : suInch;
    SpinTextbox& startingPage = picHeaderFooter->StartingPageBox();
    for (const PageSetupPage::MeasuringBox& measuring : picPageSize->MeasuringBoxes()) {
        measuring.Box->SetDefaultScaleSystem(unit);
        measuring.Box->SetScaleSystem(unit);
    }
    startingPage.SetScaleSystem(suNone);
    startingPage.SetDefaultScaleSystem(suNone);
    for (const PageSetupPage::MeasuringBox& measuring : picPageSize->MeasuringBoxes())
        SetSpinFormat(*measuring.Box, measuring.Box->ScaleSystem(), measuring.Kind);
    SetSpinFormat(startingPage, startingPage.ScaleSystem(), skStartingPage);
}

void frmOptionsDocument::SetSpinFormat(SpinTextbox& Box, qint32 ScaleSystem, int Kind) {
    struct Format {
        qint16 DecimalPlaces;
        float Increment;
    };
    if (Kind == skStartingPage) {
        Box.SetDecimalPlaces(0);
        Box.SetSpinIncrement(1);
        return;
    }
    if (Kind != skPageSize && Kind != skMargin && Kind != skColumnSpacing) return;
    if (ScaleSystem < suInch || ScaleSystem > suEn) return;
    Format format{0, 1};
    if (ScaleSystem == suInch)
        format = {2, Kind == skPageSize ? 0.05f : 0.01f};
    else if (ScaleSystem == suMillimetre)
        format = {1, 0.1f};
    else if (ScaleSystem == suCentimetre)
        format = {2, 0.05f};
    Box.SetDecimalPlaces(format.DecimalPlaces);
    Box.SetSpinIncrement(format.Increment);
}

void frmOptionsDocument::tabOptions_LoadSettings(qint16 TabNum) {
    switch (TabNum) {
    case tabPageSize:
        picPageSize->LoadPageSetupControls();
        break;
    case tabHeaderFooter:
        picHeaderFooter->LoadHeaderFooterControls(picHeaderFooter->CurrentBandTab());
        break;
    case tabOutputFormat:
        if (OutputFormatPage::PresetFileExists()) picOutputFormat->LoadOutputFormatPage();
        break;
    default:
        break;
    }
}

void frmOptionsDocument::tabOptions_SaveSettings(qint16 TabNum) {
    if (TabNum == tabOutputFormat) picOutputFormat->StoreOutputFormatPage();
}

// Shows the page of the tab chosen, centred left of the preview, gives its control the focus
// and takes its help.
void frmOptionsDocument::tabOptions_TabClick(qint16 TabNum) {
    QWidget* page = Page(TabNum);
    if (!page) return;
    if (m_currentPage) m_currentPage->hide();
    m_currentPage = page;
    m_currentTab = TabNum;
    const int left =
        int(platform::RoundHalfEven((picPreview->x() - kOptionsDocumentPageAreaLeft - page->width()) / 2.0)) + 2;
    page->move(kOptionsDocumentPageAreaLeft + left, kOptionsDocumentPageAreaTop + kOptionsDocumentPageTop);
    page->show();
    page->raise();
    const PageHelp& help = kPageHelp[TabNum - 1];
    if (auto* focus = page->findChild<QWidget*>(QString::fromLatin1(help.Focus))) focus->setFocus();
    setProperty(HelpButton::HelpContextProperty, help.HelpContext);
    HelpButton1->SetTopicSuffix(QString::fromLatin1(help.TopicSuffix));
}

// Stores the working copy when it differs from the index's settings, as text records compare.
void frmOptionsDocument::cmdOK_Click() {
    IndexSettings& settings = Settings();
    Galley::iDocumentInfo& stored = settings.DocumentInfo();
    const QString edited = m_working->All();
    if (stored.All() != edited) {
        settings.IndexHasChanged = true;
        settings.DocumentOptionsChanged = true;
        stored.SetAll(edited);
        settings.UserCodes = stored.StartStopCodes()->All();
    }
    accept();
}

// Restores the current page from the index's settings; the other pages keep their edits.
void frmOptionsDocument::cmdRevert_Click() {
    const Galley::iDocumentInfo& stored = Settings().DocumentInfo();
    switch (tabOptions->CurrentTab()) {
    case tabPageSize:
        picPageSize->RevertPageSetup(stored);
        picPageSize->LoadPageSetupControls();
        break;
    case tabHeaderFooter:
        picHeaderFooter->RevertHeaderFooterSettings(stored);
        picHeaderFooter->LoadHeaderFooterControls(picHeaderFooter->CurrentBandTab());
        break;
    case tabOutputFormat:
        // Without the preset file it does nothing; with it, it also shows the restored codes.
        picOutputFormat->RevertOutputFormat(stored);
        break;
    default:
        break;
    }
    picPreview->update();
}

void frmOptionsDocument::closeEvent(QCloseEvent* event) {
    reject();
    event->accept();
}

// Clears the preview and draws the page: margins, columns, then the header and footer bands.
// Without a page to draw (no width or height) only the cleared box shows.
void frmOptionsDocument::picPreview_Paint(QPainter& painter, int W, int H) {
    if (!m_loaded) return;
    painter.fillRect(0, 0, W, H, Qt::white);
    m_geometry = picPageSize->DrawMargins(painter, W, H);
    if (!m_geometry) return;
    picPageSize->DrawColumns(painter, *m_geometry);
    picHeaderFooter->DrawHeaderPreview(painter, *m_geometry);
    picHeaderFooter->DrawFooterPreview(painter, *m_geometry);
}

} // namespace TarnIndex
