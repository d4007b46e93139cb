#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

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

} // namespace TarnIndex
