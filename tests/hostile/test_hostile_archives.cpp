// Tests archive extraction from hostile archives: what is written, what is shown, and that
// nothing outside the copies folder changes and no earlier copy is lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../shell/desktop_sandbox.h"
#include "extract/extraction_fixture.h"
#include "platform/replacement_file.h"
#include "templates/extract_and_open.h"
#include "test_paths.h"
#include "toolkit/toolkit_error.h"

namespace {

namespace fs = std::filesystem;

const std::string kArchives = START_TEST_DATA_DIR "/hostile/archives/";
const QString kNoMemory =
    QStringLiteral("Expandieren des Speicher-Stream wegen Speichermangel nicht möglich");
const QString kReadError = QStringLiteral("Stream-Lesefehler");

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Every file and link below `top` with what it holds (a link: where it points), the folders
/// `skipped` left out. Folders are not listed: making the copies folder's parents is expected.
std::map<std::string, std::string> snapshot(const fs::path& top,
                                            const std::vector<fs::path>& skipped) {
    std::map<std::string, std::string> seen;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator();
         ++it) {
        if (std::find(skipped.begin(), skipped.end(), it->path()) != skipped.end()) {
            it.disable_recursion_pending();
        } else if (it->is_symlink()) {
            seen[it->path().string()] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_regular_file()) {
            seen[it->path().string()] = contentsOf(it->path());
        }
    }
    return seen;
}

class HostileArchive : public ExtractionTest {
protected:
    void SetUp() override {
        ExtractionTest::SetUp();
        writeFile(home() / "Dokumente" / "geheim.txt", "nicht anfassen");
    }

    /// The message extraction threw, or empty; checks that only the copies folder changed.
    /// A non-empty copy of the recorder's type is waited for until the recorder has written its
    /// record, so no application is still running when the next case or the test ends.
    QString extract(const std::string& archive, const std::string& lookup) {
        sandbox::clearRecord();
        // GIO keeps its own cache in the home folder when it looks for an application.
        const std::vector<fs::path> skipped = {copies(), home() / ".cache"};
        const auto before = snapshot(home(), skipped);
        QString failure;
        try {
            extractAndOpenFrom(archive, lookup);
        } catch (const ToolkitError& error) {
            failure = error.message();
        }
        EXPECT_EQ(snapshot(home(), skipped), before) << "changed outside the copies folder";
        lastOpened.reset();
        // The desktop gives an empty file a type of its own, which no application opens.
        const fs::path copy = copies() / lookup.substr(lookup.find_last_of("\\/:") + 1);
        const bool recorded = lookup.ends_with(".startrec") || lookup.ends_with(".desktop") ||
                              lookup.ends_with(".sh");
        if (failure.isEmpty() && recorded && fs::is_regular_file(copy) && fs::file_size(copy) > 0)
            lastOpened = sandbox::waitForRecord();
        return failure;
    }
    std::map<std::string, std::string> copiesHeld() const {
        std::map<std::string, std::string> held;
        if (!fs::exists(copies())) return held;
        for (const auto& entry : fs::directory_iterator(copies()))
            held[entry.path().filename().string()] =
                entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string()
                : entry.is_fifo()  ? "(FIFO)"
                                   : readFile(entry.path()).value_or("(unreadable)");
        return held;
    }

    std::optional<sandbox::Record> lastOpened;
};

struct Case {
    const char* name;
    std::string archive;
    std::string lookup;
    QString failure;                           // empty: none
    std::map<std::string, std::string> copies; // what the copies folder holds afterwards
};

TEST_F(HostileArchive, EachArchiveGivesItsOutcome) {
    const std::string methods = START_TEST_DATA_DIR "/from/zip/py_methods.zip";
    const std::vector<Case> cases = {
        {"zero bytes", kArchives + "zero_bytes.zip", "Abo.startrec", {}, {}},
        {"binary junk", kArchives + "junk.zip", "Abo.startrec", {}, {}},
        {"truncated", kArchives + "truncated.zip", "Abo.startrec", {}, {}},
        {"3 GiB declared", methods, "bomb.txt", kNoMemory, {}},
        // Entries that cannot be read whole change nothing and open nothing.
        {"encrypted", kArchives + "encrypted.zip", "Abo.startrec", kReadError, {}},
        {"AES", kArchives + "aes_flagged.zip", "Abo.startrec", kReadError, {}},
        {"unknown method", kArchives + "unknown_method.zip", "Abo.startrec", kReadError, {}},
        {"entry holding another entry",
         kArchives + "overlap_nested.zip",
         "outer.txt",
         kReadError,
         {}},
        {"bad CRC", kArchives + "damaged.zip", "Abo.startrec", kReadError, {}},
        {"truncated entry", kArchives + "damaged.zip", "Brief.startrec", kReadError, {}},
        {"truly empty entry",
         kArchives + "damaged.zip",
         "Leer.startrec",
         {},
         {{"Leer.startrec", ""}}},
        {"the entry inside it",
         kArchives + "overlap_nested.zip",
         "inner.txt",
         {},
         {{"inner.txt", "inner bytes"}}},
        {"two names for one stream",
         kArchives + "overlap_shared.zip",
         "second.txt",
         kReadError,
         {}},
        {"stored name climbing out",
         kArchives + "names.zip",
         "Flucht.startrec",
         {},
         {{"Flucht.startrec", "climbed"}}},
        {"lookup climbing out",
         kArchives + "names.zip",
         "..\\..\\Flucht.startrec",
         {},
         {{"Flucht.startrec", "climbed"}}},
        {"control character",
         kArchives + "names.zip",
         "Steuer\x01zeichen.startrec",
         {},
         {{"Steuer\x01zeichen.startrec", "control"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(copies());
        EXPECT_EQ(extract(c.archive, c.lookup), c.failure);
        EXPECT_EQ(copiesHeld(), c.copies);
    }
}

TEST_F(HostileArchive, ADamagedEntryLeavesTheEarlierCopyAlone) {
    for (const char* name : {"Abo.startrec", "Brief.startrec"}) {
        SCOPED_TRACE(name);
        fs::remove_all(copies());
        writeFile(copies() / name, "gute frühere Kopie");
        const auto before = snapshot(home(), {home() / ".cache"});
        EXPECT_EQ(extract(kArchives + "damaged.zip", name), kReadError);
        EXPECT_EQ(snapshot(home(), {home() / ".cache"}), before) << "the copies folder changed";
        EXPECT_FALSE(sandbox::settledRecord()) << "opened";
    }
}

// A killed extraction leaves its temporary file; the next one removes it, and nothing else.
TEST_F(HostileArchive, AKilledExtractionsTemporaryFileGoesWithTheNextOne) {
    const std::string archive = makeArchive({{"Abo.startrec", "neu"}});
    fs::create_directories(copies());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        filereplace::ReplacementFile copy((copies() / "Abo.startrec").string());
        if (copy.create() == 0) (void)!::write(copy.descriptor(), "halb geschr", 11);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::set<std::string> left = copyNames();
    ASSERT_EQ(left.size(), 1u);
    const std::string stale = *left.begin();
    EXPECT_EQ(readFile(copies() / stale), "halb geschr");

    // Another extraction still writing, and files that only look like the program's own.
    filereplace::ReplacementFile live((copies() / "Brief.startrec").string());
    ASSERT_EQ(live.create(), 0);
    const std::set<std::string> others = {".start-ABCDEFGHIJ.part", ".start-abc.part",
                                          "Vorlage.part"};
    for (const auto& name : others)
        writeFile(copies() / name, "fremd");
    const std::set<std::string> before = copyNames();

    EXPECT_EQ(extract(archive, "Abo.startrec"), QString());
    std::set<std::string> expected = before;
    expected.erase(stale);
    expected.insert("Abo.startrec");
    EXPECT_EQ(copyNames(), expected);
}

TEST_F(HostileArchive, AFifoInTheCopysPlaceIsMovedAsideUnopened) {
    const std::string archive = makeArchive({{"Abo.startrec", "neu"}});
    fs::create_directories(copies());
    ASSERT_EQ(mkfifo((copies() / "Abo.startrec").c_str(), 0600), 0);
    EXPECT_EQ(extract(archive, "Abo.startrec"), QString());
    EXPECT_EQ(readFile(copies() / "Abo.startrec"), "neu");
    EXPECT_TRUE(fs::is_fifo(copies() / "Abo (1).startrec"));
}

// Copies the program wrote and nobody changed are replaced; a changed one is always kept.
TEST_F(HostileArchive, SwitchingBetweenTemplatesOfOneNameLeavesOneCopy) {
    const std::string archive =
        makeArchive({{"Eins/Brief.startrec", "aus Eins"}, {"Zwei/Brief.startrec", "aus Zwei"}});
    const fs::path copy = copies() / "Brief.startrec";
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(extract(archive, "Eins\\Brief.startrec"), QString());
        EXPECT_EQ(extract(archive, "Zwei\\Brief.startrec"), QString());
    }
    EXPECT_EQ(copiesHeld(), (std::map<std::string, std::string>{{"Brief.startrec", "aus Zwei"}}));

    // Changed in place, even to the same size and back to the recorded time.
    const auto written = fs::last_write_time(copy);
    { std::ofstream(copy, std::ios::binary | std::ios::in) << "AUS"; }
    fs::last_write_time(copy, written);
    EXPECT_EQ(extract(archive, "Eins\\Brief.startrec"), QString());
    // Saved anew by an application, which drops the record.
    writeFile(copy, "ganz neu geschrieben");
    EXPECT_EQ(extract(archive, "Zwei\\Brief.startrec"), QString());
    EXPECT_EQ(copiesHeld(),
              (std::map<std::string, std::string>{{"Brief.startrec", "aus Zwei"},
                                                  {"Brief (1).startrec", "AUS Zwei"},
                                                  {"Brief (2).startrec", "ganz neu geschrieben"}}));
}

TEST_F(HostileArchive, APlantedLinkIsReplacedNotFollowed) {
    const std::string archive = makeArchive({{"Abo.startrec", "neu"}});
    const fs::path secret = home() / "Dokumente" / "geheim.txt";
    struct Planted {
        const char* name;
        fs::path pointsTo;
        QString failure;
        std::map<std::string, std::string> copies;
    };
    const std::string link = "-> " + secret.string();
    const std::vector<Planted> cases = {
        {"to a file outside", secret, {}, {{"Abo.startrec", "neu"}, {"Abo (1).startrec", link}}},
        {"to nothing",
         home() / "fehlt.txt",
         {},
         {{"Abo.startrec", "neu"}, {"Abo (1).startrec", "-> " + (home() / "fehlt.txt").string()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(copies());
        fs::create_directories(copies());
        fs::create_symlink(c.pointsTo, copies() / "Abo.startrec");
        EXPECT_EQ(extract(archive, "Abo.startrec"), c.failure);
        EXPECT_EQ(copiesHeld(), c.copies);
        EXPECT_EQ(readFile(secret), "nicht anfassen");
    }
}

TEST_F(HostileArchive, ALeadingDashReachesTheApplicationAsAnAbsolutePath) {
    EXPECT_EQ(extract(kArchives + "names.zip", "-rf.startrec"), QString());
    ASSERT_TRUE(lastOpened);
    EXPECT_EQ(lastOpened->document, (copies() / "-rf.startrec").string());
}

TEST_F(HostileArchive, OpeningNeverRunsTheFileItself) {
    const fs::path marker = "/tmp/start-hostile-marker";
    fs::remove(marker);
    for (const char* name : {"Start.desktop", "run.sh"}) {
        EXPECT_EQ(extract(kArchives + "names.zip", name), QString()) << name;
        EXPECT_TRUE(fs::is_regular_file(copies() / name)) << name;
        // The copy reaches the application for its type; a file run instead never would.
        ASSERT_TRUE(lastOpened) << name;
        EXPECT_EQ(lastOpened->document, (copies() / name).string());
        EXPECT_FALSE(fs::exists(marker)) << name;
    }
}

} // namespace
