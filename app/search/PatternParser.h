#pragma once
#include <QString>
#include <QVector>
#include <vector>

namespace TarnIndex {

// Parses a find pattern into tokens and matches them against a text whose fields are separated by
// TAB. "*" never runs across a TAB; "<" and ">" anchor a pattern to a field start or end.
class PatternParser {
public:
    enum TokenKind : qint32 {
        TEXT = 0,
        WILDCARD = 1,
        WILDCHAR = 2,
        WILDDIGIT = 3,
        WILDNUM = 4,
        WILDWORD = 5,
        CHRLST = 6,
        notCHRLST = 7,
        STARTGRP = 8,
        ENDGRP = 9,
        WILDEMPTY = 10,
    };
    enum Placement : qint32 { Anywhere = 0, FieldStart = 1, FieldEnd = 2 };
    static constexpr int MaxTokens = 50;

    struct Token {
        qint32 kind = TEXT;
        QString text;
        int offset = 0;
    };

    PatternParser();

    void Initialize();
    void ParseText(const QString& pattern, qint32& placement);
    // Matches the tokens of the last ParseText against `text`; `pattern` is not consulted.
    // `start` places `text` within a larger text for the group offsets; on a match it becomes the
    // 1-based start of the match and `endPosition` the position after its last character.
    void CheckTextForMatch(const QString& pattern, const QString& text, int& start,
                           qint32 placement, int& endPosition, bool& found);

    QString MatchedText() const { return m_matchedText; }
    qint32 MatchPlacement() const { return m_placement; }
    int Length() const;
    int GroupStartOffset(int groupNo) const;
    int GroupEndOffset(int groupNo) const;
    void SetGroupStartOffset(int offset);
    void SetGroupEndOffset(int offset);
    // One line per token: the kind's name, then the text in quotes or the syntax character.
    QString Display() const;

    // Set when the pattern gave more tokens than the table holds; such a pattern is refused by
    // the matcher's callers rather than matched in part.
    bool Overflow() const { return m_overflow; }
    int Count() const { return m_count; }
    const Token& TokenAt(int k) const { return m_tokens[k]; }

    static bool IsWordLetter(QChar c);
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    static bool ListContains(const QString& list, QChar c);

private:
    void AddToken(qint32 kind, const QString& text = {});
    int Stored() const { return m_count < MaxTokens ? m_count : MaxTokens; }
    bool MatchFrom(int k, int cur);
    bool StarFrom(int k, int cur);
    int FieldEndAt(int cur) const;
    char& Failed(std::vector<char>& memo, int k, int cur);

    Token m_tokens[MaxTokens + 1];
    int m_count = 0;
    bool m_overflow = false;
    qint32 m_placement = Anywhere;
    QString m_matchedText;

    // Matching state of one CheckTextForMatch call. A (token, position) pair that failed once
    // fails again wherever the try began, so the failures are remembered for the whole call:
    // the cost stays within tokens times text length.
    QStringView m_text;
    int m_base = 1;
    qint32 m_matchPlacement = Anywhere;
    int m_end = 0;
    std::vector<char> m_failed;
    std::vector<char> m_starFailed;
    std::vector<int> m_fieldEnd;
    int m_trailingFrom = 0; // the token from which a star is trailing
};

} // namespace TarnIndex
