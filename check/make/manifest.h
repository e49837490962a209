// What start-make wrote into a medium, kept in the medium, so that the next run touches only
// what changed and never a file an author put there.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace make {

/// The manifest's file name in MEDIUM: hidden, so neither the window nor a stick copy minds it.
inline constexpr const char* kManifestName = ".start-make";

/// What the manifest holds for a file start-make is about to write: recorded before the run
/// writes anything, so a run stopped half-way leaves no file of its own unclaimed. Only a file
/// that was missing or start-make's own gets it, so whatever lies there is start-make's.
inline constexpr const char* kPendingSha = "pending";

struct TemplateRecord {
    std::string source; ///< its host path in SOURCE
    std::string sha256; ///< of its contents when it was made
    bool archived = false;
    std::string preview; ///< shots/NAME, empty when its preview could not be made
};

struct Manifest {
    /// Every file start-make wrote, by its path in MEDIUM ("tree.dat", "shots/Abo.png"), with
    /// the SHA-256 of what it wrote.
    std::map<std::string, std::string> files;
    /// Each template by its name on the medium.
    std::map<std::string, TemplateRecord> templates;
};

/// The manifest's JSON bytes.
std::string manifestJson(const Manifest& manifest);

/// The manifest read back; nullopt when `json` is not one start-make wrote.
std::optional<Manifest> parseManifest(std::string_view json);

} // namespace make
