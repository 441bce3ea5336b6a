#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace quorvel::testing_support {

enum class ChildOutcome { True, False, Hung };

// Runs `body` in a forked child, so a call that blocks for good (an open() waiting on a FIFO)
// fails the test instead of hanging it. The limit only guards against that; it measures nothing.
inline ChildOutcome ReturnsInChild(const std::function<bool()>& body,
                                   std::chrono::seconds limit = std::chrono::seconds(30))
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body() ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return ChildOutcome::Hung;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildOutcome::True : ChildOutcome::False;
}

}  // namespace quorvel::testing_support
