// Placeholder until this format's reader and writer are built: every call fails.
#include "app/files/ImportExport_Text.h"

namespace TarnIndex {

void ImportExport_Text::Import(ImportRun&, ExchangeContext&, const DelimitedImportSettings&,
                               qint16&) {
    m_importFailed = true;
}
void ImportExport_Text::ImportBytes(ImportRun&, ExchangeContext&, QByteArrayView,
                                    const DelimitedImportSettings&, qint16&) {
    m_importFailed = true;
}
QString ImportExport_Text::ConvertV4toV7(const QString& Text) {
    return Text;
}
QString ImportExport_Text::ConvertV5toV7(const QString& Text) {
    return Text;
}
QString ImportExport_Text::ConvertV6toV7(const QString& Text) {
    return Text;
}

} // namespace TarnIndex
