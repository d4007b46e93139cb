#include "app/controls/RevealCodesCtrl.h"

#include <QPushButton>

namespace TarnIndex {

RevealCodesCtrl::RevealCodesCtrl(QWidget* parent)
    : OneAreaPanel(CoordinateUnit::Pixels, 0x808080u, QStringLiteral("lblFind"),
                   QStringLiteral("Reveal Codes:"), QStringLiteral("picFind"), parent) {
    connect(cmdClose(), &QPushButton::clicked, this, &RevealCodesCtrl::CloseClicked);
}

void RevealCodesCtrl::PaintArea(QWidget* area, QPainter& painter) {
    PaintAreaText(area, painter, Text(), false, true);
}

} // namespace TarnIndex
