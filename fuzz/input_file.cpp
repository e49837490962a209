// The input file of a fuzz process, in a private temporary folder.
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

// Writes fuzz input to one file in a temporary folder that the first call makes. Later calls reuse
// the folder and overwrite the file, so a path returned earlier then leads to the newest bytes.
std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "start-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so afterwards the pattern is the folder's real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        auto path = makeFolder();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        });
        return path;
    }();
    return made;
}

} // namespace

std::string writeInputFile(std::string_view bytes) {
    const std::string path = (folder() / "input").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write also shows here, before the path is returned.
    if (!out.flush()) throw std::runtime_error("cannot write the input file");
    return path;
}

} // namespace fuzz
