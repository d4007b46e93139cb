#include "app/frame/DispatchTable.h"

#include <QLatin1String>

namespace TarnIndex {

namespace {

// The level the commands read as the current one: the grid's column or the pane's level.
constexpr int kCurrentLevel = -2;

using Kind = DispatchEntry::Kind;

// Adds the rows of one group of the table: served always or only with an index open.
class Rows {
public:
    Rows(std::function<void(DispatchEntry)> add, bool needsIndex)
        : m_add(std::move(add)), m_needsIndex(needsIndex) {}

    void operator()(const QString& id, const char* target, const char* method,
                    CommandArguments args = {}, bool takesIndexAway = false) const {
        DispatchEntry entry;
        entry.Identifier = id;
        entry.NeedsIndex = m_needsIndex;
        entry.TakesIndexAway = takesIndexAway;
        entry.Target = QString::fromLatin1(target);
        entry.Method = QString::fromLatin1(method);
        entry.Arguments = std::move(args);
        m_add(std::move(entry));
    }
    // Tools prefix + first .. prefix + last, each passing its number.
    void Numbered(const char* prefix, int first, int last, const char* target, const char* method,
                  bool takesIndexAway = false) const {
        for (int n = first; n <= last; ++n)
            (*this)(QLatin1String(prefix) + QString::number(n), target, method, {n},
                    takesIndexAway);
    }
    void Special(const QString& id, Kind action, const char* band = "") const {
        DispatchEntry entry;
        entry.Identifier = id;
        entry.Action = action;
        entry.NeedsIndex = m_needsIndex;
        entry.Target = QString::fromLatin1(band);
        m_add(std::move(entry));
    }

private:
    std::function<void(DispatchEntry)> m_add;
    bool m_needsIndex;
};

// The five sort methods of the sort-method pop-up, with the default character classes.
void addSortMethods(const Rows& open) {
    const char* ids[] = {"miASCII", "miLetterCMS", "miLetterISO", "miWordCMS", "miWordISO"};
    for (int method = 0; method < 5; ++method)
        open(ids[method], "Application", "ChangeSortMethod",
             {method, QString(), QString(), QString(), QString()});
}

} // namespace

DispatchTable::DispatchTable() {
    const auto add = [this](DispatchEntry entry) { this->add(std::move(entry)); };
    const int L = kCurrentLevel;
    constexpr bool takesIndex = true;

    // With or without an open index.
    const Rows any(add, false);
    any("miNew", "FileMenu", "NewFile", {QString(), QString()}, takesIndex);
    any("miOpen", "FileMenu", "OpenFile", {QString()}, takesIndex);
    any("miImport", "FileMenu", "Import", {}, takesIndex);
    any("miPrintSetup", "FileMenu", "PrintSetup");
    any.Numbered("miRecent", 1, 9, "FileMenu", "LastFile", takesIndex);
    any("miExit", "FileMenu", "ExitProgram", {}, takesIndex);
    any("miDeleteIndex", "FileManagementMenu", "Delete", {}, takesIndex);
    any("miRename", "FileManagementMenu", "Rename", {}, takesIndex);
    any("miRepair", "FileManagementMenu", "Repair", {}, takesIndex);
    any("miRestore", "FileManagementMenu", "Restore", {}, takesIndex);
    any("miPreferences", "OptionsMenu", "Preferences");
    any("miAbout", "HelpMenu", "About");
    any("miContents", "HelpMenu", "Contents");
    any("miSearchForHelpOn", "HelpMenu", "Search");
    any("miKeyboardShortcuts", "HelpMenu", "KeyboardShortcuts");
    any("miUser'sGuide", "HelpMenu", "UsersGuide");
    any("miCheckForUpdates", "HelpMenu", "CheckForUpdates");

    // Only while an index is open.
    const Rows open(add, true);
    open("miClose", "FileMenu", "CloseFile", {}, takesIndex);
    open("miSaveAs", "FileMenu", "SaveAs", {}, takesIndex);
    open("miBackup", "FileMenu", "Backup", {QString()}, takesIndex);
    open("miCompact", "FileMenu", "Compact", {QString()}, takesIndex);
    open("miExport", "FileMenu", "Export");
    open("miPrintdraft", "FileMenu", "PrintDraft");
    open("miMerge", "FileManagementMenu", "Merge");

    // Edit commands: D duplicates the records first, G groups on them afterwards.
    open("miUndo", "EditMenu", "Undo");
    open("miRedo", "EditMenu", "Redo");
    open("miCut", "EditMenu", "Cut");
    open("miCopy", "EditMenu", "Copy");
    open("miPaste", "EditMenu", "Paste");
    open("miDelete", "EditMenu", "Delete");
    open("miCutHeading", "EditMenu", "CutHeading");
    open("miCopyHeading", "EditMenu", "CopyHeading");
    open("miPasteHeading", "EditMenu", "PasteHeading");
    open("miDeleteHeading", "EditMenu", "DeleteHeading");
    open("miCollectPages", "EditMenu", "CopyLocators");
    open("miPastePages", "EditMenu", "PasteLocators");
    open("miSelectRecord", "EditMenu", "SelectRecord");
    open("miSelectAll", "EditMenu", "SelectAll");
    open("miAppendNew", "EditMenu", "AppendNew");
    open("miNewHeading", "EditMenu", "NewHeading");
    open("miNewSubheading", "EditMenu", "NewSubheading");
    open("miDuplicate", "EditMenu", "Duplicate", {false});
    open("miSwap", "EditMenu", "Swap", {L, false, false, L});
    open("miPromote", "EditMenu", "Promote", {L, false, false});
    open("miDemote", "EditMenu", "Demote", {L, false, false});
    open("miCombine", "EditMenu", "Combine", {L, false, false, L});
    open("miSelectHeading", "EditMenu", "SelectHeading", {false, false});
    // The third argument has the grid commit its pending edits first.
    open("miSelectEntry", "EditMenu", "SelectEntry", {false, false, true});
    open("miShiftLeftToMain", "EditMenu", "ShiftLeftToMain", {L, false, false, true});
    open("miShiftLeft", "EditMenu", "Shiftleft", {L, false, false});
    open("miShiftRight", "EditMenu", "ShiftRight", {L, false, false});
    open("miDuplicateAndSwap", "EditMenu", "Swap", {L, true, false, L});
    open("miDupAndPromote", "EditMenu", "Promote", {L, true, false});
    open("miDupAndDemote", "EditMenu", "Demote", {L, true, false});
    open("miDupAndCombine", "EditMenu", "Combine", {L, true, false, L});
    open("miDuplicateHeading", "EditMenu", "DuplicateHeading", {false});
    open("miDuplicateEntry", "EditMenu", "DuplicateEntry", {false});
    open("miDupAndShiftLeftToMain", "EditMenu", "ShiftLeftToMain", {L, true, false, true});
    open("miDupAndShiftLeft", "EditMenu", "Shiftleft", {L, true, false});
    open("miDupAndShiftRight", "EditMenu", "ShiftRight", {L, true, false});
    open("miDupSwapAndGroup", "EditMenu", "Swap", {L, true, true, L});
    open("miDupPromoteAndGroup", "EditMenu", "Promote", {L, true, true});
    open("miDupDemoteAndGroup", "EditMenu", "Demote", {L, true, true});
    open("miDupCombineAndGroup", "EditMenu", "Combine", {L, true, true, L});
    open("miDuplicateHeadingAndGroup", "EditMenu", "DuplicateHeading", {true});
    open("miDuplicateEntryAndGroup", "EditMenu", "DuplicateEntry", {true});
    open("miDupShiftLeftToMainAndGroup", "EditMenu", "ShiftLeftToMain", {L, true, true, true});
    open("miDupShiftLeftAndGroup", "EditMenu", "Shiftleft", {L, true, true});
    open("miDupShiftRightAndGroup", "EditMenu", "ShiftRight", {L, true, true});
    open("miSwapAndCombine", "EditMenu", "SwapAndCombine", {false, false});
    open("miDupSwapAndCombine", "EditMenu", "SwapAndCombine", {true, false});
    // The grid's context menu names the same command so.
    open("miDupSwapCombine", "EditMenu", "SwapAndCombine", {true, false});
    open("miDupAndSwapSub1", "EditMenu", "DuplicateAndSwapSub1");
    open("miDupAndGroup", "EditMenu", "Duplicate", {true});
    open("miDupSwapCombineAndGroup", "EditMenu", "SwapAndCombine", {true, true});
    open("miToggleEditTextMode", "EditMenu", "ToggleEditTextMode");
    open("miEnterTextEditMode", "EditMenu", "EnterTextEditMode");

    open("miSetActiveLabel", "LabelsMenu", "ShowLabelManager");
    open("miNextLabeledRecord", "LabelsMenu", "NextActiveLabel");
    open("miGroupOnLabel", "LabelsMenu", "GroupOnActiveLabel");
    open("miToggleLabeling", "LabelsMenu", "ToggleLabel", {-1}); // the active label
    open.Numbered("miLabel", 1, 9, "LabelsMenu", "ToggleLabel");

    open("miConsumeSubs", "UtilitiesMenu", "ConsumeSubheadings");
    open("miConvertXRef", "UtilitiesMenu", "ConvertCrossReference");
    open("miCreateReciprocalXref", "UtilitiesMenu", "CreateReciprocalXref", {L, false, false, L});
    open("miNewChildTakeLocator", "UtilitiesMenu", "NewChildTakeLocator");
    open("miPropagateEdits", "UtilitiesMenu", "PropagateEdit");
    open("miSplit", "UtilitiesMenu", "SplitHeading", {L, false, false, L});
    open("miSwapAcronym", "UtilitiesMenu", "SwapAcronym", {L, false, false, L});
    open("miToggleSeeSeeAlso", "UtilitiesMenu", "ToggleSeeSeeAlso", {L, false, false, L});
    open("miGotoBookmark", "UtilitiesMenu", "GotoBookmark");

    open("miFind", "SearchMenu", "Find");
    open("miFindCurrent", "SearchMenu", "FindCurrent");
    open("miReplace", "SearchMenu", "Replace");
    open("miFindNext", "SearchMenu", "FindNext");
    open("miFindPrevious", "SearchMenu", "FindPrevious");
    open("miFindAllPages", "SearchMenu", "FindAllPagesForEntry");
    open("miGoto", "SearchMenu", "GotoEntry");
    open("miGotoLocator", "SearchMenu", "GotoLocator");
    open("miGotoRecord", "SearchMenu", "GotoRecord");
    open("miBrowse", "SearchMenu", "Browse");
    open("miReturnToLast", "SearchMenu", "ReturnToLastEdited");
    open("miManageSavedSearches", "SearchMenu", "ManageSearches");

    open("miBold", "FormatMenu", "ToggleBold");
    open("miItalic", "FormatMenu", "ToggleItalic");
    open("miUnderline", "FormatMenu", "ToggleUnderline");
    open("miSuperscript", "FormatMenu", "ToggleSuperscript");
    open("miSubscript", "FormatMenu", "ToggleSubscript");
    open("miSmallCaps", "FormatMenu", "ToggleSmallCaps");
    open("miStrikethru", "FormatMenu", "ToggleStrikethru");
    open.Numbered("miAltFont", 1, 3, "FormatMenu", "ToggleAltFont");
    open("miPlain", "FormatMenu", "TogglePlain");
    open("miIgnoretext", "FormatMenu", "ToggleIgnoreText");
    open("miHidetext", "FormatMenu", "ToggleHideText");
    open("miNote", "FormatMenu", "ToggleNote");
    open("miLowercase", "FormatMenu", "ToggleLowercase");
    open("miUppercase", "FormatMenu", "ToggleUppercase");
    open("miChangecase", "FormatMenu", "ToggleChangeCase");
    open("miTitlecase", "FormatMenu", "ToggleTitleCase");
    open("miFirstToLower", "FormatMenu", "ToggleFirstToLower");
    open("miFirstToUpper", "FormatMenu", "ToggleFirstToUpper");

    open("miResort", "IndexMenu", "Resort");
    open.Numbered("mi", 0, 6, "IndexMenu", "SubheadingLevels");
    open("miGenerate", "IndexMenu", "GenerateIndex", {false}); // written only when it changed
    open("miEdit/Print", "IndexMenu", "EditPrint");
    // The method takes a file name and does nothing with it.
    open("mImportWordIndex", "IndexMenu", "ImportFormattedIndex",
         {QStringLiteral("c:\\IndexImportFile.doc")});

    open("miDocumentOptions", "OptionsMenu", "DocumentOptions");
    open("miIndexOptions", "OptionsMenu", "IndexOptions");
    open("miDataEntryOpts", "OptionsMenu", "DataEntryOptions");
    // False: the index's working time is not reset.
    open("miImportIndexOpts", "OptionsMenu", "LoadIndexOptions", {false});
    open("miExportIndexOpts", "OptionsMenu", "ExportIndexOptions");
    open("miMacros", "OptionsMenu", "MacroManager");
    open("miAcronyms", "OptionsMenu", "AcronymManager");
    open("miTranslations", "OptionsMenu", "TranslationManager");
    open("miAutoComplete", "OptionsMenu", "AutoCompleteManager");
    open("miAutoEntry", "OptionsMenu", "AutoEntryManager");

    open("miAddPrefix", "ToolsMenu", "AddPrefix");
    open("miAddSuffix", "ToolsMenu", "AddSuffix");
    open("miCharacterMap", "ToolsMenu", "CharacterMap");
    open("miErrorScan", "ToolsMenu", "ErrorScan");
    open("miProofingReport", "ToolsMenu", "ProofingReport");
    open("miRemDuplicateRecs", "ToolsMenu", "RemoveDuplicateRecords");
    open("miSpellCheck", "ToolsMenu", "SpellCheck");
    open("miStatistics", "ToolsMenu", "Statistics");
    open("miAddRemVolChpLbls", "ToolsMenu", "AddRemoveChapterVolumeLabels");
    open("miChangePageNo", "ToolsMenu", "ChangePageNumber");
    open("miRenumberPages", "ToolsMenu", "RenumberPages");
    open("miRepaginate", "ToolsMenu", "Repaginate");
    open("miTipoftheDay", "ToolsMenu", "TipOfTheDay");
    open("miUpdateAutoComplete", "ToolsMenu", "UpdateAutoComplete");
    open("miProcessMaidenNames", "ToolsMenu", "ProcessMaidenNames");

    // View commands; the "KeepGroup" orders keep the current grouping.
    open("miShowAcronyms", "ViewMenu", "ShowAcronymsToolbar");
    open("miShowMacros", "ViewMenu", "ShowMacrosToolbar");
    open("miShowSortbar", "ViewMenu", "ShowSortToolbar");
    open("miShowToolbar", "ViewMenu", "ShowMainToolbar");
    open("miShowEditToolbar", "ViewMenu", "ShowEditToolbar");
    open("miShowSavedSearches", "ViewMenu", "ShowSearchesToolbar");
    open("miLabelSelector", "ViewMenu", "ShowLabelSelector");
    open("miEqualColWidths", "ViewMenu", "EqualColumnWidths");
    open("miKeepEqualWidthCols", "ViewMenu", "KeepEqualColumnWidths");
    open("miRevealCodes", "ViewMenu", "RevealCodes");
    open("miRecordNumbers", "ViewMenu", "RecordNumbers");
    open("miCreator", "ViewMenu", "Creator");
    open("miEditor", "ViewMenu", "Editor");
    open("miDateCreated", "ViewMenu", "DateCreated");
    open("miDateEdited", "ViewMenu", "DateEdited");
    open("miAsEntered", "ViewMenu", "AsEntered", {false});
    open("miPageOrdered", "ViewMenu", "PageOrdered", {false});
    open("miSorted", "ViewMenu", "Sorted", {false});
    open("miGrouped", "ViewMenu", "Grouped");
    open("miFiltered", "ViewMenu", "Filtered");
    open("miMode", "ViewMenu", "ToggleEditView");
    open("miRefresh", "ViewMenu", "Refresh");
    open("miViewAsEnteredKeepGroup", "ViewMenu", "AsEntered", {true});
    open("miViewPageOrderedKeepGroup", "ViewMenu", "PageOrdered", {true});
    open("miViewSortedKeepGroup", "ViewMenu", "Sorted", {true});

    open.Special("miGroup", Kind::Nothing); // the Group menu's title
    open("miGroupUsingFind", "GroupMenu", "GroupUsingFind");
    open("miGroupOnCurrent", "GroupMenu", "GroupOnCurrent");
    open("miGroupByText", "GroupMenu", "GroupOnText", {QString()}); // an empty text asks for it
    open("miGroupOnMainHeading", "ViewMenu", "Grouped");
    open("miGroupByLocator", "GroupMenu", "GroupOnLocator");
    open("miGroupOrphanSubs", "GroupMenu", "GroupOrphanSubheadings");
    open("miUngroup", "GroupMenu", "Ungroup");
    open("miRefreshGroup", "GroupMenu", "RefreshGroup");

    // The seek bar: the letter in lower case, from the seek bar.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        open(QStringLiteral("st") + QLatin1Char(letter), "Application", "IncrementalSeek",
             {QString(QChar(QLatin1Char(letter)).toLower()), false, true});
    open("stNewMacro", "OptionsMenu", "MacroManager");
    open.Numbered("stMacro", 1, 26, "Application", "PlayMacro");
    open("stNewSearch", "SearchMenu", "ManageSearches");
    open.Numbered("stSearch", 1, 20, "SearchMenu", "RunSavedSearch");
    open("lblFiltered", "ViewMenu", "Filtered");
    open("lblRecords", "SearchMenu", "GotoRecord");
    open.Special("lblSortMode", Kind::PopupBand, "SortMode");
    open.Special("lblViewMode", Kind::PopupBand, "ViewMode");
    addSortMethods(open);
    open("stAcronym", "OptionsMenu", "AcronymManager");
}

void DispatchTable::add(DispatchEntry entry) {
    Q_ASSERT(!m_positions.contains(entry.Identifier));
    m_positions.insert(entry.Identifier, int(m_entries.size()));
    m_entries.push_back(std::move(entry));
}

const DispatchEntry* DispatchTable::Find(const QString& Identifier) const {
    const auto found = m_positions.constFind(Identifier);
    return found == m_positions.cend() ? nullptr : &m_entries[size_t(*found)];
}

int DispatchTable::SetCommand(const QString& Target, const QString& Method,
                              const CommandSlot& Slot) {
    int filled = 0;
    for (DispatchEntry& entry : m_entries)
        if (entry.Action == Kind::Command && entry.Target == Target && entry.Method == Method) {
            entry.Slot = Slot;
            ++filled;
        }
    return filled;
}

} // namespace TarnIndex
