#include "app/controls/TipsControl.h"

#include "app/controls/TipsControlHost.h"
#include "platform/system/SystemColors.h"

#include <QLabel>
#include <QPushButton>

namespace TarnIndex {

namespace {

struct KindLook {
    const char16_t* caption;
    quint32 backColor;
};

// Caption and background of each kind; other kinds keep the current ones.
const KindLook* LookOf(qint32 kind) {
    static const KindLook looks[] = {
        {u"Tip:", platform::vbInfoBackground},
        {u"Warning:", 0xFFF5EAu},
        {u"Error:", 0xC0C0FFu},
    };
    return kind >= 0 && kind <= 2 ? &looks[kind] : nullptr;
}

} // namespace

TipsControl::TipsControl(QWidget* parent)
    : OneAreaPanel(CoordinateUnit::Twips, 0x808080u, QStringLiteral("lblLabel"),
                   QStringLiteral("Tip:"), QStringLiteral("picText"), parent) {
    connect(cmdClose(), &QPushButton::clicked, this, &TipsControl::Closed);
}

void TipsControl::ShowTip(const QString& Text, qint32 Kind) {
    m_kind = Kind;
    SetStoredText(Text); // the repaint it asks for comes after the host's answer
    if (m_host) m_host->QueryContainerHeightAndWidth(m_containerHeight, m_containerWidth);
}

int TipsControl::QueryCtrlHeight(int Width) {
    if (const KindLook* look = LookOf(m_kind)) m_label->setText(QString::fromUtf16(look->caption));
    return OneAreaPanel::QueryCtrlHeight(Width);
}

void TipsControl::PaintArea(QWidget* area, QPainter& painter) {
    if (const KindLook* look = LookOf(m_kind)) {
        if (AreaBackColor(area) != look->backColor) SetAreaBackColor(area, look->backColor);
    }
    // The renderer's word wrap stays as it is set.
    PaintAreaText(area, painter, Text(), false, false);
}

} // namespace TarnIndex
