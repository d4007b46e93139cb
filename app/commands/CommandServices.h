#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace TarnIndex {

class EditFunctions;
class EditFunctions_Grid;
class EditFunctions_GL;
class TNP7Recordset;
struct IndexSettings;

// Record numbers in the order of the formatted index (the selection list and its kin).
using RecordList = std::vector<qint32>;

// The services of other subsystems that the record commands call. An entry that no subsystem
// has filled yet is reported as missing and answered as a cancelled prompt would be.
struct CommandServices {
    // Groups the views on the records, journalled by its own step.
    std::function<void(const RecordList& Records)> GroupOnSelected;
    // Records NewText in the auto-completion list in place of OldText.
    std::function<void(const QString& NewText, const QString& OldText)> AutoCompleteAdd;
    // Sets the index's number of subheading levels; false when it was not changed.
    std::function<bool(qint16 Levels)> SetSubheadingLevels;
    // Asks what to do about a cross-reference whose target is missing (the message is coded
    // text); answers "Add", "Fix", "Ignore" or anything else for none.
    std::function<QString(const QString& Message)> AskBadCrossReference;
    // The index of the active label of the label table.
    std::function<int()> ActiveLabelIndex;

    // Data-entry aids that the edit boxes use; an empty entry leaves the text as it is.
    // The text with its last word replaced by its expansion when it is an acronym of the index.
    std::function<QString(const QString& Text)> ExpandTrailingAcronym;
    // The main window's label panel: shows the label manager dialog modally.
    std::function<void()> ShowLabelManager;
    // Data entry in the grid; each does nothing until its subsystem fills it.
    // The page of a new row from the last record's locator (an empty page or a range to write
    // out handled, with its warning).
    std::function<QString(const QString& Page)> CheckPageRange;
    // Rewrites a maiden-name marker of the record just finished; true with the extra entry
    // (main heading, subheadings 1 and 2, locator) when it made one.
    std::function<bool(QStringList& Fields)> ParseMaidenNameEntry;
    // True with the automatic entry (main heading to subheading 6, locator) that the record
    // just finished asks for; AddingAutoEntry is set while the previous one is being added.
    std::function<bool(bool AddingAutoEntry, QStringList& Fields)> CheckAutoEntry;

    // The Tools menu's data-entry aids, which the main window provides.
    // Shows the character map window.
    std::function<void()> ShowCharacterMap;
    // Spell-checks every record of the grid's view.
    std::function<void()> SpellCheck;
};
CommandServices& Services();
// The "Notice" that a service the command needs is not available.
void ReportMissingService(const QString& Service);

// The settings of the open index that the commands read: SmartSwap and capitalisation for the
// swaps, the ignored and general cross-reference words (each list joined by ", ") for the
// cross-reference check. The words start at the locator settings' defaults.
struct CommandSettings {
    CommandSettings();
    QStringList SmartSwapWords;
    bool UseSmartSwap = false;
    bool AdjustCaps = false;
    QString IgnoredXrefWords;
    QString GeneralXRefIdentifiers;
};
CommandSettings& CommandOptions();
// Takes them from the index's loaded settings.
void LoadCommandOptions(IndexSettings& Settings);

// The program's single command objects, created on first use.
namespace App {
EditFunctions& EditFunctionsObj();
EditFunctions_Grid& EditFunctionsGridObj();
EditFunctions_GL& EditFunctionsGLObj();
// The program-wide selection list.
RecordList& SelectedRecords();
} // namespace App

// While the open index sorts a heading by page, shows the notice that the command (its name as
// the message gives it) cannot be used, and gives true.
bool RefuseWhileSortingByPage(const QString& Command);

// The index's number of subheading levels.
int IndexSubheadingLevels();
// The level message: the action would need N levels (the main heading counted) and only S are
// available.
void ShowLevelsNeededMessage(int N, int S);

// Adds a copy of each listed record that the cursor finds (heading path and locator field),
// in list order, into the open undo step, each snapshotted at SnapshotLevel (unmarked, so a
// Redo makes the copies exactly as the command did). MarkCopyLevel 0 or more appends " (copy)"
// to that level of the copies. The result holds one number per listed record: its copy, or 0
// when it was not found or (with Report) its copy failed, which is reported and passed over.
RecordList AddRecordCopies(TNP7Recordset& Cursor, const RecordList& Records, qint32 SnapshotLevel,
                           qint32 MarkCopyLevel = -1, bool Report = false);

// Tools that change many records: a record cursor of the tool's own over the record table of
// the open index, or over a view when given its type (never a cursor the grid or the pane
// repaints from), closed at the end of scope.
class ToolCursor {
public:
    explicit ToolCursor(const QString& Name, qint32 RecordsetType = 2 /* rtTable */);
    ~ToolCursor();
    ToolCursor(const ToolCursor&) = delete;
    ToolCursor& operator=(const ToolCursor&) = delete;
    // False when the index has no record table to open.
    explicit operator bool() const { return bool(m_cursor); }
    // Puts the cursor on a record; false when there is none of that number.
    bool Find(qint32 Record) const;
    TNP7Recordset* get() const { return m_cursor.get(); }
    TNP7Recordset* operator->() const { return m_cursor.get(); }
    TNP7Recordset& operator*() const { return *m_cursor; }

private:
    std::shared_ptr<TNP7Recordset> m_cursor;
};

} // namespace TarnIndex
