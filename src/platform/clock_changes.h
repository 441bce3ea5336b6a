#pragma once

#include <functional>

namespace quorvel {

// Tells the program the moment it happens that the wall clock or the time zone no longer runs on
// from where it was: the clock was set (by hand, by time synchronisation, or stepped on resume)
// or the local zone changed. The schedule is dated anew then, instead of being watched for it.
class ClockChanges {
public:
    virtual ~ClockChanges() = default;

    // Called on the user-interface thread; an empty handler stops the calls.
    virtual void SetClockChangedHandler(std::function<void()> changed) = 0;
};

}  // namespace quorvel
