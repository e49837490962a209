// Saving an entry's bytes as the copy in the extraction folder.
#pragma once

#include <span>
#include <string_view>

/// Writes `bytes` to the file that the program path `target` names, first removing the
/// temporary files that killed extractions left in its folder. The earlier file there stays
/// whole until every byte is written; when the user changed it (it holds other bytes and is
/// no longer the copy the program recorded writing) it is first moved aside to a free
/// numbered name beside it. The new copy is recorded as the program's own. Throws ToolkitError
/// "Datei "%s" kann nicht erstellt werden. %s" when the target cannot be created or replaced and
/// "Stream-Schreibfehler" when writing fails.
void saveExtractedCopy(std::string_view target, std::span<const unsigned char> bytes);
