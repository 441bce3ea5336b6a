#include "platform/linux/local_zone.h"

#include <stdlib.h>
#include <time.h>

namespace quorvel {

namespace {

// The file the C library falls back to; the leading colon names a file rather than a rule.
constexpr const char* kPinnedZone = ":/etc/localtime";

bool g_pinned = false;

}  // namespace

void PinLocalZone()
{
    if (::getenv("TZ") != nullptr) {
        return;
    }
    ::setenv("TZ", kPinnedZone, 1);
    ::tzset();
    g_pinned = true;
}

void RereadLocalZone()
{
    if (!g_pinned) {
        return;
    }
    // Unset, the zone file is read again; pinned to the same name afterwards, that reading stays.
    ::unsetenv("TZ");
    ::tzset();
    ::setenv("TZ", kPinnedZone, 1);
    ::tzset();
}

}  // namespace quorvel
