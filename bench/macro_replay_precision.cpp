// Replay precision of keyboard/mouse macros: a macro of many events 1 to 50 ms apart is replayed
// into a virtual X server of its own while an independent RECORD client notes when each event
// arrives. Prints the timing error of every event against its recorded time (median, 99th
// percentile, maximum) and the processor time of the replaying thread over the macro's length.
// Target: p99 under 2 ms, processor time under 5 % of one core.
//
//   macro_replay_precision [event count, at least 2000 by default]
//
// Not run by ctest: it takes about a minute of wall-clock time.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/linux_macro_replayer.h"
#include "support/private_x_server.h"
#include "support/xrecord_capture.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> MakeMacro(int count, std::vector<long long>& times)
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> gap(1, 50);
    std::vector<std::string> lines{""};
    long long time = 0;
    bool keyDown = false;
    for (int i = 0; i < count; ++i) {
        time += gap(random);
        times.push_back(time);
        if (i % 2 == 0) {
            // A new place each time: a move to where the pointer is would bring no event.
            lines.push_back(std::to_string(time) + " M " + std::to_string(10 + (i * 37) % 900) + " " +
                            std::to_string(10 + (i * 53) % 700));
        } else {
            // Press and release of one letter, then the next letter.
            lines.push_back(std::to_string(time) + (keyDown ? " U " : " K ") +
                            std::to_string('A' + (i / 4) % 26));
            keyDown = !keyDown;
        }
    }
    return lines;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;
    quorvel::test::PrivateXServer server;
    if (server.Name().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 2;
    }
    std::vector<long long> times;
    const std::vector<std::string> lines = MakeMacro(count, times);
    quorvel::test::XRecordCapture capture(server.Name());
    if (!capture.IsRunning()) {
        std::fprintf(stderr, "the server records nothing\n");
        return 2;
    }

    quorvel::LinuxMacroReplayer replayer(quorvel::MacroSession{"x11", "", server.Name()}, {});
    std::promise<std::chrono::microseconds> replayCpu;
    auto cpu = replayCpu.get_future();
    std::printf("Replaying %d events over %.1f s...\n", count, double(times.back()) / 1000.0);
    replayer.ReplayMacro("bench.mco", lines, std::chrono::milliseconds(0), [&replayCpu](bool) {
        // On the replaying thread, which did nothing but this replay.
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        replayCpu.set_value(std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                            std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec));
    });
    // Beside it, the machine's own wake-up latency: a bare sleep to each event's moment.
    std::vector<double> baseline;
    std::thread sleeper([&times, &baseline] {
        const Clock::time_point start = Clock::now();
        for (const long long time : times) {
            const auto due = start + std::chrono::milliseconds(time);
            std::this_thread::sleep_until(due);
            baseline.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
        }
    });
    const std::chrono::microseconds used = cpu.get();
    sleeper.join();
    const std::vector<quorvel::test::CapturedInput> events =
        capture.WaitFor(std::size_t(count), std::chrono::seconds(10));
    capture.Stop();
    if (events.size() != std::size_t(count)) {
        std::fprintf(stderr, "captured %zu of %d events\n", events.size(), count);
        return 1;
    }

    // Each arrival against its recorded time. The constant part of the difference (when the
    // replay started, how long the server and the capture take) is no timing error: it is taken
    // out as the median difference.
    std::vector<double> offsets;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double arrived =
            std::chrono::duration<double, std::milli>(events[i].seen - events.front().seen).count();
        offsets.push_back(arrived - double(times[i] - times.front()));
    }
    const double offset = Percentile(offsets, 0.5);
    std::vector<double> errors;
    for (const double difference : offsets) {
        errors.push_back(std::abs(difference - offset));
    }
    // The same against the server's own time stamps (whole milliseconds), which leave out how
    // late the capturing thread ran.
    std::vector<double> serverOffsets;
    for (std::size_t i = 0; i < events.size(); ++i) {
        serverOffsets.push_back(double(events[i].serverTime - events.front().serverTime) -
                                double(times[i] - times.front()));
    }
    const double serverOffset = Percentile(serverOffsets, 0.5);
    std::vector<double> serverErrors;
    for (const double difference : serverOffsets) {
        serverErrors.push_back(std::abs(difference - serverOffset));
    }
    const double median = Percentile(errors, 0.5);
    const double p99 = Percentile(errors, 0.99);
    const double max = *std::max_element(errors.begin(), errors.end());
    const double length = double(times.back() - times.front()) / 1000.0;
    const double cpuShare = 100.0 * double(used.count()) / 1e6 / length;
    std::printf("timing error: median %.3f ms, p99 %.3f ms, max %.3f ms\n", median, p99, max);
    std::printf("by the server's time stamps (1 ms steps): median %.0f ms, p99 %.0f ms, max %.0f ms\n",
                Percentile(serverErrors, 0.5), Percentile(serverErrors, 0.99),
                *std::max_element(serverErrors.begin(), serverErrors.end()));
    std::printf("replaying thread: %.3f s of processor time over %.1f s = %.2f %% of one core\n",
                double(used.count()) / 1e6, length, cpuShare);
    const bool met = p99 < 2.0 && cpuShare < 5.0;
    std::printf(
        "machine baseline, bare sleep to the same moments: median %.3f ms, p99 %.3f ms, max %.3f ms late\n",
        Percentile(baseline, 0.5), Percentile(baseline, 0.99),
        *std::max_element(baseline.begin(), baseline.end()));
    std::printf("target (p99 < 2 ms, CPU < 5 %%): %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
