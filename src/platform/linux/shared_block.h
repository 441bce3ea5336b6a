#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

// A named POSIX shared-memory block of the user's own (mode 0600), created fresh and mapped for
// writing; the name goes away with the object.
class SharedBlock {
public:
    // Nothing when the block cannot be created. The mapping covers at least a page, whatever
    // `requestedSize` says.
    static std::unique_ptr<SharedBlock> Create(const std::string& name, std::size_t requestedSize);
    ~SharedBlock();
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    void WriteInt32(std::size_t offset, std::int32_t value);
    std::int32_t ReadInt32(std::size_t offset) const;

private:
    SharedBlock(std::string name, void* mapping, std::size_t size);

    std::string m_name;
    void* m_mapping = nullptr;
    std::size_t m_size = 0;
};

}  // namespace quorvel
