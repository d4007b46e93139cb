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

} // namespace TarnIndex
