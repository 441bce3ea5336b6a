// A macro file as the replay reads it: any bytes, any line ends. Its lines hold no line end and
// give back the file's text, and planning the macro action keeps them all for the replay.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/executor/event_action.h"
#include "core/executor/macro_file_lines.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

// The text with CR LF and lone CR as LF, and without the one line end a last line may carry.
std::string AsJoinedLines(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            i += i + 1 < text.size() && text[i + 1] == '\n' ? 1 : 0;
        } else {
            out += text[i];
        }
    }
    if (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

// The input as a file of its own, read through its path as the program reads a macro file.
std::optional<std::vector<std::string>> ReadAsFile(std::string_view text)
{
    const int fd = ::memfd_create("macro", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    auto lines = ReadMacroFileLines("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const auto lines = ReadAsFile(text);
    FUZZ_CHECK(lines.has_value());

    std::string joined;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        FUZZ_CHECK((*lines)[i].find_first_of("\r\n") == std::string::npos);
        joined += i > 0 ? "\n" : "";
        joined += (*lines)[i];
    }
    FUZZ_CHECK(joined == AsJoinedLines(text));

    ExecutorSettings settings;
    settings.loadMacro = [&lines](const std::string&) { return lines; };
    const EventAction action = PlanEventAction(ReminderEvent::Macro, "macro.mco", "", settings);
    FUZZ_CHECK(action.carriedOut);
    FUZZ_CHECK(!action.steps.empty() && action.steps.size() <= 2);
    const ExecutorStep& replay = action.steps.back();
    FUZZ_CHECK(replay.kind == StepKind::ReplayMacro);
    FUZZ_CHECK(replay.lines == *lines);
    return 0;
}
