#include "app/files/ui/Export.h"

#include "app/aids/AidObjects.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ExportText.h"
#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "app/files/ImportExport_TN7.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/XML_ExchangeWriter.h"
#include "app/files/ui/frmExportOptions.h"
#include "app/frame/BusyState.h"
#include "app/frame/FilesDialogs.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <array>

namespace TarnIndex {

namespace {

// The save dialog's filter and default extension of each export format code.
struct OutputType {
    const char* Filter;
    const char* Extension;
};
constexpr std::array<OutputType, 7> kOutputTypes{{
    {"Tarn Index 7.0 Text Delimited:*.txttarn7", "txttarn7"},
    {"Text Delimited:*.txt", "txt"},
    {"Text Delimited:*.txt", "txt"},
    {"Text Delimited:*.txt", "txt"},
    {"Cindex Backup File:*.dat", "dat"},
    {"Macrex Backup File:*.mbk", "mbk"},
    {"XML Records:*.ixml", "ixml"},
}};

constexpr qint32 kExportDelimitedText = 3;
constexpr qint32 kXmlRecords = 6;

} // namespace

Export::Export(IndexWindowHost& Host) : m_host(Host) {}

Export::Writer Export::WriterFor(qint32 Code, const DelimitedExportOptions& Options,
                                 const Galley::iIndexInfo& IndexInfo) {
    switch (Code) {
    case 0:
        return ExportAsTN7Text;
    case 1:
        return ExportAsV6Text;
    case 2:
        return ExportAsV5Text;
    case kExportDelimitedText:
        return [Options](ExchangeContext& Context, const QString& Path, QString& Error) {
            return ExportAsDelimitedText(Context, Path, Options, Error);
        };
    case 4:
        return ExportAsCindex;
    case 5:
        return ExportAsMacrex;
    case 6:
        return [&IndexInfo](ExchangeContext& Context, const QString& Path, QString& Error) {
            QString path = Path;
            return ExportAsXML(Context, IndexInfo, path, Error);
        };
    default:
        return {};
    }
}

void Export::Index() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db || !App::GridRS()) return;
    QString defaultName = db->NameOnly();
    defaultName.chop(4);
    m_host.CommitPendingEdits();

    frmExportOptions options;
    {
        // Nothing has been written yet: a client is served while the person chooses.
        const Application::CommandPollWait waiting;
        platform::ShowModal(options);
    }
    if (options.Tag() != QLatin1String("ok")) return;

    const ProgramSettings& settings = ProgramPreferences();
    const qint32 code = settings.ExportFormat;
    if (quint32(code) >= quint32(kOutputTypes.size())) {
        platform::MsgBox(QStringLiteral("Invalid Export format."), platform::vbOKOnly);
        return;
    }
    const OutputType& type = kOutputTypes[size_t(code)];
    const QString path = FilesDialogs::ShowSaveFileDialog(
        QStringLiteral("Export As"), 30, QLatin1String(type.Extension), settings.IndexFolder,
        defaultName, QLatin1String(type.Filter), 0, {}, 0, 0, {}, QStringLiteral("Export"));
    if (path.isEmpty()) return;

    DelimitedExportOptions delimited;
    delimited.Delimiter = settings.ExportDelimiter;
    delimited.Quotes = settings.ExportQuotes;
    delimited.IncludeFieldNames = settings.ExportIncludeFieldNames;
    delimited.IncludeFormatting = settings.ExportIncludeFormatting;
    const Writer write = WriterFor(code, delimited, m_host.Settings().IndexInfo());
    if (!write) {
        platform::MsgBox(QStringLiteral("Export as ") + frmExportOptions::OutputTypes()[code] +
                             QStringLiteral(" is not available yet."),
                         platform::vbOKOnly);
        return;
    }

    // Taken once the choices are made: a client served during the dialogs may have made the
    // views again.
    TNP7Recordset* grid = App::GridRS().get();
    if (!grid) return;
    Translations& table = App::TranslationsObj();
    ExchangeContext context = MakeExchangeContext(*grid, App::UndoObject(), db->SubheadingLevels(),
                                                  m_host.Settings().LocatorInfo(), &table);
    // Delimited text for other programs leaves out the rows that hold RTF; XML records take the
    // Unicode rows as their characters.
    const bool skipRtf = code == kExportDelimitedText;
    if (code == kXmlRecords)
        context.Translate = [&table](const QString& Text, bool IsPageField) {
            return table.HandleXMLTranslations(Text, IsPageField);
        };
    else
        context.Translate = [&table, skipRtf](const QString& Text, bool IsPageField) {
            return table.HandleTranslations(Text, false, IsPageField, skipRtf);
        };
    QString error;
    bool written = false;
    try {
        written = write(context, path, error);
    } catch (const platform::Error& e) {
        error = path + QStringLiteral(": ") + e.Description();
    }
    if (!written) {
        platform::MsgBox(QStringLiteral("The index could not be exported.\r\n\r\n") + error,
                         platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Error"));
        return;
    }
    if (code == 2)
        platform::MsgBox(
            QStringLiteral("Please note that cross-references are always placed in the page field "
                           "for Tarn Index 7.0. This is probably not where they should be in Tarn "
                           "Index 5.x, so please review and adjust cross-references after they are "
                           "imported into Tarn Index 5.x"),
            platform::vbOKOnly);
}

} // namespace TarnIndex
