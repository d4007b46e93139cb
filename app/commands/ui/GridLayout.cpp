// The grid's layout per index, its subheading columns and the field-entry helpers of grid cells.
#include "app/commands/ui/GridLayout.h"
#include "app/commands/ui/TypingAids.h"
#include "app/data/RecordColumns.h"

#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MenuChecks.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "platform/system/Prompts.h"

namespace TarnIndex::Application {

namespace {

constexpr int kMaxShownLevels = 6;

// The fixed-content columns are as wide as these texts in the grid's font.
struct FixedWidth {
    int field;
    const char* text;
};
constexpr FixedWidth kFixedWidths[] = {
    {gfRecord, "Record  "}, {gfCreator, "Creator  "}, {gfEditor, "Editor  "},
    {17, "00/00/0000  "},   {18, "00/00/0000  "},
};

Ledger::Field& FieldOf(const Ledger::Ledger& grid, int FieldNo) {
    return *const_cast<Ledger::Ledger&>(grid).GetFields().Item(FieldNo);
}

} // namespace

void SetFixedColumnWidths(Ledger::Ledger& grid) {
    for (const FixedWidth& width : kFixedWidths)
        FieldOf(grid, width.field).SetWidth(grid.TextWidth(QString::fromLatin1(width.text)));
}

void ApplyGridLayout(Ledger::Ledger& grid, const IndexSettings& settings) {
    if (settings.ColOrder70.isEmpty()) {
        grid.EqualizeColumns();
        return;
    }
    grid.SetColumnOrder(settings.ColOrder70);
    grid.SetVisibleColumns(settings.ColVisible70);
    grid.SetColumnWidths(settings.ColWidth70);
    grid.SetRowHeight(settings.RowHeight);
    SetFixedColumnWidths(grid);
    for (int field : {gfRecord, gfCreator, gfEditor})
        FieldOf(grid, field).SetAllowSizing(false);
}

void SaveGridLayout(const Ledger::Ledger& grid, IndexSettings& settings) {
    settings.ColOrder70 = grid.GetColumnOrder();
    settings.ColVisible70 = grid.GetVisibleColumns();
    settings.ColWidth70 = grid.GetColumnWidths();
    settings.RowHeight = qint16(grid.RowHeight());
}

void ShowSubheadingColumns(Ledger::Ledger& grid, const IndexSettings& settings, qint32 Levels) {
    int offset = -1;
    if (FieldOf(grid, gfRecord).Visible()) {
        FieldOf(grid, gfRecord).SetSkip(true);
        offset = 0;
    }
    if (!FieldOf(grid, gfMain).Visible())
        grid.ShowColumn(gfMain, Ledger::spSpecified, gfMain + offset);
    bool changed = false;
    for (int field = kMaxShownLevels + gfMain; field >= Levels + 3; --field)
        if (FieldOf(grid, field).Visible()) {
            grid.HideColumn(field);
            changed = true;
        }
    for (int field = gfMain + 1; field <= Levels + gfMain; ++field)
        if (!FieldOf(grid, field).Visible()) {
            grid.ShowColumn(field, Ledger::spSpecified, field + offset);
            changed = true;
        }
    if (!changed) return;
    AdjustColumnWidths(grid, settings, false);
    Initializers::UpdateGridColumnMenu(grid);
}

void AdjustColumnWidths(Ledger::Ledger& grid, const IndexSettings& settings, bool Ask) {
    if (settings.KeepEqualWidthCols) {
        grid.EqualizeColumns();
    } else if (Ask) {
        if (platform::MsgBox(QStringLiteral("You have changed the number of columns in the grid. "
                                            "Would you like to automatically adjust the column "
                                            "widths?"),
                             platform::vbYesNo | platform::vbQuestion,
                             QStringLiteral("Column change")) == platform::vbYes)
            grid.EqualizeColumns();
    }
}

qint32 FieldToHeadingLevel(int FieldNo) {
    if (FieldNo >= gfMain && FieldNo <= gfMain + hlSub9Level) return FieldNo - gfMain;
    if (FieldNo == gfPage) return hlPageLevel;
    return hlUnknownLevel;
}

void CopyFieldFromPreviousRecord(Ledger::Ledger& grid, qint16 FieldNo, bool MoveNext) {
    TNP7Recordset* cursor = App::GridRS().get();
    if (!cursor) return;
    const bool appending = grid.Appending();
    if (appending) {
        cursor->MoveLast();
    } else {
        cursor->SetBookmark(QVariant::fromValue(qint32(grid.RowBookmark())));
        cursor->MovePrevious();
    }
    if (!cursor->BOF()) {
        const QString text = cursor->Fields(FieldNo).toString();
        if (grid.Editing()) {
            bool cancel = false;
            grid.CloseEditBox(cancel);
        }
        grid.SetColValue(FieldNo, text);
    }
    if (appending) {
        bool cancel = false;
        grid.CommitNewRow(cancel);
    }
    if (MoveNext) grid.NextCell(false);
}

void AutoCapsKeyPress(const IndexSettings& settings, const QString& Text, int SelStart,
                      qint16& KeyAscii, int FieldNo) {
    const int level = FieldNo - gfMain;
    if (level < 0 || level > kMaxShownLevels) return;
    if (!settings.AutoCapsEnable[size_t(level)]) return;
    bool capitalise = SelStart == 0;
    if (!capitalise && !settings.AutoCapsFirstWordOnly[size_t(level)] && SelStart > 0 &&
        SelStart <= Text.size())
        capitalise = IsWordDelimiter(Text.at(SelStart - 1));
    if (capitalise) KeyAscii = qint16(QChar(char16_t(quint16(KeyAscii))).toUpper().unicode());
}

} // namespace TarnIndex::Application
