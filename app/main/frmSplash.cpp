#include "app/main/frmSplash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace TarnIndex {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 247;

QPixmap IconPicture() {
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(QColor(0x1F, 0x4E, 0x79));
    QPainter painter(&icon);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(icon.rect(), Qt::AlignCenter, QStringLiteral("T"));
    return QPixmap::fromImage(icon);
}

} // namespace

QImage SplashPicture() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    QPainter painter(&picture);
    QLinearGradient backdrop(0, 0, 0, kHeight);
    backdrop.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    backdrop.setColorAt(1, QColor(0x9D, 0xC3, 0xE6));
    painter.fillRect(picture.rect(), backdrop);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(44);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 70, kWidth, 60), Qt::AlignCenter, QStringLiteral("Tarn Index"));
    return picture;
}

frmSplash::frmSplash(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_showMainWindow(std::move(showMainWindow)), m_imgIcon(new QLabel(this)),
      m_lblVersion(new QLabel(QStringLiteral("Version 7.0"), this)), m_tmrSplash(new QTimer(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kWidth, kHeight);
    m_imgIcon->setObjectName(QStringLiteral("ImgIcon"));
    m_imgIcon->setPixmap(IconPicture());
    m_imgIcon->setGeometry(kWidth - 52, 20, 32, 32);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setAutoFillBackground(true);
    QPalette palette = m_lblVersion->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::WindowText));
    m_lblVersion->setPalette(palette);
    m_lblVersion->adjustSize();
    m_lblVersion->move(20, 224);
    for (QWidget* child : {static_cast<QWidget*>(m_imgIcon), static_cast<QWidget*>(m_lblVersion)})
        child->installEventFilter(this);

    m_tmrSplash->setObjectName(QStringLiteral("tmrSplash"));
    m_tmrSplash->setInterval(2000);
    connect(m_tmrSplash, &QTimer::timeout, this, &frmSplash::tmrSplash_Timer);

    // Centred on the screen at its design size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
    }
}

frmSplash::~frmSplash() = default;

void frmSplash::tmrSplash_Timer() {
    if (std::exchange(m_done, true)) return;
    m_tmrSplash->stop();
    close();
    if (m_showMainWindow) m_showMainWindow();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, SplashPicture());
}

void frmSplash::mousePressEvent(QMouseEvent*) {
    tmrSplash_Timer();
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    tmrSplash_Timer();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        tmrSplash_Timer();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace TarnIndex
