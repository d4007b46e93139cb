#pragma once

#include "app/commands/CommandServices.h"
#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace TarnIndex {

// The edit and add commands that the formatted-index pane raises.
using Galley::gleAddNewAction;
using Galley::gleEditCommands;
using enum Galley::gleAddNewAction;
using enum Galley::gleEditCommands;

// The heading commands of the formatted-index pane in edit view. A heading stands for the
// records of the heading itself and of all its subheadings: each command collects them into the
// selection list, optionally duplicates them first, changes each with the per-record routine the
// grid uses, journals the change and optionally groups the view on the changed records. Results
// are the record the pane shows next, 0 for none.
class EditFunctions_GL {
public:
    // The pane's edit command event: runs one operation per action inside the undo group the
    // action names (a group in which nothing was journalled is dropped). NewRecNo receives the
    // operation's result where the action gives one; Level may be changed.
    void CMDDoEdit(qint32 Action, qint32 CurRecNo, qint32& Level, qint32& NewRecNo, int SelStart,
                   int SelLength, const QString& EditText, bool Duplicate, bool Group);
    // The pane's add command event.
    qint32 CMDAddNew(qint32 CurRecNo, qint32 Action, qint32 Level);

    // The per-record family over the selection list.
    qint32 Do_CombineSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                  const QString& EditText);
    qint32 Do_DemoteSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                 const QString& EditText);
    qint32 Do_SplitSelectedRecs(qint32 Level, int SelStart, int SelLength, const QString& EditText);
    qint32 Do_DeleteSelectedRecs();
    // Replaces the listed numbers by those of their copies; the first copy.
    qint32 Do_DuplicateSelectedRecs(qint32 Level, RecordList& Records, bool MarkCopy);
    qint32 Do_LabelSelectedRecs(qint32 Level, qint32 LabelID);
    qint32 Do_SwapSelectedRecs(qint32& Level);
    qint32 Do_ShiftLeftSelectedRecs(qint32 Level);
    qint32 Do_ShiftLeftToMainSelectedRecs(qint32 Level);
    qint32 Do_ShiftRightSelectedRecs(qint32 Level);
    qint32 Do_PromoteSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                  const QString& EditText);
    qint32 Do_RemovePagesFromSelectedRecs(qint32 CurRecNo, qint32 Level);
    qint32 Do_RenameSelectedRecs(qint32 CurRecNo, qint32 Level, const QString& NewText);
    qint32 Do_SwapAcronymFromSelectedRecs(qint32 CurRecNo, qint32 Level);
    qint32 Do_ToggleSeeSeeAlsoFromSelectedRecs(qint32 CurRecNo, qint32 Level);

    // The non-empty locator fields of the entry and the records holding them, each list joined
    // by TAB.
    void CollectAllPages(qint32 CurRec, qint32 Level, QString& Pages, QString& RecNos);
    qint32 DeleteAllPagesForEntry(qint32 CurRecNo, qint32 Level);
    qint32 DuplicateHeading(qint32 CurRecNo, qint32 Level, bool Group);
    qint32 PasteHeading(qint32 CurRecNo, qint32 Level);
    qint32 NewChildTakeLocator(qint32 CurRecNo, qint32 Level, const QString& Locator);
    qint32 NewEntry(qint32 CurRecNo, qint32 Level, bool IsChild, const QString& Page,
                    const QString& Text);
    qint32 SwapAndCombineHeading(qint32 CurRecNo, qint32& Level, bool Duplicate);
    qint32 ToggleLabel(qint32 CurRecNo, qint32 Level, qint32 LabelID);
    qint32 ConsumeSubheadings(qint32 CurRecNo, qint32 Level);
    qint32 RemoveAllLocators(qint32 CurRecNo, qint32 Level);
    // Fills the pane's own list with the records of the heading.
    void SelectHeading(qint32 CurRecNo, qint32 Level, RecordList& SelectedRecords);
    qint32 SwapHeading(qint32 CurRecNo, qint32& Level, bool Duplicate, bool Group);
    qint32 Shiftleft(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group, bool UseSelection);
    qint32 ShiftLeftToMain(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group);
    qint32 ShiftRight(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group);
    qint32 PromoteHeading(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                          const QString& EditText, bool Duplicate, bool Group);
    qint32 CombineHeading(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                          const QString& EditText, bool Duplicate, bool Group);
    qint32 SplitEntry(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                      const QString& EditText);
    qint32 DemoteHeading(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                         const QString& EditText, bool Duplicate, bool Group);
    qint32 RenameHeading(qint32 CurRecNo, qint32 Level, const QString& NewText);
    qint32 SwapAcronym(qint32 CurRecNo, qint32 Level);
    qint32 ToggleSeeSeeAlso(qint32 CurRecNo, qint32 Level);
    qint32 ConvertCrossReference(qint32 CurRecNo, qint32 Level);
    qint32 DeleteHeading(qint32 CurRecNo, qint32 Level);
    void CopyHeading(qint32 CurRecNo, qint32 Level);
    qint32 CutHeading(qint32 CurRecNo, qint32 Level);

    // One copied record of the heading clipboard: its number, its non-empty levels from the
    // copied level down joined by TAB, and its locator field.
    struct ClipboardItem {
        qint32 record = 0;
        QString heading;
        QString page;
    };
    const std::vector<ClipboardItem>& HeadingClipboard() const { return m_clipboard; }

private:
    // The heading command pattern: selects the heading, duplicates it first when asked, runs
    // `change` over the selection list and groups on it when asked.
    template <typename Change>
    qint32 HeadingCommand(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group,
                          Change&& change);
    qint32 PasteHeadingRecords(qint32 CurRecNo, qint32 Level);
    // The most levels (the main heading counted) of any listed record found.
    int MostLevels(const RecordList& Records) const;
    // Asks to add a subheading level when Deepest reaches the index's last one; refuses level
    // 6. False when the command must not go on; NewLevels receives the levels to set, or 0.
    bool MayDeepen(int Deepest, qint16& NewLevels) const;
    void GroupOn(const RecordList& Records) const;

    std::vector<ClipboardItem> m_clipboard;
    bool m_clipboardFilled = false;
};

} // namespace TarnIndex
