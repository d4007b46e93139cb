#include "app/controls/CodedTextPanel.h"

#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PainterSurface.h"
#include "platform/draw/PaletteColor.h"
#include "platform/runtime/Numbers.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr int CloseButtonPixels = 16;

} // namespace

CodedTextPanel::CodedTextPanel(CoordinateUnit unit, quint32 lightColor, QWidget* parent)
    : QWidget(parent), m_unit(unit), m_lightColor(lightColor), m_close(new QPushButton(this)) {
    setFont(platform::MakeFont({QStringLiteral("Arial"), 8.25}));
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setText(QStringLiteral("X"));
    QFont bold = m_close->font();
    bold.setBold(true);
    m_close->setFont(bold);
    m_close->setFixedSize(CloseButtonPixels, CloseButtonPixels);
    m_close->setFocusPolicy(Qt::NoFocus);
}

void CodedTextPanel::SetRenderer(std::shared_ptr<TarnTextbox::TarnText> renderer) {
    m_renderer = std::move(renderer);
}

QLabel* CodedTextPanel::AddLabel(const QString& objectName, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(objectName);
    m_parts.push_back(label);
    return label;
}

QWidget* CodedTextPanel::AddTextArea(const QString& objectName, quint32 backColor) {
    auto* area = new QWidget(this);
    area->setObjectName(objectName);
    area->setAutoFillBackground(true);
    area->installEventFilter(this);
    SetAreaBackColor(area, backColor);
    m_parts.push_back(area);
    m_areas.push_back(area);
    return area;
}

void CodedTextPanel::SetAreaBackColor(QWidget* area, quint32 color) {
    area->setProperty("BackColor", color);
    platform::SetPaletteColor(area, QPalette::Window, color);
}

quint32 CodedTextPanel::AreaBackColor(const QWidget* area) const {
    return area->property("BackColor").toUInt();
}

void CodedTextPanel::SetFontName(const QString& value) {
    QFont f = platform::MakeFont({value, font().pointSizeF()});
    setFont(f);
    for (QWidget* part : m_parts)
        part->setFont(f);
}

void CodedTextPanel::SetFontSize(float value) {
    QFont f = font();
    f.setPointSizeF(value);
    setFont(f);
    for (QWidget* part : m_parts)
        part->setFont(f);
}

double CodedTextPanel::LineHeight() const {
    return QFontMetricsF(font()).height() * OnePixel(m_unit);
}

double CodedTextPanel::CaptionWidth(const QString& caption) const {
    return QFontMetricsF(font()).horizontalAdvance(caption) * OnePixel(m_unit);
}

int CodedTextPanel::CloseWidth() const {
    return int(m_close->width() * OnePixel(m_unit));
}

int CodedTextPanel::InnerWidth() const {
    return int(width() * OnePixel(m_unit));
}

void CodedTextPanel::MovePart(QWidget* part, int left, int top, int width, int height) {
    const double unit = OnePixel(m_unit);
    auto px = [unit](int value) { return int(platform::RoundHalfEven(value / unit)); };
    part->setGeometry(px(left), px(top), qMax(0, px(width)), qMax(0, px(height)));
}

void CodedTextPanel::PlaceParts(const std::vector<std::pair<QLabel*, PanelRect>>& labels,
                                const std::vector<std::pair<QWidget*, PanelRect>>& areas) {
    const double unit = OnePixel(m_unit);
    m_close->move(int(platform::RoundHalfEven((InnerWidth() - (CloseWidth() + 2 * unit)) / unit)),
                  2);
    for (const auto& [label, r] : labels)
        MovePart(label, r.left, r.top + 2, r.right - r.left + 1, r.bottom - r.top + 1);
    for (const auto& [area, r] : areas)
        MovePart(area, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
}

void CodedTextPanel::DrawThin3DBorderUC(QPainter& painter, bool Raised, quint32 CornerColor) {
    const double unit = OnePixel(m_unit);
    platform::PainterTarget target(painter, unit > 0 ? unit : 1.0);
    DrawThin3DBorder(target, unit, unit, m_lightColor, 0x505050u, Raised, CornerColor);
}

void CodedTextPanel::PaintAreaFrame(QPainter& painter) {
    platform::PainterTarget target(painter);
    DrawGrey3DFrame(target, CoordinateUnit::Pixels, false, m_backColor);
}

void CodedTextPanel::PaintAreaText(QWidget* area, QPainter& painter, const QString& text,
                                   bool wordWrapOff, bool revealCodes) {
    PaintAreaFrame(painter);
    const int w = area->width(), h = area->height();
    painter.fillRect(QRect(QPoint(1, 2), QPoint(w - 2, h - 2)),
                     platform::ToQColor(AreaBackColor(area)));
    if (!m_renderer) return;
    TarnTextbox::TarnText& renderer = *m_renderer;
    platform::PainterSurface surface(&painter);
    const double twips = platform::ScreenTwipsPerPixel;
    try {
        renderer.SetCanvas(&surface);
        renderer.SetDefaultFont(area->font().family());
        renderer.SetDefaultFontSize(float(area->font().pointSizeF()));
        if (wordWrapOff) renderer.SetWordWrap(false);
        if (revealCodes) renderer.SetRevealCodes(true);
        renderer.WriteParagraph(text, qint32(1 * twips), qint32(3 * twips), qint32((h - 1) * twips),
                                qint32((w - 3) * twips), 0, 0);
    } catch (...) {
        // A text that cannot be drawn leaves the frame and the background.
    }
    if (wordWrapOff) renderer.SetWordWrap(true);
    if (revealCodes) renderer.SetRevealCodes(false);
    renderer.SetCanvas(nullptr);
}

void CodedTextPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawThin3DBorderUC(painter, true, m_backColor);
}

void CodedTextPanel::resizeEvent(QResizeEvent*) {
    Relayout();
}

bool CodedTextPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (QWidget* area : m_areas) {
            if (area == watched) {
                QPainter painter(area);
                PaintArea(area, painter);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace TarnIndex
