#include "platform/linux/precise_wait.h"

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>

namespace quorvel {
namespace {

// How early the sleep ends: more than a wake-up usually runs late on a busy machine, little
// enough that the rest costs next to no processor time.
constexpr std::chrono::microseconds kSpinMargin{300};

}  // namespace

void WaitUntil(std::chrono::steady_clock::time_point moment)
{
    const auto sleepUntil = moment - kSpinMargin;
    if (std::chrono::steady_clock::now() < sleepUntil) {
        const auto since =
            std::chrono::duration_cast<std::chrono::nanoseconds>(sleepUntil.time_since_epoch());
        timespec until{};
        until.tv_sec = time_t(since.count() / 1000000000);
        until.tv_nsec = long(since.count() % 1000000000);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
    }
    // Not yielding: on a busy machine a yield can give the processor away for a whole slice.
    while (std::chrono::steady_clock::now() < moment) {
    }
}

void WakeThreadPrecisely()
{
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

}  // namespace quorvel
