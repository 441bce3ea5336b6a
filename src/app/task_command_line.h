#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "core/time/time_format.h"
#include "platform/local_clock.h"
#include "platform/single_instance.h"

class TLangMgr;

namespace quorvel {

class ScheduleRunner;
struct PlatformServices;

// `quorvel task ...`: parses `arguments` (the words after "task"); with a copy of the program
// running on `dataDir` the copy carries the command out, otherwise this process does, on task.dat
// under the single-instance claim. Prints what the command says to `out` and `err`; returns the
// exit code (0 done, 2 bad input, 1 failed; nothing changed unless 0).
int RunTaskCommandLine(const QString& dataDir, const QStringList& arguments, QTextStream& out,
                       QTextStream& err, const LocalClock& clock);

// The running copy's side: answers task requests from later processes on its task list, with the
// window's texts and the platform's wake check.
SingleInstance::RequestHandler TaskCommandRequestHandler(ScheduleRunner& runner, const TLangMgr& langMgr,
                                                         const PlatformServices& platform, TimeFormat format,
                                                         LocalClock clock);

}  // namespace quorvel
