#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace quorvel {

// A window made the first time it is needed. Most runs never open the connection, message or
// auto-shutdown windows, and making them at start costs memory and start-up time for nothing.
template <typename Window>
class LazyWindow {
public:
    using Make = std::function<std::unique_ptr<Window>()>;

    explicit LazyWindow(Make make) : m_make(std::move(make)) {}
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    Window& Get()
    {
        if (!m_window) {
            m_window = m_make();
        }
        return *m_window;
    }
    // The window when it has been made already, else null: for steps a window never made can skip.
    Window* IfMade() const { return m_window.get(); }

private:
    Make m_make;
    std::unique_ptr<Window> m_window;
};

}  // namespace quorvel
