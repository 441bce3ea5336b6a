#pragma once

#include "core/schedule/missed_tasks.h"

namespace quorvel {

// The process's own time zone (TZ, else /etc/localtime), read through the C library, for dating
// missed occurrences on the wall clock.
class SystemLocalZone final : public LocalZone {
public:
    std::optional<std::int64_t> UtcOf(const LocalMoment& local) const override;
    LocalMoment LocalOf(std::int64_t utc) const override;
};

}  // namespace quorvel
