#include "tests/controls/grid/GridFixture.h"

#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/system/PropertyBag.h"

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

} // namespace
