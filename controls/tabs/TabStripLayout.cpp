#include "controls/tabs/Tarn_TabStrip.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Numbers.h"

#include <QPainter>

namespace TarnTabCtrl {

namespace {

constexpr quint32 SeparatorColor = 13684944; // (208, 208, 208)

double Round(double value) {
    return platform::RoundHalfEven(value);
}

} // namespace

void Tarn_TabStrip::LayoutTabs() {
    if (int(m_tabs.size()) < m_tabCount) {
        m_relayout = true;
        while (m_captions.size() < m_tabCount)
            m_captions.append(QString());
        for (int i = int(m_tabs.size()); i < m_tabCount; ++i) {
            m_tabs.push_back(NewTab());
            if (m_captions[i].isEmpty()) m_captions[i] = QStringLiteral("Tab %1").arg(i + 1);
        }
    }
    while (m_captions.size() > m_tabCount)
        m_captions.removeLast();
    while (m_captions.size() < m_tabCount)
        m_captions.append(QString());
    m_captionsText = m_captions.join(QLatin1Char('\t'));

    const int px = TwipsPerPixelX();
    const int H = PixelsToTwipsY(height());
    if (m_relayout) {
        m_relayout = false;
        for (int j = 0; j < m_tabCount; ++j) {
            Tarn_Tab* tab = m_tabs[std::size_t(j)];
            tab->SetFont(m_font);
            tab->resize(tab->width(), height());
            // The style goes before the colours, so that each tab derives its shades for it.
            tab->SetTabStyle(m_style);
            tab->SetTabSpacing(qint16(m_tabSpacing));
            tab->SetCaption(m_captions[j]);
            tab->SetUpColor(m_tabColor);
            tab->SetDownColor(m_selectedColor);
            tab->SetHoverColor(m_hoverColor);
            tab->SetOutlineColor(m_outlineColor);
            tab->move(tab->x(), 0);
            tab->SetHasFocus(false);
            tab->setVisible(true);
            tab->SetTabIndex(qint16(j + 1));
        }
    }

    m_tabLeft.assign(std::size_t(m_tabCount), 0);
    m_tabWidth.assign(std::size_t(m_tabCount), 0);
    double x = IsRounded() ? 0 : PixelsToTwipsX(4);
    m_tabBandStart = qint32(x);
    for (int j = 0; j < m_tabCount; ++j) {
        Tarn_Tab* tab = m_tabs[std::size_t(j)];
        if (j == m_focusIndex && m_focusMark) tab->SetHasFocus(true);
        const double left = x;
        const double width = CaptionWidth(m_captions[j]) + m_tabSpacing * PixelsToTwipsX(2);
        tab->SetState(j == m_currentIndex ? tsSelected : tsNormal);
        tab->setGeometry(TwipsToPixelsX(int(left)), 0, TwipsToPixelsX(int(Round(width))),
                         TwipsToPixelsY(H));
        m_tabLeft[std::size_t(j)] = left;
        m_tabWidth[std::size_t(j)] = width;
        x = Round(left + width);
        if (!IsRounded() && j < m_tabCount - 1) x += px;
    }
    m_tabBandEnd = qint32(x);
    const double stripWidth = IsRounded() ? x : x + 4 * px;
    resize(TwipsToPixelsX(int(stripWidth)), height());
}

TabModes Tarn_TabStrip::EndMode(int tab) const {
    if (tab == m_currentIndex) return tmDown;
    if (m_hoverFlag && m_hoveredIndex == tab) return tmHover;
    return tmUp;
}

void Tarn_TabStrip::PaintStrip() {
    // The ends take the colours of their tab's state; the paint event draws them.
    const auto takeEnds = [this] {
        m_leftEndMode = EndMode(0);
        m_rightEndMode = EndMode(m_tabCount - 1);
    };
    if (m_hoverFlag) {
        takeEnds();
        m_hoverFlag = false;
        return;
    }
    if (m_selectionPending) {
        m_selectionPending = false;
        if (Tarn_Tab* tab = Tab(m_currentIndex)) tab->SetState(tsNormal);
        m_currentIndex = m_chosenIndex;
        if (Tarn_Tab* tab = Tab(m_currentIndex)) tab->SetState(tsSelected);
        takeEnds();
    } else {
        takeEnds();
        for (int j = 0; j < m_tabCount; ++j) {
            Tarn_Tab* tab = m_tabs[std::size_t(j)];
            tab->SetHasFocus(m_focusMark && j == m_focusIndex);
            tab->SetState(j == m_currentIndex ? tsSelected : tsNormal);
        }
    }
    // The first pass that shows the strip ends the start-up by choosing the startup tab.
    if (!m_initialised) {
        m_initialised = true;
        const QPointer<Tarn_TabStrip> alive(this);
        emit Initialized();
        if (alive) SelectTab(std::clamp(m_startupIndex, 0, m_tabCount - 1));
    }
}

void Tarn_TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), platform::ToQColor(m_surfaceBackColor));
    if (IsRounded() || m_style < tsFlat || m_style > tsWinXP) return;
    platform::PainterTarget target(painter, TwipsPerPixelX());
    PaintEnd(target, m_leftEndMode, false);
    const double H = target.Height();
    const int py = TwipsPerPixelY();
    for (int j = 0; j + 1 < int(m_tabLeft.size()); ++j) {
        const double x = Round(m_tabLeft[std::size_t(j)] + m_tabWidth[std::size_t(j)]);
        target.Line(x, py, x, H - 2 * py, SeparatorColor);
        target.PSet(x, 0, m_outlineColor);
        target.PSet(x, H - py, m_outlineColor);
    }
    PaintEnd(target, m_rightEndMode, true);
}

void Tarn_TabStrip::PaintEnd(platform::PaintTarget& target, TabModes mode, bool right) const {
    PaintColors colors;
    GetColorsForPaint(mode, colors.FlatColor, colors.set.TopLightColor, colors.set.TopDarkColor,
                      colors.set.BottomLightColor, colors.set.BottomDarkColor,
                      colors.set.FaceColor);
    const int px = TwipsPerPixelX();
    const int py = TwipsPerPixelY();
    const int n = int(Round(target.Height() / py));
    const int w = int(Round(target.Width() / px));
    // Pixel column c counted from the strip's own end: mirrored on the right.
    const auto X = [&](int c) { return double(right ? (w - 1 - c) * px : c * px); };
    const auto pset = [&](int c, int row, quint32 color) { target.PSet(X(c), row * py, color); };
    const auto run = [&](int from, int to, int row, quint32 color) {
        for (int c = from; c <= to; ++c)
            pset(c, row, color);
    };
    int first = -1, last = -1;
    for (int row = 0; row < n; ++row) {
        quint32 color = 0;
        if (GradientRowColor(m_style, row, n, colors, color)) {
            if (first < 0) first = row;
            last = row;
        }
    }
    for (int row = first; first >= 0 && row <= last; ++row) {
        quint32 color = 0;
        if (!GradientRowColor(m_style, row, n, colors, color)) continue;
        run(row == first || row == last ? 2 : 1, 3, row, color);
    }
    run(2, 3, 0, m_outlineColor);
    pset(1, 1, m_outlineColor);
    pset(1, n - 2, m_outlineColor);
    for (int row = 2; row <= n - 3; ++row)
        pset(0, row, m_outlineColor);
    run(2, 3, n - 1, m_outlineColor);
    for (const auto& [c, row] :
         {std::pair{0, 0}, {1, 0}, {0, 1}, {0, n - 1}, {1, n - 1}, {0, n - 2}})
        pset(c, row, m_backColor);
}

} // namespace TarnTabCtrl
