// Tests the read-only mapping of an archive range and the guard for a file that shrinks under it.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "from/mapped_range.h"

namespace {

struct Sum {
    const unsigned char* bytes;
    std::size_t length;
    unsigned long total = 0;
};

void addUp(void* context) {
    auto& sum = *static_cast<Sum*>(context);
    for (std::size_t i = 0; i < sum.length; ++i)
        sum.total += sum.bytes[i];
}

// The program's own handler, had it one: reached only when the guard let the signal through.
void elsewhere(int) {
    _exit(3);
}

class MappedFile : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/start-mapped-XXXXXX";
        m_fd = mkstemp(name);
        ASSERT_GE(m_fd, 0);
        unlink(name);
        const std::string bytes(kLength, '\x02');
        ASSERT_EQ(write(m_fd, bytes.data(), bytes.size()), static_cast<ssize_t>(kLength));
    }
    void TearDown() override { close(m_fd); }

    static constexpr std::size_t kLength = 256 * 1024;
    int m_fd = -1;
};

TEST_F(MappedFile, MapsARangeOnlyWhereTheFileHoldsIt) {
    EXPECT_NE(from::MappedRange(m_fd, 5000, kLength - 5000).data(), nullptr);
    EXPECT_EQ(from::MappedRange(m_fd, 5000, kLength).data(), nullptr);
    EXPECT_EQ(from::MappedRange(m_fd, kLength + 1, 1).data(), nullptr);
    EXPECT_EQ(from::MappedRange(m_fd, 0, 0).data(), nullptr);
}

// The page cache keeps the pages mapped until the file shrinks; then a read of them raises
// SIGBUS, which the guard turns into a failed read while the earlier handler stays in place.
TEST_F(MappedFile, AFileThatShrinksUnderTheMappingFailsTheReadAndEndsNothing) {
    struct sigaction own {};
    own.sa_handler = elsewhere;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGBUS, &own, &before), 0);

    const from::MappedRange mapped(m_fd, 5000, kLength - 5000);
    ASSERT_NE(mapped.data(), nullptr);
    Sum whole{mapped.data(), kLength - 5000};
    EXPECT_TRUE(from::readGuarded(addUp, &whole));
    EXPECT_EQ(whole.total, 2 * (kLength - 5000));

    ASSERT_EQ(ftruncate(m_fd, 4096), 0);
    Sum shrunk{mapped.data(), kLength - 5000};
    EXPECT_FALSE(from::readGuarded(addUp, &shrunk));

    struct sigaction after {};
    sigaction(SIGBUS, &before, &after);
    EXPECT_EQ(after.sa_handler, elsewhere);
}

} // namespace
