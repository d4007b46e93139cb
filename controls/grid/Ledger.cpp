#include "controls/grid/Ledger.h"

#include "controls/grid/Fields.h"
#include "controls/grid/GridSurface.h"
#include "controls/grid/NavigationStrip.h"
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
    m_picHorz = new NavigationStrip(m_picGrid);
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
    m_timCommand->setInterval(CommandInterval);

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
    connect(m_timCommand, &QTimer::timeout, this, [this] {
        try {
            ExecutePendingCommand();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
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
    const int border = m_borderStyle == bsNone ? 0 : 1;
    m_picGrid->setGeometry(border, border, std::max(width() - 2 * border, 1),
                           std::max(height() - 2 * border, 1));
    m_gridWidth = m_picGrid->width();
    m_gridHeight = m_picGrid->height();
    m_image->Resize(m_gridWidth, m_gridHeight, m_picGrid->devicePixelRatioF(),
                    platform::vbApplicationWorkspace);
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
    if (m_editing) m_richTextBox->hide();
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

void Ledger::ExecutePendingCommand() {
    if (!m_initialized || m_pending->isEmpty()) return;
    const QString command = std::exchange(*m_pending, QString());
    if (command == u"recalc" || command == u"fWidth") {
        ComputeRightColumn();
        LayOutColumns();
        SurfaceLayout();
    } else if (command == u"resize") {
        SurfaceLayout();
    }
}

void Ledger::WheelScroll(int delta) {
    if (!m_reactToScrollWheel || !m_initialized) return;
    try {
        if (delta == -120)
            ScrollUp(3);
        else if (delta == 120)
            ScrollDown(3);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void Ledger::SurfaceMouse(int kind, int button, int shift, float x, float y) {
    if (!m_enabled) return;
    try {
        if (m_host) {
            if (kind == 0)
                m_host->MouseDown(button, shift, x, y);
            else if (kind == 1)
                m_host->MouseMove(button, shift, x, y);
            else
                m_host->MouseUp(button, shift, x, y);
        }
        RecordMouseButtons(button);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void Ledger::HideCellEditor() {
    m_richTextBox->hide();
}

void Ledger::SetFocusToGrid() {
    m_picGrid->setFocus();
}

QString Ledger::RTFToTarn(const QString& Text) {
    return m_converter->RTFToTarn(Text);
}

} // namespace Ledger
