#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/linux/macro_hook_channel.h"
#include "platform/linux/macro_session.h"
#include "platform/macro_recorder.h"

class QLibrary;
class QSocketNotifier;

namespace quorvel {

class SharedBlock;

struct MacroRecorderSetup {
    QString libraryPath;  // empty: the library is not installed
    MacroBlockNames blocks;
    MacroSession session;
};

// Records through our recorder library: loads it at HookOn, hands it the two shared blocks and
// the write end of a pipe, and turns what arrives on the pipe into reports on the thread that
// called HookOn (the user-interface thread), in the order the events happened.
class LinuxMacroRecorder final : public MacroRecorder {
public:
    explicit LinuxMacroRecorder(MacroRecorderSetup setup);
    ~LinuxMacroRecorder() override;
    LinuxMacroRecorder(const LinuxMacroRecorder&) = delete;
    LinuxMacroRecorder& operator=(const LinuxMacroRecorder&) = delete;

    HookResult HookOn(std::function<void(const RecordedInput&)> report) override;
    void HookOff() override;

private:
    HookResult Hook();
    void ReadReports();
    void Release();

    MacroRecorderSetup m_setup;
    std::unique_ptr<QLibrary> m_library;
    int (*m_hookOff)() = nullptr;
    std::unique_ptr<SharedBlock> m_hookBlock;
    std::unique_ptr<SharedBlock> m_pointerBlock;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void(const RecordedInput&)> m_report;
    std::string m_partial;  // the start of a record whose rest has not arrived
    bool m_reading = false;
};

}  // namespace quorvel
