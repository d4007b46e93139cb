#include "tests/controls/grid/GridFixture.h"

#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"

#include <QScrollBar>

namespace {

using namespace tests;
using ::Ledger::Bookmark;

// Halves to even, as the grid's glyph layout rounds.
int Round(double value) {
    return int(platform::RoundHalfEven(value));
}

class GridPaint : public GridTest {
protected:
    int Top(int row) const { return grid->RowTop(row); }
    // Pixels in a box that differ from `background`.
    int Inked(int x1, int y1, int x2, int y2, quint32 background) const {
        const QImage image = grid->SurfaceImage();
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != Rgb(background)) ++n;
        return n;
    }
    static QRgb Workspace() {
        return Rgb(platform::ResolveColor(platform::vbApplicationWorkspace));
    }
};

TEST_F(GridPaint, ColumnHeadsAreRaisedFrames) {
    Init(3);
    const int x = grid->HeadWidth() + 1, w = F(1).Width(), h = grid->HeadHeight();
    EXPECT_EQ(Pixel(x, 2), Rgb(colors::Light));
    EXPECT_EQ(Pixel(x + w - 1, 2), Rgb(colors::Shadow));
    EXPECT_EQ(Pixel(x + 5, h - 1), Rgb(colors::Shadow));
    EXPECT_EQ(Pixel(x + 1, h - 2), Rgb(colors::Face));
    EXPECT_GT(Inked(x + 2, 1, x + w - 3, h - 2, colors::Face), 0) << "the caption";
    // The corner head and the workspace right of the last head.
    EXPECT_EQ(Pixel(0, 2), Rgb(colors::Light));
    const int last = grid->HeadWidth() + 1 + F(1).Width() + F(2).Width() + F(3).Width();
    EXPECT_EQ(Pixel(last + 3, 3), Workspace());

    const int plain = Inked(x + 2, 1, x + w - 3, h - 2, colors::Face);
    grid->SetBoldColumnHeads(true);
    grid->Refresh(false);
    EXPECT_GT(Inked(x + 2, 1, x + w - 3, h - 2, colors::Face), plain) << "bold captions";
}

TEST_F(GridPaint, RowSelectorsShowTheCurrentRowArrow) {
    Init(3);
    const int rh = grid->RowHeight(), hh = grid->HeadHeight();
    const int y0 = Round(hh + rh / 2.0 - 7);
    const int y2 = Round(hh + rh + rh / 2.0 - 7);
    EXPECT_EQ(Pixel(5, y0 + 2), Rgb(colors::CaptionText));
    EXPECT_EQ(Pixel(5, y0 + 11), Rgb(colors::CaptionText));
    EXPECT_EQ(Pixel(9, y0 + 6), Rgb(colors::CaptionText));
    EXPECT_EQ(Pixel(10, y0 + 7), Rgb(colors::CaptionText)) << "the tip";
    EXPECT_EQ(Pixel(5, y0 + 1), Rgb(colors::Face));
    // Row 2 is plain; the new-record row below the last record shows the star.
    EXPECT_EQ(Pixel(5, y2 + 2), Rgb(colors::Face));
    const int yc = Round(hh + 3 * rh + rh / 2.0 - 1);
    EXPECT_EQ(Pixel(8, yc - 4), Rgb(colors::CaptionText));
    EXPECT_EQ(Pixel(8 + 3, yc + 3), Rgb(colors::CaptionText));
    // Moving the current row moves the arrow.
    grid->SetRowBookmark(2);
    EXPECT_EQ(Pixel(5, y0 + 2), Rgb(colors::Face));
    EXPECT_EQ(Pixel(5, y2 + 2), Rgb(colors::CaptionText));
}

TEST_F(GridPaint, CellsShowValuesLabelsAndTheCurrentCell) {
    host.Fill({{"Heading", 10}, {"Count", 4}}, 3, [](Bookmark record, int field) {
        return field == 1 ? QVariant(QStringLiteral("r%1").arg(record)) : QVariant(7);
    });
    host.SetLabel(3, 3);
    grid->InitFromUserDB();
    // The current cell is highlighted; the others plain, with grid lines.
    EXPECT_EQ(Pixel(F(1).Left() + 2, Top(1) + 2), Rgb(colors::Hilite));
    EXPECT_EQ(Pixel(F(2).Left() + 2, Top(1) + 2), Rgb(colors::CellBack));
    EXPECT_EQ(Pixel(F(1).Left() + 3, Top(2)), Rgb(colors::GridLine));
    EXPECT_EQ(Pixel(F(1).Right(), Top(2) + 3), Rgb(colors::GridLine));
    // A labelled record takes its label's colour.
    EXPECT_EQ(Pixel(F(1).Left() + 2, Top(3) + 2), Rgb(grid->LabelColor(3)));
    // A number is written at the right of its cell.
    const int mid = F(2).Left() + F(2).Width() / 2;
    EXPECT_EQ(
        Inked(F(2).Left() + 1, Top(2) + 1, mid, Top(2) + grid->RowHeight() - 1, colors::CellBack),
        0);
    EXPECT_GT(
        Inked(mid, Top(2) + 1, F(2).Right() - 1, Top(2) + grid->RowHeight() - 1, colors::CellBack),
        0);
    // A new highlight colour shows on the current cell at once.
    grid->SetCellHiliteColor(0x00FF00);
    EXPECT_EQ(Pixel(F(1).Left() + 2, Top(1) + 2), Rgb(0x00FF00));
    // Without grid lines the edges take the cell colour.
    grid->SetShowGridLines(false);
    EXPECT_EQ(Pixel(F(1).Left() + 3, Top(2)), Rgb(colors::CellBack));
}

TEST_F(GridPaint, CodedTextIsDrawnWithItsStyles) {
    host.Fill({{"Heading", 10}}, 3, [](Bookmark record, int) {
        return QVariant(record == 2 ? QStringLiteral("/b1Wording/b0") : QStringLiteral("Wording"));
    });
    grid->InitFromUserDB();
    const auto ink = [&](int row) {
        return Inked(F(1).Left() + 1, Top(row) + 1, F(1).Right() - 1,
                     Top(row) + grid->RowHeight() - 1, colors::CellBack);
    };
    const int plain = ink(3);
    EXPECT_GT(plain, 0);
    EXPECT_GT(ink(2), plain) << "bold text carries more ink";
    // The codes themselves do not show.
    host.SetValue(3, 1, QStringLiteral("/i1/i0Wording"));
    grid->Refresh(false);
    EXPECT_EQ(ink(3), plain);
}

TEST_F(GridPaint, BooleanCellsShowCheckBoxes) {
    host.Fill({{"Heading", 10}, {"Done", 1}}, 3, [](Bookmark record, int field) {
        return field == 1 ? QVariant(QStringLiteral("r")) : QVariant(record == 2);
    });
    grid->InitFromUserDB();
    const int rh = grid->RowHeight();
    for (const int row : {2, 3}) {
        const int bx = F(2).Left() + Round((F(2).Width() - 10) / 2.0);
        const int by = Round(grid->HeadHeight() + (row - 1) * rh + (rh - 10) / 2.0 - 1);
        EXPECT_EQ(Pixel(bx, by), Rgb(colors::CellText)) << row;
        EXPECT_EQ(Pixel(bx + 10, by + 10), Rgb(colors::CellText)) << row;
        EXPECT_EQ(Pixel(bx + 5, by + 9), Rgb(row == 2 ? colors::CellText : colors::CellBack))
            << row;
        EXPECT_EQ(Pixel(bx + 8, by + 1), Rgb(row == 2 ? colors::CellText : colors::CellBack))
            << row;
    }
}

TEST_F(GridPaint, AnEmptySourceShowsOnlyTheNewRecordRow) {
    host.Fill({{"Heading", 10}, {"Done", 1}}, 0);
    QObject::connect(grid.get(), &::Ledger::Ledger::Setup,
                     [this] { grid->GetFields().Item(2)->SetDefaultValue(true); });
    grid->InitFromUserDB();
    const int rh = grid->RowHeight(), hh = grid->HeadHeight();
    const int yc = Round(hh + rh / 2.0 - 1);
    EXPECT_EQ(Pixel(8, yc - 4), Rgb(colors::CaptionText)) << "the star";
    EXPECT_EQ(Pixel(F(1).Left() + 2, Top(1) + 2), Rgb(colors::Hilite)) << "the current cell";
    // The check box shows the field's default value.
    const int bx = F(2).Left() + Round((F(2).Width() - 10) / 2.0);
    const int by = Round(hh + (rh - 10) / 2.0 - 1);
    EXPECT_EQ(Pixel(bx + 5, by + 9), Rgb(colors::CellText));
    // The workspace below the row and right of its last column.
    EXPECT_EQ(Pixel(40, hh + rh + 3), Workspace());
    EXPECT_EQ(Pixel(F(2).Right() + 4, Top(1) + 3), Workspace());
}

TEST_F(GridPaint, AFullViewHasNoNewRecordRow) {
    Init(10);
    EXPECT_EQ(grid->BottomRow(), 10);
    Init(9);
    EXPECT_EQ(grid->BottomRow(), 9);
    const int yc = Round(grid->HeadHeight() + 9 * grid->RowHeight() + grid->RowHeight() / 2.0 - 1);
    EXPECT_EQ(Pixel(8, yc - 4), Rgb(colors::CaptionText));
    grid->SetAllowAppend(false);
    grid->Refresh(false);
    EXPECT_EQ(Pixel(8, yc - 4), Workspace());
}

TEST_F(GridPaint, AFailingRedrawIsReportedAndReleasesThePaintLock) {
    Init(3);
    host.onLabel = [] {
        throw platform::Error(3021, QStringLiteral("Host"), QStringLiteral("No current record"));
    };
    try {
        grid->Refresh(false);
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), 5010);
        EXPECT_EQ(e.Source(), QStringLiteral("DrawGrid"));
        EXPECT_TRUE(
            e.Description().startsWith(QStringLiteral("5011:An error occured while drawing")))
            << e.Description().toStdString();
    }
    {
        // Out of the resize handler the failure is reported, not thrown.
        ScriptedPrompts prompts;
        prompts.ExpectMessage();
        grid->resize(grid->width() - 10, grid->height());
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(QStringLiteral("5011:")));
    }
    host.onLabel = nullptr;
    host.ClearLog();
    grid->Refresh(false);
    // The three rows' nine cells and the current cell, then the current row and cell again as
    // the focus comes back to the grid.
    EXPECT_EQ(host.Count(QStringLiteral("DBQueryLabeled")), 9 + 1 + 3 + 1) << "rows drawn again";
    EXPECT_EQ(Pixel(F(1).Left() + 2, Top(1) + 2), Rgb(colors::Hilite));
}

TEST_F(GridPaint, ANestedRedrawDoesNothing) {
    Init(3);
    bool nested = false;
    host.onLabel = [&] {
        if (nested) return;
        nested = true;
        grid->DrawGrid(3);
    };
    host.ClearLog();
    grid->DrawGrid(1);
    EXPECT_EQ(host.Count(QStringLiteral("DBQueryLabeled")), 9);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
}

} // namespace

namespace {

using namespace tests;

// New rows typed at the end of a full view scroll it; the rows kept from the picture before
// must leave the picture as a grid that draws every row makes it.
class GridKeptRows : public ::testing::Test {
protected:
    struct Scenario {
        const char* what;
        bool partialRow = false;
        int linesPerRow = 1;
        // Runs between typed rows: a change the kept pictures must not hide.
        std::function<void(GridTestHost&, TestLedger&, int)> between;
    };

    // The pictures after each typed row is left.
    static std::vector<QImage> Run(const Scenario& s, bool reuse) {
        GridTestHost host;
        TestLedger grid;
        grid.m_reuseRowPictures = reuse;
        grid.SetCaptionFaceColor(colors::Face);
        grid.SetCaptionHiLiteColor(colors::Light);
        grid.SetCaptionShadowColor(colors::Shadow);
        grid.SetCaptionTextColor(colors::CaptionText);
        grid.SetCellBackColor(colors::CellBack);
        grid.SetCellTextColor(colors::CellText);
        grid.SetCellHiliteColor(colors::Hilite);
        grid.SetCellHiLiteTextColor(colors::HiliteText);
        grid.SetGridLineColor(colors::GridLine);
        host.Attach(grid);
        host.Fill({{"Heading", 10}, {"Sub", 10}, {"Page", 10}}, 14, [](Bookmark record, int f) {
            // Descenders, capitals and a text too long for its cell.
            return QVariant(f == 2 ? QStringLiteral("gjpqy %1 Wide enough to overflow").arg(record)
                                   : QStringLiteral("R%1 f%2").arg(record).arg(f));
        });
        host.SetLabel(12, 2);
        host.SetLabel(13, 1);
        grid.resize(600, 2 + grid.HeadHeight() + ::Ledger::ScrollBarExtent + 6 * grid.RowHeight() +
                             (s.partialRow ? grid.RowHeight() / 2 : 0));
        grid.show();
        grid.InitFromUserDB();
        grid.SetAllowEdit(true);
        if (s.linesPerRow > 1) grid.SetLinesPerRow(s.linesPerRow);
        grid.LastRow();
        QTest::keyClick(grid.picGrid(), Qt::Key_Down);
        std::vector<QImage> pictures;
        for (int n = 1; n <= 5; ++n) {
            QWidget* editor = &grid.EditBox()->CurrentRichTextBox();
            grid.FirstCell();
            QTest::keyClicks(grid.picGrid(), QStringLiteral("N"));
            QTest::keyClicks(editor, QStringLiteral("ew %1").arg(n));
            QTest::keyClick(editor, Qt::Key_Tab);
            QTest::keyClicks(grid.picGrid(), QStringLiteral("g"));
            QTest::keyClick(editor, Qt::Key_Down);
            pictures.push_back(grid.SurfaceImage());
            if (s.between) s.between(host, grid, n);
        }
        return pictures;
    }
};

TEST_F(GridKeptRows, TypingAtTheEndGivesThePictureOfAWholeRedraw) {
    const Scenario scenarios[] = {
        {"whole rows", false, 1, {}},
        {"a partly shown last row", true, 1, {}},
        {"rows of two lines", false, 2, {}},
        {"a record above changed by the host", false, 1,
         [](GridTestHost& host, TestLedger&, int n) {
             host.SetValue(14 - n, 1, QStringLiteral("changed %1").arg(n));
         }},
        {"a label given to a record above", false, 1,
         [](GridTestHost& host, TestLedger&, int n) { host.SetLabel(13 + n, n % 3); }},
        {"a colour changed without a redraw", false, 1,
         [](GridTestHost&, TestLedger& grid, int n) {
             if (n == 2) grid.SetCellBackColor(0xE0F0E0);
         }},
    };
    for (const Scenario& s : scenarios) {
        const std::vector<QImage> kept = Run(s, true);
        const std::vector<QImage> drawn = Run(s, false);
        ASSERT_EQ(kept.size(), drawn.size()) << s.what;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i] == drawn[i]) << s.what << ", row " << i + 1;
    }
}

class GridNavigationBar : public GridTest {
protected:
    QRgb StripPixel(int x, int y) const {
        return grid->picHorz()->grab().toImage().pixel(x, y) & 0xFFFFFF;
    }
};

TEST_F(GridNavigationBar, ButtonsShowOnlyWithShowVCR) {
    Init(3);
    const int hw = grid->HeadWidth();
    EXPECT_EQ(StripPixel(hw + 10, 8), Rgb(colors::Face)) << "an empty strip";
    grid->SetShowVCR(true);
    EXPECT_EQ(grid->NavigationBarWidth(), 4 * hw);
    EXPECT_EQ(grid->scrHorz()->x(), 4 * hw + 20);
    // Released frames: light on the left; the glyphs in the caption text colour. With a
    // 16-pixel strip and buttons the glyph keeps its place (-0.5 rounds to 0).
    const QRgb light = Rgb(platform::ResolveColor(platform::vb3DHighlight));
    EXPECT_EQ(StripPixel(0, 5), light);
    EXPECT_EQ(StripPixel(4, 3), Rgb(colors::CaptionText)) << "the home bar";
    EXPECT_EQ(StripPixel(4, 13), Rgb(colors::Face));
    EXPECT_EQ(StripPixel(hw + 11, 3), Rgb(colors::CaptionText)) << "previous";
    EXPECT_EQ(StripPixel(2 * hw + 5, 12), Rgb(colors::CaptionText)) << "next";
    EXPECT_EQ(StripPixel(3 * hw + 11, 7), Rgb(colors::CaptionText)) << "the end bar";
    grid->SetShowVCR(false);
    EXPECT_EQ(StripPixel(4, 3), Rgb(colors::Face));
    EXPECT_EQ(grid->scrHorz()->x(), 0);
}

} // namespace
