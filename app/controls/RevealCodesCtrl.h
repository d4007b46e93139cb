#pragma once

#include "app/controls/OneAreaPanel.h"

namespace TarnIndex {

// The reveal-codes bar: the text being edited with its formatting codes drawn as visible text.
class RevealCodesCtrl : public OneAreaPanel {
    Q_OBJECT
public:
    explicit RevealCodesCtrl(QWidget* parent = nullptr);

    void SetText(const QString& value) { SetStoredText(value); }

    QLabel* lblFind() const { return m_label; }
    QWidget* picFind() const { return m_area; }

signals:
    void CloseClicked();

protected:
    void PaintArea(QWidget* area, QPainter& painter) override;
};

} // namespace TarnIndex
