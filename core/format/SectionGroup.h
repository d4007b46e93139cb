#pragma once

#include <QString>

namespace Galley {

// One alphabetic section of the formatted index: its name, the characters that belong to it
// ("(no members)" for the group that holds none of its own) and two flags.
struct SectionGroup {
    QString Section;
    QString Members;
    bool Suppress = false;
    bool Protected = false;
};

} // namespace Galley
