// The whole RebuildSchedule with its window, offscreen: task file read, dating, ordering, the list
// refilled and laid out, the hint and the wake timer. Run:
//     QT_QPA_PLATFORM=offscreen build/bench/window_rebuild_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "platform/recording/recording_backend.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_services.h"
#include "ui/modal/modal_host.h"

namespace {

using namespace quorvel;

// Daily tasks one second apart from 08:00:00, each closing a program of its own.
std::vector<std::string> DailyTasks(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The offset wraps after 57600 tasks, so times stay between 08:00:00 and 23:59:59; for
        // example, i = 100000 gives 28800 + 42400 = 71200 s, which is 19:46:40, a time an earlier
        // task already has.
        const int second = 8 * 3600 + i % (16 * 3600);
        char start[16];
        std::snprintf(start, sizeof start, "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        std::string line = std::string(start) + "*Enabled*l1-EveryDay" + std::string(15, '*') +
                           "Close Program:bench-" + std::to_string(i) + ".exe" + std::string(7, '*') +
                           "Task " + std::to_string(i);
        lines.push_back(std::move(line));
    }
    return lines;
}

LocalMoment Now()
{
    // Every task starts at 08:00:00 or later, so at 07:00 all of them are still ahead on this
    // date.
    return LocalMoment{Date{2024, 6, 1}, TimeOfDay{7, 0, 0}, 0};
}

// Members start in the order they are declared, so dir exists before settings reads its path, and
// backend exists before platform takes its services. The form is declared last, so it is destroyed
// first, before the objects handed to it.
struct Window {
    explicit Window(int tasks)
        : settings(dir.path().toStdString()),
          backend(std::make_shared<RequestLog>(Now)),
          platform(backend.Services())
    {
        (void)settings.Write(settings::kFirstShow, false);
        (void)SaveTaskFile(dir.path().toStdString(), DailyTasks(tasks));
        // The form is made only after the settings and the task file are written.
        MainFormServices services{langMgr,
                                  modal,
                                  settings,
                                  platform,
                                  dir.path(),
                                  QStringLiteral("/opt/q"),
                                  QStringLiteral("/opt/q/quorvel"),
                                  FixedTrayHost(true),
                                  {}};
        services.clock = Now;
        form = std::make_unique<TMainForm>(std::move(services));
    }

    QTemporaryDir dir;
    TLangMgr langMgr{LangMgrConfig{}};
    ModalHost modal;
    SettingsStore settings;
    RecordingBackend backend;
    PlatformServices platform;
    std::unique_ptr<TMainForm> form;
};

// The window shown, so the list lays out and paints what a user would see after each rebuild.
void RebuildShownWindow(benchmark::State& state)
{
    // The window and its task file are built before the timed loop.
    Window window(static_cast<int>(state.range(0)));
    window.form->show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.form->RebuildSchedule();
        // The recorded lines are cleared on each pass, so they do not pile up over the iterations.
        window.backend.log->ClearLines();
        // repaint paints right away, so painting is inside the timed pass.
        window.form->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(RebuildShownWindow)->Arg(256)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The QApplication must exist before any widget; the benchmark library then reads its own
    // flags from what remains in argv.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
