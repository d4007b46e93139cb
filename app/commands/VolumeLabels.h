#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Galley {
class cLocators;
}

namespace TarnIndex {

// The label text with up to two whole trailing copies of the section's input delimiter removed.
QString TrimLabelDelimiters(const QString& Label, const QString& Delimiter);

// The labelling rule for one Page text: section label Section (1 volume, 2 chapter) set to Label
// (an empty Label removes it); nothing when the text stays the same, is empty or is a
// cross-reference.
std::optional<QString> LabelLocator(Galley::cLocators& Locators, const QString& Page,
                                    qint32 Section, const QString& Label);

struct VolumeLabelsResult {
    bool Refused = false; // the section's labels are not recognised in the index
    qint64 Changed = 0;
    bool Cancelled = false;
};

// Adds (or with Remove takes out) the volume (Section 1) or chapter (Section 2) label in every
// locator of the main view, as one undoable action "Add Volume/Chapter Label" with a savepoint
// every 999 records. Escape (the cancel flag, which the dialog's Cancel raises) stops it after
// the record in hand, keeping the records done; the flag is lowered at the end.
VolumeLabelsResult AddRemoveLabels(bool Remove, qint32 Section, const QString& Label);

} // namespace TarnIndex
