#pragma once

#include <QString>

namespace TarnIndex {

// Scans the records of the current view of the open index for malformed entries, badly formed,
// missing or circular cross-references, orphaned subheadings and questionable locators, and
// keeps the results of the last scan.
class ErrorScan {
public:
    ErrorScan();

    // Short coded text and explanatory coded text of message Index (0 to 20; 0 is empty).
    QString Message(int Index) const;
    QString MessageDetails(int Index) const;
};

} // namespace TarnIndex
