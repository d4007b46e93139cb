#pragma once

#include "app/files/ImportExchange.h"

#include <QDateTime>
#include <QString>

namespace Galley {
class iIndexInfo;
}

namespace TarnIndex {

// XML records (".ixml", UTF-8 with a byte-order mark): the document type, the fonts 0 to 3 of
// IndexInfo, then one record element per record of the context's view that has a heading or a
// locator. A ".txt" at the end of Path becomes ".ixml" (the caller sees the changed path). False,
// with Error naming the path and the system's reason, when the file could not be written; the
// old file then stays.
bool ExportAsXML(ExchangeContext& Context, const Galley::iIndexInfo& IndexInfo, QString& Path,
                 QString& Error);

// One record as its element (without the final line end), or "" for a record with neither
// heading nor locator. Times and initials are the record's own; the heading levels of
// IndexInfo decide where a leading ":" becomes <literal/>.
QString RecordToXML(const ExchangeContext& Context, const Galley::iIndexInfo& IndexInfo,
                    const QString& Entry, const QString& Page, const QDateTime& Created,
                    const QDateTime& Edited, const QString& Creator, const QString& Editor,
                    qint16 Label);

} // namespace TarnIndex
