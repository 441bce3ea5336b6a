/*
 * Checks CapRunLog, which bounds the run log: it creates a missing log empty, empties one larger
 * than 10240 bytes, leaves smaller ones alone, and refuses to act through a symbolic link. Each
 * test gets its own directory from mkdtemp, removed afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/log/run_log.h"

namespace fs = std::filesystem;

namespace {

class RunLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "runlog-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the buffer, so pattern holds the created path once it
        // returns non-null.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_log = (m_dir / "log.txt").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void WriteBytes(const fs::path& path, std::size_t count)
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(count, 'x');
    }

    fs::path m_dir;
    std::string m_log;
};

TEST_F(RunLogTest, CreatesAMissingLogEmpty)
{
    EXPECT_EQ(quorvel::CapRunLog(m_log).error, "");
    ASSERT_TRUE(fs::exists(m_log));
    EXPECT_EQ(fs::file_size(m_log), 0u);
}

TEST_F(RunLogTest, EmptiesOnlyALogOverTheLimit)
{
    struct Case {
        std::size_t size;
        std::uintmax_t expected;
    };
    for (const Case c :
         {Case{0, 0}, Case{10239, 10239}, Case{10240, 10240}, Case{10241, 0}, Case{50000, 0}}) {
        WriteBytes(m_log, c.size);
        EXPECT_EQ(quorvel::CapRunLog(m_log).error, "") << c.size;
        EXPECT_EQ(fs::file_size(m_log), c.expected) << "size " << c.size;
    }
}

TEST_F(RunLogTest, NeverEmptiesTheTargetOfASymbolicLink)
{
    const fs::path target = m_dir / "precious";
    WriteBytes(target, 20000);
    fs::create_symlink(target, m_log);
    // The call reports an error, and the linked-to file keeps all 20000 bytes.
    EXPECT_NE(quorvel::CapRunLog(m_log).error, "");
    EXPECT_EQ(fs::file_size(target), 20000u);
}

}  // namespace
