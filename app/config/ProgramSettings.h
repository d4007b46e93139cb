#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The program settings that the preferences fill, one per key of the store (its section and key
// in the comments). Zero, False or empty until the preferences are loaded.
struct ProgramSettings {
    // "Window State": placement of the main window, in twips.
    qint16 WindowState = 0; // "State"
    qint32 WindowTop = 0;
    qint32 WindowLeft = 0;
    qint32 WindowWidth = 0;
    qint32 WindowHeight = 0;

    // "Toolbars"
    bool ShowToolbar = false;
    bool ShowEditToolbar = false;
    bool ShowAcronyms = false; // "Show Acronymns"
    bool ShowMacros = false;
    bool ShowSortbar = false;
    bool ShowLabelSelector = false;
    bool ShowSearches = false;
    qint32 PreviewSize = 0;
    qint32 PreviewSize2 = 0;
    bool PreviewOnLeft = false;

    // "Export Options"
    qint32 ExportFormat = 0;
    QString ExportDelimiter;
    bool ExportQuotes = false;
    bool ExportIncludeFieldNames = false;
    bool ExportIncludeFormatting = false;

    // "Import Options"
    QString ImportDelimiter;
    bool ImportQuotes = false;
    bool ImportIncludesFieldNames = false;
    bool ImportShowFieldNames = false;

    // "Editing Options"
    bool SeekCurrent = false;
    bool AutoLoadLastIndex = false;
    bool AbsolutePositioning = false;
    bool EmbedSortInfo = false;
    bool UseMetricMeasurements = false;
    bool CommasInsideQuotes = false;
    bool AlternateMouseWheelCode = false;
    qint32 FindReplaceOptions = 0; // "Find/Replace Options"
    bool PDFHelp = false;
    float PDFHelpZoom = 0;
    QString PDFHelpShowBookmarks;
    bool VerifyCrossRefs = false;
    bool NextPageReminder = false;
    bool FormatReplacesPage = false;
    bool MaidenNames = false;
    bool SmartQuotes = false;
    bool RemoveDoubleSpaces = false;
    QString PromoteSeparator;
    QString DemoteSeparator;
    QString SplitSeparator;
    qint16 SplitCount = 0;
    bool ModifyAllSame = false;
    bool AssignCtrlPToDupSwap = false; // "Assign Ctrl+P to Dup&Swap"
    bool MustPressF2 = false;
    bool AssignCtrlAToAddNew = false;
    QString Macros;
    QString SavedSearches;
    bool GenerateStrikethruAsSmallCaps = false;
    bool StartInDataEntryView = false;
    bool PasteTextOnly = false;
    bool UseProgramFont = false;
    bool SaveGotoLocOptions = false;
    qint32 GotoLocOption = 0;
    bool ColorPrinting = false;
    qint16 LastViewMode = 0;

    // "Word Processor"
    QString WordProcessorOpenString;
    QString WordProcessorPrintString;
    QString WordProcessorName;

    // "File Locations": folders end with a separator.
    QString IndexFolder;    // "Indexes"
    QString BackupFolder;   // "Backups"
    QString TemplateFolder; // "Templates"
    QString UserDictionary;
    QString MainDictionary;

    // "History"
    QString RecentDirectories;
    bool RTFProofingReport = false;

    // "IndexerInfo"
    QString Initials;
    QString IndexerName; // "Name"

    // "Backup"
    QString BackupName; // "Name"

    // "Statistics"
    bool StatElapsedTime = false;
    bool StatEntriesPerPage = false;
    bool StatEntryLengths = false;
    bool StatPagesIndexed = false;
    bool StatIndexEntries = false;
    bool StatUniqueHeadings = false;
    bool StatNoCrossRefs = false;
    bool StatPageReferences = false;
    qint32 StatFont = 0;
    qint32 StatWidthOption = 0;
    qint32 StatIndentOption = 0;
    qint16 StatColumnWidth = 0;
    qint16 StatIndent = 0;
    qint16 StatTurnoverIndent = 0;
    bool StatWrapLinesToColumn = false;
    bool StatIncludeSkippedPages = false;
    bool StatIncludeFrontMatter = false;

    // "Error Scan"
    bool ScanEntryForm = false;
    bool ScanXrefFormat = false;
    bool ScanXrefExistence = false;
    bool ScanXrefCircular = false;
    bool ScanOrphans = false;
    bool ScanQuestionable = false;
    bool ScanUndifferentiated = false;
    qint16 ErrScanMaxLocs = 0;

    // "Tips"
    qint16 LastTip = 0;
    bool ShowTips = false;

    // "Print Setup": the printer the program prints on ("" for the system's default printer), and
    // the PDF file that "Print to File (PDF)" prints into in its place ("" for the printer).
    QString PrinterName; // "Printer"
    QString PrintFile;   // "Print File"

    bool operator==(const ProgramSettings&) const = default;
};

} // namespace TarnIndex
