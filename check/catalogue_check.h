// The catalogue as the window loads it, with the faults that change what the tree shows.
#pragma once

class CatalogueModel;

namespace check {

struct MediumReport;

/// Loads "tree.dat" from the current folder into `catalogue` with the window's loader and
/// records what goes wrong, by line. Returns true when the start-up sequence would go on to the
/// tips, i.e. the file was read and loaded to its end. With `sourceUtf8` the file is the
/// author's UTF-8, converted to cp1252 before the loader sees it.
bool checkCatalogue(CatalogueModel& catalogue, MediumReport& report, bool sourceUtf8 = false);

} // namespace check
