#include "platform/runtime/Like.h"

#include "platform/runtime/Error.h"

namespace platform {

namespace {

// QChar::toLower with the common ASCII letters done inline.
QChar Lower(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128) return u >= u'A' && u <= u'Z' ? QChar(char16_t(u + 32)) : c;
    return c.toLower();
}

} // namespace

LikePattern::LikePattern(QStringView pattern, Compare compare) : m_compare(compare) {
    const bool ignoreCase = compare == Compare::Text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            if (m_tokens.empty() || m_tokens.back().kind != Token::Star)
                m_tokens.push_back({Token::Star, {}, false, {}});
        } else if (c == u'?') {
            m_tokens.push_back({Token::AnyChar, {}, false, {}});
        } else if (c == u'#') {
            m_tokens.push_back({Token::Digit, {}, false, {}});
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
            // An empty list ("[]") matches nothing and consumes nothing: it is left out.
            if (!t.ranges.empty() || t.negated) m_tokens.push_back(std::move(t));
            i = j;
        } else {
            m_tokens.push_back({Token::Literal, ignoreCase ? Lower(c) : c, false, {}});
        }
    }
}

bool LikePattern::InList(const Token& t, QChar c) const {
    auto hit = [&](QChar x) {
        for (const auto& [lo, hi] : t.ranges)
            if (x >= lo && x <= hi) return true;
        return false;
    };
    bool found = hit(c);
    if (!found && m_compare == Compare::Text) found = hit(c.toLower()) || hit(c.toUpper());
    return found != t.negated;
}

bool LikePattern::MatchOne(const Token& t, QChar c) const {
    switch (t.kind) {
    case Token::Literal:
        return m_compare == Compare::Text ? Lower(c) == t.c : c == t.c;
    case Token::AnyChar:
        return true;
    case Token::Digit:
        return c >= u'0' && c <= u'9';
    case Token::List:
        return InList(t, c);
    default:
        return false;
    }
}

bool LikePattern::Matches(QStringView text) const {
    // Greedy matching with one backtrack point per star: linear in practice, never exponential.
    qsizetype ti = 0, pi = 0;
    qsizetype starToken = -1, starText = 0;
    const qsizetype n = text.size(), m = qsizetype(m_tokens.size());
    while (ti < n) {
        if (pi < m && m_tokens[size_t(pi)].kind == Token::Star) {
            starToken = pi++;
            starText = ti;
        } else if (pi < m && MatchOne(m_tokens[size_t(pi)], text[ti])) {
            ++pi;
            ++ti;
        } else if (starToken >= 0) {
            pi = starToken + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < m && m_tokens[size_t(pi)].kind == Token::Star)
        ++pi;
    return pi == m;
}

bool Like(QStringView text, QStringView pattern, Compare compare) {
    return LikePattern(pattern, compare).Matches(text);
}

} // namespace platform
