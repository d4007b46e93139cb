#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Error, CarriesNumberSourceAndStandardDescription) {
    struct Case {
        int number;
        const char* description;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {12345, ""},
    };
    for (const auto& c : cases) {
        const Error e(c.number, QStringLiteral("Sorting"));
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Source(), QStringLiteral("Sorting"));
        EXPECT_EQ(e.Description(), QString::fromUtf8(c.description));
    }
    const Error own(1001, QStringLiteral("Labels"), QStringLiteral("That colour is in use."));
    EXPECT_EQ(own.Description(), QStringLiteral("That colour is in use."));
    EXPECT_STREQ(own.what(), "Error 1001 (Labels): That colour is in use.");
}
