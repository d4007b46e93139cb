// Placeholder until this format's reader and writer are built: every call fails.
#include "app/files/ImportExport_TN7.h"

namespace TarnIndex {

void ImportExport_TN7::Import(ImportRun&, ExchangeContext&, const QString&) {
    m_importFailed = true;
}
void ImportExport_TN7::ImportBytes(ImportRun&, ExchangeContext&, QByteArrayView) {
    m_importFailed = true;
}
bool ExportAsTN7Text(ExchangeContext&, const QString&, QString& Error) {
    Error = QStringLiteral("Not built yet.");
    return false;
}

} // namespace TarnIndex
