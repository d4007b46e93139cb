#pragma once

#include <QString>

namespace TarnIndex {

// The input separator of the volume and of the chapter section may not be left empty: an empty
// box is refilled with the recommended character and the indexer told why.
struct InputSeparatorRule {
    QString Recommended;
    QString Notice;
};

// The rule of section 1 (volumes) or 2 (chapters); nothing for the other sections, whose input
// delimiter may be empty.
const InputSeparatorRule* InputSeparatorRuleOf(int Section);

} // namespace TarnIndex
