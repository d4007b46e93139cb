#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

// The criteria by which the views of an open index are filtered (labels shown or hidden, a
// creation-date range, a last-edit-date range, creator and editor initials), their
// "<Filt:Rec>" text record, and the query condition they give.
class TNP7Filter {
public:
    TNP7Filter() = default;

    // The whole filter as one "<Filt:Rec>" record of 33 fields. Reading never fails: a short
    // record empties the texts it lacks and keeps the switches it lacks.
    QString All() const;
    void SetAll(const QString& value);

    // One of the five switches is on (the hide switch does not count).
    bool Filtered() const;

    bool HideSeletedLabels() const { return m_hideSelectedLabels; }
    void SetHideSeletedLabels(bool value) { m_hideSelectedLabels = value; }

    // Every criterion back to its initial value.
    void Initialize();

    bool FilterOnLabeled() const { return m_filterOnLabeled; }
    void SetFilterOnLabeled(bool value) { m_filterOnLabeled = value; }
    // Label 1 to 9; any other number is errSubscriptOutOfRange.
    bool Labeled(qint16 label) const;
    void SetLabeled(qint16 label, bool value);

    bool FilterOnDateCreated() const { return m_filterOnDateCreated; }
    void SetFilterOnDateCreated(bool value) { m_filterOnDateCreated = value; }
    const QString& CreatedFromDay() const { return m_created.fromDay; }
    void SetCreatedFromDay(const QString& value) { m_created.fromDay = value; }
    const QString& CreatedFromMonth() const { return m_created.fromMonth; }
    void SetCreatedFromMonth(const QString& value) { m_created.fromMonth = value; }
    const QString& CreatedFromYear() const { return m_created.fromYear; }
    void SetCreatedFromYear(const QString& value) { m_created.fromYear = value; }
    const QString& CreatedFromTime() const { return m_created.fromTime; }
    void SetCreatedFromTime(const QString& value) { m_created.fromTime = value; }
    const QString& CreatedToDay() const { return m_created.toDay; }
    void SetCreatedToDay(const QString& value) { m_created.toDay = value; }
    const QString& CreatedToMonth() const { return m_created.toMonth; }
    void SetCreatedToMonth(const QString& value) { m_created.toMonth = value; }
    const QString& CreatedToYear() const { return m_created.toYear; }
    void SetCreatedToYear(const QString& value) { m_created.toYear = value; }
    const QString& CreatedToTime() const { return m_created.toTime; }
    void SetCreatedToTime(const QString& value) { m_created.toTime = value; }

    bool FilterOnDateEdited() const { return m_filterOnDateEdited; }
    void SetFilterOnDateEdited(bool value) { m_filterOnDateEdited = value; }
    const QString& EditedFromDay() const { return m_edited.fromDay; }
    void SetEditedFromDay(const QString& value) { m_edited.fromDay = value; }
    const QString& EditedFromMonth() const { return m_edited.fromMonth; }
    void SetEditedFromMonth(const QString& value) { m_edited.fromMonth = value; }
    const QString& EditedFromYear() const { return m_edited.fromYear; }
    void SetEditedFromYear(const QString& value) { m_edited.fromYear = value; }
    const QString& EditedFromTime() const { return m_edited.fromTime; }
    void SetEditedFromTime(const QString& value) { m_edited.fromTime = value; }
    const QString& EditedToDay() const { return m_edited.toDay; }
    void SetEditedToDay(const QString& value) { m_edited.toDay = value; }
    const QString& EditedToMonth() const { return m_edited.toMonth; }
    void SetEditedToMonth(const QString& value) { m_edited.toMonth = value; }
    const QString& EditedToYear() const { return m_edited.toYear; }
    void SetEditedToYear(const QString& value) { m_edited.toYear = value; }
    const QString& EditedToTime() const { return m_edited.toTime; }
    void SetEditedToTime(const QString& value) { m_edited.toTime = value; }

    bool FilterOnCreator() const { return m_filterOnCreator; }
    void SetFilterOnCreator(bool value) { m_filterOnCreator = value; }
    const QString& CreatorInitials() const { return m_creatorInitials; }
    void SetCreatorInitials(const QString& value) { m_creatorInitials = value; }
    bool FilterOnEditor() const { return m_filterOnEditor; }
    void SetFilterOnEditor(bool value) { m_filterOnEditor = value; }
    const QString& EditorInitials() const { return m_editorInitials; }
    void SetEditorInitials(const QString& value) { m_editorInitials = value; }

    // The query condition, self-contained in one pair of parentheses, or "" when no criterion
    // contributes. A label filter without a chosen label and a date range whose bounds are not
    // valid dates contribute nothing; initials are quoted as SQL literals.
    QString SQL() const;

    // Switches the five filters off; with ClearCriteria also the labels, dates, initials and the
    // hide switch.
    void Clear(bool ClearCriteria);

    // month/day/year as the date literal of a date bound, or "" when the parts are not a valid
    // date (one or two digits of month and day, four of year), whatever the locale. The filter
    // dialog takes the dates this accepts and no others.
    static QString DateLiteral(const QString& month, const QString& day, const QString& year);

private:
    struct DateRange {
        QString fromDay, fromMonth, fromYear, fromTime;
        QString toDay, toMonth, toYear, toTime;
    };
    static QString DateTerm(const QString& column, const DateRange& range);

    bool m_filterOnLabeled = false;
    std::array<bool, 9> m_labeled{};
    bool m_hideSelectedLabels = false;
    bool m_filterOnDateCreated = false;
    DateRange m_created;
    bool m_filterOnDateEdited = false;
    DateRange m_edited;
    bool m_filterOnCreator = false;
    QString m_creatorInitials;
    bool m_filterOnEditor = false;
    QString m_editorInitials;
};

} // namespace TarnIndex
