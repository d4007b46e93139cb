#include "app/aids/ui/frmAcronymManager.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/ui/AidToolbars.h"
#include "app/data/Data_Generic.h"
#include "controls/grid/Field.h"
#include "controls/grid/Ledger.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr int kAcronymField = 2;
constexpr int kExpansionField = 3;

} // namespace

frmAcronymManager::frmAcronymManager(QWidget* parent)
    : AidManager({.FormName = QStringLiteral("frmAcronymManager"),
                  .Caption = QStringLiteral("Acronym Manager"),
                  .Table = QStringLiteral("Acronyms"),
                  .Order = QStringLiteral("Acronym"),
                  .AidName = QStringLiteral("Acronyms"),
                  .Extension = QStringLiteral("acr"),
                  .Filter = QStringLiteral("Acronyms:*.acr"),
                  .Fields = QStringLiteral("Acronym;Expansion"),
                  .MergeKey = QStringLiteral("Acronym"),
                  .ImportError = QStringLiteral("Errors occured during importing of the Acronyms. "
                                                "Please check the Acronyms for accuracy."),
                  .ImportSuffix = QStringLiteral(" acronyms were imported."),
                  .ActiveGridNumber = 1,
                  .MoveToTop = true},
                 parent) {
    cmdPrint->setText(QStringLiteral("&Print"));
}

frmAcronymManager::~frmAcronymManager() = default;

Data_Generic* frmAcronymManager::Data() {
    return m_acronyms ? &m_acronyms->DataSrc() : nullptr;
}

bool frmAcronymManager::OpenConnection() {
    m_acronyms = std::make_unique<Acronyms>();
    Data_Generic& data = m_acronyms->DataSrc();
    if (!data.Open_DB(IndexPath())) return false;
    data.OpenRecordsetAsDynaset(Describe().Table, Describe().Order);
    return true;
}

void frmAcronymManager::Form_Unload() {
    if (m_acronyms) m_acronyms->CloseDataSource();
    m_acronyms.reset();
}

void frmAcronymManager::TakeSnapshot() {
    m_snapshot.clear();
    ForEachRow([&] { m_snapshot.append({m_acronyms->Acronym(), m_acronyms->Expansion()}); });
}

void frmAcronymManager::RestoreSnapshot() {
    if (!m_acronyms) return;
    m_acronyms->DataSrc().Clear();
    for (const AcronymRow& row : m_snapshot)
        m_acronyms->AddNew(row.Acronym, row.Expansion, true);
}

// The program's acronym object reads the table on a connection of its own: it reads it again so
// that expansion and the toolbar see the rows as the dialog left them.
void frmAcronymManager::AfterOK() {
    if (const auto rows = App::AcronymsObj().DataSrc().RecordsetObj()) rows->Requery();
    Initializers::BuildAcronymToolbar();
}

// Imported acronyms are stored in lower case; a row that cannot be changed keeps its acronym.
void frmAcronymManager::AfterImport() {
    const auto rows = Data() ? Data()->RecordsetObj() : nullptr;
    if (!rows) return;
    try {
        rows->MoveFirst();
        while (!rows->EOF_()) {
            try {
                const QString acronym = rows->Fields(QStringLiteral("Acronym")).Value().toString();
                if (acronym != acronym.toLower()) {
                    rows->Edit();
                    rows->Fields(QStringLiteral("Acronym")).SetValue(acronym.toLower());
                    rows->Update();
                }
            } catch (const platform::Error&) {
                rows->CancelUpdate();
            }
            rows->MoveNext();
        }
    } catch (const platform::Error&) {
    }
}

void frmAcronymManager::cmdPrint_Click() {
    QList<AcronymRow> rows;
    ForEachRow([&] { rows.append({FieldText(Data()->Fields(1)), FieldText(Data()->Fields(2))}); });
    Print([&](PrintRoutines& printer) {
        printer.PrintAcronymList(rows, TitleForIndex(QStringLiteral("Acronyms for ")));
    });
}

void frmAcronymManager::ExitEdit(int FieldNo, QVariant& Value) {
    if (FieldNo != kAcronymField) return;
    QString acronym = Value.toString().toLower();
    if (acronym.contains(u' ')) {
        acronym.remove(u' ');
        platform::MsgBox(
            QStringLiteral("Spaces in your acronym have been removed because they are illegal."),
            platform::vbInformation, QStringLiteral("Notice"));
    }
    Value = acronym;
}

void frmAcronymManager::KeyDown(int& KeyCode, int& Shift) {
    if (Grid().CellField() == kExpansionField) {
        HandleColourKeys(KeyCode, Shift);
        return;
    }
    AidManager::KeyDown(KeyCode, Shift);
}

bool frmAcronymManager::RowKeyApplies(int) const {
    return Grid().CellField() != kExpansionField;
}

// The seed text: while there is none, new rows start empty.
void frmAcronymManager::AfterRowChange(bool&) {
    if (!m_newAcronym.isEmpty()) return;
    for (int field : {kAcronymField, kExpansionField})
        if (Grid().FieldCount() >= field) GridField(field).SetDefaultValue(QString());
}

void frmAcronymManager::Grid_Setup() {
    if (Grid().FieldCount() < kExpansionField) return;
    SetGridFontsAndColors();
    Grid().HideColumn(1);
    GridField(kAcronymField).SetAllowSizing(false);
    GridField(kAcronymField).SetWidth(Grid().TextWidth(QStringLiteral(" Acronym ")));
    // Fitted before the other column shares out the room left.
    Grid().FitHeadings();
    GridField(kExpansionField).SetAllowRTF(true);
    Grid().EqualizeColumns();
    GridField(kExpansionField).SetAllowSizing(false);
}

} // namespace TarnIndex
