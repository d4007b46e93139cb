#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace tests {

// A strict reader of the RTF the engine writes: 7-bit text, groups balanced and never closed
// below the document's own, every control word one of those an index file may hold, hex
// escapes with two digits and "\uN" followed by its "?". Returns what is wrong, "" when nothing.
// `moreWords` are further control words that the RTF being checked may hold.
QString CheckRtf(const QByteArray& rtf, const QSet<QString>& moreWords = {});

} // namespace tests
