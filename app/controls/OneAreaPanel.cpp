#include "app/controls/OneAreaPanel.h"

#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <QLabel>
#include <QPushButton>

namespace TarnIndex {

OneAreaPanel::OneAreaPanel(CoordinateUnit unit, quint32 lightColor, const QString& labelName,
                           const QString& caption, const QString& areaName, QWidget* parent)
    : CodedTextPanel(unit, lightColor, parent), m_label(AddLabel(labelName, caption)),
      m_area(AddTextArea(areaName, platform::vbInfoBackground)) {}

void OneAreaPanel::Clear() {
    SetStoredText(QString());
}

void OneAreaPanel::SetLabel(const QString& value) {
    m_label->setText(value);
}

void OneAreaPanel::SetStoredText(const QString& value) {
    m_text = value;
    m_area->update();
}

int OneAreaPanel::QueryCtrlHeight(int Width) {
    const int h = int(platform::RoundHalfEven(2 * LineHeight() + 4));
    const int lw = int(platform::RoundHalfEven(CaptionWidth(m_label->text()) + 2));
    m_rLabel = {6, 3, lw + 5, h + 2};
    m_rArea = {lw + 11, 3, Width - 6 - CloseWidth(), h + 2};
    return h + 6;
}

void OneAreaPanel::Relayout() {
    QueryCtrlHeight(InnerWidth());
    PlaceParts({{m_label, m_rLabel}}, {{m_area, m_rArea}});
}

void OneAreaPanel::SetShowCloseButton(bool value) {
    if (value) return;
    emit RelayoutRequested();
    cmdClose()->hide();
    m_text.clear();
}

} // namespace TarnIndex
