// The outline read line by line; every fault names its line and shows its indentation.
#include "check/make/outline.h"

#include <QByteArrayView>

#include "check/make/make_error.h"

namespace make {
namespace {

// Turns the bytes of an outline into a flat list of entries in file order, where the levels alone
// carry the tree. parseOutline cuts the bytes into lines and hands each one that isn't blank to
// parseLine, with the level of the entry before it as its only context. parseLine checks the line,
// splits off its indentation and has bracketedFile look for a file name. The first fault throws,
// so a caller gets the whole list or none.
[[noreturn]] void fault(int line, const std::string& why) {
    throw MakeError("tree.txt line " + std::to_string(line) + ": " + why);
}

// "2 leading blanks and 1 tab" for a level fault, so the author sees what was counted.
std::string indentationShown(std::string_view indentation) {
    std::size_t blanks = 0;
    std::size_t tabs = 0;
    for (const char c : indentation)
        ++(c == '\t' ? tabs : blanks);
    std::string shown;
    if (blanks > 0) shown = std::to_string(blanks) + (blanks == 1 ? " blank" : " blanks");
    if (tabs > 0)
        shown +=
            (shown.empty() ? "" : " and ") + std::to_string(tabs) + (tabs == 1 ? " tab" : " tabs");
    return shown;
}

std::optional<std::string> bracketedFile(const std::string& text, int line) {
    // The first bracket of each kind counts: "Letter [a.odt]" gives a.odt, and a text with neither
    // is an entry without a file.
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    if (open == std::string::npos && close == std::string::npos) return std::nullopt;
    if (open == std::string::npos || close == std::string::npos || close < open)
        fault(line, "a template is written \"Text [File]\", with \"[\" before \"]\"");
    std::string file = text.substr(open + 1, close - open - 1);
    if (file.empty()) fault(line, "the brackets name no file");
    if (file.find_first_of("/\\") != std::string::npos)
        fault(line, "\"" + file + "\" is to be a file name without a folder");
    return file;
}

OutlineLine parseLine(std::string_view raw, int line, int previousLevel) {
    // Checked as bytes: a decoding round trip would also drop a byte-order mark that starts a
    // line (files joined end to end) and refuse that line as not UTF-8.
    if (!QByteArrayView(raw.data(), std::ssize(raw)).isValidUtf8())
        fault(line, "it is not UTF-8 text");
    // Relies on the caller to pass no blank line: npos would make substr throw.
    const std::size_t indent = raw.find_first_not_of(" \t");
    OutlineLine entry;
    entry.line = line;
    entry.level = static_cast<int>(indent);
    entry.text = std::string(raw.substr(indent));
    // Unsigned, since the bytes of UTF-8 beyond 0x7F could otherwise be negative and pass for
    // control characters.
    for (const unsigned char c : entry.text)
        if (c < 0x20 && c != '\t') fault(line, "it holds a control character");
    if (previousLevel < 0 && entry.level > 0)
        fault(line, "indented by " + indentationShown(raw.substr(0, indent)) +
                        ", but the first entry stands at the top, without indentation");
    // After level 1, level 2 passes and 3 is refused; a step back to any lower level passes.
    if (entry.level > previousLevel + 1)
        fault(line, "indented by " + indentationShown(raw.substr(0, indent)) + ", which is level " +
                        std::to_string(entry.level) +
                        ", but a line may be at most one level "
                        "deeper than the one before (level " +
                        std::to_string(previousLevel) +
                        "); each leading blank or tab is one level");
    entry.file = bracketedFile(entry.text, line);
    return entry;
}

} // namespace

std::vector<OutlineLine> parseOutline(std::string_view bytes) {
    // Left in place, the mark would count as text and hide the first line's indentation.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::vector<OutlineLine> entries;
    int line = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        ++line;
        const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
        const std::string_view raw = bytes.substr(at, end - at);
        at = end + (bytes.substr(end).starts_with("\r\n") ? 2 : 1);
        if (raw.find_first_not_of(" \t") == std::string_view::npos) continue;
        entries.push_back(parseLine(raw, line, entries.empty() ? -1 : entries.back().level));
    }
    return entries;
}

} // namespace make
