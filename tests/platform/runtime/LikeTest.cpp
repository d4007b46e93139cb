#include "platform/runtime/Like.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Like, Patterns) {
    struct Case {
        const char* text;
        const char* pattern;
        Compare how;
        bool match;
    } cases[] = {
        {"aBBBa", "a*a", Compare::Binary, true},
        {"F", "[A-Z]", Compare::Binary, true},
        {"f", "[A-Z]", Compare::Binary, false},
        {"f", "[A-Z]", Compare::Text, true},
        {"F", "[!A-Z]", Compare::Binary, false},
        {"a2a", "a#a", Compare::Binary, true},
        {"aXa", "a#a", Compare::Binary, false},
        {"aM5b", "a[L-P]#[!c-e]", Compare::Binary, true},
        {"BAT123khg", "B?T*", Compare::Binary, true},
        {"CAT123khg", "B?T*", Compare::Binary, false},
        {"ab", "a?b", Compare::Binary, false},
        {"[x]", "[[]x]", Compare::Binary, true},
        {"a*b", "a[*]b", Compare::Binary, true},
        {"axb", "a[*]b", Compare::Binary, false},
        {"a-b", "a[-]b", Compare::Binary, true},
        {"a-b", "a[x-]b", Compare::Binary, true},
        {"ab", "a[]b", Compare::Binary, true},
        {"", "*", Compare::Binary, true},
        {"", "", Compare::Binary, true},
        {"x", "", Compare::Binary, false},
        {"Smith, John", "smith*", Compare::Text, true},
        {"Smith, John", "smith*", Compare::Binary, false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", Compare::Binary, false},
        {"mississippi", "*sip*", Compare::Binary, true},
        {"ÉCOLE", "é*", Compare::Text, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), c.how), c.match)
            << c.text << " Like " << c.pattern;
}

TEST(Like, BadPatternsRaiseError93) {
    for (const char* pattern : {"a[bc", "[z-a]", "["}) {
        try {
            Like(u"abc", QString::fromUtf8(pattern));
            ADD_FAILURE() << pattern;
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), errInvalidPattern) << pattern;
        }
    }
}
