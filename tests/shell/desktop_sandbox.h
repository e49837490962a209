// A private desktop for the shell tests: file types, a recording application, its defaults.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace sandbox {

/// What the recording application wrote when the desktop started it.
struct Record {
    std::string document; ///< the path it was given, as bytes
    long parentPid = 0;
    long sessionId = 0;
};

/// The folder for the documents a test opens (fresh for each test process).
std::filesystem::path documents();

/// Creates the file `hostName` (UTF-8, may hold "/") below documents() with a line of text and
/// returns its host path.
std::filesystem::path makeDocument(const std::string& hostName);

/// Forgets the recorder's last record, so the next wait sees only a new one.
void clearRecord();

/// The recorder's record once it has been written, or nullopt after `limit`.
std::optional<Record> waitForRecord(std::chrono::milliseconds limit = std::chrono::seconds(10));

/// Whether a recorder started for this desktop is still running. The desktop has started it
/// by the time the opening call returns, so once none runs every opening has left its record.
bool recorderRunning();

/// The recorder's record once no recorder runs any more (nullopt: nothing was opened since
/// clearRecord), so that "nothing opened" is known rather than guessed from a short wait.
std::optional<Record> settledRecord();

} // namespace sandbox
