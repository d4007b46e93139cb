#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// The two line formats of the command interface's bulk commands: the index row line that
// "LoadIndexRows" replies, one a record, and the change line of an "UpdateRecords" request, one
// a changed record. Fields are separated by TAB. The parsers are strict: a line that is not
// exactly in the format gives no value, so a malformed line never becomes a change.
namespace Quill10 {

// A date and time as the exchange writes it, whatever the user's regional settings:
// month/day/year, hours 1 to 12, minutes and seconds of two digits, "AM" or "PM"
// ("7/4/2006 3:05:09 PM"; midnight is "12:00:00 AM"). A null date is the empty text.
QString DateText(const QDateTime& value);
// Reads that form back; a null date for the empty text, nothing for any other text.
std::optional<QDateTime> ParseDateText(QStringView text);

// One record as an index row line: 18 fields.
struct IndexRowFields {
    qint32 Record = 0;
    QString Main;
    std::array<QString, 9> Subs; // subheading levels 1 to 9
    QString Page;
    qint16 Label = 0; // 0 to 9
    bool Selected = false;
    QDateTime Created;
    QDateTime Edited;
    QString Creator;
    QString Editor;

    bool operator==(const IndexRowFields&) const = default;
};

inline constexpr int kIndexRowFields = 18;
QString IndexRowLine(const IndexRowFields& row);
std::optional<IndexRowFields> ParseIndexRowLine(QStringView line);

// One changed record as a change line: 16 fields (record number, main heading, subheading levels
// 1 to 6, locator field, label, Selected, and the flags EntryChanged, PageChanged, LabelChanged,
// SelectedChanged, Deleted). Entry holds the main heading and the six subheading levels joined
// by TAB.
struct RowChange {
    qint32 Record = 0;
    QString Entry;
    QString Page;
    qint16 Label = 0;
    bool Selected = false;
    bool Deleted = false;
    bool EntryChanged = false;
    bool PageChanged = false;
    bool LabelChanged = false;
    bool SelectedChanged = false;

    bool operator==(const RowChange&) const = default;
};

inline constexpr int kRowChangeFields = 16;
inline constexpr int kRowChangeLevels = 7;
// The change line of a change; an Entry of more than seven levels keeps only its first seven.
QString RowChangeLine(const RowChange& change);
// The record number a whole number within 32 bits (an optional "-"), the label 0 to 9, the
// Booleans "True"/"False" in any case or a whole number (0 is False).
std::optional<RowChange> ParseRowChangeLine(QStringView line);

} // namespace Quill10
