#pragma once

#include <sys/types.h>

#include <string>

namespace quorvel::test {

// A virtual X server (Xvfb) of the caller's own on a display it picks itself, so no other server
// is touched; ended with the object.
class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Empty when Xvfb is missing or did not start.
    const std::string& Name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

}  // namespace quorvel::test
