#include "platform/runtime/DateSerial.h"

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

QDateTime FromDateSerial(double serial) {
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
