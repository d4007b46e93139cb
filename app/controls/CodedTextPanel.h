#pragma once

#include "app/controls/Thin3DBorder.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

// A layout rectangle in the panel's unit, both edges inclusive.
struct PanelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What the found-text, reveal-codes and tip panels share: caption labels on the left, text
// areas that draw coded text with its formatting through the shared text renderer, a close
// button "X" at the top right and the thin raised border.
class CodedTextPanel : public QWidget {
    Q_OBJECT
public:
    // The border of the panel, drawn with the painter of its paint event.
    void DrawThin3DBorderUC(QPainter& painter, bool Raised, quint32 CornerColor);
    void SetFontName(const QString& value);
    void SetFontSize(float value);
    // The layout for a width and the height the panel needs, in the panel's unit.
    virtual int QueryCtrlHeight(int Width) = 0;

    // The renderer the text areas draw through; without one they show frame and background.
    void SetRenderer(std::shared_ptr<TarnTextbox::TarnText> renderer);
    quint32 PanelBackColor() const { return m_backColor; }
    QPushButton* cmdClose() const { return m_close; }
    CoordinateUnit Unit() const { return m_unit; }

signals:
    // The main window should lay out its panels again.
    void RelayoutRequested();

protected:
    CodedTextPanel(CoordinateUnit unit, quint32 lightColor, QWidget* parent);

    // A caption label and its text area.
    QLabel* AddLabel(const QString& objectName, const QString& caption);
    QWidget* AddTextArea(const QString& objectName, quint32 backColor);
    void SetAreaBackColor(QWidget* area, quint32 color);
    quint32 AreaBackColor(const QWidget* area) const;

    // Text measures in the panel's unit, in the panel's font.
    double LineHeight() const;
    double CaptionWidth(const QString& caption) const;
    int CloseWidth() const;
    int InnerWidth() const;
    // Moves a part to a rectangle given in the panel's unit; a width or height below 0 is
    // taken as 0.
    void MovePart(QWidget* part, int left, int top, int width, int height);
    // Places the close button, each label at (left, top + 2) and each area at (left, top).
    void PlaceParts(const std::vector<std::pair<QLabel*, PanelRect>>& labels,
                    const std::vector<std::pair<QWidget*, PanelRect>>& areas);

    // Frame, background and text of an area; `wordWrapOff` and `revealCodes` switch the
    // renderer for this paint only.
    void PaintAreaText(QWidget* area, QPainter& painter, const QString& text, bool wordWrapOff,
                       bool revealCodes);
    void PaintAreaFrame(QPainter& painter);
    virtual void PaintArea(QWidget* area, QPainter& painter) = 0;
    virtual void Relayout() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CoordinateUnit m_unit;
    quint32 m_lightColor;
    quint32 m_backColor = 0x8000000Fu;
    QPushButton* m_close;
    std::vector<QWidget*> m_parts;
    std::vector<QWidget*> m_areas;
    std::shared_ptr<TarnTextbox::TarnText> m_renderer;
};

} // namespace TarnIndex
