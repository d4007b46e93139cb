#pragma once
#include "app/search/PatternParser.h"

#include <QString>
#include <memory>

namespace TarnTextbox {
class TarnText;
}
namespace TarnFindReplace {
class iFindData;
}

namespace TarnIndex {

// Decides whether one find line matches one coded text, and where: the find text or pattern
// in the plain text, then letter case, whole word, character style, font and special text from
// the runs of the coded text. Positions are 1-based in the plain text.
class PatternMatching {
public:
    PatternMatching();
    ~PatternMatching();

    QString TextToSearch() const { return m_coded; }
    void SetTextToSearch(const QString& value);
    bool UsePatterns() const { return m_usePatterns; }
    void SetUsePatterns(bool value) { m_usePatterns = value; }

    // Finds the line from Start (0 counts as 1); the hit goes to the line's BeginOffset and
    // EndOffset. A pattern of more than the parser's 50 tokens is refused with an error that
    // names `lineNo`, rather than matched in part.
    void FindMatch(TarnFindReplace::iFindData& findData, int start, bool& found, int lineNo = 1);

    qint32 MatchPlacement() const { return m_parser.MatchPlacement(); }
    QString MatchingText() const;
    QString PatternGroupText(int groupNo) const;
    int MatchStart() const { return m_matchStart; }
    int MatchEnd() const { return m_matchEnd; }
    QString PlainText() const { return m_plain; }

    static QString MakeLiterals(const QString& text);

private:
    enum class TryResult { NotFound, Rejected, Matched };
    TryResult Try(TarnFindReplace::iFindData& line, int start, int lineNo);
    bool WholeWordPasses(const QString& findText, bool matchCase, bool patternMode, int hit) const;
    bool StyleRangePasses(const TarnFindReplace::iFindData& line, int& hit, int& length);

    PatternParser m_parser;
    std::unique_ptr<TarnTextbox::TarnText> m_text;
    bool m_usePatterns = false;
    bool m_wholeField = false;
    QString m_findText;
    QString m_coded;
    QString m_plain;
    int m_matchStart = 0;
    int m_matchEnd = 0;
};

} // namespace TarnIndex
