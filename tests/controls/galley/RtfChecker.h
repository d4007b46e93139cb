#pragma once

#include <QByteArray>
#include <QString>

namespace tests {

// A strict reader of the RTF the engine writes: 7-bit text, groups balanced and never closed
// below the document's own, every control word one of those an index file may hold, hex
// escapes with two digits and "\uN" followed by its "?". Returns what is wrong, "" when nothing.
QString CheckRtf(const QByteArray& rtf);

} // namespace tests
