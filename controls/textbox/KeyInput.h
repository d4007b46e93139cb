#pragma once

#include <exception>
#include <functional>

class QKeyEvent;

namespace platform {
class RichTextBox;
}

namespace TarnTextbox {

// The Windows key code and shift mask of a Qt key event.
struct KeyCodes {
    int keyCode;
    int shift;
};
KeyCodes KeyCodesOf(const QKeyEvent& event);

// The characters a key event types, each offered to `press` (which returns the character to
// insert, 0 for none) and inserted into the box in its current format. Control characters
// (Enter, Tab, Backspace, Escape) are offered too but left to the box unless `press` drops
// them; a key whose text is not printable (Delete's DEL) is left to the box. True when the event
// is consumed.
bool TypeCharacters(QKeyEvent& event, platform::RichTextBox& box,
                    const std::function<int(int)>& press);

// Reports a failure that an event handler caught, so that no exception leaves it.
void ReportEventError(const std::exception& e);

} // namespace TarnTextbox
