// The "Margins and Layout" page: paper size, orientation, margins and columns of the working
// copy, and the page with its margins, columns and text marks in the page preview.
#include "app/options/PageSetupPage.h"

#include "app/controls/ScaleUnits.h"
#include "app/controls/SpinTextbox.h"
#include "app/controls/SpinTextboxHost.h"
#include "app/options/OptionButtons.h"
#include "app/options/frmOptionsDocument.h"
#include "core/format/iDocumentInfo.h"
#include "platform/draw/PixelLine.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/WaitCursor.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>

namespace TarnIndex {

namespace {

// The coordinates the preview's integers can hold.
constexpr double kCoordinateLimit = 32767;

// A preview coordinate: the value rounded halves to even; nothing beyond the coordinates.
std::optional<int> Coordinate(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = platform::RoundHalfEven(value);
    if (std::fabs(rounded) > kCoordinateLimit) return std::nullopt;
    return int(rounded);
}

// Whether a box's text begins with a number; a text that does not keeps the stored value.
bool BeginsWithNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    return number.match(text).hasMatch();
}

struct PaperSize {
    float Width;
    float Height;
    qint32 Unit;
};
// The sizes of the paper-size list's first four entries.
constexpr PaperSize kPaperSizes[] = {
    {8.5f, 11, suInch}, {8.5f, 14, suInch}, {7.25f, 10.5f, suInch}, {210, 297, suMillimetre}};

const QColor kMarginColor(159, 159, 159);
const QColor kColumnColor(198, 219, 255);
const QColor kTextMarkColor(192, 192, 192);

} // namespace

std::optional<PreviewGeometry> MarginGeometry(const PreviewPage& Page, int W, int H) {
    if (Page.Width == 0 || Page.Height == 0) return std::nullopt;
    PreviewGeometry geometry;
    geometry.W = W;
    geometry.H = H;
    geometry.Sx = float(W) / Page.Width;
    geometry.Sy = float(H) / Page.Height;
    geometry.PageHeightInches = Page.HeightInches;
    const std::optional<int> L = Coordinate(Page.LeftMargin * geometry.Sx);
    const std::optional<int> R = Coordinate(float(W) - Page.RightMargin * geometry.Sx);
    const std::optional<int> T = Coordinate(Page.TopMargin * geometry.Sy);
    const std::optional<int> B = Coordinate(float(H) - Page.BottomMargin * geometry.Sy);
    if (!L || !R || !T || !B) return std::nullopt;
    geometry.L = *L;
    geometry.R = *R;
    geometry.T = *T;
    geometry.B = *B;
    return geometry;
}

std::vector<PreviewColumn> ColumnGeometry(const PreviewGeometry& Geometry, int Columns,
                                          float Spacing) {
    std::vector<PreviewColumn> columns;
    if (Columns < 1) return columns;
    const float gap = Spacing * Geometry.Sx;
    const float w = (float(Geometry.R - Geometry.L) - gap * float(Columns - 1)) / float(Columns);
    float offset = 0;
    for (int i = 0; i < Columns; ++i) {
        const std::optional<int> x1 = Coordinate(float(Geometry.L) + offset);
        if (x1) {
            const std::optional<int> x2 = Coordinate(w + float(*x1));
            if (x2) columns.push_back({*x1, *x2});
        }
        offset = offset + w + gap;
    }
    return columns;
}

PageSetupPage::PageSetupPage(Galley::iDocumentInfo& working, QWidget* parent)
    : QWidget(parent), m_working(working) {
    setObjectName(QStringLiteral("picPageSize"));
    const auto spin = [this](const char* name) {
        auto* box = new SpinTextbox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->SetAllowNegative(false);
        box->SetText(QStringLiteral("0"));
        return box;
    };
    const auto label = [this](const char* caption, QWidget* buddy) {
        auto* text = new QLabel(QString::fromUtf8(caption), this);
        text->setBuddy(buddy);
        return text;
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("<b>Page Size and Layout</b>"), this), 0, 0, 1, 4);
    cboPageFormat = new QComboBox(this);
    cboPageFormat->setObjectName(QStringLiteral("cboPageFormat"));
    grid->addWidget(label("Page Size Presets:", cboPageFormat), 1, 0);
    grid->addWidget(cboPageFormat, 1, 1, 1, 3);
    spnWidth = spin("spnWidth");
    spnHeight = spin("spnHeight");
    grid->addWidget(label("&Width:", spnWidth), 2, 0);
    grid->addWidget(spnWidth, 2, 1);
    grid->addWidget(label("&Height:", spnHeight), 2, 2);
    grid->addWidget(spnHeight, 2, 3);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientation);
    optPortrait = new QRadioButton(QStringLiteral("&Portrait"), orientation);
    optPortrait->setObjectName(QStringLiteral("optPortrait"));
    optLandscape = new QRadioButton(QStringLiteral("&Landscape"), orientation);
    optLandscape->setObjectName(QStringLiteral("optLandscape"));
    orientationRow->addWidget(optPortrait);
    orientationRow->addWidget(optLandscape);
    grid->addWidget(orientation, 3, 0, 1, 4);
    cboColumns = new QComboBox(this);
    cboColumns->setObjectName(QStringLiteral("cboColumns"));
    spnColSpacing = spin("spnColSpacing");
    grid->addWidget(label("&Columns:", cboColumns), 4, 0);
    grid->addWidget(cboColumns, 4, 1);
    grid->addWidget(label("Col. &Spacing:", spnColSpacing), 4, 2);
    grid->addWidget(spnColSpacing, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("<b>Margins</b>"), this), 5, 0, 1, 4);
    spnTopMargin = spin("spnTopMargin");
    spnBottomMargin = spin("spnBottomMargin");
    spnLeftMargin = spin("spnLeftMargin");
    spnRightMargin = spin("spnRightMargin");
    spnHeaderMargin = spin("spnHeaderMargin");
    spnFooterMargin = spin("spnFooterMargin");
    const std::pair<const char*, SpinTextbox*> margins[] = {
        {"&Top Margin:", spnTopMargin},          {"&Bottom Margin:", spnBottomMargin},
        {"&Left Margin:", spnLeftMargin},        {"&Right Margin:", spnRightMargin},
        {"&Header (to edge):", spnHeaderMargin}, {"&Footer (to edge):", spnFooterMargin}};
    int row = 6;
    for (size_t i = 0; i < std::size(margins); i += 2, ++row) {
        grid->addWidget(label(margins[i].first, margins[i].second), row, 0);
        grid->addWidget(margins[i].second, row, 1);
        grid->addWidget(label(margins[i + 1].first, margins[i + 1].second), row, 2);
        grid->addWidget(margins[i + 1].second, row, 3);
    }
    chkMirrorMargins = new QCheckBox(QStringLiteral("M&irror Margins:"), this);
    chkMirrorMargins->setObjectName(QStringLiteral("chkMirrorMargins"));
    chkMirrorMargins->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(chkMirrorMargins, row, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row + 1, 1);

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    for (const MeasuringBox& measuring : MeasuringBoxes()) {
        if (measuring.Kind != frmOptionsDocument::skColumnSpacing) measuring.Box->SetFont(arial);
        auto host = std::make_shared<SpinUnitHost>(
            [box = measuring.Box, kind = measuring.Kind](qint32 unit) {
                frmOptionsDocument::SetSpinFormat(*box, unit, kind);
            });
        measuring.Box->SetHost(host.get());
        m_spinHosts.push_back(std::move(host));
    }

    // The page format reacts to the user's choice of the entry shown too: it gives the boxes
    // that size again.
    connect(cboPageFormat, &QComboBox::currentIndexChanged, this,
            [this] { cboPageFormat_Click(); });
    connect(cboPageFormat, &QComboBox::activated, this, [this] { cboPageFormat_Click(); });
    connect(spnWidth, &SpinTextbox::Change, this, [this] { spnSize_Change(spnWidth, true); });
    connect(spnHeight, &SpinTextbox::Change, this, [this] { spnSize_Change(spnHeight, false); });
    StoreOnChange(spnTopMargin, &Galley::iPageSetupInfo::SetTopMargin);
    StoreOnChange(spnBottomMargin, &Galley::iPageSetupInfo::SetBottomMargin);
    StoreOnChange(spnLeftMargin, &Galley::iPageSetupInfo::SetLeftMargin);
    StoreOnChange(spnRightMargin, &Galley::iPageSetupInfo::SetRightMargin);
    StoreOnChange(spnHeaderMargin, &Galley::iPageSetupInfo::SetHeaderMargin);
    StoreOnChange(spnFooterMargin, &Galley::iPageSetupInfo::SetFooterMargin);
    StoreOnChange(spnColSpacing, &Galley::iPageSetupInfo::SetColumnSpacing);
    connect(cboColumns, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (position < 0) return;
        Setup().SetColumns(qint16(position + 1));
        emit PreviewChanged();
    });
    connect(optPortrait, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Setup().SetPageOrientation(Galley::poPortrait);
        emit PreviewChanged();
    });
    connect(optLandscape, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Setup().SetPageOrientation(Galley::poLandscape);
        emit PreviewChanged();
    });
    connect(chkMirrorMargins, &QCheckBox::toggled, this,
            [this](bool on) { Setup().SetMirrorMargins(on); });
}

PageSetupPage::~PageSetupPage() {
    // The boxes go with the page; their hosts must not be called once the hosts are gone.
    for (const MeasuringBox& measuring : MeasuringBoxes())
        measuring.Box->SetHost(nullptr);
}

std::vector<PageSetupPage::MeasuringBox> PageSetupPage::MeasuringBoxes() const {
    using F = frmOptionsDocument;
    return {{spnBottomMargin, F::skMargin},     {spnTopMargin, F::skMargin},
            {spnLeftMargin, F::skMargin},       {spnRightMargin, F::skMargin},
            {spnWidth, F::skPageSize},          {spnHeight, F::skPageSize},
            {spnFooterMargin, F::skMargin},     {spnHeaderMargin, F::skMargin},
            {spnColSpacing, F::skColumnSpacing}};
}

Galley::iPageSetupInfo& PageSetupPage::Setup() const {
    return *m_working.PageSetup();
}

void PageSetupPage::FillLists() {
    // The lists start with no selection: the load selects the working copy's entries, whose
    // handlers then run.
    const QSignalBlocker formats(cboPageFormat);
    const QSignalBlocker columns(cboColumns);
    cboPageFormat->clear();
    cboColumns->clear();
    cboPageFormat->addItems({QStringLiteral("Letter  8 1/2 x 11 in"),
                             QStringLiteral("Legal  8 1/2 x 14 in"),
                             QStringLiteral("Executive  7 1/4 x 10 1/2 in"),
                             QStringLiteral("A4  210 x 297 mm"), QStringLiteral("(custom)")});
    for (int columns = 1; columns <= 6; ++columns)
        cboColumns->addItem(QString::number(columns));
    cboPageFormat->setCurrentIndex(-1);
    cboColumns->setCurrentIndex(-1);
}

void PageSetupPage::ShowInches(SpinTextbox* Box, float Value, qint32 Unit) {
    // The box shows the value rounded to its decimal places; until the text is edited the
    // value it was given is the one stored, so showing a value never changes it.
    const float inches = ConvertUnits(Value, Unit, suInch, {}).value_or(Value);
    m_shown[Box] = {QString(), inches};
    Box->SetValue(Value, Unit);
    m_shown[Box].Text = Box->Text();
}

std::optional<float> PageSetupPage::BoxInches(SpinTextbox* Box) {
    const auto shown = m_shown.find(Box);
    if (shown != m_shown.end()) {
        if (shown->second.Text.isNull() || shown->second.Text == Box->Text())
            return shown->second.Inches;
        m_shown.erase(shown);
    }
    if (!BeginsWithNumber(Box->Text())) return std::nullopt;
    return Box->GetValue(suInch);
}

void PageSetupPage::StoreOnChange(SpinTextbox* Box, void (Galley::iPageSetupInfo::*Store)(float)) {
    connect(Box, &SpinTextbox::Change, this, [this, Box, Store] {
        const std::optional<float> inches = BoxInches(Box);
        if (!inches) return;
        (Setup().*Store)(*inches);
        emit PreviewChanged();
    });
}

void PageSetupPage::spnSize_Change(SpinTextbox* Box, bool Width) {
    const std::optional<float> inches = BoxInches(Box);
    if (!inches) return;
    Galley::iPageSetupInfo& setup = Setup();
    const bool custom = cboPageFormat->currentIndex() == Galley::ppCustom;
    if (Width) {
        setup.SetPageWidth(*inches);
        if (custom) setup.SetCustomWidth(*inches);
    } else {
        setup.SetPageHeight(*inches);
        if (custom) setup.SetCustomHeight(*inches);
    }
    emit PreviewChanged();
}

void PageSetupPage::cboPageFormat_Click() {
    const int position = cboPageFormat->currentIndex();
    if (position < 0) return;
    Galley::iPageSetupInfo& setup = Setup();
    setup.SetPageFormat(Galley::PagePresets(position));
    const int format = setup.PageFormat();
    if (format >= 0 && format < int(std::size(kPaperSizes))) {
        const PaperSize& size = kPaperSizes[format];
        ShowInches(spnWidth, size.Width, size.Unit);
        ShowInches(spnHeight, size.Height, size.Unit);
    } else if (format == Galley::ppCustom) {
        const float width = setup.CustomWidth(), height = setup.CustomHeight();
        ShowInches(spnWidth, width, suInch);
        ShowInches(spnHeight, height, suInch);
    }
    emit PreviewChanged();
}

void PageSetupPage::LoadPageSetupControls() {
    const platform::WaitCursor wait;
    Galley::iPageSetupInfo& setup = Setup();
    // Each step reads the working copy afresh: the boxes set before store into it.
    ShowInches(spnWidth, setup.PageWidth(), suInch);
    ShowInches(spnHeight, setup.PageHeight(), suInch);
    ShowInches(spnTopMargin, setup.TopMargin(), suInch);
    ShowInches(spnBottomMargin, setup.BottomMargin(), suInch);
    ShowInches(spnLeftMargin, setup.LeftMargin(), suInch);
    ShowInches(spnRightMargin, setup.RightMargin(), suInch);
    ShowInches(spnHeaderMargin, setup.HeaderMargin(), suInch);
    ShowInches(spnFooterMargin, setup.FooterMargin(), suInch);
    SelectListPosition(cboPageFormat, setup.PageFormat());
    SelectListPosition(cboColumns, setup.Columns() - 1);
    ShowInches(spnColSpacing, setup.ColumnSpacing(), suInch);
    if (setup.PageOrientation() == Galley::poPortrait)
        optPortrait->setChecked(true);
    else
        optLandscape->setChecked(true);
    chkMirrorMargins->setChecked(setup.MirrorMargins());
}

void PageSetupPage::RevertPageSetup(const Galley::iDocumentInfo& stored) {
    const Galley::iPageSetupInfo& from = *stored.PageSetup();
    Galley::iPageSetupInfo& to = Setup();
    to.SetPageFormat(from.PageFormat());
    to.SetPageWidth(from.PageWidth());
    to.SetPageHeight(from.PageHeight());
    to.SetColumns(from.Columns());
    to.SetColumnSpacing(from.ColumnSpacing());
    to.SetPageOrientation(from.PageOrientation());
    to.SetTopMargin(from.TopMargin());
    to.SetBottomMargin(from.BottomMargin());
    to.SetLeftMargin(from.LeftMargin());
    to.SetRightMargin(from.RightMargin());
    to.SetHeaderMargin(from.HeaderMargin());
    to.SetFooterMargin(from.FooterMargin());
    to.SetMirrorMargins(from.MirrorMargins());
}

PreviewPage PageSetupPage::BoxPage() {
    PreviewPage page;
    page.Width = spnWidth->Value();
    page.Height = spnHeight->Value();
    page.LeftMargin = spnLeftMargin->Value();
    page.RightMargin = spnRightMargin->Value();
    page.TopMargin = spnTopMargin->Value();
    page.BottomMargin = spnBottomMargin->Value();
    page.HeightInches = spnHeight->GetValue(suInch);
    return page;
}

std::optional<PreviewGeometry> PageSetupPage::DrawMargins(QPainter& painter, int W, int H) {
    const std::optional<PreviewGeometry> geometry = MarginGeometry(BoxPage(), W, H);
    if (!geometry) return geometry;
    const auto [w, h, L, R, T, B, sx, sy, inches] = *geometry;
    platform::DrawDottedPixelLine(painter, L, T, R, T, kMarginColor);
    platform::DrawDottedPixelLine(painter, R, T, R, B, kMarginColor);
    platform::DrawDottedPixelLine(painter, R, B, L, B, kMarginColor);
    platform::DrawDottedPixelLine(painter, L, B, L, T, kMarginColor);
    return geometry;
}

void PageSetupPage::DrawColumns(QPainter& painter, const PreviewGeometry& geometry) {
    const int T = geometry.T, B = geometry.B;
    const int count = cboColumns->currentIndex() + 1;
    for (const PreviewColumn& column : ColumnGeometry(geometry, count, spnColSpacing->Value())) {
        const int x1 = column.X1, x2 = column.X2;
        platform::DrawDottedPixelLine(painter, x1 + 1, T + 1, x2 - 1, T + 1, kColumnColor);
        platform::DrawDottedPixelLine(painter, x2 - 1, T + 1, x2 - 1, B - 1, kColumnColor);
        platform::DrawDottedPixelLine(painter, x2 - 1, B - 1, x1 + 1, B - 1, kColumnColor);
        platform::DrawDottedPixelLine(painter, x1 + 1, B - 1, x1 + 1, T + 1, kColumnColor);
        // Text marks: a thin box for each line of text, both corners drawn.
        const int left = std::min(x1 + 4, x2 - 4), right = std::max(x1 + 4, x2 - 4);
        for (int y = T + 4; y + 7 <= B; y += 7) {
            painter.fillRect(left, y, right - left + 1, 1, kTextMarkColor);
            painter.fillRect(left, y + 2, right - left + 1, 1, kTextMarkColor);
            painter.fillRect(left, y + 1, 1, 1, kTextMarkColor);
            painter.fillRect(right, y + 1, 1, 1, kTextMarkColor);
        }
    }
}

} // namespace TarnIndex
