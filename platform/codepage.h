// Code page 1252, the 8-bit text of every file the program reads, and its edges to Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace codepage {

/// The Unicode code point of a cp1252 byte. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90,
/// 0x9D) map to the C1 controls of the same value, so every byte has a code point.
char32_t toUnicode(unsigned char byte);

/// cp1252 bytes as UTF-8, for host file names and anything else that leaves the program.
std::string cp1252ToUtf8(std::string_view text);

/// UTF-8 as cp1252; nullopt when the text is not valid UTF-8 or holds a character that cp1252
/// cannot write.
std::optional<std::string> utf8ToCp1252(std::string_view text);

/// A host file name as the cp1252 text that names it: UTF-8 converted; any other name (one an
/// old system wrote in an 8-bit code page, or UTF-8 that cp1252 cannot write) as its bytes, the
/// way the program's folder names reach its paths.
std::string fileNameAsCp1252(std::string_view hostName);

/// The cp1252 byte upper-cased with the rules of the Windows file system for this code page:
/// ASCII and the accented letters (ä → Ä, š → Š, ÿ → Ÿ, ...). Used to compare file names only;
/// the text rules of the program use ASCII upper-casing (see toolkit/ansi_text.h).
unsigned char fileNameUpper(unsigned char byte);

} // namespace codepage
