#pragma once

#include <QtGlobal>

namespace TarnIndex {

// The grid edit dispatcher (EditFunctions_Grid.DoEdit) over the main window's grid: reads the
// grid's marks, current column and open cell, saves the row being edited, runs the command on
// the records and leaves the grid showing the result (one redraw), or groups the view on the
// changed records. Level -2 is the current column's level and receives the level used. False
// when the command was cancelled at the column-selection question or its level refused.
bool DoEdit(qint32 Code, qint32& Level, bool Duplicate, bool Group, qint32 PresetLevel);

// Groups the view on the grid's marked rows, or on the current main heading without marks.
void ApplyGrouping();

} // namespace TarnIndex
