#pragma once

namespace quorvel {

// The C library reads the zone file again, with a stat of it, at every local time conversion
// while TZ is unset. Pinning TZ to that same file makes it read once; a zone or clock change
// calls RereadLocalZone. A TZ the user set is left as it is.
void PinLocalZone();
void RereadLocalZone();

}  // namespace quorvel
