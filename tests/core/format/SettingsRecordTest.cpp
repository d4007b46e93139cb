#include "core/format/SettingsRecord.h"

#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>

using namespace Galley;

TEST(ParseBoolean, NamesNumbersAndDefaults) {
    struct Case {
        const char* text;
        bool Default;
        bool expected;
    } cases[] = {
        {"1", false, true},      {"-1", false, true},   {"TRUE", false, true},
        {"true", false, true},   {"0", true, false},    {"false", true, false},
        {"False", true, false},  {"2.5", false, true},  {" 0 ", true, false},
        {"yes", true, true},     {"yes", false, false}, {"", true, true},
        {"", false, false},      {"abc", true, true},   {"abc", false, false},
        {"Truex", false, false}, {"0x1", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseBoolean(QString::fromUtf8(c.text), c.Default), c.expected)
            << c.text << " default " << c.Default;
}

TEST(FieldConversion, PlainBooleanFailsOnOtherText) {
    EXPECT_TRUE(TextToBoolean("tRUe"));
    EXPECT_FALSE(TextToBoolean("0"));
    for (const char* text : {"", "yes", "abc"}) {
        try {
            TextToBoolean(QString::fromUtf8(text));
            ADD_FAILURE() << "no failure for " << text;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), platform::errTypeMismatch) << text;
        }
    }
}

TEST(FieldConversion, IntegersRoundHalvesToEvenAndMustFit) {
    struct Case {
        const char* text;
        int error; // 0: reads as `value`
        qint32 value;
    } int16Cases[] = {
        {"12", 0, 12},
        {"-7", 0, -7},
        {"2.5", 0, 2},
        {"3.5", 0, 4},
        {"32767", 0, 32767},
        {"32768", platform::errOverflow, 0},
        {"-32769", platform::errOverflow, 0},
        {"", platform::errTypeMismatch, 0},
        {"12a", platform::errTypeMismatch, 0},
        {"abc", platform::errTypeMismatch, 0},
    };
    for (const auto& c : int16Cases) {
        try {
            EXPECT_EQ(TextToInt16(QString::fromUtf8(c.text)), c.value) << c.text;
            EXPECT_EQ(c.error, 0) << c.text;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), c.error) << c.text;
        }
    }
    EXPECT_EQ(TextToInt32(u"32768"), 32768);
    EXPECT_THROW(TextToInt32(u"2147483648"), platform::Error);
}

TEST(FieldConversion, DecimalsReadWithEitherSeparator) {
    EXPECT_FLOAT_EQ(TextToSingle(u"0.08"), 0.08f);
    EXPECT_THROW(TextToSingle(u"0,08"), platform::Error);
    EXPECT_THROW(TextToSingle(u"1e300"), platform::Error);
    tests::LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FLOAT_EQ(TextToSingle(u"0,08"), 0.08f);
    EXPECT_FLOAT_EQ(TextToSingle(u"0.08"), 0.08f);
    EXPECT_EQ(TextToInt16(u"1,5"), 2);
}

// A single-precision field never takes a value it cannot hold: "1e999" once became an infinity,
// stored as "Infinity", which could not be read back.
TEST(FieldConversion, SinglesRefuseValuesBeyondTheirRange) {
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"1e999", platform::errOverflow},        {"-1e999", platform::errOverflow},
        {"1e39", platform::errOverflow},         {"1e300", platform::errOverflow},
        {"Infinity", platform::errTypeMismatch}, {"NaN", platform::errTypeMismatch},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        try {
            TextToSingle(text);
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), c.error) << c.text;
        }
        float member = 1.5f;
        RecordReader(text, "<R>", 1, ReaderKind::Tolerant, "Test").Single(0, member);
        EXPECT_EQ(member, 1.5f) << c.text;
    }
    EXPECT_FLOAT_EQ(TextToSingle(u"3.4e38"), 3.4e38f);
}

TEST(RecordReader, TolerantSkipsAndStrictStops) {
    struct Members {
        qint16 number = 5;
        bool flag = true;
        QString text = "kept";
    };
    const QString record = QStringLiteral("x<R>maybe<R>new");

    Members tolerant;
    const RecordReader t(record, "<R>", 3, ReaderKind::Tolerant, "Test");
    t.Int16(0, tolerant.number);
    t.Boolean(1, tolerant.flag);
    t.Text(2, tolerant.text);
    EXPECT_EQ(tolerant.number, 5);
    EXPECT_TRUE(tolerant.flag);
    EXPECT_EQ(tolerant.text, "new");

    Members strict;
    const RecordReader s(record, "<R>", 3, ReaderKind::Strict, "Test");
    try {
        s.Int16(0, strict.number);
        ADD_FAILURE() << "strict reader did not stop";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errTypeMismatch);
        EXPECT_EQ(e.Source(), "Test");
    }
}
