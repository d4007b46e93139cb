#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Galley {
class cLocators;
}

namespace TarnIndex {

// MACREX backups (".mbk", Windows-1252): one record per line, the heading levels and then the
// locators separated by commas, with toggle marks for bold and italic, brace and tilde spans and
// caret-marked cross-references.
class ImportExport_Macrex {
public:
    void Import(ImportRun& Run, ExchangeContext& Context, const QString& Path);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }

    // Where the locators of a line begin: the first separator (a space, or a comma after the
    // last space) after which the rest reads as locators; -1 when there is none.
    static qsizetype FindLocatorStart(const QString& Line);
    // One line of the file: its heading levels and its locators in the inline code set. Ranges
    // are rebuilt in full by Locators when given.
    static void MacrexToRecord(const QString& Line, Galley::cLocators* Locators,
                               QStringList& Levels, QStringList& Locators_);
    // One record's heading levels and locator text in MACREX's marks, in place.
    static void RecordToMacrex(QStringList& Levels, QString& Locator);

private:
    static QString ConvertMacrexText(const QString& Text);

    bool m_errorsOccurred = false;
    bool m_importFailed = false;
};
bool ExportAsMacrex(ExchangeContext& Context, const QString& Path, QString& Error);

} // namespace TarnIndex
