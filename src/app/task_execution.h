#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

#include "core/tasks/task_record.h"
#include "core/time/time_format.h"
#include "platform/local_clock.h"
#include "platform/platform_services.h"
#include "ui/executor/connection_dialer.h"
#include "ui/modal/lazy_window.h"

class TLangMgr;

namespace quorvel {

class ActionRunner;
class ModalHost;
class SettingsStore;
class TaskExecutor;
class TMainForm;
class TMessageForm;
class TRasDialerForm;

// The windows and services that carry out fired tasks, and their hook-up to the main window:
// the connection window, the platform steps with their stand-by and hibernate timers, the one
// message window and the executor that opens the reminders. Outlives the main window. The two
// windows are made when first needed.
class TaskExecution {
public:
    TaskExecution(TLangMgr& langMgr, const ModalHost& modal, const SettingsStore& settings,
                  const PlatformServices& platform, QString dataDir, TimeFormat format, LocalClock clock);
    ~TaskExecution();
    TaskExecution(const TaskExecution&) = delete;
    TaskExecution& operator=(const TaskExecution&) = delete;

    // For the main window's hooks: carries out the task at a 1-based position once attached.
    std::function<void(std::size_t position)> ExecuteTaskHook();
    // For the main window's hooks: carries out a task whose occurrence passed unseen.
    std::function<void(const TaskRecord& record, const LocalMoment& due)> RunMissedTaskHook();

    // Reaches the main window's schedule, task list and rebuild from now on.
    void Attach(TMainForm& mainForm);

    TMessageForm& MessageForm();
    // The "Connection" window, which the executor and the reminders dial through.
    TRasDialerForm& ConnectionForm();
    TaskExecutor* Executor() const { return m_executor.get(); }

private:
    TLangMgr& m_langMgr;
    const ModalHost& m_modal;
    QString m_dataDir;
    TimeFormat m_format;
    LocalClock m_clock;
    LazyWindow<TRasDialerForm> m_connectionForm;
    // Dials through the connection window, making it first when a task is the first to ask.
    class ConnectionOnFirstUse final : public ConnectionDialer {
    public:
        explicit ConnectionOnFirstUse(LazyWindow<TRasDialerForm>& form) : m_form(form) {}
        bool AutoConnect() const override;
        void DialConnection() override;

    private:
        LazyWindow<TRasDialerForm>& m_form;
    };
    ConnectionOnFirstUse m_dialer{m_connectionForm};
    std::unique_ptr<ActionRunner> m_actions;
    LazyWindow<TMessageForm> m_messageForm;
    std::unique_ptr<TaskExecutor> m_executor;
};

}  // namespace quorvel
