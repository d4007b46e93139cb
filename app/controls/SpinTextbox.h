#pragma once

#include "app/controls/ScaleUnits.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QLineEdit;
class QTimer;

namespace platform {
class PropertyBag;
}

namespace TarnIndex {

class SpinTextboxHost;
class SpinStrip;

// A single-line text box for a number with a measurement unit, with up and down spin buttons
// at its right edge and a one-pixel frame in the theme's colour. The text is the value: every
// read parses it and every write formats a number into it.
class SpinTextbox : public QWidget {
    Q_OBJECT
public:
    explicit SpinTextbox(QWidget* parent = nullptr);
    ~SpinTextbox() override;

    // The host is not owned; it must outlive the control or be reset.
    void SetHost(SpinTextboxHost* host) { m_host = host; }

    // Value.
    float GetValue(qint32 Unit);
    void SetValue(float Value, qint32 Unit);
    float Value() { return GetValue(m_defaultScaleSystem); }
    void SetValue(float Value) { SetValue(Value, m_defaultScaleSystem); }
    qint32 ScaleValue();
    QString Text() const;
    void SetText(const QString& value);
    QString SelText() const;
    void SetSelText(const QString& value);
    // The unit typed after the number (0 for none); with `adopt` it becomes the display unit.
    qint32 ApplyTypedUnit(bool adopt);
    // 0 adds SpinIncrement, 1 subtracts it, 2 only reformats.
    void StepValue(int mode);

    qint32 ScaleSystem() const { return m_scaleSystem; }
    void SetScaleSystem(qint32 value);
    qint32 DefaultScaleSystem() const { return m_defaultScaleSystem; }
    void SetDefaultScaleSystem(qint32 value);
    qint16 DecimalPlaces() const { return m_decimalPlaces; }
    void SetDecimalPlaces(qint16 value);
    float SpinIncrement() const { return m_spinIncrement; }
    void SetSpinIncrement(float value);
    bool AllowNegative() const { return m_allowNegative; }
    void SetAllowNegative(bool value);
    bool ScaleTextProperty() const { return m_scaleTextProperty; }
    void SetScaleTextProperty(bool value);
    bool ScaleValueProperty() const { return m_scaleValueProperty; }
    void SetScaleValueProperty(bool value);
    bool ShowScaleAbbr() const { return m_showScaleAbbr; }
    void SetShowScaleAbbr(bool value);
    bool DecimalComma() const { return m_decimalComma; }

    // Appearance and the inner text box.
    qint32 BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(qint32 value);
    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 value);
    qint32 XPTheme() const { return m_xpTheme; }
    void SetXPTheme(qint32 value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    bool HideSelection() const { return true; }
    qint32 Interval() const;
    void SetInterval(qint32 value);
    qint32 MaxLength() const;
    void SetMaxLength(qint32 value);
    qint32 SelStart() const;
    void SetSelStart(qint32 value);
    qint32 SelLength() const;
    void SetSelLength(qint32 value);
    qint32 SpinDelay() const { return m_spinDelay; }
    void SetSpinDelay(qint32 value);
    qint32 SpinInterval() const { return m_spinInterval; }
    void SetSpinInterval(qint32 value);
    QString ToolTipText() const;
    void SetToolTipText(const QString& value);
    qint32 WhatsThisHelpID() const { return m_whatsThisHelpID; }
    void SetWhatsThisHelpID(qint32 value);

    void Refresh();
    QString XPThemeColor() const;
    quint32 FrameColor() const { return m_frameColor; }

    // Button states: 1 raised, 2 pressed; last pressed: 1 upper, 2 lower.
    int UpButtonState() const { return m_upState; }
    int DownButtonState() const { return m_downState; }
    int LastPressed() const { return m_lastPressed; }
    // Height in pixels of the upper spin button for a strip of the given height.
    static int UpperButtonHeight(int stripHeight);

    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // The repeat timer's tick.
    void tmrSpin_Timer();
    // Mouse on the spin strip, Y in pixels from its top.
    void ButtonPressed(int y);
    void ButtonReleased(int y);
    void ButtonDoubleClicked();

    QLineEdit* txtSpin() const { return m_txtSpin; }
    QWidget* picSpin() const;
    QTimer* tmrSpin() const { return m_tmrSpin; }

signals:
    void Click();
    void DblClick();
    void Change();
    void PropertiesInitialized();
    void SpinRepeat();
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class SpinStrip;
    void Layout();
    void UpdateBorderColor();
    EmEnWidths MeasureEmEn() const;
    void PaintStrip(QPainter& painter, int stripWidth, int stripHeight);
    void DrawButton(bool upper, int state);
    void RepeatStep();
    void FocusTextFromSpin();
    void StepInDirection(int button);
    void TextChanged();
    void ApplyColors();
    void RaiseMouse(int kind, QMouseEvent* event);
    QFont AmbientFont() const;

    QLineEdit* m_txtSpin;
    SpinStrip* m_picSpin;
    QTimer* m_tmrSpin;
    SpinTextboxHost* m_host = nullptr;

    qint32 m_scaleSystem = suInch;
    qint32 m_defaultScaleSystem = suInch;
    qint16 m_decimalPlaces = 2;
    float m_spinIncrement = 0.1f;
    bool m_allowNegative = true;
    bool m_decimalComma = false;
    bool m_scaleTextProperty = false;
    bool m_scaleValueProperty = false;
    bool m_showScaleAbbr = true;
    QString m_emFont = QStringLiteral("MS Sans Serif");

    qint32 m_borderStyle = 1;
    quint32 m_backColor = 0x80000005u;
    quint32 m_foreColor = 0x80000008u;
    qint32 m_xpTheme = 0;
    quint32 m_frameColor = 0x00FF0000u;
    bool m_enabled = true;
    qint32 m_spinDelay = 300;
    qint32 m_spinInterval = 75;
    qint32 m_whatsThisHelpID = 0;

    int m_upState = 1;
    int m_downState = 1;
    int m_lastPressed = 1;
    bool m_selectionGuard = false;
};

} // namespace TarnIndex
