#pragma once

#include <string>
#include <vector>

#include "core/commands/task_command_host.h"
#include "core/schedule/schedule_build.h"
#include "core/text/lang_lookup.h"
#include "core/time/civil_time.h"
#include "core/time/time_format.h"

namespace quorvel {

// task.dat itself, for a command given while no copy of the program runs. The caller holds the
// single-instance claim, so nothing else writes the file meanwhile. Tasks cannot be run here.
class FileTaskHost final : public TaskCommandHost {
public:
    // Reads the file at once; `lang` must outlive the host.
    FileTaskHost(std::string dataDir, const LocalMoment& now, TimeFormat format, const LangLookup& lang);

    std::vector<std::string> TaskLines() const override { return m_build.taskLines; }
    const ScheduleTable& Table() const override { return m_build.table; }
    std::string TaskFileProblem() const override { return m_build.loadError; }
    TaskFileSaveResult SaveTaskLines(const std::vector<std::string>& lines) override;
    void RebuildSchedule() override;
    bool RunTask(const std::string&) override { return false; }

private:
    std::string m_dataDir;
    LocalMoment m_now;
    TimeFormat m_format;
    const LangLookup& m_lang;
    ScheduleBuild m_build;
};

}  // namespace quorvel
