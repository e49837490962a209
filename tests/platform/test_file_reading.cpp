// Tests opening without blocking, the type check, and reads bounded by the size seen at open.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_reading.h"

namespace {

namespace fs = std::filesystem;

class FileReading : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed with its contents afterwards.
    fs::path at(const char* name) const { return fs::path(m_dir.path().toStdString()) / name; }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when this returns.
    static void write(const fs::path& path, const std::string& bytes, bool append = false) {
        std::ofstream(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) << bytes;
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(FileReading, OnlyRegularFilesOpen) {
    write(at("datei"), "inhalt");
    fs::create_directory(at("ordner"));
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    fs::create_symlink(at("fifo"), at("link-fifo"));
    fs::create_symlink(at("datei"), at("link-datei"));
    fs::create_symlink("/dev/null", at("link-null"));
    struct Case {
        const char* name;
        int flags;
        int error;
    } cases[] = {
        {"datei", 0, 0},
        {"link-datei", 0, 0},
        {"link-datei", O_NOFOLLOW, ELOOP},
        {"ordner", 0, EISDIR},
        {"fifo", 0, filereading::NotARegularFile},
        {"link-fifo", 0, filereading::NotARegularFile},
        {"link-null", 0, filereading::NotARegularFile},
        {"fehlt", 0, ENOENT},
    };
    for (const auto& c : cases) {
        filereading::Descriptor file;
        // No case has this size, so finding 6, the length of "inhalt", proves that openRegular set
        // it.
        std::uint64_t size = 99;
        EXPECT_EQ(filereading::openRegular(at(c.name), file, size, c.flags), c.error) << c.name;
        EXPECT_EQ(file.fd >= 0, c.error == 0) << c.name;
        if (c.error != 0) continue;
        EXPECT_EQ(size, 6u) << c.name;
        // Opening a FIFO without waiting needs O_NONBLOCK, but the descriptor handed out must not
        // keep it, or later reads would not block as usual.
        EXPECT_EQ(fcntl(file.fd, F_GETFL) & O_NONBLOCK, 0) << "blocking again: " << c.name;
    }
}

TEST_F(FileReading, ReadsStopAtTheSizeSeenAtOpen) {
    write(at("waechst"), "anfang");
    filereading::Descriptor file;
    std::uint64_t size = 0;
    ASSERT_EQ(filereading::openRegular(at("waechst"), file, size), 0);
    // Appended after the open, when `size` is already fixed at 6.
    write(at("waechst"), std::string(1u << 20, 'x'), true);
    std::string bytes;
    EXPECT_EQ(filereading::readUpTo(file.fd, size, bytes), 0);
    EXPECT_EQ(bytes, "anfang") << "a file that grows is not followed";

    write(at("schrumpft"), "lang genug");
    filereading::Descriptor shrinking;
    ASSERT_EQ(filereading::openRegular(at("schrumpft"), shrinking, size), 0);
    // Ten bytes were seen at open and four are left. Reaching the end early counts as success, and
    // the earlier "anfang" in `bytes` must be replaced, not added to.
    fs::resize_file(at("schrumpft"), 4);
    EXPECT_EQ(filereading::readUpTo(shrinking.fd, size, bytes), 0);
    EXPECT_EQ(bytes, "lang") << "one that shrinks gives what is left";
}

} // namespace
