#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "core/schedule/missed_catch_up.h"
#include "core/text/lang_lookup.h"
#include "ui/main/main_form_services.h"
#include "ui/schedule/last_seen_file.h"

class QTimer;

namespace quorvel {

class Scheduler;
class TaskListHost;

// With "Run missed tasks when the computer is back" on: remembers when the program last saw the
// clock run (once a minute, when the machine is about to sleep and at the end), and on CatchUp runs
// each task that fell due since then, within the limit, once. Core decides which tasks and how a
// missed power or session action is held back; this carries it out. Nothing goes to task.dat.
class MissedTaskCatchUp final : public QObject {
    Q_OBJECT

public:
    // `services`, `schedule`, `lang` and `taskList` outlive this object. `lang` is the main
    // window's section, for the mark of a late run.
    MissedTaskCatchUp(const MainFormServices& services, Scheduler& schedule, const LangLookup& lang,
                      TaskListHost& taskList);
    // Remembers the moment once more: the end of the program is a moment it saw.
    ~MissedTaskCatchUp() override;

    // At start, after a resume and after the clock jumped: runs what was missed since the moment
    // remembered, then remembers now.
    void CatchUp();
    // Keeps the moment the clock has run to (the minute timer, the sleep notice, the end).
    void Remember();

    // The minute timer, for tests.
    QTimer* MinuteTimer() const { return m_minute; }

private:
    bool Enabled() const;
    std::optional<std::int64_t> NowUtc() const;
    void Forget();
    void Keep(const SeenMark& mark);

    const MainFormServices& m_services;
    Scheduler& m_schedule;
    const LangLookup& m_lang;
    TaskListHost& m_taskList;
    LastSeenFile m_file;
    QTimer* m_minute = nullptr;
    std::optional<SeenMark> m_mark;
    bool m_running = false;
};

}  // namespace quorvel
