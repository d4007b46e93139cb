#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Galley {
class cLocators;
}

namespace TarnIndex {

// What Renumber Pages shifts: the page numbers (target 0) or the number of section label 1 to 9,
// arabic or roman, when it lies from Start to End, by Amount (negative to decrement).
struct RenumberSettings {
    qint32 Target = 0;
    bool Roman = false;
    qint32 Start = 1;
    qint32 End = 9999;
    qint32 Amount = 1;
};

// The outcome of the rule for one locator.
enum class RenumberOutcome {
    Unchanged,
    Changed,
    // It qualified, but its new number cannot be written (a roman numeral beyond 1 to 9999, a
    // number beyond 32 bits): it is left as it was.
    OutOfRange,
};

// The renumbering rule for one Page text, parsed and formed by Locators; NewPage gets the new
// text when it changed. Cross-references and empty texts are never changed.
RenumberOutcome RenumberLocator(Galley::cLocators& Locators, const QString& Page,
                                const RenumberSettings& Settings, QString& NewPage);

// The dialog's fields as read when OK is pressed: each the leading number of its text rounded
// half to even; Amount negated for "Decrement". False (with nothing read) when a field holds a
// number beyond 32 bits.
bool ReadRenumberFields(const QString& StartText, const QString& EndText, const QString& AmountText,
                        bool Decrement, RenumberSettings& Settings);

struct RenumberRunResult {
    bool Refused = false; // the settings could lead to pages below 1
    qint64 Changed = 0;
    qint64 OutOfRange = 0;
};

// Renumbers the records of the main view as one undoable action "Renumber Pages": refused
// (with the "Notice") when Start + Amount is below 1; records whose new roman numeral or
// number cannot be written are left alone and counted, and the count is reported at the end.
RenumberRunResult RenumberPages(const RenumberSettings& Settings);

} // namespace TarnIndex
