#include "app/controls/SpinTextbox.h"

#include "app/controls/SpinTextboxHost.h"
#include "controls/textbox/ThemeBorder.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PaletteColor.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <optional>

namespace TarnIndex {

namespace {

constexpr int StripWidth = 16;
constexpr int FirstRepeatDelay = 300;
constexpr int RepeatInterval = 75;

} // namespace

// The strip of the two spin buttons, painted and handled by the control.
class SpinStrip : public QWidget {
public:
    explicit SpinStrip(SpinTextbox* owner) : QWidget(owner), m_owner(owner) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_owner->PaintStrip(painter, width(), height());
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_owner->ButtonPressed(int(event->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        m_owner->ButtonReleased(int(event->position().y()));
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_owner->ButtonDoubleClicked(); }

private:
    SpinTextbox* m_owner;
};

SpinTextbox::SpinTextbox(QWidget* parent)
    : QWidget(parent), m_txtSpin(new QLineEdit(this)), m_picSpin(new SpinStrip(this)),
      m_tmrSpin(new QTimer(this)) {
    m_txtSpin->setObjectName(QStringLiteral("txtSpin"));
    m_picSpin->setObjectName(QStringLiteral("picSpin"));
    m_tmrSpin->setObjectName(QStringLiteral("tmrSpin"));
    m_decimalComma = LocaleUsesDecimalComma();
    UpdateBorderColor();
    setFont(platform::MakeFont({QStringLiteral("MS Sans Serif"), 8.0}));
    m_txtSpin->setFrame(false);
    m_txtSpin->installEventFilter(this);
    setFocusProxy(m_txtSpin);
    ApplyColors();
    connect(m_txtSpin, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    connect(m_tmrSpin, &QTimer::timeout, this, [this] { tmrSpin_Timer(); });
    resize(80, 21);
}

SpinTextbox::~SpinTextbox() = default;

QWidget* SpinTextbox::picSpin() const {
    return m_picSpin;
}

// Value.

EmEnWidths SpinTextbox::MeasureEmEn() const {
    const QFontMetricsF metrics(font());
    EmEnWidths widths;
    widths.em = float(metrics.horizontalAdvance(QStringLiteral("M")) / platform::ScreenDotsPerInch);
    widths.en = float(metrics.horizontalAdvance(QStringLiteral("N")) / platform::ScreenDotsPerInch);
    return widths;
}

float SpinTextbox::GetValue(qint32 Unit) {
    const EmEnWidths widths = MeasureEmEn();
    ApplyTypedUnit(true);
    const double number = ReadMeasurement(m_txtSpin->text(), m_decimalComma);
    // A number beyond single precision fails to read, as does its conversion: the value is 0.
    if (!platform::FitsInSingle(number)) return 0;
    return ConvertUnits(float(number), m_scaleSystem, Unit, widths).value_or(0.0f);
}

void SpinTextbox::SetValue(float Value, qint32 Unit) {
    // A value that is not finite in the shown unit is not written: the text stays.
    const std::optional<float> number = ConvertUnits(Value, Unit, m_scaleSystem, MeasureEmEn());
    if (!number) return;
    m_txtSpin->setText(GeneralFormat(*number, true, m_decimalComma) +
                       ScaleAbbreviation(m_scaleSystem));
    emit PropertyChanged(QStringLiteral("Value"));
    StepValue(2);
}

qint32 SpinTextbox::ScaleValue() {
    const double number = ReadMeasurement(m_txtSpin->text(), m_decimalComma);
    if (platform::FitsInSingle(number)) SetValue(float(number));
    return 0;
}

QString SpinTextbox::Text() const {
    QString text = m_txtSpin->text();
    if (m_decimalComma) text.replace(u',', u'.');
    return text;
}

void SpinTextbox::SetText(const QString& value) {
    if (!std::isfinite(ReadMeasurement(value, m_decimalComma))) return;
    QString assigned = value;
    if (m_decimalComma)
        assigned = FormatStepNumber(ReadMeasurement(assigned, true), m_decimalPlaces, true);
    const double number = ReadMeasurement(assigned, m_decimalComma);
    if (!m_allowNegative && number < 0) return;
    const qint32 shownUnit = ApplyTypedUnit(false);
    m_txtSpin->setText(GeneralFormat(number, false, m_decimalComma));
    emit PropertyChanged(QStringLiteral("Text"));
    StepValue(2);
    if (shownUnit != m_scaleSystem) {
        m_scaleSystem = shownUnit;
        qint32 unit = shownUnit;
        if (m_host) m_host->ScaleSystemChange(unit);
    }
}

QString SpinTextbox::SelText() const {
    return m_txtSpin->selectedText();
}

void SpinTextbox::SetSelText(const QString& value) {
    if (!m_allowNegative && ReadMeasurement(value, m_decimalComma) < 0) return;
    m_txtSpin->insert(value);
    emit PropertyChanged(QStringLiteral("SelText"));
}

qint32 SpinTextbox::ApplyTypedUnit(bool adopt) {
    qint32 unit = RecognizeTypedUnit(m_txtSpin->text(), m_scaleSystem);
    if (adopt && unit != m_scaleSystem && unit != 0) {
        if (m_host) m_host->ScaleSystemChange(unit);
        if (unit != 0) m_scaleSystem = unit;
    }
    return unit;
}

void SpinTextbox::StepValue(int mode) {
    double number = ReadMeasurement(m_txtSpin->text(), m_decimalComma);
    if (mode == 0) number += double(m_spinIncrement);
    if (mode == 1) number -= double(m_spinIncrement);
    // A number too large to read or to step leaves the text as it is.
    if (!std::isfinite(number)) return;
    const QString formatted = FormatStepNumber(number, m_decimalPlaces, m_decimalComma);
    if (!m_allowNegative && ReadMeasurement(formatted, m_decimalComma) < 0) return;
    m_txtSpin->setText(formatted + ScaleAbbreviation(m_scaleSystem));
}

void SpinTextbox::TextChanged() {
    emit Change();
    ApplyTypedUnit(true);
}

// Plain properties: each write stores the value and names the property changed.

#define TARN_PLAIN_SETTER(Name, member, Type)                                                      \
    void SpinTextbox::Set##Name(Type value) {                                                      \
        member = value;                                                                            \
        emit PropertyChanged(QStringLiteral(#Name));                                               \
    }

TARN_PLAIN_SETTER(ScaleSystem, m_scaleSystem, qint32)
TARN_PLAIN_SETTER(DefaultScaleSystem, m_defaultScaleSystem, qint32)
TARN_PLAIN_SETTER(DecimalPlaces, m_decimalPlaces, qint16)
TARN_PLAIN_SETTER(SpinIncrement, m_spinIncrement, float)
TARN_PLAIN_SETTER(AllowNegative, m_allowNegative, bool)
TARN_PLAIN_SETTER(ScaleTextProperty, m_scaleTextProperty, bool)
TARN_PLAIN_SETTER(ScaleValueProperty, m_scaleValueProperty, bool)
TARN_PLAIN_SETTER(ShowScaleAbbr, m_showScaleAbbr, bool)
TARN_PLAIN_SETTER(SpinDelay, m_spinDelay, qint32)
TARN_PLAIN_SETTER(SpinInterval, m_spinInterval, qint32)
TARN_PLAIN_SETTER(WhatsThisHelpID, m_whatsThisHelpID, qint32)

#undef TARN_PLAIN_SETTER

// Appearance.

void SpinTextbox::ApplyColors() {
    platform::SetPaletteColor(m_txtSpin, QPalette::Base, m_backColor);
    platform::SetPaletteColor(m_txtSpin, QPalette::Text, m_foreColor);
}

void SpinTextbox::SetBorderStyle(qint32 value) {
    m_borderStyle = value;
    emit PropertyChanged(QStringLiteral("BorderStyle"));
    Layout();
    update();
}

void SpinTextbox::SetBackColor(quint32 value) {
    m_backColor = value;
    ApplyColors();
    emit PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void SpinTextbox::SetForeColor(quint32 value) {
    m_foreColor = value;
    ApplyColors();
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void SpinTextbox::SetXPTheme(qint32 value) {
    m_xpTheme = value;
    emit PropertyChanged(QStringLiteral("XPTheme"));
    UpdateBorderColor();
    update();
}

void SpinTextbox::SetEnabled(bool value) {
    m_enabled = value;
    m_txtSpin->setEnabled(value);
    m_picSpin->setEnabled(value);
    // The frame shows the state the control is in now.
    UpdateBorderColor();
    emit PropertyChanged(QStringLiteral("Enabled"));
    update();
}

void SpinTextbox::SetFont(const QFont& value) {
    setFont(value);
    m_txtSpin->setFont(value);
    emit PropertyChanged(QStringLiteral("Font"));
    Layout();
    update();
}

qint32 SpinTextbox::Interval() const {
    return m_tmrSpin->interval();
}
void SpinTextbox::SetInterval(qint32 value) {
    m_tmrSpin->setInterval(value);
    emit PropertyChanged(QStringLiteral("Interval"));
}
qint32 SpinTextbox::MaxLength() const {
    const int length = m_txtSpin->maxLength();
    return length >= 32767 ? 0 : length;
}
void SpinTextbox::SetMaxLength(qint32 value) {
    m_txtSpin->setMaxLength(value > 0 ? value : 32767);
    emit PropertyChanged(QStringLiteral("MaxLength"));
}
qint32 SpinTextbox::SelStart() const {
    return m_txtSpin->hasSelectedText() ? m_txtSpin->selectionStart() : m_txtSpin->cursorPosition();
}
void SpinTextbox::SetSelStart(qint32 value) {
    m_txtSpin->setCursorPosition(value);
    emit PropertyChanged(QStringLiteral("SelStart"));
}
qint32 SpinTextbox::SelLength() const {
    return qint32(m_txtSpin->selectedText().size());
}
void SpinTextbox::SetSelLength(qint32 value) {
    m_txtSpin->setSelection(SelStart(), value);
    emit PropertyChanged(QStringLiteral("SelLength"));
}
QString SpinTextbox::ToolTipText() const {
    return m_txtSpin->toolTip();
}
void SpinTextbox::SetToolTipText(const QString& value) {
    m_txtSpin->setToolTip(value);
    emit PropertyChanged(QStringLiteral("ToolTipText"));
}

void SpinTextbox::Refresh() {
    m_picSpin->update();
}

QString SpinTextbox::XPThemeColor() const {
    return TarnTextbox::ThemeColorScheme();
}

void SpinTextbox::UpdateBorderColor() {
    m_frameColor = TarnTextbox::ThemeBorderColor(m_xpTheme, m_enabled, m_frameColor);
}

// Layout and painting.

void SpinTextbox::Layout() {
    const int w = width();
    const int h = height();
    if (m_txtSpin->text().isEmpty()) m_txtSpin->setText(QStringLiteral("0"));
    m_picSpin->hide();
    if (m_borderStyle != 0) {
        const double xHeight = QFontMetricsF(font()).height();
        m_txtSpin->setGeometry(1, 2, qMax(0, w - 18), qMax(0, xHeight < h ? h - 4 : h - 3));
        m_picSpin->setGeometry(w - 17, 1, StripWidth, qMax(0, h - 2));
    } else {
        m_txtSpin->setGeometry(0, 0, qMax(0, w - 17), qMax(0, h - 1));
        m_picSpin->setGeometry(w - 17, 0, StripWidth, h);
    }
    m_txtSpin->raise();
    m_picSpin->show();
}

void SpinTextbox::resizeEvent(QResizeEvent*) {
    Layout();
}

void SpinTextbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const quint32 color = m_borderStyle == 1 ? m_frameColor : m_backColor;
    const int w = width(), h = height();
    platform::DrawLineExclusive(painter, 0, 0, w - 1, 0, color);
    platform::DrawLineExclusive(painter, w - 1, 0, w - 1, h - 1, color);
    platform::DrawLineExclusive(painter, w - 1, h - 1, 0, h - 1, color);
    platform::DrawLineExclusive(painter, 0, h - 1, 0, 0, color);
}

int SpinTextbox::UpperButtonHeight(int stripHeight) {
    return int(platform::RoundHalfEven(stripHeight / 2.0)) - 1;
}

void SpinTextbox::PaintStrip(QPainter& painter, int stripWidth, int stripHeight) {
    const int u = UpperButtonHeight(stripHeight);
    const int d = stripHeight - u;
    const int w = stripWidth - 1;
    for (const bool upper : {true, false}) {
        const int state = upper ? m_upState : m_downState;
        const int t = upper ? 0 : u + 1;
        const int b = upper ? u : t + d - 2;
        painter.fillRect(0, t, w + 1, b - t, platform::ToQColor(platform::vbButtonFace));
        const quint32 light = state == 2 ? platform::vbButtonShadow : platform::vb3DHighlight;
        const quint32 dark = state == 2 ? platform::vb3DHighlight : platform::vbButtonShadow;
        platform::DrawLineExclusive(painter, 0, t, 0, b, light);
        platform::DrawLineExclusive(painter, 0, t, w + 1, t, light);
        platform::DrawLineExclusive(painter, w, b, w, t, dark);
        platform::DrawLineExclusive(painter, w, b, 0, b, dark);

        const int x = state == 2 ? 5 : 6;
        int y = int(platform::RoundHalfEven(upper ? stripHeight / 4.0 : stripHeight * 3.0 / 4 - 1));
        if (state == 2) --y;
        const int dir = upper ? -1 : 1;
        for (int i = 0; i < 3; ++i)
            platform::DrawLineExclusive(painter, x + i, y + dir * i, x + 5 - i, y + dir * i,
                                        platform::vbWindowText);
    }
}

void SpinTextbox::DrawButton(bool upper, int state) {
    (upper ? m_upState : m_downState) = state;
    m_picSpin->update();
}

// Spinning.

void SpinTextbox::FocusTextFromSpin() {
    m_selectionGuard = true;
    m_txtSpin->setFocus(Qt::OtherFocusReason);
    m_selectionGuard = false;
}

void SpinTextbox::StepInDirection(int button) {
    DrawButton(button == 1, 2);
    StepValue(button == 1 ? 0 : 1);
    m_txtSpin->deselect();
}

void SpinTextbox::ButtonPressed(int y) {
    ApplyTypedUnit(true);
    m_tmrSpin->setInterval(FirstRepeatDelay);
    m_tmrSpin->start();
    FocusTextFromSpin();
    // The button under the pointer as it is painted.
    m_lastPressed = y > UpperButtonHeight(m_picSpin->height()) ? 2 : 1;
    StepInDirection(m_lastPressed);
}

void SpinTextbox::ButtonReleased(int y) {
    DrawButton(y <= UpperButtonHeight(m_picSpin->height()), 1);
    m_tmrSpin->stop();
    m_txtSpin->deselect();
}

void SpinTextbox::RepeatStep() {
    FocusTextFromSpin();
    StepInDirection(m_lastPressed);
}

void SpinTextbox::ButtonDoubleClicked() {
    RepeatStep();
}

void SpinTextbox::tmrSpin_Timer() {
    emit SpinRepeat();
    m_tmrSpin->stop();
    RepeatStep();
    m_tmrSpin->setInterval(RepeatInterval);
    m_tmrSpin->start();
}

bool SpinTextbox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_txtSpin) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        ApplyTypedUnit(true);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepValue(key == Qt::Key_Up ? 0 : 1);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (!m_selectionGuard) {
            m_selectionGuard = true;
            m_txtSpin->selectAll();
        }
        break;
    case QEvent::FocusOut:
        m_selectionGuard = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Events of the control's own surface.

void SpinTextbox::RaiseMouse(int kind, QMouseEvent* event) {
    if (!m_host) return;
    qint16 button = qint16(event->buttons() & 7);
    if (kind != 1) button = qint16(event->button() & 7);
    qint16 shift = qint16(platform::ShiftMaskFromModifiers(event->modifiers()));
    float x = float(event->position().x()), y = float(event->position().y());
    if (kind == 0) m_host->MouseDown(button, shift, x, y);
    if (kind == 1) m_host->MouseMove(button, shift, x, y);
    if (kind == 2) m_host->MouseUp(button, shift, x, y);
}

void SpinTextbox::mousePressEvent(QMouseEvent* event) {
    RaiseMouse(0, event);
}
void SpinTextbox::mouseMoveEvent(QMouseEvent* event) {
    RaiseMouse(1, event);
}
void SpinTextbox::mouseReleaseEvent(QMouseEvent* event) {
    RaiseMouse(2, event);
    if (rect().contains(event->position().toPoint())) emit Click();
}
void SpinTextbox::mouseDoubleClickEvent(QMouseEvent*) {
    emit DblClick();
}

void SpinTextbox::keyPressEvent(QKeyEvent* event) {
    if (!m_host) return;
    qint16 key = qint16(platform::VirtualKeyFromQtKey(event->key()));
    qint16 shift = qint16(platform::ShiftMaskFromModifiers(event->modifiers()));
    m_host->KeyDown(key, shift);
    if (!event->text().isEmpty()) {
        qint16 ascii = qint16(event->text().at(0).unicode());
        m_host->KeyPress(ascii);
    }
}

void SpinTextbox::keyReleaseEvent(QKeyEvent* event) {
    if (!m_host) return;
    qint16 key = qint16(platform::VirtualKeyFromQtKey(event->key()));
    qint16 shift = qint16(platform::ShiftMaskFromModifiers(event->modifiers()));
    m_host->KeyUp(key, shift);
}

// Persistence.

QFont SpinTextbox::AmbientFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void SpinTextbox::InitProperties() {
    emit PropertiesInitialized();
    m_txtSpin->setFrame(false);
    m_allowNegative = true;
    m_spinDelay = 300;
    m_spinIncrement = 0.1f;
    m_spinInterval = 75;
    m_decimalPlaces = 2;
    m_emFont = QStringLiteral("MS Sans Serif");
    m_scaleSystem = suInch;
    m_scaleTextProperty = m_scaleValueProperty = false;
    m_defaultScaleSystem = suInch;
    m_showScaleAbbr = true;
    m_backColor = 0x80000005u;
    ApplyColors();
    m_borderStyle = 1;
    m_xpTheme = 1;
    UpdateBorderColor();
}

void SpinTextbox::ReadProperties(const platform::PropertyBag& bag) {
    auto read = [&bag](const char* key, const QVariant& fallback) {
        return bag.ReadProperty(QString::fromLatin1(key), fallback);
    };
    m_borderStyle = read("BorderStyle", 1).toInt();
    m_backColor = read("BackColor", 0x80000005u).toUInt();
    m_foreColor = read("ForeColor", 0x80000008u).toUInt();
    ApplyColors();
    m_xpTheme = read("XPTheme", 0).toInt();
    UpdateBorderColor();
    const QFont font = read("Font", AmbientFont()).value<QFont>();
    setFont(font);
    m_txtSpin->setFont(font);
    SetMaxLength(read("MaxLength", 0).toInt());
    const int selLength = read("SelLength", 0).toInt();
    const int selStart = read("SelStart", 0).toInt();
    if (selStart <= m_txtSpin->text().size()) m_txtSpin->setSelection(selStart, selLength);
    const QString selText = read("SelText", QString()).toString();
    if (!selText.isEmpty()) m_txtSpin->insert(selText);
    m_txtSpin->setText(read("Text", QString()).toString());
    const bool enabled = read("Enabled", true).toBool();
    m_enabled = enabled;
    m_txtSpin->setEnabled(enabled);
    m_picSpin->setEnabled(enabled);
    m_tmrSpin->setInterval(read("Interval", 0).toInt());
    m_txtSpin->setToolTip(read("ToolTipText", QString()).toString());
    m_whatsThisHelpID = read("WhatsThisHelpID", 0).toInt();
    m_allowNegative = read("AllowNegative", true).toBool();
    m_decimalPlaces = qint16(read("DecimalPlaces", 2).toInt());
    m_defaultScaleSystem = read("DefaultScaleSystem", 1).toInt();
    m_emFont = read("EmFont", QStringLiteral("MS Sans Serif")).toString();
    m_spinDelay = read("SpinDelay", 300).toInt();
    m_spinIncrement = read("SpinIncrement", 0.1f).toFloat();
    m_spinInterval = read("SpinInterval", 75).toInt();
    m_scaleSystem = read("ScaleSystem", 1).toInt();
    m_scaleTextProperty = read("ScaleTextProperty", false).toBool();
    m_scaleValueProperty = read("ScaleValueProperty", false).toBool();
    m_showScaleAbbr = read("ShowScaleAbbr", true).toBool();
    Layout();
}

void SpinTextbox::WriteProperties(platform::PropertyBag& bag) const {
    auto write = [&bag](const char* key, const QVariant& value, const QVariant& fallback) {
        bag.WriteProperty(QString::fromLatin1(key), value, fallback);
    };
    write("BorderStyle", m_borderStyle, 1);
    write("BackColor", m_backColor, 0x80000005u);
    write("ForeColor", m_foreColor, 0x80000008u);
    write("XPTheme", m_xpTheme, 0);
    write("Font", m_txtSpin->font(), AmbientFont());
    write("MaxLength", MaxLength(), 0);
    write("SelLength", SelLength(), 0);
    write("SelStart", SelStart(), 0);
    write("SelText", SelText(), QString());
    write("Text", m_txtSpin->text(), QString());
    write("DefaultScaleSystem", m_defaultScaleSystem, 1);
    write("ScaleSystem", m_scaleSystem, 1);
    write("ScaleTextProperty", m_scaleTextProperty, false);
    write("ScaleValueProperty", m_scaleValueProperty, false);
    write("ShowScaleAbbr", m_showScaleAbbr, true);
    write("EmFont", m_emFont, QStringLiteral("MS Sans Serif"));
    write("Enabled", m_enabled, true);
    write("Interval", m_tmrSpin->interval(), 0);
    write("ToolTipText", ToolTipText(), QString());
    write("WhatsThisHelpID", m_whatsThisHelpID, 0);
    write("SpinDelay", m_spinDelay, 300);
    write("SpinIncrement", m_spinIncrement, 0.1f);
    write("SpinInterval", m_spinInterval, 75);
    write("DecimalPlaces", m_decimalPlaces, 2);
    write("AllowNegative", m_allowNegative, true);
}

} // namespace TarnIndex
