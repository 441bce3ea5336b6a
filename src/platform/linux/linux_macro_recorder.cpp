#include "platform/linux/linux_macro_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QLibrary>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "platform/linux/shared_block.h"

namespace quorvel {

LinuxMacroRecorder::LinuxMacroRecorder(MacroRecorderSetup setup) : m_setup(std::move(setup)) {}

LinuxMacroRecorder::~LinuxMacroRecorder()
{
    HookOff();
}

HookResult LinuxMacroRecorder::HookOn(std::function<void(const RecordedInput&)> report)
{
    HookOff();
    const HookResult result = Hook();
    if (result == HookResult::Started) {
        m_report = std::move(report);
    } else {
        Release();
    }
    return result;
}

HookResult LinuxMacroRecorder::Hook()
{
    if (!m_setup.session.CanRecord()) {
        return HookResult::NeedsX11;
    }
    if (m_setup.libraryPath.isEmpty()) {
        return HookResult::LibraryMissing;
    }
    m_library = std::make_unique<QLibrary>(m_setup.libraryPath);
    if (!m_library->load()) {
        return HookResult::LibraryMissing;
    }
    using Entry = int (*)();
    const auto hookOn = reinterpret_cast<Entry>(m_library->resolve("HookOn"));
    m_hookOff = reinterpret_cast<Entry>(m_library->resolve("HookOff"));
    if (hookOn == nullptr || m_hookOff == nullptr) {
        m_hookOff = nullptr;
        return HookResult::HookFailed;
    }
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return HookResult::HookFailed;
    }
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    fcntl(m_readEnd, F_SETFL, O_NONBLOCK);
    m_hookBlock = SharedBlock::Create(m_setup.blocks.hook, kMacroRequestedBlockSize);
    if (!m_hookBlock) {
        return HookResult::HookFailed;
    }
    m_hookBlock->WriteInt32(kMacroChannelOffset, m_writeEnd);
    m_pointerBlock = SharedBlock::Create(m_setup.blocks.pointer, kMacroRequestedBlockSize);
    if (!m_pointerBlock) {
        return HookResult::HookFailed;
    }
    m_pointerBlock->WriteInt32(kMacroChannelOffset, m_writeEnd);
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { ReadReports(); });
    // The library sees no X server or no RECORD extension there: nothing could be recorded.
    if (hookOn() == 0) {
        m_hookOff();
        m_hookOff = nullptr;
        return HookResult::NeedsX11;
    }
    return HookResult::Started;
}

void LinuxMacroRecorder::HookOff()
{
    m_report = nullptr;
    Release();
}

void LinuxMacroRecorder::Release()
{
    if (m_hookOff != nullptr) {
        m_hookOff();
        m_hookOff = nullptr;
    }
    if (m_library) {
        m_library->unload();
        m_library.reset();
    }
    m_hookBlock.reset();
    m_pointerBlock.reset();
    if (m_notifier != nullptr) {
        m_notifier->setEnabled(false);
        // A report may stop the recording from inside the notifier's own signal.
        if (m_reading) {
            m_notifier->deleteLater();
        } else {
            delete m_notifier;
        }
        m_notifier = nullptr;
    }
    for (int* end : {&m_readEnd, &m_writeEnd}) {
        if (*end >= 0) {
            close(*end);
            *end = -1;
        }
    }
    m_partial.clear();
}

void LinuxMacroRecorder::ReadReports()
{
    char buffer[64 * sizeof(MacroReportRecord)];
    for (;;) {
        const ssize_t got = read(m_readEnd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        m_partial.append(buffer, std::size_t(got));
        std::size_t used = 0;
        m_reading = true;
        while (m_partial.size() - used >= sizeof(MacroReportRecord)) {
            MacroReportRecord record;
            std::memcpy(&record, m_partial.data() + used, sizeof record);
            used += sizeof record;
            if (record.message != kMacroReportMessage || !m_report) {
                continue;
            }
            RecordedInput input;
            input.code = record.code;
            input.keyFlags = record.flags;
            // The block holds only the newest position; each report carries the one of its event.
            input.x = record.x;
            input.y = record.y;
            input.seen = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(record.monotonicNs));
            // A copy: the report may stop the recording, which lets go of m_report.
            const auto report = m_report;
            report(input);
            if (!m_report) {
                // Stopped by this report: what followed it belongs to no recording.
                m_reading = false;
                return;
            }
        }
        m_reading = false;
        m_partial.erase(0, used);
    }
}

}  // namespace quorvel
