#include "app/config/ConfigValues.h"
#include "app/config/IndexConfigV6.h"
#include "app/config/Indexv6Config.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

const QString kIndexConfigV6ReadTable = QStringLiteral("Index_Configuration");
const QString kIndexConfigV6ReadField = QStringLiteral("Data");

const QString kLevels[] = {QStringLiteral("Separator"), QStringLiteral("Main"),
                           QStringLiteral("Sub1"), QStringLiteral("Sub2"), QStringLiteral("Sub3")};

// Reads the keys of one section; every read is independent of the others' outcome.
class SectionReader {
public:
    SectionReader(Indexv6Config& config, const QString& section)
        : m_config(config), m_section(section) {}

    template <typename T> void operator()(const QString& key, T& setting, const QString& def) {
        m_config.GetEntry(m_section, key, setting, def);
    }
    void Number(const QString& key, float& setting, float def) {
        qint16 status = 0;
        m_config.GetSingle(m_section, key, setting, def, status);
    }

private:
    Indexv6Config& m_config;
    QString m_section;
};

QString numbered(const QString& word, int n) {
    return word + QString::number(n);
}

void readHeaderFooter(SectionReader read, V6Settings::HeaderFooter& h, const QString& caption,
                      const QString& font, const QString& size, const QString& border) {
    read(QStringLiteral("Right caption"), h.RightCaption, caption);
    read(QStringLiteral("Left caption"), h.LeftCaption, caption);
    read(QStringLiteral("Font name"), h.FontName, font);
    read(QStringLiteral("Font size"), h.FontSize, size);
    read(QStringLiteral("Alignment"), h.Alignment, QStringLiteral("0"));
    read(QStringLiteral("Border"), h.Border, border);
}

void readCrossRefSet(SectionReader read, V6Settings::CrossRefSet& x, const QString& suffix) {
    auto key = [&](const char* word) { return QLatin1String(word) + suffix; };
    read(key("See Placement"), x.SeePlacement, QStringLiteral("1"));
    read(key("See Also Placement"), x.SeeAlsoPlacement, QStringLiteral("1"));
    read(key("See Style"), x.SeeStyle, QStringLiteral("2"));
    read(key("See Also Style"), x.SeeAlsoStyle, QStringLiteral("2"));
    read(key("See Format"), x.SeeFormat, QStringLiteral("0"));
    read(key("See Also Format"), x.SeeAlsoFormat, QStringLiteral("0"));
    read(key("See Prefix"), x.SeePrefix, QStringLiteral(". "));
    read(key("See Also Prefix"), x.SeeAlsoPrefix, QStringLiteral(". "));
    read(key("See Suffix"), x.SeeSuffix, QString());
    read(key("See Also Suffix"), x.SeeAlsoSuffix, QString());
    read(key("See Text"), x.SeeText, QStringLiteral("see "));
    read(key("See Also Text"), x.SeeAlsoText, QStringLiteral("see also "));
    read(key("Orphan Placement"), x.OrphanPlacement, QStringLiteral("0"));
    read(key("Orphan Prefix"), x.OrphanPrefix, QStringLiteral(". "));
    read(key("Orphan Suffix"), x.OrphanSuffix, QString());
}

void readGeneralToDateOptions(Indexv6Config& config, V6Settings& s) {
    const QString t = QStringLiteral("True");
    const QString f = QStringLiteral("False");
    const QString zero = QStringLiteral("0");
    const QString none;

    SectionReader general(config, QStringLiteral("General"));
    general(QStringLiteral("SP2"), s.General.SP2, f);
    general(QStringLiteral("TranslateForRTF"), s.General.TranslateForRTF, f);

    SectionReader toolbars(config, QStringLiteral("Toolbars"));
    toolbars(QStringLiteral("Show Acronymns"), s.Toolbars.ShowAcronymns, t);
    toolbars(QStringLiteral("Show Macros"), s.Toolbars.ShowMacros, t);
    toolbars(QStringLiteral("Show Toolbar"), s.Toolbars.ShowToolbar, t);
    toolbars(QStringLiteral("Show Sortbar"), s.Toolbars.ShowSortbar, t);

    SectionReader filters(config, QStringLiteral("Filters"));
    auto& fi = s.Filters;
    filters(QStringLiteral("Filtered"), fi.Filtered, f);
    filters(QStringLiteral("Marked"), fi.Marked, f);
    filters(QStringLiteral("Deleted"), fi.Deleted, f);
    filters(QStringLiteral("DateCreated"), fi.DateCreated, f);
    filters(QStringLiteral("DateEdited"), fi.DateEdited, f);
    filters(QStringLiteral("Creator"), fi.Creator, f);
    filters(QStringLiteral("Editor"), fi.Editor, f);
    filters(QStringLiteral("Remaining"), fi.Remaining, QStringLiteral("1"));
    filters(QStringLiteral("CreatedFrom"), fi.CreatedFrom, none);
    filters(QStringLiteral("CreatedTo"), fi.CreatedTo, none);
    filters(QStringLiteral("EditedFrom"), fi.EditedFrom, none);
    filters(QStringLiteral("EditedTo"), fi.EditedTo, none);
    filters(QStringLiteral("CreatorInitials"), fi.CreatorInitials, none);
    filters(QStringLiteral("EditorInitials"), fi.EditorInitials, none);
    filters(QStringLiteral("Sort Mode"), fi.SortMode, zero);

    SectionReader groups(config, QStringLiteral("Named Groups"));
    for (int n = 1; n <= 9; ++n) {
        auto& g = s.NamedGroups[n - 1];
        groups(numbered(QStringLiteral("Name"), n), g.Name,
               numbered(QStringLiteral("Undefined "), n));
        groups(numbered(QStringLiteral("Pattern"), n), g.Pattern, none);
        groups(numbered(QStringLiteral("Main"), n), g.Main, t);
        groups(numbered(QStringLiteral("Sub1"), n), g.Sub1, t);
        groups(numbered(QStringLiteral("Sub2"), n), g.Sub2, t);
        groups(numbered(QStringLiteral("Sub3"), n), g.Sub3, t);
        groups(numbered(QStringLiteral("Page"), n), g.Page, t);
    }

    SectionReader grid(config, QStringLiteral("Grid"));
    grid(QStringLiteral("ColumnOrder"), s.Grid.ColumnOrder, none);
    grid(QStringLiteral("ColumnWidth"), s.Grid.ColumnWidth, none);
    grid(QStringLiteral("RowHeight"), s.Grid.RowHeight, QStringLiteral("1"));

    SectionReader page(config, QStringLiteral("Page Setup"));
    auto& p = s.PageSetup;
    page.Number(QStringLiteral("Top Margin"), p.TopMargin, 1);
    page.Number(QStringLiteral("Bottom Margin"), p.BottomMargin, 1);
    page.Number(QStringLiteral("Left Margin"), p.LeftMargin, 0.75f);
    page.Number(QStringLiteral("Right Margin"), p.RightMargin, 0.75f);
    page.Number(QStringLiteral("Header Margin"), p.HeaderMargin, 0.5f);
    page.Number(QStringLiteral("Footer Margin"), p.FooterMargin, 0.5f);
    page(QStringLiteral("Mirror Margins"), p.MirrorMargins, t);
    page.Number(QStringLiteral("page width"), p.PageWidth, 8.5f);
    page.Number(QStringLiteral("page height"), p.PageHeight, 11);
    page(QStringLiteral("page orientation"), p.PageOrientation, zero);
    page(QStringLiteral("page format"), p.PageFormat, zero);
    page.Number(QStringLiteral("custom width"), p.CustomWidth, 8.5f);
    page.Number(QStringLiteral("custom height"), p.CustomHeight, 11);
    page(QStringLiteral("columns"), p.Columns, QStringLiteral("2"));
    page.Number(QStringLiteral("column spacing"), p.ColumnSpacing, 0.2f);

    SectionReader time(config, QStringLiteral("TimeKeeping"));
    auto& tk = s.TimeKeeping;
    time(QStringLiteral("Current Page"), tk.CurrentPage, zero);
    time(QStringLiteral("Entries Per Page"), tk.EntriesPerPage, QStringLiteral("20"));
    time(QStringLiteral("Average Page Count"), tk.AveragePageCount, QStringLiteral("1"));
    time(QStringLiteral("Entries This Page"), tk.EntriesThisPage, zero);
    time(QStringLiteral("Hours"), tk.Hours, zero);
    time(QStringLiteral("Minutes"), tk.Minutes, zero);
    time(QStringLiteral("Seconds"), tk.Seconds, zero);

    SectionReader sorting(config, QStringLiteral("Sorting"));
    auto& so = s.Sorting;
    sorting(QStringLiteral("Sort Method"), so.SortMethod, QStringLiteral("4"));
    sorting(QStringLiteral("Arabic"), so.Arabic, f);
    sorting(QStringLiteral("Roman"), so.Roman, f);
    sorting(QStringLiteral("Dates"), so.Dates, f);
    sorting(QStringLiteral("Name Index"), so.NameIndex, f);
    sorting(QStringLiteral("Ignore Text In Parens"), so.IgnoreTextInParens, f);
    sorting(QStringLiteral("Sort First Letter"), so.SortFirstLetter, f);
    sorting(QStringLiteral("Sort By Page"), so.SortByPage, f);
    sorting(QStringLiteral("Sort By Page Level"), so.SortByPageLevel, QStringLiteral("1"));
    sorting(QStringLiteral("Combine Locators"), so.CombineLocators, f);
    sorting(QStringLiteral("Ignored Chars"), so.IgnoredChars, none);
    sorting(QStringLiteral("Space Chars"), so.SpaceChars, none);
    sorting(QStringLiteral("Symbols"), so.Symbols, none);
    sorting(QStringLiteral("Full Stop Chars"), so.FullStopChars, none);
    SplitUnderscoreList(so.FullStopChars, s);

    SectionReader dates(config, QStringLiteral("Date Options"));
    auto& d = s.DateOptions;
    dates(QStringLiteral("Assume Current Century"), d.AssumeCurrentCentury, t);
    dates(QStringLiteral("Greater Than"), d.GreaterThan, QStringLiteral("21"));
    dates(QStringLiteral("Less Than"), d.LessThan, QStringLiteral("99"));
    dates(QStringLiteral("User Century1"), d.UserCentury1, QStringLiteral("19"));
    dates(QStringLiteral("User Century2"), d.UserCentury2, QStringLiteral("20"));
    dates(QStringLiteral("Default Year"), d.DefaultYear, QStringLiteral("1997"));
}

void readStyleToSmartSwap(Indexv6Config& config, V6Settings& s) {
    const QString t = QStringLiteral("True");
    const QString f = QStringLiteral("False");
    const QString zero = QStringLiteral("0");
    const QString none;

    SectionReader style(config, QStringLiteral("Style"));
    style(QStringLiteral("Index Has Changed"), s.Style.IndexHasChanged, t);
    style(QStringLiteral("Index Style"), s.Style.IndexStyle, zero);
    style(QStringLiteral("Index Style Variant"), s.Style.IndexStyleVariant, zero);
    style(QStringLiteral("Include Separators"), s.Style.IncludeSeparators, t);
    style(QStringLiteral("Space Before Separator"), s.Style.SpaceBeforeSeparator, t);
    style(QStringLiteral("Subheading Levels"), s.Style.SubheadingLevels, QStringLiteral("1"));
    for (int n = 1; n <= 4; ++n) {
        const bool first = n == 1;
        for (int r = 1; r <= 4; ++r)
            style(numbered(kLevels[r] + QStringLiteral("Prefix"), n),
                  s.HeadingStyles[r].Prefix[n - 1], first ? QStringLiteral("\\nl") : none);
        for (int r = 1; r <= 4; ++r)
            style(numbered(kLevels[r] + QStringLiteral("PrefixCond"), n),
                  s.HeadingStyles[r].PrefixCond[n - 1], first ? QStringLiteral("1") : zero);
        for (int r = 1; r <= 4; ++r)
            style(numbered(kLevels[r] + QStringLiteral("PrefixLocator"), n),
                  s.HeadingStyles[r].PrefixLocator[n - 1], zero);
    }
    for (int n = 1; n <= 2; ++n)
        for (int r = 1; r <= 4; ++r)
            style(numbered(kLevels[r] + QStringLiteral("Suffix"), n),
                  s.HeadingStyles[r].Suffix[n - 1], none);
    for (int n = 1; n <= 2; ++n)
        for (int r = 1; r <= 4; ++r)
            style(numbered(kLevels[r] + QStringLiteral("SuffixCond"), n),
                  s.HeadingStyles[r].SuffixCond[n - 1], zero);

    SectionReader fonts(config, QStringLiteral("Fonts"));
    fonts(QStringLiteral("AltFont1"), s.Fonts.AltFont1, QStringLiteral("Courier New"));
    fonts(QStringLiteral("Altfont2"), s.Fonts.AltFont2, QStringLiteral("Symbol"));
    fonts(QStringLiteral("AltIndentStyle"), s.Fonts.AltIndentStyle, f);
    fonts(QStringLiteral("FixedIndents"), s.Fonts.FixedIndents, f);
    static const float kIndents[] = {0, 0, 0.16f, 0.32f, 0.48f};
    static const float kTurnovers[] = {0, 0.08f, 0.24f, 0.4f, 0.56f};
    for (int r = 0; r <= 4; ++r) {
        auto& h = s.HeadingStyles[r];
        const QString& p = kLevels[r];
        const bool separator = r == 0;
        fonts(p + QStringLiteral("StyleName"), h.StyleName, p);
        fonts(p + QStringLiteral("Font"), h.Font, QStringLiteral("Times New Roman"));
        fonts(p + QStringLiteral("FontSize"), h.FontSize,
              separator ? QStringLiteral("14") : QStringLiteral("10"));
        fonts(p + QStringLiteral("Bold"), h.Bold, f);
        fonts(p + QStringLiteral("Italic"), h.Italic, f);
        fonts(p + QStringLiteral("Underline"), h.Underline, f);
        fonts(p + QStringLiteral("AllCaps"), h.AllCaps, separator ? t : f);
        fonts(p + QStringLiteral("InitCaps"), h.InitCaps, separator ? t : f);
        fonts.Number(p + QStringLiteral("SpaceBefore"), h.SpaceBefore, 0);
        fonts.Number(p + QStringLiteral("SpaceAfter"), h.SpaceAfter, 0);
        fonts.Number(p + QStringLiteral("Indent"), h.Indent, kIndents[r]);
        fonts.Number(p + QStringLiteral("Turnover"), h.Turnover, kTurnovers[r]);
    }
    fonts(QStringLiteral("DoubleSpace"), s.Fonts.DoubleSpace, f);

    SectionReader header(config, QStringLiteral("Header"));
    header(QStringLiteral("IntroNote"), s.IntroNote, none);
    readHeaderFooter(header, s.Header, QStringLiteral("Index"), QStringLiteral("Arial"),
                     QStringLiteral("16"), QStringLiteral("1"));
    readHeaderFooter(SectionReader(config, QStringLiteral("Footer")), s.Footer, none,
                     QStringLiteral("Times New Roman"), QStringLiteral("12"), zero);

    SectionReader numbering(config, QStringLiteral("Page Numbering"));
    numbering(QStringLiteral("alignment"), s.PageNumbering.Alignment, QStringLiteral("2"));
    numbering(QStringLiteral("starting"), s.PageNumbering.Starting, QStringLiteral("1"));
    numbering(QStringLiteral("style"), s.PageNumbering.Style, zero);

    SectionReader locators(config, QStringLiteral("Locators"));
    auto& l = s.Locators;
    const QString comma = QStringLiteral(", ");
    locators(QStringLiteral("Right Align Page Refs"), l.RightAlignPageRefs, f);
    locators(QStringLiteral("Ignore Duplicate Page Refs"), l.IgnoreDuplicatePageRefs, t);
    locators(QStringLiteral("Page Reference Leader"), l.PageReferenceLeader, comma);
    locators(QStringLiteral("Page Reference Separator"), l.PageReferenceSeparator, comma);
    locators(QStringLiteral("New Chapter Separator"), l.NewChapterSeparator, comma);
    locators(QStringLiteral("New Volume Separator"), l.NewVolumeSeparator, comma);
    locators(QStringLiteral("Run Separator"), l.RunSeparator, QStringLiteral("En dash"));
    locators(QStringLiteral("Run Style"), l.RunStyle, zero);
    locators(QStringLiteral("Volume Separator"), l.VolumeSeparator, QStringLiteral(":"));
    locators(QStringLiteral("Chapter Separator"), l.ChapterSeparator, QStringLiteral("~"));
    locators(QStringLiteral("Volume Separator Out"), l.VolumeSeparatorOut, QStringLiteral(":"));
    locators(QStringLiteral("Chapter Separator Out"), l.ChapterSeparatorOut, QStringLiteral("."));
    locators(QStringLiteral("Combine Pages"), l.CombinePages, f);
    locators(QStringLiteral("Combine Volumes"), l.CombineVolumes, f);
    locators(QStringLiteral("Combine Chapters"), l.CombineChapters, f);
    locators(QStringLiteral("Combine In Runs Only"), l.CombineInRunsOnly, f);
    locators(QStringLiteral("Use Locator Format Priority"), l.UseLocatorFormatPriority, f);
    locators(QStringLiteral("Plain Priority"), l.Priority[0], zero);
    locators(QStringLiteral("Bold Priority"), l.Priority[1], QStringLiteral("1"));
    locators(QStringLiteral("Italic Priority"), l.Priority[2], QStringLiteral("2"));
    locators(QStringLiteral("Underline Priority"), l.Priority[3], QStringLiteral("3"));

    SectionReader translation(config, QStringLiteral("Translation"));
    for (int n = 1; n <= 5; ++n)
        translation(numbered(QStringLiteral("From "), n), s.Translation.From[n - 1], none);
    for (int n = 1; n <= 5; ++n)
        translation(numbered(QStringLiteral("To "), n), s.Translation.To[n - 1], none);

    SectionReader xrefs(config, QStringLiteral("xRefs"));
    readCrossRefSet(xrefs, s.XRefs[0], QString());
    readCrossRefSet(xrefs, s.XRefs[1], QStringLiteral("2"));

    SectionReader codes(config, QStringLiteral("User Defined Codes"));
    auto& c = s.UserDefinedCodes;
    codes(QStringLiteral("DocStart"), c.DocStart, none);
    codes(QStringLiteral("DocStop"), c.DocStop, none);
    for (int r = 1; r <= 4; ++r)
        codes(kLevels[r] + QStringLiteral("On"), c.HeadingOn[r - 1], none);
    codes(QStringLiteral("BoldOn"), c.BoldOn, none);
    codes(QStringLiteral("ItalicOn"), c.ItalicOn, none);
    codes(QStringLiteral("UnderOn"), c.UnderOn, none);
    codes(QStringLiteral("SuperOn"), c.SuperOn, none);
    codes(QStringLiteral("SubOn"), c.SubOn, none);
    codes(QStringLiteral("SepStart"), c.SepStart, none);
    codes(QStringLiteral("SepStop"), c.SepStop, none);
    codes(QStringLiteral("Endash"), c.Endash, none);
    for (int r = 1; r <= 4; ++r)
        codes(kLevels[r] + QStringLiteral("Off"), c.HeadingOff[r - 1], none);
    codes(QStringLiteral("BoldOff"), c.BoldOff, none);
    codes(QStringLiteral("ItalicOff"), c.ItalicOff, none);
    codes(QStringLiteral("UnderOff"), c.UnderOff, none);
    codes(QStringLiteral("SuperOff"), c.SuperOff, none);
    codes(QStringLiteral("SubOff"), c.SubOff, none);
    codes(QStringLiteral("UserFileName"), c.UserFileName, QStringLiteral("RTF"));
    codes(QStringLiteral("PresetCode"), c.PresetCode, zero);
    codes(QStringLiteral("UserCodes"), c.UserCodes, none);
    codes(QStringLiteral("NewLine"), c.NewLine, zero);
    codes(QStringLiteral("HideCodesInGalley"), c.HideCodesInGalley, t);

    SectionReader caps(config, QStringLiteral("AutoCaps"));
    for (int r = 1; r <= 4; ++r)
        caps(kLevels[r], s.AutoCaps.Enable[r - 1], f);
    for (int r = 1; r <= 4; ++r)
        caps(kLevels[r] + QStringLiteral("FirstOnly"), s.AutoCaps.FirstOnly[r - 1], f);
    caps(QStringLiteral("Adjust Caps"), s.AutoCaps.AdjustCaps, f);

    const QString levelKeys[] = {QStringLiteral("Topic"), QStringLiteral("Sub1"),
                                 QStringLiteral("Sub2"), QStringLiteral("Sub3")};
    SectionReader complete(config, QStringLiteral("AutoComplete"));
    for (int i = 0; i < 4; ++i)
        complete(levelKeys[i], s.AutoComplete.Enable[i], t);
    complete(QStringLiteral("Controlled Vocabulary"), s.AutoComplete.ControlledVocabulary, f);
    complete(QStringLiteral("Ignore Case"), s.AutoComplete.IgnoreCase, f);
    complete(QStringLiteral("Save Auto Complete"), s.AutoComplete.SaveAutoComplete, t);

    SectionReader entry(config, QStringLiteral("AutoEntry"));
    entry(levelKeys[0], s.AutoEntry.Topic, f);
    entry(levelKeys[1], s.AutoEntry.Sub1, f);
    entry(levelKeys[2], s.AutoEntry.Sub2, t);

    SectionReader repeat(config, QStringLiteral("Repeat Fields"));
    for (int i = 0; i < 4; ++i)
        repeat(levelKeys[i], s.RepeatFields.Enable[i], f);
    repeat(QStringLiteral("Pageno"), s.RepeatFields.Pageno, t);

    SectionReader ignore(config, QStringLiteral("Ignore Words"));
    ignore(QStringLiteral("Use"), s.IgnoreWords.Use, t);
    ignore(QStringLiteral("Not In Main"), s.IgnoreWords.NotInMain, t);
    ignore(QStringLiteral("List"), s.IgnoreWords.List,
           QStringLiteral("a,after,against,and,an,as,at,before,between,by,during,for,from,in,"
                          "into,of,on,the,to,under,versus,vs.,with,within"));
    s.IgnoreWords.Words = SplitWordList(s.IgnoreWords.List);

    SectionReader swap(config, QStringLiteral("SmartSwap"));
    swap(QStringLiteral("Use"), s.SmartSwap.Use, t);
    swap(QStringLiteral("List"), s.SmartSwap.List,
         QStringLiteral("a,against,as,at,before,between,by,during,for,from,in,into,of,on,the,to,"
                        "under,with,within"));
    s.SmartSwap.Words = SplitWordList(s.SmartSwap.List);
}

} // namespace

void SplitUnderscoreList(const QString& text, V6Settings& settings) {
    settings.Sorting.FullStopList = QStringList{QString()};
    if (text.isEmpty()) return;
    settings.Sorting.FullStopList << platform::Split(text, u"_");
}

void ReadV6Settings(Indexv6Config& config, V6Settings& settings) {
    readGeneralToDateOptions(config, settings);
    readStyleToSmartSwap(config, settings);
}

void ReadV6Configuration(const platform::JetDatabase& database, V6Settings& settings) {
    // The defaults first, so that a missing or bad value never keeps an earlier file's value.
    Indexv6Config defaults;
    defaults.OpenInMemory(QString());
    ReadV6Settings(defaults, settings);

    Indexv6Config config;
    qint16 status = 0;
    if (!config.OpenFromDatabase(database, kIndexConfigV6ReadTable, kIndexConfigV6ReadField, status)) {
        ReportConfigurationNotCreated();
        return;
    }
    ReadV6Settings(config, settings);
    config.CloseFromDatabase();
}

} // namespace TarnIndex
