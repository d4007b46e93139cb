#pragma once

#include <QtGlobal>
#include <functional>

namespace TarnIndex {

// What a spin text box asks of the form that holds it. The defaults leave every argument as it
// came.
class SpinTextboxHost {
public:
    virtual ~SpinTextboxHost() = default;
    // A typed or assigned unit is about to become the display unit; the host may replace it
    // (0 keeps the current unit).
    virtual void ScaleSystemChange(qint32& /*ScaleSystem*/) {}
    // Keys and mouse on the control's own surface (its frame). Key codes are virtual-key codes,
    // Shift the shift mask; a key code set to 0 is consumed.
    virtual void KeyDown(qint16& /*KeyCode*/, qint16& /*Shift*/) {}
    virtual void KeyPress(qint16& /*KeyAscii*/) {}
    virtual void KeyUp(qint16& /*KeyCode*/, qint16& /*Shift*/) {}
    virtual void MouseDown(qint16& /*Button*/, qint16& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void MouseMove(qint16& /*Button*/, qint16& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void MouseUp(qint16& /*Button*/, qint16& /*Shift*/, float& /*X*/, float& /*Y*/) {}
};

// Passes a spin box's unit-change notification to a form's handler.
class SpinUnitHost : public SpinTextboxHost {
public:
    explicit SpinUnitHost(std::function<void(qint32)> changed) : m_changed(std::move(changed)) {}
    void ScaleSystemChange(qint32& ScaleSystem) override { m_changed(ScaleSystem); }

private:
    std::function<void(qint32)> m_changed;
};

} // namespace TarnIndex
