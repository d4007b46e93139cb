#include "app/config/IndexConfigStore.h"
#include "app/config/IndexConfigV6.h"
#include "app/config/IndexSettings.h"
#include "app/config/SortCharacterClasses.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/Database.h"
#include "platform/runtime/Error.h"

#include <exception>

namespace TarnIndex {

namespace {

// Runs one step of the conversion; a step that fails is skipped.
template <typename Step> void standAlone(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

void setPageSetup(const V6Settings& v6, Galley::iDocumentInfo& document) {
    Galley::iPageSetupInfo& p = *document.PageSetup();
    const auto& s = v6.PageSetup;
    p.SetTopMargin(s.TopMargin);
    p.SetBottomMargin(s.BottomMargin);
    p.SetLeftMargin(s.LeftMargin);
    p.SetRightMargin(s.RightMargin);
    p.SetHeaderMargin(s.HeaderMargin);
    p.SetFooterMargin(s.FooterMargin);
    p.SetMirrorMargins(s.MirrorMargins);
    p.SetPageWidth(s.PageWidth);
    p.SetPageHeight(s.PageHeight);
    p.SetPageOrientation(Galley::PageOrientations(s.PageOrientation));
    p.SetPageFormat(Galley::PagePresets(s.PageFormat));
    p.SetCustomWidth(s.CustomWidth);
    p.SetCustomHeight(s.CustomHeight);
    p.SetColumns(s.Columns);
    p.SetColumnSpacing(s.ColumnSpacing);
}

void setTimeKeeping(const V6Settings& v6, IndexSettings& settings) {
    const auto& t = v6.TimeKeeping;
    settings.CurrentPage = t.CurrentPage;
    settings.EntriesPerPage = t.EntriesPerPage;
    settings.AveragePageCount = t.AveragePageCount;
    settings.EntriesThisPage = t.EntriesThisPage;
    settings.ElapsedHours = t.Hours;
    settings.ElapsedMinutes = t.Minutes;
    settings.ElapsedSeconds = t.Seconds;
}

// Version-6 sort methods 0 to 4 in version-7 numbering.
constexpr Galley::stSortMethods kSortMethods[] = {
    Galley::smASCII, Galley::smLetterByLetter_ISO, Galley::smWordByWord_ISO,
    Galley::smLetterByLetter_CMS, Galley::smWordByWord_CMS};

void setSorting(const V6Settings& v6, Galley::iSortingInfo& sorting) {
    const qint32 method = v6.Sorting.SortMethod;
    if (method >= 0 && method < qint32(std::size(kSortMethods)))
        ChangeSortMethodSettings(sorting, kSortMethods[method], {}, {}, {}, {});
    const auto& s = v6.Sorting;
    sorting.SetSortArabic(s.Arabic);
    sorting.SetSortRoman(s.Roman);
    sorting.SetSortDates(s.Dates);
    sorting.SetNameIndex(s.NameIndex);
    sorting.SetIgnoreTextInParens(s.IgnoreTextInParens);
    sorting.SetSortLeadingSymbols(s.SortFirstLetter);
    sorting.SetSortByPage(s.SortByPage);
    sorting.SetSortByPageLevel(Galley::PageSortLevel(s.SortByPageLevel));
    sorting.SetCombineLocators(s.CombineLocators);
    const auto& d = v6.DateOptions;
    sorting.SetAssumeCurrCentury(d.AssumeCurrentCentury != 0);
    sorting.SetDateGreaterThan(d.GreaterThan);
    sorting.SetDateLessThan(d.LessThan);
    sorting.SetUserCentury1(d.UserCentury1);
    sorting.SetUserCentury2(d.UserCentury2);
    sorting.SetDefaultYear(d.DefaultYear);
}

void setHeadingStyle(const V6Settings::HeadingStyle& h, Galley::iHeadingStyleInfo& style) {
    TarnTextbox::iStyle& font = *style.Font();
    Galley::iParagraphInfo& paragraph = *style.Paragraph();
    paragraph.SetStyleName(h.StyleName);
    font.SetName(h.Font);
    font.SetSize(h.FontSize);
    font.SetBold(h.Bold);
    font.SetItalic(h.Italic);
    font.SetUnderline(h.Underline);
    if (h.AllCaps) style.SetCapitalization(Galley::hsAllUppercase);
    if (h.InitCaps) style.SetCapitalization(Galley::hsInitialCap);
    paragraph.SetSpaceBefore(h.SpaceBefore);
    paragraph.SetSpaceAfter(h.SpaceAfter);
    paragraph.SetIndent(h.Indent);
    paragraph.SetTurnover(h.Turnover);
}

void setIndexLayout(const V6Settings& v6, IndexSettings& settings) {
    Galley::iIndexInfo& index = settings.IndexInfo();
    standAlone([&] {
        index.SetIndexStyle(v6.Style.IndexStyle);
        index.SetIndexStyleVariant(v6.Style.IndexStyleVariant);
        index.SetIncludeSectionBreaks(v6.Style.IncludeSeparators);
        index.SetLinesBeforeSecBreak(v6.Style.SpaceBeforeSeparator ? -1 : 0);
        index.SetSubheadingLevels(v6.Style.SubheadingLevels);
    });
    standAlone([&] {
        for (int level = 0; level <= 3; ++level) {
            const auto& h = v6.HeadingStyles[level + 1];
            Galley::iHeadingStyleInfo& style = *index.HeadingStyle(level);
            for (int n = 1; n <= 4; ++n) {
                style.SetPrefix(n, h.Prefix[n - 1]);
                style.SetPrefixCondition(n, Galley::sPrefixConditions(h.PrefixCond[n - 1]));
                style.SetPrefixLocator(n, Galley::sLocatorConditions(h.PrefixLocator[n - 1]));
            }
        }
        for (int level = 0; level <= 3; ++level) {
            const auto& h = v6.HeadingStyles[level + 1];
            Galley::iHeadingStyleInfo& style = *index.HeadingStyle(level);
            for (int n = 1; n <= 2; ++n) {
                style.SetSuffix(n, h.Suffix[n - 1]);
                style.SetSuffixCondition(n, Galley::sSuffixConditions(h.SuffixCond[n - 1]));
            }
        }
    });
    // The alternate fonts go into the program's font table and into the index's own, so the
    // converted index keeps them when it is saved and loaded again.
    standAlone([&] {
        for (TarnTextbox::TarnIndexFonts* fonts : {&settings.Fonts(), index.Fonts().get()}) {
            fonts->SetFont(1, v6.Fonts.AltFont1);
            fonts->SetFont(2, v6.Fonts.AltFont2);
        }
    });
    standAlone([&] {
        index.SetAltIndentStyle(v6.Fonts.AltIndentStyle);
        index.SetFixedIndents(v6.Fonts.FixedIndents);
    });
    standAlone([&] {
        setHeadingStyle(v6.HeadingStyles[0], *index.SepStyle());
        for (int level = 0; level <= 3; ++level)
            setHeadingStyle(v6.HeadingStyles[level + 1], *index.HeadingStyle(level));
    });
}

// The grid layouts of an index with one, two or three subheading levels.
struct GridLayout {
    const char* visible;
    const char* order;
};
constexpr GridLayout kGridLayouts[] = {
    {"0;-1;-1;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0",
     "2;3;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"},
    {"0;-1;-1;-1;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0",
     "2;3;4;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"},
    {"0;-1;-1;-1;-1;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0",
     "2;3;4;5;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"},
};

void setGrid(const V6Settings& v6, IndexSettings& settings) {
    const int levels = v6.Style.SubheadingLevels;
    if (levels >= 1 && levels <= 3) {
        settings.ColVisible70 = QLatin1String(kGridLayouts[levels - 1].visible);
        settings.ColOrder70 = QLatin1String(kGridLayouts[levels - 1].order);
    }
    settings.RowHeight = v6.Grid.RowHeight;
}

void setIntroductoryNote(const V6Settings& v6, Galley::iIndexInfo& index) {
    index.SetIntroductoryNote(v6.IntroNote);
    if (index.IntroductoryNote().size() > 2 && !v6.IntroNote.endsWith(QLatin1String("/nl")))
        index.SetIntroductoryNote(v6.IntroNote + QLatin1String("/nl"));
}

void setHeaderFooter(const V6Settings::HeaderFooter& h, Galley::iHeaderInfo& header) {
    header.SetRightCaption(h.RightCaption);
    header.SetLeftCaption(h.LeftCaption);
    header.Font()->SetName(h.FontName);
    header.Font()->SetSize(float(h.FontSize));
    header.SetAlignment(Galley::HeaderAlignments(h.Alignment));
    header.SetBorder(Galley::HeaderBorder(h.Border));
}

void setPageNumbering(const V6Settings& v6, Galley::iDocumentInfo& document) {
    document.SetPageNoAlignment(Galley::PageAlignments(v6.PageNumbering.Alignment));
    document.SetStartingPageNo(v6.PageNumbering.Starting);
    document.SetPageNoStyle(Galley::PageNumberStyle(v6.PageNumbering.Style));
}

void setLocators(const V6Settings& v6, Galley::iLocatorInfo& locators) {
    const auto& l = v6.Locators;
    standAlone([&] {
        locators.SetRightAlignLocators(l.RightAlignPageRefs);
        locators.SetIgnoreDuplicates(l.IgnoreDuplicatePageRefs);
        locators.SetLeader(l.PageReferenceLeader);
        locators.SetSeparator(l.PageReferenceSeparator);
        locators.SetRangeSeparator(l.RunSeparator);
        locators.SetRangeStyle(Galley::locPageRunStyles(l.RunStyle));
        locators.SetUseLocFormatPriority(l.UseLocatorFormatPriority);
        locators.SetCombineRuns(l.CombinePages);
    });
    standAlone([&] {
        struct Section {
            const QString& input;
            const QString& output;
            const QString& separator;
            bool hideRepeated;
        };
        const Section sections[] = {
            {l.VolumeSeparator, l.VolumeSeparatorOut, l.NewVolumeSeparator, l.CombineVolumes},
            {l.ChapterSeparator, l.ChapterSeparatorOut, l.NewChapterSeparator, l.CombineChapters},
        };
        for (int n = 1; n <= 2; ++n) {
            Galley::iSectionInfo& section = *locators.SectionInfo(n);
            section.SetInputDelim(sections[n - 1].input);
            section.SetOutputDelim(sections[n - 1].output);
            section.SetSeparator(sections[n - 1].separator);
            section.SetHideRepeated(sections[n - 1].hideRepeated);
            section.SetEnabled(true);
        }
        for (int n = 1; n <= 2; ++n)
            locators.SectionInfo(n)->SetInPageRunsOnly(l.CombineInRunsOnly);
    });
    standAlone([&] {
        const std::shared_ptr<Galley::iCrossRefInfo> see[] = {locators.MainSeeXrefInfo(),
                                                              locators.Sub1SeeXRefInfo()};
        const std::shared_ptr<Galley::iCrossRefInfo> seeAlso[] = {locators.MainSeeAlsoXrefInfo(),
                                                                  locators.Sub1SeeAlsoXRefInfo()};
        for (int set = 0; set < 2; ++set) {
            const auto& x = v6.XRefs[set];
            see[set]->SetPlacement(Galley::Xrefs_AfterHeading);
            see[set]->SetStyle(Galley::XrefStyles(x.SeeStyle));
            see[set]->SetFormat(Galley::XrefFormats(x.SeeFormat));
            see[set]->SetPrefix(x.SeePrefix);
            see[set]->SetText(x.SeeText);
            see[set]->SetSuffix(x.SeeSuffix);
            seeAlso[set]->SetPlacement(Galley::XrefPlacement(x.SeeAlsoPlacement));
            seeAlso[set]->SetStyle(Galley::XrefStyles(x.SeeAlsoStyle));
            seeAlso[set]->SetFormat(Galley::XrefFormats(x.SeeAlsoFormat));
            seeAlso[set]->SetPrefix(x.SeeAlsoPrefix);
            seeAlso[set]->SetText(x.SeeAlsoText);
            seeAlso[set]->SetSuffix(x.SeeAlsoSuffix);
        }
        for (int set = 0; set < 2; ++set) {
            const auto& x = v6.XRefs[set];
            seeAlso[set]->SetOrphanPlacement(Galley::XrefOrphanPlacements(x.OrphanPlacement));
            seeAlso[set]->SetOrphanPrefix(x.OrphanPrefix);
            seeAlso[set]->SetOrphanSuffix(x.OrphanSuffix);
        }
    });
}

void setCodes(const V6Settings& v6, Galley::iDocumentInfo& document) {
    const auto& c = v6.UserDefinedCodes;
    Galley::iStartStopCodes& codes = *document.StartStopCodes();
    codes.DocOn = c.DocStart;
    codes.DocOff = c.DocStop;
    for (int level = 0; level <= 3; ++level) {
        codes.SetHeadingOn(level, c.HeadingOn[level]);
        codes.SetHeadingOff(level, c.HeadingOff[level]);
    }
    codes.BoldOn = c.BoldOn;
    codes.BoldOff = c.BoldOff;
    codes.ItalicOn = c.ItalicOn;
    codes.ItalicOff = c.ItalicOff;
    codes.UnderlineOn = c.UnderOn;
    codes.UnderlineOff = c.UnderOff;
    codes.SuperscriptOn = c.SuperOn;
    codes.SuperscriptOff = c.SuperOff;
    codes.SubscriptOn = c.SubOn;
    codes.SubscriptOff = c.SubOff;
    codes.SepStart = c.SepStart;
    codes.SepStop = c.SepStop;
    codes.Dash = c.Endash;
    codes.FileExt = c.UserFileName;
    document.SetOutputFormat(Galley::OutputFormats(c.PresetCode));
    document.SetHideStartStopCodes(c.HideCodesInGalley);
}

void setAidOptions(const V6Settings& v6, IndexSettings& settings) {
    for (int level = 0; level < 4; ++level) {
        settings.AutoCapsEnable[level] = v6.AutoCaps.Enable[level];
        settings.AutoCapsFirstWordOnly[level] = v6.AutoCaps.FirstOnly[level];
        settings.AutoCompleteEnable[level] = v6.AutoComplete.Enable[level];
        settings.RepeatFieldsEnable[level] = v6.RepeatFields.Enable[level];
    }
    settings.AutoCapsAdjustCaps = v6.AutoCaps.AdjustCaps;
    settings.AutoCompleteControlledVocabulary = v6.AutoComplete.ControlledVocabulary;
    settings.AutoCompleteIgnoreCase = v6.AutoComplete.IgnoreCase;
    settings.AutoCompleteSaveAndRestore = v6.AutoComplete.SaveAutoComplete;
    settings.AutoEntryTopic = v6.AutoEntry.Topic;
    settings.AutoEntrySub1 = v6.AutoEntry.Sub1;
    settings.AutoEntrySub2 = v6.AutoEntry.Sub2;
    settings.RepeatFieldsEnablePage = v6.RepeatFields.Pageno;
    settings.IgnoreWordsUse = v6.IgnoreWords.Use;
    settings.IgnoreWordsNotInMain = v6.IgnoreWords.NotInMain;
    settings.IgnoreWordsList = v6.IgnoreWords.Words;
    settings.SmartSwapUse = v6.SmartSwap.Use;
    settings.SmartSwapList = v6.SmartSwap.Words;
}

} // namespace

void ApplyV6Settings(const V6Settings& v6, IndexSettings& settings) {
    standAlone([&] { settings.SortMode = v6.Filters.SortMode; });
    standAlone([&] { setPageSetup(v6, settings.DocumentInfo()); });
    standAlone([&] { setTimeKeeping(v6, settings); });
    standAlone([&] { setSorting(v6, settings.SortingInfo()); });
    standAlone([&] { settings.IndexHasChanged = v6.Style.IndexHasChanged; });
    standAlone([&] { setIndexLayout(v6, settings); });
    standAlone([&] { setGrid(v6, settings); });
    standAlone([&] { setIntroductoryNote(v6, settings.IndexInfo()); });
    standAlone([&] {
        setHeaderFooter(v6.Header, *settings.DocumentInfo().Header());
        setHeaderFooter(v6.Footer, *settings.DocumentInfo().Footer());
        setPageNumbering(v6, settings.DocumentInfo());
    });
    standAlone([&] { setLocators(v6, settings.LocatorInfo()); });
    standAlone([&] { setCodes(v6, settings.DocumentInfo()); });
    standAlone([&] { setAidOptions(v6, settings); });
}

void ConvertV6Configuration(const platform::JetDatabase& v6Database,
                            platform::db::Database& targetDatabase, Indexv6Config& reader,
                            IndexConfigStore& configuration, IndexSettings& settings,
                            const V6AidTargets& aids) {
    Q_UNUSED(reader);
    standAlone([&] { configuration.GetIndexConfiguration(targetDatabase, settings); });
    V6Settings v6;
    standAlone([&] { ReadV6Configuration(v6Database, v6); });
    standAlone([&] { MigrateV6AidTables(v6Database, targetDatabase.Name(), v6, aids); });
    ApplyV6Settings(v6, settings);
    standAlone([&] { configuration.SaveIndexConfiguration(targetDatabase, settings); });
}

} // namespace TarnIndex
