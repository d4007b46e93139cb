#pragma once

#include "app/search/LineResult.h"
#include "app/search/PatternMatching.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace TarnTextbox {
class TarnText;
class iStyle;
} // namespace TarnTextbox

namespace TarnFindReplace {
class iReplaceData;
}

namespace TarnIndex {

class iSearchData;
class TNP7Recordset;

// Runs a search over the records of the open index: the "Grid" view in the data-entry view and
// in browse mode, the "Preview" view's order in the edit view. Evaluates the find lines of each
// record (Plus chains, then And, then Or, the search's Not) and keeps the last hit. The edit
// view's order is taken once per new search as record numbers in memory, so a search never
// writes to the index.
class FindReplace {
public:
    FindReplace();
    ~FindReplace();

    // Runs the search; Continue looks for the next hit after the last one. Direction -1 takes
    // the search's own; StartRecNo, when not 0, is the record the search starts from. True when
    // a hit was found or, when grouping, when some record matched.
    bool Find(iSearchData& Search, bool Continue, bool FromMenu, qint32 Direction = -1,
              qint32 StartRecNo = 0);

    bool SearchDefined() const { return m_searchDefined; }
    qint32 LastFoundRecNo() const { return m_lastFoundRecNo; }
    void SetLastFoundRecNo(qint32 value) { m_lastFoundRecNo = value; }
    // Field index, first and last field position of the last hit; field -1 with positions 0
    // when the hit is a whole record (a negated search).
    qint32 LastHitField() const { return m_lastHitField; }
    int LastHitBegin() const { return m_lastHitBegin; }
    int LastHitEnd() const { return m_lastHitEnd; }
    bool HitIsWholeRecord() const { return m_wholeRecordHit; }
    // The records a grouping search matched, in the order visited.
    const std::vector<qint32>& GroupHits() const { return m_groupHits; }
    // Each find line's own outcome on the record examined last.
    const LineResults& Snapshot() const { return m_snapshot; }
    // Whether the last run was ended by Escape.
    bool Cancelled() const { return m_cancelled; }
    // How long a search works between two turns of the message loop; 0 lets the loop run after
    // every record.
    void SetYieldInterval(qint64 Milliseconds) { m_yieldInterval = Milliseconds; }

    // The new coded text of the field that holds the current hit, from the search's replace
    // lines; FieldNo is that field's number in the record cursor, FoundText the hit's plain
    // text when replace line 1 maintains case. Preview marks the replacements for display.
    QString GetReplacementText(std::shared_ptr<TarnFindReplace::iFindData>& FirstLine,
                               std::shared_ptr<TarnFindReplace::iFindData>& LastLine,
                               qint16& FieldNo, QString& FoundText, bool Preview);
    // Replaces the current hit as one undo step, in every record that shares the heading in
    // the edit view. Refused, saying why, when the hit is a whole record (a Not search) or its
    // record no longer holds the found text at its place; false then.
    bool Replace();
    // Replaces the current hit and every later one as one undo step and reports the count.
    void ReplaceAll();
    // Records changed since the last new search.
    qint32 ReplaceCount() const { return m_replaceCount; }

    // Coded text with DeleteCount plain characters at Offset (from 1) replaced by InsertText in
    // the style a replace line gives: the first line result's style where the line keeps the
    // style, font and special kind, else the line's own style, font and special kind.
    QString StuffFormattedText(const QString& Text, int Offset, int DeleteCount,
                               const QString& InsertText,
                               const TarnFindReplace::iReplaceData& ReplaceData);
    // The same with the inserted text in the codes of Style; the codes come back in normal form.
    QString StuffFormattedTextWithStyleData(const QString& Text, int Offset, int DeleteCount,
                                            const QString& InsertText,
                                            const TarnTextbox::iStyle& Style);

private:
    struct PendingPlus {
        qint32 Field = -1;
        int Begin = 0;
        int End = 0;
        int Line = 0;
    };

    void InitializeFind();
    bool RunSearch(bool Continue, qint32 Direction, qint32 StartRecNo);
    void PositionCursor(bool Continue, qint32 Direction, qint32 StartRecNo);
    // The record a search starts from for the view's current record `current`.
    qint32 HitRecordIfShown(bool Continue, qint32 current) const;
    bool GotoRecord(qint32 RecordNumber);
    bool GotoPlace(qint64 place);
    void ShowHit();
    void Finish(bool grouping);
    void FinishWithoutHit();
    // The found-text panel's text: the fields of the matched lines in record order, three spaces
    // apart, each hit of a line that is not negated in colour 4.
    QString CreateHighlightedFindText();
    bool GroupOnHits();
    // After an outcome the user has to read: the message loop runs, then the find criteria take
    // the focus unless the search came from the menu.
    void ReturnToFindCriteria();
    void RefreshViews();
    bool HitStillThere();
    void WriteReplacement();
    // Replace All's walk: writes the current hit and finds the next, until none is left.
    void ReplaceEachHit();
    QString CombinedReplaceText() const;
    QString FieldPlainText(qint32 fieldIndex);
    bool SearchRecords(bool Continue);
    bool MoveToNextRecord();
    bool EndOfSearchReached();
    void LoadRecordText();
    bool HitAlreadyShown() const;
    void TrackShownHit();
    bool MatchFindLine(int line, bool Continue, bool Chained = false);
    void TakeRecordHit(TarnFindReplace::iFindData& data, int line, qint32 field);
    bool RunPlusChain(int line, qint32 field, int begin, int end);
    void GiveMatcherRecordText();
    void CaptureStyleAtOffset(int recordPosition, int line);
    void ResetPendingPlus();
    void ResetLastHit();
    bool Backward() const;
    bool EscapeNow();
    void YieldSlice();
    // Runs `events`, which lets the message loop run, with the searched cursor's place kept:
    // a timer or a view that reads its records meanwhile may move that cursor.
    void KeepingPlace(const std::function<void()>& events);
    void StartProgress(bool grouping);
    void ClearProgress();

    bool m_searchDefined = false;
    bool m_fromMenu = false;
    bool m_editView = false;
    std::shared_ptr<TNP7Recordset> m_cursor;
    iSearchData* m_search = nullptr;
    PatternMatching m_matcher;
    bool m_matcherHoldsRecord = false;
    LineResults m_results;
    LineResults m_snapshot;
    qint32 m_lastFoundRecNo = 0;
    qint32 m_lastHitField = -1;
    int m_lastHitBegin = 0;
    int m_lastHitEnd = 0;
    bool m_wholeRecordHit = false;
    PendingPlus m_pending;
    bool m_hitFound = false;
    bool m_emptyFieldHit = false;
    bool m_cancelled = false;
    qint64 m_progress = 0;
    QString m_recordText;
    QStringList m_plainFields;
    QString m_shownText;
    qint32 m_shownField = -3;
    int m_shownBegin = 0;
    // The pane's current record after it showed the last hit.
    qint32 m_paneRecordAtHit = 0;
    // The edit view's order for this search, and each record's place in it.
    std::vector<qint32> m_order;
    std::vector<QByteArray> m_marks;
    QHash<qint32, qint64> m_place;
    qint64 m_orderIndex = 0;
    std::vector<qint32> m_groupHits;
    // The hit as found, to check before writing over it.
    qint32 m_hitField = -1;
    int m_hitBegin = 0;
    QString m_hitText;
    // The plain length of the text the last replacement wrote in place of its hit.
    int m_writtenLength = 0;
    qint32 m_replaceCount = 0;
    bool m_replaceAllRunning = false;
    bool m_lastStepReplace = false;
    bool m_skipRecord = false;
    std::unique_ptr<TarnTextbox::TarnText> m_text;
    QElapsedTimer m_slice;
    qint64 m_yieldInterval = 50;
    bool m_progressShown = false;
};

// The text's TAB-separated fields 0 up to the field of `fieldIndex` joined by TAB (missing
// fields count as empty); "" for an empty text or the page.
QString EntryUpToField(const QString& text, qint32 fieldIndex);

} // namespace TarnIndex
