#include "private_x_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::test {

PrivateXServer::PrivateXServer()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(ends[1], 3);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        // The server prints the display number it chose on descriptor 3. Without -noreset it
        // would reset whenever its last client leaves, refusing connections meanwhile.
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-screen", "0",
               "1024x768x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    std::string printed;
    pollfd readable{ends[0], POLLIN, 0};
    while (m_pid > 0 && printed.find('\n') == std::string::npos && poll(&readable, 1, 10000) > 0) {
        char buffer[32];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        printed.append(buffer, std::size_t(got));
    }
    close(ends[0]);
    if (printed.find('\n') == std::string::npos) {
        return;
    }
    const std::string name = ":" + printed.substr(0, printed.find('\n'));
    // Ready once it takes a connection.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(name.c_str())) {
            XCloseDisplay(display);
            m_name = name;
            return;
        }
        usleep(50000);
    }
}

PrivateXServer::~PrivateXServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

}  // namespace quorvel::test
