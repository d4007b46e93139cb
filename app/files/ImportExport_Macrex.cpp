// Placeholder until this format's reader and writer are built: every call fails.
#include "app/files/ImportExport_Macrex.h"

namespace TarnIndex {

void ImportExport_Macrex::Import(ImportRun&, ExchangeContext&, const QString&) {
    m_importFailed = true;
}
void ImportExport_Macrex::ImportBytes(ImportRun&, ExchangeContext&, QByteArrayView) {
    m_importFailed = true;
}
bool ExportAsMacrex(ExchangeContext&, const QString&, QString& Error) {
    Error = QStringLiteral("Not built yet.");
    return false;
}

} // namespace TarnIndex
