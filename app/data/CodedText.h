#pragma once

#include <QString>

namespace TarnTextbox {
class TarnText;
}
namespace platform::db {
class Connection;
}

namespace TarnIndex {

// Coded text in the form the program stores, read into the styled text `Converter` and written
// back: every code paired, so that an alternate font ("/f1" to "/f9") is closed ("/f0") before
// another opens and by the end of the text, and a close with nothing open is dropped; the
// generated index relies on that. With CleanSpaces the text (one level or a locator) also loses
// its outer spaces and, with RemoveDoubleSpaces, its double spaces, as a typed text does.
// Without it the spaces stay, a heading path (levels joined by TAB) is paired level by level,
// and a level with no code is given back as it is.
QString PairedCodes(TarnTextbox::TarnText& Converter, const QString& Text, bool CleanSpaces = false,
                    bool RemoveDoubleSpaces = false);

// Pairs the codes (PairedCodes, spaces kept) of every heading path and locator of the record
// table that `Link` holds, for records copied in whole from a file that may hold them unpaired.
// The keys stay: they are built from the text without its codes.
void PairStoredCodes(platform::db::Connection& Link);

} // namespace TarnIndex
