#pragma once

#include "app/config/iMatchData.h"
#include "controls/findreplace/model/iFindData.h"
#include "controls/findreplace/model/iReplaceData.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>

namespace TarnFindReplace {
class TarnFindControl;
class TarnReplaceCtrl;
} // namespace TarnFindReplace

namespace TarnIndex {

// The line records are the criteria controls' public classes.
using TarnFindReplace::iFindData;
using TarnFindReplace::iReplaceData;

// A whole search: up to ten find lines joined by their Options, up to ten replace lines and the
// options of the search, read and written as an "<SD>" record of 31 values. Lines are shared
// with the criteria controls that hand them out; the controls are only referred to.
class iSearchData {
public:
    static constexpr int kMaxLines = 10;

    iSearchData();

    // Every one of the twenty lines is written, whatever the counts say.
    QString All() const;
    // Never fails: a value that does not convert leaves its member as it was, and a line that
    // rejects its record keeps what it holds. Line counts are brought into 0 to 10.
    void SetAll(const QString& value);

    // Lines 1 to 10, created on first use; no object for any other index.
    std::shared_ptr<iFindData> FindData(int Index) const;
    void SetFindData(int Index, std::shared_ptr<iFindData> value);
    std::shared_ptr<iReplaceData> ReplaceData(int Index) const;
    void SetReplaceData(int Index, std::shared_ptr<iReplaceData> value);

    // Whether find line Index matched the record examined last; False outside 1 to 10.
    bool Matched(int Index) const;
    void SetMatched(int Index, bool value);

    qint16 FindDataCount() const { return m_findDataCount; }
    void SetFindDataCount(qint16 value) { m_findDataCount = value; }
    qint16 ReplaceDataCount() const { return m_replaceDataCount; }
    void SetReplaceDataCount(qint16 value) { m_replaceDataCount = value; }
    // 0 all, 1 forward, 2 backward.
    qint32 Direction() const { return m_direction; }
    void SetDirection(qint32 value) { m_direction = value; }
    bool GroupResults() const { return m_groupResults; }
    void SetGroupResults(bool value) { m_groupResults = value; }
    QString Name() const { return m_name; }
    void SetName(const QString& value) { m_name = value; }
    bool Not_() const { return m_not; }
    void SetNot_(bool value) { m_not = value; }
    // 0 find, 1 replace.
    qint32 SearchType() const { return m_searchType; }
    void SetSearchType(qint32 value) { m_searchType = value; }
    bool UsePatterns() const { return m_usePatterns; }
    void SetUsePatterns(bool value) { m_usePatterns = value; }
    bool Execute() const { return m_execute; }
    void SetExecute(bool value) { m_execute = value; }
    bool WholeField() const { return m_wholeField; }
    void SetWholeField(bool value) { m_wholeField = value; }
    // The grid field the find-current command started from; -1 for none.
    qint32 LastFoundField() const { return m_lastFoundField; }
    void SetLastFoundField(qint32 value) { m_lastFoundField = value; }

    // Not owned, not part of the record.
    TarnFindReplace::TarnFindControl* FindCtrl() const { return m_findCtrl; }
    void SetFindCtrl(TarnFindReplace::TarnFindControl* value) { m_findCtrl = value; }
    TarnFindReplace::TarnReplaceCtrl* ReplaceCtrl() const { return m_replaceCtrl; }
    void SetReplaceCtrl(TarnFindReplace::TarnReplaceCtrl* value) { m_replaceCtrl = value; }

    iMatchData& MatchData() { return m_matchData; }
    const iMatchData& MatchData() const { return m_matchData; }

    // Names the search after its find lines and their joins; no find line keeps the name.
    void CreateDefaultName();
    // Resets the definition for a new search; the name, Execute, ReplaceDataCount, the lines
    // and the control references stay.
    void Clear();

private:
    qint16 m_findDataCount = 0;
    qint16 m_replaceDataCount = 0;
    qint32 m_direction = 0;
    bool m_groupResults = false;
    bool m_reserved = false; // carried through the record only
    QString m_name;
    bool m_not = false;
    qint32 m_searchType = 0;
    bool m_usePatterns = false;
    bool m_execute = false;
    TarnFindReplace::TarnReplaceCtrl* m_replaceCtrl = nullptr;
    TarnFindReplace::TarnFindControl* m_findCtrl = nullptr;
    mutable std::array<std::shared_ptr<iFindData>, kMaxLines> m_findData;
    mutable std::array<std::shared_ptr<iReplaceData>, kMaxLines> m_replaceData;
    bool m_wholeField = false;
    iMatchData m_matchData;
    qint32 m_lastFoundField = -1;
    std::array<bool, kMaxLines> m_matched{};
};

} // namespace TarnIndex
