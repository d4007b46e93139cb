#pragma once

#include "app/data/DataViewHost.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

class Undo;

// One level of an undoable action for the length of a scope: a group (BeginGroup) or a step
// (BeginUndo). End() closes it (EndGroup, EndUndo); a scope left without End(), by an error or
// an early return, abandons the whole open action instead: the index and the journal go back to
// where the action began and the recording flag and group depth are reset, so neither can stick.
class UndoScope {
public:
    // A group with the command's description.
    UndoScope(Undo& undo, const QString& GroupDescription);
    // A step of a kind (UndoActions) with its description and where the views return to.
    UndoScope(Undo& undo, qint32 ActionID, const QString& Description, qint32 RestoreRecNo = -1,
              qint32 RestoreHeadingLevel = hlUnknownLevel, bool Selected = false);
    ~UndoScope();
    UndoScope(const UndoScope&) = delete;
    UndoScope& operator=(const UndoScope&) = delete;

    void End();

private:
    Undo& m_undo;
    bool m_group;
    bool m_open = true;
};

} // namespace TarnIndex
