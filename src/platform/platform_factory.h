#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/schedule/missed_tasks.h"
#include "platform/clock_changes.h"
#include "platform/lang_manager_store.h"
#include "platform/local_clock.h"
#include "platform/platform_services.h"
#include "platform/recording/request_log.h"
#include "platform/single_instance.h"
#include "platform/time_server_fetch.h"

namespace quorvel {

enum class PlatformBackend {
    Linux,      // carry requests out
    Recording,  // log requests instead (tests, dry runs)
};

struct PlatformChoice {
    PlatformBackend backend = PlatformBackend::Linux;
    // Where the recording backend appends its lines; empty means standard error.
    std::string requestLogFile;
};

struct PlatformBuild {
    std::optional<PlatformServices> services;
    std::string error;  // why there are no services, for the user
};

PlatformBuild BuildPlatformServices(const PlatformChoice& choice, const RequestLog::Clock& clock);

// The one-copy-per-data-folder rule for `dataDir`, its hand-off socket in the user's runtime
// folder ($XDG_RUNTIME_DIR) or a fallback. The same for every backend: a dry run must not fire
// the tasks of a copy that runs for real either.
std::unique_ptr<SingleInstance> CreateSingleInstance(const QString& dataDir);

// The wall clock in the user's time zone, to the millisecond.
LocalClock SystemLocalClock();

// The language choice the maker's programs share, kept in the INI file at `path`; an empty path
// means the usual place in the user's configuration folder.
std::shared_ptr<LangManagerStore> CreateLangManagerStore(const std::string& path = {});

// Reads an RFC 868 time server on its usual port.
TimeServerFetch SystemTimeServerFetch();

// Reports settings of the clock and changes of the time zone as they happen.
std::shared_ptr<ClockChanges> CreateClockChanges();

// The process's own time zone, for dating what passed while the program did not look.
std::shared_ptr<const LocalZone> CreateLocalZone();

}  // namespace quorvel
