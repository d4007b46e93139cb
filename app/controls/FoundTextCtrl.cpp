#include "app/controls/FoundTextCtrl.h"

#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr quint32 HatchColor = 0x909090u;

} // namespace

FoundTextCtrl::FoundTextCtrl(QWidget* parent)
    : CodedTextPanel(CoordinateUnit::Pixels, 0x909090u, parent),
      m_lblFind(AddLabel(QStringLiteral("lblFind"), QStringLiteral("Found Text:"))),
      m_lblReplace(AddLabel(QStringLiteral("lblReplace"), QStringLiteral("Replacement: "))),
      m_picFind(AddTextArea(QStringLiteral("picFind"), platform::vbInfoBackground)),
      m_picReplace(AddTextArea(QStringLiteral("picReplace"), platform::vbInfoBackground)) {
    cmdClose()->hide();
    connect(cmdClose(), &QPushButton::clicked, this, [this] { SetShowCloseButton(false); });
}

void FoundTextCtrl::Clear() {
    m_foundText.clear();
    m_replaceText.clear();
    m_picFind->update();
    m_picReplace->update();
}

void FoundTextCtrl::SetFoundLabel(const QString& value) {
    m_lblFind->setText(value);
}

void FoundTextCtrl::SetFoundText(const QString& value) {
    m_foundText = value;
    m_picFind->update();
}

void FoundTextCtrl::SetReplaceText(const QString& value) {
    m_replaceText = value;
    m_picReplace->update();
}

int FoundTextCtrl::QueryCtrlHeight(int Width) {
    const int h = int(platform::RoundHalfEven(LineHeight() + 4));
    const int lw = int(platform::RoundHalfEven(CaptionWidth(m_lblReplace->text()) + 2));
    m_rFindLabel = {6, 3, lw + 5, h + 2};
    m_rReplaceLabel = {6, h + 8, lw + 5, 2 * h + 7};
    m_rFind = {lw + 11, 3, Width - 6, h + 2};
    m_rReplace = {lw + 11, h + 8, Width - 6, 2 * h + 7};
    if (m_closeIsVisible) {
        m_rFind.right -= CloseWidth();
        m_rReplace.right -= CloseWidth();
    }
    return 2 * h + 11;
}

void FoundTextCtrl::Relayout() {
    QueryCtrlHeight(InnerWidth());
    PlaceParts({{m_lblFind, m_rFindLabel}, {m_lblReplace, m_rReplaceLabel}},
               {{m_picFind, m_rFind}, {m_picReplace, m_rReplace}});
}

void FoundTextCtrl::SetShowCloseButton(bool value) {
    if (value == m_showCloseButton && value == m_closeIsVisible) return;
    m_showCloseButton = m_closeIsVisible = value;
    emit RelayoutRequested();
    if (value) {
        Relayout();
        cmdClose()->show();
    } else {
        cmdClose()->hide();
        m_foundText.clear();
    }
}

void FoundTextCtrl::PaintArea(QWidget* area, QPainter& painter) {
    if (area == m_picReplace && m_findMode) {
        const int w = area->width(), h = area->height();
        for (int x = -2; x <= w; x += 5)
            platform::DrawLineExclusive(painter, x, 2, x + 7, h - 2, HatchColor);
        PaintAreaFrame(painter);
        return;
    }
    PaintAreaText(area, painter, area == m_picFind ? m_foundText : m_replaceText, true, false);
}

} // namespace TarnIndex
