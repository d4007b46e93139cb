#include "core/format/ConflateDataCollection.h"
#include "platform/runtime/Error.h"

#include "tests/core/format/FormatTestSupport.h"
#include <QStringList>

#include <gtest/gtest.h>

using namespace Galley;

TEST(ConflateData, RangeTextParsesAndWritesBack) {
    struct Case {
        const char* text;
        qint32 range1;
        qint32 range2;
        const char* written;
    } cases[] = {
        {"5", 5, 0, "5"},     {"-5", 0, 5, "0-5"},
        {"5-", 5, 0, "5"},    {"1-99", 1, 99, "1-99"},
        {"1-2-3", 0, 0, "0"}, {"123456", 0, 0, "0"},
        {"12a", 0, 0, "0"},   {"1-123456", 0, 0, "0"},
        {"", 0, 0, "0"},      {"99999-99999", 99999, 99999, "99999-99999"},
        {"007", 7, 0, "7"},   {"123456789012", 0, 0, "0"},
        {" 5", 0, 0, "0"},
    };
    for (const auto& c : cases) {
        ConflateData rule;
        rule.SetRange("9-9");
        rule.SetRange(QString::fromUtf8(c.text));
        EXPECT_EQ(rule.Range1(), c.range1) << c.text;
        EXPECT_EQ(rule.Range2(), c.range2) << c.text;
        EXPECT_EQ(rule.Range(), QString::fromUtf8(c.written)) << c.text;
    }
}

TEST(ConflateDataCollection, ReadsFourAndThreeFieldRules) {
    ConflateDataCollection rules;
    rules.SetConflateDataFromString("1-99:1:0:2\t100-999:2:1");
    ASSERT_EQ(rules.Count(), 2);
    EXPECT_EQ(rules.Item(1)->Range1(), 1);
    EXPECT_EQ(rules.Item(1)->Rule(), coChangedPart);
    EXPECT_EQ(rules.Item(1)->MinDigits(), 2);
    EXPECT_EQ(rules.Item(2)->Rule(), coChangedPartUnlessOnlyOneSameDigit);
    EXPECT_EQ(rules.Item(2)->Repeat(), coRepeat100s);
    EXPECT_EQ(rules.Item(2)->MinDigits(), 0);
    EXPECT_EQ(rules.GetConflateDataAsString(), "1-99:1:0:2\t100-999:2:1:0");
}

TEST(ConflateDataCollection, DamagedTextsNeverFail) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"", ""},
        {"1-99", ""},                                         // no ":" at all: skipped
        {"1-99:x:1:1", "1-99:0:1:1"},                         // first rule: unread numbers are 0
        {"1-9:2:3:4\t10-99:x:y:z", "1-9:2:3:4\t10-99:2:3:4"}, // kept from the previous rule
        {"1-9:1:1:1:1\t5:1", ""},                             // five and two fields: skipped
        {"abc:1:0:0", "0:1:0:0"},                             // bad range: 0 and 0
        {"1:99999:0:0", "1:0:0:0"},                           // too large for 16 bits
        {"\t\t1:1:1:1", "1:1:1:1"},
    };
    for (const auto& c : cases) {
        ConflateDataCollection rules;
        rules.Add("7", coChangedPart, coRepeat1000s, 3);
        rules.SetConflateDataFromString(QString::fromUtf8(c.text));
        EXPECT_EQ(rules.GetConflateDataAsString(), QString::fromUtf8(c.written)) << c.text;
    }
}

TEST(ConflateDataCollection, PositionsAndTheirErrors) {
    ConflateDataCollection rules;
    rules.Add("1", coDontElide, coRepeatNone, 0);
    rules.Add("3", coDontElide, coRepeatNone, 0);
    rules.InsertAfter("2", coChangedPart, coRepeatNone, 0, 1);
    rules.InsertBefore("0", coChangedPart, coRepeatNone, 0, 1);
    QStringList ranges;
    for (const auto& rule : rules)
        ranges << rule->Range();
    EXPECT_EQ(ranges, (QStringList{"0", "1", "2", "3"}));
    rules.Remove(2);
    EXPECT_EQ(rules.Item(2)->Range(), "2");

    const auto expectIndexError = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "no index error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), platform::errSubscriptOutOfRange);
        }
    };
    expectIndexError([&] { rules.Item(0); });
    expectIndexError([&] { rules.Item(4); });
    expectIndexError([&] { rules.Remove(4); });
    expectIndexError([&] { rules.InsertAfter("9", coDontElide, coRepeatNone, 0, 0); });
    expectIndexError([&] { rules.InsertBefore("9", coDontElide, coRepeatNone, 0, 5); });
    EXPECT_EQ(rules.Count(), 3);
}
