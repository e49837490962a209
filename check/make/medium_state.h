// The medium as it stands before a run: what lies there, what the manifest says start-make
// wrote, and so what this run may write over, must leave alone, or is refused.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check/make/manifest.h"

namespace make {

enum class Step {
    Write, ///< missing, or start-make's own and out of date
    Skip,  ///< holds what it should already
    Keep,  ///< the author changed it and its input did not change: left as it is
};

class MediumState {
public:
    /// Reads the manifest and the listings of `mediumHost` and its shots/ (missing: empty).
    /// Throws MakeError when a manifest is there that start-make cannot read.
    explicit MediumState(std::string mediumHost);

    const Manifest& previous() const { return m_previous; }

    /// For a file whose new bytes have the hash `newSha`.
    Step byBytes(const std::string& path, const std::string& newSha);
    /// For a file made from inputs that are the same as last time when `inputUnchanged`.
    Step byInput(const std::string& path, bool inputUnchanged);

    /// The hash of the file at `path` now (after a Skip: what lies there).
    std::string shaOnDisk(const std::string& path);
    /// Whether start-make wrote `path` and it still holds that.
    bool isOwn(const std::string& path);
    bool exists(const std::string& path);

    /// Every file in the way, one line each; empty when the run may go on.
    const std::vector<std::string>& inTheWay() const { return m_inTheWay; }

private:
    struct OnDisk {
        bool exists = false;
        bool plain = false;
        std::string sha;
    };
    const OnDisk& look(const std::string& path);
    bool clearOfCaseTwins(const std::string& path);
    /// Whether a file of start-make's own differs from `path` in letter case alone.
    bool renamedInCase(const std::string& path);
    void refuse(const std::string& path, const std::string& why);

    std::string m_medium;
    Manifest m_previous;
    std::map<std::string, OnDisk> m_looked;
    std::map<std::string, std::string> m_upperNames; ///< upper-cased path → path as listed
    std::vector<std::string> m_inTheWay;
};

/// The SHA-256 of `bytes`, hex.
std::string sha256Hex(std::string_view bytes);

} // namespace make
