#pragma once

#include <QDateTime>
#include <functional>

namespace platform {

// Date serials: whole days since 1899-12-30, the time of day as the fraction. Before that day
// the fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00). Local time,
// rounded to the millisecond.
double ToDateSerial(const QDateTime& dateTime);
QDateTime FromDateSerial(double serial);

// Makes local-time conversions read the zone once instead of checking /etc/localtime on every
// call (the C library does that while TZ is unset). Call at start-up, before threads start.
void CacheLocalTimeZone();

// The current local time; tests replace the clock so that stamps are predictable.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock); // an empty function restores the system clock

} // namespace platform
