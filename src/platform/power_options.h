#pragma once

namespace quorvel {

class PowerOptions {
public:
    virtual ~PowerOptions() = default;

    // Opens the desktop's own power settings window and returns without waiting for it. False
    // when this desktop has no power settings program we know of, so nothing was opened.
    virtual bool OpenPowerOptions() = 0;
};

}  // namespace quorvel
