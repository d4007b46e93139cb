// Setting the grid up over its record source, the columns, their order, visibility and widths,
// horizontal scrolling and the hit tests of the drawing surface.
#include "controls/grid/Fields.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/ScopeGuards.h"
#include "controls/grid/SelectedRecords.h"

#include "platform/db/FieldDef.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"

#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <optional>

namespace Ledger {

namespace {

constexpr int MinimumDraggedWidth = 6;
constexpr int ColumnBorderZone = 4;

// The entries of a column list as whole numbers, one per field; nothing when the count is
// wrong or an entry is not a whole number.
std::optional<QVector<int>> ListEntries(const QString& list, int fieldCount) {
    const QStringList parts = list.split(u';');
    if (parts.size() != fieldCount || fieldCount == 0) return std::nullopt;
    QVector<int> entries;
    for (const QString& part : parts) {
        double value = 0;
        if (!platform::TryTextToNumber(part, value) || value != std::floor(value) ||
            std::abs(value) > 1e9)
            return std::nullopt;
        entries.append(int(value));
    }
    return entries;
}

[[noreturn]] void RaiseListError(const char* source) {
    RaiseError(gerrColumnList, 0, QString::fromLatin1(source));
}

QString JoinList(const QVector<int>& entries) {
    QStringList parts;
    for (const int entry : entries)
        parts.append(QString::number(entry));
    return parts.join(u';');
}

} // namespace

void Ledger::InitFromUserDB() {
    InitGrid();
}

void Ledger::InitGrid() {
    const qint64 count = SourceRecordCount();
    if (count > 0) SourceMoveLast();
    m_firstRowBookmark = m_lastRowBookmark = m_topRowBookmark = m_rowBookmark = 0;
    if (count > 0) {
        SourceMoveFirst();
        m_firstRowBookmark = m_topRowBookmark = m_rowBookmark = SourceBookmark();
        SourceMoveLast();
        m_lastRowBookmark = SourceBookmark();
    }
    m_gridCol = m_leftCol = m_gridRow = 1;
    m_fieldCount = std::max(SourceFieldCount(), 0);
    m_fields->Clear();
    m_colOrder = QVector<int>(m_fieldCount, 0);
    m_gridCols = m_fieldCount;
    m_selected->Clear();

    const qint32 booleanWidth = TextWidth(QStringLiteral("XXXXX"));
    const qint32 leastWidth = TextWidth(QStringLiteral("01234567890124"));
    m_measure->SetFontBold(true);
    qint32 x = m_headWidth - 1;
    try {
        for (int i = 1; i <= m_fieldCount; ++i) {
            SetupField(i);
            Field& field = *m_fields->Item(i);
            field.SetLeft(x);
            field.SetWidth(
                field.FieldType() == platform::db::dbBoolean
                    ? booleanWidth
                    : std::max(TextWidth(field.Name() + QStringLiteral("   ")), leastWidth));
            x += field.Width();
        }
    } catch (...) {
        m_measure->SetFontBold(false);
        throw;
    }
    m_measure->SetFontBold(false);
    m_scrHorz->setRange(1, std::max(m_fieldCount, 1));

    {
        // The host's setup and the layout below each ask for a redraw; the rows are drawn once,
        // by the redraw at the end.
        CountUp suspend(m_paintSuspend);
        emit Setup();

        // With every column skipped the cursor stays on the first one.
        if (m_fieldCount > 0 && m_fields->Item(1)->Skip())
            m_gridCol = std::max(NextFocusableColumn(1), 1);
        ApplyHorizontalScroll();
        if (count > 0) {
            InitRowBuffer(m_topRowBookmark);
            emit NewRecordCount(rcrInitialize);
        } else if (m_allowAppend) {
            m_appending = true;
        }
        if (m_keepEqualColWidth) EqualizeColumns();
    }
    m_initialized = true;
    RedrawGrid();
    m_pending->clear();
    if (m_enabled) m_timCommand->start();
    if (m_host) m_host->Initialized();
}

void Ledger::SetupField(int i) {
    m_colOrder[i - 1] = i;
    Field& field = *m_fields->Add(SourceFieldName(i), SourceFieldType(i));
    field.SetSize(SourceFieldSize(i));
    field.SetLeft(0);
    field.SetRight(0);
    field.SetWidth(0);
    field.SetVisible(true);
    field.SetAllowRTF(false);
    field.SetAllowSizing(true);
    field.SetAllowEdit(SourceAllowEdit(i));
    field.SetAllowSelectCol(true);
    field.SetAllowFocus(true);
    field.SetAllowZeroLen(SourceAllowZeroLength(i));
    field.SetAutoIncrement(SourceAutoIncrement(i));
    field.SetSelected(false);
    field.SetModified(false);
    field.SetClipboard(true);
    field.SetIsLookup(false);
    field.SetLookupRows(5);
    using namespace platform::db;
    switch (field.FieldType()) {
    case dbBoolean:
    case dbText:
    case dbMemo:
        field.SetAlignment(galLeft);
        field.SetFormatStr(QString());
        break;
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbSingle:
    case dbDouble:
        field.SetAlignment(galRight);
        field.SetFormatStr(QStringLiteral("General Number"));
        break;
    case dbCurrency:
        field.SetAlignment(galRight);
        field.SetFormatStr(QStringLiteral("Currency"));
        break;
    case dbDate:
        field.SetAlignment(galLeft);
        field.SetFormatStr(QStringLiteral("General Date"));
        break;
    default:
        break;
    }
}

void Ledger::SetDefaultFields() {
    m_viewRows.fill(0);
    m_selected->Clear();
    m_fields->Clear();
    m_fieldCount = 2;
    for (int i = 1; i <= 2; ++i) {
        const QString name = QStringLiteral("Field ") + QString::number(i);
        Field& field = *m_fields->Add(name, platform::db::dbText);
        field.SetWidth(TextWidth(QStringLiteral("  ") + name + QStringLiteral("  ")));
        field.SetVisible(true);
        field.SetClipboard(true);
    }
    m_colOrder = {1, 2};
    m_gridCols = 2;
    m_rightCol = 2;
    m_leftCol = 1;
    LayOutColumns();
}

void Ledger::SetFieldCount(int value) {
    if (!m_initialized || value < 0) return;
    try {
        m_fields->Clear();
        for (int i = 1; i <= value; ++i) {
            Field& field =
                *m_fields->Add(QStringLiteral("Field") + QString::number(i), platform::db::dbText);
            field.SetName(QString());
            field.SetClipboard(true);
        }
        m_fieldCount = value;
        m_colOrder.resize(value);
        for (int i = 0; i < value; ++i)
            m_colOrder[i] = i + 1;
        m_gridCols = value;
    } catch (const platform::Error& e) {
        platform::MsgBox(e.Description());
    }
}

Field& Ledger::FieldOfColumn(int Col) const {
    return *m_fields->Item(m_colOrder.at(Col - 1));
}

void Ledger::SetLeftCol(int value) {
    if (m_initialized) m_leftCol = value;
}

int Ledger::ColOrder(int FieldNo) const {
    if (FieldNo < 1 || FieldNo > m_colOrder.size())
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("ColOrder"));
    return m_colOrder[FieldNo - 1];
}

void Ledger::SetColOrder(int FieldNo, int value) {
    if (FieldNo < 1 || FieldNo > m_colOrder.size())
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("ColOrder"));
    m_colOrder[FieldNo - 1] = value;
}

int Ledger::FieldGivenColumn(int Column) const {
    if (Column < 1 || Column > m_gridCols || Column > m_colOrder.size()) return -1;
    return m_colOrder[Column - 1];
}

int Ledger::ColumnGivenFieldNo(int FieldNo) const {
    for (int c = 1; c <= m_colOrder.size(); ++c)
        if (m_colOrder[c - 1] == FieldNo) return c;
    return -1;
}

int Ledger::ColumnGivenIndexHeadingLevel(int HeadingLevel) const {
    if (HeadingLevel == -1) return ColumnGivenFieldNo(12);
    if (HeadingLevel >= 0 && HeadingLevel <= 9) return ColumnGivenFieldNo(HeadingLevel + 2);
    return -1;
}

int Ledger::ColumnGivenX(qint32 X) const {
    qint32 start = m_headWidth;
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        const qint32 width = FieldOfColumn(c).Width();
        if (X >= start && X < start + width) return c - m_leftCol + 1;
        start += width;
    }
    return 0;
}

void Ledger::SetCurrentColumn(int NewGridCol) {
    if (m_initialized && NewGridCol != m_gridCol && NewGridCol >= 1 &&
        NewGridCol <= m_colOrder.size() && m_colOrder[NewGridCol - 1] > 0)
        m_gridCol = NewGridCol;
}

int Ledger::SelectedField() const {
    for (int i = 1; i <= m_fields->Count(); ++i)
        if (m_fields->Item(i)->Selected()) return i;
    return 0;
}

void Ledger::HideColumn(int FieldNo) {
    Field& field = *m_fields->Item(FieldNo);
    if (!field.Visible()) return;
    if (CellField() == FieldNo) FirstCell();
    const int c = ColumnGivenFieldNo(FieldNo);
    if (c > 0) {
        m_colOrder.remove(c - 1);
        m_colOrder.append(-1);
    }
    field.SetVisible(false);
    --m_gridCols;
    m_scrHorz->setMaximum(std::max(m_gridCols, 1));
    if (m_initialized) {
        ApplyHorizontalScroll();
        if (m_keepEqualColWidth) EqualizeColumns();
    }
}

void Ledger::ShowColumn(int FieldNo, eShowPosition Position, int ColPos) {
    Field& field = *m_fields->Item(FieldNo);
    if (field.Visible()) return;
    const auto insertAt = [this, FieldNo](int column) {
        if (column < 1 || column > m_colOrder.size()) return;
        m_colOrder.insert(column - 1, FieldNo);
        m_colOrder.removeLast();
    };
    const auto firstFree = [this] { return ColumnGivenFieldNo(-1); };
    switch (Position) {
    case spNatural:
        for (int c = 1; c <= m_colOrder.size(); ++c) {
            if (m_colOrder[c - 1] == FieldNo - 1) {
                insertAt(c + 1);
                break;
            }
            if (m_colOrder[c - 1] == FieldNo + 1) {
                insertAt(c);
                break;
            }
            if (m_colOrder[c - 1] == -1) {
                m_colOrder[c - 1] = FieldNo;
                break;
            }
        }
        break;
    case spSpecified:
        insertAt(ColPos);
        break;
    case spAppend:
        if (firstFree() > 0) m_colOrder[firstFree() - 1] = FieldNo;
        break;
    case spPrepend:
        insertAt(1);
        break;
    }
    field.SetVisible(true);
    ++m_gridCols;
    m_scrHorz->setMaximum(std::max(m_gridCols, 1));
    if (m_initialized) {
        ApplyHorizontalScroll();
        if (m_keepEqualColWidth) EqualizeColumns();
    }
}

void Ledger::SetColumnOrder(const QString& SemiColonList) {
    const auto entries = ListEntries(SemiColonList, m_fieldCount);
    if (!entries) RaiseListError("SetColumnOrder");
    // Each field at most once, only fields the grid has, and the free slots (-1) after them:
    // the columns in view are the first entries.
    QVector<bool> seen(m_fieldCount + 1, false);
    bool free = false;
    for (const int entry : *entries) {
        if (entry == -1) {
            free = true;
            continue;
        }
        if (free || entry < 1 || entry > m_fieldCount || seen[entry])
            RaiseListError("SetColumnOrder");
        seen[entry] = true;
    }
    m_colOrder = *entries;
    m_gridCols = int(
        std::count_if(m_colOrder.begin(), m_colOrder.end(), [](int entry) { return entry != -1; }));
    ApplyHorizontalScroll();
}

void Ledger::SetVisibleColumns(const QString& NewVisible) {
    const QStringList parts = NewVisible.split(u';');
    if (parts.size() != m_fieldCount || m_fieldCount == 0) RaiseListError("SetVisibleColumns");
    int visible = 0;
    for (int i = 1; i <= m_fieldCount; ++i) {
        const bool shown = parts[i - 1] != u"0";
        m_fields->Item(i)->SetVisible(shown);
        visible += shown ? 1 : 0;
    }
    m_gridCols = visible;
    m_scrHorz->setMaximum(std::max(m_gridCols, 1));
    ApplyHorizontalScroll();
}

void Ledger::SetColumnWidths(const QString& NewWidths) {
    const auto entries = ListEntries(NewWidths, m_fieldCount);
    if (!entries) RaiseListError("SetColumnWidths");
    for (int i = 1; i <= m_fieldCount; ++i)
        m_fields->Item(i)->SetWidth((*entries)[i - 1]);
    ApplyHorizontalScroll();
}

QString Ledger::GetColumnOrder() const {
    return JoinList(m_colOrder);
}

QString Ledger::GetVisibleColumns() const {
    QVector<int> entries;
    for (int i = 1; i <= m_fields->Count() && i <= m_fieldCount; ++i)
        entries.append(m_fields->Item(i)->Visible() ? -1 : 0);
    return JoinList(entries);
}

QString Ledger::GetColumnWidths() const {
    QVector<int> entries;
    for (int i = 1; i <= m_fields->Count() && i <= m_fieldCount; ++i)
        entries.append(m_fields->Item(i)->Width());
    return JoinList(entries);
}

int Ledger::AvailableWidth() const {
    return m_gridWidth - (ScrollBarExtent + m_headWidth);
}

void Ledger::ApplyHorizontalScroll() {
    m_leftCol = m_scrHorz->value();
    ComputeRightColumn();
    LayOutColumns();
    if (m_initialized) {
        DrawColumnHeads();
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
    }
}

void Ledger::ComputeRightColumn() {
    const int available = AvailableWidth();
    m_rightCol = m_leftCol;
    bool needed = m_leftCol != 1;
    qint32 total = 2;
    for (int c = m_leftCol; c <= m_gridCols; ++c) {
        total += FieldOfColumn(c).Width();
        if (total > available) {
            needed = true;
            break;
        }
        ++m_rightCol;
    }
    m_scrHorz->setVisible(needed);
    m_rightCol = std::min(m_rightCol, std::max(m_gridCols, 1));
}

void Ledger::LayOutColumns() {
    qint32 x = m_headWidth;
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        Field& field = FieldOfColumn(c);
        field.SetLeft(x);
        field.SetRight(x + field.Width());
        x += field.Width();
    }
}

void Ledger::BringColumnIntoView(int Col) {
    try {
        if (Col < m_leftCol) {
            m_scrHorz->setValue(Col);
            return;
        }
        const auto sum = [this, Col](int from) {
            qint32 total = 0;
            for (int c = from; c <= Col; ++c)
                total += FieldOfColumn(c).Width();
            return total;
        };
        const int available = AvailableWidth();
        if (sum(m_leftCol) <= available) return;
        int value = m_scrHorz->value();
        for (int start = m_leftCol; start < Col && sum(start) > available;) {
            ++start;
            ++value;
        }
        m_scrHorz->setValue(value);
    } catch (const platform::Error& e) {
        RaiseError(gerrUnknown, e.Number(), QStringLiteral("BringColumnIntoView"));
    }
}

void Ledger::EqualizeColumns() {
    if (!m_enabled) return;
    qint32 fixed = 0;
    int sizeable = 0;
    for (int c = 1; c <= m_gridCols; ++c) {
        const Field& field = FieldOfColumn(c);
        if (field.AllowSizing())
            ++sizeable;
        else
            fixed += field.Width();
    }
    if (sizeable == 0) return;
    const double width = std::max(
        double(m_gridWidth - (fixed + 1) - (ScrollBarExtent + m_headWidth)) / sizeable - 1, 10.0);
    m_timCommand->stop();
    qint32 x = m_headWidth - 1;
    for (int c = 1; c <= m_gridCols; ++c) {
        Field& field = FieldOfColumn(c);
        field.SetLeft(x);
        if (field.AllowSizing()) field.SetWidth(qint32(platform::RoundHalfEven(width)));
        x += field.Width();
    }
    if (m_scrHorz->value() == 1)
        ApplyHorizontalScroll();
    else
        m_scrHorz->setValue(1);
    m_pending->clear();
    if (m_enabled && m_initialized) m_timCommand->start();
}

int Ledger::ColumnsAreEqualInWidth() const {
    std::optional<qint32> reference;
    for (int i = 1; i <= m_gridCols && i <= m_fields->Count(); ++i) {
        const Field& field = *m_fields->Item(i);
        if (!field.Visible()) continue;
        if (!reference)
            reference = field.Width();
        else if (field.Width() != *reference)
            return 0;
    }
    return -1;
}

void Ledger::ScrollLeft(int) {
    if (m_scrHorz->value() >= 2) m_scrHorz->setValue(m_scrHorz->value() - 1);
}

void Ledger::ScrollRight(int) {
    if (m_scrHorz->value() < m_gridCols) m_scrHorz->setValue(m_scrHorz->value() + 1);
}

void Ledger::EndColumnResize(qint32 X, int Col) {
    Field& field = FieldOfColumn(Col);
    field.SetWidth(
        std::max(qint32(platform::RoundHalfEven(X - field.Left())), qint32(MinimumDraggedWidth)));
    ComputeRightColumn();
    LayOutColumns();
    DrawColumnHeads();
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
    emit AfterColumnResize();
}

int Ledger::NextFocusableColumn(int C) const {
    const auto takes = [this](int c) {
        return m_colOrder[c - 1] > 0 && !m_fields->Item(m_colOrder[c - 1])->Skip();
    };
    for (int c = C + 1; c <= m_fieldCount; ++c)
        if (takes(c)) return c;
    for (int c = 1; c <= m_fieldCount; ++c)
        if (takes(c)) return c;
    return -1;
}

int Ledger::PreviousFocusableColumn(int C) const {
    const auto takes = [this](int c) {
        return m_colOrder[c - 1] > 0 && !m_fields->Item(m_colOrder[c - 1])->Skip();
    };
    for (int c = C - 1; c >= 1; --c)
        if (takes(c)) return c;
    for (int c = m_fieldCount; c >= 1; --c)
        if (takes(c)) return c;
    return -1;
}

int Ledger::FirstFocusableColumn() const {
    for (int c = 1; c <= m_colOrder.size(); ++c)
        if (m_colOrder[c - 1] > 0 && !m_fields->Item(m_colOrder[c - 1])->Skip()) return c;
    return 0;
}

void Ledger::GridCell(float X, float Y, int& GridRow, int& GridCol) const {
    if (Y >= 0 && Y <= m_headHeight) {
        GridRow = -1;
    } else if (Y > m_headHeight && m_rowHeight > 0) {
        GridRow = int((Y - m_headHeight) / m_rowHeight) + 1;
        if (GridRow > m_bottomRow + 1) GridRow = -2;
    }
    if (X < 0) {
        GridCol = -2;
    } else if (X <= m_headWidth) {
        GridCol = -1;
    } else {
        GridCol = -2;
        for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
            const Field& field = FieldOfColumn(c);
            if (field.Left() <= X && X <= field.Right()) GridCol = c;
        }
    }
}

bool Ledger::IsOnColumnBorder(float X, int Col) const {
    const qint32 right = FieldOfColumn(Col).Right();
    return X >= right - ColumnBorderZone && X <= right + ColumnBorderZone;
}

bool Ledger::IsOnRowBorder(float Y, int& Row) const {
    for (int r = 1; r <= m_gridRows; ++r) {
        const int y = m_headHeight + r * m_rowHeight;
        if (y - 3 < Y && Y < y + 2) {
            Row = r;
            return true;
        }
    }
    return false;
}

int Ledger::ViewRowOfY(float Y, bool& BeyondEdge) const {
    BeyondEdge = false;
    int row = 0;
    if (Y > m_headHeight && m_rowHeight > 0) row = int((Y - m_headHeight) / m_rowHeight) + 1;
    if (row > m_gridRows - 1) {
        BeyondEdge = Y > m_gridHeight - ScrollBarExtent + m_rowHeight / 2.0;
        return -1;
    }
    if (row == 0) BeyondEdge = Y <= m_headHeight / 2.0;
    return row;
}

} // namespace Ledger
