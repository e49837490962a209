// Builds the test desktop in a temporary folder and points GIO's XDG variables at it before any
// test makes its first GIO call (GIO reads its type and application database once per process).
#include "desktop_sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "test_paths.h"

namespace fs = std::filesystem;

namespace sandbox {
namespace {

// Handed down to re-executed test children, which use the parent's desktop.
constexpr const char* kRootVariable = "START_SHELL_SANDBOX";

// A local static is built on first use, which avoids any dependence on initialisation order
// between source files. It stays empty until SetUp fills it.
fs::path& root() {
    static fs::path path;
    return path;
}

// Must match the path that buildDesktop writes into the recorder's Exec line.
fs::path recordFile() {
    return root() / "record";
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// One argument of a desktop entry's Exec line, quoted, then escaped for the key file.
std::string execArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // Quoting comes first and key file escaping second, because a reader undoes them in reverse. A
    // dollar sign becomes \$ and then \\$; a backslash ends up as four.
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

void buildDesktop(const fs::path& base) {
    const fs::path data = base / "data";
    fs::create_directories(data / "mime" / "packages");
    fs::copy_file(fs::path(START_SOURCE_DIR) / "tests/shell/start-test-types.xml",
                  data / "mime/packages/start-test-types.xml");
    // The tool compiles what lies in the packages folder, so the type file has to be copied there
    // beforehand.
    const std::string update = "update-mime-database '" + (data / "mime").string() + "' >/dev/null";
    ASSERT_EQ(std::system(update.c_str()), 0) << update;

    writeFile(data / "applications/start-recorder.desktop",
              "[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
              "MimeType=application/x-start-recorded;\nExec=/bin/sh " +
                  execArgument(START_SOURCE_DIR "/tests/shell/recorder.sh") + " " +
                  execArgument((base / "record").string()) + " %f\n");
    writeFile(base / "config/mimeapps.list",
              "[Default Applications]\napplication/x-start-recorded=start-recorder.desktop\n");
    // Left empty on purpose: the system-wide XDG variables point here, which keeps the host's own
    // applications and defaults out of the tests.
    fs::create_directories(base / "system-data");
    fs::create_directories(base / "system-config");
    fs::create_directories(base / "documents");
}

void pointXdgAt(const fs::path& base) {
    setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (base / "system-data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (base / "system-config").c_str(), 1);
    // A desktop name would make GIO look at desktop-specific mimeapps lists as well.
    unsetenv("XDG_CURRENT_DESKTOP");
    setenv("GIO_USE_VFS", "local", 1);
    setenv(kRootVariable, base.c_str(), 1);
}

// The process that creates the folder also fills and deletes it. A child that finds the variable
// set uses the folder as it is and leaves it in place.
class DesktopEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        if (const char* inherited = std::getenv(kRootVariable)) {
            root() = inherited;
        } else {
            // mkdtemp overwrites the six X in place, so it needs a writable string.
            std::string pattern = (fs::temp_directory_path() / "start-shell-XXXXXX").string();
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            root() = pattern;
            m_owned = true;
        }
        // First, so that the type database is built for the folders GIO will read.
        pointXdgAt(root());
        if (m_owned) buildDesktop(root());
    }

    void TearDown() override {
        if (m_owned) fs::remove_all(root());
    }

private:
    bool m_owned = false;
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object and
// deletes it.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new DesktopEnvironment);

} // namespace

fs::path documents() {
    return root() / "documents";
}

fs::path makeDocument(const std::string& hostName) {
    const fs::path path = documents() / hostName;
    writeFile(path, "Vorlage\n");
    return path;
}

// Call before launching, or waitForRecord returns the record of an earlier launch. A file that is
// not there is no error.
void clearRecord() {
    fs::remove(recordFile());
}

std::optional<Record> waitForRecord(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The file is looked for before the clock, so a limit of zero still returns a record that
    // already exists.
    while (!fs::exists(recordFile())) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream in(recordFile(), std::ios::binary);
    Record record;
    std::string line;
    std::getline(in, record.document);
    std::getline(in, line);
    // The order of lines is fixed: document, parent process, session. stol throws if a line holds
    // no number.
    record.parentPid = std::stol(line);
    std::getline(in, line);
    record.sessionId = std::stol(line);
    return record;
}

bool recorderRunning() {
    // The record file is among a recorder's arguments from its start on.
    std::string needle = recordFile().string();
    // Arguments in cmdline end with NUL, so including it rules out paths that merely begin with
    // the record's path.
    needle.push_back('\0');
    for (const auto& process : fs::directory_iterator("/proc")) {
        // Entries of /proc that are no process, or that have just ended, yield no text and do not
        // match.
        std::ifstream in(process.path() / "cmdline", std::ios::binary);
        const std::string arguments{std::istreambuf_iterator<char>(in), {}};
        if (arguments.find(needle) != std::string::npos) return true;
    }
    return false;
}

// Waits for recorders to finish instead of for a file to appear, so it can also tell that nothing
// was recorded.
std::optional<Record> settledRecord() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (recorderRunning()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "a recorder still runs after 30 s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!fs::exists(recordFile())) return std::nullopt;
    return waitForRecord(std::chrono::milliseconds(0));
}

} // namespace sandbox
