// Fuzzes start-make's reader of the author's tree.txt outline: every entry it accepts is UTF-8
// without control characters, starts at the top, steps at most one level deeper, and names a
// file without a folder; every refusal names the line at fault.
// Input: the bytes of a tree.txt.
#include "check/make/make_error.h"
#include "check/make/outline.h"
#include "fuzz/fuzz_input.h"

#include <QByteArrayView>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kMaxInput = 256u << 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    std::vector<make::OutlineLine> lines;
    try {
        lines = make::parseOutline(input);
    } catch (const make::MakeError& error) {
        fuzz::require(std::string_view(error.what()).starts_with("tree.txt line "));
        return 0;
    }
    int previousLine = 0;
    int previousLevel = -1;
    for (const make::OutlineLine& line : lines) {
        fuzz::require(line.line > previousLine);
        fuzz::require(line.level >= 0 && line.level <= previousLevel + 1);
        fuzz::require(!line.text.empty() && line.text.front() != ' ' && line.text.front() != '\t');
        fuzz::require(QByteArrayView(line.text).isValidUtf8());
        for (const unsigned char c : line.text)
            fuzz::require(c >= 0x20 || c == '\t');
        if (line.file) {
            fuzz::require(!line.file->empty());
            fuzz::require(line.file->find_first_of("/\\") == std::string::npos);
            fuzz::require(line.text.find("[" + *line.file + "]") != std::string::npos);
        }
        previousLine = line.line;
        previousLevel = line.level;
    }
    return 0;
}
