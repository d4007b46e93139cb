#include "platform/runtime/Strings.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Strings, CaseMappingKeepsTheLength) {
    EXPECT_EQ(UCase(u"straße éa"), QStringLiteral("STRAßE ÉA"));
    EXPECT_EQ(LCase(u"ÀBC İ"), QStringLiteral("àbc ") + QChar(u'İ').toLower());
    EXPECT_EQ(LCase(u"ÀBC İ").size(), 5);
    EXPECT_EQ(UCase(u"ﬁ").size(), 1);
}

// A case-free key is what QString::toLower gives, and text already lower is handed back shared.
TEST(Strings, LowerCaseKeyIsToLowerWithoutACopyWhenNothingChanges) {
    for (const char* text : {"", "index", "Index Key", "ÀBC İ", "straße", "A-Z 0-9 [x]", "ﬁ Ǆ"}) {
        const QString original = QString::fromUtf8(text);
        EXPECT_EQ(LowerCaseKey(original), original.toLower()) << text;
    }
    const QString lower = QString::fromLatin1("already lower, 42");
    EXPECT_EQ(LowerCaseKey(lower).constData(), lower.constData());
}

TEST(Strings, CompareWithAndWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        Compare how;
        int result;
    } cases[] = {
        {"apple", "Apple", Compare::Binary, 1}, {"apple", "Apple", Compare::Text, 0},
        {"abc", "abd", Compare::Text, -1},      {"ab", "abc", Compare::Binary, -1},
        {"", "", Compare::Binary, 0},           {"Zeta", "alpha", Compare::Text, 1},
        {"Élan", "élan", Compare::Text, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrComp(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.how), c.result)
            << c.a << " " << c.b;
    EXPECT_TRUE(TextEquals(u"Index", u"INDEX"));
    EXPECT_FALSE(TextEquals(u"Index", u"Indexes"));
}

TEST(Strings, PositionsAreOneBased) {
    EXPECT_EQ(InStr(u"abcabc", u"c"), 3);
    EXPECT_EQ(InStr(4, u"abcabc", u"c"), 6);
    EXPECT_EQ(InStr(1, u"ABC", u"b", Compare::Text), 2);
    EXPECT_EQ(InStr(1, u"ABC", u"b"), 0);
    EXPECT_EQ(InStr(2, u"abc", u""), 2);
    EXPECT_EQ(InStr(9, u"abc", u"a"), 0);
    EXPECT_EQ(InStr(u"", u""), 0);
    EXPECT_EQ(InStrRev(u"a/b/c", u"/"), 4);
    EXPECT_EQ(InStrRev(u"a/b/c", u"/", 3), 2);
    EXPECT_EQ(InStrRev(u"a/b/c", u"x"), 0);
    EXPECT_EQ(Mid(u"heading", 3, 2), QStringLiteral("ad"));
    EXPECT_EQ(Mid(u"heading", 5), QStringLiteral("ing"));
    EXPECT_EQ(Mid(u"abc", 9, 2), QString());
    EXPECT_EQ(Left(u"abc", 9), QStringLiteral("abc"));
    EXPECT_EQ(Right(u"abc", 2), QStringLiteral("bc"));
}

TEST(Strings, InvalidArgumentsRaiseError5) {
    auto expect5 = [](auto f) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), errInvalidProcedureCall);
            EXPECT_EQ(e.Description(), QStringLiteral("Invalid procedure call or argument"));
        }
    };
    expect5([] { Mid(u"abc", 0); });
    expect5([] { Mid(u"abc", 1, -1); });
    expect5([] { Left(u"abc", -1); });
    expect5([] { InStr(0, u"abc", u"a"); });
    expect5([] { Asc(u""); });
    expect5([] { Chr(256); });
}

TEST(Strings, TrimSplitAndReplace) {
    EXPECT_EQ(Trim(u"  a b \t "), QStringLiteral("a b \t"));
    EXPECT_EQ(LTrim(u"  a "), QStringLiteral("a "));
    EXPECT_EQ(RTrim(u"  a "), QStringLiteral("  a"));
    EXPECT_EQ(Split(u"", u"\t"), QStringList());
    EXPECT_EQ(Split(u"a\t\tb", u"\t"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Split(u"a::b", u""), QStringList{"a::b"});
    EXPECT_EQ(Replace(u"See ALSO see", u"see", u"x", Compare::Text), QStringLiteral("x ALSO x"));
    EXPECT_EQ(Replace(u"abc", u"", u"x"), QStringLiteral("abc"));
    EXPECT_EQ(Space(3), QStringLiteral("   "));
}

TEST(Strings, CharacterCodesFollowTheAnsiPage) {
    EXPECT_EQ(Chr(150), QStringLiteral("–"));
    EXPECT_EQ(Chr(147), QStringLiteral("“"));
    EXPECT_EQ(Chr(233), QStringLiteral("é"));
    EXPECT_EQ(Asc(u"–"), 150);
    EXPECT_EQ(Asc(u"A"), 65);
    EXPECT_EQ(Asc(u"α"), int('?'));
    EXPECT_EQ(AscW(u"α"), 0x3B1);
    EXPECT_EQ(ChrW(0x2014), QStringLiteral("—"));
}
