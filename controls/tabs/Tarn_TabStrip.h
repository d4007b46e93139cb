#pragma once

#include "controls/tabs/Common.h"
#include "controls/tabs/Tarn_Tab.h"
#include "platform/draw/Fonts.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace platform {
class PropertyBag;
class PaintTarget;
} // namespace platform

namespace TarnTabCtrl {

// A horizontal row of tab buttons over a page area. The host gives the captions, the style and
// the colours, reads or sets the current tab and answers the events: LoadSettings and
// SaveSettings ask it to fill or save a tab's page. The strip fits its width to its tabs and
// draws its rounded ends and the separators between the tabs itself. Lengths are twips.
class Tarn_TabStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxTabs = 50;

    explicit Tarn_TabStrip(QWidget* parent = nullptr);
    ~Tarn_TabStrip() override;

    // Where to put the strip over Ctrl: standing on its top edge in the rounded styles,
    // centred on it otherwise. Moves nothing.
    void CalculateBestTabStripPosition(const QWidget* Ctrl, qint32& NewTop, qint32& NewLeft) const;
    // The colours of a paint state; an unknown state leaves the outputs as they are.
    void GetColorsForPaint(TabModes State, quint32& FlatColor, quint32& TopLightColor,
                           quint32& TopDarkColor, quint32& BottomLightColor,
                           quint32& BottomDarkColor, quint32& FaceColor) const;

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    TabStyleEnums Style() const { return m_style; }
    void SetStyle(TabStyleEnums value);
    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    quint32 HoverColor() const { return m_hoverColor; }
    void SetHoverColor(quint32 value);
    quint32 SelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(quint32 value);
    quint32 TabColor() const { return m_tabColor; }
    void SetTabColor(quint32 value);
    quint32 OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(quint32 value);
    // The caption of the current tab.
    QString Caption() const;
    void SetCaption(const QString& value);
    qint16 TabSpacing() const { return qint16(m_tabSpacing); }
    void SetTabSpacing(qint16 value);
    // 1-based; setting a tab chooses it, even the current one.
    qint16 CurrentTab() const { return qint16(m_currentIndex + 1); }
    void SetCurrentTab(qint16 value);
    const platform::FontSpec& Font() const { return m_font; }
    void SetFont(const platform::FontSpec& value);
    qint16 TabCount() const { return qint16(m_tabCount); }
    void SetTabCount(qint16 value);
    qint16 StartupTab() const { return qint16(m_startupIndex + 1); }
    void SetStartupTab(qint16 value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    // Index is the tab's 0-based position; one that names no tab raises error 340.
    void EnableTab(qint16 Index);
    void DisableTab(qint16 Index);

    // Stored properties: defaults for a new strip, reading and writing the host's store.
    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // The tab buttons (index 0 is the first tab); null for an index that names none.
    Tarn_Tab* Tab(int index) const;
    // The tab focused by the arrow keys while the strip has the keyboard focus, 0-based.
    int FocusIndex() const { return m_focusIndex; }
    // The captions joined by TAB, as stored.
    QString CaptionsText() const { return m_captionsText; }
    // The left edge of the first tab and the right edge of the last, twips.
    qint32 TabBandStart() const { return m_tabBandStart; }
    qint32 TabBandEnd() const { return m_tabBandEnd; }

    // Lays out and updates the strip and its tabs at once.
    void Refresh();

signals:
    void TabClick(qint16 TabNum, const QString& TabCaption);
    void TabHover(qint16 TabNum, const QString& TabCaption);
    void LoadSettings(qint16 TabNum, const QString& TabCaption);
    void SaveSettings(qint16 TabNum, const QString& TabCaption);
    void Initialized();
    // A stored property changed.
    void PropertyChanged(const QString& name);

protected:
    // The width of a caption in twips in the strip's font, not bold.
    virtual double CaptionWidth(const QString& caption);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Invalidate();
    void Changed(const char* name);
    void SelectTab(int index);
    void DeriveAll();
    Tarn_Tab* NewTab();
    void TabClicked(Tarn_Tab* tab);
    void TabHovered(Tarn_Tab* tab);
    void TabStoppedHover(Tarn_Tab* tab);
    void MoveFocusMark(int step);
    void WatchWindow();
    void WindowClosing();
    QString TabCaption(int index) const;
    int IndexOf(const Tarn_Tab* tab) const;
    bool IsRounded() const { return m_style == tsIE7 || m_style == tsWinXP; }

    // Layout and painting (TabStripLayout.cpp).
    void LayoutTabs();
    void PaintStrip();
    TabModes EndMode(int tab) const;
    void PaintEnd(platform::PaintTarget& target, TabModes mode, bool right) const;

    std::vector<Tarn_Tab*> m_tabs;
    std::vector<double> m_tabLeft;
    std::vector<double> m_tabWidth;
    int m_tabCount = 1;
    int m_currentIndex = 0;
    int m_chosenIndex = 0;
    int m_focusIndex = 0;
    QStringList m_captions{QStringLiteral("Tab 1")};
    QString m_captionsText = QStringLiteral("Tab 1");
    quint32 m_tabColor = DefaultUpColor;
    quint32 m_selectedColor = DefaultDownColor;
    quint32 m_hoverColor = DefaultHoverColor;
    quint32 m_backColor = 0x8000000Fu;
    quint32 m_outlineColor = 0;
    quint32 m_surfaceBackColor = DefaultUpColor;
    TabStyleEnums m_style = tsMac;
    qint32 m_tabSpacing = 9;
    bool m_autoSize = true;
    bool m_enabled = true;
    int m_startupIndex = 0;
    bool m_relayout = true;
    bool m_selectionPending = false;
    bool m_hoverFlag = false;
    int m_hoveredIndex = 0;
    int m_leftNeighbourIndex = -1;
    bool m_focusMark = false;
    bool m_initialised = false;
    bool m_chosenBefore = false;
    qint32 m_tabBandStart = 0;
    qint32 m_tabBandEnd = 0;
    TabModes m_leftEndMode = tmUp;
    TabModes m_rightEndMode = tmUp;
    platform::FontSpec m_font;
    PaintColorSet m_up;
    PaintColorSet m_down;
    PaintColorSet m_hover;
    QPointer<QWidget> m_window;
};

} // namespace TarnTabCtrl
