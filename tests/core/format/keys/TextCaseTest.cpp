#include "core/format/TextCase.h"
#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace TextCase = Galley::TextCase;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Conversion {
    const char* name;
    std::function<QString(const QString&)> convert;
    QString input;
    QString expected;
};

class GalleyTextCase : public ::testing::TestWithParam<Conversion> {};

TEST_P(GalleyTextCase, Converts) {
    const Conversion& c = GetParam();
    EXPECT_EQ(c.convert(c.input), c.expected) << c.name;
}

QString Upper(const QString& t) {
    return TextCase::ToUpper(t, 0, 0);
}
QString Title(const QString& t) {
    return TextCase::ToTitleCase(t, 0, 0, false);
}

INSTANTIATE_TEST_SUITE_P(
    Whole, GalleyTextCase,
    ::testing::Values(
        Conversion{"upper keeps codes", Upper, u"/b1bold/b0 text"_s, u"/b1BOLD/b0 TEXT"_s},
        Conversion{"upper leaves hidden runs", Upper, u"a/y2b/y0c"_s, u"A/y2b/y0C"_s},
        Conversion{"upper accented", Upper, u"élan"_s, u"ÉLAN"_s},
        Conversion{"lower", [](const QString& t) { return TextCase::ToLower(t, 0, 0); },
                   u"ÉLAN /i1Vital/i0"_s, u"élan /i1vital/i0"_s},
        Conversion{"changed case",
                   [](const QString& t) { return TextCase::ToChangedCase(t, 0, 0); },
                   u"iPod Élan"_s, u"IpOD ÉLAN"_s},
        Conversion{"title case", Title, u"the cat's (big) e-mail"_s, u"The Cat's (Big) E-mail"_s},
        Conversion{"title case skips words with digits", Title, u"3rd world"_s, u"3rd World"_s},
        Conversion{"title case after quotes", Title, u"'tis \u201Cword\u201D \"x\""_s,
                   u"'tis \u201CWord\u201D \"X\""_s},
        Conversion{"title case with hidden runs", Title, u"/y2a /y0b"_s, u"/y2A /y0B"_s},
        Conversion{"label title case",
                   [](const QString& t) { return TextCase::ToLabelTitleCase(t, 0, 0); },
                   u"part two"_s, u"Part Two"_s},
        Conversion{"initial cap past quotes", TextCase::ToInitialCap, u"\u201Capple\u201D"_s,
                   u"\u201CApple\u201D"_s},
        Conversion{"initial cap past hidden runs", TextCase::ToInitialCap, u"/y2x/y0apple"_s,
                   u"/y2x/y0Apple"_s},
        Conversion{"initial cap stops at a bracket", TextCase::ToInitialCap, u"(apple)"_s,
                   u"(apple)"_s},
        Conversion{"initial cap stops at a space", TextCase::ToInitialCap, u" apple"_s,
                   u" apple"_s},
        Conversion{"initial cap stops at a number", TextCase::ToInitialCap, u"3 apples"_s,
                   u"3 apples"_s},
        Conversion{"auto initial cap drops a leading colon", TextCase::ToAutoInitialCap,
                   u":apple"_s, u"apple"_s},
        Conversion{"auto initial cap", TextCase::ToAutoInitialCap, u"apple"_s, u"Apple"_s},
        Conversion{"first lower", [](const QString& t) { return TextCase::ToFirstLower(t, 0, 0); },
                   u"Apple Pie"_s, u"apple Pie"_s},
        Conversion{"first upper of a bracket changes nothing",
                   [](const QString& t) { return TextCase::ToFirstUpper(t, 0, 0); }, u"(apple)"_s,
                   u"(apple)"_s},
        Conversion{"first upper passes hidden runs",
                   [](const QString& t) { return TextCase::ToFirstUpper(t, 0, 0); },
                   u"/y2x/y0apple"_s, u"/y2x/y0Apple"_s}));

TEST(GalleyTextCaseEmpty, EveryRoutineReturnsEmpty) {
    for (const QString& r : {TextCase::ToUpper({}, 0, 0), TextCase::ToLower({}, 0, 0),
                             TextCase::ToChangedCase({}, 0, 0), TextCase::ToFirstUpper({}, 0, 0),
                             TextCase::ToFirstLower({}, 0, 0),
                             TextCase::ToTitleCase({}, 0, 0, true), TextCase::ToInitialCap({}),
                             TextCase::ToAutoInitialCap({}), TextCase::ToLabelTitleCase({}, 0, 0)})
        EXPECT_TRUE(r.isEmpty());
}

TEST(GalleyTextCaseSelection, ConvertsTheSelectedRunsOnly) {
    EXPECT_EQ(TextCase::ToLower(u"ABC DEF"_s, 4, 3), u"ABC def"_s);
    EXPECT_EQ(TextCase::ToUpper(u"abcdef"_s, 2, 2), u"abCDef"_s);
    // A selection covering a hidden run converts it too.
    EXPECT_EQ(TextCase::ToUpper(u"a/y2b/y0c"_s, 0, 3), u"A/y2B/y0C"_s);
    EXPECT_EQ(TextCase::ToChangedCase(u"abc"_s, 1, 1), u"aBc"_s);
    EXPECT_EQ(TextCase::ToFirstLower(u"Apple Pie"_s, 6, 3), u"Apple pie"_s);
    EXPECT_EQ(TextCase::ToFirstUpper(u"apple pie"_s, 6, 3), u"apple Pie"_s);
}

TEST(GalleyTextCaseSelection, TitleCaseLooksAtTheCharacterBeforeTheSelection) {
    EXPECT_EQ(TextCase::ToTitleCase(u"one two three"_s, 4, 3, false), u"one Two three"_s);
    EXPECT_EQ(TextCase::ToTitleCase(u"one two three"_s, 5, 2, false), u"one two three"_s);
    EXPECT_EQ(TextCase::ToTitleCase(u"one two three"_s, 0, 7, false), u"One Two three"_s);
}

} // namespace
