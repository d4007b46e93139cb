#include "app/main/MainBands.h"

#include "platform/commandbars/CommandBars.h"

#include <QChar>
#include <QString>
#include <initializer_list>

namespace TarnIndex::MainBands {

namespace {

using platform::BandType;

// One entry of a band: a tool, its caption and description where the tool first appears (a
// caption given for a tool made earlier is that band's own caption of it), the band it opens,
// and for a numbered run the numbers it takes ("%1" in the name and caption), or the letters.
struct Entry {
    const char* name;
    const char* caption = nullptr;
    const char* description = nullptr;
    const char* opens = nullptr;
    int first = 0;
    int last = 0;
    bool letters = false;
};

struct BandDef {
    const char* name;
    const char* caption;
    BandType type;
    const char* category; // of the tools that first appear in the band
    std::initializer_list<Entry> entries;
};

constexpr const char* kSep = "miSeparator";

// Commands that stand in no band, reached through keyboard shortcuts; made first so that a
// band showing one of them (the grid's pop-up menu) gives its copy a caption of its own.
const BandDef kUnbanded[] = {
    {nullptr,
     nullptr,
     BandType::Popup,
     "Other Commands",
     {
         {"miDupSwapAndCombine", "Duplicate, Swap and Combine",
          "Duplicate, swap and combine current/selected records"},
         {"miDupSwapAndCombineSub1", "Duplicate, Swap And Combine Sub1"},
         {"miSwapAndCombine", "Swap and Combine"},
         {"miDupAndPromote", "Duplicate and Promote"},
         {"miDupAndDemote", "Duplicate and Demote"},
         {"miDupAndCombine", "Duplicate and Combine"},
         {"miDupAndShiftLeftToMain", "Duplicate and Shift Left to Main"},
         {"miDupAndShiftLeft", "Duplicate and Shift Left"},
         {"miDupAndShiftRight", "Duplicate and Shift Right"},
         {"miDupAndSwapSub1", "Duplicate and Swap Sub1"},
         {"miDupSwapAndGroup", "Duplicate, Swap and Group"},
         {"miDupPromoteAndGroup", "Duplicate, Promote and Group"},
         {"miDupDemoteAndGroup", "Duplicate, Demote and Group"},
         {"miDupCombineAndGroup", "Duplicate, Combine and Group"},
         {"miDuplicateHeadingAndGroup", "Duplicate Heading and Group"},
         {"miDuplicateEntryAndGroup", "Duplicate Entry and Group"},
         {"miDupShiftLeftToMainAndGroup", "Duplicate, Shift Left to Main and Group"},
         {"miDupShiftLeftAndGroup", "Duplicate, Shift Left and Group"},
         {"miDupShiftRightAndGroup", "Duplicate, Shift Right and Group"},
         {"miDupAndGroup", "Duplicate and Group"},
         {"miDupSwapCombineAndGroup", "Duplicate, Swap, Combine and Group"},
         {"miToggleEditTextMode", "Toggle Edit Text Mode"},
         {"miEnterTextEditMode", "Enter Text Edit Mode"},
         {"miViewAsEnteredKeepGroup", "View As Entered and Keep Group"},
         {"miViewPageOrderedKeepGroup", "View Page Ordered and Keep Group"},
         {"miViewSortedKeepGroup", "View Sorted and Keep Group"},
     }},
    // Tools of the collection with no command and no band.
    {nullptr,
     nullptr,
     BandType::Popup,
     "",
     {
         {"miAdvanced", "&Advanced"},
         {"miGroupOnHeadingText", "Group on \"...\""},
         {"miDupSwapCombine", "Duplicate, S&wap and Combine",
          "Duplicate, swap and combine current/selected records"},
     }},
};

const BandDef kBands[] = {
    {"MainMenu",
     "Menu Bar",
     BandType::MenuBar,
     "",
     {
         {"miFile", "&File", nullptr, "FileBand"},
         {"miEdit", "&Edit", nullptr, "EditBand"},
         {"miFormat", "Fo&rmat", nullptr, "FormatBand"},
         {"miUtilities", "&Utilities", nullptr, "UtilitiesBand"},
         {"miSearch", "&Search", nullptr, "SearchBand"},
         {"miGroup", "&Group", nullptr, "GroupBand"},
         {"miLabels", "&Label", nullptr, "LabelBand"},
         {"miIndex", "&Index", nullptr, "IndexBand"},
         {"miOptions", "&Options", nullptr, "OptionsBand"},
         {"miTools", "&Tools", nullptr, "ToolsBand"},
         {"miEmbed", "Embed", nullptr, "EmbedBand"},
         {"miView", "&View", nullptr, "ViewBand"},
         {"miHelp", "&Help", nullptr, "HelpBand"},
     }},
    {"FileBand",
     "&File",
     BandType::Popup,
     "File Menu",
     {
         {"miNew", "&New...", "Create a new index"},
         {"miOpen", "&Open...", "Open an existing index"},
         {"miClose", "&Close", "Close the current index"},
         {"miSaveAs", "Save &As...", "Save the current index under a new name"},
         {kSep},
         {"miBackup", "&Backup...", "Backup the current index"},
         {"miCompact", "&Compact", "Compact the index database (Frees unused disk space)"},
         {"miImport", "&Import...", "Import data in an alternative data format"},
         {"miExport", "&Export...", "Export in an alternative data format"},
         {"miPrintdraft", "&Print draft", "Print a draft of the current index"},
         {"miPrintSetup", "Print Set&up", "Set printer properties"},
         {kSep},
         {"miFileManagement", "&File Management", nullptr, "FileManagementBand"},
         {kSep},
         {"miRecent1", "&1", "Recently accessed index"},
         {"miRecentSep"},
         {"miExit", "E&xit", "Exit (close) the program"},
     }},
    {"FileManagementBand",
     "&File Management",
     BandType::Popup,
     "FileManagement Menu",
     {
         {"miDeleteIndex", "&Delete...", "Delete Index"},
         {"miMerge", "&Merge...", "Merge another index into this one"},
         {"miRename", "&Rename...", "Rename this index"},
         {"miRepair", "R&epair...", "Repair this index"},
         {"miRestore", "Res&tore...", "Restore the index from a backup"},
         {"miImportWordDoc", "Import (c:\\Index to Import.rtf)"},
     }},
    {"EditBand",
     "&Edit",
     BandType::Popup,
     "Edit Menu",
     {
         {"miUndo", "&Undo", "Undo your most recent edit"},
         {"miRedo", "Redo", "Redo the most recent edit that you have undone with Undo"},
         {kSep},
         {"miCut", "Cu&t", "Cut Text/Records to Clipboard"},
         {"miCopy", "&Copy", "Copy Text/Records to Clipboard"},
         {"miPaste", "&Paste", "Paste Text/Records from Clipboard"},
         {"miDelete", "&Delete", "Delete selected records"},
         {"miCutHeading", "Cut Heading"},
         {"miCopyHeading", "Copy Heading"},
         {"miPasteHeading", "Paste Heading"},
         {"miDeleteHeading", "Delete Heading"},
         {kSep},
         {"miSelectRecord", "Select Record", "Select Record"},
         {"miSelectEntry", "Select Entr&y", "Select Entry"},
         {"miSelectHeading", "Select &Heading", "Select Heading"},
         {"miSelectAll", "Select &All", "Select All"},
         {kSep},
         {"miAppendNew", "Append &New", "Append a new record"},
         {"miNewHeading", "New Heading"},
         {"miNewSubheading", "New Child Heading"},
         {"miSwap", "S&wap", "Swap Main and Sub1"},
         {"miPromote", "Pr&omote", "Promote specified heading of current/selected records"},
         {"miDemote", "D&emote", "Demote specified heading of current/selected records"},
         {"miCombine", "Com&bine", "Combine current/selected entries"},
         {"miShiftLeftToMain", "Shift &Left to Main",
          "Promotes the current heading to a Main heading"},
         {"miShiftLeft", "Shift &Left", "Shift cells of current/selected records left"},
         {"miShiftRight", "Shift &Right", "Shift cells of current/selected records right"},
         {kSep},
         {"miDuplicate", "D&uplicate", "Duplicate current/selected records"},
         {"miDuplicateAndSwap", "Duplicate && Swa&p",
          "Duplicate and swap current/selected records"},
         {"miDuplicateEntry", "Duplicate Entr&y", "Duplicate entry"},
         {"miDuplicateHeading", "Duplicate Heading", "Duplicate heading"},
     }},
    {"FormatBand",
     "Fo&rmat",
     BandType::Popup,
     "Format Menu",
     {
         {"miBold", "&Bold", "Apply or remove bold style"},
         {"miItalic", "&Italic", "Apply or remove italic style"},
         {"miUnderline", "&Underline", "Apply or remove underline style"},
         {"miStrikethru", "Stri&keout", "Apply or remove strikeout style"},
         {"miSubscript", "S&ubscript", "Apply or remove subscript style"},
         {"miSuperscript", "&Superscript", "Apply or remove superscript style"},
         {kSep},
         {"miAltFont1", "Alternative font &1", "Alternative font 1"},
         {"miAltFont2", "Alternative font &2", "Alternative font 2"},
         {"miAltFont3", "Alternative font &3", "Alternative font 3"},
         {"miPlain", "&Plain", "Reset all text attributes to plain"},
         {kSep},
         {"miIgnoretext", "I&gnore Text (doesn't sort, prints)",
          "Ignore from sorting, but print, the selected text"},
         {"miHidetext", "&Hide Text (sorts, doesn't print)",
          "Hide from printing, but sort, the selected text"},
         {"miNote", "&Note"},
         {kSep},
         {"miLowercase", "&Lowercase", "Change selected text to lowercase"},
         {"miUppercase", "&Uppercase", "Change selected text to uppercase"},
         {"miChangecase", "Cha&nge case", "Change the case of the selected text"},
         {"miTitlecase", "&Title case", "Change the selected text to Title Case"},
         {"miFirstToLower", "&First letter to lower",
          "Change first letter of word(s) to lowercase"},
         {"miFirstToUpper", "Fi&rst letter to upper",
          "Change first letter of word(s) to uppercase"},
     }},
    {"UtilitiesBand",
     "Utilities",
     BandType::Popup,
     "Utilities Menu",
     {
         {"miCollectPages", "Copy &Locators",
          "Copies (collects) all pages for the current index entry"},
         {"miPastePages", "&Paste Locators", "Paste collected pages from clipboard"},
         {kSep},
         {"miConsumeSubs", "Cons&ume Subheadings",
          "Removes all subheadings of the current heading, but keeps the locators and appends them "
          "to the current heading"},
         {"miConvertXRef", "&Convert Cross-reference", "Convert Cross-reference"},
         {"miCreateReciprocalXref", "Create Reciprocal Cross-re&ferences",
          "Creates a see also cross-reference that is the inverse of the original"},
         {"miNewChildTakeLocator", "Create Sub&headings from Locators"},
         {"miPropagateEdits", "Propagate &Edits"},
         {"miSplit", "&Split"},
         {"miSwapAcronym", "Swap &Acronym",
          "Swaps the text within parentheses with the text before the parentheses"},
         {"miToggleSeeSeeAlso", "&Toggle See, See also", "Toggles between 'see' and 'see also'"},
         {"miUpdateAutoComplete", "Update AutoComplete"},
         {kSep},
         {"miGotoBookmark", "Goto Bookmark"},
     }},
    {"SearchBand",
     "&Search",
     BandType::Popup,
     "Search Menu",
     {
         {"miFind", "&Find...", "Find or Group index entries"},
         {"miReplace", "&Replace...", "Find/Replace"},
         {"miFindCurrent", "Find Current", "Find the currently selected text"},
         {"miFindNext", "Find Ne&xt", "Find Next"},
         {"miFindPrevious", "Find &Previous"},
         {"miFindAllPages", "Find &All Pages For Entry", "Find All Pages"},
         {kSep},
         {"miGoto", "&Goto Entry...", "Goto"},
         {"miGotoLocator", "Goto &Locator...", "Goto Locator"},
         {"miGotoRecord", "Goto &Record...", "Goto Record"},
         {kSep},
         {"miBrowse", "&Browse", "Browse the index for specified entries"},
         {"miReturnToLast", "&Return To Last", "Return to the most recently edited record"},
         {kSep},
         {"miManageSavedSearches", "Manage Saved Searches...",
          "Manage Searches or Groups you previously saved."},
         {"stSearch%1", "Saved Search %1", nullptr, nullptr, 1, 9},
     }},
    {"GroupBand",
     "&Group",
     BandType::Popup,
     "Group Menu",
     {
         {"miGroupUsingFind", "&Group using Find"},
         {kSep},
         {"miGroupOnCurrent", "Group on &Current"},
         {"miGroupOnMainHeading", "Group on &Main heading",
          "View the index grouped by main heading or, if records are selected, all selected "
          "records"},
         {"miGroupByText", "Group on &Text", "Group by Text"},
         {"miGroupByLocator", "Group on &Locator", "Group by Locator"},
         {"miGroupOnLabel", "Group on &Active Label",
          "Creates a group of your index containing only records labeled with the currently "
          "active label."},
         {"miGroupOrphanSubs", "Group Orphan &Subheadings...",
          "Creates a group of all orphan subheadings"},
         {kSep},
         {"miUngroup", "&Ungroup (Show all)"},
         {"miRefreshGroup", "&Refresh Group"},
     }},
    {"LabelBand",
     "&Label",
     BandType::Popup,
     "Label Menu",
     {
         {"miToggleLabeling", "&Toggle Active Label", "Toggles the Active Label On/Off"},
         {"miGroupOnLabel", "&Group on Active Label"},
         {"miNextLabeledRecord", "Goto &Next Active Label",
          "Jumps to the next record that has been labeled with the Active Label"},
         {"miSetActiveLabel", "Set &Active Label",
          "Lets you set the Active Label and other label attributes"},
         {kSep},
         {"miLabel%1", "Label &%1", nullptr, nullptr, 1, 9},
     }},
    {"IndexBand",
     "&Index",
     BandType::Popup,
     "Index Menu",
     {
         {"miResort", "&Resort",
          "Resorts the index according to the currently configured sort rules"},
         {"miSubheadingLevels", "Subheading &Levels", nullptr, "miSubheadingLevels"},
         {"miGenerate", "&Generate", "Generate Index"},
         {kSep},
         {"miEdit/Print", "Edit/&Print", "Edit/Print the index"},
         {"mImportWordIndex", "Import Word Index",
          "Allows you to import an index that's been generated by MS Word or by Tarn Index"},
     }},
    {"miSubheadingLevels",
     "Subheading &Levels",
     BandType::Popup,
     "SubheadingLevels Menu",
     {
         {"mi0", "&0", "Zero Subheadings"},
         {"mi1", "&1", "One Subheading"},
         {"mi2", "&2", "Two Subheadings"},
         {"mi3", "&3", "Three Subheadings"},
         {"mi4", "&4", "Four Subheadings"},
         {"mi5", "&5", "Five Subheadings"},
         {"mi6", "&6", "Six Subheadings"},
     }},
    {"OptionsBand",
     "&Options",
     BandType::Popup,
     "Options Menu",
     {
         {"miPreferences", "&Preferences...", "Change program options"},
         {"miDataEntryOpts", "&Data Entry...", "Change data entry options"},
         {"miDocumentOptions", "Do&cument...", "Change page layout options"},
         {"miIndexOptions", "&Index...", "Change index options"},
         {kSep},
         {"miAcronyms", "&Acronyms Manager"},
         {"miAutoComplete", "AutoComplete Manager"},
         {"miAutoEntry", "AutoEntry Manager"},
         {"miMacros", "&Macro Manager"},
         {"miTranslations", "&Translation Manager"},
         {kSep},
         {"miImportIndexOpts", "&Load from Template",
          "Loads a previously saved index configuration into the current index."},
         {"miExportIndexOpts", "Sav&e as Template",
          "Saves all index options to a template so they can be reused in other indexes"},
     }},
    {"ToolsBand",
     "&Tools",
     BandType::Popup,
     "Tools Menu",
     {
         {"miAddPrefix", "&Add Prefix...", "Add Prefix"},
         {"miAddSuffix", "Add &Suffix...", "Add Suffix"},
         {"miCharacterMap", "C&haracter Map", "Character Map"},
         {"miErrorScan", "&Error Scan...", "Scan index for errors"},
         {"miProcessMaidenNames", "Process Maiden Name Entries"},
         {"miProofingReport", "&Proofing Report...", "Print a proofing report"},
         {"miRemDuplicateRecs", "Remove D&uplicate Records", "Remove duplicate records"},
         {"miSpellCheck", "&Spell Check", "Check your index for spelling errors"},
         {"miStatistics", "S&tatistics...", "View statistics about your index"},
         {kSep},
         {"miAddRemVolChpLbls", "Add/Remove &Volume/Chapter Labels...",
          "Add or remove chapter or volume labels"},
         {"miChangePageNo", "&Change Page Number...", "Change page numbers"},
         {"miRenumberPages", "Re&number Pages...", "Renumber pages"},
         {"miRepaginate", "&Repaginate...",
          "Repaginate a sectional index to non-sectional numbering"},
         {kSep},
         {"miTipoftheDay", "&Tip of the Day", "Tip of the day"},
     }},
    {"EmbedBand",
     "Embed",
     BandType::Popup,
     "",
     {
         {"miOpenWordDoc", "Open"},
         {"miCloseWordDoc", "Close"},
         {"miAddTags", "Tag Paragraphs"},
         {"miRemoveTags", "Remove Paragraph Tags"},
         {"miAdd_XE_Tags", "Insert Index Tags"},
         {"miExtract_XE_Tags", "Extract Existing Tags"},
     }},
    {"ViewBand",
     "&View",
     BandType::Popup,
     "View Menu",
     {
         {"miToolbars", "Tool&bars", nullptr, "menuToolbars"},
         {kSep},
         {"miKeepEqualWidthCols", "&Keep Columns Equal in Width",
          "Keep column widths equal when resizing the grid"},
         {"miEqualColWidths", "&Equal Column Widths", "Equalize the width of all columns"},
         {kSep},
         {"miRecordNumbers", "Record Numbers", "Show/Hide record numbers"},
         {"miCreator", "Creator", "Show/Hide creator"},
         {"miEditor", "Editor", "Show/Hide editor"},
         {"miDateCreated", "Date Created", "Show/Hide creation date"},
         {"miDateEdited", "Date Edited", "Show/Hide edit date"},
         {kSep},
         {"miAsEntered", "&As Entered", "View the index in as entered order"},
         {"miPageOrdered", "&Page Ordered", "View the index in page order"},
         {"miSorted", "&Sorted", "View the index in as sorted order"},
         {"miGrouped", "&Grouped",
          "View the index grouped by main heading or, if records are selected, all selected "
          "records"},
         {"miFiltered", "&Filtered", "Filter the index"},
         {kSep},
         {"miMode", "Edit Vie&w", "Toggle between Entry and Edit mode"},
         {"miRefresh", "Re&fresh", "Refresh the data entry grid"},
         {"miRevealCodes", "Re&veal Codes",
          "Show/Hide the Reveal Codes Pane at the bottom of the program screen"},
     }},
    {"menuToolbars",
     "Tool&bars",
     BandType::Popup,
     "View Menu",
     {
         {"miShowToolbar", "Standard &toolbar", "Show/Hide standard toolbar"},
         {"miShowEditToolbar", "Ed&it toolbar"},
         {"miShowAcronyms", "A&cronyms toolbar", "Show/Hide acronyms toolbar"},
         {"miShowMacros", "&Macros toolbar", "Show/Hide macros toolbar"},
         {"miShowSortbar", "So&rt toolbar", "Show/Hide sortbar"},
         {"miShowSavedSearches", "Sa&ved Searches toolbar"},
         {"miLabelSelector", "&Label Selector"},
     }},
    {"HelpBand",
     "&Help",
     BandType::Popup,
     "Help Menu",
     {
         {"miContents", "&Contents", "Display help file contents"},
         {"miSearchForHelpOn", "Search For Help On", "Search for Help On"},
         {"miKeyboardShortcuts", "&Keyboard Shortcuts",
          "Display the help file's keyboard shortcuts topic"},
         {"miUser'sGuide", "User's Guide"},
         {kSep},
         {"miCheckForUpdates", "Check for &Updates",
          "Check for the availability of a program update"},
         {"miAbout", "&About", "About Tarn Index Professional"},
     }},
    {"tbStandard",
     "Standard",
     BandType::Toolbar,
     "",
     {
         {"miNew"},          {"miOpen"},          {"miBackup"},
         {"miClose"},        {"miEdit/Print"},    {"miSpellCheck"},
         {"miCut"},          {"miCopy"},          {"miPaste"},
         {"miDelete"},       {"miUndo"},          {"miRedo"},
         {"miFind"},         {"miContents"},      {"miGoto"},
         {"miBold"},         {"miItalic"},        {"miUnderline"},
         {"miAsEntered"},    {"miPageOrdered"},   {"miSorted"},
         {"miGrouped"},      {"miGroupByText"},   {"miGroupByLocator"},
         {"miFiltered"},     {"miDataEntryOpts"}, {"miDocumentOptions"},
         {"miIndexOptions"}, {"miPreferences"},   {"miResort"},
         {"miGenerate"},     {"miErrorScan"},     {"miStatistics"},
     }},
    {"tbEdit",
     "Edit",
     BandType::Toolbar,
     "",
     {
         {"miAppendNew"},
         {"miSwap"},
         {"miPromote"},
         {"miDemote"},
         {"miCombine"},
         {"miShiftLeftToMain"},
         {"miShiftLeft"},
         {"miShiftRight"},
         {"miSwapAcronym"},
         {"miConsumeSubs"},
         {"miToggleSeeSeeAlso"},
     }},
    {"tbMacros",
     "Macros",
     BandType::Toolbar,
     "Macros",
     {
         {"stNewMacro", "<New Macro>"},
         {"stMacro%1", "Macro %1", nullptr, nullptr, 1, 26},
     }},
    {"tbAcronyms",
     "Acronyms",
     BandType::Toolbar,
     "",
     {
         {"stNewAcronym", "<New Acronym>"},
     }},
    {"tbSavedSearches",
     "Saved Searches",
     BandType::Toolbar,
     "Saved Searches",
     {
         {"stNewSearch", "<Add/Edit Search>", "Define a new or edit an existing Search"},
         {"stSearch%1", "Saved Search %1", nullptr, nullptr, 1, 12},
         {"stSearch13", "Saved Search13"},
         {"stSearch%1", "Saved Search %1", nullptr, nullptr, 14, 20},
     }},
    {"tbQuickAccess",
     "Quick Access",
     BandType::Toolbar,
     "Quick Access",
     {
         {"st%1", "%1", nullptr, nullptr, 0, 25, true},
     }},
    {"miStatus",
     "Status",
     BandType::StatusBar,
     "Status",
     {
         {"lblStatus", "Press F1 for Help"},
         {"ctrGauge", "Gauge"},
         {"ctrLabelStatus", "Label Status"},
         {"lblRecords", " 0 ", "Record Number - Click to Goto"},
         {"lblFiltered", " Filtered ", "Filtered Status - Click to change"},
         {"lblViewMode", " ViewMode ", "View Mode - Click to change"},
         {"lblSortMode", " Letter by Letter (CMS) ", "Sort Mode - Click to change"},
     }},
    {"SortMode",
     "Sort Modes",
     BandType::Popup,
     "",
     {
         {"miASCII", "ASCII"},
         {"miLetterCMS", "&Letter-by-letter (CMS)"},
         {"miLetterISO", "L&etter-by-letter (ISO)"},
         {"miWordCMS", "&Word-by-word (CMS)"},
         {"miWordISO", "W&ord-by-word (ISO)"},
         {"miCancelSort", "&Cancel"},
     }},
    {"ViewMode",
     "View Mode",
     BandType::Popup,
     "",
     {
         {"miAsEntered"},
         {"miPageOrdered"},
         {"miSorted"},
         {"miGrouped"},
         {"miCancelSort"},
     }},
    // The grid's and the pane's context menu. Its "Duplicate, Swap and Combine" item carries the
    // command's own identifier, so that choosing it runs the command.
    {"GridContextMenu",
     "Band22",
     BandType::Popup,
     "",
     {
         {"miCut"},
         {"miCopy"},
         {"miPaste"},
         {"miDelete"},
         {kSep},
         {"miSelectRecord"},
         {"miSelectEntry"},
         {"miSelectHeading"},
         {"miSelectAll"},
         {kSep},
         {"miLabel", "&Label"},
         {kSep},
         {"miDuplicate"},
         {"miDuplicateEntry"},
         {"miDuplicateAndSwap"},
         {"miDupSwapAndCombine", "Duplicate, S&wap and Combine"},
         {"miDuplicateHeading"},
         {kSep},
         {"miSwap"},
         {"miCombine"},
         {"miPromote"},
         {"miDemote"},
         {"miShiftLeft"},
         {"miShiftRight"},
         {"miShiftLeftToMain"},
         {kSep},
         {"miGroupOnMainHeading"},
         {kSep},
         {"miLabels", "&Labels"},
         {"miUtilities", "&Utilities"},
     }},
};

// Every tool of the layout carries a help topic, so that F1 on a highlighted menu item and
// what's-this help open the help; the contents page stands for each (tools made at run time
// keep 0).
constexpr qint32 kLayoutHelpContext = -1;

QString text(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

class Builder {
public:
    explicit Builder(platform::CommandBars& toolbars) : m_toolbars(toolbars) {}

    void addBand(const BandDef& def) {
        platform::Band* band = nullptr;
        if (def.name) {
            band = &m_toolbars.AddBand(text(def.name), def.type);
            band->SetCaption(text(def.caption));
        }
        for (const Entry& entry : def.entries) {
            if (entry.last == 0) {
                addEntry(band, def, entry, text(entry.name), text(entry.caption));
                continue;
            }
            for (int n = entry.first; n <= entry.last; ++n) {
                const QString name =
                    entry.letters ? text(entry.name).arg(QChar(u'A' + n)) : text(entry.name).arg(n);
                const QString caption = entry.letters ? text(entry.caption).arg(QChar(u'a' + n))
                                                      : text(entry.caption).arg(n);
                addEntry(band, def, entry, name, caption);
            }
        }
    }

private:
    void addEntry(platform::Band* band, const BandDef& def, const Entry& entry, const QString& name,
                  const QString& caption) {
        platform::Tool* tool = m_toolbars.FindTool(name);
        const bool made = tool == nullptr;
        if (made) {
            tool = &m_toolbars.AddTool(++m_lastId, name);
            tool->SetCaption(caption);
            tool->SetDescription(text(entry.description));
            tool->SetCategory(text(def.category));
            tool->SetHelpContextID(kLayoutHelpContext);
            tool->SetSeparator(name == QLatin1String(kSep) || name == QLatin1String("miRecentSep"));
            if (entry.opens) tool->SetSubBand(text(entry.opens));
        }
        if (!band) return;
        platform::Tool& copy = band->Add(name);
        if (!made && entry.caption && caption != tool->Caption()) copy.SetCaption(caption);
    }

    platform::CommandBars& m_toolbars;
    qint32 m_lastId = 0;
};

} // namespace

void Build(platform::CommandBars& toolbars) {
    Builder builder(toolbars);
    for (const BandDef& def : kUnbanded)
        builder.addBand(def);
    for (const BandDef& def : kBands)
        builder.addBand(def);
    toolbars.RecalcLayout();
}

} // namespace TarnIndex::MainBands
