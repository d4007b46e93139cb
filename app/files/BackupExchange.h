#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

// What the readers and writers of the CINDEX and MACREX backups share: reading the file, the
// locator length check, adding one line's records, pairing toggle marks, and writing the view
// line by line.
namespace TarnIndex {

// A file that could not be read: the run-time error number and its description, and whether
// the file was opened before reading failed.
struct ExchangeReadFailure {
    int Number = 0;
    QString Description;
    bool Opened = false;
};
// The whole file, or why it could not be read.
std::optional<QByteArray> ReadExchangeFile(const QString& Path, ExchangeReadFailure& Failure);

// The two "READ ERROR" lines of a file whose reading failed: the failure, then that the import
// failed.
void WriteUnreadableFile(ImportRun& Run, const QString& Path, const ExchangeReadFailure& Failure);

// Cuts every locator longer than 255 characters to its first 255, reporting each in full
// ("LOCATOR TOO LONG"); true when any was cut.
bool CheckLocatorLengths(ImportRun& Run, qint32 LineNumber, QStringList& Locators);

// One record per locator, from the last to the first, each with the heading levels joined as a
// heading path; one record with NoLocator when there are none.
void AddLineRecords(ExchangeContext& Context, const QStringList& Levels,
                    const QStringList& Locators, const QString& NoLocator);

// Pairs toggle marks from the left: the first Open, then the first Close after it, become On and
// Off; this repeats until an Open has no Close after it, which stays as it is with every mark
// after it. Open and Close may be the same character.
QString ReplaceTogglePairs(const QString& Text, QChar Open, QChar Close, const QString& On,
                           const QString& Off);

// A locator rebuilt by the locator object in the form it is typed; a cross-reference, or any
// locator when there is no object, stays as it is.
QString InputFormLocator(Galley::cLocators* Locators, const QString& Locator);

// Writes Header, then one line (without its line end) per record of the context's view, first to
// last, each ended by CR LF, into a temporary file renamed over Path; the status bar shows the
// progress. An empty view writes the header alone after the notice "There is nothing in the
// database to export.". A record whose line is absent writes nothing; Head and Tail stand before
// the first record and after the last when the view holds any. False, with Error naming the path
// and the system's reason, when the file could not be written; the old file then stays.
bool WriteExchangeView(ExchangeContext& Context, const QString& Path, QString& Error,
                       const std::function<std::optional<QByteArray>()>& CurrentRecordLine,
                       const QByteArray& Header = {}, const QByteArray& Head = {},
                       const QByteArray& Tail = {});

} // namespace TarnIndex
