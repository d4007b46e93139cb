#pragma once

#include <QtGlobal>

namespace Galley {

// The level of a heading: the main heading 0, subheadings 1 to 9.
enum HeadingLevels : qint32 {
    MainLevel = 0,
    Sub1Level = 1,
    Sub2Level = 2,
    Sub3Level = 3,
    Sub4Level = 4,
    Sub5Level = 5,
    Sub6Level = 6,
    Sub7Level = 7,
    Sub8Level = 8,
    Sub9Level = 9,
};

// The sorter's name for the same levels.
using stHeadingLevels = HeadingLevels;

} // namespace Galley
