/*
 * Creates, maps and removes a named shared-memory block through shm_open and mmap. The object owns
 * both the mapping and the name, and releases them in its destructor.
 */
#include "platform/linux/shared_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace quorvel {

std::unique_ptr<SharedBlock> SharedBlock::Create(const std::string& name, std::size_t requestedSize)
{
    // A block left by a recording that crashed is ours; another's of the same name is replaced
    // rather than trusted.
    shm_unlink(name.c_str());
    // O_EXCL makes the open fail if someone recreated the name since the unlink above.
    const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return nullptr;
    }
    // For a 16-byte request with 4096-byte pages, the block is 4096 bytes.
    const std::size_t size = std::max(requestedSize, std::size_t(sysconf(_SC_PAGESIZE)));
    void* mapping = MAP_FAILED;
    if (fchmod(fd, S_IRUSR | S_IWUSR) == 0 && ftruncate(fd, off_t(size)) == 0) {
        mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    // The mapping stays valid without the descriptor.
    close(fd);
    if (mapping == MAP_FAILED) {
        shm_unlink(name.c_str());
        return nullptr;
    }
    return std::unique_ptr<SharedBlock>(new SharedBlock(name, mapping, size));
}

SharedBlock::SharedBlock(std::string name, void* mapping, std::size_t size)
    : m_name(std::move(name)), m_mapping(mapping), m_size(size)
{
}

SharedBlock::~SharedBlock()
{
    munmap(m_mapping, m_size);
    shm_unlink(m_name.c_str());
}

void SharedBlock::WriteInt32(std::size_t offset, std::int32_t value)
{
    // memcpy allows any offset, aligned or not; offset plus four must lie within the mapping.
    std::memcpy(static_cast<unsigned char*>(m_mapping) + offset, &value, sizeof value);
}

std::int32_t SharedBlock::ReadInt32(std::size_t offset) const
{
    std::int32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(m_mapping) + offset, sizeof value);
    return value;
}

}  // namespace quorvel
