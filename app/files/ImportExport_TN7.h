#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The program's own delimited text (".txttarn7"): TAB-separated heading levels, then the locator.
class ImportExport_TN7 {
public:
    void Import(ImportRun& Run, ExchangeContext& Context, const QString& Path);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }

private:
    bool m_errorsOccurred = false;
    bool m_importFailed = false;
};
bool ExportAsTN7Text(ExchangeContext& Context, const QString& Path, QString& Error);

} // namespace TarnIndex
