#include "controls/textbox/KeyInput.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/VirtualKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace TarnTextbox {

KeyCodes KeyCodesOf(const QKeyEvent& event) {
    return {platform::VirtualKeyFromQtKey(event.key()),
            platform::ShiftMaskFromModifiers(event.modifiers())};
}

bool TypeCharacters(QKeyEvent& event, platform::RichTextBox& box,
                    const std::function<int(int)>& press) {
    // A key that types nothing printable (Delete's DEL) is the box's own editing key.
    const QString text = platform::TypedCharacters(event.text());
    if (text.isEmpty()) return false;
    if (text.size() == 1 && text[0].unicode() < 32) {
        // Enter, Tab, Backspace, Escape: the box does what the key does unless it is dropped.
        return press(text[0].unicode()) == 0;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        // A Ctrl or Alt key types nothing; the box keeps only its standard editing keys.
        for (const auto key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                               QKeySequence::Redo, QKeySequence::SelectAll})
            if (event.matches(key)) return false;
        return true;
    }
    for (const QChar c : text) {
        const int code = press(c.unicode());
        if (code > 0 && code <= 0xFFFF) box.insertPlainText(QString(QChar(char16_t(code))));
    }
    return true;
}

void ReportEventError(const std::exception& e) {
    const auto* error = dynamic_cast<const platform::Error*>(&e);
    platform::MsgBox(error ? error->Description() : QString::fromLocal8Bit(e.what()),
                     platform::vbCritical, QStringLiteral("Error"));
}

} // namespace TarnTextbox
