// Tests ExtractAndOpen's three error boxes: nothing opened, and the user's files left whole.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "extraction_fixture.h"
#include "templates/extract_and_open.h"
#include "toolkit/toolkit_error.h"

namespace {

namespace fs = std::filesystem;

using ExtractionFailure = ExtractionTest;

QString createError(const fs::path& target, int error) {
    return QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
        .arg(QString::fromStdString(target.string()), systemReason(error));
}

// The message extraction threw, or "(no error)".
QString failureOf(const std::string& archive, const std::string& lookup) {
    try {
        extractAndOpenFrom(archive, lookup);
    } catch (const ToolkitError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// For a forked child: exits 0 when extraction fails with `expected` and opens nothing, and
// prints what happened otherwise.
[[noreturn]] void exitWithFailure(const RecordingSeam& screen, const std::string& archive,
                                  const std::string& lookup, const QString& expected) {
    const QString got = failureOf(archive, lookup);
    std::fprintf(stderr, "failure: %s\n", got.toUtf8().constData());
    std::_Exit(got == expected && screen.dialogs.empty() ? 0 : 1);
}

// As a user who may not write in the copies folder ("nobody", when the tests run as root).
[[noreturn]] void extractAsAnotherUser(const RecordingSeam& screen, const std::string& archive,
                                       const QString& expected) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        std::_Exit(2);
    exitWithFailure(screen, archive, "Abo.startnone", expected);
}

// The file size limit stands in for a full disk: the write stops with EFBIG half-way.
[[noreturn]] void writeOnFullDisk(const RecordingSeam& screen, const std::string& archive) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{256 << 10, 256 << 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    exitWithFailure(screen, archive, "Abo.startnone", "Stream-Schreibfehler");
}

// With 64 MiB of address space to spare, a 256 MiB entry cannot be held.
[[noreturn]] void extractWithoutRoom(const RecordingSeam& screen, const std::string& archive) {
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%lu", &pages) != 1) std::_Exit(2);
    const rlim_t room = pages * 4096 + (64ul << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    exitWithFailure(screen, archive, "Gross.startnone",
                    "Expandieren des Speicher-Stream wegen Speichermangel nicht möglich");
}

// The entries are of a type without an application: opening one would record a warning.
TEST_F(ExtractionFailure, TargetThatCannotBeCreatedShowsTheCreateError) {
    const std::string archive =
        makeArchive({{"Ordner.startnone", "x"}, {"Schreibgeschuetzt.startnone", "neu"}});
    fs::create_directories(copies() / "Ordner.startnone");
    writeFile(copies() / "Schreibgeschuetzt.startnone", "alt");
    fs::permissions(copies() / "Schreibgeschuetzt.startnone", fs::perms::owner_read);
    struct Case {
        const char* name;
        std::string lookup;
        fs::path target;
        int error;
    };
    const std::vector<Case> cases = {
        {"a folder of that name", "Ordner.startnone", copies() / "Ordner.startnone", EISDIR},
        {"a read-only copy", "Schreibgeschuetzt.startnone",
         copies() / "Schreibgeschuetzt.startnone", EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(archive, c.lookup), createError(c.target, c.error));
    }
    EXPECT_EQ(readFile(copies() / "Schreibgeschuetzt.startnone"), "alt");
    EXPECT_EQ(copyNames(),
              (std::set<std::string>{"Ordner.startnone", "Schreibgeschuetzt.startnone"}));
    EXPECT_TRUE(screen.dialogs.empty());
}

// An empty template name behind a template folder finds the folder's own entry, whose copy
// would be the copies folder itself.
TEST_F(ExtractionFailure, EmptyTemplateNameFailsAfterTheFolderWasMade) {
    const std::string archive = makeArchive({{"Vorlagen/Abo.startnone", "abo"}});
    EXPECT_EQ(failureOf(archive, "Vorlagen\\"), createError(copies().string() + "/", EISDIR));
    EXPECT_TRUE(fs::is_directory(copies()));
    EXPECT_TRUE(screen.dialogs.empty());
}

TEST_F(ExtractionFailure, FolderWithoutTheRightToWriteShowsTheCreateError) {
    const std::string archive = makeArchive({{"Abo.startnone", "abo"}});
    fs::create_directories(copies());
    // The child may run as "nobody", who must reach the archive and the home folder.
    for (fs::path p = archive; p != p.root_path(); p = p.parent_path())
        if (p.string().starts_with(fs::temp_directory_path().string() + "/"))
            ::chmod(p.c_str(), 0755);
    for (const fs::path& p : {home(), home() / "programme"})
        ::chmod(p.c_str(), 0755);
    ::chmod(copies().c_str(), 0555);
    const QString expected = createError(copies() / "Abo.startnone", EACCES);
    EXPECT_EXIT(extractAsAnotherUser(screen, archive, expected), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(copyNames().empty());
}

TEST_F(ExtractionFailure, FullDiskKeepsTheEarlierCopyAndShowsTheWriteError) {
    std::string entry(1 << 20, '\0');
    for (std::size_t i = 0; i < entry.size(); ++i)
        entry[i] = static_cast<char>(i * 7919 % 251);
    const std::string archive = makeArchive({{"Abo.startnone", entry}});
    writeFile(copies() / "Abo.startnone", "die frühere Kopie");
    EXPECT_EXIT(writeOnFullDisk(screen, archive), testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(copies() / "Abo.startnone"), "die frühere Kopie");
    EXPECT_EQ(copyNames(), std::set<std::string>{"Abo.startnone"});
}

TEST_F(ExtractionFailure, EntryTooBigToHoldShowsTheMemoryErrorAndCreatesNothing) {
    const fs::path big = home() / "gross" / "Gross.startnone";
    fs::create_directories(big.parent_path());
    fs::resize_file((writeFile(big, ""), big), 256u << 20); // sparse zeros, quick to pack
    const std::string archive = (home() / "gross" / "vorlagen.dat").string();
    const std::string command =
        "cd '" + big.parent_path().string() + "' && zip -q -1 '" + archive + "' Gross.startnone";
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::remove(big);
    EXPECT_EXIT(extractWithoutRoom(screen, archive), testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(home() / "programme"));
}

} // namespace
