/*
 * Serves task commands straight from task.dat at the moment passed in. The constructor reads and
 * builds the schedule at once, and RebuildSchedule reads the file again. SaveTaskLines refuses
 * while the last read reported a load error, so a file that could not be read is never
 * overwritten.
 */
#include "core/commands/file_task_host.h"

#include "core/tasks/task_file.h"

namespace quorvel {

FileTaskHost::FileTaskHost(std::string dataDir, const LocalMoment& now, TimeFormat format,
                           const LangLookup& lang)
    : m_dataDir(std::move(dataDir)), m_now(now), m_format(std::move(format)), m_lang(lang)
{
    RebuildSchedule();
}

TaskFileSaveResult FileTaskHost::SaveTaskLines(const std::vector<std::string>& lines)
{
    if (!m_build.loadError.empty()) {
        return {"task.dat could not be read: " + m_build.loadError};
    }
    return SaveTaskFile(m_dataDir, lines);
}

void FileTaskHost::RebuildSchedule()
{
    m_build = BuildScheduleFromFile(m_dataDir, m_now, m_format, m_lang, {});
}

}  // namespace quorvel
