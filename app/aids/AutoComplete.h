#pragma once

#include "app/aids/AidTable.h"
#include "core/text/TarnText.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Recordset;
}
namespace TarnTextbox {
class TarnTextbox;
}

namespace TarnIndex {

struct IndexSettings;

// The auto-completion list of an index: the table "AutoComplete" of remembered heading texts and
// cross-reference targets with how often and when each was last recorded, and completion of the
// text being typed into a styled text box from it.
//
// Open, add, merge, resort and close go on past failing steps and leave the last failure as the
// pending error (source "AutoComplete"); ExactMatch, the field properties and the key hooks let
// their failures pass to the caller.
class AutoComplete {
public:
    AutoComplete();
    ~AutoComplete();
    AutoComplete(const AutoComplete&) = delete;
    AutoComplete& operator=(const AutoComplete&) = delete;

    void CloseDataSource();
    bool IgnoreCase() const { return m_ignoreCase; }
    void SetIgnoreCase(bool value) { m_ignoreCase = value; }
    // Opens the table of the index at IndexPath, upgrading the four-column layout or creating
    // the table; ListNeedsRebuild becomes true when the intermediate layout was recognised.
    bool Initialize(const QString& IndexPath, bool& ListNeedsRebuild);
    void CreateAndOpenAutoCompleteTable();
    Data_Generic& DataSrc() { return m_table.DataSrc(); }

    // Records one use of Text (for the page field, of its cross-reference target), in place of
    // OldText when the index updates edited entries.
    void Add(const QString& Text, const QString& OldText = {}, bool IsPageField = false,
             bool Quiet = false);
    // Appends a row as given; a LastUse of -1 (a date serial) stands for now.
    void AddWithoutCheck(const QString& Text, qint32 Frequency, double LastUse);
    // Merges one row of a list file: frequencies add up, the earlier last use stays.
    void MergeRecord(const QString& Text, qint32 Frequency, double LastUse);
    bool ExactMatch(const QString& Text, bool IsPageField);
    // Sets every row's search key from its Text.
    void Resort();

    // The list rebuilt from the index's records: every row removed, then each use recorded as Add
    // records it (a page field's by its cross-reference target), so that each distinct text is one
    // row whose frequency counts its uses; written in one transaction, all or nothing.
    struct Use {
        QString Text;
        bool IsPageField = false;
    };
    void Rebuild(const std::vector<Use>& Uses);

    // The index settings the list reads: "Update Edited Entries" and "Remove Trailing Parens"
    // (the latter copied into RemoveTrailingParens by Initialize).
    void LoadIndexSettings(const IndexSettings& Settings);
    bool UpdateEditedEntries() const { return m_updateEditedEntries; }
    void SetUpdateEditedEntries(bool value) { m_updateEditedEntries = value; }

    // The fields of the data source's current row.
    QString Text();
    QString Frequency();
    void SetFrequency(const QString& value);
    QVariant LastUse();
    void SetLastUse(const QVariant& value);

    // Completion while typing. The host passes each key of the box being completed: KeyDown,
    // KeyPress, then KeyUp (Shift: 1 Shift, 2 Ctrl, 4 Alt, summed).
    void Enable() { m_active = true; }
    void Disable() { m_active = false; }
    bool Active() const { return m_active; }
    void KeyDown(TarnTextbox::TarnTextbox& Box, int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(TarnTextbox::TarnTextbox& Box);
    bool Locator() const { return m_locator; }
    void SetLocator(bool value) { m_locator = value; }
    bool RemoveTrailingParens() const { return m_removeTrailingParens; }
    void SetRemoveTrailingParens(bool value) { m_removeTrailingParens = value; }

    // The coded text proposed for a typed part (plain text), or "" for none: among the rows whose
    // search key begins with the typed part, letter case ignored, the most frequent, then the most
    // recently used; without IgnoreCase only rows whose plain text begins with exactly the typed
    // part count. Every character of the typed part is literal.
    QString LookupCompletion(const QString& Typed);
    // The proposal with a trailing parenthesised part removed when Position lies before its
    // first " (", trailing spaces removed.
    QString StripTrailingParens(const QString& Proposal, int Position);

    // The search key of a coded text: its plain text lower-cased, cut to 255 characters.
    QString SearchKey(const QString& CodedText);
    // The plain text of a coded text; a text that holds no code is its own.
    QString PlainText(const QString& CodedText);

private:
    struct Candidate;
    // True when the text can hold no code, so that it is its own plain text and normal form.
    static bool Uncoded(const QString& Text);
    // Where the cross-reference target of a page field starts: after "see also " or "see ",
    // tested in that order; nothing when the text has neither.
    static std::optional<qsizetype> TargetStart(const QString& Text, Qt::CaseSensitivity cs);
    struct Found {
        bool Yes = false;
        QVariant Bookmark;
    };
    Found FindRow(const QString& Text);
    bool LookupOpen() const;
    void OpenLookupCursor();
    // Trimmed, normalised coded text and its plain text.
    void Normalise(const QString& Text, QString& Coded, QString& Plain);
    // Sets the search key of every row of the record set from its Text, in one transaction; a
    // row that fails is passed over.
    void FillSearchKeys(platform::db::Recordset& Rows, AidSteps& Run);
    // Appends a row through the lookup cursor, which stays on it when asked to.
    void WriteNewRow(const QString& Coded, const QString& Key, qint32 Frequency, double LastUse,
                     bool StayOnRow);
    // The candidates sorted by search key, read again when the table changed.
    const std::vector<Candidate>& Candidates();
    QString PlainOf(const Candidate& candidate);

    AidTable m_table;
    std::shared_ptr<platform::db::Recordset> m_lookup;
    TarnTextbox::TarnText m_text;
    bool m_ignoreCase = false;
    bool m_removeTrailingParens = false;
    bool m_updateEditedEntries = false;
    bool m_settingRemoveTrailingParens = false;
    bool m_locator = false;
    bool m_active = true;
    int m_lastChar = 0;

    std::vector<Candidate> m_candidates;
    const void* m_candidatesConnection = nullptr;
    quint64 m_candidatesVersion = 0;
    bool m_candidatesValid = false;
};

} // namespace TarnIndex
