#include "app/aids/ui/frmAutoEntryManager.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoEntry.h"
#include "app/data/Data_Generic.h"
#include "app/frame/PrintRoutines.h"
#include "controls/grid/Field.h"
#include "controls/grid/Ledger.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"

#include <cmath>

namespace TarnIndex {

namespace {

constexpr int kHeadingField = 1;
constexpr int kActionField = 2;
constexpr int kPromoteField = 3;
constexpr int kFontSize = 8;

} // namespace

frmAutoEntryManager::frmAutoEntryManager(QWidget* parent)
    : AidManager({.FormName = QStringLiteral("frmAutoEntryManager"),
                  .Caption = QStringLiteral("AutoEntry Manager"),
                  .Table = QStringLiteral("AutoEntry"),
                  .Order = QStringLiteral("Heading"),
                  .AidName = QStringLiteral("AutoEntry"),
                  .Extension = QStringLiteral("ae"),
                  .Filter = QStringLiteral("AutoEntry:*.ae"),
                  .Fields = QStringLiteral("Heading;Action;PromoteChar"),
                  .MergeKey = QStringLiteral("Heading"),
                  .ImportError = QStringLiteral(
                      "Errors occured during importing of the AutoEntry entries. Please check "
                      "the AutoEntry entries for accuracy."),
                  .ImportSuffix = QStringLiteral(" automatic entries were imported."),
                  .ActiveGridNumber = 3,
                  .HelpContext = 183,
                  .CounterField = false,
                  .FocusAfterExport = false},
                 parent) {}

frmAutoEntryManager::~frmAutoEntryManager() = default;

Data_Generic* frmAutoEntryManager::Data() {
    return m_rules ? m_rules->DataSrc().get() : nullptr;
}

bool frmAutoEntryManager::OpenConnection() {
    m_rules = std::make_unique<AutoEntry>();
    return m_rules->DataSrc()->Open_DB(IndexPath());
}

void frmAutoEntryManager::Form_Unload() {
    if (m_rules) m_rules->CloseDataSource();
    m_rules.reset();
}

void frmAutoEntryManager::TakeSnapshot() {
    m_snapshot.clear();
    ReopenRows();
    ForEachRow([&] {
        m_snapshot.push_back({FieldText(Data()->Fields(0)), qint16(Data()->Fields(1).toInt()),
                              FieldText(Data()->Fields(2))});
    });
}

// Every row comes back as it was, also rows that share a heading or have none.
void frmAutoEntryManager::RestoreSnapshot() {
    Data_Generic* data = Data();
    if (!data) return;
    data->Clear();
    if (const auto rows = data->RecordsetObj()) {
        try {
            platform::db::Transaction transaction;
            for (const Entry& entry : m_snapshot) {
                rows->AddNew();
                rows->Fields(0).SetValue(entry.Heading);
                rows->Fields(1).SetValue(entry.Action);
                rows->Fields(2).SetValue(entry.PromoteChar);
                rows->Update();
            }
            transaction.Commit();
        } catch (const platform::Error&) {
        }
    }
    SetChanged(false);
}

void frmAutoEntryManager::cmdPrint_Click() {
    AutoEntry& rules = App::AutoEntryObj();
    Data_Generic& data = *rules.DataSrc();
    Print([&](PrintRoutines& printer) {
        printer.BeginPrintJob(TitleForIndex(QStringLiteral("AutoEntry list for ")));
        printer.PrintPageHeader();
        data.MoveFirst();
        printer.PrintAutoEntryList(QStringLiteral("/b1/u1Heading/u0/b0"),
                                   QStringLiteral("/b1/u1Action/u0/b0"),
                                   QStringLiteral("/b1/u1Promote Char/u0/b0"));
        while (!data.TailOFile()) {
            printer.PrintAutoEntryList(rules.Heading(), rules.ActionText(),
                                       rules.PromoteCharText());
            data.MoveNext();
        }
        printer.EndDoc();
    });
}

void frmAutoEntryManager::Grid_Setup() {
    if (Grid().FieldCount() < kPromoteField) return;
    const auto width = [&](const QString& sample) {
        return int(std::lround(DialogTextWidth(sample, kFontSize, false)));
    };
    Ledger::Field& heading = GridField(kHeadingField);
    heading.SetAllowSizing(true);
    heading.SetWidth(width(u' ' + QString(20, u'W') + u' '));
    heading.SetAllowRTF(true);

    Ledger::Field& action = GridField(kActionField);
    action.SetAllowSizing(true);
    action.SetWidth(width(QStringLiteral(" Duplicate, Promote and Swap  ")));
    action.SetAllowRTF(false);
    action.SetIsLookup(true);
    action.Lookup_Clear();
    action.AddLookupValue(0, QStringLiteral("Duplicate and Swap"));
    action.AddLookupValue(1, QStringLiteral("Duplicate, Swap and Promote"));
    action.SetLookupRows(2);
    action.SetDefaultValue(0);

    Ledger::Field& promote = GridField(kPromoteField);
    promote.SetAllowSizing(true);
    promote.SetAllowRTF(false);
    promote.SetWidth(width(QStringLiteral(" Promote With ")));
    promote.SetIsLookup(true);
    promote.Lookup_Clear();
    promote.AddLookupValue(QStringLiteral(" "), QStringLiteral("[space]"));
    promote.AddLookupValue(QStringLiteral(", "), QStringLiteral("[comma+space]"));
    promote.SetLookupRows(2);
    promote.SetDefaultValue(QStringLiteral(", "));
}

} // namespace TarnIndex
