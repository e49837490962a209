// Start-up files saved as UTF-8: the window reads every byte as cp1252.
#pragma once

#include <string_view>

#include "check/medium_report.h"

namespace check {

/// The first line (from 1, cut as the loaders cut) holding a non-ASCII character when `text`,
/// without a leading byte-order mark, is valid UTF-8 and has any; 0 otherwise.
int lineOfUtf8Text(std::string_view text);

/// Adds a warning about `file` to `report` when its `text` is UTF-8 with non-ASCII characters,
/// showing the first such line as the author wrote it and as the window shows it.
void checkEncoding(std::string_view text, Group group, const char* file, MediumReport& report);

} // namespace check
