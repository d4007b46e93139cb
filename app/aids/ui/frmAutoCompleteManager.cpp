#include "app/aids/ui/frmAutoCompleteManager.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/frame/PrintRoutines.h"
#include "controls/grid/Field.h"
#include "controls/grid/Ledger.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

namespace TarnIndex {

namespace {

constexpr int kAutoCompleteManagerTextField = 2;
constexpr int kFrequencyField = 3;

const QString kFields = QStringLiteral("Text;Frequency;Last Use");

} // namespace

frmAutoCompleteManager::frmAutoCompleteManager(QWidget* parent)
    : AidManager({.FormName = QStringLiteral("frmAutoCompleteManager"),
                  .Caption = QStringLiteral("AutoComplete Manager"),
                  .Table = QStringLiteral("AutoComplete"),
                  .Order = QStringLiteral("SearchKey"),
                  .AidName = QStringLiteral("AutoComplete"),
                  .Extension = QStringLiteral("acl"),
                  .Filter = QStringLiteral("AutoComplete:*.acl"),
                  .Fields = kFields,
                  .ImportError = QStringLiteral(
                      "Errors occured during importing of the AutoComplete entries. Please "
                      "check the autocomplete list for accuracy."),
                  .ImportSuffix = QStringLiteral(" AutoComplete entries were imported."),
                  .ActiveGridNumber = 2},
                 parent) {}

frmAutoCompleteManager::~frmAutoCompleteManager() = default;

AutoComplete& frmAutoCompleteManager::List() {
    return App::AutoCompleteObj();
}

Data_Generic* frmAutoCompleteManager::Data() {
    return &List().DataSrc();
}

// The list's dynaset stays open with the index: it is read again in place.
void frmAutoCompleteManager::ReopenRows() {
    try {
        if (const auto rows = Data()->RecordsetObj()) rows->Requery();
    } catch (const platform::Error&) {
    }
}

void frmAutoCompleteManager::TakeSnapshot() {
    m_snapshot.clear();
    const auto rows = Data()->RecordsetObj();
    if (!rows) return;
    m_snapshot.reserve(size_t(Data()->RecordCount()));
    try {
        for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
            m_snapshot.push_back({rows->Fields(QStringLiteral("Text")).Value().toString(),
                                  rows->Fields(QStringLiteral("Frequency")).Value().toInt(),
                                  rows->Fields(QStringLiteral("Last Use")).Value()});
    } catch (const platform::Error&) {
    }
}

void frmAutoCompleteManager::RestoreSnapshot() {
    Data()->Clear();
    try {
        platform::db::Transaction transaction;
        for (const Entry& entry : m_snapshot)
            List().AddWithoutCheck(
                entry.Text, entry.Frequency,
                entry.LastUse.isNull() ? 0.0 : platform::ToDateSerial(entry.LastUse.toDateTime()));
        transaction.Commit();
    } catch (const platform::Error&) {
    }
    SetChanged(false);
}

void frmAutoCompleteManager::AfterImport() {
    List().Resort();
}

void frmAutoCompleteManager::DBGotoAbsolutePosition(qint64& Index) {
    try {
        AidManager::DBGotoAbsolutePosition(Index);
    } catch (const platform::Error&) {
    }
}

// The search key follows the text at once, so that the heading is found by its new text.
void frmAutoCompleteManager::DBSaveField(int FieldNo, QVariant& Value) {
    Data_Generic& data = *Data();
    ClearPendingError();
    if (FieldNo == kFrequencyField) {
        data.SetFields(FieldNo - 1, Value);
    } else {
        data.SetFields(FieldNo - 1, Value);
        if (PendingError().Number == 0)
            data.SetFields(QStringLiteral("SearchKey"), List().SearchKey(Value.toString()));
    }
    if (PendingError().Number != 0) platform::MsgBox(PendingError().Description);
}

void frmAutoCompleteManager::Grid_CellChange(int FieldNo) {
    SetChanged(true);
    if (FieldNo >= 1 && FieldNo <= Grid().FieldCount()) GridField(FieldNo).SetModified(true);
    Grid().SetRowModified(true);
}

qint32 frmAutoCompleteManager::Merge(qint32* Skipped) {
    const QString path = AskListFile(false, QStringLiteral("Select File to Merge"),
                                     Describe().Filter, Describe().Extension, QStringLiteral("OK"));
    if (path.isEmpty()) return 0;
    platform::WaitCursor wait;
    QStringList lines;
    try {
        lines = Data_Generic::ReadListFile(path);
    } catch (const platform::Error&) {
        return 0;
    }
    qint32 count = 0, skipped = 0;
    for (const QString& line : lines) {
        ++count;
        QStringList values = line.split(u'\t');
        while (values.size() < 3)
            values.append(QString());
        // An empty frequency counts as none, an empty date as now; any other value that does
        // not read leaves the line out.
        bool frequencyRead = true;
        const QString frequencyText = values[1].trimmed();
        const qint32 frequency = frequencyText.isEmpty() ? 0 : frequencyText.toInt(&frequencyRead);
        const QString dateText = values[2].trimmed();
        const std::optional<QDateTime> date =
            dateText.isEmpty() ? std::optional(platform::Now()) : DateTimeFromText(dateText);
        if (!frequencyRead || !date) {
            ++skipped;
            continue;
        }
        List().MergeRecord(values[0], frequency, platform::ToDateSerial(*date));
    }
    if (Skipped) *Skipped = skipped;
    return count;
}

void frmAutoCompleteManager::cmdMerge_Click() {
    qint32 skipped = 0;
    const qint32 count = Merge(&skipped);
    if (count > 0) ReloadGrid();
    ShowMergeMessage(count, skipped == 0 ? QString()
                                         : QStringLiteral("\r\n\r\n") + QString::number(skipped) +
                                               QStringLiteral(" lines were left out because "
                                                              "their frequency or date did not "
                                                              "read."));
}

void frmAutoCompleteManager::cmdPrint_Click() {
    Print([&](PrintRoutines& printer) {
        printer.BeginPrintJob(TitleForIndex(QStringLiteral("AutoComplete list for ")));
        printer.PrintPageHeader();
        printer.PrintAutoCompleteList(QStringLiteral("/u1Text/u0"), QStringLiteral("/u1Freq./u0"),
                                      QStringLiteral("/u1Last Use/u0"));
        ForEachRow([&] {
            printer.PrintAutoCompleteList(List().Text(), List().Frequency(),
                                          FieldText(List().LastUse()));
        });
        printer.EndDoc();
    });
}

void frmAutoCompleteManager::Grid_Setup() {
    if (Grid().FieldCount() < 5) return;
    SetGridFontsAndColors();
    for (int field : {1, 4, 5})
        Grid().HideColumn(field);
    Ledger::Field& text = GridField(kAutoCompleteManagerTextField);
    text.SetAllowSizing(true);
    text.SetAllowRTF(true);
    text.SetWidth(DialogTextWidth(u' ' + QString(38, u'W') + u' ', 9, true));
    Ledger::Field& frequency = GridField(kFrequencyField);
    frequency.SetAllowSizing(true);
    frequency.SetName(QStringLiteral("Freq."));
    frequency.SetWidth(DialogTextWidth(QStringLiteral(" Freq. "), 9, true));
    frequency.SetDefaultValue(0);
}

} // namespace TarnIndex
