#include "tests/controls/grid/GridFixture.h"

#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/system/PropertyBag.h"

#include "controls/textbox/TarnTextbox.h"

#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using namespace tests;

TEST(GridProperties, ANewGridWritesOnlyWhatHasNoDefault) {
    TestLedger grid;
    platform::PropertyBag bag;
    grid.WriteProperties(bag);
    QStringList keys = bag.Values().keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"AbsPositioning", "BoldColumnHeads", "ClipboardLabel", "Cols",
                                 "FontSize"}));
    EXPECT_EQ(bag.Values().value("AbsPositioning").toBool(), true);
    EXPECT_EQ(bag.Values().value("Cols").toInt(), 2) << "the two placeholder fields";
}

TEST(GridProperties, SettingsComeBackFromTheBag) {
    platform::PropertyBag bag;
    {
        TestLedger grid;
        grid.SetAllowDragCell(true);
        grid.SetAllowColSelect(true);
        grid.SetShowGridLines(false);
        grid.SetAbsPositioning(false);
        grid.SetCellHiliteColor(0x123456);
        grid.SetIgnoreColor(0x00C000);
        grid.SetHideColor(0x0000FF);
        grid.SetFontName(QStringLiteral("Courier New"));
        grid.SetFontSize(10);
        grid.SetLinesPerRow(3);
        grid.SetCaption(QStringLiteral("Entries"));
        grid.WriteProperties(bag);
    }
    EXPECT_TRUE(bag.Contains("AllowDragDrop"));
    EXPECT_FALSE(bag.Contains("IgnoreColor")) << "equal to its default";
    bag.WriteProperty(QStringLiteral("Cols"), 20, 0);

    TestLedger grid;
    grid.ReadProperties(bag);
    EXPECT_TRUE(grid.AllowDragCell());
    EXPECT_TRUE(grid.AllowColSelect());
    EXPECT_FALSE(grid.ShowGridLines());
    EXPECT_FALSE(grid.AbsPositioning());
    EXPECT_EQ(grid.CellHiliteColor(), 0x123456u);
    EXPECT_EQ(grid.HideColor(), 0x0000FFu);
    EXPECT_EQ(grid.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(grid.FontSize(), 10.0f);
    EXPECT_EQ(grid.LinesPerRow(), 3);
    EXPECT_EQ(grid.Caption(), QStringLiteral("Entries"));
    EXPECT_EQ(grid.FieldCount(), 2) << "Cols is not read";
    // Right after reading, a row is one line of the grid's font.
    EXPECT_EQ(grid.RowHeight(), grid.TextHeight(QString()) + 2);
    EXPECT_EQ(grid.HeadHeight(), grid.RowHeight());
    EXPECT_EQ(grid.HeadWidth(), 16);
}

TEST(GridProperties, AMissingIgnoredColourKeepsTheTablesColour) {
    TestLedger grid;
    grid.SetIgnoreColor(0x00AA00);
    grid.ReadProperties(platform::PropertyBag());
    EXPECT_EQ(grid.IgnoreColor(), 0x00AA00u);
}

TEST(GridProperties, AValueOfTheWrongTypeFailsTheLoad) {
    platform::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("BorderStyle"), QStringLiteral("thick"), QVariant());
    TestLedger grid;
    EXPECT_EQ(ErrorNumberOf([&] { grid.ReadProperties(bag); }), 13);
}

TEST(GridAppearance, ColourAndFontProperties) {
    TestLedger grid;
    QSignalSpy changed(&grid, &::Ledger::Ledger::PropertyChanged);
    grid.SetCellTextColor(0x112233);
    EXPECT_EQ(grid.ForeColor(), 0x112233u);
    EXPECT_EQ(grid.AltColor(0), 0x112233u);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("ForeColor"));
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("CellTextColor"));
    platform::PropertyBag bag;
    grid.WriteProperties(bag);
    EXPECT_TRUE(bag.Contains("CellTextColor"));
    EXPECT_FALSE(bag.Contains("ForeColor"));

    const quint32 before4 = grid.AltColor(4);
    grid.SetAltColor(4, 0x010203);
    EXPECT_EQ(grid.AltColor(4), before4) << "not before the grid is set up";
    grid.InitFromUserDB();
    const quint32 before1 = grid.AltColor(1);
    grid.SetAltColor(0, 0x010203);
    grid.SetAltColor(10, 0x010203);
    EXPECT_EQ(grid.AltColor(0), 0x112233u);
    EXPECT_EQ(grid.AltColor(1), before1);
    grid.SetAltColor(4, 0x010203);
    EXPECT_EQ(grid.AltColor(4), 0x010203u);

    EXPECT_EQ(grid.AltFont(0), grid.FontName());
    EXPECT_EQ(grid.AltFont(10), QString());
    grid.SetAltFont(10, QStringLiteral("Courier New"));
    EXPECT_EQ(grid.AltFont(10), QString());
    grid.SetAltFont(0, QStringLiteral("Times New Roman"));
    EXPECT_EQ(grid.FontName(), QStringLiteral("Times New Roman"));
}

TEST(GridAppearance, AFontThatCannotBeSetRaises5000) {
    TestLedger grid;
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetFontSize(0);
    const int rowHeight = grid.RowHeight();
    try {
        grid.SetFontsAndColors(fonts, 0, TarnTextbox::TarnIndexColors());
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), 5000);
        EXPECT_EQ(e.Source(), QStringLiteral("SetFont"));
        EXPECT_TRUE(e.Description().endsWith(
            QStringLiteral(":An attempt to change a font or font size has failed.")));
    }
    EXPECT_EQ(grid.RowHeight(), rowHeight);
}

using GridOptions = GridTest;

TEST_F(GridOptions, BusyDisablesTheBarsAndShowsTheHourglass) {
    const auto bars = [this] {
        return QVector<bool>{grid->scrVert()->isEnabled(), grid->scrHorz()->isEnabled(),
                             grid->picHorz()->isEnabled()};
    };
    // Before the grid is set up, not busy is busy too.
    grid->SetGridIsBusy(false);
    EXPECT_TRUE(grid->GridIsBusy());
    EXPECT_EQ(bars(), QVector<bool>(3, false));
    EXPECT_EQ(grid->cursor().shape(), Qt::WaitCursor);

    Init(5);
    grid->SetGridIsBusy(false);
    EXPECT_FALSE(grid->GridIsBusy());
    EXPECT_EQ(bars(), QVector<bool>(3, true));
    EXPECT_EQ(grid->cursor().shape(), Qt::ArrowCursor);
    grid->SetGridIsBusy(true);
    EXPECT_EQ(bars(), QVector<bool>(3, false));
    EXPECT_EQ(grid->cursor().shape(), Qt::WaitCursor);
}

TEST_F(GridOptions, ThePointerIsOverTheGridUpToItsEdges) {
    QWidget* surface = grid->picGrid();
    const int w = surface->width();
    const int h = surface->height();
    const struct {
        QPoint at;
        bool over;
    } cases[] = {
        {{0, 0}, true},      {{w, h}, true},      {{w / 2, h}, true},
        {{w + 1, 0}, false}, {{0, h + 1}, false}, {{-1, 5}, false},
    };
    for (const auto& c : cases) {
        QCursor::setPos(surface->mapToGlobal(c.at));
        EXPECT_EQ(grid->MouseIsOverGrid(), c.over) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(GridOptions, IgnoredScrollBarChangesMoveNothing) {
    Init(40);
    grid->IgnoreScroll(true);
    grid->scrVert()->setValue(20);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
    grid->IgnoreScroll(false);
    grid->scrVert()->setValue(10);
    EXPECT_NE(grid->TopRowBookmark(), 1);
}

TEST_F(GridOptions, RevealCodesRefreshesASetUpGrid) {
    grid->SetRevealCodes(true);
    EXPECT_TRUE(host.log.isEmpty()) << "a grid not set up is not refreshed";
    Init(3);
    QSignalSpy changed(grid.get(), &::Ledger::Ledger::PropertyChanged);
    grid->SetRevealCodes(false);
    EXPECT_EQ(Events(), (QStringList{"BeforeRefresh", "Resize", "AfterRefresh(0)"}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(grid->RevealCodes());
}

TEST(GridOptionPassThroughs, ReachTheInnerBoxes) {
    TestLedger grid;
    auto* converter = grid.findChild<TarnTextbox::TarnTextbox*>(QStringLiteral("Converter"));
    ASSERT_NE(converter, nullptr);
    grid.SetPasteTextOnly(true);
    EXPECT_TRUE(grid.EditBox()->PasteTextOnly());
    EXPECT_TRUE(converter->PasteTextOnly());
    grid.SetSmartQuotes(!grid.EditBox()->SmartQuotes());
    EXPECT_EQ(grid.SmartQuotes(), grid.EditBox()->SmartQuotes());
    grid.SetRecognizeCRLF(!converter->RecognizeCRLF());
    EXPECT_EQ(grid.RecognizeCRLF(), converter->RecognizeCRLF());

    grid.SetFontName(QStringLiteral("Courier New"));
    const QString rtf = grid.TarnToRTF(QStringLiteral("/b1x/b0"));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("Courier New"))) << rtf.toStdString();
    EXPECT_EQ(grid.TarnToRTFWithoutTables(QStringLiteral("/b1x/b0")),
              QStringLiteral("\\b1 x\\b0 "));
}

} // namespace
