/*
 * Implements the executor test harness. ManualTicks hands out timers whose state lives in shared
 * Timer records, which the test can inspect and fire. FakeTaskList forwards to the harness fields
 * and records stops and rebuilds in the platform log. ExecutorHarness answers every box with OK
 * and rebuilds the schedule from task.dat in its temporary directory at the fixed `now`.
 */
#include "executor_harness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>

#include "core/tasks/task_file.h"
#include "core/text/lang_lookup.h"

namespace quorvel::test {
namespace {

class ManualTimer final : public CountdownTimer {
public:
    explicit ManualTimer(std::shared_ptr<ManualTicks::Timer> state) : m_state(std::move(state)) {}
    void Start(std::function<void()> onTick) override
    {
        m_state->onTick = std::move(onTick);
        m_state->active = true;
        ++m_state->starts;
    }
    void Stop() override { m_state->active = false; }
    bool IsActive() const override { return m_state->active; }
    // Clearing both fields makes any later Tick on this index do nothing, since Tick needs both to
    // be set.
    ~ManualTimer() override
    {
        m_state->active = false;
        m_state->onTick = nullptr;
    }

private:
    std::shared_ptr<ManualTicks::Timer> m_state;
};

}  // namespace

CountdownTimerFactory ManualTicks::Factory()
{
    // The QObject argument is ignored; each call appends a record, so a timer's index is its order
    // of creation.
    return [this](QObject&) {
        m_timers.push_back(std::make_shared<Timer>());
        return std::make_unique<ManualTimer>(m_timers.back());
    };
}

void ManualTicks::Tick(std::size_t index, int times)
{
    for (int i = 0; i < times; ++i) {
        // at() throws for an index with no timer. Because `active` is checked on every pass, a
        // tick that stops the timer ends the remaining ticks.
        const std::shared_ptr<Timer> timer = m_timers.at(index);
        if (timer->active && timer->onTick) {
            // A copy: the tick may end the reminder and with it the timer.
            const std::function<void()> onTick = timer->onTick;
            onTick();
        }
    }
}

ExecutorHarness::ExecutorHarness()
{
    modal.SetBoxHook([this](QMessageBox& box) {
        boxes << box.text();
        return int(QMessageBox::Ok);
    });
    // The log is cleared after construction, so each test's request list starts empty.
    Rebuild();
    platform.log->ClearLines();
}

ExecutorContext ExecutorHarness::Context()
{
    // The clock lambda reads `now` on each call, so a test can move time after taking the context.
    return ExecutorContext{
        langMgr, modal, actions, taskList, m_dir.path(), format, [this] { return now; }, ticks.Factory()};
}

std::vector<std::string> FakeTaskList::TaskLines() const
{
    return m_harness.build.taskLines;
}

const ScheduleTable& FakeTaskList::Table() const
{
    return m_harness.build.table;
}

std::string FakeTaskList::TaskFileProblem() const
{
    return m_harness.taskFileProblem;
}

TaskFileSaveResult FakeTaskList::SaveTaskLines(const std::vector<std::string>& lines)
{
    // A non-empty taskFileProblem makes every save fail with that text and leaves task.dat
    // untouched.
    if (!m_harness.taskFileProblem.empty()) {
        return {m_harness.taskFileProblem};
    }
    return SaveTaskFile(m_harness.DataDir().toStdString(), lines);
}

void FakeTaskList::StopTick()
{
    m_harness.platform.log->Record("[StopTick]");
}

void FakeTaskList::RebuildSchedule()
{
    m_harness.platform.log->Record("[RebuildSchedule]");
    m_harness.Rebuild();
}

void FakeTaskList::SelectTaskAt(const std::string& timeText)
{
    m_harness.selected.push_back(timeText);
}

void ExecutorHarness::WriteTasks(const std::vector<std::string>& lines)
{
    // On a failed save, the ASSERT returns from this function before the rebuild.
    ASSERT_EQ(SaveTaskFile(m_dir.path().toStdString(), lines).error, "");
    Rebuild();
}

std::string ExecutorHarness::TaskFile() const
{
    QFile file(QString::fromStdString(TaskFilePath(m_dir.path().toStdString())));
    if (!file.open(QIODevice::ReadOnly)) {
        return "<none>";
    }
    return file.readAll().toStdString();
}

void ExecutorHarness::Rebuild()
{
    // Uses the current `now`, so a test that moves the clock must call Rebuild to see the schedule
    // at the new time.
    build = BuildScheduleFromFile(m_dir.path().toStdString(), now, format, EnglishLookup(), "");
}

}  // namespace quorvel::test
