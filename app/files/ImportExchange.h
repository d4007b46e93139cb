#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace Galley {
class cLocators;
class iLocatorInfo;
} // namespace Galley

namespace TarnIndex {

class TNP7Recordset;
class Translations;

// The readers and writers of exchange files. A reader adds the records of a file to the index
// through its context's AddRecord and reports to its run; Import(Path) reads the file and hands
// its bytes to ImportBytes (fuzz targets and tests call ImportBytes directly). A writer writes
// the context's view into a temporary file in the target's folder and renames it over the
// target: on failure the old file stays and Error says why (the path and the system's text).

// What a reader of an exchange file asks of the run that drives it: the import-run window, or a
// stand-in in tests and fuzz targets.
class ImportRun {
public:
    virtual ~ImportRun() = default;
    // True once the user cancelled. Lets pending window events run first, so a reader calls it
    // once per line and a click on Cancel reaches it.
    virtual bool Canceled() = 0;
    // One problem for the import error file: "Line: 000012 [field] message".
    virtual void WriteError(qint32 LineNumber, const QString& Field, const QString& Message) = 0;
    // The progress gauge.
    virtual void SetProgressMax(qint64 Max) = 0;
    virtual void SetProgressValue(qint64 Value) = 0;
};

// What the readers and writers of exchange files work on. Never the panes, nor the index's own
// settings objects: an import or export changes nothing of what the index shows or saves.
struct ExchangeContext {
    // The view records are written from ("Grid"); readers do not read it.
    TNP7Recordset* Records = nullptr;
    // Adds one record with its heading path (levels joined by TAB) and locator to the index and
    // to the open undo step; returns its record number. Raises on failure.
    std::function<qint32(const QString& Entry, const QString& Page)> AddRecord;
    // The index's number of subheading levels when the context was made.
    int SubheadingLevels = 0;
    // A copy of the index's locator settings and a locator object over that copy: a writer may
    // change the copy (its range separator, say) without touching the index.
    std::shared_ptr<Galley::iLocatorInfo> LocatorSettings;
    std::shared_ptr<Galley::cLocators> Locators;
    // The index's translation table, its rows read once; null when there is none.
    Translations* TranslationTable = nullptr;

    // The translation table applied to one text of a record, for the writers that run in this
    // library (the table's own class is above it): IsPageField picks the rows marked for the page
    // field, otherwise those marked for entry fields. Unset: no translations.
    std::function<QString(const QString& Text, bool IsPageField)> Translate;
};

// The lines of an exchange file: a UTF-8 byte-order mark at the start is dropped; a line ends
// at CR LF, LF or a lone CR; a final line ending adds no empty line. The views point into Bytes.
std::vector<QByteArrayView> SplitExchangeLines(QByteArrayView Bytes);

} // namespace TarnIndex
