#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/platform_services.h"
#include "platform/recording/request_log.h"
#include "platform/single_instance.h"

namespace quorvel {

struct StartUp {
    bool proceed = false;  // false: end the process now with exitCode
    int exitCode = 0;
    QString dataDir;
    // Files of the data folder changed before this moment are not this process's.
    std::chrono::system_clock::time_point startedAt;
    // Claimed as the first copy; it takes later starts' hand-offs once the program accepts them.
    std::unique_ptr<SingleInstance> singleInstance;
    std::optional<PlatformServices> services;
};

// Everything before the first window: the command line, DataDir, the single-instance claim and
// the platform services. A later start hands over here, before any display or plugin is touched.
// Help, version and the --list schedule go to `out`, errors to `err`; an error gives exit code 1.
// `clock` stamps recorded requests and gives --list its moment when none is named.
StartUp PrepareStartUp(const QStringList& arguments, QTextStream& out, QTextStream& err,
                       const RequestLog::Clock& clock);

}  // namespace quorvel
