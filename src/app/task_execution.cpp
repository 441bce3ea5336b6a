#include "app/task_execution.h"

#include "ui/dialup/ras_dialer_form.h"
#include "ui/executor/action_runner.h"
#include "ui/executor/task_executor.h"
#include "ui/main/main_form.h"
#include "ui/message/message_form.h"
#include "ui/schedule/schedule_runner.h"
#include "ui/tray/tray_icon.h"

namespace quorvel {

TaskExecution::TaskExecution(TLangMgr& langMgr, const ModalHost& modal, const SettingsStore& settings,
                             const PlatformServices& platform, QString dataDir, TimeFormat format,
                             LocalClock clock)
    : m_langMgr(langMgr),
      m_modal(modal),
      m_dataDir(std::move(dataDir)),
      m_format(std::move(format)),
      m_clock(std::move(clock)),
      m_connectionForm([&langMgr, &modal, &settings, dialUp = platform.dialUp] {
          return std::make_unique<TRasDialerForm>(langMgr, modal, settings, dialUp);
      }),
      m_actions(std::make_unique<ActionRunner>(platform, m_dialer, m_dataDir)),
      m_messageForm([&langMgr] { return std::make_unique<TMessageForm>(langMgr); })
{
}

TMessageForm& TaskExecution::MessageForm()
{
    return m_messageForm.Get();
}

TRasDialerForm& TaskExecution::ConnectionForm()
{
    return m_connectionForm.Get();
}

bool TaskExecution::ConnectionOnFirstUse::AutoConnect() const
{
    return m_form.Get().AutoConnect();
}

void TaskExecution::ConnectionOnFirstUse::DialConnection()
{
    m_form.Get().DialConnection();
}

// Reminders go first: they act through the runner and the dialer.
TaskExecution::~TaskExecution()
{
    m_executor.reset();
}

std::function<void(std::size_t position)> TaskExecution::ExecuteTaskHook()
{
    return [this](std::size_t position) {
        if (m_executor) {
            m_executor->ExecuteTask(position);
        }
    };
}

std::function<void(const TaskRecord& record, const LocalMoment& due)> TaskExecution::RunMissedTaskHook()
{
    return [this](const TaskRecord& record, const LocalMoment& due) {
        if (m_executor) {
            m_executor->ExecuteMissedTask(record, due);
        }
    };
}

void TaskExecution::Attach(TMainForm& mainForm)
{
    // The runner stops the tick before a task's actions and rebuilds after them itself.
    m_executor = std::make_unique<TaskExecutor>(
        ExecutorContext{m_langMgr, m_modal, *m_actions, mainForm.Runner(), m_dataDir, m_format, m_clock, {}},
        m_messageForm);
    // A reminder hidden by its title bar still acts at zero: the tray tells when, and a click on
    // it brings the reminder back.
    QObject::connect(m_executor.get(), &TaskExecutor::RemindersHintChanged, &mainForm.Tray(),
                     &TrayIcon::SetRemindersHint);
    QObject::connect(&mainForm.Tray(), &TrayIcon::Clicked, m_executor.get(),
                     &TaskExecutor::ShowHiddenReminders);
}

}  // namespace quorvel
