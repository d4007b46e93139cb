// The data-entry grid's columns, configured when the grid is set up over the open index.
#include "app/main/GridSource.h"

#include "app/commands/ui/GridLayout.h"

#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"

namespace TarnIndex {

namespace {

// The fields of a record as the grid shows them, by field number.
constexpr int kRecordFields = 20;
constexpr int kFirstShownField = 2;   // Main
constexpr int kLastShownField = 12;   // Page
constexpr int kFirstHiddenField = 13; // SortKey

struct ColumnSetup {
    const char* name; // null: the name the record source gave
    bool edit;        // AllowEdit and AllowFocus
    bool clip;        // travels with copied records
    bool styled;      // edited with inline codes
    bool resize;
};

// Fields 1 to 20.
constexpr ColumnSetup kColumns[kRecordFields] = {
    {"Record", false, false, false, false}, // 1 Record
    {"Main", true, true, true, true},       // 2 Main
    {"Sub1", true, true, true, true},       // 3 Sub1
    {"Sub2", true, true, true, true},       // 4 Sub2
    {"Sub3", true, true, true, true},       // 5 Sub3
    {nullptr, true, true, true, true},      // 6 Sub4
    {nullptr, true, true, true, true},      // 7 Sub5
    {nullptr, true, true, true, true},      // 8 Sub6
    {nullptr, true, true, false, true},     // 9 Sub7
    {nullptr, true, true, false, true},     // 10 Sub8
    {nullptr, true, true, false, true},     // 11 Sub9
    {"Page", true, true, true, true},       // 12 Page
    {nullptr, false, false, false, true},   // 13 SortKey
    {nullptr, true, false, false, true},    // 14 PageKey
    {nullptr, false, false, false, true},   // 15 Selected
    {nullptr, false, true, false, true},    // 16 Label
    {"Created", false, true, false, true},  // 17 Created
    {"Edited", false, false, false, true},  // 18 Edited
    {"Creator", false, true, false, false}, // 19 Creator
    {"Editor", false, false, false, false}, // 20 Editor
};

} // namespace

void MainGridHost::Grid_Setup() {
    // Without an open index the grid keeps its generic columns.
    if (m_grid.FieldCount() < kRecordFields) return;
    Ledger::Fields& fields = m_grid.GetFields();
    for (int i = 1; i <= kRecordFields; ++i) {
        const ColumnSetup& column = kColumns[i - 1];
        Ledger::Field& field = *fields.Item(i);
        if (column.name) field.SetName(QString::fromLatin1(column.name));
        field.SetAllowEdit(column.edit);
        field.SetAllowFocus(column.edit);
        field.SetClipboard(column.clip);
        field.SetAllowRTF(column.styled);
        field.SetAllowSizing(column.resize);
    }

    m_grid.HideColumn(1);
    for (int i = kFirstHiddenField; i <= m_grid.FieldCount(); ++i)
        m_grid.HideColumn(i);
    int position = 1;
    for (int i = kFirstShownField; i <= kLastShownField; ++i)
        m_grid.SetColOrder(position++, i);
    for (; position <= m_grid.FieldCount(); ++position)
        m_grid.SetColOrder(position, -1);

    Application::SetFixedColumnWidths(m_grid);
}

} // namespace TarnIndex
