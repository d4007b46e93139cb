#pragma once

#include "controls/galley/GalleyTypes.h"
#include "core/text/TarnText.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Galley {

struct GalleyState;

// The locator and cross-reference records of the heading being edited: the box texts made from
// them, the items parsed back from edited texts, and the record changes that turn the edited
// texts into the heading's records. Every change goes to the host through its events.
// Cross-reference items keep their own "see " or "see also " prefix both ways, so a heading with
// both kinds keeps each record's kind, and an unchanged item is never rewritten.
class HeadingEdits {
public:
    explicit HeadingEdits(GalleyState& state) : m_s(state) {}

    // Locators of a locator text, cut at every "," with their outer spaces removed and their
    // codes kept; empty items stay. None for an empty text.
    QStringList SplitLocators(const QString& Text);
    // Targets of a cross-reference text, cut at every ";", without their prefixes; Prefix becomes
    // the first target's ("see " or "see also "), left as it was for an empty text. A first target
    // without a prefix gets "see also " after a notice.
    QStringList SplitCrossReferences(const QString& Text, QString& Prefix);
    // The locators of the heading at Level over CurRecNo, cross-references left out, each with
    // the record that holds it; Count is the last index (-1 and one empty text when none).
    QStringList CollectHeadingLocators(qint32 CurRecNo, qint32 Level, qint32& Count,
                                       std::vector<qint32>& RecNos);

    // The locator text and the cross-reference text of the heading of RecNo at Level as its
    // boxes show them ("12, 15" and "see Cats; see also Dogs": a target of the other kind than
    // the first carries its own prefix); the items, each with its record, become the edited
    // locators.
    void LoadLocatorRecords(qint32 RecNo, qint32 Level, QString& Pages, QString& Xrefs);
    // Items of a locator text and a cross-reference text, pages first, blank ones dropped; a
    // cross-reference item's text is its prefix (its own, else the first target's) and target.
    // The index of the last item, -1 when there is none.
    qint32 ParseLocatorItems(const QString& Pages, const QString& Xrefs,
                             std::vector<EditLocatorItem>& Items);
    // Removes item Index; the new last index, -1 (one blank item left) when it was the only one.
    static qint32 RemoveLocatorItem(std::vector<EditLocatorItem>& Items, qint32 Index);
    // The text a loaded item's record holds in its page field.
    static QString RecordText(const EditLocatorItem& Item);

    // The coded text with the case conversion applied to its selection (plain characters; a
    // length of 0 converts the whole text; initial capitals ignore the selection), letter by
    // letter so that the text keeps its length; the empty text for an unknown Action.
    QString ConvertCase(gleConversionTypes Action, const QString& Text, int SelStart,
                        int SelLength);

    // Levels 0 to Level of a TAB-joined heading path; "" for an empty path.
    static QString CutEntryAtLevel(const QString& Entry, qint32 Level);
    // The host's current heading path, cut at Level, with the marker that the host shows for an
    // empty level above a filled one taken out again: the path as the records hold it.
    QString RawEntryPath(qint32 Level) const;

    // The record changes of the commit; each returns the record to show next (0: none).
    // Replaces the loaded items of one kind by the items of Text: equal items stay, the rest
    // are paired in order (page field rewritten), surplus ones deleted or added.
    qint32 UpdateLocatorRecords(const QString& Path, qint32 RecNo, const QString& Text,
                                bool IsXref);
    // Adds a record of Path for every item of Text.
    qint32 AddLocatorRecords(const QString& Path, const QString& Text, bool IsXref);
    // Deletes the records of the loaded items of one kind.
    qint32 DeleteLocatorRecords(const QString& Path, bool IsXref);
    // Deletes every record of the heading RecNo at Level has, none of its subheadings'.
    qint32 DeleteHeadingRecords(qint32 RecNo, qint32 Level);
    // Deletes NewRecNo, the blank record a new heading was made with, once the heading has
    // records of its own; RecNo when nothing is deleted. NewRecNo becomes 0 when it goes.
    qint32 DropBlankNewHeadingRecord(qint32 RecNo, qint32 Level, qint32& NewRecNo);
    // The locator and cross-reference steps of a commit for the texts shown when editing began
    // and the texts the boxes hold now, on the heading Path over RecNo at Level; false when all
    // four are empty (nothing was done).
    bool ReconcileLocators(const QString& Path, qint32 Level, qint32& RecNo,
                           const QString& OrigPages, const QString& OrigXrefs,
                           const QString& NewPages, const QString& NewXrefs);

private:
    // Each target of a cross-reference text with the prefix written in front of it ("" when
    // none); Prefix as SplitCrossReferences gives it.
    std::vector<std::pair<QString, QString>> SplitXrefTargets(const QString& Text, QString& Prefix);
    QString Trimmed(const QString& Coded);
    // The record the host reports once on the first record at or after Path; 0 when none.
    qint32 ClosestRecord(const QString& Path);

    GalleyState& m_s;
    TarnTextbox::TarnText m_scratch;
};

} // namespace Galley
