/*
 * Reads the current local date and time from Qt and copies it field by field into a LocalMoment,
 * keeping the milliseconds apart from the time of day.
 */
#include "platform/linux/local_clock.h"

#include <QDateTime>

namespace quorvel {

LocalMoment CurrentLocalMoment()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return LocalMoment{Date{date.year(), date.month(), date.day()},
                       TimeOfDay{time.hour(), time.minute(), time.second()}, time.msec()};
}

}  // namespace quorvel
