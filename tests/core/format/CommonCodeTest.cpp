#include "core/format/CommonCode.h"
#include "platform/runtime/Error.h"

#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>

using namespace Galley::CommonCode;

TEST(CommonCode, StyledLeftKeepsTheCodesOfWhatStays) {
    EXPECT_EQ(StyledLeft("/b1Smith/b0, John", 5), "/b1Smith/b0");
    EXPECT_EQ(StyledLeft("/b1Smith/b0, John", 0), "");
    EXPECT_EQ(StyledLeft("/b1Smith/b0, John", -3), "");
    EXPECT_EQ(StyledLeft("/b1Smith/b0, John", 100), "/b1Smith/b0, John");
    EXPECT_EQ(StyledLeft("ab/i1cd/i0ef", 3), "ab/i1c/i0");
}

TEST(CommonCode, StyledRightKeepsTheCodesOfWhatStays) {
    EXPECT_EQ(StyledRight("Smith, /i1John/i0", 4), "/i1John/i0");
    EXPECT_EQ(StyledRight("Smith, /i1John/i0", 0), "");
    EXPECT_EQ(StyledRight("Smith, /i1John/i0", 11), "Smith, /i1John/i0");
    EXPECT_EQ(StyledRight("ab/i1cd/i0ef", 3), "/i1d/i0ef");
}

TEST(CommonCode, Stuff) {
    EXPECT_EQ(Stuff("abcdef", 3, 2, "XY"), "abXYef");
    EXPECT_EQ(Stuff("abcdef", 3, 0, "XY"), "abXYcdef");
    EXPECT_EQ(Stuff("abcdef", 3, 2, ""), "abef");
    EXPECT_EQ(Stuff("abcdef", 7, 0, "!"), "abcdef!");
    struct Case {
        qint16 start;
        qint16 length;
    } bad[] = {{0, 1}, {5, 3}, {8, 0}, {2, -1}};
    for (const auto& c : bad) {
        try {
            Stuff("abcdef", c.start, c.length, "X");
            ADD_FAILURE() << c.start << "," << c.length;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), platform::errInvalidProcedureCall);
        }
    }
}

TEST(CommonCode, GetDelimitedField) {
    EXPECT_EQ(GetDelimitedField("a::b::c", 2, "::"), "b");
    EXPECT_EQ(GetDelimitedField("a::b::c", 4, "::"), "");
    EXPECT_EQ(GetDelimitedField("abc", 1, ","), "abc");
    EXPECT_EQ(GetDelimitedField("", 1, ","), "");
    EXPECT_EQ(GetDelimitedField("a,,c", 2, ","), "");
    try {
        GetDelimitedField("abc", 0, ",");
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errSubscriptOutOfRange);
    }
}
