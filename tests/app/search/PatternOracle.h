#pragma once

#include <QString>
#include <random>
#include <vector>

namespace tests {

// The differential oracle of the pattern language: generated patterns, each written both in
// the pattern language and as a QRegularExpression that must find the same text.

// One token of a generated pattern: a PatternParser token kind and, for text and lists, its
// text.
struct GenToken {
    qint32 kind;
    QString text;
};

// The pattern as a regular expression: "*" is a lazy run without TAB (possessive when only
// group ends follow), "#" and "~" atomic runs of digits and of word letters, lists character
// classes, groups captures, "<" and ">" lookarounds on TAB.
QString ToRegex(const std::vector<GenToken>& tokens, qint32 placement);
// The same pattern in the pattern language; placement 1 begins with "<", 2 ends with ">".
QString ToPattern(const std::vector<GenToken>& tokens, qint32 placement);

class Generator {
public:
    explicit Generator(unsigned seed) : m_rng(seed) {}

    // A short text over a small alphabet that holds TAB, so that patterns hit often.
    QString Text();
    // One to five tokens, with groups nested up to two deep.
    void Sequence(std::vector<GenToken>& out, int depth);
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

private:
    std::mt19937 m_rng;
};

} // namespace tests
