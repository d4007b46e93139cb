#include "platform/runtime/DateSerial.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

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

// Reading the same stamps again and again, interleaved with more others than are kept at a time,
// each serial still gives its own date and time.
TEST(DateSerial, ASerialReadAgainAmongOthersGivesItsOwnDate) {
    std::vector<std::pair<double, QDateTime>> stamps;
    for (int i = 0; i < 20; ++i) {
        const QDateTime when(QDate(2026, 3, 1 + i), QTime(i, 59 - i, i % 60, 125 * (i % 8)));
        stamps.emplace_back(ToDateSerial(when), when);
    }
    stamps.emplace_back(-0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    stamps.emplace_back(-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    for (const size_t stride : {1, 3, 7, 1}) {
        for (size_t n = 0, i = 0; n < stamps.size(); ++n, i = (i + stride) % stamps.size()) {
            const QDateTime read = FromDateSerial(stamps[i].first);
            EXPECT_EQ(read, stamps[i].second) << stamps[i].first;
            EXPECT_EQ(read.date(), stamps[i].second.date()) << stamps[i].first;
            EXPECT_EQ(read.time(), stamps[i].second.time()) << stamps[i].first;
            EXPECT_EQ(read.timeSpec(), Qt::LocalTime);
            // The same serial twice in a row as well.
            EXPECT_EQ(FromDateSerial(stamps[i].first), read);
        }
    }
}

TEST(Clock, CanBeReplacedAndRestored) {
    const QDateTime fixed(QDate(2020, 5, 1), QTime(9, 30));
    SetClock([&] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    SetClock({});
    EXPECT_NE(Now(), fixed);
}
