#include "platform/runtime/Like.h"

#include "platform/runtime/Error.h"

#include <vector>

namespace platform {

namespace {

// One element of a compiled pattern.
struct Token {
    enum Kind { Literal, AnyChar, Digit, Star, List, Empty } kind;
    QChar c;                                     // Literal
    bool negated = false;                        // List
    std::vector<std::pair<QChar, QChar>> ranges; // List: inclusive ranges
};

std::vector<Token> compile(QStringView pattern) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            if (tokens.empty() || tokens.back().kind != Token::Star)
                tokens.push_back({Token::Star, {}, false, {}});
        } else if (c == u'?') {
            tokens.push_back({Token::AnyChar, {}, false, {}});
        } else if (c == u'#') {
            tokens.push_back({Token::Digit, {}, false, {}});
        } else if (c == u'[') {
            qsizetype j = i + 1;
            Token t{Token::List, {}, false, {}};
            if (j < pattern.size() && pattern[j] == u'!') {
                t.negated = true;
                ++j;
            }
            bool closed = false;
            while (j < pattern.size()) {
                const QChar x = pattern[j];
                if (x == u']') {
                    closed = true;
                    break;
                }
                if (j + 2 < pattern.size() && pattern[j + 1] == u'-' && pattern[j + 2] != u']') {
                    const QChar hi = pattern[j + 2];
                    if (hi < x) Raise(errInvalidPattern);
                    t.ranges.emplace_back(x, hi);
                    j += 3;
                } else {
                    t.ranges.emplace_back(x, x);
                    ++j;
                }
            }
            if (!closed) Raise(errInvalidPattern);
            if (t.ranges.empty() && !t.negated) t.kind = Token::Empty;
            tokens.push_back(std::move(t));
            i = j;
        } else {
            tokens.push_back({Token::Literal, c, false, {}});
        }
    }
    return tokens;
}

bool inList(const Token& t, QChar c, Compare compare) {
    auto hit = [&](QChar x) {
        for (const auto& [lo, hi] : t.ranges)
            if (x >= lo && x <= hi) return true;
        return false;
    };
    bool found = hit(c);
    if (!found && compare == Compare::Text) found = hit(c.toLower()) || hit(c.toUpper());
    return found != t.negated;
}

bool matchOne(const Token& t, QChar c, Compare compare) {
    switch (t.kind) {
    case Token::Literal:
        return compare == Compare::Text ? c.toLower() == t.c.toLower() : c == t.c;
    case Token::AnyChar:
        return true;
    case Token::Digit:
        return c >= u'0' && c <= u'9';
    case Token::List:
        return inList(t, c, compare);
    default:
        return false;
    }
}

} // namespace

bool Like(QStringView text, QStringView pattern, Compare compare) {
    std::vector<Token> tokens = compile(pattern);
    // Zero-width list tokens ("[]") match nothing and consume nothing.
    std::erase_if(tokens, [](const Token& t) { return t.kind == Token::Empty; });

    // Greedy matching with one backtrack point per star: linear in practice, never exponential.
    qsizetype ti = 0, pi = 0;
    qsizetype starToken = -1, starText = 0;
    const qsizetype n = text.size(), m = qsizetype(tokens.size());
    while (ti < n) {
        if (pi < m && tokens[pi].kind == Token::Star) {
            starToken = pi++;
            starText = ti;
        } else if (pi < m && matchOne(tokens[pi], text[ti], compare)) {
            ++pi;
            ++ti;
        } else if (starToken >= 0) {
            pi = starToken + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < m && tokens[pi].kind == Token::Star)
        ++pi;
    return pi == m;
}

} // namespace platform
