// Catalogue text as a search sees it: letter case and accents left out, words split at blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace folded {

/// The cp1252 byte in lower case and, for an accented letter, its plain letter: "Ü", "ü" and
/// "U" all give "u". Bytes that are no letters, and letters without a plain one (ß, æ, œ, þ),
/// stay themselves or their lower case.
unsigned char fold(unsigned char byte);

/// Whether a byte from 0x80 up folds to `folded`: true for the plain letters of accented ones
/// (ä, é, ñ, š give a, e, n, s) and for the bytes from 0x80 up themselves.
bool hasAccentedForms(unsigned char folded);

/// The words of a typed query, folded: the runs of bytes between blanks (space, tab).
std::vector<std::string> words(std::string_view query);

} // namespace folded
