#include "app/files/ImportExport_TN7.h"

#include "app/data/HeadingPaths.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QStringList>

namespace TarnIndex {

namespace {

const QString kImportExportTN7Source = QStringLiteral("ImportExport_TN7");

} // namespace

void ImportExport_TN7::Import(ImportRun& Run, ExchangeContext& Context, const QString& Path) {
    QByteArray bytes;
    QString error;
    if (!ReadExchangeFile(Path, bytes, error)) {
        m_errorsOccurred = false;
        m_importFailed = true;
        Run.WriteError(0, QStringLiteral("READ ERROR"), error);
        return;
    }
    ImportBytes(Run, Context, bytes);
}

void ImportExport_TN7::ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes) {
    m_errorsOccurred = false;
    m_importFailed = false;
    const std::vector<QByteArrayView> lines = SplitExchangeLines(Bytes);
    Run.SetProgressMax(qint64(lines.size()));
    Run.SetProgressValue(0);
    // The first line is the header, dropped unread.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Run.Canceled()) break;
        const qint64 lineNumber = qint64(i) + 1;
        if (!lines[i].isEmpty()) {
            const QString text = platform::DecodeTextFile(lines[i]);
            if (!text.contains(u'\t'))
                platform::Raise(
                    platform::errInvalidProcedureCall, kImportExportTN7Source,
                    QStringLiteral("Line %1 has no TAB: a record needs a heading and a locator.")
                        .arg(lineNumber));
            QStringList fields = text.split(u'\t');
            for (QString& field : fields)
                field = platform::Trim(field);
            const QString page = fields.takeLast();
            try {
                Context.AddRecord(JoinEntry(fields), page);
            } catch (const platform::Error& e) {
                platform::Raise(e.Number(), e.Source(),
                                QStringLiteral("Line %1: %2").arg(lineNumber).arg(e.Description()));
            }
        }
        Run.SetProgressValue(qint64(i));
    }
}

bool ExportAsTN7Text(ExchangeContext& Context, const QString& Path, QString& Error) {
    // Ranges are written with "-" whatever the index uses: on the context's copy only.
    if (Context.LocatorSettings) Context.LocatorSettings->SetRangeSeparator(QStringLiteral("-"));
    const int levels = qMax(0, Context.SubheadingLevels);
    QString text = ExportFieldNames(levels).join(u'\t') + QStringLiteral("\r\n");
    if (TNP7Recordset* records = Context.Records) {
        for (records->MoveFirst(); !records->EOF_(); records->MoveNext()) {
            QStringList fields = records->SplitEntry(records->Entry(), smGivenSize, levels);
            for (QString& field : fields)
                field = ExchangeText(Context, field, false);
            // The locator takes the rows for entry fields too, as the headings do.
            fields << ExchangeText(Context, records->Page(), false);
            text += fields.join(u'\t');
            text += QStringLiteral("\r\n");
        }
    }
    return WriteExchangeFile(Path, text.toUtf8(), Error);
}

} // namespace TarnIndex
