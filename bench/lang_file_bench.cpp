// Reading a language file the size of the cap (4 MB) at start-up: the index a window looks its
// texts up in, and the key list the language list asks for. Files with a crowded General section
// are the hard case; both must stay linear in the file's size.
#include <benchmark/benchmark.h>

#include <string>

#include "core/settings/profile_document.h"
#include "core/settings/profile_index.h"

namespace {

using namespace quorvel;

constexpr std::size_t kFileBytes = 4'000'000;

// Every key in [General], as in the file that once took minutes to list.
std::string CrowdedLanguageFile()
{
    std::string text = "[General]\r\nLanguage=Benchmark\r\n";
    for (int i = 0; text.size() < kFileBytes; ++i) {
        text += "Key" + std::to_string(i) + "=Value\r\n";
    }
    return text;
}

void BM_IndexFourMegabyteLanguageFile(benchmark::State& state)
{
    const std::string text = CrowdedLanguageFile();
    for (auto _ : state) {
        const ProfileIndex index(text);
        benchmark::DoNotOptimize(index.HasKeys("General"));
        benchmark::DoNotOptimize(index.Value("General", "Language"));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_IndexFourMegabyteLanguageFile)->Unit(benchmark::kMillisecond);

void BM_KeyNamesOfFourMegabyteSection(benchmark::State& state)
{
    const std::string text = CrowdedLanguageFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfileDocument(text).KeyNames("General"));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_KeyNamesOfFourMegabyteSection)->Unit(benchmark::kMillisecond);

}  // namespace
