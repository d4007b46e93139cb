#include "app/config/IndexConfigStore.h"
#include "app/config/IndexConfigV6.h"
#include "app/config/IndexSettings.h"
#include "app/config/Indexv6Config.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/DBEngine.h"
#include "platform/jet/FakeJetDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace TarnIndex;
using platform::FakeJetDatabase;
using platform::JetColumn;
using platform::JetType;
using platform::JetValue;

namespace {

// Stands in for the target's version-7 configuration: "loads" settings that the conversion
// must keep where it sets nothing, and remembers what it was asked to save.
class FakeStore : public IndexConfigStore {
public:
    bool GetIndexConfiguration(platform::db::Database&, IndexSettings& s) override {
        ++loads;
        s.SortingInfo().SetSortMethod(Galley::smUserDefined);
        s.SortingInfo().SetIgnoredChars("loaded");
        s.IndexInfo().HeadingStyle(0)->SetCapitalization(Galley::hsTitleCase);
        s.IndexInfo().HeadingStyle(4)->Font()->SetName("Loaded Font");
        s.IndexInfo().Fonts()->SetFont(3, "Loaded Alt 3");
        s.LocatorInfo().SectionInfo(1)->SetInPageRunsOnly(true);
        s.LocatorInfo().SectionInfo(3)->SetSeparator("loaded");
        s.LocatorInfo().MainSeeXrefInfo()->SetOrphanPrefix("loaded");
        s.AutoCompleteXrefs = true;
        s.AutoCapsEnable[5] = true;
        s.ColOrder70 = s.ColVisible70 = s.ColWidth70 = "loaded";
        s.IgnoreWordsList = {"x", "y", "z"};
        return true;
    }
    void SaveIndexConfiguration(platform::db::Database&, IndexSettings& s) override {
        ++saves;
        savedSortMethod = s.SortingInfo().SortMethod();
    }
    int loads = 0;
    int saves = 0;
    int savedSortMethod = -1;
};

const char* kHandWritten =
    "[Filters]\r\nSort Mode=1\r\n"
    "[Page Setup]\r\nTop Margin=1.25\r\nMirror Margins=False\r\npage orientation=1\r\n"
    "columns=3\r\ncolumn spacing=.3\r\n"
    "[TimeKeeping]\r\nCurrent Page=xii\r\nEntries Per Page=12.5\r\nHours=3\r\nMinutes=4\r\n"
    "Seconds=5\r\n"
    "[Sorting]\r\nSort Method=1\r\nArabic=True\r\nSort First Letter=True\r\n"
    "Sort By Page Level=2\r\nIgnored Chars=#\r\n"
    "[Date Options]\r\nAssume Current Century=5\r\nDefault Year=2001\r\n"
    "[Style]\r\nIndex Has Changed=False\r\nIndex Style=2\r\nSpace Before Separator=False\r\n"
    "Subheading Levels=2\r\nSub3Prefix2=p2\r\nSub1PrefixCond3=2\r\nMainSuffix2=s\r\n"
    "[Fonts]\r\nAltFont1=Arial Unicode\r\nAltfont2=Wingdings\r\nFixedIndents=True\r\n"
    "MainAllCaps=True\r\nSub3FontSize=9\r\nSub3Bold=True\r\nSub2StyleName=Second\r\n"
    "[Header]\r\nIntroNote=Note\r\nLeft caption=Left\r\nFont size=11\r\nBorder=2\r\n"
    "[Footer]\r\nRight caption=Page\r\n"
    "[Page Numbering]\r\nstarting=5\r\n"
    "[Locators]\r\nRun Separator=Hyphen\r\nCombine Pages=True\r\nChapter Separator=-\r\n"
    "Combine Chapters=True\r\n"
    "[xRefs]\r\nSee Placement=2\r\nSee Style2=1\r\nSee Also Placement2=3\r\n"
    "Orphan Placement2=1\r\nSee Text=cf. \r\n"
    "[User Defined Codes]\r\nDocStart=<doc>\r\nSub2On=<s2>\r\nEndash=--\r\nPresetCode=3\r\n"
    "HideCodesInGalley=False\r\n"
    "[AutoCaps]\r\nSub1=True\r\nMainFirstOnly=True\r\n"
    "[AutoComplete]\r\nSub3=False\r\nSave Auto Complete=False\r\n"
    "[Repeat Fields]\r\nPageno=False\r\n"
    "[Ignore Words]\r\nList=a,the\r\n"
    "[SmartSwap]\r\nUse=False\r\nList=\r\n";

class V6ConversionTest : public ::testing::Test {
protected:
    void convert(const QString& text) {
        FakeJetDatabase v6("book.trx");
        v6.AddTable("Index_Configuration", {JetColumn{"Data", JetType::Memo, 0}});
        v6.AddRow("Index_Configuration", {JetValue::OfText(text)});
        Indexv6Config reader;
        ConvertV6Configuration(v6, *target, reader, store, settings);
    }

    QTemporaryDir dir;
    std::shared_ptr<platform::db::Database> target =
        platform::db::DBEngine::CreateDatabase(dir.filePath("book.tr7"));
    FakeStore store;
    IndexSettings settings;
};

TEST_F(V6ConversionTest, AHandWrittenConfigurationGivesTheExpectedSettings) {
    convert(QString::fromLatin1(kHandWritten));
    EXPECT_EQ(store.loads, 1);
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.savedSortMethod, Galley::smLetterByLetter_ISO);

    EXPECT_EQ(settings.SortMode, 1);
    const auto& page = *settings.DocumentInfo().PageSetup();
    EXPECT_FLOAT_EQ(page.TopMargin(), 1.25f);
    EXPECT_FALSE(page.MirrorMargins());
    EXPECT_EQ(page.PageOrientation(), 1);
    EXPECT_EQ(page.Columns(), 3);
    EXPECT_FLOAT_EQ(page.ColumnSpacing(), 0.3f);
    EXPECT_FLOAT_EQ(page.LeftMargin(), 0.75f);

    EXPECT_EQ(settings.CurrentPage, "xii");
    EXPECT_FLOAT_EQ(settings.EntriesPerPage, 12.5f);
    EXPECT_EQ(settings.ElapsedHours * 10000 + settings.ElapsedMinutes * 100 +
                  settings.ElapsedSeconds,
              30405);

    const auto& sorting = settings.SortingInfo();
    EXPECT_EQ(sorting.SortMethod(), Galley::smLetterByLetter_ISO);
    EXPECT_EQ(sorting.IgnoredChars().size(), 36) << "the method's classes, not the version-6 ones";
    EXPECT_TRUE(sorting.SortArabic());
    EXPECT_FALSE(sorting.SortRoman());
    EXPECT_TRUE(sorting.SortLeadingSymbols());
    EXPECT_EQ(sorting.SortByPageLevel(), Galley::psSub2);
    EXPECT_TRUE(sorting.AssumeCurrCentury());
    EXPECT_EQ(sorting.DefaultYear(), 2001);

    EXPECT_FALSE(settings.IndexHasChanged);
    auto& index = settings.IndexInfo();
    EXPECT_EQ(index.IndexStyle(), 2);
    EXPECT_EQ(index.LinesBeforeSecBreak(), 0);
    EXPECT_EQ(index.SubheadingLevels(), 2);
    EXPECT_EQ(index.HeadingStyle(0)->Prefix(1), "\\nl");
    EXPECT_EQ(index.HeadingStyle(3)->Prefix(2), "p2");
    EXPECT_EQ(index.HeadingStyle(1)->PrefixCondition(3), 2);
    EXPECT_EQ(index.HeadingStyle(0)->Suffix(2), "s");
    EXPECT_TRUE(index.FixedIndents());
    EXPECT_EQ(index.HeadingStyle(0)->Capitalization(), Galley::hsAllUppercase);
    EXPECT_EQ(index.HeadingStyle(1)->Capitalization(), Galley::hsNone);
    EXPECT_EQ(index.SepStyle()->Capitalization(), Galley::hsInitialCap);
    EXPECT_FLOAT_EQ(index.HeadingStyle(3)->Font()->Size(), 9);
    EXPECT_TRUE(index.HeadingStyle(3)->Font()->Bold());
    EXPECT_EQ(index.HeadingStyle(2)->Paragraph()->StyleName(), "Second");
    EXPECT_FLOAT_EQ(index.HeadingStyle(2)->Paragraph()->Indent(), 0.32f);
    EXPECT_EQ(index.HeadingStyle(4)->Font()->Name(), "Loaded Font");
    EXPECT_EQ(index.IntroductoryNote(), "Note/nl");

    EXPECT_EQ(settings.ColOrder70, "2;3;4;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1");
    EXPECT_EQ(settings.ColWidth70, "loaded");
    EXPECT_EQ(settings.RowHeight, 1);

    const auto& header = *settings.DocumentInfo().Header();
    EXPECT_EQ(header.RightCaption(), "Index");
    EXPECT_EQ(header.LeftCaption(), "Left");
    EXPECT_EQ(header.Font()->Name(), "Arial");
    EXPECT_FLOAT_EQ(header.Font()->Size(), 11);
    EXPECT_EQ(header.Border(), 2);
    const auto& footer = *settings.DocumentInfo().Footer();
    EXPECT_EQ(footer.RightCaption(), "Page");
    EXPECT_EQ(footer.LeftCaption(), "");
    EXPECT_FLOAT_EQ(footer.Font()->Size(), 12);
    EXPECT_EQ(settings.DocumentInfo().StartingPageNo(), 5);
    EXPECT_EQ(settings.DocumentInfo().PageNoAlignment(), 2);

    auto& locators = settings.LocatorInfo();
    EXPECT_EQ(locators.RangeSeparator(), "Hyphen");
    EXPECT_TRUE(locators.CombineRuns());
    EXPECT_EQ(locators.Leader(), ", ");
    EXPECT_EQ(locators.SectionInfo(2)->InputDelim(), "-");
    EXPECT_EQ(locators.SectionInfo(2)->OutputDelim(), ".");
    EXPECT_TRUE(locators.SectionInfo(2)->HideRepeated());
    EXPECT_FALSE(locators.SectionInfo(1)->HideRepeated());
    EXPECT_TRUE(locators.SectionInfo(1)->Enabled());
    EXPECT_FALSE(locators.SectionInfo(1)->InPageRunsOnly());
    EXPECT_EQ(locators.SectionInfo(3)->Separator(), "loaded");

    EXPECT_EQ(locators.MainSeeXrefInfo()->Placement(), Galley::Xrefs_AfterHeading);
    EXPECT_EQ(locators.MainSeeXrefInfo()->Text(), "cf. ");
    EXPECT_EQ(locators.MainSeeXrefInfo()->OrphanPrefix(), "loaded");
    EXPECT_EQ(locators.Sub1SeeXRefInfo()->Placement(), Galley::Xrefs_AfterHeading);
    EXPECT_EQ(locators.Sub1SeeXRefInfo()->Style(), 1);
    EXPECT_EQ(locators.Sub1SeeAlsoXRefInfo()->Placement(), 3);
    EXPECT_EQ(locators.Sub1SeeAlsoXRefInfo()->OrphanPlacement(), 1);
    EXPECT_EQ(locators.MainSeeAlsoXrefInfo()->OrphanPrefix(), ". ");

    const auto& codes = *settings.DocumentInfo().StartStopCodes();
    EXPECT_EQ(codes.DocOn, "<doc>");
    EXPECT_EQ(codes.HeadingOn(2), "<s2>");
    EXPECT_EQ(codes.Dash, "--");
    EXPECT_EQ(codes.FileExt, "RTF");
    EXPECT_EQ(settings.DocumentInfo().OutputFormat(), 3);
    EXPECT_FALSE(settings.DocumentInfo().HideStartStopCodes());

    EXPECT_TRUE(settings.AutoCapsEnable[1]);
    EXPECT_TRUE(settings.AutoCapsFirstWordOnly[0]);
    EXPECT_TRUE(settings.AutoCapsEnable[5]) << "levels 4 to 6 keep the loaded values";
    EXPECT_TRUE(settings.AutoCompleteEnable[0]);
    EXPECT_FALSE(settings.AutoCompleteEnable[3]);
    EXPECT_FALSE(settings.AutoCompleteSaveAndRestore);
    EXPECT_TRUE(settings.AutoCompleteXrefs);
    EXPECT_TRUE(settings.AutoEntrySub2);
    EXPECT_FALSE(settings.RepeatFieldsEnablePage);
    EXPECT_EQ(settings.IgnoreWordsList, QStringList({"a", "the"}));
    EXPECT_FALSE(settings.SmartSwapUse);
    EXPECT_EQ(settings.SmartSwapList, QStringList({""}));
}

TEST_F(V6ConversionTest, TheAlternateFontsGoIntoBothFontTables) {
    convert(QString::fromLatin1(kHandWritten));
    const auto& indexFonts = *settings.IndexInfo().Fonts();
    const TarnTextbox::TarnIndexFonts* tables[] = {&settings.Fonts(), &indexFonts};
    for (const TarnTextbox::TarnIndexFonts* fonts : tables) {
        EXPECT_EQ(fonts->Font(1), "Arial Unicode");
        EXPECT_EQ(fonts->Font(2), "Wingdings");
    }
    EXPECT_EQ(indexFonts.Font(3), "Loaded Alt 3");
}

TEST_F(V6ConversionTest, WithoutAConfigurationTheVersion6DefaultsAreConverted) {
    FakeJetDatabase v6("empty.trx");
    Indexv6Config reader;
    ConvertV6Configuration(v6, *target, reader, store, settings);
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(settings.SortingInfo().SortMethod(), Galley::smWordByWord_CMS);
    EXPECT_EQ(settings.IndexInfo().SepStyle()->Capitalization(), Galley::hsInitialCap);
    EXPECT_EQ(settings.IndexInfo().HeadingStyle(0)->Capitalization(), Galley::hsTitleCase);
    EXPECT_EQ(settings.IndexInfo().LinesBeforeSecBreak(), -1);
    EXPECT_EQ(settings.DocumentInfo().Footer()->Font()->Name(), "Times New Roman");
    EXPECT_EQ(settings.IgnoreWordsList.size(), 24);
}

TEST(V6MappingTest, SortMethodsMapToVersion7OrLeaveTheLoadedMethod) {
    const int cases[][2] = {{0, Galley::smASCII},          {1, Galley::smLetterByLetter_ISO},
                            {2, Galley::smWordByWord_ISO}, {3, Galley::smLetterByLetter_CMS},
                            {4, Galley::smWordByWord_CMS}, {5, Galley::smUserDefined},
                            {-1, Galley::smUserDefined}};
    for (const auto& c : cases) {
        IndexSettings settings;
        settings.SortingInfo().SetSortMethod(Galley::smUserDefined);
        settings.SortingInfo().SetSpaceChars("kept");
        V6Settings v6;
        v6.Sorting.SortMethod = c[0];
        ApplyV6Settings(v6, settings);
        EXPECT_EQ(settings.SortingInfo().SortMethod(), c[1]) << c[0];
        EXPECT_EQ(settings.SortingInfo().SpaceChars() == "kept", c[1] == Galley::smUserDefined)
            << c[0];
    }
}

TEST(V6MappingTest, SubheadingLevelsChooseTheGridLayout) {
    struct Case {
        qint16 levels;
        const char* visible;
    };
    const Case cases[] = {{0, "loaded"},
                          {1, "0;-1;-1;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"},
                          {3, "0;-1;-1;-1;-1;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"},
                          {4, "loaded"}};
    for (const Case& c : cases) {
        IndexSettings settings;
        settings.ColVisible70 = "loaded";
        V6Settings v6;
        v6.Style.SubheadingLevels = c.levels;
        ApplyV6Settings(v6, settings);
        EXPECT_EQ(settings.ColVisible70, QLatin1String(c.visible)) << c.levels;
        EXPECT_EQ(settings.IndexInfo().SubheadingLevels(), c.levels);
    }
}

TEST(V6MappingTest, ALongerIntroductoryNoteEndsWithANewLine) {
    const char* cases[][2] = {{"", ""}, {"ab", "ab"}, {"abc", "abc/nl"}, {"abc/nl", "abc/nl"}};
    for (const auto& c : cases) {
        IndexSettings settings;
        V6Settings v6;
        v6.IntroNote = QLatin1String(c[0]);
        ApplyV6Settings(v6, settings);
        EXPECT_EQ(settings.IndexInfo().IntroductoryNote(), QLatin1String(c[1])) << c[0];
    }
}

} // namespace
