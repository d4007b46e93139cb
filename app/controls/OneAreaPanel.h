#pragma once

#include "app/controls/CodedTextPanel.h"

namespace TarnIndex {

// A text panel with one caption and one text area, whose close button, once hidden, stays
// hidden.
class OneAreaPanel : public CodedTextPanel {
    Q_OBJECT
public:
    void Clear();
    void SetLabel(const QString& value);
    int QueryCtrlHeight(int Width) override;
    bool ShowCloseButton() const { return true; }
    void SetShowCloseButton(bool value);
    QString Text() const { return m_text; }

protected:
    OneAreaPanel(CoordinateUnit unit, quint32 lightColor, const QString& labelName,
                 const QString& caption, const QString& areaName, QWidget* parent);
    void Relayout() override;
    void SetStoredText(const QString& value);

    QLabel* const m_label;
    QWidget* const m_area;

private:
    QString m_text;
    PanelRect m_rLabel, m_rArea;
};

} // namespace TarnIndex
