// The form in which archive names and lookup texts are compared: cp1252 and "/", letter case
// kept for telling exact matches apart and folded for every other comparison.
#pragma once

#include <string>
#include <string_view>

namespace from {

/// The key of a name as stored in the archive: UTF-8 when `utf8`, else code page 437, turned
/// into cp1252 with "\" as "/", letter case kept. A character that cp1252 cannot write becomes
/// '\0', which no lookup text can hold, so it never matches.
std::string storedNameKey(std::string_view raw, bool utf8);
/// storedNameKey appended to `out`, without a string of its own.
void appendStoredNameKey(std::string& out, std::string_view raw, bool utf8);

/// A key byte with its letter upper-cased as the file system does: keys that fold to the same
/// bytes name the same file when case is ignored.
char foldedKeyByte(char keyByte);

/// True when `raw` holds a character beyond ASCII and is valid UTF-8 throughout: how a name
/// without the UTF-8 flag is recognised as UTF-8 (Linux tools write such names), as libzip does.
bool looksLikeUtf8(std::string_view raw);

/// The key of a lookup text (cp1252): "\" as "/", letter case kept as in storedNameKey.
std::string lookupKey(std::string_view lookup);

} // namespace from
