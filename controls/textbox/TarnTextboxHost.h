#pragma once

class QMimeData;

namespace TarnTextbox {

// The events of the styled text box whose arguments the host may change: the box goes on with
// the values the host leaves. The defaults change nothing.
class TarnTextboxHost {
public:
    virtual ~TarnTextboxHost() = default;
    // KeyCode is a Windows virtual-key code, Shift the mask 1 Shift, 2 Ctrl, 4 Alt; setting
    // KeyCode to 0 consumes the key.
    virtual void KeyDown(int& KeyCode, int& Shift) {
        (void)KeyCode;
        (void)Shift;
    }
    // KeyAscii is the typed character's code (UTF-16); 0 drops the character.
    virtual void KeyPress(int& KeyAscii) { (void)KeyAscii; }
    virtual void KeyUp(int& KeyCode, int& Shift) {
        (void)KeyCode;
        (void)Shift;
    }
    virtual void OLEDragOver(const QMimeData& Data, int& Effect, int Button, int Shift, float X,
                             float Y, int State) {
        (void)Data, (void)Effect, (void)Button, (void)Shift, (void)X, (void)Y, (void)State;
    }
    virtual void OLEDragDrop(const QMimeData& Data, int& Effect, int Button, int Shift, float X,
                             float Y) {
        (void)Data, (void)Effect, (void)Button, (void)Shift, (void)X, (void)Y;
    }
};

} // namespace TarnTextbox
