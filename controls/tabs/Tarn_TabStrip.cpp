#include "controls/tabs/Tarn_TabStrip.h"

#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>

namespace TarnTabCtrl {

namespace {

const QString Source = QStringLiteral("Tarn_TabStrip");
constexpr quint32 TemplateOutline = 0xA0A0A0; // (160, 160, 160)
// A new strip measures 1920 x 375 twips.
constexpr int NewWidth = 128;
constexpr int NewHeight = 25;

QString DefaultCaption(int index) {
    return QStringLiteral("Tab ") + QString::number(index + 1);
}

platform::FontSpec DefaultFont() {
    platform::FontSpec font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = 8.25;
    return font;
}

} // namespace

Tarn_TabStrip::Tarn_TabStrip(QWidget* parent) : QWidget(parent), m_font(DefaultFont()) {
    setFocusPolicy(Qt::StrongFocus);
    resize(NewWidth, NewHeight);
    m_tabs.push_back(NewTab());
    DeriveAll();
}

Tarn_TabStrip::~Tarn_TabStrip() {
    // The closing SaveSettings belongs to the window's closing, while the host is whole.
    if (m_window) m_window->removeEventFilter(this);
}

Tarn_Tab* Tarn_TabStrip::NewTab() {
    auto* tab = new Tarn_Tab(this);
    tab->SetCaption(QStringLiteral("Design Tab"));
    tab->SetBackColor(platform::vbButtonFace);
    tab->SetForeColor(platform::vbWindowText);
    tab->SetOutlineColor(TemplateOutline);
    tab->SetTabStyle(tsFlat);
    tab->SetFont(DefaultFont());
    tab->setFocusPolicy(Qt::NoFocus);
    connect(tab, &Tarn_Tab::Click, this, [this, tab] { TabClicked(tab); });
    connect(tab, &Tarn_Tab::Hover, this, [this, tab] { TabHovered(tab); });
    connect(tab, &Tarn_Tab::StopHover, this, [this, tab] { TabStoppedHover(tab); });
    if (isVisible()) tab->show();
    return tab;
}

void Tarn_TabStrip::DeriveAll() {
    DeriveUpColors(m_style, m_tabColor, m_up);
    DeriveDownColors(m_style, m_selectedColor, m_down);
    DeriveHoverColors(m_style, m_hoverColor, m_hover);
}

void Tarn_TabStrip::Changed(const char* name) {
    emit PropertyChanged(QString::fromLatin1(name));
}

void Tarn_TabStrip::Invalidate() {
    m_relayout = true;
    Refresh();
}

void Tarn_TabStrip::Refresh() {
    LayoutTabs();
    if (isVisible()) PaintStrip();
    update();
}

Tarn_Tab* Tarn_TabStrip::Tab(int index) const {
    return index >= 0 && index < int(m_tabs.size()) ? m_tabs[std::size_t(index)] : nullptr;
}

int Tarn_TabStrip::IndexOf(const Tarn_Tab* tab) const {
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i] == tab) return int(i);
    return -1;
}

QString Tarn_TabStrip::TabCaption(int index) const {
    const Tarn_Tab* tab = Tab(index);
    return tab ? tab->Caption() : QString();
}

void Tarn_TabStrip::CalculateBestTabStripPosition(const QWidget* Ctrl, qint32& NewTop,
                                                  qint32& NewLeft) const {
    if (!Ctrl) platform::Raise(platform::errObjectNotSet, Source);
    const double top = PixelsToTwipsY(Ctrl->y());
    const double left = PixelsToTwipsX(Ctrl->x());
    const double width = PixelsToTwipsX(Ctrl->width());
    const double H = PixelsToTwipsY(height());
    const double W = PixelsToTwipsX(this->width());
    if (IsRounded()) {
        NewTop = platform::SaturateLong(top - H + PixelsToTwipsY(1));
        NewLeft = platform::SaturateLong(left + PixelsToTwipsX(10));
    } else {
        NewTop = platform::SaturateLong(top - H / 2);
        NewLeft = platform::SaturateLong(left + (width - W) / 2);
    }
}

void Tarn_TabStrip::GetColorsForPaint(TabModes State, quint32& FlatColor, quint32& TopLightColor,
                                      quint32& TopDarkColor, quint32& BottomLightColor,
                                      quint32& BottomDarkColor, quint32& FaceColor) const {
    const PaintColorSet* set = nullptr;
    quint32 base = 0;
    switch (State) {
    case tmUp:
        set = &m_up;
        base = m_tabColor;
        break;
    case tmDown:
        set = &m_down;
        base = m_selectedColor;
        break;
    case tmHover:
        set = &m_hover;
        base = m_hoverColor;
        break;
    default:
        return;
    }
    ColorsOfState(*set, base, FlatColor, TopLightColor, TopDarkColor, BottomLightColor,
                  BottomDarkColor, FaceColor);
}

void Tarn_TabStrip::SetAutoSize(bool value) {
    m_autoSize = value;
    Changed("AutoSize");
    Invalidate();
}

void Tarn_TabStrip::SetStyle(TabStyleEnums value) {
    m_style = value;
    Changed("Style");
    Invalidate();
}

void Tarn_TabStrip::SetBackColor(quint32 value) {
    m_backColor = value;
    Changed("Backcolor");
    Invalidate();
}

void Tarn_TabStrip::SetHoverColor(quint32 value) {
    m_hoverColor = value;
    Changed("HoverColor");
    DeriveHoverColors(m_style, value, m_hover);
    Invalidate();
}

void Tarn_TabStrip::SetSelectedColor(quint32 value) {
    m_selectedColor = value;
    Changed("SelectedColor");
    DeriveDownColors(m_style, value, m_down);
    Invalidate();
}

void Tarn_TabStrip::SetTabColor(quint32 value) {
    m_tabColor = value;
    Changed("TabColor");
    DeriveUpColors(m_style, value, m_up);
    Invalidate();
}

void Tarn_TabStrip::SetOutlineColor(quint32 value) {
    m_outlineColor = value;
    Changed("OutlineColor");
    Invalidate();
}

QString Tarn_TabStrip::Caption() const {
    return m_currentIndex < m_captions.size() ? m_captions[m_currentIndex] : QString();
}

void Tarn_TabStrip::SetCaption(const QString& value) {
    while (m_captions.size() <= m_currentIndex)
        m_captions.append(QString());
    m_captions[m_currentIndex] = value;
    Changed("Caption");
    Invalidate();
}

void Tarn_TabStrip::SetTabSpacing(qint16 value) {
    if (value < 1) return;
    m_tabSpacing = value;
    Changed("TabSpacing");
    for (Tarn_Tab* tab : m_tabs)
        tab->SetTabSpacing(value);
    Invalidate();
}

void Tarn_TabStrip::SetCurrentTab(qint16 value) {
    if (value >= 1 && value <= m_tabCount) SelectTab(value - 1);
}

void Tarn_TabStrip::SetFont(const platform::FontSpec& value) {
    m_font = value;
    Changed("Font");
    Invalidate();
}

void Tarn_TabStrip::SetTabCount(qint16 value) {
    if (value < 1 || value > MaxTabs || value == m_tabCount) return;
    const int old = m_tabCount;
    // Tabs 2 and up are made anew from the template; a press may still be on the stack of one.
    while (m_tabs.size() > 1) {
        Tarn_Tab* tab = m_tabs.back();
        m_tabs.pop_back();
        tab->hide();
        tab->deleteLater();
    }
    m_tabCount = value;
    for (int i = 1; i < value; ++i)
        m_tabs.push_back(NewTab());
    if (value <= m_currentIndex) m_currentIndex = value - 1;
    if (value <= m_focusIndex) m_focusIndex = value - 1;
    if (value > old) {
        while (m_captions.size() < value)
            m_captions.append(QString());
        for (int i = old; i < value; ++i)
            m_captions[i] = DefaultCaption(i);
    }
    Invalidate();
}

void Tarn_TabStrip::SetStartupTab(qint16 value) {
    if (value >= 1 && value <= m_tabCount) m_startupIndex = value - 1;
}

void Tarn_TabStrip::SetEnabled(bool value) {
    m_enabled = value;
    Changed("Enabled");
    Invalidate();
}

void Tarn_TabStrip::EnableTab(qint16 Index) {
    Tarn_Tab* tab = Tab(Index);
    if (!tab) platform::Raise(platform::errControlArrayElement, Source);
    tab->SetEnabled(true);
}

void Tarn_TabStrip::DisableTab(qint16 Index) {
    Tarn_Tab* tab = Tab(Index);
    if (!tab) platform::Raise(platform::errControlArrayElement, Source);
    tab->SetEnabled(false);
}

void Tarn_TabStrip::SelectTab(int index) {
    const QPointer<Tarn_TabStrip> alive(this);
    if (m_chosenBefore) emit SaveSettings(qint16(m_currentIndex + 1), TabCaption(m_currentIndex));
    if (!alive) return;
    m_chosenBefore = true;
    m_currentIndex = index;
    m_chosenIndex = index;
    m_focusIndex = index;
    m_selectionPending = true;
    m_hoverFlag = false;
    if (m_focusMark) {
        m_focusMark = false;
        for (Tarn_Tab* tab : m_tabs) {
            tab->SetHasFocus(false);
            tab->SetState(tsNormal);
        }
    }
    Refresh();
    const QString caption = TabCaption(index);
    emit LoadSettings(qint16(index + 1), caption);
    if (alive) emit TabClick(qint16(index + 1), caption);
}

void Tarn_TabStrip::TabClicked(Tarn_Tab* tab) {
    const int index = IndexOf(tab);
    if (index >= 0) SelectTab(index);
}

void Tarn_TabStrip::TabHovered(Tarn_Tab* tab) {
    const int index = IndexOf(tab);
    if (!m_enabled || index < 0) return;
    m_hoverFlag = true;
    m_hoveredIndex = index;
    if (index + 1 == m_currentIndex) {
        m_tabs[std::size_t(m_currentIndex)]->SetPrevIsHover(true);
        m_leftNeighbourIndex = index;
    }
    Refresh();
    emit TabHover(qint16(index + 1), tab->Caption());
}

void Tarn_TabStrip::TabStoppedHover(Tarn_Tab* tab) {
    const int index = IndexOf(tab);
    if (!m_enabled || index < 0) return;
    if (index == m_leftNeighbourIndex && Tab(m_currentIndex))
        m_tabs[std::size_t(m_currentIndex)]->SetPrevIsHover(false);
    if (index == 0 || index == m_tabCount - 1) {
        m_hoverFlag = false;
        Refresh();
    }
}

void Tarn_TabStrip::MoveFocusMark(int step) {
    const int next = m_focusIndex + step;
    if (next < 0 || next >= m_tabCount) return;
    if (Tarn_Tab* tab = Tab(m_focusIndex)) tab->SetHasFocus(false);
    m_focusIndex = next;
    if (Tarn_Tab* tab = Tab(m_focusIndex)) tab->SetHasFocus(true);
}

void Tarn_TabStrip::keyPressEvent(QKeyEvent* event) {
    // The arrows move only the focus mark; the chosen tab, CurrentTab and Caption stay.
    switch (platform::VirtualKeyFromQtKey(event->key())) {
    case platform::vbKeyRight:
        MoveFocusMark(1);
        break;
    case platform::vbKeyLeft:
        MoveFocusMark(-1);
        break;
    case platform::vbKeyReturn:
        SelectTab(m_focusIndex);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Tarn_TabStrip::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!m_initialised) return;
    m_focusMark = true;
    m_focusIndex = m_currentIndex;
    if (Tarn_Tab* tab = Tab(m_currentIndex)) tab->SetHasFocus(true);
}

void Tarn_TabStrip::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_focusMark = false;
    if (Tarn_Tab* tab = Tab(m_focusIndex)) tab->SetHasFocus(false);
}

void Tarn_TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->oldSize().height() == event->size().height()) return;
    m_relayout = true;
    if (isVisible()) Refresh();
}

void Tarn_TabStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WatchWindow();
    Refresh();
}

void Tarn_TabStrip::WatchWindow() {
    QWidget* top = window();
    if (top == m_window || top == this) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = top;
    if (auto* dialog = qobject_cast<QDialog*>(top))
        connect(dialog, &QDialog::finished, this, &Tarn_TabStrip::WindowClosing,
                Qt::UniqueConnection);
    else
        top->installEventFilter(this);
}

bool Tarn_TabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close) WindowClosing();
    return QWidget::eventFilter(watched, event);
}

void Tarn_TabStrip::WindowClosing() {
    if (m_initialised) emit SaveSettings(qint16(m_currentIndex + 1), TabCaption(m_currentIndex));
}

void Tarn_TabStrip::InitProperties() {
    m_backColor = platform::vbButtonFace;
    m_selectedColor = DefaultDownColor;
    m_tabColor = DefaultUpColor;
    m_hoverColor = DefaultHoverColor;
    m_outlineColor = 0;
    m_style = tsMac;
    m_captionsText = QStringLiteral("Tab 1");
    m_captions = QStringList{m_captionsText};
    m_autoSize = true;
    m_tabSpacing = 9;
    m_enabled = true;
    m_startupIndex = 0;
    m_surfaceBackColor = DefaultUpColor;
    m_chosenBefore = false;
    DeriveAll();
    Invalidate();
}

void Tarn_TabStrip::ReadProperties(const platform::PropertyBag& bag) {
    const auto color = [&bag](const char* key, quint32 fallback) {
        return quint32(bag.ReadProperty(QString::fromLatin1(key), fallback).toLongLong());
    };
    m_backColor = color("Backcolor", platform::vbButtonFace);
    m_selectedColor = color("SelectedColor", DefaultDownColor);
    m_tabColor = color("TabColor", DefaultUpColor);
    m_hoverColor = color("HoverColor", DefaultHoverColor);
    m_outlineColor = color("OutlineColor", 0);
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"), QVariant());
    if (font.canConvert<QFont>() && font.isValid())
        m_font = platform::FontSpecOf(font.value<QFont>());
    m_surfaceBackColor = m_tabColor;
    m_style = TabStyleEnums(bag.ReadProperty(QStringLiteral("Style"), 1).toInt());
    m_captionsText =
        bag.ReadProperty(QStringLiteral("Captions"), QStringLiteral("Tab 1")).toString();
    const int count = bag.ReadProperty(QStringLiteral("TabCount"), 1).toInt();
    m_autoSize = bag.ReadProperty(QStringLiteral("AutoSize"), true).toBool();
    m_tabSpacing = bag.ReadProperty(QStringLiteral("TabSpacing"), 9).toInt();
    m_startupIndex = bag.ReadProperty(QStringLiteral("StartupTab"), 0).toInt();
    m_captions = m_captionsText.split(QLatin1Char('\t'));
    // The stored count is taken as it is; the tabs are made at the next layout.
    m_tabCount = std::clamp(count, 1, int(MaxTabs));
    m_currentIndex = std::clamp(m_startupIndex, 0, m_tabCount - 1);
    m_focusIndex = m_currentIndex;
    DeriveAll();
    Invalidate();
}

void Tarn_TabStrip::WriteProperties(platform::PropertyBag& bag) const {
    // Every key is written whatever its value: no default is given to leave one out.
    const auto write = [&bag](const char* key, const QVariant& value) {
        bag.WriteProperty(QString::fromLatin1(key), value, QVariant());
    };
    write("Backcolor", qint64(m_backColor));
    write("SelectedColor", qint64(m_selectedColor));
    write("TabColor", qint64(m_tabColor));
    write("HoverColor", qint64(m_hoverColor));
    write("OutlineColor", qint64(m_outlineColor));
    write("Font", platform::MakeFont(m_font));
    write("Style", qint32(m_style));
    write("Captions", m_captionsText);
    write("TabCount", m_tabCount);
    write("AutoSize", m_autoSize);
    write("TabSpacing", m_tabSpacing);
    write("Enabled", m_enabled);
    write("StartupTab", m_startupIndex);
}

double Tarn_TabStrip::CaptionWidth(const QString& caption) {
    platform::PainterSurface surface(static_cast<QPaintDevice*>(this));
    SetCaptionFont(surface, m_font);
    return surface.TextWidth(caption);
}

} // namespace TarnTabCtrl
