#pragma once

#include "controls/textbox/TarnTextboxHost.h"

#include <QWidget>

#include <array>
#include <memory>

class QTimer;

namespace TarnTextbox {
class TarnTextbox;
class TarnIndexFonts;
class TarnIndexColors;
} // namespace TarnTextbox

namespace Galley {

enum IPEControls : qint32 {
    ctlHeading = 0,
    ctlPage = 1,
    ctlXref = 2,
};

enum IPEBorders : qint32 {
    ipeNoBorder = 0,
    ipeSingleLine = 1,
};

// The in-place editor laid over a line of the formatted index: the heading, locator and
// cross-reference boxes side by side. The box that takes the focus widens to 70 % of the width
// in ten animated steps. Keys typed into the boxes go to one host; a comma typed over a locator
// selection that starts the box, or a semicolon over a cross-reference selection not made by
// Shift and the arrows, goes to the end of the text instead of replacing the selection. The
// control keeps no entry data: its owner reads and writes the boxes themselves.
class InPlaceEditor : public QWidget {
    Q_OBJECT
public:
    explicit InPlaceEditor(QWidget* parent = nullptr);
    ~InPlaceEditor() override;

    // Hears KeyDown, KeyPress and KeyUp of every box (null: nobody). Not owned.
    void SetHost(TarnTextbox::TarnTextboxHost* host) { m_host = host; }

    bool PasteTextOnly() const { return m_pasteTextOnly; }
    void SetPasteTextOnly(bool value);
    // Kept for the owner; no border is drawn for either value.
    IPEBorders Border() const { return m_border; }
    void SetBorder(IPEBorders value);
    // The box that last received the focus.
    IPEControls CurrentControl() const { return m_currentControl; }
    void SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float DefaultFontSize,
                           const TarnTextbox::TarnIndexColors& Colors);

    TarnTextbox::TarnTextbox& HeadingEditor() const { return *m_boxes[ctlHeading]; }
    TarnTextbox::TarnTextbox& PageEditor() const { return *m_boxes[ctlPage]; }
    TarnTextbox::TarnTextbox& XrefEditor() const { return *m_boxes[ctlXref]; }
    TarnTextbox::TarnTextbox& Editor(IPEControls Which) const { return *m_boxes[size_t(Which)]; }
    // Whether the focus layout is still animating.
    bool Animating() const;

signals:
    void HeadingChanged();
    void PageChanged();
    void XrefChanged();
    void HeadingGotFocus();
    void PageGotFocus();
    void XrefGotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BoxKeys;

    void BoxFocused(IPEControls Which);
    // Starts ten steps towards the widths of the focus layout.
    void ArrangeForFocus();
    void AnimationStep();

    std::array<TarnTextbox::TarnTextbox*, 3> m_boxes{};
    std::array<std::unique_ptr<BoxKeys>, 3> m_keys;
    TarnTextbox::TarnTextboxHost* m_host = nullptr;
    QTimer* m_timer = nullptr;

    IPEControls m_currentControl = ctlHeading;
    IPEBorders m_border = ipeNoBorder;
    bool m_pasteTextOnly = false;
    std::array<qint32, 3> m_steps{};
    qint16 m_stepsLeft = 0;
    bool m_xrefShiftUp = false;
};

} // namespace Galley
