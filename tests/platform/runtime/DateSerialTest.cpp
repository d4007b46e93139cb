#include "platform/runtime/DateSerial.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DateSerial, KnownDays) {
    struct Case {
        QDateTime when;
        double serial;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1899, 12, 31), QTime(12, 0)), 1.5},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2},
        {QDateTime(QDate(2000, 1, 1), QTime(6, 0)), 36526.25},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(2026, 12, 14), QTime(18, 0)), 46370.75},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ToDateSerial(c.when), c.serial) << c.when.toString().toStdString();
        EXPECT_EQ(FromDateSerial(c.serial), c.when) << c.serial;
    }
}

TEST(DateSerial, SecondsSurviveTheRoundTrip) {
    const QDateTime t(QDate(2024, 2, 29), QTime(23, 59, 59));
    EXPECT_EQ(FromDateSerial(ToDateSerial(t)), t);
}

TEST(Clock, CanBeReplacedAndRestored) {
    const QDateTime fixed(QDate(2020, 5, 1), QTime(9, 30));
    SetClock([&] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    SetClock({});
    EXPECT_NE(Now(), fixed);
}
