// The main window's view of the schedule: it shows what the runner reports, and keeps the names
// other code and the language files address.

#include "ui/main/main_form.h"
#include "ui/main/task_list_model.h"
#include "ui/main/task_list_view.h"
#include "ui/schedule/schedule_runner.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {

namespace {

QColor InactiveTaskColour(const QColor& text, const QColor& base)
{
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                  (text.blue() + base.blue()) / 2);
}

}  // namespace

void TMainForm::BuildScheduleRunner()
{
    m_runner = new ScheduleRunner(m_services, Lookup(), this);
    if (m_taskList != nullptr) {
        m_runner->ShowIn(*m_taskList);
    }
    connect(m_runner, &ScheduleRunner::TableChanged, this, &TMainForm::FillTaskList);
    connect(m_runner, &ScheduleRunner::TrayHintChanged, this, &TMainForm::SetTrayHint);
    connect(m_runner, &ScheduleRunner::TaskFileUnreadable, this, &TMainForm::ReportTaskFileUnreadable);
}

void TMainForm::FillTaskList()
{
    if (m_taskList == nullptr) {
        // Filled when the pages are made; the menus' commands follow the tasks meanwhile.
        UpdateTaskCommandStates();
        return;
    }
    TaskListModel& rows = m_taskList->Rows();
    const ScheduleTable& table = Schedule().Table();
    if (table.Empty()) {
        // Only a note: there is nothing to select, edit or delete, and no row to move to. Written
        // in the ordinary colour, so it does not read as a task that will not fire.
        rows.ShowNote(LangStr(QStringLiteral("NoTask"), QStringLiteral("No Task.")),
                      m_taskList->palette().brush(QPalette::Active, QPalette::Text));
        UpdateTaskCommandStates();
        return;
    }
    // Tasks that will not fire (passed, or not enabled) are greyed; their texts say why. Half way
    // between text and background: the style's disabled grey is too faint to read on white.
    const QPalette& palette = m_taskList->palette();
    rows.ShowTable(table,
                   QBrush(InactiveTaskColour(palette.color(QPalette::Text), palette.color(QPalette::Base))),
                   [this](const ScheduleRow& row) { return Schedule().LateMark(row, Lookup()); });
    UpdateTaskCommandStates();
    // A fresh list starts on its first task, so Edit and Delete always have a row to work on.
    m_taskList->setCurrentRow(0);
}

void TMainForm::ReportTaskFileUnreadable(const QString& reason)
{
    Tell(LangStr(QStringLiteral("TaskFileUnreadable"),
                 QStringLiteral("The scheduled tasks could not be read, so none of them is shown or "
                                "carried out. The task file is left as it is.")) +
         QStringLiteral("\n\n") + reason);
}

void TMainForm::RebuildSchedule()
{
    m_runner->RebuildSchedule();
}

void TMainForm::dodo(std::size_t position)
{
    m_runner->dodo(position);
}

void TMainForm::Timer1Timer()
{
    m_runner->Timer1Timer();
}

void TMainForm::Timer5Timer()
{
    m_runner->Timer5Timer();
}

void TMainForm::Timer12Timer()
{
    m_runner->Timer12Timer();
}

void TMainForm::KillTask(const std::string& name)
{
    m_runner->KillTask(name);
}

bool TMainForm::EnableDebugPrivilege()
{
    return m_runner->EnableDebugPrivilege();
}

bool TMainForm::EnabledDebugPrivilege(bool enable)
{
    return m_runner->EnabledDebugPrivilege(enable);
}

void TMainForm::ShutDownForWake()
{
    m_runner->ShutDownForWake();
}

void TMainForm::SleepForWake(bool hibernate)
{
    m_runner->SleepForWake(hibernate);
}

const Scheduler& TMainForm::Schedule() const
{
    return m_runner->Schedule();
}

bool TMainForm::TickRunning() const
{
    return m_runner->TickRunning();
}

QString TMainForm::LastEventText() const
{
    return m_runner->LastEventText();
}

}  // namespace quorvel
