#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/task_command_line.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "platform/platform_factory.h"
#include "support/main_window_fixture.h"
#include "support/scoped_environment.h"
#include "support/ui_test_support.h"
#include "ui/editor/task_form.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"
#include "ui/schedule/schedule_runner.h"

namespace quorvel {
namespace {

const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");
const LocalMoment kNow{Date{2024, 6, 1}, TimeOfDay{6, 0, 0}, 0};

std::string Daily(const std::string& start, const std::string& title)
{
    return start + "*Enabled*l1-EveryDay" + std::string(13, '*') + "Reboot" + std::string(10, '*') + title;
}

// A command line of its own, as a later process would give it; a thread stands in for the process
// so that this test's event loop serves the running copy meanwhile.
struct CommandProcess {
    QStringList words;
    int exitCode = -1;
    QString out;
    QString err;
};

// The running program with its task editor open while commands from the command line arrive over
// the single-instance socket: every change lands, the editor's included.
class TaskCommandRaceTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_runtime.isValid());
        (void)m_settings->Write(settings::kFirstShow, false);
        m_modal.SetBoxHook([](QMessageBox&) { return int(QMessageBox::Ok); });
    }
    void TearDown() override
    {
        m_editor.reset();
        m_main.reset();
        m_instance.reset();
    }

    TMainForm& StartProgram()
    {
        MainFormServices services = Services();
        services.clock = [] { return kNow; };
        services.timeFormat = kFormat;
        m_main = std::make_unique<TMainForm>(std::move(services));
        m_instance = CreateSingleInstance(m_dir.path());
        EXPECT_EQ(m_instance->Claim(), SingleInstance::Role::First);
        m_instance->SetRequestHandler(TaskCommandRequestHandler(
            m_main->Runner(), m_langMgr, m_platform.services, kFormat, [] { return kNow; }));
        m_instance->AcceptConnections();
        return *m_main;
    }

    TTaskForm& OpenEditorOn(int row)
    {
        m_main->TaskList()->setCurrentRow(row);
        TaskEditorServices services{m_langMgr,           m_modal, m_platform.services, m_dir.path(), kFormat,
                                    [] { return kNow; }, {}};
        m_editor = std::make_unique<TTaskForm>(m_main.get(), TaskEditorMode::Edit, std::move(services),
                                               m_main->Runner());
        return *m_editor;
    }

    // Runs the commands at once, each in its own thread, and serves them until all have ended.
    void RunTogether(std::vector<CommandProcess>& commands)
    {
        std::atomic<int> running{int(commands.size())};
        std::vector<std::thread> threads;
        const QString dataDir = m_dir.path();
        for (CommandProcess& command : commands) {
            threads.emplace_back([&command, &running, dataDir] {
                QTextStream out(&command.out);
                QTextStream err(&command.err);
                command.exitCode = RunTaskCommandLine(dataDir, command.words, out, err, [] { return kNow; });
                --running;
            });
        }
        EXPECT_TRUE(QTest::qWaitFor([&running] { return running.load() == 0; }, 20000));
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    QTemporaryDir m_runtime;
    test::ScopedEnvironment m_environment{{"XDG_RUNTIME_DIR", m_runtime.path().toUtf8()}};
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<TTaskForm> m_editor;
};

TEST_F(TaskCommandRaceTest, TwoCommandsAndAnEditInTheWindowAllLand)
{
    ASSERT_EQ(
        SaveTaskFile(m_dir.path().toStdString(), {Daily("08:00:00", "first"), Daily("09:00:00", "second")})
            .error,
        "");
    StartProgram();
    TTaskForm& editor = OpenEditorOn(1);
    editor.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("second, renamed"));

    std::vector<CommandProcess> commands{
        {{"add", "--time", "09:00", "--action", "lock", "--title", "added"}, -1, {}, {}},
        {{"disable", "1"}, -1, {}, {}},
    };
    RunTogether(commands);
    for (const CommandProcess& command : commands) {
        EXPECT_EQ(command.exitCode, 0)
            << command.words.join(' ').toStdString() << ": " << command.err.toStdString();
    }
    // The running copy rebuilt at once: the window's list already shows the added task.
    EXPECT_EQ(m_main->Runner().Schedule().TaskLines().size(), 3u);

    editor.Button2Click();
    const std::vector<std::string> saved =
        LoadTaskFile(m_dir.path().toStdString()).value_or(std::vector<std::string>{});
    ASSERT_EQ(saved.size(), 3u);
    const auto has = [&saved](const std::string& line) {
        return std::find(saved.begin(), saved.end(), line) != saved.end();
    };
    EXPECT_TRUE(has("08:00:00*Disabled*l1-EveryDay" + std::string(13, '*') + "Reboot" + std::string(10, '*') +
                    "first"));
    EXPECT_TRUE(has(Daily("09:00:00", "second, renamed")));
    // The added task took the next free second: the edited task kept its own.
    EXPECT_TRUE(has("09:00:01*Enabled*l1-EveryDay" + std::string(14, '*') + "Lock Computer" +
                    std::string(9, '*') + "added"));
}

}  // namespace
}  // namespace quorvel
