#include "TextTestSupport.h"

#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnIndexLabels.h"
#include "core/text/cReplaceData.h"

#include "platform/draw/FontProbe.h"
#include "platform/runtime/Error.h"
#include "platform/system/SystemColors.h"

#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

int ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Error& e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST(TarnIndexFonts, FindsFontsByNameWithoutRegardToCase) {
    TarnIndexFonts fonts;
    EXPECT_EQ(fonts.FontIndexGivenFontName("ARIAL"), 0);
    EXPECT_EQ(fonts.FontIndexGivenFontName("courier new"), 2);
    EXPECT_EQ(fonts.FontIndexGivenFontName("<none>"), 4);
    EXPECT_EQ(fonts.FontIndexGivenFontName("Wingdings"), -1);
    fonts.SetFont(5, "Times New Roman");
    EXPECT_EQ(fonts.FontIndexGivenFontName("Times New Roman"), 3);
    fonts.SetFont(0, "Times New Roman");
    EXPECT_EQ(fonts.FontIndexGivenFontName("Times New Roman"), 0);
}

TEST(TarnIndexFonts, IndexesOutsideTheTableReadEmptyAndStoreNothing) {
    TarnIndexFonts fonts;
    fonts.SetFont(10, "X");
    fonts.SetFont(-1, "X");
    EXPECT_EQ(fonts.Font(-1), "");
    EXPECT_EQ(fonts.Font(10), "");
    EXPECT_EQ(fonts.All(), TarnIndexFonts().All());
}

TEST(TarnIndexFonts, RecordRoundTripsAndShortRecordsEmptyTheRest) {
    TarnIndexFonts fonts;
    EXPECT_EQ(fonts.All(), "Arial\tSymbol\tCourier New\tTimes New Roman\t<none>\t<none>\t<none>\t"
                           "<none>\t<none>\t<none><Fonts:Rec>10");
    fonts.SetFont(7, "Garamond");
    fonts.SetFontSize(11.5f);
    TarnIndexFonts copy;
    copy.SetAll(fonts.All());
    EXPECT_EQ(copy.Font(7), "Garamond");
    EXPECT_FLOAT_EQ(copy.FontSize(), 11.5f);

    copy.SetAll("Verdana\tSymbol<Fonts:Rec>not a size");
    EXPECT_EQ(copy.Font(0), "Verdana");
    EXPECT_EQ(copy.Font(2), "");
    EXPECT_EQ(copy.Font(9), "");
    EXPECT_FLOAT_EQ(copy.FontSize(), 11.5f);
    copy.SetAll("");
    EXPECT_EQ(copy.Font(0), "");
}

TEST(TarnIndexFonts, FontTableMarksSymbolFontsOnly) {
    TarnIndexFonts fonts;
    platform::FontProbe probe;
    probe.SetTestFont("Symbol");
    const bool symbolInstalled = probe.IsSymbolFont();
    const QString table = fonts.FontTable(probe);
    EXPECT_TRUE(table.startsWith("{\\fonttbl{\\f0 Arial;}"));
    EXPECT_TRUE(table.contains("{\\f2 Courier New;}{\\f3 Times New Roman;}{\\f4 <none>;}"));
    EXPECT_TRUE(table.endsWith("{\\f9 <none>;}}"));
    EXPECT_EQ(table.contains("{\\f1\\ftech Symbol;}"), symbolInstalled) << table.toStdString();
}

TEST(TarnIndexColors, FindsColoursWithColourZeroWinning) {
    TarnIndexColors colors;
    colors.SetColor(4, 0);
    EXPECT_EQ(colors.ColorIndexGivenColor(0), 0);
    colors.SetColor(8, colors.Color(6));
    EXPECT_EQ(colors.ColorIndexGivenColor(colors.Color(6)), 6);
    EXPECT_EQ(colors.ColorIndexGivenColor(0x123456), -1);
    colors.SetColor(12, 0x123456);
    EXPECT_EQ(colors.Color(12), 0u);
}

TEST(TarnIndexColors, SystemColoursAreStoredAsTheirCurrentValue) {
    TarnIndexColors colors;
    colors.SetHiddenColor(platform::vbWindowText);
    const quint32 value = platform::GetSysColor(8);
    EXPECT_EQ(colors.HiddenColor(), value);
    EXPECT_TRUE(colors.ColorTable().contains(QStringLiteral("\\red%1\\green%2\\blue%3;")
                                                 .arg(value & 0xFF)
                                                 .arg((value >> 8) & 0xFF)
                                                 .arg((value >> 16) & 0xFF)));
}

TEST(TarnIndexColors, ColorTableFollowsEveryChange) {
    TarnIndexColors colors;
    EXPECT_TRUE(colors.ColorTable().startsWith(
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green192\\blue0;\\red0\\green0\\blue255;"));
    TarnIndexColors other;
    other.SetColor(9, 0x010203);
    colors.CopyFrom(other);
    EXPECT_TRUE(colors.ColorTable().endsWith("\\red3\\green2\\blue1;}"));
}

TEST(TarnIndexLabels, RefusesAColourThatAnotherLabelHas) {
    TarnIndexColors colors;
    const int error = ErrorNumberOf([&] { colors.SetLabelColor(4, 0); });
    EXPECT_EQ(error, TarnIndexLabels::kErrDuplicateColor);
    EXPECT_EQ(colors.LabelColor(4), 0xFFFFC0u);
    EXPECT_EQ(ErrorNumberOf([&] { colors.SetLabelColor(4, 0xFFFFC0); }), 0);
    try {
        colors.SetLabelColor(5, 0xFFFFC0);
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Source(), "TarnIndexLabels");
        EXPECT_EQ(e.Description(), "You attempted to set a label color that is being used by one "
                                   "of the other already defined label colors.");
    }
}

TEST(TarnIndexLabels, NamesAndActiveIndexAcceptOnlyLabelsOneToNine) {
    TarnIndexColors colors;
    colors.SetLabelName(0, "X");
    EXPECT_EQ(colors.LabelName(0), "");
    colors.SetLabelName(3, "Check");
    EXPECT_EQ(colors.LabelName(3), "Check");
    for (const int ignored : {0, 10, -1}) {
        colors.SetActiveLabelIndex(ignored);
        EXPECT_EQ(colors.ActiveLabelIndex(), 1);
    }
    colors.SetActiveLabelIndex(9);
    EXPECT_EQ(colors.ActiveLabelColor(), 0xC0C0C0u);
}

TEST(TarnIndexLabels, DamagedRecordActiveIndexIsClampedAndColoursStoredDirectly) {
    TarnIndexLabels labels;
    labels.SetAll("5\t5\t5<Labels:Rec>a\tb<Labels:Rec>42");
    EXPECT_EQ(labels.Color(0), 5u);
    EXPECT_EQ(labels.Color(2), 5u);
    EXPECT_EQ(labels.Color(3), 0x71CAECu); // an empty field leaves the colour as it was
    EXPECT_EQ(labels.ActiveLabelIndex(), 9);
    EXPECT_EQ(labels.ActiveLabelColor(), labels.Color(9));
    labels.SetAll("<Labels:Rec><Labels:Rec>-3");
    EXPECT_EQ(labels.ActiveLabelIndex(), 0);
    EXPECT_EQ(labels.Name(1), "");
}

TEST(TarnIndexColors, RecordRestoresColoursLabelsAndActiveIndex) {
    TarnIndexColors colors;
    colors.SetColor(5, 0x112233);
    colors.SetLabelName(2, "Urgent");
    colors.SetActiveLabelIndex(6);
    EXPECT_TRUE(colors.All().contains("\tUrgent\t"));
    TarnIndexColors copy;
    copy.SetAll(colors.All());
    EXPECT_EQ(copy.All(), colors.All());
    EXPECT_EQ(copy.Color(5), 0x112233u);
    EXPECT_EQ(copy.ActiveLabelIndex(), 6);
}

TEST(TarnIndexColors, RecordWithExchangedLabelColoursReloads) {
    TarnIndexColors saved;
    TarnIndexLabels swapped;
    swapped.CopyFrom(*saved.Labels());
    swapped.StoreColor(1, saved.LabelColor(2));
    swapped.StoreColor(2, saved.LabelColor(1));
    saved.Labels()->CopyFrom(swapped);

    TarnIndexColors loaded;
    loaded.SetAll(saved.All());
    EXPECT_EQ(loaded.LabelColor(1), 0xFFBDA2u);
    EXPECT_EQ(loaded.LabelColor(2), 0xDECFCBu);
}

TEST(TarnIndexColors, DamagedRecordKeepsWhatDoesNotConvert) {
    TarnIndexColors colors;
    colors.SetAll("x\t\t-2147483640<Colors:Rec>1\t2<Colors:Rec><Colors:Rec>junk<Colors:Rec>more");
    EXPECT_EQ(colors.Color(0), 0u);
    EXPECT_EQ(colors.Color(2), 0x80000008u); // read as stored, no conversion
    EXPECT_EQ(colors.LabelColor(0), 1u);
    EXPECT_EQ(colors.LabelColor(1), 2u);
    EXPECT_EQ(colors.LabelColor(3), 0x71CAECu);
    EXPECT_EQ(colors.ActiveLabelIndex(), 1);
    EXPECT_TRUE(colors.All().startsWith("0\t49152\t-2147483640\t"));
}

TEST(TarnIndexColors, CopyToGoesThroughTheSetters) {
    TarnIndexColors source;
    TarnIndexColors target;
    target.SetLabelColor(9, 0x010101);
    source.SetLabelColor(3, 0x010101);
    // Label 3 of the target would collide with its own label 9 at that moment.
    EXPECT_EQ(ErrorNumberOf([&] { source.CopyTo(target); }), TarnIndexLabels::kErrDuplicateColor);
    source.SetColor(7, 0x777777);
    TarnIndexColors fresh;
    source.SetLabelColor(3, 0x71CAEC);
    source.CopyTo(fresh);
    EXPECT_EQ(fresh.Color(7), 0x777777u);
}

TEST(cReplaceData, RecordOfANewRecord) {
    cReplaceData data;
    EXPECT_EQ(data.All(), "True<Repl:Data>True<Repl:Data>True<Repl:Data>False<Repl:Data>False"
                          "<Repl:Data>False<Repl:Data>False<Repl:Data>False<Repl:Data>False"
                          "<Repl:Data>0<Repl:Data>0");
}

TEST(cReplaceData, ReadingKeepsMembersWhoseFieldsDoNotConvert) {
    cReplaceData data;
    data.FontID = 4;
    data.ColorID = 5;
    data.SetAll("false<Repl:Data>maybe<Repl:Data>0<Repl:Data>TRUE<Repl:Data>2<Repl:Data>False"
                "<Repl:Data>False<Repl:Data>False<Repl:Data>False");
    EXPECT_FALSE(data.DontChangeStyle);
    EXPECT_TRUE(data.DontChangeFont);
    EXPECT_FALSE(data.DontChangeColor);
    EXPECT_TRUE(data.Bold);
    EXPECT_TRUE(data.Italic);
    EXPECT_EQ(data.FontID, 4);
    EXPECT_EQ(data.ColorID, 5);
    cReplaceData copy;
    copy.SetAll(data.All());
    EXPECT_EQ(copy.All(), data.All());
    copy.Initialize();
    EXPECT_EQ(copy.All(), cReplaceData().All());
}

TEST(cReplaceData, ColourViews) {
    cReplaceData data;
    data.ColorID = 7;
    data.SetNote(false);
    EXPECT_EQ(data.ColorID, 0);
    data.SetHidden(true);
    EXPECT_TRUE(data.Hidden());
    EXPECT_FALSE(data.Ignored());
}
