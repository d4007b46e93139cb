#include "app/controls/HelpButton.h"

#include "app/controls/HelpButtonHost.h"
#include "platform/draw/PaintTarget.h"
#include "platform/system/Help.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace TarnIndex {

namespace {

constexpr int ButtonPixels = 18; // 270 twips
constexpr quint32 LightColor = 0xC0C0C0u;
constexpr quint32 DarkColor = 0x808080u;

// A yellow question mark with a black outline and dark-yellow shading on a transparent ground.
QPixmap QuestionMarkIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    QPainterPath path;
    path.addText(3, 14, font, QStringLiteral("?"));
    painter.translate(1, 1);
    painter.fillPath(path, QColor(128, 128, 0));
    painter.translate(-1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPath(path);
    return pixmap;
}

} // namespace

const char* HelpButton::HelpContextProperty = "HelpContextID";

HelpButton::HelpButton(QWidget* parent)
    : QWidget(parent), m_icons(new QLabel(this)), m_timer(new QTimer(this)) {
    m_icons->setObjectName(QStringLiteral("Icons"));
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_icons->hide();
    m_icons->setGeometry(1, 1, 16, 16);
    m_icons->setPixmap(QuestionMarkIcon());
    m_icons->show();
    m_icons->installEventFilter(this);
    resize(ButtonPixels, ButtonPixels);
    connect(m_timer, &QTimer::timeout, this, [this] { Timer_Timer(); });
    m_timer->start(50);
}

void HelpButton::SetImage(const QPixmap& source) {
    if (!source.isNull()) m_icons->setPixmap(source);
}

QPoint HelpButton::CursorPos() const {
    return QCursor::pos();
}

void HelpButton::Timer_Timer() {
    const QPoint offset = mapFromGlobal(CursorPos());
    const bool over =
        offset.x() >= 0 && offset.x() < width() && offset.y() >= 0 && offset.y() < height();
    const qint32 state = m_leftButton == 1 ? Pressed : over ? Hover : Normal;
    if (state != m_buttonState) {
        m_buttonState = state;
        update();
    }
}

void HelpButton::paintEvent(QPaintEvent*) {
    if (width() != ButtonPixels || height() != ButtonPixels) resize(ButtonPixels, ButtonPixels);
    if (m_buttonState != Hover && m_buttonState != Pressed) return;
    const quint32 topLeft = m_buttonState == Hover ? LightColor : DarkColor;
    const quint32 bottomRight = m_buttonState == Hover ? DarkColor : LightColor;
    QPainter painter(this);
    const int last = ButtonPixels - 1;
    platform::DrawLineExclusive(painter, 0, 0, last, 0, topLeft);
    platform::DrawLineExclusive(painter, 0, 0, 0, last, topLeft);
    platform::DrawLineExclusive(painter, last, 0, last, last, bottomRight);
    platform::DrawLineExclusive(painter, 0, last, last, last, bottomRight);
}

void HelpButton::ButtonsDown(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) m_leftButton = 1;
    if (buttons & Qt::RightButton) m_rightButton = 1;
}

void HelpButton::ButtonUp(Qt::MouseButton button) {
    if (button == Qt::LeftButton) m_leftButton = 0;
    if (button == Qt::RightButton) m_rightButton = 0;
}

void HelpButton::mousePressEvent(QMouseEvent* event) {
    ButtonsDown(event->buttons());
}
void HelpButton::mouseReleaseEvent(QMouseEvent* event) {
    ButtonUp(event->button());
}

bool HelpButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_icons) {
        if (event->type() == QEvent::MouseButtonPress) {
            ButtonsDown(static_cast<QMouseEvent*>(event)->buttons());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            ButtonUp(mouse->button());
            if (mouse->button() == Qt::LeftButton &&
                m_icons->rect().contains(mouse->position().toPoint()))
                Icons_Click();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpButton::Icons_Click() {
    const QWidget* form = window();
    if (m_host && m_host->PDFHelp())
        platform::ShowPDFHelp(form->objectName() + m_topicSuffix);
    else
        platform::ShowHtmlHelp(form->property(HelpContextProperty).toInt());
}

} // namespace TarnIndex
