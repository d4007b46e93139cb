#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

// The readers and writers of exchange files. A reader adds the records of a file to the index
// through its context's AddRecord and reports to its run; Import(Path) reads the file and hands
// its bytes to ImportBytes (fuzz targets and tests call ImportBytes directly). A writer writes
// the context's view into a temporary file in the target's folder and renames it over the
// target: on failure the old file stays and Error says why (the path and the system's text).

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

// How the field-mapping dialog maps the columns of a delimited text onto a record. Field numbers
// count from 1; 0 is not mapped.
struct DelimitedImportSettings {
    QString Path;
    QString Delimiter;
    bool Quoted = false;
    bool HasFieldNames = false;
    std::array<qint32, 7> FieldListIndex{}; // main heading, then subheadings 1 to 6
    qint32 VolumeListIndex = 0;
    qint32 PageListIndex = 0;
};

// Delimited text (".csv", ".txt", ".tab") through a field mapping, and the conversion of the
// inline codes of earlier versions.
class ImportExport_Text {
public:
    // SubheadingLevels receives the highest heading level read.
    void Import(ImportRun& Run, ExchangeContext& Context, const DelimitedImportSettings& Settings,
                qint16& SubheadingLevels);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes,
                     const DelimitedImportSettings& Settings, qint16& SubheadingLevels);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }

    static QString ConvertV4toV7(const QString& Text);
    static QString ConvertV5toV7(const QString& Text);
    static QString ConvertV6toV7(const QString& Text);

private:
    bool m_errorsOccurred = false;
    bool m_importFailed = false;
};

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
