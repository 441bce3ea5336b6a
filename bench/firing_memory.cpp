// Memory over many firings of a task that shows nothing (it ends a process that is not there),
// through the whole program minus the event loop: the window offscreen, the executor, the
// recording backend writing to a file. The clock is moved a day per firing. Prints resident
// and private dirty memory after a warm-up and after the measured firings; the goal is no growth.
//
//     QT_QPA_PLATFORM=offscreen build/bench/firing_memory [firings, default 1000]
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/task_execution.h"
#include "core/schedule/calendar.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "platform/free_memory.h"
#include "platform/recording/recording_backend.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/modal/modal_host.h"

namespace {

using namespace quorvel;

// Kilobytes of one field of /proc/self/smaps_rollup.
long Kilobytes(const std::string& field)
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int firings = argc > 1 ? std::stoi(argv[1]) : 1000;
    QTemporaryDir dir;
    LocalMoment now{Date{2024, 6, 1}, TimeOfDay{11, 0, 0}, 0};
    const LocalClock clock = [&now] { return now; };
    SettingsStore settings(dir.path().toStdString());
    (void)settings.Write(settings::kFirstShow, false);
    (void)SaveTaskFile(dir.path().toStdString(),
                       {"12:00:00*Enabled*l1-EveryDay****************Close Program:absent.exe*******Quiet"});
    std::string error;
    RecordingBackend backend(RequestLog::AppendingToFile(
        dir.filePath(QStringLiteral("requests.log")).toStdString(), clock, error));
    const PlatformServices platform = backend.Services();
    TLangMgr langMgr{LangMgrConfig{}};
    ModalHost modal;
    const TimeFormat format("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");
    TaskExecution execution(langMgr, modal, settings, platform, dir.path(), format, clock);
    MainFormServices services{langMgr,
                              modal,
                              settings,
                              platform,
                              dir.path(),
                              QStringLiteral("/opt/q"),
                              QStringLiteral("/opt/q/quorvel"),
                              FixedTrayHost(true),
                              {}};
    services.clock = clock;
    services.timeFormat = format;
    services.hooks.executeTask = execution.ExecuteTaskHook();
    TMainForm form(std::move(services));
    execution.Attach(form);

    int fired = 0;
    const auto fire = [&](int count) {
        for (int i = 0; i < count; ++i) {
            now = LocalMoment{AddDays(now.date, 1), TimeOfDay{12, 0, 0}, 5};
            form.Timer1Timer();
            QApplication::processEvents();
            fired += form.Schedule().Table().At(1).nextDate != DateText(now.date) ? 1 : 0;
        }
        ReturnFreeMemoryToSystem();
    };
    fire(100);
    const long rss = Kilobytes("Rss");
    const long dirty = Kilobytes("Private_Dirty");
    fire(firings);
    std::printf("firings: %d measured after 100 (dated on: %d)\n", firings, fired - 100);
    std::printf("resident: %ld kB -> %ld kB (%+ld kB)\n", rss, Kilobytes("Rss"), Kilobytes("Rss") - rss);
    std::printf("private dirty: %ld kB -> %ld kB (%+ld kB)\n", dirty, Kilobytes("Private_Dirty"),
                Kilobytes("Private_Dirty") - dirty);
    return 0;
}
