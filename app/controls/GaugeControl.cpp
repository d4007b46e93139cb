#include "app/controls/GaugeControl.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PaletteColor.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace TarnIndex {

namespace {

int ToPixels(double twips) {
    return int(std::lround(twips / platform::ScreenTwipsPerPixel));
}

} // namespace

GaugeControl::GaugeControl(QWidget* parent)
    : QWidget(parent), m_percent(new QLabel(this)), m_fill(new QWidget(this)),
      m_px(std::nearbyint(platform::ScreenTwipsPerPixel)),
      m_py(std::nearbyint(platform::ScreenTwipsPerPixel)) {
    m_percent->setObjectName(QStringLiteral("mPercent"));
    m_fill->setObjectName(QStringLiteral("mFill"));
    m_fill->setAutoFillBackground(true);
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->raise();
    m_percent->installEventFilter(this);
    setFont(platform::MakeFont({QStringLiteral("Verdana"), 9.75}));
    ApplyFillColor();
    ApplyForeColor();
}

double GaugeControl::WidthTwips() const {
    return width() * platform::ScreenTwipsPerPixel;
}
double GaugeControl::HeightTwips() const {
    return height() * platform::ScreenTwipsPerPixel;
}

void GaugeControl::SetAppearance(qint16 value) {
    m_appearance = value;
    emit PropertyChanged(QStringLiteral("Appearance"));
    Relayout();
}

void GaugeControl::SetBorderStyle(qint16 value) {
    m_borderStyle = value;
    emit PropertyChanged(QStringLiteral("BorderStyle"));
    Relayout();
}

void GaugeControl::SetDisplay(qint32 value) {
    if (value == m_display) return;
    m_display = value;
    emit PropertyChanged(QStringLiteral("Display"));
    UpdateLabel();
}

void GaugeControl::SetCaption(const QString& value) {
    if (value == m_caption) return;
    m_caption = value;
    emit PropertyChanged(QStringLiteral("Caption"));
    UpdateLabel();
}

void GaugeControl::SetFillColor(quint32 value) {
    m_fillColor = value;
    emit PropertyChanged(QStringLiteral("FillColor"));
    ApplyFillColor();
}

void GaugeControl::ApplyFillColor() {
    platform::SetPaletteColor(m_fill, QPalette::Window, m_fillColor);
    if (m_shown) m_fill->update();
}

void GaugeControl::SetFont(const QFont& value) {
    setFont(value);
    m_percent->setFont(value);
    emit PropertyChanged(QStringLiteral("Font"));
    Relayout();
}

void GaugeControl::SetForeColor(quint32 value) {
    m_foreColor = value;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    ApplyForeColor();
}

void GaugeControl::ApplyForeColor() {
    platform::SetPaletteColor(this, QPalette::WindowText, m_foreColor);
    platform::SetPaletteColor(m_percent, QPalette::WindowText, m_foreColor);
}

void GaugeControl::SetValue(float value) {
    if (value == m_value) return;
    m_value = value;
    emit PropertyChanged(QStringLiteral("Value"));
    Recalculate(false);
}

void GaugeControl::SetMaxValue(float value) {
    if (value == m_maxValue) return;
    m_maxValue = value;
    emit PropertyChanged(QStringLiteral("MaxValue"));
    Recalculate(true);
}

void GaugeControl::Recalculate(bool force) {
    if (m_maxValue >= m_value && m_maxValue != 0) {
        m_fraction = m_value / m_maxValue;
        const qint16 step = platform::SaturateInt(double(m_fraction) * 200);
        if (!force && step == m_lastStep) return;
        m_lastStep = step;
        m_fillWidth = (WidthTwips() - m_px) * m_fraction;
        PlaceFill();
        UpdateLabel();
    } else {
        m_fillWidth = 0;
        PlaceFill();
    }
}

void GaugeControl::UpdateLabel() {
    switch (m_display) {
    case DisplayNone:
        m_percent->hide();
        break;
    case DisplayCaption:
        m_percent->setText(m_caption);
        m_percent->show();
        break;
    case DisplayPercent: {
        QString text = QString::number(double(m_fraction) * 100, 'f', 2);
        text.replace(u'.', platform::UserLocale().decimalPoint());
        m_percent->setText(text + u'%');
        m_percent->show();
        break;
    }
    default:
        break;
    }
}

void GaugeControl::PlaceFill() {
    m_fill->setGeometry(ToPixels(m_fillLeft), ToPixels(m_fillTop), qMax(0, ToPixels(m_fillWidth)),
                        qMax(0, ToPixels(m_fillHeight)));
}

void GaugeControl::Relayout() {
    const double w = WidthTwips(), h = HeightTwips();
    m_shown = true;
    UpdateLabel();
    const double lineHeight =
        QFontMetricsF(m_percent->font()).height() * platform::ScreenTwipsPerPixel;
    double labelLeft = 0, labelHeight = lineHeight + m_py, labelWidth = w;
    if (m_borderStyle == 1) {
        labelLeft = m_px;
        labelHeight = lineHeight - m_py;
        labelWidth = w - m_px;
    }
    m_percent->setGeometry(ToPixels(labelLeft), ToPixels((h - labelHeight) / 2),
                           qMax(0, ToPixels(labelWidth)), qMax(0, ToPixels(labelHeight)));
    if (m_borderStyle == 1) {
        m_fillLeft = m_px;
        m_fillTop = m_py;
        m_fillHeight = h - m_py;
    } else {
        m_fillLeft = m_fillTop = 0;
        m_fillHeight = h + m_py;
    }
    DrawBorder();
    Recalculate(true);
}

void GaugeControl::resizeEvent(QResizeEvent*) {
    Relayout();
}

void GaugeControl::DrawBorder() {
    update();
}

void GaugeControl::paintEvent(QPaintEvent*) {
    if (m_borderStyle == 0) return;
    QPainter painter(this);
    platform::PainterTarget target(painter, platform::ScreenTwipsPerPixel);
    const double w = std::nearbyint(WidthTwips()), h = std::nearbyint(HeightTwips());
    const quint32 shadow = m_appearance == 1 ? quint32(platform::vbButtonShadow) : 0u;
    const quint32 highlight = m_appearance == 1 ? quint32(platform::vb3DHighlight) : 0u;
    target.Line(0, 0, w - m_px, 0, shadow);
    target.Line(0, 0, 0, h - m_py, shadow);
    target.Line(w - m_px, 0, w - m_px, h - m_py, highlight);
    target.Line(w - m_px, h - m_py, 0, h - m_py, highlight);
}

bool GaugeControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_percent) {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const qint16 button = qint16(mouse->button() & 7);
            const qint16 shift = qint16(platform::ShiftMaskFromModifiers(mouse->modifiers()));
            const float x = float(mouse->position().x() * platform::ScreenTwipsPerPixel);
            const float y = float(mouse->position().y() * platform::ScreenTwipsPerPixel);
            if (type == QEvent::MouseButtonPress) {
                emit MouseDown(button, shift, x, y);
            } else {
                emit MouseUp(button, shift, x, y);
                if (m_percent->rect().contains(mouse->position().toPoint())) emit Click();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Persistence.

QFont GaugeControl::AmbientFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void GaugeControl::InitProperties() {
    m_display = DisplayPercent;
    m_borderStyle = 1;
    m_appearance = 1;
    m_value = 50;
    m_maxValue = 100;
    m_caption.clear();
    m_fillColor = 0xFFFF00u;
    m_foreColor = 0x8000000Fu;
    ApplyForeColor();
    ApplyFillColor();
    Relayout();
}

void GaugeControl::ReadProperties(const platform::PropertyBag& bag) {
    auto read = [&bag](const char* key, const QVariant& fallback) {
        return bag.ReadProperty(QString::fromLatin1(key), fallback);
    };
    m_display = read("DisplayMode", 2).toInt();
    m_borderStyle = qint16(read("BorderStyle", 1).toInt());
    m_appearance = qint16(read("Appearance", 1).toInt());
    m_value = read("Value", 0.0f).toFloat();
    m_maxValue = read("MaxValue", 100.0f).toFloat();
    m_caption = read("Caption", QString()).toString();
    m_fillColor = read("FillColor", 0xFFFF00u).toUInt();
    m_foreColor = read("ForeColor", 0x8000000Fu).toUInt();
    const QFont font = read("Font", AmbientFont()).value<QFont>();
    setFont(font);
    m_percent->setFont(font);
    ApplyForeColor();
    ApplyFillColor();
    Relayout();
}

void GaugeControl::WriteProperties(platform::PropertyBag& bag) const {
    auto write = [&bag](const char* key, const QVariant& value, const QVariant& fallback) {
        bag.WriteProperty(QString::fromLatin1(key), value, fallback);
    };
    write("DisplayMode", m_display, 2);
    write("BorderStyle", m_borderStyle, 1);
    write("Appearance", m_appearance, 1);
    write("Value", m_value, 0.0f);
    write("MaxValue", m_maxValue, 100.0f);
    write("Caption", m_caption, QString());
    write("FillColor", m_fillColor, 0xFFFF00u);
    write("ForeColor", m_foreColor, 0x8000000Fu);
    write("Font", m_percent->font(), AmbientFont());
}

} // namespace TarnIndex
