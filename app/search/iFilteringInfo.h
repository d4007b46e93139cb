#pragma once

#include "app/data/TNP7Filter.h"

namespace TarnIndex {

// The working copy of a view filter that the filter dialog edits: the 33 values of the index's
// filter and their "<Filt:Rec>" record, read and written by the index filter's own codec, with
// no query condition and no clearing. Labels outside 1 to 9 read false and are not stored.
class iFilteringInfo : private TNP7Filter {
public:
    using TNP7Filter::All;
    using TNP7Filter::Filtered;
    using TNP7Filter::HideSeletedLabels;
    using TNP7Filter::Initialize;
    using TNP7Filter::SetAll;
    using TNP7Filter::SetHideSeletedLabels;

    bool Labeled(qint16 label) const;
    void SetLabeled(qint16 label, bool value);

    using TNP7Filter::CreatedFromDay;
    using TNP7Filter::CreatedFromMonth;
    using TNP7Filter::CreatedFromTime;
    using TNP7Filter::CreatedFromYear;
    using TNP7Filter::CreatedToDay;
    using TNP7Filter::CreatedToMonth;
    using TNP7Filter::CreatedToTime;
    using TNP7Filter::CreatedToYear;
    using TNP7Filter::CreatorInitials;
    using TNP7Filter::EditedFromDay;
    using TNP7Filter::EditedFromMonth;
    using TNP7Filter::EditedFromTime;
    using TNP7Filter::EditedFromYear;
    using TNP7Filter::EditedToDay;
    using TNP7Filter::EditedToMonth;
    using TNP7Filter::EditedToTime;
    using TNP7Filter::EditedToYear;
    using TNP7Filter::EditorInitials;
    using TNP7Filter::FilterOnCreator;
    using TNP7Filter::FilterOnDateCreated;
    using TNP7Filter::FilterOnDateEdited;
    using TNP7Filter::FilterOnEditor;
    using TNP7Filter::FilterOnLabeled;
    using TNP7Filter::SetCreatedFromDay;
    using TNP7Filter::SetCreatedFromMonth;
    using TNP7Filter::SetCreatedFromTime;
    using TNP7Filter::SetCreatedFromYear;
    using TNP7Filter::SetCreatedToDay;
    using TNP7Filter::SetCreatedToMonth;
    using TNP7Filter::SetCreatedToTime;
    using TNP7Filter::SetCreatedToYear;
    using TNP7Filter::SetCreatorInitials;
    using TNP7Filter::SetEditedFromDay;
    using TNP7Filter::SetEditedFromMonth;
    using TNP7Filter::SetEditedFromTime;
    using TNP7Filter::SetEditedFromYear;
    using TNP7Filter::SetEditedToDay;
    using TNP7Filter::SetEditedToMonth;
    using TNP7Filter::SetEditedToTime;
    using TNP7Filter::SetEditedToYear;
    using TNP7Filter::SetEditorInitials;
    using TNP7Filter::SetFilterOnCreator;
    using TNP7Filter::SetFilterOnDateCreated;
    using TNP7Filter::SetFilterOnDateEdited;
    using TNP7Filter::SetFilterOnEditor;
    using TNP7Filter::SetFilterOnLabeled;
};

} // namespace TarnIndex
