// Painting the grid: the column heads, the row selectors, the cells and the new-record row,
// drawn straight into the grid's picture while walking the host's records.
#include "controls/grid/CellFormat.h"
#include "controls/grid/Fields.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/ScopeGuards.h"
#include "controls/grid/SelectedRecords.h"

#include "core/text/TarnIndexColors.h"
#include "core/text/TarnText.h"
#include "platform/db/FieldDef.h"
#include "platform/draw/BackingImage.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <QScopeGuard>
#include <functional>

namespace Ledger {

namespace {

constexpr quint32 Workspace = platform::vbApplicationWorkspace;
constexpr int LookupButtonWidth = 16;
constexpr int CheckBoxSize = 10;

int LedgerPaintRound(double value) {
    return int(platform::RoundHalfEven(value));
}

} // namespace

int Ledger::RowTop(int Row) const {
    return m_headHeight - 1 + (Row - 1) * m_rowHeight;
}

bool Ledger::ColumnInView(int Col) const {
    return Col >= m_leftCol && Col <= m_rightCol && Col <= m_gridCols;
}

void Ledger::RecordMouseButtons(int Button) {
    m_leftButtonDown = (Button & 1) != 0;
    m_rightButtonDown = (Button & 2) != 0;
}

bool Ledger::IsRecordMarked(Bookmark Bookmark) {
    return m_selected->SelType() != srMarkNone && m_selected->SelectedRecs().contains(Bookmark);
}

// Writes coded text into a box given in pixels (the renderer works in twips).
void Ledger::WriteText(const QString& Text, qint32 Top, qint32 Left, qint32 Bottom, qint32 Right) {
    if (Text.isEmpty()) return;
    const double twips = platform::ScreenTwipsPerPixel;
    m_renderer->SetCanvas(&m_image->Text());
    m_renderer->WriteParagraph(Text, qint32(Top * twips), qint32(Left * twips),
                               qint32(Bottom * twips), qint32(Right * twips), 0, 0);
    m_renderer->SetCanvas(nullptr);
}

void Ledger::DrawGrid(Bookmark Bookmark) {
    if (m_paintLock || m_paintSuspend > 0) return;
    FlagGuard lock(m_paintLock);
    const int rememberedRow = m_gridRow;
    if (Bookmark == 0) ResetForEmptySource();
    m_image->Text().SetFontBold(false);
    int pending = 0;
    if (Bookmark != 0) {
        if (m_firstRowBookmark == 0) {
            SourceMoveFirst();
            m_firstRowBookmark = SourceBookmark();
        }
        if (!SourceGotoBookmark(Bookmark)) SourceMoveFirst();
    } else {
        SourceGotoBookmark(m_topRowBookmark);
    }
    int row = 1;
    m_gridRow = 0;
    m_topRowBookmark = SourceBookmark();
    const QString look = RowPictureLook();
    const bool keep = m_keepRowPictures && !look.isEmpty();
    if (keep) MoveKeptRows(m_topRowBookmark);
    // A row drawn again may reach into the band of the row below, which is then drawn too.
    bool drewAbove = false;
    // A source never names a record 0, so a 0 bookmark ends the records as EOF does.
    while (!SourceEOF()) {
        const ::Ledger::Bookmark current = SourceBookmark();
        if (current == 0) break;
        if (!m_appending && current == m_rowBookmark) m_gridRow = row;
        try {
            const bool plain = !look.isEmpty() && row != m_gridRow && current != m_rowBookmark &&
                               !IsRecordMarked(current);
            if (keep && !drewAbove) {
                const QString key = plain ? RowPictureKey(look) : QString();
                drewAbove = key.isEmpty() || m_rowPictures.value(row) != key;
            }
            if (!keep || drewAbove) {
                // What the row is drawn from is noted as it is drawn, so a redraw asks the
                // source nothing more than the drawing does.
                DrawnRow drawn;
                if (plain) m_drawCapture = &drawn;
                const auto stop = qScopeGuard([this] { m_drawCapture = nullptr; });
                DrawRow(row, current, false);
                if (row < m_rowPictures.size()) {
                    m_rowPictures[row] = plain ? RowPictureKey(look, drawn) : QString();
                    m_rowPictureMarks[row] = current;
                }
            }
        } catch (const platform::Error& e) {
            if (pending == 0) pending = e.Number();
        }
        if (++row > m_gridRows) break;
        SourceMoveNext();
    }
    const bool needsNewRow = SourceEOF() && m_allowAppend;
    ClearBelowRows(row - 1);
    if (m_appending) {
        m_gridRow = rememberedRow;
        if (m_rowBookmark == 0) m_gridRow = m_bottomRow + 1;
    }
    if (needsNewRow) DrawAppendRow();
    Repaint();
    if (pending != 0) RaiseError(gerrDrawGrid, pending, QStringLiteral("DrawGrid"));
}

void Ledger::ClearBelowRows(int LastRow) {
    for (int r = std::max(LastRow + 1, 1); r < m_rowPictures.size(); ++r)
        ForgetRowPicture(r);
    if (LastRow <= m_gridRows)
        m_image->FilledBox(0, m_headHeight + LastRow * m_rowHeight, m_gridWidth, m_gridHeight,
                           Workspace);
    m_bottomRow = std::min(LastRow, m_gridRows);
}

void Ledger::DrawRow(int Row, Bookmark Bookmark, bool NormalSelector) {
    if (Row == -1) Row = m_gridRow;
    if (Row > m_gridRows || Row < 1) return;
    int pending = 0;
    if (Bookmark != 0) {
        SourceGotoBookmark(Bookmark);
    } else {
        SourceGotoBookmark(m_rowBookmark);
        Bookmark = m_rowBookmark;
    }
    const bool marked = IsRecordMarked(Bookmark);
    eHeadingStyles style = marked ? stSelecting : stNormal;
    qint32 x = m_headWidth;
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        const Field& field = FieldOfColumn(c);
        int highlight = marked ? 1 : 0;
        if (!marked && m_selected->SelType() == srMarkColumn && field.Selected()) highlight = 1;
        try {
            DrawCell(Row, c, highlight, true);
        } catch (const platform::Error& e) {
            if (pending == 0) pending = e.Number();
        }
        x += field.Width();
    }
    const int top = RowTop(Row);
    if (x < m_gridWidth) m_image->FilledBox(x + 1, top, m_gridWidth, top + m_rowHeight, Workspace);
    if (Bookmark == m_rowBookmark)
        style = style == stSelecting ? stCurSelecting : m_editing ? stEdit : stCurrent;
    DrawRowHead(Row, NormalSelector ? stNormal : style);
    Repaint();
    if (pending != 0) RaiseError(gerrDrawRow, pending, QStringLiteral("DrawRow"));
}

void Ledger::DrawCell(int Row, int Col, int& Highlight, bool IsCurrent) {
    ForgetRowPicture(Row);
    if (Col < 0 || Row > m_gridRows || Row < 1 || !ColumnInView(Col)) return;
    int pending = 0;
    const auto passOver = [&pending](const std::function<void()>& step) {
        try {
            step();
        } catch (const platform::Error& e) {
            if (pending == 0) pending = e.Number();
        }
    };
    const int fieldNo = m_colOrder[Col - 1];
    const Field& field = *m_fields->Item(fieldNo);
    if (field.Selected()) Highlight = 1;
    const qint32 left = field.Left();
    const qint32 top = RowTop(Row);
    const qint32 bottom = top + m_rowHeight;
    const qint32 right = left + field.Width();

    int label = 0;
    passOver([&] { label = SourceLabel(); });
    if (m_appending && m_gridRow > m_bottomRow) label = 0;
    if (m_drawCapture) m_drawCapture->label = label;
    passOver([&] { PaintCellBackground(top, left, bottom, right, Highlight, label); });
    m_renderer->SetLabeled(0);
    m_renderer->SetForeColor(Highlight == 1 ? m_cellHiLiteTextColor : m_cellTextColor);

    const bool current = Row == m_gridRow;
    // The cell's text as its record stores it, noted for the row's picture key.
    const auto stored = [&] {
        QString value = SourceField(fieldNo);
        if (m_drawCapture) m_drawCapture->texts.append(value);
        return value;
    };
    const bool isBoolean = field.FieldType() == platform::db::dbBoolean;
    passOver([&] {
        QString text;
        GridAlign align = field.Alignment();
        if (m_firstRowBookmark != 0) {
            if (field.IsLookup()) {
                align = galLeft;
                for (int i = 1; i <= field.LookupCount(); ++i) {
                    const QString value =
                        current ? field.Buffer().toString() : SourceField(fieldNo);
                    if (field.LookupKey(i).toString() == value) {
                        text = field.LookupValue(i).toString();
                        break;
                    }
                }
            } else if (isBoolean) {
                DrawCheckBox(Row, Col, TruthValue(current ? field.Buffer().toString() : stored()));
                return;
            } else {
                text =
                    FormatValue(current ? field.Buffer().toString() : stored(), field.FormatStr());
            }
        } else if (field.IsLookup()) {
            return;
        } else if (isBoolean) {
            DrawCheckBox(Row, Col, current && TruthValue(field.DefaultValue().toString()));
            return;
        } else if (current && !field.FormatStr().isEmpty()) {
            text = FormatValue(field.DefaultValue().toString(), field.FormatStr());
        }
        m_renderer->SetAlign(TarnTextbox::eAlign(align));
        WriteText(text, top + 1, left + 4, bottom, right - 4);
        m_renderer->SetAlign(TarnTextbox::alLeft);
    });
    passOver([&] {
        if (field.IsLookup() && Highlight == 1 && IsCurrent && m_gridCol >= 1 &&
            m_gridCol <= m_colOrder.size() && m_colOrder[m_gridCol - 1] == fieldNo &&
            SourceBookmark() == m_rowBookmark)
            DrawLookupButton(Row, Col);
    });
    // A cell drawn on its own, as a move to the next cell draws two, is put on the screen too.
    Repaint();
    if (pending != 0) RaiseError(gerrDrawCell, pending, QStringLiteral("DrawCell"));
}

void Ledger::PaintCellBackground(qint32 Top, qint32 Left, qint32 Bottom, qint32 Right,
                                 int Highlight, int LabelIndex) {
    const quint32 line = m_showGridLines ? m_gridLineColor : m_cellBackColor;
    m_image->Line(Left, Bottom, Right, Bottom, line);
    m_image->Line(Right, Bottom, Right, Top, line);
    quint32 fill = m_cellBackColor;
    if (Highlight == 1)
        fill = m_cellHiliteColor;
    else if (LabelIndex > 0)
        fill = m_colors->LabelColor(LabelIndex);
    m_image->FilledBox(Left + 1, Top + 1, Right - 1, Bottom - 1, fill);
}

void Ledger::DrawCheckBox(int Row, int Col, bool Value) {
    ForgetRowPicture(Row);
    if (Row < 1 || Row > m_gridRows) return;
    qint32 x = m_headWidth;
    for (int c = m_leftCol; c < Col; ++c)
        x += FieldOfColumn(c).Width();
    const qint32 width = FieldOfColumn(Col).Width();
    const int bx = x + LedgerPaintRound((width - CheckBoxSize) / 2.0);
    const int top = m_headHeight + (Row - 1) * m_rowHeight;
    const int by = LedgerPaintRound(top + (m_rowHeight - CheckBoxSize) / 2.0 - 1);
    m_image->Box(bx, by, bx + CheckBoxSize, by + CheckBoxSize, m_cellTextColor);
    if (!Value) return;
    m_image->Line(bx + 9, by + 1, bx + 5, by + 9, m_cellTextColor);
    m_image->Line(bx + 5, by + 9, bx + 1, by + 6, m_cellTextColor);
    m_image->Line(bx + 8, by + 1, bx + 5, by + 8, m_cellTextColor);
    m_image->Line(bx + 5, by + 8, bx + 1, by + 5, m_cellTextColor);
}

void Ledger::DrawLookupButton(int Row, int Col) {
    ForgetRowPicture(Row);
    if (Row < 1 || Row > m_gridRows) return;
    qint32 xr = m_headWidth;
    for (int c = m_leftCol; c <= Col; ++c)
        xr += FieldOfColumn(c).Width();
    const int l = xr + 1 - LookupButtonWidth;
    const int t = m_headHeight + (Row - 1) * m_rowHeight;
    const int r = l + 15;
    const int b = t + m_rowHeight - 2;
    m_lookupButton = QRect(QPoint(l, t), QPoint(r, b));
    m_image->Box(l, t, r, b, 0x000000);
    DrawCaptionFrame(QRect(QPoint(l + 1, t + 1), QPoint(r, b)), 0);
    const int yc = t + LedgerPaintRound((m_rowHeight - 5) / 2.0);
    for (int i = 0; i <= 3; ++i)
        m_image->Line(l + 4 + i, yc + i, l + 12 - i, yc + i, m_cellTextColor);
    m_image->Line(l + 8, yc + 4, l + 8, yc + 4, m_cellTextColor);
}

void Ledger::DrawCaptionFrame(const QRect& Box, int Pressed) {
    const int l = Box.left(), t = Box.top(), r = Box.right(), b = Box.bottom();
    const quint32 light = Pressed == 0 ? m_captionHiLiteColor : m_captionShadowColor;
    const quint32 dark = Pressed == 0 ? m_captionShadowColor : m_captionHiLiteColor;
    m_image->FilledBox(l, t, r - 1, b - 1, m_captionFaceColor);
    m_image->Line(l, t, r - 1, t, light);
    m_image->Line(l, t, l, b - 1, light);
    m_image->Line(l + 1, b - 1, r - 1, b - 1, dark);
    m_image->Line(r - 1, b - 1, r - 1, t - 1, dark);
}

void Ledger::DrawRowHead(int Row, eHeadingStyles Style) {
    ForgetRowPicture(Row);
    if (Row < 1 || Row > m_gridRows) return;
    const int t = m_headHeight + (Row - 1) * m_rowHeight;
    DrawCaptionFrame(QRect(QPoint(0, t), QPoint(m_headWidth + 1, t + m_rowHeight)),
                     Style == stSelecting || Style == stCurSelecting ? 1 : 0);
    const quint32 color = m_captionTextColor;
    switch (Style) {
    case stCurrent:
    case stCurSelecting: {
        const int y0 = LedgerPaintRound(t + m_rowHeight / 2.0 - 7);
        for (int i = 0; i <= 4; ++i)
            m_image->Line(5 + i, y0 + 2 + i, 5 + i, y0 + 12 - i, color);
        m_image->Line(10, y0 + 7, 10, y0 + 7, color);
        break;
    }
    case stEdit: {
        const int yc = LedgerPaintRound(t + m_rowHeight / 2.0 - 1);
        m_image->FilledBox(4, yc - 1, 11, yc + 1, color);
        break;
    }
    case stAppend: {
        const int xc = LedgerPaintRound(m_headWidth / 2.0);
        const int yc = LedgerPaintRound(t + m_rowHeight / 2.0 - 1);
        static constexpr int Rays[8][2] = {{0, -5},  {0, 5}, {-5, 0}, {5, 0},
                                           {-4, -4}, {4, 4}, {-4, 4}, {4, -4}};
        for (const auto& ray : Rays)
            m_image->Line(xc, yc, xc + ray[0], yc + ray[1], color);
        break;
    }
    default:
        break;
    }
}

void Ledger::DrawColumnHeads() {
    ForgetRowPicture(1); // the heads' face reaches the first row's top line
    m_image->FilledBox(0, 0, m_gridWidth, m_headHeight, m_captionFaceColor);
    DrawCaptionFrame(QRect(QPoint(0, 0), QPoint(m_headWidth + 1, m_headHeight)), 0);
    qint32 x = m_headWidth + 1;
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        const Field& field = FieldOfColumn(c);
        DrawCaptionFrame(QRect(QPoint(x, 0), QPoint(x + field.Width(), m_headHeight)),
                         m_selected->SelType() == srMarkColumn && field.Selected() ? 1 : 0);
        x += field.Width();
    }
    m_renderer->SetIgnoreColors(true);
    m_renderer->SetForeColor(m_captionTextColor);
    m_renderer->SetRevealCodes(false);
    qint32 tx = m_headWidth + 1 + HeadingInset;
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        const Field& field = FieldOfColumn(c);
        const QString caption = m_boldColumnHeads
                                    ? QStringLiteral("/b1") + field.Name() + QStringLiteral("/b0")
                                    : field.Name();
        WriteText(caption, 0, tx, m_headHeight, tx + field.Width() - 2 * HeadingInset);
        tx += field.Width();
    }
    m_renderer->SetIgnoreColors(false);
    m_renderer->SetRevealCodes(m_revealCodes);
    m_renderer->SetForeColor(m_cellTextColor);
    if (x < m_gridWidth) m_image->FilledBox(x, 0, m_gridWidth, m_headHeight, Workspace);
    Repaint();
}

void Ledger::DrawAppendRow() {
    if (!m_allowAppend) return;
    const int row = m_bottomRow + 1;
    ForgetRowPicture(row);
    DrawRowHead(row, stAppend);
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        if (m_appending) {
            try {
                int plain = 0;
                DrawCell(SourceRecordCount() == 0 ? 1 : row, c, plain, true);
            } catch (const platform::Error&) {
            }
        } else if (row <= m_gridRows) {
            const Field& field = FieldOfColumn(c);
            const int top = RowTop(row);
            PaintCellBackground(top, field.Left(), top + m_rowHeight, field.Left() + field.Width(),
                                0, 0);
        }
    }
    Repaint();
}

// How a plain row's picture looks apart from its record: the view's geometry, colours, fonts
// and columns. Empty when pictures cannot be kept: a row's picture would not cover its band
// whole, rows may be highlighted, or the picture's pixel ratio is fractional.
QString Ledger::RowPictureLook() const {
    const qreal ratio = m_image->Ratio();
    if (!m_reuseRowPictures || m_selected->SelType() != srMarkNone || m_firstRowBookmark == 0 ||
        m_rowHeight <= 0 || ratio != std::round(ratio))
        return {};
    QString look;
    for (const qint64 value :
         {qint64(m_lookStamp), qint64(m_headWidth), qint64(m_headHeight), qint64(m_rowHeight),
          qint64(m_gridWidth), qint64(m_gridHeight), qint64(ratio), qint64(m_linesPerRow),
          qint64(m_showGridLines), qint64(m_revealCodes), qint64(m_gridLineColor),
          qint64(m_cellBackColor), qint64(m_cellTextColor), qint64(m_captionFaceColor),
          qint64(m_captionHiLiteColor), qint64(m_captionShadowColor), qint64(m_captionTextColor),
          qint64(m_fonts->FontSize() * 64), qint64(m_fontSize * 64)})
        look += QString::number(value) + u' ';
    look += m_fonts->DefaultFont();
    qint32 x = m_headWidth;
    for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
        const int fieldNo = m_colOrder[c - 1];
        const Field& field = *m_fields->Item(fieldNo);
        // Each cell's box begins on the line the one before ends on.
        if (field.Left() != x || field.IsLookup() || field.Selected()) return {};
        look += QStringLiteral("|%1 %2 %3 %4 ")
                    .arg(fieldNo)
                    .arg(field.Width())
                    .arg(int(field.Alignment()))
                    .arg(field.FieldType()) +
                field.FormatStr();
        x += field.Width();
    }
    return look;
}

// What a plain row's picture is drawn from: the look, the cells' fill and their stored texts.
QString Ledger::RowPictureKey(const QString& Look, const DrawnRow& Row) const {
    const quint32 fill = Row.label > 0 ? m_colors->LabelColor(Row.label) : m_cellBackColor;
    QString key = Look + u'\x1f' + QString::number(fill);
    for (const QString& text : Row.texts)
        key += u'\x1e' + text;
    return key;
}

// The same, read from the record the source stands on; empty when it cannot be read.
QString Ledger::RowPictureKey(const QString& Look) {
    try {
        DrawnRow row;
        row.label = SourceLabel();
        if (m_appending && m_gridRow > m_bottomRow) row.label = 0;
        for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c)
            row.texts.append(SourceField(m_colOrder[c - 1]));
        return RowPictureKey(Look, row);
    } catch (const platform::Error&) {
        return {};
    }
}

// The view now begins at `Top`: a kept picture of its row moves up to the first row, with the
// pictures below it, so those rows need not be drawn again.
void Ledger::MoveKeptRows(Bookmark Top) {
    // The rows whose band lies whole in the picture.
    const int whole =
        std::min<int>(m_partialRow ? m_gridRows - 1 : m_gridRows, int(m_rowPictures.size()) - 1);
    int from = 0;
    for (int r = 2; r <= whole && from == 0; ++r)
        if (m_rowPictureMarks[r] == Top && !m_rowPictures[r].isEmpty()) from = r;
    if (from == 0) return;
    m_image->MoveLines(RowTop(from) + 1, RowTop(1) + 1, (whole - from + 1) * m_rowHeight);
    for (int r = 1; r < m_rowPictures.size(); ++r) {
        const int source = r + from - 1;
        const bool moved = source <= whole;
        m_rowPictures[r] = moved ? m_rowPictures[source] : QString();
        m_rowPictureMarks[r] = moved ? m_rowPictureMarks[source] : 0;
    }
}

void Ledger::ForgetRowPicture(int Row) {
    if (Row >= 1 && Row < m_rowPictures.size()) m_rowPictures[Row].clear();
}

void Ledger::ForgetRowPictures() {
    m_rowPictures.fill(QString());
}

void Ledger::ShowCurrentCell() {
    try {
        if (m_editing) {
            if (EditRowIsVisible()) ShowCellEditor();
            return;
        }
        int highlight = 1;
        if (m_appending) {
            DrawRowHead(m_gridRow, stAppend);
            DrawCell(m_gridRow, m_gridCol, highlight, true);
        } else if (m_selected->SelType() == srMarkNone && m_rowBookmark != 0) {
            SourceGotoBookmark(m_rowBookmark);
            DrawRowHead(m_gridRow, stCurrent);
            DrawCell(m_gridRow, m_gridCol, highlight, true);
        }
        Repaint();
    } catch (const platform::Error&) {
    }
}

} // namespace Ledger
