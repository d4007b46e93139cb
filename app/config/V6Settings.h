#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

// The options of a version-6 configuration, one field per key, grouped by section. Each field
// holds the key's value converted to its type; the codes are stored unchanged.
struct V6Settings {
    struct NamedGroup {
        QString Name;
        QString Pattern;
        qint16 Main = 0;
        qint16 Sub1 = 0;
        qint16 Sub2 = 0;
        qint16 Sub3 = 0;
        qint16 Page = 0;
    };
    // Record 0 is the separator, records 1 to 4 the main heading and subheadings 1 to 3. The
    // prefixes and suffixes belong to records 1 to 4 only.
    struct HeadingStyle {
        QString StyleName;
        QString Font;
        float FontSize = 0;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool AllCaps = false;
        bool InitCaps = false;
        float SpaceBefore = 0;
        float SpaceAfter = 0;
        float Indent = 0;
        float Turnover = 0;
        std::array<QString, 4> Prefix;
        std::array<qint32, 4> PrefixCond{};
        std::array<qint32, 4> PrefixLocator{};
        std::array<QString, 2> Suffix;
        std::array<qint32, 2> SuffixCond{};
    };
    struct HeaderFooter {
        QString RightCaption;
        QString LeftCaption;
        QString FontName;
        qint16 FontSize = 0;
        qint16 Alignment = 0;
        qint16 Border = 0;
    };
    // Set 1 is the main-heading set, set 2 the subheading set (keys ending in "2").
    struct CrossRefSet {
        qint32 SeePlacement = 0;
        qint32 SeeAlsoPlacement = 0;
        qint32 SeeStyle = 0;
        qint32 SeeAlsoStyle = 0;
        qint16 SeeFormat = 0;
        qint16 SeeAlsoFormat = 0;
        QString SeePrefix;
        QString SeeAlsoPrefix;
        QString SeeSuffix;
        QString SeeAlsoSuffix;
        QString SeeText;
        QString SeeAlsoText;
        qint32 OrphanPlacement = 0;
        QString OrphanPrefix;
        QString OrphanSuffix;
    };

    struct {
        bool SP2 = false;
        bool TranslateForRTF = false;
    } General;
    struct {
        bool ShowAcronymns = false;
        bool ShowMacros = false;
        bool ShowToolbar = false;
        bool ShowSortbar = false;
    } Toolbars;
    struct {
        bool Filtered = false;
        bool Marked = false;
        bool Deleted = false;
        bool DateCreated = false;
        bool DateEdited = false;
        bool Creator = false;
        bool Editor = false;
        qint16 Remaining = 0;
        QString CreatedFrom;
        QString CreatedTo;
        QString EditedFrom;
        QString EditedTo;
        QString CreatorInitials;
        QString EditorInitials;
        qint16 SortMode = 0;
    } Filters;
    std::array<NamedGroup, 9> NamedGroups; // groups 1 to 9
    struct {
        QString ColumnOrder;
        QString ColumnWidth;
        qint16 RowHeight = 0;
    } Grid;
    struct {
        float TopMargin = 0;
        float BottomMargin = 0;
        float LeftMargin = 0;
        float RightMargin = 0;
        float HeaderMargin = 0;
        float FooterMargin = 0;
        bool MirrorMargins = false;
        float PageWidth = 0;
        float PageHeight = 0;
        qint16 PageOrientation = 0;
        qint16 PageFormat = 0;
        float CustomWidth = 0;
        float CustomHeight = 0;
        qint16 Columns = 0;
        float ColumnSpacing = 0;
    } PageSetup;
    struct {
        QString CurrentPage;
        float EntriesPerPage = 0;
        qint16 AveragePageCount = 0;
        qint16 EntriesThisPage = 0;
        qint16 Hours = 0;
        qint16 Minutes = 0;
        qint16 Seconds = 0;
    } TimeKeeping;
    struct {
        qint32 SortMethod = 0;
        bool Arabic = false;
        bool Roman = false;
        bool Dates = false;
        bool NameIndex = false;
        bool IgnoreTextInParens = false;
        bool SortFirstLetter = false;
        bool SortByPage = false;
        qint16 SortByPageLevel = 0;
        bool CombineLocators = false;
        QString IgnoredChars;
        QString SpaceChars;
        QString Symbols;
        QString FullStopChars;
        // Element 0 is always empty; the pieces of Full Stop Chars follow from element 1.
        QStringList FullStopList{QString()};
    } Sorting;
    struct {
        qint16 AssumeCurrentCentury = 0;
        qint16 GreaterThan = 0;
        qint16 LessThan = 0;
        qint16 UserCentury1 = 0;
        qint16 UserCentury2 = 0;
        qint16 DefaultYear = 0;
    } DateOptions;
    struct {
        bool IndexHasChanged = false;
        qint16 IndexStyle = 0;
        qint16 IndexStyleVariant = 0;
        bool IncludeSeparators = false;
        bool SpaceBeforeSeparator = false;
        qint16 SubheadingLevels = 0;
    } Style;
    struct {
        QString AltFont1;
        QString AltFont2;
        bool AltIndentStyle = false;
        bool FixedIndents = false;
        bool DoubleSpace = false;
    } Fonts;
    std::array<HeadingStyle, 5> HeadingStyles;
    QString IntroNote; // [Header] IntroNote
    HeaderFooter Header;
    HeaderFooter Footer;
    struct {
        qint16 Alignment = 0;
        qint16 Starting = 0;
        qint16 Style = 0;
    } PageNumbering;
    struct {
        bool RightAlignPageRefs = false;
        bool IgnoreDuplicatePageRefs = false;
        QString PageReferenceLeader;
        QString PageReferenceSeparator;
        QString NewChapterSeparator;
        QString NewVolumeSeparator;
        QString RunSeparator;
        qint16 RunStyle = 0;
        QString VolumeSeparator;
        QString ChapterSeparator;
        QString VolumeSeparatorOut;
        QString ChapterSeparatorOut;
        bool CombinePages = false;
        bool CombineVolumes = false;
        bool CombineChapters = false;
        bool CombineInRunsOnly = false;
        bool UseLocatorFormatPriority = false;
        std::array<qint16, 4> Priority{}; // plain, bold, italic, underline
    } Locators;
    struct {
        std::array<QString, 5> From; // pairs 1 to 5
        std::array<QString, 5> To;
    } Translation;
    std::array<CrossRefSet, 2> XRefs;
    struct {
        QString DocStart;
        QString DocStop;
        std::array<QString, 4> HeadingOn; // main heading, subheadings 1 to 3
        QString BoldOn;
        QString ItalicOn;
        QString UnderOn;
        QString SuperOn;
        QString SubOn;
        QString SepStart;
        QString SepStop;
        QString Endash;
        std::array<QString, 4> HeadingOff;
        QString BoldOff;
        QString ItalicOff;
        QString UnderOff;
        QString SuperOff;
        QString SubOff;
        QString UserFileName;
        qint16 PresetCode = 0;
        QString UserCodes;
        qint16 NewLine = 0;
        bool HideCodesInGalley = false;
    } UserDefinedCodes;
    struct {
        std::array<bool, 4> Enable{};    // main heading, subheadings 1 to 3
        std::array<bool, 4> FirstOnly{}; // the same levels
        bool AdjustCaps = false;
    } AutoCaps;
    struct {
        std::array<bool, 4> Enable{}; // Topic, Sub1, Sub2, Sub3
        bool ControlledVocabulary = false;
        bool IgnoreCase = false;
        bool SaveAutoComplete = false;
    } AutoComplete;
    struct {
        bool Topic = false;
        bool Sub1 = false;
        bool Sub2 = false;
    } AutoEntry;
    struct {
        std::array<bool, 4> Enable{}; // Topic, Sub1, Sub2, Sub3
        bool Pageno = false;
    } RepeatFields;
    // The word lists hold elements 1 to n at positions 0 to n - 1.
    struct {
        bool Use = false;
        bool NotInMain = false;
        QString List;
        QStringList Words;
    } IgnoreWords;
    struct {
        bool Use = false;
        QString List;
        QStringList Words;
    } SmartSwap;
};

} // namespace TarnIndex
