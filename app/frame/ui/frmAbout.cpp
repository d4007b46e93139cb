#include "app/frame/ui/frmAbout.h"

#include "platform/draw/PaintTarget.h"
#include "platform/draw/PaletteColor.h"
#include "app/controls/Thin3DBorder.h"
#include "app/frame/ui/HelpDisplay.h"
#include "core/text/TarnText.h"
#include "platform/draw/PainterSurface.h"
#include "platform/system/Prompts.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace TarnIndex {

namespace {

constexpr quint32 kBackColor = 0xEAF4F4;

// The product title, drawn with the program's own text renderer.
class TitlePanel : public QWidget {
public:
    explicit TitlePanel(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picTitle"));
        setMinimumSize(320, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::PainterSurface surface(&painter);
        m_renderer.SetCanvas(&surface);
        m_renderer.SetForeColor(0);
        m_renderer.SetDefaultFont(QStringLiteral("Times New Roman"));
        m_renderer.SetDefaultFontSize(14);
        m_renderer.SetWordWrap(true);
        try {
            m_renderer.WriteParagraph(QStringLiteral("/b1Tarn Index/b0\u2122"), 0, 0, 15840, 12240,
                                      0, 0);
        } catch (...) {
            // A title that cannot be drawn leaves the panel empty.
        }
        m_renderer.SetCanvas(nullptr);
    }

private:
    TarnTextbox::TarnText m_renderer;
};

// The sunken grey frame around the logo.
class LogoPanel : public QWidget {
public:
    explicit LogoPanel(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picLogoBackground"));
        setFixedSize(52, 52);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::PainterTarget target(painter);
        DrawGrey3DFrame(target, CoordinateUnit::Pixels, false, kBackColor);
    }
};

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent), m_lblVersion(new QLabel(this)),
      m_cmdSysInfo(new QPushButton(QStringLiteral("System Info..."), this)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tarn Index"));
    platform::SetPaletteColor(this, QPalette::Window, kBackColor);
    setAutoFillBackground(true);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    const Help::ProgramVersion version = Help::CurrentVersion();
    m_lblVersion->setText(VersionCaption(version.Major, version.Minor, version.Revision));
    m_cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* logo = new LogoPanel(this);
    auto* icon = new QLabel(logo);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(windowIcon().pixmap(32, 32));
    icon->move(10, 10);

    auto* layout = new QGridLayout(this);
    layout->addWidget(logo, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new TitlePanel(this), 0, 1, 1, 2);
    layout->addWidget(m_lblVersion, 1, 1, 1, 2);
    layout->addWidget(ok, 2, 2);
    layout->addWidget(m_cmdSysInfo, 3, 2);
    setFixedSize(sizeHint());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &frmAbout::ShowSystemInformation);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QString frmAbout::VersionCaption(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void frmAbout::ShowSystemInformation() {
    static const char* const programs[] = {"gnome-system-monitor", "plasma-systemmonitor",
                                           "ksysguard", "hardinfo"};
    for (const char* name : programs) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
    }
    platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"));
}

} // namespace TarnIndex
