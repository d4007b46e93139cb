#pragma once

#include "app/controls/OneAreaPanel.h"

namespace TarnIndex {

class TipsControlHost;

// A one-area panel for a tip, a warning or an error, its caption and background by kind.
// Its layout is in twips; its text area draws in pixels.
class TipsControl : public OneAreaPanel {
    Q_OBJECT
public:
    enum TipKind : qint32 { KindTip = 0, KindWarning = 1, KindError = 2 };

    explicit TipsControl(QWidget* parent = nullptr);

    // The host is not owned.
    void SetHost(TipsControlHost* host) { m_host = host; }
    void ShowTip(const QString& Text, qint32 Kind);
    // Sets the caption of the current kind first.
    int QueryCtrlHeight(int Width) override;

    qint32 Kind() const { return m_kind; }
    QLabel* lblLabel() const { return m_label; }
    QWidget* picText() const { return m_area; }

signals:
    void Closed();
    void Show();

protected:
    void PaintArea(QWidget* area, QPainter& painter) override;

private:
    TipsControlHost* m_host = nullptr;
    qint32 m_kind = KindTip;
    qint32 m_containerHeight = 0;
    qint32 m_containerWidth = 0;
};

} // namespace TarnIndex
