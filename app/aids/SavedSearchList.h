#pragma once
#include <QString>
#include <array>

namespace TarnIndex {

// One slot of the saved searches as the saved-search list string holds it.
struct SavedSearchSlot {
    qint16 Index = 0;
    QString Name;
    qint32 SearchType = 0;
    bool Execute = false;
    QString Data;
};

constexpr int SavedSearchSlots = 20;
constexpr int SavedSearchNameLength = 30;
using SavedSearchSlots20 = std::array<SavedSearchSlot, SavedSearchSlots>;

// The saved-search list string: one line per slot joined by CR LF, five fields joined by
// "<::>". A name or search record holding "<::>", a line break or the escape introducer is
// escaped (see docs/saved-searches.md) so that it keeps its line and its place; every other
// text is written as it stands.
QString SavedSearchListString(const SavedSearchSlots20& table);

// Updates the table that the lines of `list` name, in order; a later line for the same slot
// wins. A line that cannot be read (fewer than five fields, a slot outside 1 to 20, a type or
// execute flag that is not one) is skipped and counted; the count is returned so that the
// caller reports it once. Names are cut to 30 characters. Lines may end in CR LF or LF.
int ImportSavedSearchList(const QString& list, SavedSearchSlots20& table);

QString EscapeSavedSearchField(const QString& text);
QString UnescapeSavedSearchField(const QString& text);

} // namespace TarnIndex
