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

void check(bool ok) {
    if (!ok) std::abort();
}

bool isUtf8(const std::string& text) {
    return QByteArrayView(text.data(), std::ssize(text)).isValidUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    std::vector<make::OutlineLine> lines;
    try {
        lines = make::parseOutline(input);
    } catch (const make::MakeError& error) {
        check(std::string_view(error.what()).starts_with("tree.txt line "));
        return 0;
    }
    int previousLine = 0;
    int previousLevel = -1;
    for (const make::OutlineLine& line : lines) {
        check(line.line > previousLine);
        check(line.level >= 0 && line.level <= previousLevel + 1);
        check(!line.text.empty() && line.text.front() != ' ' && line.text.front() != '\t');
        check(isUtf8(line.text));
        for (const unsigned char c : line.text)
            check(c >= 0x20 || c == '\t');
        if (line.file) {
            check(!line.file->empty());
            check(line.file->find_first_of("/\\") == std::string::npos);
            check(line.text.find("[" + *line.file + "]") != std::string::npos);
        }
        previousLine = line.line;
        previousLevel = line.level;
    }
    return 0;
}
