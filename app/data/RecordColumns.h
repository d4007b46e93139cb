#pragma once

namespace TarnIndex {

// Column positions of the record table, as it is created.
enum RecordColumn : int {
    colRecord = 0,
    colEntry = 1,
    colPage = 2,
    colSortKey = 3,
    colPageKey = 4,
    colSelected = 5,
    colLabel = 6,
    colCreated = 7,
    colEdited = 8,
    colCreator = 9,
    colEditor = 10,
    colID = 11,
};

// The logical field numbers of a record, by which the grid, the panes and the commands address
// its fields.
enum GridFieldNo : int {
    gfRecord = 1,
    gfMain = 2,
    gfSub6 = 8,
    gfPage = 12,
    gfSortKey = 13,
    gfLabel = 16,
    gfCreated = 17,
    gfEdited = 18,
    gfCreator = 19,
    gfEditor = 20,
};

} // namespace TarnIndex
