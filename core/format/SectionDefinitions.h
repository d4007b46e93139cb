#pragma once

#include <QString>
#include <vector>

namespace Galley {

// A section group as it travels between the sorter and the formatted-index pane.
struct glSectionGroups {
    QString Section;
    QString Members;
    bool Suppress = false;
    bool Protected = false;
};

// The section-definition text: each group's Section, Members, Suppress and Protected joined by
// "::", the groups joined by TAB. Writes the groups from position `Offset` to the end.
QString JoinSectionDefs(const std::vector<glSectionGroups>& Sections, int Offset);

// Reads a section-definition text into `DefsA`: it first holds the one empty position 0, then
// piece i (from 1) of the text goes to position i + Offset - 1; reading ends at the first empty
// piece. The flags must read as booleans: one that does not stops the reading with
// errTypeMismatch, the groups before it staying read. Members may contain "::" or end in ":";
// the flags are taken from the end of the piece so such a group still reads as written.
void SplitSectionDefs(const QString& Defs, std::vector<glSectionGroups>& DefsA, int Offset);

} // namespace Galley
