#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace TarnIndex {

// The toolbars of the data-entry aids: one button per acronym, macro and saved search of the
// open index. A caption shows its text as typed ("&" included); each bar is shown or hidden
// after a build as its preference says, its check item in step.
namespace Initializers {

// Rebuilds the acronym bar from the open index's acronyms: "<Add/Edit Acronym>" first, then a
// button "acronym_" + the acronym for each of the first 41 acronyms (captioned with it, its
// expansion as the tip). A later acronym equal to an earlier one gets no button of its own.
void BuildAcronymToolbar();
// Relabels the macro bar: macro n shows "A=hint" .. "Z=hint" with its keys as the tip, or is
// hidden and disabled as "Macro n" when it has no keys.
void BuildMacroToolbar();
// Enables the add/edit tool and, while an index is open, relabels the twenty saved-search
// buttons: "n. name", hidden and disabled for a slot with no name.
void BuildSavedSearchToolbar();

// The same builds from given lists, which the routines above read from the aid tables.
// Acronyms: (acronym, expansion) in table order.
void FillAcronymToolbar(const std::vector<std::pair<QString, QString>>& Acronyms);
// Macros and Hints: 26 each, for the shortcuts 1 to 26.
void FillMacroToolbar(const QStringList& Macros, const QStringList& Hints);
// Names: the twenty slots' names; a slot that was not found is given as nothing and keeps its
// button as it is.
void FillSavedSearchToolbar(const std::vector<std::optional<QString>>& Names);

} // namespace Initializers

namespace Application {

// Empties an aid bar when the index closes: the macro and saved-search bars keep their buttons
// hidden and disabled, the acronym bar loses them; the add/edit tool stays, disabled.
void ResetToolbarBand(const QString& BandName);

} // namespace Application
} // namespace TarnIndex
