#pragma once

#include "platform/runtime/Strings.h"

#include <QStringView>
#include <utility>
#include <vector>

namespace platform {

// The pattern operator: "*" any run of characters, "?" one character, "#" one digit,
// "[list]" one character of the list, "[!list]" one character not in it; a list holds
// characters and ascending ranges such as "a-z". "[[]" matches "[" and "[]" matches nothing.
// Error 93 (Invalid pattern string) for an unclosed list or a descending range.
bool Like(QStringView text, QStringView pattern, Compare compare = Compare::Binary);

// A pattern compiled once, for matching many texts with the same rules as `Like`.
class LikePattern {
public:
    // Error 93 for an invalid pattern.
    LikePattern(QStringView pattern, Compare compare);
    bool Matches(QStringView text) const;

private:
    struct Token {
        enum Kind { Literal, AnyChar, Digit, Star, List } kind;
        QChar c;                                     // Literal (lower-case when ignoring case)
        bool negated = false;                        // List
        std::vector<std::pair<QChar, QChar>> ranges; // List: inclusive ranges
    };
    bool MatchOne(const Token& token, QChar c) const;
    bool InList(const Token& token, QChar c) const;

    std::vector<Token> m_tokens;
    Compare m_compare;
};

} // namespace platform
