#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

namespace platform {
class PropertyBag;
}

namespace TarnIndex {

// The progress bar: a bar filled from the left in proportion to Value / MaxValue with a label
// across it showing a caption or the percentage. Lengths are twips.
class GaugeControl : public QWidget {
    Q_OBJECT
public:
    enum DisplayMode : qint32 { DisplayNone = 0, DisplayCaption = 1, DisplayPercent = 2 };

    explicit GaugeControl(QWidget* parent = nullptr);

    qint16 Appearance() const { return m_appearance; }
    void SetAppearance(qint16 value);
    qint16 BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(qint16 value);
    qint32 Display() const { return m_display; }
    void SetDisplay(qint32 value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    quint32 FillColor() const { return m_fillColor; }
    void SetFillColor(quint32 value);
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    void DrawBorder();
    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 value);
    WId Hwnd() const { return winId(); }
    float Value() const { return m_value; }
    void SetValue(float value);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float value);

    // The filled rectangle's width in twips, as the last recalculation set it.
    double FillWidth() const { return m_fillWidth; }
    QLabel* mPercent() const { return m_percent; }
    QWidget* mFill() const { return m_fill; }

    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

signals:
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Recalculate(bool force);
    void UpdateLabel();
    void ApplyFillColor();
    void ApplyForeColor();
    void Relayout();
    void PlaceFill();
    double WidthTwips() const;
    double HeightTwips() const;
    QFont AmbientFont() const;

    QLabel* m_percent;
    QWidget* m_fill;
    float m_value = 0;
    float m_maxValue = 100;
    float m_fraction = 0;
    qint16 m_lastStep = 0;
    QString m_caption;
    qint32 m_display = DisplayPercent;
    quint32 m_fillColor = 0xFFFF00u;
    quint32 m_foreColor = 0x8000000Fu;
    qint16 m_appearance = 1;
    qint16 m_borderStyle = 1;
    double m_px;
    double m_py;
    bool m_shown = false;
    double m_fillLeft = 0, m_fillTop = 0, m_fillHeight = 0, m_fillWidth = 0;
};

} // namespace TarnIndex
