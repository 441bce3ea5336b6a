#pragma once

#include "core/time/civil_time.h"
#include "platform/local_clock.h"

namespace quorvel {

// The wall clock in the user's time zone, to the millisecond.
LocalMoment CurrentLocalMoment();

}  // namespace quorvel
