// Placeholder until the conversion is built: every call fails.
#include "app/files/WindowsIndexConversion.h"

namespace TarnIndex {

bool ConvertWindowsIndex(const QString&, const QString&, QString& Error, const JetOpener&) {
    Error = QStringLiteral("Not built yet.");
    return false;
}

} // namespace TarnIndex
