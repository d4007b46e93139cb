// Placeholder until this format's reader and writer are built: every call fails.
#include "app/files/ImportExport_Cindex.h"

namespace TarnIndex {

void ImportExport_Cindex::Import(ImportRun&, ExchangeContext&, const QString&) {
    m_importFailed = true;
}
void ImportExport_Cindex::ImportBytes(ImportRun&, ExchangeContext&, QByteArrayView) {
    m_importFailed = true;
}
bool ExportAsCindex(ExchangeContext&, const QString&, QString& Error) {
    Error = QStringLiteral("Not built yet.");
    return false;
}

} // namespace TarnIndex
