// Words the checker's English sentences share: counts with their plural, and the toolkit's
// German error box quoted as the window shows it.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace check {

/// "1 entry", "2 entries": `n` and the word that fits it.
std::string counted(std::size_t n, const char* one, const char* many);

/// `the error box says "…"`: the toolkit's message with the full-stop rule applied, quoted.
QString errorBoxSays(const QString& message);

} // namespace check
