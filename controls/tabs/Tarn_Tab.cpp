#include "controls/tabs/Tarn_Tab.h"

#include "platform/draw/PaintTarget.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"

#include <QPainter>

namespace TarnTabCtrl {

namespace {

constexpr int HoverInterval = 100; // ms

int Rounded(double value) {
    return int(platform::RoundHalfEven(value));
}

} // namespace

Tarn_Tab::Tarn_Tab(QWidget* parent) : QWidget(parent) {
    m_font.name = QStringLiteral("MS Sans Serif");
    m_font.size = 8.25;
    DeriveAll();
    m_hoverTimer.setInterval(HoverInterval);
    connect(&m_hoverTimer, &QTimer::timeout, this, &Tarn_Tab::PollHover);
}

void Tarn_Tab::DeriveAll() {
    DeriveUpColors(m_tabStyle, m_upColor, m_up);
    DeriveDownColors(m_tabStyle, m_downColor, m_down);
    DeriveHoverColors(m_tabStyle, m_hoverColor, m_hoverSet);
}

void Tarn_Tab::GetColorsForPaint(quint32& FlatColor, quint32& TopLightColor, quint32& TopDarkColor,
                                 quint32& BottomLightColor, quint32& BottomDarkColor,
                                 quint32& FaceColor) const {
    const PaintColorSet* set = nullptr;
    quint32 base = 0;
    if (m_hover) {
        set = &m_hoverSet;
        base = m_hoverColor;
    } else if (m_state == tsNormal) {
        set = &m_up;
        base = m_upColor;
    } else if (m_state == tsSelected) {
        set = &m_down;
        base = m_downColor;
    } else {
        return;
    }
    ColorsOfState(*set, base, FlatColor, TopLightColor, TopDarkColor, BottomLightColor,
                  BottomDarkColor, FaceColor);
}

void Tarn_Tab::Changed(const char* name) {
    emit PropertyChanged(QString::fromLatin1(name));
}

void Tarn_Tab::Repaint() {
    update();
}

void Tarn_Tab::Refresh() {
    repaint();
}

void Tarn_Tab::SetTabStyle(TabStyleEnums value) {
    m_tabStyle = value;
    Repaint();
    Changed("TabStyle");
}

void Tarn_Tab::SetBackColor(quint32 value) {
    m_backColor = value;
    Repaint();
    Changed("BackColor");
}

void Tarn_Tab::SetHoverColor(quint32 value) {
    m_hoverColor = value;
    DeriveHoverColors(m_tabStyle, value, m_hoverSet);
    Repaint();
    Changed("HoverColor");
}

void Tarn_Tab::SetUpColor(quint32 value) {
    m_upColor = value;
    DeriveUpColors(m_tabStyle, value, m_up);
    Repaint();
    Changed("UpColor");
}

void Tarn_Tab::SetCaption(const QString& value) {
    m_caption = value;
    Repaint();
    Changed("Caption");
}

void Tarn_Tab::SetDownColor(quint32 value) {
    m_downColor = value;
    Changed("DownColor");
    DeriveDownColors(m_tabStyle, value, m_down);
    Repaint();
}

void Tarn_Tab::SetForeColor(quint32 value) {
    m_foreColor = value;
    Repaint();
    Changed("Forecolor");
}

void Tarn_Tab::SetOutlineColor(quint32 value) {
    m_outlineColor = value;
    Changed("OutlineColor");
    Repaint();
}

void Tarn_Tab::SetState(TabButtonStates value) {
    if (value == m_state) return;
    m_state = value;
    Repaint();
    Changed("State");
}

void Tarn_Tab::SetHasFocus(bool value) {
    if (value == m_hasFocus) return;
    m_hasFocus = value;
    Repaint();
}

void Tarn_Tab::SetEnabled(bool value) {
    m_enabled = value;
    Repaint();
    Changed("Enabled");
}

void Tarn_Tab::SetPrevIsHover(bool value) {
    m_prevIsHover = value;
    Repaint();
}

void Tarn_Tab::SetPreviousTab(bool value) {
    m_previousTab = value;
    Changed("PreviousTab");
    Repaint();
}

void Tarn_Tab::SetNextTab(bool value) {
    m_nextTab = value;
    Changed("NextTab");
    Repaint();
}

void Tarn_Tab::SetPrevNextTab(bool value) {
    m_prevNextTab = value;
    Changed("PrevNextTab");
    Repaint();
}

void Tarn_Tab::SetOtherTabsTab(bool value) {
    m_otherTabsTab = value;
    Changed("OtherTabsTab");
    Repaint();
}

void Tarn_Tab::ReadProperties(const platform::PropertyBag& bag) {
    const auto read = [&bag](const char* key, const QVariant& fallback) {
        return bag.ReadProperty(QString::fromLatin1(key), fallback);
    };
    const QVariant font = read("Font", QVariant());
    if (font.isValid() && font.canConvert<QFont>())
        m_font = platform::FontSpecOf(font.value<QFont>());
    m_caption = read("Caption", objectName()).toString();
    m_foreColor = quint32(read("ForeColor", qint64(platform::vbWindowText)).toLongLong());
    m_backColor = quint32(read("BackColor", qint64(platform::vbButtonFace)).toLongLong());
    m_downColor = quint32(read("DownColor", qint64(DefaultDownColor)).toLongLong());
    m_upColor = quint32(read("UpColor", qint64(DefaultUpColor)).toLongLong());
    m_hoverColor = quint32(read("HoverColor", qint64(DefaultHoverColor)).toLongLong());
    m_outlineColor = quint32(read("OutlineColor", 0).toLongLong());
    m_tabStyle = TabStyleEnums(read("Style", 1).toInt());
    m_enabled = read("Enabled", true).toBool();
    m_previousTab = read("PreviousTab", false).toBool();
    m_nextTab = read("NextTab", false).toBool();
    m_prevNextTab = read("PrevNextTab", false).toBool();
    m_otherTabsTab = read("OtherTabsTab", false).toBool();
    DeriveAll();
    Repaint();
}

void Tarn_Tab::WriteProperties(platform::PropertyBag& bag) const {
    // Every key is written whatever its value: no default is given to leave one out.
    const auto write = [&bag](const char* key, const QVariant& value) {
        bag.WriteProperty(QString::fromLatin1(key), value, QVariant());
    };
    write("Font", platform::MakeFont(m_font));
    write("Caption", m_caption);
    write("ForeColor", qint64(m_foreColor));
    write("BackColor", qint64(m_backColor));
    write("DownColor", qint64(m_downColor));
    write("UpColor", qint64(m_upColor));
    write("HoverColor", qint64(m_hoverColor));
    write("OutlineColor", qint64(m_outlineColor));
    write("Style", qint32(m_tabStyle));
    write("Enabled", m_enabled);
}

void Tarn_Tab::Line(qint32 X, qint32 Y, qint32 X2, qint32 Y2, quint32 Color) {
    if (m_target) m_target->Line(X, Y, X2, Y2, Color);
}

void Tarn_Tab::PollHover() {
    if (!m_enabled) return;
    const QPoint cursor = CursorPos();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int dx = cursor.x() - origin.x();
    const int dy = cursor.y() - origin.y();
    // The tab's extent in pixels is its twips over the twips per pixel, unrounded.
    const bool over = dx >= 0 && dx < width() && dy >= 0 && dy < height();
    if (over && m_state != tsSelected && !m_hover) {
        m_hover = true;
        Repaint();
        emit Hover();
    } else if (!over && m_hover) {
        m_hover = false;
        Repaint();
        emit StopHover();
    }
}

void Tarn_Tab::mousePressEvent(QMouseEvent*) {
    if (!m_enabled || m_state == tsSelected) return;
    m_hover = false;
    SetState(tsSelected);
    emit Click();
}

void Tarn_Tab::showEvent(QShowEvent*) {
    m_hoverTimer.start();
}

void Tarn_Tab::hideEvent(QHideEvent*) {
    m_hoverTimer.stop();
}

void Tarn_Tab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    platform::PainterTarget target(painter, TwipsPerPixelX());
    platform::PainterSurface surface(&painter);
    m_target = &target;
    Render(target, surface);
    m_target = nullptr;
}

void Tarn_Tab::Render(platform::PaintTarget& target, platform::DrawSurface& surface) {
    quint32 colors[6] = {};
    GetColorsForPaint(colors[0], colors[1], colors[2], colors[3], colors[4], colors[5]);
    const PaintColors paint{colors[0], {colors[1], colors[2], colors[3], colors[4], colors[5]}};
    const int px = TwipsPerPixelX();
    const int py = TwipsPerPixelY();
    const double W = target.Width();
    const double H = target.Height();
    const int n = Rounded(H / py);
    if (m_tabStyle < tsFlat || m_tabStyle > tsWinXP) return;
    // The background under the rows the rendering leaves alone.
    for (int row = 0; row < n; ++row)
        target.Line(0, row * py, W, row * py, paint.FlatColor);
    for (int row = 0; row < n; ++row) {
        quint32 color = 0;
        if (GradientRowColor(m_tabStyle, row, n, paint, color))
            target.Line(0, row * py, W, row * py, color);
    }
    if (m_tabStyle == tsIE7 || m_tabStyle == tsWinXP) {
        int t = 0;
        if (m_state != tsSelected) {
            target.Line(0, 0, W, 0, m_backColor);
            target.Line(0, py, W, py, m_backColor);
            t = 2 * py;
        }
        target.Line(0, t + 2 * py, 0, H, m_outlineColor);
        target.Line(2 * px, t, W - 2 * px, t, m_outlineColor);
        target.Line(W - px, t + 2 * py, W - px, H, m_outlineColor);
        for (const auto& [x, y] : {std::pair{0.0, t},
                                   {0.0, t + py},
                                   {double(px), t},
                                   {W - px, t},
                                   {W - px, t + py},
                                   {W - 2 * px, t}})
            target.PSet(x, y, m_backColor);
        target.PSet(px, t + py, m_outlineColor);
        target.PSet(W - 2 * px, t + py, m_outlineColor);
        if (m_state == tsSelected)
            target.Line(px, H - py, W - 2 * px, H - py, m_backColor);
        else
            target.Line(0, H - py, W, H - py, m_outlineColor);
    } else {
        target.Line(0, 0, W, 0, m_outlineColor);
        target.Line(0, H - py, W, H - py, m_outlineColor);
    }
    DrawCaption(target, surface);
}

void Tarn_Tab::DrawCaption(platform::PaintTarget& target, platform::DrawSurface& surface) {
    if (m_previousTab || m_nextTab) return;
    const int px = TwipsPerPixelX();
    const int py = TwipsPerPixelY();
    const double W = target.Width();
    const double H = target.Height();
    SetCaptionFont(surface, m_font);
    const int th = Rounded(surface.TextHeight(u""));
    const int tw = Rounded(surface.TextWidth(m_caption));
    int y = Rounded((H - th) / 2);
    if ((m_tabStyle == tsIE7 || m_tabStyle == tsWinXP) && m_state == tsNormal) y += py;
    const int x = Rounded((W - tw) / 2);
    surface.SetForeColor(m_enabled ? platform::vbWindowText : platform::vbGrayText);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(m_caption);
    if (!m_hasFocus) return;
    const auto dots = [](int from, int to, int step, auto plot) {
        for (int v = from; v <= to; v += 2 * step)
            plot(v);
    };
    dots(x - px, x + tw + px, px, [&](int v) { target.PSet(v, y, 0); });
    dots(y, y + th, py, [&](int v) { target.PSet(x + tw + px, v, 0); });
    dots(x - px, x + tw + px, px, [&](int v) { target.PSet(v, y + th, 0); });
    dots(y, y + th, py, [&](int v) { target.PSet(x - px, v, 0); });
}

} // namespace TarnTabCtrl
