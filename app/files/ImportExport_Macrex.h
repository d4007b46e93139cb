#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// MACREX backups (".mbk", Windows-1252).
class ImportExport_Macrex {
public:
    void Import(ImportRun& Run, ExchangeContext& Context, const QString& Path);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }

private:
    bool m_errorsOccurred = false;
    bool m_importFailed = false;
};
bool ExportAsMacrex(ExchangeContext& Context, const QString& Path, QString& Error);

} // namespace TarnIndex
