// Lines convert on their own, so a fault names its line and the rest still load.
#include "check/utf8_catalogue.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <algorithm>

#include "check/text_faults.h"
#include "platform/codepage.h"

namespace check {
namespace {

// A line that does not convert whole: each character on its own, the unwritable ones as '?'.
std::string convertByCharacter(std::string_view line, UnwritableLine& fault) {
    std::string out;
    const QString text = QString::fromUtf8(line.data(), std::ssize(line));
    for (const uint code : text.toUcs4()) {
        const auto character = static_cast<char32_t>(code);
        const std::string utf8 = QString::fromUcs4(&character, 1).toStdString();
        if (const auto byte = codepage::utf8ToCp1252(utf8)) {
            out += *byte;
            continue;
        }
        out += '?';
        if (std::find(fault.characters.begin(), fault.characters.end(), utf8) ==
            fault.characters.end())
            fault.characters.push_back(utf8);
    }
    return out;
}

std::string convertLine(std::string_view line, int number, Utf8Catalogue& result) {
    if (auto whole = codepage::utf8ToCp1252(line)) return std::move(*whole);
    UnwritableLine fault{number, false, {}};
    std::string out;
    if (QByteArrayView(line.data(), std::ssize(line)).isValidUtf8()) {
        out = convertByCharacter(line, fault);
    } else {
        // Bytes of another code page: shown as the window would show them, and named.
        fault.notUtf8 = true;
        out = std::string(line);
    }
    result.faults.push_back(std::move(fault));
    return out;
}

} // namespace

Utf8Catalogue catalogueFromUtf8(std::string_view utf8) {
    if (startsWithByteOrderMark(utf8)) utf8.remove_prefix(3);
    Utf8Catalogue result;
    const std::size_t nul = std::min(utf8.find('\0'), utf8.size());
    if (auto whole = codepage::utf8ToCp1252(utf8.substr(0, nul))) {
        result.text = std::move(*whole);
    } else {
        result.text.reserve(utf8.size());
        int number = 0;
        std::size_t start = 0;
        // Lines end at CR, LF or CR LF, as the loaders cut them; the ends are kept as written.
        while (start < nul) {
            std::size_t end = start;
            while (end < nul && utf8[end] != '\r' && utf8[end] != '\n')
                ++end;
            result.text += convertLine(utf8.substr(start, end - start), ++number, result);
            std::size_t next = end;
            if (next < nul)
                next += utf8[next] == '\r' && next + 1 < nul && utf8[next + 1] == '\n' ? 2 : 1;
            result.text.append(utf8.substr(end, next - end));
            start = next;
        }
    }
    result.text.append(utf8.substr(nul));
    return result;
}

} // namespace check
