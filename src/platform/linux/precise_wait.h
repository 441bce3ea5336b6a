#pragma once

#include <chrono>

namespace quorvel {

// Returns at `moment` of the monotonic clock: sleeps until just before it, then waits the last
// fraction without sleeping, so the moment is met to well under a millisecond while the thread
// stays idle nearly all the time. A moment already past returns at once.
void WaitUntil(std::chrono::steady_clock::time_point moment);

// Asks the kernel to wake the calling thread's sleeps on time rather than batch them.
void WakeThreadPrecisely();

}  // namespace quorvel
