#include "platform/runtime/DateSerial.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

std::function<QDateTime()>& clockSlot() {
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

double ToDateSerial(const QDateTime& dateTime) {
    const double days = double(kEpoch.daysTo(dateTime.date()));
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    return days >= 0 ? days + fraction : days - fraction;
}

namespace {

QDateTime ConvertDateSerial(double serial) {
    double whole = std::trunc(serial);
    double fraction = std::fabs(serial - whole);
    qint64 ms = qint64(std::llround(fraction * double(kMsPerDay)));
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        whole += serial < 0 ? -1 : 1;
    }
    const QDate date = kEpoch.addDays(qint64(whole));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace

QDateTime FromDateSerial(double serial) {
    // The same few stamps are read again and again (a record's dates, a run of records added
    // together): the local date and time of the last serials are kept, as a conversion finds
    // the zone's offset anew each time. A serial is kept by its bits, so it gives exactly what
    // it gave before.
    struct Kept {
        quint64 bits = 0;
        QDateTime value;
    };
    constexpr int kKept = 8;
    thread_local Kept kept[kKept];
    thread_local int next = 0;
    thread_local int filled = 0;
    const quint64 bits = std::bit_cast<quint64>(serial);
    for (int i = 0; i < filled; ++i)
        if (kept[i].bits == bits) return kept[i].value;
    Kept& slot = kept[next];
    slot = {bits, ConvertDateSerial(serial)};
    next = (next + 1) % kKept;
    filled = std::max(filled, next == 0 ? kKept : next);
    return slot.value;
}

void CacheLocalTimeZone() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

QDateTime Now() {
    const auto& clock = clockSlot();
    return clock ? clock() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock) {
    clockSlot() = std::move(clock);
}

} // namespace platform
