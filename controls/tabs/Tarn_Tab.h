#pragma once

#include "controls/tabs/Common.h"
#include "platform/draw/Fonts.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace platform {
class PaintTarget;
class DrawSurface;
class PropertyBag;
} // namespace platform

namespace TarnTabCtrl {

enum TabButtonStates : qint32 {
    tsNormal = 0,
    tsSelected = 1,
};

// One tab of a tab strip: paints itself in its style and colour state, shows its caption
// centred, marks the keyboard focus with a dotted frame, polls the cursor every 100 ms to show
// its hover look, and reports a press. Sizes are twips.
class Tarn_Tab : public QWidget {
    Q_OBJECT
public:
    explicit Tarn_Tab(QWidget* parent = nullptr);

    // The colours of the current paint state: hover, up (tsNormal) or down (tsSelected); any
    // other State leaves the outputs as they are.
    void GetColorsForPaint(quint32& FlatColor, quint32& TopLightColor, quint32& TopDarkColor,
                           quint32& BottomLightColor, quint32& BottomDarkColor,
                           quint32& FaceColor) const;

    TabStyleEnums TabStyle() const { return m_tabStyle; }
    void SetTabStyle(TabStyleEnums value);
    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    quint32 HoverColor() const { return m_hoverColor; }
    void SetHoverColor(quint32 value);
    quint32 UpColor() const { return m_upColor; }
    void SetUpColor(quint32 value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    quint32 DownColor() const { return m_downColor; }
    void SetDownColor(quint32 value);
    // The drawing surface's font; setting it does not repaint.
    const platform::FontSpec& Font() const { return m_font; }
    void SetFont(const platform::FontSpec& value) { m_font = value; }
    // The drawing surface's text colour (the caption is drawn in the system's text colours).
    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 value);
    quint32 OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(quint32 value);
    TabButtonStates State() const { return m_state; }
    void SetState(TabButtonStates value);
    bool HasFocus() const { return m_hasFocus; }
    void SetHasFocus(bool value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    qint16 TabSpacing() const { return qint16(m_tabSpacing); }
    void SetTabSpacing(qint16 value) { m_tabSpacing = value; }
    qint16 TabIndex() const { return m_tabIndex; }
    void SetTabIndex(qint16 value) { m_tabIndex = value; }
    bool PrevIsHover() const { return m_prevIsHover; }
    void SetPrevIsHover(bool value);
    bool PreviousTab() const { return m_previousTab; }
    void SetPreviousTab(bool value);
    bool NextTab() const { return m_nextTab; }
    void SetNextTab(bool value);
    bool PrevNextTab() const { return m_prevNextTab; }
    void SetPrevNextTab(bool value);
    bool OtherTabsTab() const { return m_otherTabsTab; }
    void SetOtherTabsTab(bool value);
    // Repaints at once.
    void Refresh();

    // Stored properties. The arrow flags are read but not written; a missing caption reads as
    // the control's name.
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // Draws a line on the surface in twips, from the first point up to the second.
    void Line(qint32 X, qint32 Y, qint32 X2, qint32 Y2, quint32 Color);

    // Whether the hover look is shown.
    bool IsHovered() const { return m_hover; }
    // One tick of the hover poll: compares the cursor with the tab's screen rectangle.
    void PollHover();

    // The rendering of the current style on a target and a surface of the tab's size, in
    // twips: what the paint event draws.
    void Render(platform::PaintTarget& target, platform::DrawSurface& surface);

signals:
    void Click();
    void Hover();
    void StopHover();
    // A property the host stores changed.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Repaint();
    void DeriveAll();
    void Changed(const char* name);
    void DrawCaption(platform::PaintTarget& target, platform::DrawSurface& surface);

    platform::PaintTarget* m_target = nullptr;
    TabButtonStates m_state = tsNormal;
    TabStyleEnums m_tabStyle = tsMac;
    QString m_caption;
    qint16 m_tabIndex = 0;
    bool m_enabled = true;
    bool m_hasFocus = false;
    bool m_hover = false;
    bool m_prevIsHover = false;
    quint32 m_backColor = 0;
    quint32 m_downColor = DefaultDownColor;
    quint32 m_upColor = DefaultUpColor;
    quint32 m_hoverColor = DefaultHoverColor;
    quint32 m_outlineColor = 0;
    quint32 m_foreColor = 0x80000008u;
    bool m_previousTab = false;
    bool m_nextTab = false;
    bool m_prevNextTab = false;
    bool m_otherTabsTab = false;
    qint32 m_tabSpacing = 9;
    platform::FontSpec m_font;
    PaintColorSet m_up;
    PaintColorSet m_down;
    PaintColorSet m_hoverSet;
    QTimer m_hoverTimer;
};

} // namespace TarnTabCtrl
