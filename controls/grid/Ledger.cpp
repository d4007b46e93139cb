#include "controls/grid/Ledger.h"

#include "controls/grid/Fields.h"
#include "controls/grid/GridSurface.h"
#include "controls/grid/NavigationStrip.h"
#include "controls/grid/ScopeGuards.h"
#include "controls/grid/SelectedRecords.h"
#include "controls/textbox/KeyInput.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/draw/BackingImage.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PainterSurface.h"
#include "platform/system/SystemColors.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace Ledger {

namespace {

constexpr int CommandInterval = 250;

} // namespace

Ledger::Ledger(QWidget* parent)
    : QWidget(parent), m_selected(std::make_unique<SelectedRecords>()),
      m_fonts(std::make_unique<TarnTextbox::TarnIndexFonts>()),
      m_colors(std::make_unique<TarnTextbox::TarnIndexColors>()),
      m_renderer(std::make_unique<TarnTextbox::TarnText>()),
      m_image(std::make_unique<platform::BackingImage>()),
      m_measureImage(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      m_pending(std::make_shared<QString>()) {
    m_fields = std::make_unique<Fields>(m_pending);
    m_measure = std::make_unique<platform::PainterSurface>(m_measureImage.get());
    m_picGrid = new GridSurface(this);
    m_scrVert = new QScrollBar(Qt::Vertical, m_picGrid);
    m_scrVert->setObjectName(QStringLiteral("scrVert"));
    m_scrVert->setTracking(false);
    m_picHorz = new NavigationStrip(m_picGrid, this);
    m_scrHorz = new QScrollBar(Qt::Horizontal, m_picHorz);
    m_scrHorz->setObjectName(QStringLiteral("scrHorz"));
    m_scrHorz->hide();
    m_richTextBox = new TarnTextbox::TarnTextbox(m_picGrid);
    m_richTextBox->setObjectName(QStringLiteral("RichTextBox"));
    m_richTextBox->hide();
    m_converter = new TarnTextbox::TarnTextbox(this);
    m_converter->setObjectName(QStringLiteral("Converter"));
    m_converter->hide();
    m_timCommand = new QTimer(this);
    m_timCommand->setObjectName(QStringLiteral("timCommand"));
    m_timCommand->setInterval(CommandInterval);
    m_timNavigate = new QTimer(this);
    m_timNavigate->setObjectName(QStringLiteral("timNavigate"));
    m_timNavigate->setInterval(CommandInterval);
    m_list = new QListWidget(m_picGrid);
    m_list->setObjectName(QStringLiteral("List"));
    m_list->hide();
    m_list->installEventFilter(this);
    m_editorEvents = std::make_unique<EditorEvents>(*this);
    m_richTextBox->SetHost(m_editorEvents.get());
    m_richTextBox->SetEnabled(false);
    // Colour and font keys in the editor follow the grid's own settings.
    m_richTextBox->SetActOnColors(false);
    m_richTextBox->SetActOnFonts(false);
    m_richTextBox->SetActOnPlain(false);

    connect(m_scrVert, &QScrollBar::valueChanged, this, [this] {
        try {
            ApplyVerticalScroll();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    connect(m_scrVert, &QScrollBar::sliderMoved, this, [this] {
        if (!m_enabled || m_topRowBookmark == 0 || !m_absPositioning) return;
        try {
            ApplyVerticalScroll();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    connect(m_scrHorz, &QScrollBar::valueChanged, this, [this] {
        try {
            ApplyHorizontalScroll();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    connect(m_timCommand, &QTimer::timeout, this, [this] { ExecutePendingCommand(); });
    connect(m_timNavigate, &QTimer::timeout, this, [this] {
        try {
            NavigationTick();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    connect(m_list, &QListWidget::itemClicked, this, [this] {
        try {
            SaveListChoice();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    connect(m_richTextBox, &TarnTextbox::TarnTextbox::Change, this, [this] {
        try {
            EditorTextChanged();
            if (m_editing) BringColumnIntoView(m_gridCol);
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    // The editor's mouse reaches the host as the grid's own; a right press asks for the menu.
    using Box = TarnTextbox::TarnTextbox;
    connect(m_richTextBox, &Box::MouseDown, this, [this](int button, int shift, float x, float y) {
        if (m_gridIsBusy) return;
        if (m_host) m_host->MouseDown(button, shift, x, y);
        if (button == 2) emit ShowContextMenu(m_gridCol, m_gridRow);
    });
    connect(m_richTextBox, &Box::MouseMove, this, [this](int button, int shift, float x, float y) {
        if (!m_gridIsBusy && m_host) m_host->MouseMove(button, shift, x, y);
    });
    connect(m_richTextBox, &Box::MouseUp, this, [this](int button, int shift, float x, float y) {
        if (!m_gridIsBusy && m_host) m_host->MouseUp(button, shift, x, y);
    });
    connect(m_richTextBox, &Box::Click, this, [this] {
        if (!m_gridIsBusy) emit Click();
    });
    connect(m_richTextBox, &Box::DblClick, this, [this] {
        if (!m_gridIsBusy) emit DblClick();
    });

    InitProperties();
}

Ledger::~Ledger() = default;

QWidget* Ledger::picHorz() const {
    return m_picHorz;
}

QWidget* Ledger::picGrid() const {
    return m_picGrid;
}

Fields& Ledger::GetFields() {
    return *m_fields;
}

SelectedRecords& Ledger::GetSelectedRecords() {
    return *m_selected;
}

QImage Ledger::SurfaceImage() const {
    return m_image->Image();
}

void Ledger::ReportFailure(const std::exception& e) {
    TarnTextbox::ReportEventError(e);
}

void Ledger::SetOption(bool& member, bool value, const char* name) {
    member = value;
    Notify(name);
}

void Ledger::SetEnabled(bool value) {
    m_enabled = value;
    QWidget::setEnabled(value);
    if (value && m_initialized)
        m_timCommand->start();
    else
        m_timCommand->stop();
    Notify("Enabled");
}

void Ledger::SetClipboardLabel(const QString& value) {
    m_clipboardLabel = value;
    Notify("ClipboardLabel");
}

void Ledger::SetCaption(const QString& value) {
    m_caption = value;
    Notify("Caption");
}

void Ledger::resizeEvent(QResizeEvent*) {
    try {
        SurfaceLayout();
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void Ledger::paintEvent(QPaintEvent*) {
    if (m_borderStyle == bsNone) return;
    QPainter painter(this);
    const int r = width() - 1, b = height() - 1;
    if (m_borderStyle == bsSingle) {
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, r, b);
        return;
    }
    const QColor light = platform::ToQColor(platform::vb3DHighlight);
    const QColor dark = platform::ToQColor(platform::vbButtonShadow);
    const bool raised = m_indentStyle == sRaised;
    painter.setPen(raised ? light : dark);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    painter.setPen(raised ? dark : light);
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
}

// Re-lays out the control after its size or layout changed: the surface inside the border, the
// scroll bars and the strip, the view rows and the columns in view; then repaints.
void Ledger::SurfaceLayout() {
    // A layout that runs events does not start a second one meanwhile.
    if (m_inLayout) return;
    FlagGuard laying(m_inLayout);
    const int border = m_borderStyle == bsNone ? 0 : 1;
    m_picGrid->setGeometry(border, border, std::max(width() - 2 * border, 1),
                           std::max(height() - 2 * border, 1));
    m_gridWidth = m_picGrid->width();
    m_gridHeight = m_picGrid->height();
    m_image->Resize(m_gridWidth, m_gridHeight, m_picGrid->devicePixelRatioF(),
                    platform::vbApplicationWorkspace);
    ForgetRowPictures();
    m_scrVert->setGeometry(m_gridWidth - ScrollBarExtent, 0, ScrollBarExtent,
                           std::max(m_gridHeight - ScrollBarExtent, 0));
    m_picHorz->setGeometry(0, m_gridHeight - ScrollBarExtent,
                           std::max(m_gridWidth - ScrollBarExtent, 0), ScrollBarExtent);
    m_picHorz->Clear();
    PaintStrip();
    CountViewRows();
    ComputeRightColumn();
    LayOutColumns();
    if (m_initialized) emit Resize();
    if (m_keepEqualColWidth) EqualizeColumns();
    ConcealEditor();
    PaintSurface();
}

void Ledger::PaintSurface() {
    if (m_paintSuspend > 0 || !m_enabled || m_fieldCount < 1) return;
    const int x = m_showVCR ? NavigationBarWidth() + 20 : 0;
    m_scrHorz->setGeometry(x, 0, std::max(m_picHorz->width() - x, 0), ScrollBarExtent);
    if (m_initialized) {
        DrawColumnHeads();
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
        ConfigureVerticalScrollBar();
        UpdateVerticalScrollBar();
    }
    Repaint();
}

void Ledger::Repaint() {
    m_picGrid->update();
}

QString Ledger::RTFToTarn(const QString& Text) {
    return m_converter->RTFToTarn(Text);
}

} // namespace Ledger
