#include "app/frame/ui/frmTips.h"

#include "app/config/Folders.h"
#include "app/config/ProgramConfigV7.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/Thin3DBorder.h"
#include "core/format/SettingsRecord.h"
#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SystemColors.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace TarnIndex {

namespace {

const QString kSection = QStringLiteral("Tips");

// A rectangle of the panel in pixels, as the renderer's tipsTwips.
qint32 tipsTwips(int pixels) {
    return qint32(pixels * platform::ScreenTwipsPerPixel);
}

} // namespace

TipPanel::TipPanel(QWidget* parent)
    : QWidget(parent), m_renderer(std::make_unique<TarnTextbox::TarnText>()) {
    setMinimumSize(320, 160);
    m_renderer->SetWordWrap(true);
    // Colour 6 is the heading's blue.
    m_renderer->Colors()->SetColor(6, 0xFF7F00);
}

TipPanel::~TipPanel() = default;

void TipPanel::SetText(const QString& text) {
    m_text = text;
    // The tip as it reads, for whatever reads the window rather than looks at it.
    try {
        setAccessibleName(m_renderer->PlainText(text));
    } catch (const platform::Error&) {
        setAccessibleName(text);
    }
    update();
}

void TipPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), platform::ToQColor(platform::vbInfoBackground));
    platform::PainterTarget frame(painter);
    DrawGrey3DFrame(frame, CoordinateUnit::Pixels, false,
                    platform::ResolveColor(platform::vbButtonFace));
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    painter.drawPixmap(12, 12, icon.pixmap(32, 32));

    platform::PainterSurface surface(&painter);
    m_renderer->SetCanvas(&surface);
    const qint32 bottom = tipsTwips(height() - 12);
    const qint32 right = tipsTwips(width() - 12);
    try {
        m_renderer->SetForeColor(0);
        m_renderer->SetDefaultFont(QStringLiteral("Times New Roman"));
        m_renderer->SetDefaultFontSize(14);
        m_renderer->WriteParagraph(QStringLiteral("/y6/b1Did you know that.../b0/y0"), tipsTwips(12),
                                   tipsTwips(60), bottom, right, 0, 0);
        m_renderer->SetDefaultFont(QStringLiteral("Arial"));
        m_renderer->SetDefaultFontSize(10);
        m_renderer->WriteParagraph(m_text, tipsTwips(50), tipsTwips(60), bottom, right, 0, 0);
    } catch (...) {
        // A tip that cannot be drawn leaves the panel and its heading.
    }
    m_renderer->SetCanvas(nullptr);
}

frmTips::frmTips(ProgramSettings& settings, const QString& folder, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_tipsFile(std::make_unique<ProgramConfigV7>()),
      m_lblTip(new TipPanel(this)),
      m_chkShowAgain(
          new QCheckBox(QStringLiteral("&Show tips next time I start Tarn Index"), this)),
      m_cmdPrevious(new QPushButton(QStringLiteral("<"), this)),
      m_cmdNext(new QPushButton(QStringLiteral(">"), this)),
      m_cmdClose(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(QStringLiteral("Tip of the day"));
    m_lblTip->setObjectName(QStringLiteral("lblTip"));
    m_chkShowAgain->setObjectName(QStringLiteral("chkShowAgain"));
    m_cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblTip, 0, 0, 1, 4);
    layout->addWidget(m_chkShowAgain, 1, 0);
    layout->addWidget(m_cmdPrevious, 1, 1);
    layout->addWidget(m_cmdNext, 1, 2);
    layout->addWidget(m_cmdClose, 1, 3);
    resize(440, 260);

    connect(m_cmdNext, &QPushButton::clicked, this, &frmTips::cmdNext_Click);
    connect(m_cmdPrevious, &QPushButton::clicked, this, &frmTips::cmdPrevious_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // The user's choice stands even when the tips file is missing.
    m_chkShowAgain->setChecked(m_settings.ShowTips);
    const QString path = (folder.isEmpty() ? Application::GetCommonDataFolder() : folder) +
                         QStringLiteral("Tips.ini");
    qint16 errorCode = 0;
    m_loaded = m_tipsFile->OpenCfg(path, errorCode);
    if (!m_loaded)
        platform::MsgBox(QStringLiteral("Tarn Index could not find the 'Tips of the day' database. "
                                        "Please reinstall Tarn Index to restore this file."),
                         platform::vbOKOnly, QStringLiteral("Error"));
    FirstActivation();
}

frmTips::~frmTips() {
    if (!m_stored) {
        m_settings.LastTip = m_current;
        m_settings.ShowTips = m_chkShowAgain->isChecked();
    }
}

QString frmTips::ReadTip(const QString& key, const QString& Default) {
    bool found = false;
    m_tipsFile->FindSection(kSection, found);
    if (!found) return Default;
    QVariant value;
    m_tipsFile->FindEntry(key, value, found);
    return found ? value.toString() : Default;
}

void frmTips::FirstActivation() {
    if (m_activated) return;
    m_activated = true;
    if (!m_loaded) return;
    try {
        m_count = Galley::TextToInt16(ReadTip(QStringLiteral("Count"), QStringLiteral("0")));
    } catch (const platform::Error&) {
        m_count = 0;
    }
    if (m_count <= 0) return;
    m_current = qint16(m_settings.LastTip + 1);
    if (m_current > m_count || m_current < 1) m_current = 1;
    ShowCurrentTip();
}

void frmTips::ShowCurrentTip() {
    m_text = ReadTip(QString::number(m_current), {});
    m_lblTip->SetText(m_text);
    setWindowTitle(QStringLiteral("Tip of the Day #%1").arg(m_current));
}

void frmTips::cmdNext_Click() {
    if (m_count <= 0) return;
    m_current = qint16(m_current + 1 > m_count ? 1 : m_current + 1);
    ShowCurrentTip();
}

void frmTips::cmdPrevious_Click() {
    if (m_count <= 0) return;
    m_current = qint16(m_current - 1 < 1 ? m_count : m_current - 1);
    ShowCurrentTip();
}

void frmTips::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Without its tips file the dialog ends as soon as it shows.
    if (!m_loaded) QTimer::singleShot(0, this, &QDialog::reject);
}

void frmTips::done(int result) {
    // Form_Unload: however the dialog closes, it remembers the tip and the check box.
    if (!m_stored) {
        m_stored = true;
        m_settings.LastTip = m_current;
        m_settings.ShowTips = m_chkShowAgain->isChecked();
    }
    QDialog::done(result);
}

} // namespace TarnIndex
