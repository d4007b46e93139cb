#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// CINDEX backups (".dat", code page 437).
class ImportExport_Cindex {
public:
    void Import(ImportRun& Run, ExchangeContext& Context, const QString& Path);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }
    bool MaxSubsExceeded() const { return m_maxSubsExceeded; }
    qint16 HighestImportedSubheadingLevel() const { return m_highestLevel; }

private:
    bool m_errorsOccurred = false;
    bool m_importFailed = false;
    bool m_maxSubsExceeded = false;
    qint16 m_highestLevel = 0;
};
bool ExportAsCindex(ExchangeContext& Context, const QString& Path, QString& Error);

} // namespace TarnIndex
