#include "app/reports/ui/NumberBox.h"

#include "platform/system/Prompts.h"

#include <QLineEdit>

namespace TarnIndex {

bool ReadWhole16(QLineEdit& Box, const QString& Message, qint16& Value) {
    bool whole = false;
    const int number = Box.text().trimmed().toInt(&whole);
    if (whole && number >= -32768 && number <= 32767) {
        Value = qint16(number);
        return true;
    }
    platform::MsgBox(Message, platform::vbInformation, QStringLiteral("Notice"));
    Box.setFocus();
    Box.selectAll();
    return false;
}

} // namespace TarnIndex
