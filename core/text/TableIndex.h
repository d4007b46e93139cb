#pragma once

namespace TarnTextbox {

// Font, colour and label tables hold entries 0 to 9; other indexes read empty and store nothing.
inline bool IsTableIndex(int index) {
    return index >= 0 && index <= 9;
}

} // namespace TarnTextbox
