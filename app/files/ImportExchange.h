#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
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
struct RecordStamps;
class Translations;
class Undo;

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
    // The window's caption, which the XML reader writes as it goes.
    virtual void SetCaption(const QString& Caption) { Q_UNUSED(Caption); }
};

// What the readers and writers of exchange files work on. Never the panes, nor the index's own
// settings objects: an import or export changes nothing of what the index shows or saves.
struct ExchangeContext {
    // The view records are written from ("Grid"); readers do not read it.
    TNP7Recordset* Records = nullptr;
    // Adds one record with its heading path (levels joined by TAB) and locator to the index and
    // to the open undo step; returns its record number. Raises on failure.
    std::function<qint32(const QString& Entry, const QString& Page)> AddRecord;
    // As AddRecord, the record keeping the label, initials and dates it brings, in the same
    // write. Unset where the records are not stored in an index: a reader then uses AddRecord.
    std::function<qint32(const QString& Entry, const QString& Page, const RecordStamps& Stamps)>
        AddStampedRecord;
    // The index's number of subheading levels when the context was made.
    int SubheadingLevels = 0;
    // A copy of the index's locator settings and a locator object over that copy: a writer may
    // change the copy (its range separator, say) without touching the index.
    std::shared_ptr<Galley::iLocatorInfo> LocatorSettings;
    std::shared_ptr<Galley::cLocators> Locators;
    // The index's translation table, its rows read once; null when there is none.
    Translations* TranslationTable = nullptr;

    // How a writer's text reads after the index's translations (the table's rows for entry
    // fields, or for the page field when IsPageField): whoever links the aids sets it over
    // TranslationTable; empty means the text stays as it is.
    std::function<QString(const QString& Text, bool IsPageField)> Translate;
};

// The lines of an exchange file: a UTF-8 byte-order mark at the start is dropped; a line ends
// at CR LF, LF or a lone CR; a final line ending adds no empty line. The views point into Bytes.
std::vector<QByteArrayView> SplitExchangeLines(QByteArrayView Bytes);

// The context of an import or export over the open index: Grid as the view written from; a
// record added through the view (AddEntry, with its keys, dates and initials, or those it brings)
// and to the undo step the run holds open (raising when the record cannot be added); the index's
// subheading
// levels; a copy of its locator settings with a locator object of its own over the copy.
ExchangeContext MakeExchangeContext(TNP7Recordset& Grid, Undo& UndoObj, int SubheadingLevels,
                                    const Galley::iLocatorInfo& LocatorSettings,
                                    Translations* TranslationTable = nullptr);

// How one import's undo step ended.
enum class ImportStepOutcome {
    Kept,   // the reader read to the end or was cancelled: the records read stay
    Failed, // the reader reported a failure: nothing it added stays
    Raised, // the reader raised an error (its description in Failure): nothing it added stays
};
// Runs Read as the one undo step "Import Records" (records added) of the open index: kept when
// Read gives true, abandoned whole when it gives false or raises, which puts the index and its
// undo journal back as they were before the import.
ImportStepOutcome RunImportStep(Undo& UndoObj, const std::function<bool()>& Read, QString& Failure);

// The names of an export's header line: "Main", "Sub1" to "Sub" and SubheadingLevels, "Page".
QStringList ExportFieldNames(int SubheadingLevels);

// The text a writer writes: Context.Translate applied, when it is set.
QString ExchangeText(const ExchangeContext& Context, const QString& Text, bool IsPageField);

// The whole file a reader reads; false with Error (the path and the system's text) when it
// cannot be read.
bool ReadExchangeFile(const QString& Path, QByteArray& Bytes, QString& Error);
// Writes the bytes into a temporary file in the target's folder and renames it over the target,
// so a failure leaves the old file as it was; false with Error (the path and the system's text).
bool WriteExchangeFile(const QString& Path, const QByteArray& Bytes, QString& Error);

} // namespace TarnIndex
