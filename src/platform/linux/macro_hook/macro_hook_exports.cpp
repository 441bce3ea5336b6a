// The recorder library's two entry points. The program creates the two shared blocks and its
// report pipe, then calls HookOn; HookOff ends the watching before the program releases them.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/linux/macro_hook/xrecord_watcher.h"
#include "platform/linux/macro_hook_channel.h"

namespace {

std::mutex g_lock;
std::unique_ptr<quorvel::XRecordWatcher> g_watcher;
void* g_pointerBlock = nullptr;
std::size_t g_pointerSize = 0;

void* MapBlock(const std::string& name, std::size_t size)
{
    const int fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) {
        return nullptr;
    }
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return block == MAP_FAILED ? nullptr : block;
}

void Release()
{
    g_watcher.reset();
    if (g_pointerBlock != nullptr) {
        munmap(g_pointerBlock, g_pointerSize);
        g_pointerBlock = nullptr;
    }
}

}  // namespace

// Returns 1 when watching, 0 when the blocks, the X server or its RECORD extension are missing.
extern "C" __attribute__((visibility("default"))) int HookOn()
{
    const std::lock_guard<std::mutex> hold(g_lock);
    Release();
    const quorvel::MacroBlockNames names = quorvel::MacroBlockNames::ForUser(getuid());
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    void* hook = MapBlock(names.hook, page);
    if (hook == nullptr) {
        return 0;
    }
    std::int32_t channel = -1;
    std::memcpy(&channel, static_cast<unsigned char*>(hook) + quorvel::kMacroChannelOffset, sizeof channel);
    munmap(hook, page);
    g_pointerBlock = MapBlock(names.pointer, page);
    g_pointerSize = page;
    if (g_pointerBlock == nullptr) {
        return 0;
    }
    g_watcher =
        std::make_unique<quorvel::XRecordWatcher>(channel, static_cast<unsigned char*>(g_pointerBlock));
    if (!g_watcher->Start()) {
        Release();
        return 0;
    }
    return 1;
}

extern "C" __attribute__((visibility("default"))) int HookOff()
{
    const std::lock_guard<std::mutex> hold(g_lock);
    Release();
    return 1;
}
