#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TarnIndex {

// CINDEX backups (".dat", code page 437): one record per line, the heading fields and then the
// locator text joined by TAB, with CINDEX's backslash style codes and its brace and angle spans.
class ImportExport_Cindex {
public:
    void Import(ImportRun& Run, ExchangeContext& Context, const QString& Path);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }
    bool MaxSubsExceeded() const { return m_maxSubsExceeded; }
    qint16 HighestImportedSubheadingLevel() const { return m_highestLevel; }

    // One line of the file (text, as read): its heading fields and its locators, in the inline
    // code set. A line without locators gets the locator "Error! No page number", appended to
    // Line itself.
    void CindexToTarn(ImportRun& Run, qint32 LineNumber, QString& Line, QStringList& Fields,
                      QStringList& Locators);
    // The heading fields and the locator text of a record, their escapable characters held as
    // placeholders (HoldEscapable), converted in place to CINDEX text.
    static void TarnToCindex(QStringList& Fields, QString& Locator);
    // Holds "~", "{", "}", "<", ">" and "\" of a text apart from the codes while it is converted.
    static QString HoldEscapable(const QString& Text);

    // The file's bytes as text and text as the file's bytes: code page 437, with the bullet at
    // byte 249 and "ø" written as byte 237, as CINDEX shows them.
    static QString DecodeLine(QByteArrayView Bytes);
    static QByteArray EncodeLine(const QString& Text);

private:
    static QString ConvertCindexText(const QString& Text);

    bool m_errorsOccurred = false;
    bool m_importFailed = false;
    bool m_maxSubsExceeded = false;
    qint16 m_highestLevel = 0;
};
bool ExportAsCindex(ExchangeContext& Context, const QString& Path, QString& Error);

} // namespace TarnIndex
